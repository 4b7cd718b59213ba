/*
 * Places one part of the car on a jig from three body points, turns its target point, and compares
 * points carried between body and jig by different routes. The part's code picks a row of point
 * and axis numbers; PrepareJigPart builds the frame and labels from it, and RotateJig then works
 * on that frame. The texts and the two views read the results from the same tJigRotationCheck.
 * Placed guards the whole chain: while it is false, the later steps do nothing or show the
 * sentence in Missing.
 */
#include "analyses/bars/jig_rotation_check.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <utility>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/text_routines.h"
#include "jigs/jig_drawing_style.h"
#include "jigs/jig_part.h"
#include "jigs/jig_part_checks.h"
#include "jigs/jig_part_dynamic.h"
#include "jigs/jig_part_rotations.h"
#include "platform/messages.h"

namespace bars {
namespace {

using namespace jig_drawing;

// These are indexes into the record's Points, so a change here moves the frame of each part whose
// row uses the number.
constexpr int kA = 1, kB = 2, kC = 3, kD = 4, kE = 5, kF = 6, kS = 8, kT = 9, kV = 28;
constexpr int kP = 29, kQ = 30, kM = 31, kW = 32, kX = 33, kY = 34, kZ = 35, kR = 36;

// Attach, Direct and Target span the jig frame; Second serves the body view alone. Major and Minor
// are the axis numbers handed to RotateToJig, and they differ by part: 3 and 1 for the upright, 2
// and 1 for the swaybar.
struct tPartRow {
  int Analysis;
  const char* Name;
  int Attach, Direct, Target, Second;
  int Major, Minor;
};
constexpr tPartRow kParts[] = {{kCheckLowerAarm, "Lower A-arm", kA, kC, kB, kE, 1, 2},
                               {kCheckUpperAarm, "Upper A-arm", kD, kF, kE, kB, 1, 2},
                               {kCheckUpright, "Upright", kB, kE, kS, kT, 3, 1},
                               {kCheckSwaybar, "Swaybar", kX, kY, kZ, kR, 2, 1},
                               {kCheckBellCrank, "Bell-Crank", kP, kQ, kM, kW, 1, 2}};

// A code without a row gets the lower A-arm's row, so the reference returned is valid for whatever
// number comes in.
const tPartRow& RowOf(int analysis) {
  for (const tPartRow& row : kParts)
    if (row.Analysis == analysis) return row;
  return kParts[0];
}

t3Dpoint Of(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }
t3Dpoint PointNumber(const TSuspensionGeometryRecord& r, int n) { return Of(r.Points[static_cast<std::size_t>(n)]); }

void Extend(t3Dpoint& lo, t3Dpoint& hi, const t3Dpoint& p) {
  lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y), std::min(lo.Z, p.Z), 0};
  hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y), std::max(hi.Z, p.Z), 0};
}

// Four views fitted to the points: a frame, the caption, the plan and rear at the left 60 %.
void FourViews(const std::string& caption, std::initializer_list<t3Dpoint> points, double multiple,
               tDrawingUnit& u, platform::Canvas& c) {
  // The box starts at the first point rather than at the origin, which would stretch it for a part
  // far from zero. The list must therefore hold at least one point.
  t3Dpoint lo = *points.begin(), hi = lo;
  for (const t3Dpoint& p : points) Extend(lo, hi, p);
  tViewLayout layout;
  layout.Caption = caption;
  layout.Area = {0, 0, c.Width(), c.Height()};
  layout.LeftPercent = 60;
  layout.ScalePercent = multiple;
  // A part lying flat along an axis still gets a scale.
  layout.SpanWidth = std::max(1.1 * (hi.Y - lo.Y), 0.001);
  // The factor 1.1 leaves a margin: points from Z 10 to Z 30 span 20 and get 22. Only Y and Z set
  // the spans; X contributes just its middle.
  layout.SpanHeight = std::max(1.1 * (hi.Z - lo.Z), 0.001);
  layout.X0 = (lo.X + hi.X) / 2, layout.Y0 = (lo.Y + hi.Y) / 2, layout.Z0 = (lo.Z + hi.Z) / 2;
  SetPen(c, kBlack, 1);
  c.brush = {kWhite, platform::BrushStyle::Solid};
  c.Rectangle({0, 0, c.Width(), c.Height()});
  u.TextHeight = c.TextHeight("X");
  u.DefineFourViews(layout, c);
  // The four scales are dotted, and the style goes back to solid afterwards for the lines the
  // caller draws over them.
  c.pen.style = platform::PenStyle::Dot;
  u.DrawRearScaleY(false, c);
  u.DrawPlanScaleY(false, true, false, c);
  u.DrawRearScaleZ(false, true, false, c);
  u.DrawSideScaleZ(false, false, true, c);
  c.pen.style = platform::PenStyle::Solid;
}

