#include "analyses/bars/jig_rotation_check.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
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

constexpr int kA = 1, kB = 2, kC = 3, kD = 4, kE = 5, kF = 6, kS = 8, kT = 9, kV = 28;
constexpr int kP = 29, kQ = 30, kM = 31, kW = 32, kX = 33, kY = 34, kZ = 35, kR = 36;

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
  t3Dpoint lo = *points.begin(), hi = lo;
  for (const t3Dpoint& p : points) Extend(lo, hi, p);
  tViewLayout layout;
  layout.Caption = caption;
  layout.Area = {0, 0, c.Width(), c.Height()};
  layout.LeftPercent = 60;
  layout.ScalePercent = multiple;
  // A part lying flat along an axis still gets a scale.
  layout.SpanWidth = std::max(1.1 * (hi.Y - lo.Y), 0.001);
  layout.SpanHeight = std::max(1.1 * (hi.Z - lo.Z), 0.001);
  layout.X0 = (lo.X + hi.X) / 2, layout.Y0 = (lo.Y + hi.Y) / 2, layout.Z0 = (lo.Z + hi.Z) / 2;
  SetPen(c, kBlack, 1);
  c.brush = {kWhite, platform::BrushStyle::Solid};
  c.Rectangle({0, 0, c.Width(), c.Height()});
  u.TextHeight = c.TextHeight("X");
  u.DefineFourViews(layout, c);
  c.pen.style = platform::PenStyle::Dot;
  u.DrawRearScaleY(false, c);
  u.DrawPlanScaleY(false, true, false, c);
  u.DrawRearScaleZ(false, true, false, c);
  u.DrawSideScaleZ(false, false, true, c);
  c.pen.style = platform::PenStyle::Solid;
}

}  // namespace

void PrepareJigPart(const TSuspensionGeometryRecord& r, tJigRotationCheck& k) {
  Done(k.TestPart);
  const tPartRow& row = RowOf(k.Analysis);
  k.Attach = PointNumber(r, row.Attach), k.Direct = PointNumber(r, row.Direct), k.Target = PointNumber(r, row.Target);
  k.Second = PointNumber(r, row.Second), k.V = PointNumber(r, kV);
  tJigPart& part = k.TestPart;
  part = {};
  Init(part, row.Name);
  SetTitle(part, r.Suspension_File_Name);
  RotateToJig(part, {k.Attach, k.Direct, k.Target}, {row.Major, row.Minor}, 0);
  k.JigAttach = PointOnJig(part, k.Attach);
  k.JigDirect = PointOnJig(part, k.Direct);
  k.JigTarget = PointOnJig(part, k.Target);
  k.JigV = PointOnJig(part, k.V);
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
  tJigPart& part = k.TestPart;
  k.RotatedTarget = RotateTarget(part, k.RotationAngle);
  k.RotatedJigTarget = PointOnJig(part, k.RotatedTarget);
  AlignBaseToDynamic(part, {Of(part.AttachPoint), Of(part.DirectPoint), k.RotatedTarget});
  k.RotatedV = MountOnDynamicBody(part, k.JigV);
  k.MountedTarget = MountOnDynamicBody(part, k.JigTarget);
  for (const auto& [name, point] : {std::pair{"BodyRotate", k.RotatedTarget}, std::pair{"SpringRotate", k.RotatedV}})
    if (!VerifyRotation(part, point, name))
      platform::ShowMessage(std::string("ERROR  ") + name + "\r\n" + name + VectorToText10(point) + "\r\n" +
                            "GeoTestCoordsUnit  RotateJig");
}

bool ChooseJigPart(const TSuspensionGeometryRecord& r, tJigRotationCheck& k, const std::string& text) {
  const std::string upper = UpperCaseText(text);
  int chosen = -1;
  if (upper.starts_with("LOWER")) chosen = kCheckLowerAarm;
  else if (upper.starts_with("UPPER")) chosen = kCheckUpperAarm;
  else if (upper.starts_with("UPRIGHT")) chosen = kCheckUpright;
  else if (upper.starts_with("SWAY")) chosen = kCheckSwaybar;
  else if (upper.starts_with("BELL")) chosen = kCheckBellCrank;
  if (chosen == kCheckSwaybar && !r.Want_Swaybar) {
    platform::ShowMessage("There is no SWAYBAR to analyze");
    chosen = -1;
  } else if (chosen == kCheckBellCrank && !r.Want_Shock_Pivot) {
    platform::ShowMessage("There is no BELL-CRANK to analyze");
    chosen = -1;
  }
  if (chosen >= 0) k.Analysis = chosen;
  PrepareJigPart(r, k);
  RotateJig(k);
  return chosen >= 0;
}

