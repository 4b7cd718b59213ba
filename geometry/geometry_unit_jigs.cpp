// The jig parts of a loaded file by edit number (nEdit) and jig point number (nJig):
// reading and setting single jig points, the parts' names, small measurements, and the
// questions that abandon jig data.

#include <string>
#include <vector>

#include "core/geometry_math.h"
#include "core/trace.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/jig_points.h"
#include "geometry/jig_presence.h"
#include "platform/messages.h"

using platform::Lines;

namespace {

using R = TSuspensionGeometryRecord;

// These values are for the table. A caller's side is folded onto them: 2 or more means left,
// anything lower means right.
constexpr int kRight = 1, kLeft = 2, kNoSide = 0;
// This is what a read returns when no point can be had. It is an ordinary coordinate triple, so
// arithmetic on it goes through without any warning.
const tGeoPoint kMissing{-99.0, -99.0, -99.0};

// One jig part of the car: the edit numbers that reach it, its side and jig point
// numbers, where it is kept, and its messages.
struct tJigPartEntry {
  // Entry() matches only `nEdit`, while Reaches() accepts both numbers, so code that names a part
  // through Entry() must use the first one.
  int nEdit, nEditAlso;  // the second number of the lower/upper variant (or 0)
  int side;              // kRight, kLeft or kNoSide
  int firstJig, lastJig;
  int wheelJig;  // 380 or 381 for the uprights, else 0
  // Exactly one of `aarm` and `upright` is set in each row. PartName, PartChanged and Release test
  // `aarm` and otherwise use `upright` unchecked, so a row with neither would dereference a null
  // member pointer.
  tJigAarmData R::*aarm;
  tJigUprightData R::*upright;
  bool R::*have;
  // A null here also makes HasJigPoint answer false, even when the part's `have` flag is set.
  const char* getMissing;   // nullptr: read silently as missing points
  const char* saveMissing;
  const char* partName;     // nullptr: the part has no name of its own
};

// Jig ranges overlap between parts, so a jig number means nothing without its edit number: 622
// lies in the lower right A-arm under 201 and in the upper right one under 202. Within one edit
// number the ranges must stay disjoint, because the lookup takes the first row that holds the
// number and so tells right from left.
const tJigPartEntry kJigParts[] = {
    {201, 206, kRight, 601, 623, 0, &R::RightLowerJig, nullptr, &R::Have_RightLower, "Need A-Arm JIG for Lower Right",
     "Need A-Arm JIG for Lower Right", "Lower Right A-arm"},
    {201, 206, kLeft, 701, 723, 0, &R::LeftLowerJig, nullptr, &R::Have_LeftLower, "Need A-Arm JIG for Lower Left",
     "Need A-Arm JIG for Lower Left", "Lower Left A-arm"},
    {202, 207, kRight, 621, 643, 0, &R::RightUpperJig, nullptr, &R::Have_RightUpper, "Need A-Arm JIG for Upper Right",
     "Need A-Arm JIG for Upper Right", "Upper Right A-arm"},
    {202, 207, kLeft, 721, 743, 0, &R::LeftUpperJig, nullptr, &R::Have_LeftUpper, "Need A-Arm JIG for Upper Left",
     "Need A-Arm JIG for Upper Left", "Upper Left A-arm"},
    {203, 208, kRight, 641, 663, 380, nullptr, &R::RightFix, &R::Have_RightFix, "Need A-Arm JIG for Right Upright",
     "Need A-Arm JIG for Right Upright", "Right Upright"},
    {203, 208, kLeft, 741, 763, 381, nullptr, &R::LeftFix, &R::Have_LeftFix, "Need A-Arm JIG for Left Upright",
     "Need A-Arm JIG for Left Upright", "Left Upright"},
    {211, 0, kRight, 661, 680, 0, &R::RightPushPullJig, nullptr, &R::Have_RightPushPull,
     "Need Push/Pull-Rod JIG for Right Multi-Jig", "Need JIG for Right Push/Pull", nullptr},
    {211, 0, kLeft, 761, 780, 0, &R::LeftPushPullJig, nullptr, &R::Have_LeftPushPull, nullptr,
     "Need JIG for Left Push/Pull", nullptr},
    {212, 0, kRight, 661, 680, 0, &R::RightBellCrankJig, nullptr, &R::Have_RightBellCrank,
     "Need JIG for Right Bell Crank", "Need JIG for Right Bell Crank", "Right Bell Crank"},
    {212, 0, kLeft, 761, 780, 0, &R::LeftBellCrankJig, nullptr, &R::Have_LeftBellCrank, nullptr,
     "Need JIG for Left Bell Crank", "Left Bell Crank"},
    {213, 0, kRight, 661, 680, 0, &R::RightDragLinkJig, nullptr, &R::Have_RightDragLink,
     "Need JIG for Right Drag-Link", "Need JIG for Right Drag-Link", "Right Drag-Link"},
    {213, 0, kLeft, 761, 780, 0, &R::LeftDragLinkJig, nullptr, &R::Have_LeftDragLink, "Need JIG for Left Drag-Link",
     "Need JIG for Left Drag-Link", "Left Drag-Link"},
    {214, 0, kNoSide, 661, 680, 0, &R::DragLinkCrossJig, nullptr, &R::Have_DragLinkCross,
     "Need JIG for Drag-Link Cross-Tie", "Need JIG for Drag-Link Cross-Tie", "Drag-Link Cross-Tie"},
    {215, 0, kNoSide, 661, 665, 0, &R::PitmanArmJig, nullptr, &R::Have_PitmanArm, "Need JIG for Pitman-Arm Steering",
     "Need JIG for Pitman Arm Steer", "Pitman-Arm"},
    {221, 226, kRight, 661, 680, 0, &R::RearRightJig, nullptr, &R::Have_RearRightJig, "Need JIG for Rearaxle/Right",
     "Need JIG for Rearaxle/Right", "Rearaxle/Right"},
    {221, 226, kLeft, 761, 780, 0, &R::RearLeftJig, nullptr, &R::Have_RearLeftJig, "Need JIG for Rearaxle/Left",
     "Need JIG for Rearaxle/Left", "Rearaxle/Left"},
    {223, 0, kNoSide, 661, 680, 0, &R::RearAxleJig, nullptr, &R::Have_RearAxleJig, "Need JIG for Rearaxle/Complete",
     "Need JIG for Rearaxle/Complete", "Rearaxle/Complete"},
};

bool Reaches(const tJigPartEntry& part, int nEdit) { return part.nEdit == nEdit || part.nEditAlso == nEdit; }
bool Holds(const tJigPartEntry& part, int nJig) {
  return (nJig >= part.firstJig && nJig <= part.lastJig) || (part.wheelJig != 0 && nJig == part.wheelJig);
}
// The A-arms and uprights report a jig number outside their ranges; the others ignore it.
bool ReportsUndefined(int nEdit) { return (nEdit >= 201 && nEdit <= 203) || (nEdit >= 206 && nEdit <= 208); }
constexpr int kPitmanArm = 215;
constexpr int kCrossTie = 214;

void Show(const std::string& text) { platform::ShowMessage(text); }

// The checks and lookup shared by reading and setting a jig point: the part reached, or
// nullptr after the message that says why not.
const tJigPartEntry* FindJigPart(int nEdit, int nJig, int side, const std::string& routine) {
  // The checks on edit number and side only show a message; the table search still runs and alone
  // decides the result. With nEdit 201, nJig 701 and side 1 the box appears, and the left lower
  // A-arm is returned all the same.
  const std::string head = "O_Geomty  " + routine;
  if (nEdit < 200 || nEdit > 299) Show(head + " has invalid nEdit=" + std::to_string(nEdit));
  // The cross-tie has a single set of numbers, 661 to 680, for both sides, so this check would
  // complain about each of them when side is 2.
  if (nEdit != kCrossTie) {
    const bool left = side >= 2;
    // The uprights' wheel points 380 and 381 lie outside the 600 and 700 ranges and have to be
    // admitted by name, each on its own side.
    const bool sideOk = left ? (nJig >= 700 && nJig <= 799) || nJig == 381 : (nJig >= 600 && nJig <= 699) || nJig == 380;
    if (!sideOk)
      Show(Lines({head + "  nEdit=" + std::to_string(nEdit),
                  "nJig=" + std::to_string(nJig) + " is invalid. Should be " + (left ? "701-799" : "601-699")}));
  }
  // Separates an edit number that reaches no part from one whose parts do not hold the jig number.
  // The second case gets a message only for the A-arms and uprights; for the others nullptr comes
  // back without one.
  bool known = false;
  for (const auto& part : kJigParts) {
    if (!Reaches(part, nEdit)) continue;
    known = true;
    if (Holds(part, nJig)) return &part;
  }
  if (!known) Show(head + "  nEdit=" + std::to_string(nEdit) + " is unknown");
  else if (ReportsUndefined(nEdit))
    Show(head + "( " + std::to_string(nEdit) + ", " + std::to_string(nJig) + ", " + std::to_string(side) +
         " ) is not defined");
  return nullptr;
}

// Runs an operation on the pitman arm; on a steered solid axle the trace notes where it
// began and ended (a note for the developer, never a box: a box per keystroke would
// stand in the way of every typed jig value).
template <class Operation>
void WithPitmanNotices(const R& g, const tJigPartEntry& part, const std::string& routine, Operation operation) {
  const bool notices = part.nEdit == kPitmanArm && g.SolidAxle_Steer;
  if (notices) Trace("O_Geomty  about to " + routine + "  Pitman-Arm  SolidAxle_Steer");
  operation();
  if (notices) Trace("O_Geomty  finished " + routine + "  Pitman-Arm  SolidAxle_Steer");
}

// Parts without a side match whichever side is asked for. The push/pull rods have no name, so edit
// number 211 gives nullptr and the callers report it as unknown.
const tJigPartEntry* FindNamedPart(int nEdit, int side) {
  const int wanted = side >= 2 ? kLeft : kRight;
  for (const auto& part : kJigParts)
    if (Reaches(part, nEdit) && part.partName != nullptr && (part.side == kNoSide || part.side == wanted))
      return &part;
  return nullptr;
}

// Returns a reference into the record, so the same function serves reading a name and overwriting
// it. The caller checks the `have` flag first.
std::string& PartName(R& g, const tJigPartEntry& part) {
  return part.aarm != nullptr ? (g.*part.aarm).AarmDescrip : (g.*part.upright).Description;
}

bool PartChanged(const R& g, const tJigPartEntry& part) {
  return part.aarm != nullptr ? (g.*part.aarm).AarmChanged : (g.*part.upright).FixChanged;
}

// Assigning a fresh object drops the points, the name and the changed mark together. The `have`
// flag is kept separately in the record and must be cleared with them, or later reads would treat
// the empty data as a real part.
void Release(R& g, const tJigPartEntry& part) {
  if (part.aarm != nullptr) g.*part.aarm = tJigAarmData{};
  else g.*part.upright = tJigUprightData{};
  g.*part.have = false;
}

// Both numbers must match exactly. A group written with 206 instead of 201 would fall through to
// the first row, and Abandon would then list and release the right lower A-arm.
const tJigPartEntry& Entry(int nEdit, int side) {
  for (const auto& part : kJigParts)
    if (part.nEdit == nEdit && part.side == side) return part;
  return kJigParts[0];  // not reached: every group below names existing entries
}

// A group of jig parts abandoned together: the parts with their labels in the order the
// question lists them, and the order they are released in.
struct tAbandonPart {
  int nEdit, side;
  // Only the list shown in the question uses the label; entries of a separate release list leave
  // it empty.
  const char* label;
};

// True means that parts were released. False covers both having nothing to abandon and the user
// answering no, and in either case the record is untouched. With `ask` false the parts go without
// a question.
bool Abandon(R& g, bool ask, const std::string& heading, const std::vector<tAbandonPart>& listed,
             const std::vector<tAbandonPart>& releaseOrder) {
  std::vector<std::string> lines;
  for (const auto& item : listed) {
    const auto& part = Entry(item.nEdit, item.side);
    if (g.*part.have) lines.push_back(std::string(item.label) + (PartChanged(g, part) ? " CHANGED" : " not changed"));
  }
  if (lines.empty()) return false;
  if (ask) {
    std::string question = heading;
    // The heading already ends in a line break, so only the second and later parts are preceded by
    // one.
    for (std::size_t i = 0; i < lines.size(); ++i) question += (i == 0 ? "" : platform::kLineBreak) + lines[i];
    if (!platform::AskYesNo(question + platform::kLineBreak + "Do you want to ABANDON this data?")) return false;
  }
  // Nothing is released until the question has been answered, so a refusal never leaves half a
  // group. A part named only in `releaseOrder` would be dropped without having been shown to the
  // user, so both lists must name the same parts.
  for (const auto& item : releaseOrder) {
    const auto& part = Entry(item.nEdit, item.side);
    if (g.*part.have) Release(g, part);
  }
  return true;
}

}  // namespace

