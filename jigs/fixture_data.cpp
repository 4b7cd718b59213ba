/*
 * Keeps the one fixture file the program can have open, with its points, extras, tire diameter,
 * side, units and notes, and hands them out or takes new ones in. StoreFixtureCoords replaces the
 * data and marks it changed; GetFixtureCoords returns it in the caller's units and may first fill
 * a missing side. The side is held twice, in the record and in FixtureFile, and the two have to be
 * set together because CheckSideX compares them. FixtureFileKind gives the program's general
 * open-file handling its access to this state.
 */
#include "jigs/fixture_data.h"

#include <algorithm>
#include <cmath>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/open_file_kind.h"
#include "core/text_routines.h"
#include "core/trace.h"
#include "platform/messages.h"
#include "platform/program_state.h"

tFixtureFile FixtureFile;
// Stands below FixtureFile because objects in one source file are constructed in order, so the
// object exists before its reset is registered.
[[maybe_unused]] static const bool registered = platform::RegisterProgramState([] { FixtureFile.Reset(); });

// Done empties the data but knows nothing of the open flag and the program's side, so both are put
// back here.
void tFixtureFile::Reset() {
  FixtureData.Done();
  FixtureOpen = false;
  FixtureSideX = 1;
}

// The table is a static constant, so the returned reference stays valid. The entries ignore their
// index because the count is 0 or 1.
const tOpenFileKind& FixtureFileKind() {
  static constexpr tOpenFileKind kind{
      "fixture file",
      false,
      [] { return FixtureFile.FixtureOpen ? 1 : 0; },
      [](int) { return FixtureFile.FixtureData.GetFileName(); },
      [](int) { return FixtureFile.FixtureData.Changed; },
      [](int) { return FixtureFile.FixtureData.SaveQuestion(); },
      [](int, tSaveOffer) {
        tFixtureData& data = FixtureFile.FixtureData;
        return data.SaveFixtureData("", false, data.Rec.FileSideX);
      },
      [](int) {
        // Done empties the data without asking, so an offer to save has to come before this.
        FixtureFile.FixtureData.Done();
        FixtureFile.FixtureOpen = false;
      },
      // A new fixture is saved where the user says.
      [](int) { return UpperCaseText(FixtureFile.FixtureData.GetFileName()) == "UNTITLED.FIX"; },
      [](int) -> platform::SaveNameQuestion {
        return {"Save a Fixture (Hub/spindle) file", "*.FIX Fixture file (*.FIX *.fix)", "", "FIX", ""};
      },
      [](int, const std::string& name) {
        tFixtureData& data = FixtureFile.FixtureData;
        // The name is remembered so that a failed save leaves the record with the one it had.
        const std::string old = data.Rec.FileName;
        if (data.SaveFixtureData(name, true, data.Rec.FileSideX)) return true;
        data.Rec.FileName = old;
        return false;
      }};
  return kind;
}

namespace {

constexpr double kMillimetresPerInch = 25.4000508;
const std::string kBreak = platform::kLineBreak;

std::string SideName(int side) {
  switch (side) {
    case 0: return "Both sides";
    case 1: return "Right side";
    case 2: return "Left side";
    default: return "Unknown side=" + std::to_string(side);
  }
}

// The rows of a side's points and extras are copied whole: side 0 or 1 the right, 0 or 2 the left.
bool ServesRight(int SideX) { return SideX == 0 || SideX == 1; }
bool ServesLeft(int SideX) { return SideX == 0 || SideX == 2; }

// Writes the rows of one side and leaves the other side of the target as it was. The factor is
// applied to all twelve extras as well as the points, so an angle kept there would be scaled like
// a length.
void CopySide(const tFixturePoints& fromPoints, const tFixtureExtras& fromExtras, tFixturePoints& toPoints,
              tFixtureExtras& toExtras, int side, double factor) {
  for (int k = 1; k <= 4; ++k) {
    const tGeoPoint& p = fromPoints[side][k];
    toPoints[side][k] = {p.X * factor, p.Y * factor, p.Z * factor};
  }
  for (int j = 1; j <= 12; ++j) FixtureExtra(toExtras, side, j) = FixtureExtra(fromExtras, side, j) * factor;
}

std::string PointText15(const tGeoPoint& p) { return R15(p.X) + " " + R15(p.Y) + " " + R15(p.Z); }

}  // namespace

// Rows 1 and 2 belong to the right side, 3 and 4 to the left, with six values in each. For the
// left side j = 9 gives row 4, column 3. j must be from 1 to 12.
double& FixtureExtra(tFixtureExtras& extras, int side, int j) {
  return extras[(side == 2 ? 3 : 1) + (j > 6 ? 1 : 0)][(j - 1) % 6 + 1];
}
double FixtureExtra(const tFixtureExtras& extras, int side, int j) {
  return extras[(side == 2 ? 3 : 1) + (j > 6 ? 1 : 0)][(j - 1) % 6 + 1];
}