// The result labels with the heading each shows before its value.
constexpr const char* kLabelNames[] = {
    "MajorAxisLabel",     "MinorAxisLabel",     "TestAttachLabel",      "TestDirectLabel",      "TestTargetLabel",
    "AttachTargetLabel",  "AttachCross_Label",  "AttachCrossTLabel",    "PureCrossLabel",       "JigAttachLabel",
    "AttachJigLabel",     "JigDirectLabel",     "DirectJigLabel",       "JigTargetLabel",       "TargetJigLabel",
    "JigTargetCenterLabel", "JigTargPLabel",    "JigAttachCross_Label", "JigAttachCrossTLabel", "DebugTargetCenterLabel"};

// The lookup throws for a label it does not hold, so a name added to kLabelNames needs a heading
// here too. The padding blanks in some headings are trimmed by the caller before N/A is added.
const char* LabelHeading(const std::string& label) {
  static const std::map<std::string, const char*> headings = {
      {"MajorAxisLabel", "Major axis"},        {"MinorAxisLabel", "Minor axis"},
      {"TestAttachLabel", "Attach"},           {"TestDirectLabel", "Direct"},
      {"TestTargetLabel", "Target"},           {"AttachTargetLabel", "Attach-Target"},
      {"AttachCross_Label", "Attach Cross  "}, {"AttachCrossTLabel", "Attach Cross T"},
      {"PureCrossLabel", "CrossProduct"},      {"JigAttachLabel", "Jig Attach * "},
      {"AttachJigLabel", "Attach Jig   "},     {"JigDirectLabel", "Jig Direct * "},
      {"DirectJigLabel", "Direct Jig   "},     {"JigTargetLabel", "Jig Target * "},
      {"TargetJigLabel", "Target Jig   "},     {"JigTargetCenterLabel", "Target Center"},
      {"JigTargPLabel", "Target Perp. "},      {"JigAttachCross_Label", "Jig A-Cross one "},
      {"JigAttachCrossTLabel", "Jig A-Cross Targ"}, {"DebugTargetCenterLabel", "  from Body  "}};
  return headings.at(label);
}

// The letters of the part's attach, direct and target points ("A, C and B").
std::string Letters(const tPartRow& row) {
  // The letters cover the attach, direct and target points of all rows in kParts. Another number
  // is printed as it stands, so a row that used T as its target would show 9.
  const auto letter = [](int n) -> std::string {
    switch (n) {
      case kA: return "A";
      case kB: return "B";
      case kC: return "C";
      case kD: return "D";
      case kE: return "E";
      case kF: return "F";
      case kS: return "S";
      case kP: return "P";
      case kQ: return "Q";
      case kM: return "M";
      case kX: return "X";
      case kY: return "Y";
      case kZ: return "Z";
      default: return std::to_string(n);
    }
  };
  return letter(row.Attach) + ", " + letter(row.Direct) + " and " + letter(row.Target);
}

// A view of a part that is not there: its frame, its caption and why.
void NothingToDraw(const char* caption, const std::string& why, platform::Canvas& c) {
  SetPen(c, kBlack, 1);
  c.brush = {kWhite, platform::BrushStyle::Solid};
  c.Rectangle({0, 0, c.Width(), c.Height()});
  const int line = c.TextHeight("X") + 4;
  c.TextOut(4, 4, caption);
  c.TextOut(4, 4 + line, why);
}

}  // namespace

std::string MissingJigPart(const TSuspensionGeometryRecord& r, int analysis) {
  const bool lower = analysis == kCheckLowerAarm, upper = analysis == kCheckUpperAarm;
  if (lower || upper || analysis == kCheckUpright) {
    const std::string part = lower ? "lower A-arm" : upper ? "upper A-arm" : "upright";
    // The solid axle is tested first, so it answers for both arms and the upright whatever the
    // other type flags say.
    if (r.RearAxle_Type) return "This car has a solid rear axle: it has no " + part + " to test on a jig.";
    if (upper && r.MacPherson_Type) return "This car has MacPherson struts: it has no upper A-arm to test on a jig.";
    // With links, each arm depends on its own flag: the upper on FiveLinkUpper_Type, the lower on
    // FiveLinkLower_Type. The upright is left out of this test because links do not take it away.
    if (r.FiveLink_Type && (lower || upper) && !(upper ? r.FiveLinkUpper_Type : r.FiveLinkLower_Type))
      return "This car's wheels are held by links: it has no " + part + " to test on a jig.";
    return {};
  }
  if (analysis == kCheckSwaybar && !r.Want_Swaybar) return "There is no SWAYBAR to analyze";
  if (analysis == kCheckBellCrank && !r.Want_Shock_Pivot) return "There is no BELL-CRANK to analyze";
  return {};
}