// The result starts as kMissing and is replaced only when the part is present, so each early way
// out returns -99 in all three coordinates. Callers that need to tell this from a real point can
// ask HasJigPoint first.
tGeoPoint tGeometryUnit::GetJigPoint(int nEdit, int nJig, int side) const {
  const auto& g = *record_;
  tGeoPoint point = kMissing;
  const tJigPartEntry* part = FindJigPart(nEdit, nJig, side, "GetJigPoint");
  // This test must come before the box below, which uses `getMissing` as text and could not take a
  // null pointer.
  if (part == nullptr || part->getMissing == nullptr) return point;  // left rods and cranks read as missing
  WithPitmanNotices(g, *part, "GetJigPoint", [&] {
    if (!(g.*part->have)) {
      Show(Lines({part->getMissing,
                  "O_Geomty  GetJigPoint( " + std::to_string(nEdit) + ", " + std::to_string(nJig) + " )"}));
    } else if (part->aarm != nullptr) {
      GetAarmJigPoint(g.*part->aarm, nJig, point);
    } else {
      GetUprightJigPoint(g.*part->upright, nJig, point);
    }
  });
  return point;
}

// Answers without showing any box. It is stricter than GetJigPoint about the side: nJig 701 with
// side 1 gives false here, although GetJigPoint would go on to read the left part.
bool HasJigPoint(const TSuspensionGeometryRecord& g, int nEdit, int nJig, int side) {
  const int wanted = side >= 2 ? kLeft : kRight;
  for (const auto& part : kJigParts)
    if (Reaches(part, nEdit) && Holds(part, nJig) && (part.side == kNoSide || part.side == wanted))
      return part.getMissing != nullptr && g.*part.have;
  return false;
}

