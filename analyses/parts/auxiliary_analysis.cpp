/*
 * Compares two points of the suspension between the design and the solved position and prepares
 * the figures for the data panel and the views. PerformAnalysis picks the point pair, gathers both
 * sets of coordinates, shifts them if the user's origin is wanted, and only then forms the lengths
 * and the range. EstimateScale and ResultLabels work from the finished result. Where no solved
 * place exists, the static one stands in for drawing while the solved figures carry the mark -99.
 */
#include "analyses/parts/auxiliary_analysis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "body/values_store.h"
#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/geo_point.h"
#include "geometry/geometry_unit.h"
#include "geometry/point_names.h"
#include "platform/messages.h"
#include "platform/program_state.h"
#include "suspension/solved_values.h"

namespace auxiliary {

tAuxiliaryPoints AuxiliaryPoints;
// Only the registration done by the initializer matters; the constant itself is never read.
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { AuxiliaryPoints.Reset(); });

namespace {

constexpr int kRotationPoint = 97, kContact = 13, kUserOrigin = 0;
constexpr double kNoValue = -99.0;

// The member pointers let one piece of code read the flag and the attachment of whichever member
// is chosen.
struct tMemberRow {
  int One, Two;
  bool TSuspensionGeometryRecord::*Wanted;
  int TSuspensionGeometryRecord::*Attach;
  const char* Label;
};
// The rows are indexed by the choice's Member, so their order must stay that of Spring, Shock and
// DataPot. The numbers are the right side's; the left ones come from LeftTwin.
constexpr tMemberRow kMembers[] = {
    {27, 28, &TSuspensionGeometryRecord::Want_Spring, &TSuspensionGeometryRecord::Attach_Spring, "Spring"},
    {61, 62, &TSuspensionGeometryRecord::Want_Shock, &TSuspensionGeometryRecord::Attach_Shock, "Shock"},
    {63, 64, &TSuspensionGeometryRecord::Want_Data_Pot, &TSuspensionGeometryRecord::Attach_Poten, "Poten"},
};

t3Dpoint Of(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }

// The file keeps the static left twins mirrored onto the right side; the solver stores
// its current points in their true place.
t3Dpoint StaticPoint(const TSuspensionGeometryRecord& g, int n) {
  t3Dpoint p = Of(g.Points[static_cast<std::size_t>(n)]);
  if (n >= kLeftTwinOffset) p.Y = -p.Y;
  return p;
}

t3Dpoint Plus(const t3Dpoint& a, const t3Dpoint& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z, 0}; }
t3Dpoint Minus(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, 0}; }

// StaticPoint indexes the record without a check, so picked numbers have to pass here first.
bool InRange(int n) { return n >= 0 && n < kPointCount; }

}  // namespace

std::string PointName(const tGeometryUnit& file, int n) {
  if (!file.IsPointUsed(n)) return "";
  std::string name = std::to_string(n);
  // Numbers outside 1 to 99 and 101 to 199, such as the origin 0, get no side word.
  if (n >= 1 && n <= 99) name += " Right";
  if (n >= 101 && n <= 199) name += " Left";
  return name + " " + GetPointDescription(n);
}

std::string PointLabel(int n) {
  std::string d = GetPointDescription(n);
  if (!d.empty()) d.pop_back();
  // Strips the blanks left before the removed letter, so "Top A" becomes "Top". If nothing but
  // blanks remains, the search gives npos, which wraps to 0 with the added 1, and the whole text
  // goes.
  d.erase(d.find_last_not_of(' ') + 1);
  return d;
}

std::string AttachText(int code) {
  // The position in the table is the code itself, so a new text belongs at the index its digit
  // names.
  static const char* const kTexts[] = {"0 is None",         "1 is Hub",        "2 is Upper A-arm",
                                       "3 is Lower A-arm",  "4 is Pivot Bell-crank",
                                       "5 is Pivot to Lower A-arm", "6 is Monoshock", "7 is Lower-Link",
                                       "8 is Truckarm",     "9 is Rearaxle"};
  if (code == -1) return "not relevant";
  // The empty text tells PerformAnalysis that the code is unknown, and it reports the number.
  return code >= 0 && code <= 9 ? kTexts[code] : "";
}