void PrepareJigPart(const TSuspensionGeometryRecord& r, tJigRotationCheck& k) {
  // Done has to run on the old part before the assignment below overwrites it.
  Done(k.TestPart);
  const tPartRow& row = RowOf(k.Analysis);
  // The body points are copied before it is known whether the part can be placed; the jig points
  // further down are filled only once it has been.
  k.Attach = PointNumber(r, row.Attach), k.Direct = PointNumber(r, row.Direct), k.Target = PointNumber(r, row.Target);
  k.Second = PointNumber(r, row.Second), k.V = PointNumber(r, kV);
  tJigPart& part = k.TestPart;
  part = {};
  Init(part, row.Name);
  SetTitle(part, r.Suspension_File_Name);
  k.Missing = MissingJigPart(r, k.Analysis);
  k.Placed = false;
  if (k.Missing.empty()) {
    // The frame builder's own account of points that make no frame is a programmer's;
    // the user is told below what it means for the test.
    platform::GatheredMessages aside;
    // The route lasts only to the end of this block, so the ShowMessage after it reaches the user
    // and not the gathered messages.
    const platform::ScopedMessageRoute route(aside);
    k.Placed = RotateToJig(part, {k.Attach, k.Direct, k.Target}, {row.Major, row.Minor}, 0);
    if (!k.Placed)
      k.Missing = std::string("The ") + row.Name + " of this car cannot be placed on a jig: its three points " +
                  Letters(row) + " do not stand apart on a plane, so there is nothing to test.";
  }
  // Both failures end here, a part the car lacks and three points that make no frame, so one
  // message is shown for either. The jig and rotated points keep their earlier values, which is
  // why the functions that read them test Placed first.
  if (!k.Placed) {
    platform::ShowMessage(k.Missing);
    k.Labels.clear();
    for (const char* label : kLabelNames) k.Labels[label] = TrimBlanks(LabelHeading(label)) + " N/A";
    return;
  }
  // These are worked out afresh from the body points, while part.AttachJig and its fellows were
  // stored by the placement. The labels list the two side by side, "Jig Attach *" over "Attach
  // Jig", and they should agree.
  k.JigAttach = PointOnJig(part, k.Attach);
  k.JigDirect = PointOnJig(part, k.Direct);
  k.JigTarget = PointOnJig(part, k.Target);
  k.JigV = PointOnJig(part, k.V);
  // Kept apart from the part so that VerifyCrossTexts can measure from it.
  k.CrossCheck = Of(part.AttachCross);

  const auto point = [&](const char* label, const std::string& text, const t3Dpoint& p) {
    k.Labels[label] = text + VectorToText10(p);
  };
  k.Labels["MajorAxisLabel"] = "Major axis " + std::to_string(part.NumberAxis1);
  k.Labels["MinorAxisLabel"] = "Minor axis " + std::to_string(part.NumberAxis2);
  point("TestAttachLabel", "Attach ", Of(part.AttachPoint));
  point("TestDirectLabel", "Direct ", Of(part.DirectPoint));
  point("TestTargetLabel", "Target ", Of(part.TargetPoint));
  point("AttachTargetLabel", "Attach-Target ", Of(part.TempTarget));
  point("AttachCross_Label", "Attach Cross  ", Of(part.AttachCross));
  point("AttachCrossTLabel", "Attach Cross T", Of(part.AttachCrossT));
  // The number after the vector is the distance between the two cross points the part holds, near
  // zero when both calculations agree.
  k.Labels["PureCrossLabel"] = "CrossProduct" + VectorToText10(Of(part.AttachCross2)) +
                               RealToText15(GeoMath::PointDistance(Of(part.AttachCross), Of(part.AttachCross2)));
  point("JigAttachLabel", "Jig Attach * ", k.JigAttach);
  point("AttachJigLabel", "Attach Jig   ", Of(part.AttachJig));
  point("JigDirectLabel", "Jig Direct * ", k.JigDirect);
  point("DirectJigLabel", "Direct Jig   ", Of(part.DirectJig));
  point("JigTargetLabel", "Jig Target * ", k.JigTarget);
  point("TargetJigLabel", "Target Jig   ", Of(part.TargetJig));
  point("JigTargetCenterLabel", "Target Center", Of(part.TargetFootJig));
  point("JigTargPLabel", "Target Perp. ", Of(part.TargP_Jig));
  point("JigAttachCross_Label", "Jig A-Cross one ", Of(part.Cross_Jig));
  k.Labels["JigAttachCrossTLabel"] =
      "Jig A-Cross Targ" + VectorToText10(PointOnJig(part, Of(part.AttachCrossT))) + " not used";
  point("DebugTargetCenterLabel", "  from Body  ", PointOnJig(part, Of(part.TempTarget)));
}