// Nothing is stored when the part is unknown, absent or without an editor; the function returns no
// result, so a message is the most the caller's user sees. The left rods and bell cranks can be
// set here although GetJigPoint reads them as missing, because the `saveMissing` text is present
// in every row.
void tGeometryUnit::SaveJigPoint(int nEdit, int nJig, int coordinate, int side, double value) {
  auto& g = *record_;
  const tJigPartEntry* part = FindJigPart(nEdit, nJig, side, "SaveJigPoint");
  if (part == nullptr) return;
  WithPitmanNotices(g, *part, "SaveJigPoint", [&] {
    if (!(g.*part->have)) {
      Show(Lines({part->saveMissing,
                  "O_Geomty  SaveJigPoint( " + std::to_string(nEdit) + ", " + std::to_string(nJig) + " )"}));
    } else if (const tJigPointEditor& editor = GetJigPointEditor(); !editor.Aarm || !editor.Upright) {
      // Both editor functions must be installed before either is used, so a half-installed model
      // changes neither A-arms nor uprights.
      Show("O_Geomty  SaveJigPoint  no jig model is installed");
    } else if (part->aarm != nullptr) {
      editor.Aarm(g.*part->aarm, nEdit, nJig, coordinate, side, value);
    } else {
      editor.Upright(g.*part->upright, nEdit, nJig, coordinate, side, value);
    }
  });
}