tAuxiliaryResult PerformAnalysis(const TSuspensionGeometryRecord& g, const tAuxiliaryChoice& choice) {
  using platform::kLineBreak;
  tAuxiliaryResult r;
  const bool right = choice.RightSide;
  r.RightSide = right;
  r.Ride = g.Current_Ride, r.Roll = g.Current_Roll;
  r.RotationPoint = Of(g.Points[kRotationPoint]);
  r.TireDiameter = right ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload;
  r.RimWidth = right ? g.Rim_Width_Loaded : g.Rim_Width_Unload;
  r.ContactRight = Of(g.RightContactPoint), r.ContactLeft = Of(g.LeftContactPoint);
  // The solved contacts come from fields of their own, the static ones from point 13 and its left
  // twin, which StaticPoint turns back to negative Y.
  r.StaticContactRight = StaticPoint(g, kContact), r.StaticContactLeft = StaticPoint(g, LeftTwin(kContact));

  // Any other choice takes the user's two points. Attach then stays -1, which reads "not
  // relevant", and Available stays false, so the label gives no displacement.
  if (choice.Member >= Spring && choice.Member <= DataPot) {
    const tMemberRow& m = kMembers[choice.Member];
    r.One = right ? m.One : LeftTwin(m.One);
    r.Two = right ? m.Two : LeftTwin(m.Two);
    r.Available = g.*m.Wanted;
    r.Attach = g.*m.Attach;
    // The member's displacement from design, whatever the display option shows.
    const auto corner = tSolvedPosition(g).Corner(right);
    // The leading :: selects the global tMember, not this namespace's enumeration of the same
    // name. The bare number is carried across, so both must number the members alike.
    const auto measure = corner ? corner->Member(static_cast<::tMember>(choice.Member)) : std::nullopt;
    // Without a measure both figures keep their initial -99.
    if (measure) r.Displacement = measure->Displacement, r.Derivative = measure->Ratio;
    if (!r.Available) platform::ShowMessage("This Spring/Shock/Data Pot is not currently used.");
  } else {
    r.One = AuxiliaryPoints.PointOne, r.Two = AuxiliaryPoints.PointTwo;
  }
  const std::string attach = AttachText(r.Attach);
  if (attach.empty()) platform::ShowMessage("GeoAuxiliaryUnit  unknown nAttach is " + std::to_string(r.Attach));
  r.AttachLabel = "Attached to: " + attach;
  if (r.Attach == 7)
    platform::ShowMessage("Warning: The Lower-Link attachment is a special case:" + std::string(kLineBreak) +
                          "use Analysis: Spring Attached to Lower Link for proper analysis" + kLineBreak +
                          g.Suspension_File_Name + kLineBreak + "GeoAuxiliaryUnit  PerformAnalysis");

  if (InRange(r.One) && InRange(r.Two)) {
    r.StaticOne = StaticPoint(g, r.One), r.StaticTwo = StaticPoint(g, r.Two);
    // A point of a corner that did not close has no solved place.
    const tSolvedPosition solved(g);
    const auto one = solved.Point(r.One), two = solved.Point(r.Two);
    // One unsolved point is enough to withhold every solved figure, since a length needs both
    // ends.
    r.Solved = one && two;
    // The static place stands in so that the view's range has four usable points.
    r.SolvedOne = one.value_or(r.StaticOne), r.SolvedTwo = two.value_or(r.StaticTwo);
  }
  if (choice.UserOrigin) {
    // An origin with no solved place (its corner did not close) gives no solved point.
    const t3Dpoint origin = Of(g.Points[kUserOrigin]);
    const auto solvedOrigin = tSolvedPosition(g).Point(kUserOrigin);
    r.Solved = r.Solved && solvedOrigin;
    const t3Dpoint current = solvedOrigin.value_or(origin);
    // Static points move by the stored origin and solved ones by the solved origin: with an origin
    // X of 10, a static X of 5 becomes 15. Both ends of a pair move alike, so the lengths stay the
    // same.
    r.StaticOne = Plus(r.StaticOne, origin), r.StaticTwo = Plus(r.StaticTwo, origin);
    r.SolvedOne = Plus(r.SolvedOne, current), r.SolvedTwo = Plus(r.SolvedTwo, current);
  }
  r.StaticLength = GeoMath::PointDistance(r.StaticOne, r.StaticTwo);
  r.DynamicLength = r.Solved ? GeoMath::PointDistance(r.SolvedOne, r.SolvedTwo) : kNoValue;
  // Positive when the pair has moved apart: 12.5 in the design and 12.1 solved gives -0.4.
  r.ChangeLength = r.Solved ? r.DynamicLength - r.StaticLength : kNoValue;
  r.DerivativeLabel = r.Available ? "Displacement is " + ResultTrimmedText10(r.Displacement) + "  Derivative is " +
                                        ResultTrimmedText10(r.Derivative)
                                  : "Displacement is NOT AVAILABLE  Derivative is NOT AVAILABLE";
  // The range is taken last, so that it covers the shifted coordinates.
  ComputeViewRange(r);
  return r;
}