void RotateJig(tJigRotationCheck& k) {
  if (!k.Placed) return;
  tJigPart& part = k.TestPart;
  // The target is turned in body coordinates first; its jig position is then derived from the
  // turned point.
  k.RotatedTarget = RotateTarget(part, k.RotationAngle);
  k.RotatedJigTarget = PointOnJig(part, k.RotatedTarget);
  // Attach and direct go in unturned, since only the target moves. The dynamic base must be
  // aligned before the two mounts below, which carry jig points onto it; with an older base they
  // would land where the part stood at the previous angle.
  AlignBaseToDynamic(part, {Of(part.AttachPoint), Of(part.DirectPoint), k.RotatedTarget});
  k.RotatedV = MountOnDynamicBody(part, k.JigV);
  // This is the turned target reached by the other route, from its jig position through the moved
  // body, so it should coincide with RotatedTarget.
  k.MountedTarget = MountOnDynamicBody(part, k.JigTarget);
  // The target and V are verified separately, and each one that fails gets its own message.
  for (const auto& [name, point] : {std::pair{"BodyRotate", k.RotatedTarget}, std::pair{"SpringRotate", k.RotatedV}})
    if (!VerifyRotation(part, point, name))
      platform::ShowMessage(std::string("ERROR  ") + name + "\r\n" + name + VectorToText10(point) + "\r\n" +
                            "GeoTestCoordsUnit  RotateJig");
}

bool ChooseJigPart(const TSuspensionGeometryRecord& r, tJigRotationCheck& k, const std::string& text) {
  const std::string upper = UpperCaseText(text);
  // -1 stands for no usable choice, whether the text is unknown or the car lacks the part; both
  // then follow the same path and leave Analysis alone.
  int chosen = -1;
  if (upper.starts_with("LOWER")) chosen = kCheckLowerAarm;
  else if (upper.starts_with("UPPER")) chosen = kCheckUpperAarm;
  else if (upper.starts_with("UPRIGHT")) chosen = kCheckUpright;
  else if (upper.starts_with("SWAY")) chosen = kCheckSwaybar;
  else if (upper.starts_with("BELL")) chosen = kCheckBellCrank;
  if (chosen >= 0) {
    if (const std::string missing = MissingJigPart(r, chosen); !missing.empty()) {
      platform::ShowMessage(missing);
      chosen = -1;
    }
  }
  // For example, "bell" on a car without a shock pivot while the swaybar is selected shows the
  // message and leaves Analysis at 6; the swaybar is then placed and turned again and the result
  // is false.
  if (chosen >= 0) k.Analysis = chosen;
  // The part kept is placed again without saying once more why it cannot be.
  if (chosen < 0 && !MissingJigPart(r, k.Analysis).empty()) return false;
  // The order matters: RotateJig turns the part that PrepareJigPart has just placed, and returns
  // at once if the placing failed.
  PrepareJigPart(r, k);
  RotateJig(k);
  // The answer is also false for a part the car has but whose points make no frame; Analysis has
  // then already moved to it.
  return chosen >= 0 && k.Placed;
}

std::vector<std::string> VerifyCrossTexts(const tJigRotationCheck& k) {
  if (!k.Placed) return {k.Missing};
  const double direct = GeoMath::PointDistance(k.Direct, k.Attach);
  const double target = GeoMath::PointDistance(k.Target, k.Attach);
  // The cross point is expected one unit from attach, at right angles to the part's plane. Its
  // distance from the direct or target point is then the hypotenuse over that point's distance
  // from attach: a length of 3 gives the root of 10, about 3.162. The last two lines of a box
  // match when this holds.
  const auto box = [&](const t3Dpoint& p, double length, const char* what) {
    return platform::Lines({"Verify CrossProduct", "AttachPoint" + VectorToText15(k.Attach),
                            "DirectPoint" + VectorToText15(k.Direct), "TargetPoint" + VectorToText15(k.Target),
                            "Cross Prod " + VectorToText15(k.CrossCheck),
                            std::string("Length") + what + "Attach" + RealToText15(length),
                            std::string("Length") + what + "Cross " +
                                RealToText15(GeoMath::PointDistance(p, k.CrossCheck)),
                            std::string("Length") + what + "Perp =" + RealToText15(std::sqrt(length * length + 1))});
  };
  return {box(k.Direct, direct, "Direct"), box(k.Target, target, "Target")};
}