// ClearData leaves the units, the notes and the changed flag alone, so they are set here. The file
// name is kept.
void tFixtureData::Init() {
  Trace("OOP_FixS tFixtureData.Init");
  Notes.clear();
  Rec.Metric = false;
  ClearData();
  Changed = false;
}

// Puts the record's own side back to 1 but not FixtureFile.FixtureSideX. DeclareSide or
// StoreFixtureCoords brings the two into step again.
void tFixtureData::ClearData() {
  Rec.Description.clear();
  Rec.FileSideX = 1;
  Rec.PermitSideX = 1;
  Rec.FIXcoords = {};
  Rec.FIXextra = {};
  // -99 marks a diameter that was never given, where 0 would read as a value.
  Rec.TireDiam = -99.0;
  Rec.BallJointSpread = Rec.KingpinAngle = Rec.KingpinHubOffset = Rec.CasterAngle = Rec.CasterHubTrail = 0.0;
  Trace("OOP_FixS finished ClearData");
}

bool tFixtureData::DefaultFixtureData() {
  Trace("OOP_FixS DefaultFixtureData");
  // FixtureFileKind compares this name, in capitals, to know that a save must first ask for a file
  // name. Change both together.
  Rec.FileName = "Untitled.fix";
  Rec.Description.clear();
  ClearData();
  Changed = false;
  Trace("OOP_FixS finished DefaultFixtureData");
  return true;
}

// A file belongs to one side, so 0 for both is refused, and a refusal leaves the earlier sides in
// force. Permit is a second side that may be asked for without a question.
void tFixtureData::DeclareSide(int SideX, int Permit) {
  if (SideX != 1 && SideX != 2) {
    platform::ShowMessage("Invalid SideX=" + std::to_string(SideX) + kBreak + "OOP_FixS  DeclareSide");
    return;
  }
  Rec.FileSideX = SideX;
  FixtureFile.FixtureSideX = SideX;
  Rec.PermitSideX = Permit;
  CheckSideX(SideX, "DeclareSide");
}

int tFixtureData::GetFixtureSideX() const { return FixtureFile.FixtureSideX; }

std::string tFixtureData::SaveQuestion() const {
  return "Do you want to SAVE the fixture file " + TrimTrailingBlanks(Rec.FileName);
}

// Reports a mismatch but does not stop the caller, which carries on after the message. With file
// side 1, permitted side 2 and program side 1, a request for 1 or 2 passes and one for 0 is
// reported.
void tFixtureData::CheckSideX(int SideX, const std::string& Caller) const {
  const int fixtureSide = FixtureFile.FixtureSideX;
  const bool consistent = Rec.FileSideX == fixtureSide && (SideX == Rec.FileSideX || SideX == Rec.PermitSideX) &&
                          Rec.FileSideX >= 0 && Rec.FileSideX <= 2;
  if (consistent) return;
  platform::ShowMessage(
      platform::Lines({"Inconsistent SideX in FixtureData: " + Caller,
                       "Processing SideX = " + std::to_string(SideX) + " " + SideName(SideX),
                       "Permit SideX     = " + std::to_string(Rec.PermitSideX),
                       "data file SideX  = " + std::to_string(Rec.FileSideX) + " " + SideName(Rec.FileSideX),
                       "Fixture SideX    = " + std::to_string(fixtureSide) + " " + SideName(fixtureSide)}));
}

void tFixtureData::ComputeKingpin() {
  CheckSideX(FixtureFile.FixtureSideX, "ComputeKingpin");
  // Returns before the side is used as a row number; the kingpin and caster figures then keep
  // their former values.
  if (Rec.FileSideX != 1 && Rec.FileSideX != 2) return;
  const tGeoPoint& E = Rec.FIXcoords[Rec.FileSideX][1];
  const tGeoPoint& B = Rec.FIXcoords[Rec.FileSideX][2];
  Rec.BallJointSpread = GeoMath::Distance3D(E.X, E.Y, E.Z, B.X, B.Y, B.Z);
  // The steering axis through the two ball joints, where it meets the ground plane.
  double X0 = 0.0, Y0 = 0.0, angleX = 0.0, angleY = 0.0;
  // Level ball joints give no axis: the lower one then stands for its ground point.
  GeoMath::LineIntersectPlane(B.Z, B.X, B.Y, E.Z, E.X, E.Y, 0.0, true, "ComputeKingpin", X0, Y0, angleX, angleY);
  // The lateral angle and both ground distances change sign, while the caster angle is taken as it
  // comes. An axis meeting the ground at Y = -1.5 therefore has a hub offset of 1.5.
  Rec.KingpinAngle = -angleY;
  Rec.KingpinHubOffset = -Y0;
  Rec.CasterAngle = angleX;
  Rec.CasterHubTrail = -X0;
}