void ComputeViewRange(tAuxiliaryResult& r) {
  const t3Dpoint points[] = {r.StaticOne, r.StaticTwo, r.SolvedOne, r.SolvedTwo};
  r.Min = r.Max = points[0];
  for (const t3Dpoint& p : points) {
    r.Min = {std::min(r.Min.X, p.X), std::min(r.Min.Y, p.Y), std::min(r.Min.Z, p.Z), 0};
    r.Max = {std::max(r.Max.X, p.X), std::max(r.Max.Y, p.Y), std::max(r.Max.Z, p.Z), 0};
  }
  r.Middle = {(r.Min.X + r.Max.X) / 2, (r.Min.Y + r.Max.Y) / 2, (r.Min.Z + r.Max.Z) / 2, 0};
  // A solved point on the centre line, at Y 0, calls for both tires, as does a pair with one end
  // on each side. Points at Y -20 and -18 show only the left one.
  r.RightTire = r.SolvedOne.Y >= 0 || r.SolvedTwo.Y >= 0;
  r.LeftTire = r.SolvedOne.Y <= 0 || r.SolvedTwo.Y <= 0;
}

// The spans follow the view's axes: in plan, Y runs across and X up. The three-view choice falls
// to the default and is scaled as the rear view.
double EstimateScale(const tAuxiliaryResult& r, int view, int width, int height) {
  const t3Dpoint span = Minus(r.Max, r.Min);
  switch (view) {
    case Side: return ScaleToSpanArea(width, height, span.X, span.Z);
    case Plan: return ScaleToSpanArea(width, height, span.Y, span.X);
    default: return ScaleToSpanArea(width, height, span.Y, span.Z);
  }
}

// The ride is added before the angle and distance to R are taken, so the lifted point turns about
// an R that is not lifted. With R at the origin, no ride and a roll of 2 degrees, a point at Y 10,
// Z 0 goes to about Y 9.994, Z -0.349: positive roll lowers the right side.
t3Dpoint FrameTransform(const t3Dpoint& p, double ride, double roll, const t3Dpoint& R) {
  const double z = p.Z + ride;
  const double d = std::hypot(p.Y - R.Y, z - R.Z);
  const double a = GeoMath::AngleOfVector(z - R.Z, p.Y - R.Y);
  const double turn = a - roll * std::numbers::pi / 180.0;
  return {p.X, d * std::cos(turn) + R.Y, d * std::sin(turn) + R.Z, 0};
}

// Each name is put together from state, part and axis, as in "StaticOneXLabel" or
// "DynamicDifZLabel", so renaming a control means changing the pieces here.
std::vector<std::pair<std::string, std::string>> ResultLabels(const tAuxiliaryResult& r) {
  std::vector<std::pair<std::string, std::string>> labels;
  const auto xyz = [&](const std::string& prefix, const t3Dpoint& p) {
    labels.emplace_back(prefix + "XLabel", ResultText10(p.X));
    labels.emplace_back(prefix + "YLabel", ResultText10(p.Y));
    labels.emplace_back(prefix + "ZLabel", ResultText10(p.Z));
  };
  const std::string one = PointLabel(r.One), two = PointLabel(r.Two);
  // Both vectors run from point two to point one.
  const t3Dpoint staticDif = Minus(r.StaticOne, r.StaticTwo), dynamicDif = Minus(r.SolvedOne, r.SolvedTwo);
  const t3Dpoint notSolved{kNoValue, kNoValue, kNoValue, 0};
  for (const char* state : {"Static", "Dynamic"}) {
    // The comparison goes through std::string because two char pointers would compare addresses,
    // not text.
    const bool fixed = state == std::string("Static");
    // Nothing solved of a corner that did not close: N/A.
    const auto solved = [&](const t3Dpoint& p) { return fixed || r.Solved ? p : notSolved; };
    labels.emplace_back(std::string(state) + "PointOneLabel", one);
    xyz(std::string(state) + "One", fixed ? r.StaticOne : solved(r.SolvedOne));
    labels.emplace_back(std::string(state) + "PointTwoLabel", two);
    xyz(std::string(state) + "Two", fixed ? r.StaticTwo : solved(r.SolvedTwo));
    xyz(std::string(state) + "Dif", fixed ? staticDif : solved(dynamicDif));
    labels.emplace_back(std::string(state) + "LengthLabel", ResultText10(fixed ? r.StaticLength : r.DynamicLength));
  }
  // The change reads as the length's does: solved less static.
  xyz("ChangeDif", r.Solved ? Minus(dynamicDif, staticDif) : notSolved);
  // This is the change in length, not the length of the change vector: a pair turning from (3,4)
  // to (4,3) changes by (1,-1), yet its length changes by 0.
  labels.emplace_back("ChangeLengthLabel", ResultText10(r.ChangeLength));
  labels.emplace_back("AttachLabel", r.AttachLabel);
  labels.emplace_back("DerivativeLabel", r.DerivativeLabel);
  return labels;
}

}  // namespace auxiliary
