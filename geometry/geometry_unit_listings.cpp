// Text listings of a loaded file: its points, the formatted printouts and the listings of
// its last computation. Each listing replaces the content of the memo or list box it fills.

#include <cstddef>
#include <string>

#include "core/date_time_value.h"
#include "core/formatting.h"
#include "core/numeric_text.h"
#include "core/program_options.h"
#include "core/text_routines.h"
#include "core/trace.h"
#include "geometry/compare_geometry.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/point_names.h"
#include "geometry/solved_point_lines.h"
#include "platform/messages.h"

namespace {

// Turns the geometry record into lines of text, appended to a memo or list box that the caller
// owns. Point listings go through ListPointLine, which reads the record, applies the frame and
// formats one line; the helpers around it choose the point numbers and their order. Listings of
// the last computation copy lists held in the record, or parse their point lines, move the points
// and write them back as text. The formatted printouts and listings 8, 9 and 15 are handed to
// hooks.
constexpr int kRotationPoint = 97;
constexpr int kChassisCentre = 198;

std::string Now() { return DateTimeText(DateTimeNow()); }

// n is a point number used directly as an index, with 0 for the origin. It is not checked, and the
// cast would turn a negative n into a huge index, so callers must pass numbers inside the table.
const tGeoPoint& At(const tPointTable& table, int n) { return table[static_cast<std::size_t>(n)]; }

// A design length by the program's length format: decimal when metric or below 10.
std::string LengthText(double value, tPointSource source) {
  // A Current point prints as a decimal whatever the length format is. For a Design point with
  // metric off, a SystemFraction of 16 falls through to InchFractionText, while 9 still gives
  // three decimals.
  if (source == tPointSource::Current || ProgramOptions.MetricSetting || ProgramOptions.SystemFraction < 10) {
    return FixedPointText(value, 10, 3);
  }
  return InchFractionText(ProgramOptions.SystemFraction, value);
}

void Header(const TSuspensionGeometryRecord& g, tListingLines& memo) {
  memo.push_back("O_GEOMTY  PrintFile   " + g.Suspension_File_Name);
  memo.push_back("          OriginalFN  " + g.Original_File_Name);
  memo.push_back("          Description " + g.Description);
}

// The side's points of the point listing; twin is 0 for the right side, 100 for the left.
void SidePointLines(const tGeometryUnit& unit, int twin, tPointFrame frame, tListingLines& memo) {
  const TSuspensionGeometryRecord& g = unit.Geometry();
  // The side offset is added here, so the numbers below are right-side numbers for both runs: 5
  // with a twin of 100 lists point 105.
  const auto point = [&](int n) { unit.ListPointLine(n + twin, tPointSource::Design, memo, frame); };
  // Point 0 is the origin, which both sides share, so the left run starts at 101.
  if (twin == 0) point(0);
  point(1);
  // A rear axle leaves out points 2, 3, 4 and 6; points 1, 5 and 8 to 13 are listed whatever the
  // type.
  if (!g.RearAxle_Type) {
    for (int n : {2, 3, 4}) point(n);
  }
  point(5);
  if (!g.RearAxle_Type) point(6);
  if (g.MacPherson_Type) point(7);
  memo.push_back(" ");
  for (int n = 8; n <= 13; ++n) point(n);
  memo.push_back(" ");
}

void AuxiliaryPointLines(const tGeometryUnit& unit, int twin, tPointFrame frame, tListingLines& memo) {
  const TSuspensionGeometryRecord& g = unit.Geometry();
  const auto points = [&](std::initializer_list<int> numbers) {
    for (int n : numbers) unit.ListPointLine(n + twin, tPointSource::Design, memo, frame);
  };
  if (g.Want_Spring) points({27, 28});
  if (g.Want_Shock) points({61, 62});
  if (g.Want_Data_Pot) points({63, 64});
  if (g.Want_Shock_Pivot) points({29, 30, 31, 32});
  if (g.Want_Swaybar) points({33, 34, 35, 36});
  if (g.Want_Halfshaft) {
    memo.push_back(" ");
    points({37, 38});
  }
  if (g.Want_Tbar) {
    memo.push_back(" ");
    // Points 34 and 33 are also in the swaybar group, so they are listed twice when both options
    // are on.
    points({39, 40, 34, 33});
  }
  if (g.Want_Clearance) points({41, 42, 43, 44});
  memo.push_back(" ");
}

// The side values of the point listing.
struct tSideListing {
  const char* Name;
  int Twin;
  // ShowPoints fills these by position. They share one type, so a changed order still compiles and
  // prints values under the wrong labels unless both initialisers change with it.
  double Track, TireDiameter, RimWidth, Camber, Toe, ToeInch, TireBottomX, TireBottomZ;
};

void AppendList(const tStringList& list, tListingLines& listBox) { listBox.insert(listBox.end(), list.begin(), list.end()); }

void ErrorCodeLines(const TSuspensionGeometryRecord& g, tListingLines& listBox) {
  listBox.push_back("ErrorCodeRight " + std::to_string(g.ErrorCodeRight) + "  " + g.ErrorMessageRight);
  listBox.push_back("ErrorCodeLeft  " + std::to_string(g.ErrorCodeLeft) + "  " + g.ErrorMessageLeft);
}

// Listing 12: the solved points with the origin added; a "Show Transformed" line hides
// the lines after it until a "Verify Current" line.
void TransformedSolvedLines(const TSuspensionGeometryRecord& g, tListingLines& listBox) {
  bool showing = true;
  for (const std::string& line : g.tListSolved) {
    // rfind with position 0 tests only the start of the line. The Show Transformed line itself is
    // dropped but the Verify Current line is kept: A, Show Transformed, B, Verify Current, C lists
    // A, Verify Current, C. With no later Verify Current line, the hiding lasts to the end of the
    // list.
    if (line.rfind("Show Transformed", 0) == 0) {
      showing = false;
      continue;
    }
    if (line.rfind("Verify Current", 0) == 0) showing = true;
    if (!showing) continue;
    std::optional<tSolvedPointLine> parsed = ParseSolvedPointLine(line);
    // A line that does not parse as a solved point passes through unchanged, so it keeps its place
    // among the points.
    if (!parsed) {
      listBox.push_back(line);
      continue;
    }
    const tGeoPoint& origin = At(g.Points, 0);
    parsed->Point = {parsed->Point.X + origin.X, parsed->Point.Y + origin.Y, parsed->Point.Z + origin.Z};
    listBox.push_back(SolvedPointLineText(*parsed));
  }
}

// Listings 13 and 14: the solved points with the chassis motion taken out.
void ChassisPointLines(const TSuspensionGeometryRecord& g, bool addOrigin, tListingLines& listBox) {
  const tChassisMotion motion{At(g.Points, kChassisCentre), g.Current_Ride, g.Current_Roll, g.Current_Pitch};
  const tGeoPoint& origin = At(g.Points, 0);
  for (const std::string& line : g.tListSolved) {
    std::optional<tSolvedPointLine> parsed = ParseSolvedPointLine(line);
    if (!parsed) {
      listBox.push_back(line);
      continue;
    }
    tGeoPoint p = ChassisPoint(parsed->Point, motion);
    // The origin goes on last. The motion's centre is stored relative to the origin, so the point
    // must still be in that frame when ChassisPoint works on it.
    if (addOrigin) p = {p.X + origin.X, p.Y + origin.Y, p.Z + origin.Z};
    parsed->Point = p;
    listBox.push_back(SolvedPointLineText(*parsed));
  }
}

}  // namespace