// The figures are worked out afresh on each call, so they follow the stored points. An unknown
// index is reported, and the same text is returned in place of a figure.
std::string tFixtureData::GetFixtureInfo(int nInfo) {
  ComputeKingpin();
  CheckSideX(Rec.FileSideX, "getFixtureInfo");
  switch (nInfo) {
    case 0: return "Kingpin " + R10(Rec.KingpinAngle);
    case 1: return "Kingpin " + R10(Rec.KingpinAngle) + "  Hub offset " + R10(Rec.KingpinHubOffset);
    case 2: return "Caster  " + R10(Rec.CasterAngle);
    case 3: return "Caster  " + R10(Rec.CasterAngle) + "  Hub trail  " + R10(Rec.CasterHubTrail);
    case 4: return "Ball Joint spread " + R10(Rec.BallJointSpread);
    default: break;
  }
  const std::string unknown = "Unknown Info index " + std::to_string(nInfo);
  platform::ShowMessage(platform::Lines(
      {unknown, "This is a programming problem, not a user problem.", "OOP_FixS  GetFixtureInfo( nInfo )"}));
  return unknown;
}

// Returns false when the user declines the other side's data, with the caller's variables
// untouched. Otherwise the rows of the requested side are filled.
bool tFixtureData::GetFixtureCoords(tFixturePoints& Coords, tFixtureExtras& Extras, double& TireDiameter,
                                    std::string& Description, bool Metric, std::vector<std::string>& NoteLines,
                                    int SideX) {
  CheckSideX(SideX, "GetFixtureCoords");
  if (SideX != Rec.FileSideX && SideX != Rec.PermitSideX) {
    const std::string question =
        Rec.FileSideX == 1 ? platform::Lines({"The file is for a Right side", "The user is asking for Left side data",
                                              "Do you want to use Right side data on the Left?"})
                           : platform::Lines({"The file is for a Left side", "The user is asking for Right side data",
                                              "Do you want to use Left side data on the Right?"});
    if (!platform::AskYesNo(question)) return false;
    // Fills the other side in the record itself, not just in the caller's tables. The file side
    // and the permitted side stay as they are, so a later request for that side asks again.
    CopySides();
  }
  if (Metric == Rec.Metric) {
    if (ServesRight(SideX)) CopySide(Rec.FIXcoords, Rec.FIXextra, Coords, Extras, 1, 1.0);
    if (ServesLeft(SideX)) CopySide(Rec.FIXcoords, Rec.FIXextra, Coords, Extras, 2, 1.0);
  } else {
    ConvertUnits(Coords, Extras, SideX, Metric);
  }
  TireDiameter = Rec.TireDiam;  // handed out as stored, in the file's units
  Description = Rec.Description;
  // Without stored notes the caller's own lines are left standing.
  if (!Notes.empty()) NoteLines = Notes;
  return true;
}

void tFixtureData::CopySides() {
  CheckSideX(Rec.FileSideX, "CopySides");
  // 3 - from names the opposite side: 1 gives 2 and 2 gives 1. The values are copied as they are,
  // with no sign turned for the mirrored side.
  const int from = Rec.FileSideX == 1 ? 1 : 2, to = 3 - from;
  Rec.FIXcoords[to] = Rec.FIXcoords[from];
  for (int j = 1; j <= 12; ++j) FixtureExtra(Rec.FIXextra, to, j) = FixtureExtra(Rec.FIXextra, from, j);
}

void tFixtureData::ConvertUnits(tFixturePoints& Coords, tFixtureExtras& Extras, int SideX, bool Metric) const {
  CheckSideX(Rec.FileSideX, "ConvertUnits");
  // A file in inches asked for in metric is multiplied, so 10 becomes 254.000508; the other way it
  // is divided by the same number. The record keeps its own units.
  const double factor = Metric == Rec.Metric ? 1.0 : Metric ? kMillimetresPerInch : 1.0 / kMillimetresPerInch;
  if (ServesRight(SideX)) CopySide(Rec.FIXcoords, Rec.FIXextra, Coords, Extras, 1, factor);
  if (ServesLeft(SideX)) CopySide(Rec.FIXcoords, Rec.FIXextra, Coords, Extras, 2, factor);
}