// An empty string comes back for an unknown edit number or an absent part, each after a message; a
// part whose stored name is empty gives the same result silently.
std::string tGeometryUnit::GetJigPartName(int nEdit, int side) const {
  auto& g = *record_;
  const tJigPartEntry* part = FindNamedPart(nEdit, side);
  if (part == nullptr) {
    Show("O_Geomty  GetJigPartName has unknown nEdit=" + std::to_string(nEdit));
    return {};
  }
  std::string name;
  WithPitmanNotices(g, *part, "GetJigPointName", [&] {
    // The box shows the part's first edit number, so a request made with 206 reads nEdit=201.
    if (!(g.*part->have))
      Show(Lines({"Need Jig for " + std::string(part->partName) + "  nEdit=" + std::to_string(part->nEdit),
                  "O_Geomty GetJigPartName"}));
    else
      name = PartName(*record_, *part);
  });
  return name;
}

void tGeometryUnit::SaveJigPartName(int nEdit, int side, const std::string& name) {
  auto& g = *record_;
  const tJigPartEntry* part = FindNamedPart(nEdit, side);
  if (part == nullptr) {
    Show("O_Geomty  SaveJigPartName has unknown nEdit=" + std::to_string(nEdit));
    return;
  }
  if (!(g.*part->have)) {
    Show(Lines({"Need Jig for " + std::string(part->partName) + "  nEdit=" + std::to_string(part->nEdit),
                "O_Geomty SaveJigPartName"}));
    return;
  }
  constexpr std::size_t kPartNameLength = 60;
  // A name of 75 characters keeps its first 60, while a shorter or empty one is stored whole. The
  // count is in bytes, so a multi-byte character at the limit can be split.
  PartName(g, *part) = name.substr(0, kPartNameLength);
}