void tGeometryUnit::PrintFile(tListingLines& memo) const {
  Trace("O_GEOMTY  tGeometryUnit.PrintFile");
  memo.clear();
  Header(*record_, memo);
}

// Appends one line and never clears, which lets ShowPoints build its page from many calls. The
// offset comes from the design table's origin for both sources. With an origin X of 100 and a
// point X of 5, the Absolute frame prints 105 and any other frame prints 5.
void tGeometryUnit::ListPointLine(int n, tPointSource source, tListingLines& memo, tPointFrame frame) const {
  const TSuspensionGeometryRecord& g = *record_;
  const tGeoPoint offset = frame == tPointFrame::Absolute ? At(g.Points, 0) : tGeoPoint{};
  const tGeoPoint& p = At(source == tPointSource::Current ? g.CurrentPoints : g.Points, n);
  memo.push_back(IntegerText(n, 3) + " X=" + LengthText(p.X + offset.X, source) + " Y=" + LengthText(p.Y + offset.Y, source) +
                 " Z=" + LengthText(p.Z + offset.Z, source) + " " + GetPointDescription(n) + " " +
                 GetPointUsage(n, g));
}

// The memo is cleared once at the start and later steps append, so their order here is the order
// on the page. Both sides run through one loop, each with its own tSideListing.
void tGeometryUnit::ShowPoints(tListingLines& memo, tPointFrame frame) const {
  const TSuspensionGeometryRecord& g = *record_;
  memo.clear();
  Header(g, memo);
  memo.push_back("          Date & Time " + Now());
  memo.push_back("Rotation Point:");
  ListPointLine(kRotationPoint, tPointSource::Design, memo, frame);
  memo.push_back(" ");

  const tSideListing right{"Right", 0, g.Track_Loaded, g.Tire_Diameter_Loaded, g.Rim_Width_Loaded,
                           g.Camber_Setting_Loaded, g.Toe_Setting_Loaded, g.Toe_Inch_Setting_Loaded,
                           g.Wheelbase_Loaded, g.TireBottom_Loaded};
  // The left tire bottom X is Wheelbase_Offset where the right one is Wheelbase_Loaded; the
  // symmetry check pairs the same two fields.
  const tSideListing left{"Left", kLeftTwinOffset, g.Track_Unload, g.Tire_Diameter_Unload, g.Rim_Width_Unload,
                          g.Camber_Setting_Unload, g.Toe_Setting_Unload, g.Toe_Inch_Setting_Unload,
                          g.Wheelbase_Offset, g.TireBottom_Unload};
  for (const tSideListing& side : {right, left}) {
    memo.push_back(std::string(side.Name) + " side points:");
    SidePointLines(*this, side.Twin, frame, memo);
    memo.push_back("O_GEOMTY  " + std::string(side.Name) + " side Track and other variables");
    memo.push_back("Track     " + RealToText10(side.Track) + "   Tire_Diam " + RealToText10(side.TireDiameter) +
                   "   Rim_Width " + RealToText10(side.RimWidth));
    memo.push_back("Camber    " + RealToText10(side.Camber) + "   Toe degs  " + RealToText10(side.Toe) +
                   "   Toe inch  " + RealToText10(side.ToeInch));
    memo.push_back("Tire bottom X" + RealToText10(side.TireBottomX) + "Tire Bottom Z" + RealToText10(side.TireBottomZ));
    // Only the right side carries the wheelbase.
    if (side.Twin == 0) {
      memo.push_back("Wheelbase " + RealToText10(g.Wheelbase) + "   Offset    " + RealToText10(g.Wheelbase_Offset));
    }
    memo.push_back(" ");
    memo.push_back(std::string(side.Name) + " side auxiliary points:");
    AuxiliaryPointLines(*this, side.Twin, frame, memo);
  }

  if (g.DragLink_Type) {
    memo.push_back(" ");
    memo.push_back("Drag-Link steering:");
    // These are complete point numbers, left ones included, so no twin offset is added.
    for (int n : {53, 153, 154, 155, 55, 54}) ListPointLine(n, tPointSource::Design, memo, frame);
  }
  memo.push_back("");
  memo.push_back("Data description:");
  for (const std::string& note : g.Data_Description) memo.push_back(note);
  memo.push_back("O_GEOMTY end of ShowPoints");
}