std::vector<std::string> VerifyCrossTexts(const tJigRotationCheck& k) {
  const double direct = GeoMath::PointDistance(k.Direct, k.Attach);
  const double target = GeoMath::PointDistance(k.Target, k.Attach);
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
  DisplayMatrix(k.TestPart);
  return VerifyQuadrants(k.TestPart) ? "VerifyQuadrants is TRUE" : "VerifyQuadrants is false";
}

void DrawJigCheckBody(const tJigRotationCheck& k, tDrawingUnit& u, platform::Canvas& c) {
  const tJigPart& part = k.TestPart;
  const t3Dpoint attach = Of(part.AttachPoint), direct = Of(part.DirectPoint), target = Of(part.TargetPoint);
  FourViews("Body",
            {k.Attach, k.Direct, k.Target, k.V, k.Second, Of(part.TempTarget), Of(part.AttachCross),
             Of(part.AttachCrossT), k.RotatedTarget, k.RotatedV},
            k.Multiple, u, c);
  const auto line = [&](const t3Dpoint& a, const t3Dpoint& b) { u.DrawLine3D(a, b, c); };
  SetPen(c, kBlack, 3);
  line(attach, direct);
  for (const t3Dpoint* end : {&attach, &direct}) {
    SetPen(c, kRed, 3), line(*end, target);
    SetPen(c, kMaroon, 3), line(*end, k.V);
    SetPen(c, kGreen, 3), line(*end, k.RotatedTarget);
    SetPen(c, kLime, 3), line(*end, k.RotatedV);
  }
  u.DrawPointLabel(k.MountedTarget, 3, "", c);
  SetPen(c, kRed, 1), line(target, k.Second);
  SetPen(c, kBlue, 1), line(attach, Of(part.TempTarget));
  SetPen(c, kGreen, 1), line(attach, Of(part.AttachCrossT));
  SetPen(c, kGreen, 3), line(attach, Of(part.AttachCross));
  EndPens(c);
}

void DrawJigCheckJig(const tJigRotationCheck& k, tDrawingUnit& u, platform::Canvas& c) {
  const tJigPart& part = k.TestPart;
  FourViews("Jig", {k.JigAttach, k.JigDirect, k.JigTarget, k.RotatedJigTarget, k.JigV}, k.Multiple, u, c);
  const auto line = [&](const t3Dpoint& a, const t3Dpoint& b) { u.DrawLine3D(a, b, c); };
  const t3Dpoint attachJig = Of(part.AttachJig), directJig = Of(part.DirectJig), targetJig = Of(part.TargetJig);
  SetPen(c, kBlack, 3), line(attachJig, directJig);
  SetPen(c, kBlack, 1), line(k.JigAttach, k.JigDirect);
  SetPen(c, kRed, 3), line(attachJig, targetJig), line(directJig, targetJig);
  SetPen(c, kRed, 1);
  line(k.JigAttach, k.JigTarget), line(k.JigDirect, k.JigTarget), line(k.JigAttach, k.JigV), line(k.JigDirect, k.JigV);
  SetPen(c, kMaroon, 1), line(k.JigAttach, k.RotatedJigTarget), line(k.JigDirect, k.RotatedJigTarget);
  SetPen(c, kBlue, 1), line(k.JigAttach, Of(part.TargP_Jig)), line(k.JigTarget, Of(part.TargetFootJig));
  SetPen(c, kGreen, 1), line(k.JigAttach, PointOnJig(part, Of(part.AttachCrossT)));
  SetPen(c, kGreen, 3), line(k.JigAttach, Of(part.Cross_Jig));
  EndPens(c);
}

}  // namespace bars