// When the part is absent both ends read as -99 and the distance comes out as 0, not as an error.
// Each end is read separately, so the message for an absent part appears twice.
double tGeometryUnit::GetJigDistance(int nEdit, int nJig1, int nJig2, int side) const {
  const tGeoPoint a = GetJigPoint(nEdit, nJig1, side), b = GetJigPoint(nEdit, nJig2, side);
  return GeoMath::Distance3D(a.X, a.Y, a.Z, b.X, b.Y, b.Z);
}

// The first jig number is the point measured, the other two fix the line. `foot` is an output the
// math routine requires and is not used here.
double tGeometryUnit::GetJigPointToLine(int nEdit, int nJigPoint, int nJigLine1, int nJigLine2, int side) const {
  const tGeoPoint r = GetJigPoint(nEdit, nJigPoint, side);
  const tGeoPoint p = GetJigPoint(nEdit, nJigLine1, side), q = GetJigPoint(nEdit, nJigLine2, side);
  t3Dpoint foot;
  return GeoMath::PointToLineDistance(VectorToPoint(p.X, p.Y, p.Z), VectorToPoint(q.X, q.Y, q.Z),
                                      VectorToPoint(r.X, r.Y, r.Z), foot);
}

// Only the first and third points enter the mean: X values of 10 and 14 give 12, whatever the
// second point holds. An absent part gives -99.
double tGeometryUnit::GetJigMeanX(int nEdit, int nJig1, int nJig2, int nJig3, int side) const {
  const tGeoPoint first = GetJigPoint(nEdit, nJig1, side);
  GetJigPoint(nEdit, nJig2, side);  // read like the others, so a missing part is reported alike
  const tGeoPoint third = GetJigPoint(nEdit, nJig3, side);
  return (first.X + third.X) / 2.0;
}