void tGeometryUnit::FancyPrint(tListingLines& memo, const tPrintoutOptions& options) const {
  Trace("O_GEOMTY  tGeometryUnit.FancyPrint");
  memo.clear();
  // The memo is already empty here, so without a hook the user gets the report and a blank memo,
  // not the previous printout.
  if (GetPrintoutHook())
    GetPrintoutHook()(tPrintoutKind::Geometry, *record_, memo, options);
  else
    ReportMissingHook("FancyPrint", "printout");
}

void tGeometryUnit::FancyParts(tListingLines& memo, const tPrintoutOptions& options) const {
  Trace("O_GEOMTY  tGeometryUnit.FancyParts");
  memo.clear();
  if (GetPrintoutHook())
    GetPrintoutHook()(tPrintoutKind::Parts, *record_, memo, options);
  else
    ReportMissingHook("FancyParts", "printout");
}

// Picks a listing by number. Listing 1 and undefined numbers only show a message and leave the
// list box as it was; the others clear it first, through titled or directly.
void tGeometryUnit::ShowSuspension(int n, tListingLines& listBox) const {
  const TSuspensionGeometryRecord& g = *record_;
  const auto titled = [&](const std::string& title) {
    listBox.clear();
    listBox.push_back(title + Now());
  };
  switch (n) {
    case 1: platform::ShowMessage("O_Geomty  ShowSuspension( 1 )  tListPoints is not used."); return;
    case 2:
    case 3:
    case 4: {
      static const char* const kTitles[] = {"Solved Points: ", "Define Problem: ", "Suspension Results: "};
      // kTitles starts at listing 2, so listing 4 reads index 2, Suspension Results. The case
      // labels and the table must stay in step, or the index runs outside it.
      titled(kTitles[n - 2]);
      ErrorCodeLines(g, listBox);
      AppendList(n == 2 ? g.tListSolved : n == 3 ? g.tListProblem : g.tListResults, listBox);
      if (n == 4) {
        listBox.push_back("Results values which are not in the Zep results vector:");
        // The second to fourth clearances of each side (0 right, 1 left), right first.
        for (int k = 2; k <= 4; ++k)
          for (int side = 0; side < 2; ++side) {
            const std::string name = "Clear" + std::to_string(k) + (side == 0 ? "_R" : "_L");
            // Clearance counts from 0 while the names count from 1: k = 2 on side 0 reads
            // Clearance[0][1] and is written as Clear2_R, followed by Clear2_L and then Clear3_R.
            const double value = g.Measured.Clearance[static_cast<std::size_t>(side)][static_cast<std::size_t>(k - 1)];
            listBox.push_back("       " + name + "          " + RealToText10(value));
          }
      }
      return;
    }
    case 5: titled("Show Process: "); AppendList(g.tListProcess, listBox); return;
    case 6: titled("Show Forces: "); AppendList(g.tListForcces, listBox); return;
    case 7: titled("Show External Solver: "); AppendList(g.tListExternal, listBox); return;
    case 8:
    case 9:
    case 15:
      // The hook gets an emptied list box and the listing number. No title or time is added here,
      // so the text is up to the hook.
      listBox.clear();
      if (GetResultListingHook())
        GetResultListingHook()(n, g, listBox);
      else
        ReportMissingHook("ShowSuspension", "result listing");
      return;
    case 12: titled("Solved Points: "); TransformedSolvedLines(g, listBox); return;
    case 13:
      // titled would add the time, which this heading does not carry, so the box is cleared and
      // headed by hand.
      listBox.clear();
      listBox.push_back("Chassis Points:");
      ChassisPointLines(g, false, listBox);
      return;
    case 14: titled("Chassis Points :"); ChassisPointLines(g, true, listBox); return;
    default:
      platform::ShowMessage(platform::Lines({"ShowSuspension( " + std::to_string(n) + " is not defined", "O_Geomty"}));
  }
}