// Both sides' rows are replaced whatever SideX says; SideX decides which side the file is for. The
// check runs before the sides are set, so it judges the request against the previous file side.
void tFixtureData::StoreFixtureCoords(const tFixturePoints& Coords, const tFixtureExtras& Extras, double TireDiameter,
                                      const std::string& Description, bool Metric,
                                      const std::vector<std::string>* NoteLines, int SideX) {
  CheckSideX(SideX, "StoreFixtureCoords");
  Rec.FIXcoords = Coords;
  Rec.FIXextra = Extras;
  if (SideX == 1 || SideX == 2) {
    Rec.FileSideX = SideX;
  } else {
    Rec.FileSideX = 1;
    platform::ShowMessage("StoreFixtureCoords has an Invalid value of SideX=" + std::to_string(SideX) + kBreak +
                          "OOP_FixS with " + Description);
  }
  // Kept equal to the record's side, or the next CheckSideX would report a mismatch.
  FixtureFile.FixtureSideX = Rec.FileSideX;
  Rec.TireDiam = TireDiameter;
  Rec.Description = Description;
  Rec.Metric = Metric;
  // A null or empty list keeps the notes already stored.
  if (NoteLines != nullptr && !NoteLines->empty()) Notes = *NoteLines;
  Changed = true;
}

// Looks for the largest difference on one side and, if it matters, offers to overwrite the file's
// values. Nothing is converted, so the caller's values must be in the file's units.
void tFixtureData::CompareFixtureCoords(const tFixturePoints& Coords, const tFixtureExtras& Extras, double TireDiameter,
                                        int SideX) {
  CheckSideX(SideX, "CompareFixtureCoords");
  const int side = SideX == 2 ? 2 : 1;
  double largest = 0.0, existing = 0.0;
  int index = 0;
  std::string current, stored;
  for (int k = 1; k <= 4; ++k) {
    const tGeoPoint &mine = Coords[side][k], &file = Rec.FIXcoords[side][k];
    const double d = GeoMath::Distance3D(mine.X, mine.Y, mine.Z, file.X, file.Y, file.Z);
    // A strict comparison, so of equal differences the first one found is reported.
    if (d > largest) {
      largest = d;
      index = k;
      current = PointText15(mine);
      stored = PointText15(file);
    }
    existing = std::max(existing, GeoMath::Distance3D(file.X, file.Y, file.Z, 0.0, 0.0, 0.0));
  }
  for (int j = 1; j <= 12; ++j) {
    const double mine = FixtureExtra(Extras, side, j), file = FixtureExtra(Rec.FIXextra, side, j);
    const double d = std::fabs(mine - file);
    if (d > largest) {
      largest = d;
      // Extras are told from points by their sign: -9 means extra 9, while 1 to 4 are points and
      // 13 is the tire diameter.
      index = -j;
      current = R10(mine);
      stored = R10(file);
    }
    // Gathers the size of the file's own values. If none exceeds 1e-4 the side is practically
    // empty, and the question says so instead of naming one difference.
    existing = std::max(existing, std::fabs(file));
  }
  const double tireDifference = std::fabs(Rec.TireDiam - TireDiameter);
  if (tireDifference > largest) {
    largest = tireDifference;
    index = 13;
    current = R10(TireDiameter);
    stored = R10(Rec.TireDiam);
  }
  // Differences up to 0.005 are ignored without a question: 0.004 passes and 0.006 asks.
  if (largest <= 0.005) return;
  const char* labels[] = {"", "Upper Ball Joint", "Lower Ball Joint", "Steering Tie rod", "unused data"};
  const std::string label = index >= 1 && index <= 4 ? labels[index] : index == 13 ? "Tire Diameter" : "";
  const std::string heading = "The current Fixture File coordinates conflict with the existing file values.";
  const std::string question =
      existing <= 1e-4
          ? platform::Lines({heading, "The largest distance between values is " + R15(largest),
                             "The existing values are all very close to zero, meaning they may not be valid data.",
                             "Do you want to change the existing file values?"})
          : platform::Lines({heading, "The Fixture File is " + Rec.FileName,
                             "The largest distance between values is " + R15(largest),
                             "The differnce occurs with k=" + std::to_string(index) + " " + label,
                             "Current data  " + current, "Existing file " + stored,
                             "Do you want to change the existing file values?"});
  // On yes the description, units, side and notes of the file are kept, and the points, extras and
  // tire diameter are replaced.
  if (platform::AskYesNo(question))
    StoreFixtureCoords(Coords, Extras, TireDiameter, Rec.Description, Rec.Metric, nullptr, Rec.FileSideX);
}

// Drops unsaved changes and puts the whole record back to its defaults. The open flag is left to
// the caller.
void tFixtureData::Done() {
  Trace("OOP_FixS tFixtureData.Done");
  Notes.clear();
  Changed = false;
  Rec = TFixtureDataRecord{};
}