void tGeometryUnit::GetJigKPI(int nEdit, int nJig1, int nJig2, int side, double& angle1, double& angle2,
                              double& coordinate) const {
  const tGeoPoint p = GetJigPoint(nEdit, nJig1, side), q = GetJigPoint(nEdit, nJig2, side);
  double b = 0, c = 0, angleB = 0, angleC = 0;
  // Both points are passed in the order Z, X, Y and must keep matching orders, since the routine
  // takes its axes by position. Of its results `c` is dropped, and the two angles leave with their
  // signs turned, so an angleB of 7.5 is returned as -7.5.
  GeoMath::LineIntersectPlane(p.Z, p.X, p.Y, q.Z, q.X, q.Y, 0.0, false, "GetJigKPI", b, c, angleB, angleC);
  angle1 = -angleB;
  angle2 = -angleC;
  coordinate = b;
}

// The question lists the right side and then the left, but the uprights are released before the
// arms. The numbers 201 to 203 also cover the parts reached as 206 to 208, which share the same
// storage.
bool tGeometryUnit::AbandonJigDoubleAarm(bool ask) {
  return Abandon(*record_, ask, "Abandon Jig Double A-arm:\n",
                 {{203, kRight, "Right Upright"},
                  {201, kRight, "Right Lower A-arm"},
                  {202, kRight, "Right Upper A-arm"},
                  {203, kLeft, "Left Upright"},
                  {201, kLeft, "Left Lower A-arm"},
                  {202, kLeft, "Left Upper A-arm"}},
                 {{203, kRight, ""}, {203, kLeft, ""}, {201, kRight, ""}, {202, kRight, ""}, {201, kLeft, ""},
                  {202, kLeft, ""}});
}

// Both rods are released before the bell cranks, while the question lists rod and crank side by
// side.
bool tGeometryUnit::AbandonJigBellCrank(bool ask) {
  return Abandon(*record_, ask, "Abandon Jig Bell-Crank:\n",
                 {{211, kRight, "Right Push-Pull Rod"},
                  {212, kRight, "Right Bell-Crank"},
                  {211, kLeft, "Left Push-Pull"},
                  {212, kLeft, "Left Bell Crank"}},
                 {{211, kRight, ""}, {211, kLeft, ""}, {212, kRight, ""}, {212, kLeft, ""}});
}

bool tGeometryUnit::AbandonJigDragLink(bool ask) {
  const std::vector<tAbandonPart> parts{
      {213, kRight, "Right Drag-Link Rod"}, {213, kLeft, "Left Drag-Link"}, {214, kNoSide, "Drag-Link Cross-Tie"}};
  return Abandon(*record_, ask, "Abandon Jig Drag-Link:\n", parts, parts);
}

// The notice for a steered solid axle comes before Abandon looks at anything, so it appears even
// when there is no pitman-arm jig and when `ask` is false.
bool tGeometryUnit::AbandonJigPitmanArm(bool ask) {
  if (record_->SolidAxle_Steer)
    Show(Lines({"O_Geomty  about to AbandonJigPitmanArm  Pitman-Arm", "SolidAxle_Steer is TRUE"}));
  const std::vector<tAbandonPart> parts{{215, kNoSide, "Pitman Arm"}};
  return Abandon(*record_, ask, "AbandonJigPitmanArm:\n", parts, parts);
}

// Releases only the right and left axle jigs. The complete-axle jig, edit number 223, has its own
// flag and stays until AbandonJigRearLinks is called.
bool tGeometryUnit::AbandonJigRearAxle(bool ask) {
  const std::vector<tAbandonPart> parts{{221, kRight, "Right Rear-Axle"}, {221, kLeft, "Left Rear-Axle"}};
  return Abandon(*record_, ask, "Abandon Jig Rear-Axle:\n", parts, parts);
}

bool tGeometryUnit::AbandonJigRearLinks(bool ask) {
  const std::vector<tAbandonPart> parts{{223, kNoSide, "Rear-Axle Links"}};
  return Abandon(*record_, ask, "Abandon Jig Rear-Links:\n", parts, parts);
}