std::string QuadrantsText(const tJigRotationCheck& k) {
  if (!k.Placed) return k.Missing;
  // The matrix listing is an effect of its own and comes before the test; the returned text
  // carries only the outcome.
  DisplayMatrix(k.TestPart);
  return VerifyQuadrants(k.TestPart) ? "VerifyQuadrants is TRUE" : "VerifyQuadrants is false";
}

void DrawJigCheckBody(const tJigRotationCheck& k, tDrawingUnit& u, platform::Canvas& c) {
  if (!k.Placed) return NothingToDraw("Body", k.Missing, c);
  const tJigPart& part = k.TestPart;
  const t3Dpoint attach = Of(part.AttachPoint), direct = Of(part.DirectPoint), target = Of(part.TargetPoint);
  // RotateJig must have run since the last PrepareJigPart, or the turned points shown belong to
  // the earlier placement. They are in the fitted list so that a large angle widens the view
  // instead of carrying them out of it.
  FourViews("Body",
            {k.Attach, k.Direct, k.Target, k.V, k.Second, Of(part.TempTarget), Of(part.AttachCross),
             Of(part.AttachCrossT), k.RotatedTarget, k.RotatedV},
            k.Multiple, u, c);
  const auto line = [&](const t3Dpoint& a, const t3Dpoint& b) { u.DrawLine3D(a, b, c); };
  SetPen(c, kBlack, 3);
  line(attach, direct);
  // Each pass joins one end of the attach-direct edge to the same four points, which gives four
  // triangles on a common edge: red and maroon for the target and V at rest, green and lime for
  // the two after the turn.
  for (const t3Dpoint* end : {&attach, &direct}) {
    SetPen(c, kRed, 3), line(*end, target);
    SetPen(c, kMaroon, 3), line(*end, k.V);
    SetPen(c, kGreen, 3), line(*end, k.RotatedTarget);
    SetPen(c, kLime, 3), line(*end, k.RotatedV);
  }
  // The label is set at the mounted target, not the rotated one, so a mismatch of the two routes
  // shows as a label away from the tip of the green triangle.
  u.DrawPointLabel(k.MountedTarget, 3, "", c);
  SetPen(c, kRed, 1), line(target, k.Second);
  SetPen(c, kBlue, 1), line(attach, Of(part.TempTarget));
  SetPen(c, kGreen, 1), line(attach, Of(part.AttachCrossT));
  SetPen(c, kGreen, 3), line(attach, Of(part.AttachCross));
  EndPens(c);
}

void DrawJigCheckJig(const tJigRotationCheck& k, tDrawingUnit& u, platform::Canvas& c) {
  if (!k.Placed) return NothingToDraw("Jig", k.Missing, c);
  const tJigPart& part = k.TestPart;
  FourViews("Jig", {k.JigAttach, k.JigDirect, k.JigTarget, k.RotatedJigTarget, k.JigV}, k.Multiple, u, c);
  const auto line = [&](const t3Dpoint& a, const t3Dpoint& b) { u.DrawLine3D(a, b, c); };
  // These come from the placement itself and are drawn thick; the same points recalculated through
  // PointOnJig are drawn thin over them, so a difference shows as a second outline.
  const t3Dpoint attachJig = Of(part.AttachJig), directJig = Of(part.DirectJig), targetJig = Of(part.TargetJig);
  SetPen(c, kBlack, 3), line(attachJig, directJig);
  SetPen(c, kBlack, 1), line(k.JigAttach, k.JigDirect);
  SetPen(c, kRed, 3), line(attachJig, targetJig), line(directJig, targetJig);
  SetPen(c, kRed, 1);
  line(k.JigAttach, k.JigTarget), line(k.JigDirect, k.JigTarget), line(k.JigAttach, k.JigV), line(k.JigDirect, k.JigV);
  // The turned target is maroon in this view, whereas the body view draws it green.
  SetPen(c, kMaroon, 1), line(k.JigAttach, k.RotatedJigTarget), line(k.JigDirect, k.RotatedJigTarget);
  SetPen(c, kBlue, 1), line(k.JigAttach, Of(part.TargP_Jig)), line(k.JigTarget, Of(part.TargetFootJig));
  SetPen(c, kGreen, 1), line(k.JigAttach, PointOnJig(part, Of(part.AttachCrossT)));
  SetPen(c, kGreen, 3), line(k.JigAttach, Of(part.Cross_Jig));
  EndPens(c);
}

}  // namespace bars
