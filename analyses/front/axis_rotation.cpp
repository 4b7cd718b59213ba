/*
 * Finds the line a wheel corner turns about from its front and side instant centres and derives
 * from it the motion ratio of a spring, shock or data pot. Compute reads the solved corner,
 * measures how far the contact point, ball joints and auxiliary lie from the axis or the arm's
 * pivot line, combines the resulting ratios and compares the product with the model's own value.
 * Agreement, the text methods, MemoLines, Explain and Draw work from the fields it leaves, so
 * Compute has to succeed first. kNoValue marks a quantity that could not be formed.
 */
#include "analyses/front/axis_rotation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "body/rigid_part.h"
#include "body/values_store.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "geometry/point_names.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "suspension/corner_reporting.h"
#include "suspension/solved_values.h"

namespace {

constexpr double R2D = 180.0 / std::numbers::pi;
const std::string kBreak = platform::kLineBreak;

// Arcsine through the arctangent: 0.5 gives atan(0.5 / 0.866), which is 30 degrees. The divisor is
// zero at a magnitude of 1 and not a number beyond it, so a quotient rounded past 1 needs its own
// branch.
double Asin(double x) { return std::fabs(x) >= 1.0 ? std::numbers::pi / 2.0 : std::atan(x / std::sqrt(1.0 - x * x)); }

struct tAuxiliaryKind {
  const char *Name, *Missing, *Attached, *Label;
  bool TSuspensionGeometryRecord::* Wanted;
  int TSuspensionGeometryRecord::* Attach;
  int U, V;
};
// Compute indexes this table with the value of tAuxiliary, so the rows have to stay in that enum's
// order. Label is also the key under which the corner's own ratio is looked up. U and V are
// right-hand numbers; Explain adds 100 for the left.
const tAuxiliaryKind kKinds[] = {
    {"Spring", "This suspension does not have a Spring", "The Spring attach point is ", "Spring",
     &TSuspensionGeometryRecord::Want_Spring, &TSuspensionGeometryRecord::Attach_Spring, 27, 28},
    {"Shock", "This suspension does not have a separate Shock", "The Shock attach point is ", "Shock",
     &TSuspensionGeometryRecord::Want_Separate_Shock, &TSuspensionGeometryRecord::Attach_Shock, 61, 62},
    {"Data Pot", "This suspension does not have a Data Poten", "The Data Poten attach point is ", "Poten",
     &TSuspensionGeometryRecord::Want_Data_Pot, &TSuspensionGeometryRecord::Attach_Poten, 63, 64},
};
constexpr int kLowerAarm = 3;

// A solved point, the mark where its corner did not close.
t3Dpoint Solved(const TSuspensionGeometryRecord& g, int n) {
  return tSolvedPosition(g).Point(n).value_or(t3Dpoint{kNoValue, kNoValue, kNoValue, 0});
}
// A design point where it stands: the record keeps a left one with its Y turned over.
t3Dpoint Design(const TSuspensionGeometryRecord& g, int n) {
  const tGeoPoint& p = g.Points.at(static_cast<std::size_t>(n));
  return {p.X, n >= 100 ? -p.Y : p.Y, p.Z, 0};
}

double Length(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }
t3Dpoint Minus(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, 0}; }
t3Dpoint Cross(const t3Dpoint& a, const t3Dpoint& b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X, 0};
}

// The distance of a point from its foot on the plane through three points.
double OffPlane(const t3Dpoint& a, const t3Dpoint& b, const t3Dpoint& c, const t3Dpoint& q) {
  t3Dpoint foot{};
  // A failed projection returns the mark and not zero, since zero would read as a point lying
  // exactly in the plane.
  if (!GeoMath::ProjectPointOntoPlane(a, b, c, q, foot.X, foot.Y, foot.Z)) return kNoValue;
  return Length(q, foot);
}

}  // namespace

bool tAxisRotation::Compute(const TSuspensionGeometryRecord& g, bool left, tAuxiliary auxiliary) {
  Left = left, Auxiliary = auxiliary;
  const tAuxiliaryKind& kind = kKinds[static_cast<int>(auxiliary)];
  bool& said = said_[static_cast<std::size_t>(auxiliary)];
  // The flag is kept for each kind, so switching the auxiliary brings its own check. It only
  // informs: the computation goes on after either message.
  if (!said) {
    if (!(g.*kind.Wanted))
      platform::ShowMessage(kind.Missing);
    else if (g.*kind.Attach != kLowerAarm)
      platform::ShowMessage(kind.Attached + std::to_string(g.*kind.Attach) + kBreak +
                            "It should be attached to the Lower A-arm/3");
    said = true;
  }
  const tSolvedPosition solved(g);
  const auto corner = solved.Corner(!left);
  // A corner that did not close stands on its solver's last trials: nothing is analysed.
  if (solved.Computed() && !corner) {
    platform::ShowMessage(solved.NotClosedLine(!left));
    Available = false;
    return false;
  }
  const t3Dpart* front = corner ? corner->Part(tCornerPart::InstantCentre) : nullptr;
  const t3Dpart* side = corner ? corner->Part(tCornerPart::SwingArm) : nullptr;
  if (!front || !side || front->GetNumberPoints() < 9 || side->GetNumberPoints() < 10) {
    // Said again after a successful analysis, because Available is still true then; repeated calls
    // without a model stay quiet after the first.
    if (Available || !said_noModel_) platform::ShowMessage("Axis of Rotation analysis needs the computed suspension: compute the file first.");
    said_noModel_ = true;
    Available = false;
    return false;
  }
  A = PartPoint(*front, 0), C = PartPoint(*front, 1), B = PartPoint(*front, 2), E = PartPoint(*front, 5);
  FrontIC = PartPoint(*front, 8), P = PartPoint(*front, 9), SideIC = PartPoint(*side, 10);
  U = corner->Point(kind.U), V = corner->Point(kind.V);
  TireDiameter = left ? g.Tire_Diameter_Unload : g.Tire_Diameter_Loaded;
  RimWidth = left ? g.Rim_Width_Unload : g.Rim_Width_Loaded;
  const auto model = corner->Value(kind.Label);
  ModelRatio = model ? model->Second : kNoValue;

  // The axis through the two instant centres: the line where the two arms' planes meet.
  // Arms parallel in the side view have their side centre at no finite place (the solver
  // finds none): the axis runs along the planes' line.
  SideFound = corner->SideViewCentre().has_value();
  t3Dpoint towards = SideIC;
  if (!g.MacPherson_Type) {
    const t3Dpoint D = PartPoint(*front, 3), F = PartPoint(*front, 4);
    // Each inner cross product is the normal of one arm's plane, and the cross product of the
    // normals runs along the line both planes share. Normals (0,0,1) and (0,1,0) give (-1,0,0), an
    // axis along X. Parallel planes give length zero and leave SideIC as the second point.
    const t3Dpoint along = Cross(Cross(Minus(B, A), Minus(C, A)), Cross(Minus(E, D), Minus(F, D)));
    const double size = std::hypot(along.X, along.Y, along.Z);
    if (size > 0.0 && std::isfinite(size)) {
      const double reach = std::max(1000.0, 10.0 * Length(FrontIC, P));
      const t3Dpoint far{FrontIC.X + along.X / size * reach, FrontIC.Y + along.Y / size * reach,
                         FrontIC.Z + along.Z / size * reach, 0};
      t3Dpoint foot{};
      // The side centre is accepted when it lies on that line within 0.001 plus a millionth of its
      // distance from the front centre: 5000 away allows 0.006. Otherwise the far point defines
      // the axis, and Draw and SideVerify leave the side centre out.
      SideFound = SideFound &&
                  GeoMath::PointToLineDistance(FrontIC, far, SideIC, foot) <= 1e-3 + 1e-6 * Length(SideIC, FrontIC);
      if (!SideFound) towards = far;
    }
  } else if (!SideFound) {
    towards = {kNoValue, kNoValue, kNoValue, 0};  // a strut's axis needs its side centre
  }
  AxisPoint = towards;
  const bool axis = towards.X != kNoValue;
  AxisCon = axis ? GeoMath::PointToLineDistance(FrontIC, towards, P, F0) : kNoValue;
  AxisB = axis ? GeoMath::PointToLineDistance(FrontIC, towards, B, FB) : kNoValue;
  AxisE = axis ? GeoMath::PointToLineDistance(FrontIC, towards, E, FE) : kNoValue;
  const auto incline = [](const t3Dpoint& foot, const t3Dpoint& q, double distance) {
    // The perpendicular's angle to the horizontal, positive when the foot is above the point: 0.5
    // up over a distance of 1 gives 30 degrees. At 0.001 or less there is no usable direction to
    // measure.
    return distance > 0.001 ? R2D * Asin((foot.Z - q.Z) / distance) : kNoValue;
  };
  CPIncline = incline(F0, P, AxisCon), BIncline = incline(FB, B, AxisB), EIncline = incline(FE, E, AxisE);
  // The horizontal run over the full distance, the cosine that belongs to CPIncline: a run of 4
  // and a height of 3 give 4 / 5 = 0.8. It relates movement along the contact point's arc to
  // vertical movement.
  AxisCosine = axis ? MarkedRatio(std::hypot(P.X - F0.X, P.Y - F0.Y), AxisCon) : kNoValue;
  RadB = GeoMath::PointToLineDistance(A, C, B, FA);
  AxisRatio = axis ? MarkedRatio(AxisB, AxisCon) : kNoValue, UpperRatio = axis ? MarkedRatio(AxisE, AxisCon) : kNoValue;
  // A centre lying on the lower arm's plane gives zero here. These distances are a check on the
  // solved centres and do not enter the ratios.
  FrontVerify = OffPlane(A, B, C, FrontIC), SideVerify = SideFound ? OffPlane(A, B, C, SideIC) : kNoValue;

  // The auxiliary's own inclination, against the plane of the arm's pivot line and its lower point.
  Up = U;
  GeoMath::ProjectPointOntoPlane(A, V, C, U, Up.X, Up.Y, Up.Z);
  // V turns about the line A-C, so it moves at right angles to the plane A-V-C. Dist1 is the part
  // of U-V in that direction, and its share of the whole length is the share of V's movement that
  // changes the auxiliary's length: 8 of 10 gives 0.8.
  Dist1 = Length(U, Up), Dist2 = Length(U, V);
  AarmCosine = Dist2 > 0.001 ? Dist1 / Dist2 : kNoValue;
  RadV = GeoMath::PointToLineDistance(A, C, V, FV);
  AarmRatio = MarkedRatio(RadV, RadB);
  // An axis ratio of 0.9, an arm ratio of 0.5 and cosines of 0.8 and 0.9 give 0.9 * 0.5 * 0.8 /
  // 0.9 = 0.4. One missing factor leaves MotionRatio unformed, and Difference with it.
  const bool known = AxisRatio != kNoValue && AarmRatio != kNoValue && AarmCosine != kNoValue && AxisCosine != kNoValue;
  MotionRatio = known ? MarkedRatio(AxisRatio * AarmRatio * AarmCosine, AxisCosine) : kNoValue;
  Difference = MotionRatio == kNoValue || ModelRatio == kNoValue ? kNoValue : MotionRatio - ModelRatio;
  Available = true;
  return true;
}

// 0 is the closest grade, and 2 also covers a difference that could not be formed: 0.400 against
// 0.403 differs by 0.003 and gives 1.
int tAxisRotation::Agreement() const {
  if (Difference == kNoValue) return 2;
  const double d = std::fabs(Difference);
  return d <= 0.0005 ? 0 : d <= 0.005 ? 1 : 2;
}

// The wide text shows the division behind the ratio, so its operands must stay the ones Compute
// divided; the narrow form is the bare result. The other ratio texts below follow the same
// pattern.
std::string tAxisRotation::AxisRatioText(bool wide) const {
  if (!wide) return ResultText10(AxisRatio);
  return ResultText(AxisRatio, 15, 6) + " =" + R10(AxisB) + " /" + R10(AxisCon) + "  " + ResultText10(BIncline);
}
std::string tAxisRotation::AarmRatioText(bool wide) const {
  if (!wide) return ResultText10(AarmRatio);
  return ResultText(AarmRatio, 15, 6) + " =" + R10(RadV) + " /" + R10(RadB);
}
std::string tAxisRotation::AarmCosineText(bool wide) const {
  if (!wide) return ResultText10(AarmCosine);
  return ResultText(AarmCosine, 15, 6) + " =" + R10(Dist1) + " /" + R10(Dist2);
}
std::string tAxisRotation::UpperAarmText(bool wide) const {
  if (!wide) return ResultText10(UpperRatio);
  return ResultText(UpperRatio, 15, 6) + " =" + R10(AxisE) + " /" + R10(AxisCon) + "  " + ResultText10(EIncline);
}
std::string tAxisRotation::MotionRatioText(bool wide) const {
  if (!wide) return ResultText10(MotionRatio);
  const auto t = [](double v) { return ResultText(v, 15, 6); };
  return t(MotionRatio) + " =" + t(AxisRatio) + " *" + t(AarmRatio) + " *" + t(AarmCosine) + " /" + t(AxisCosine);
}
std::string tAxisRotation::ModelText() const {
  return std::string(kKinds[static_cast<int>(Auxiliary)].Label) + ResultText(ModelRatio, 15, 6) +
         ResultText(Difference, 15, 6);
}

std::vector<std::string> tAxisRotation::MemoLines(bool wide) const {
  if (!Available) return {};
  return {"Tire Contact" + VectorToText10(P),
          "Front InsCen" + VectorToText10(FrontIC),
          "Axis ratio  " + AxisRatioText(wide),
          "Aarm ratio  " + AarmRatioText(wide),
          "U projected " + VectorToText10(Up),
          "Aarm cosine " + AarmCosineText(wide),
          "Upper A-arm " + UpperAarmText(),
          "Motion Ratio" + MotionRatioText()};
}

double tAxisRotation::ShowPointMovement(const TSuspensionGeometryRecord& g, int n) const {
  const double ride = g.Current_Ride;
  if (std::fabs(ride) <= 0.0001) {
    platform::ShowMessage("Create some Ride movement");
    return 0.0;
  }
  const t3Dpoint s = Design(g, n), d0 = Solved(g, n);
  // The ride is taken off the solved height before comparing: a design height of 10, solved at
  // 10.4 with a ride of 1, counts as 9.4 and gives a height change of 0.6. The message shows
  // distances a hundredfold, while the returned value is unscaled.
  const t3Dpoint d{d0.X, d0.Y, d0.Z - ride, 0};
  const double dist = Length(s, d), height = s.Z - d.Z;
  platform::ShowMessage("Movement of point " + std::to_string(n) + "  " + GetPointDescription(n) + kBreak +
                        "Static  " + VectorToText15(s) + kBreak + "Dynamic " + VectorToText15(d) + kBreak +
                        "Dist = " + R15(dist * 100.0) + kBreak + "Hght = " + R15(height * 100.0));
  return dist;
}

void tAxisRotation::Explain(int n, const TSuspensionGeometryRecord& g, bool wide) const {
  if (!Available) return;
  const auto say = [](const std::string& text) { platform::ShowMessage(text); };
  switch (n) {
    case 1:
      say("Axis Ratio: LBJ vertical movement / Tire CP vertical" + kBreak + AxisRatioText(wide) + kBreak +
          "Rotation Axis to LBJ B " + R15(AxisB) + kBreak + "Rotation Axis to TireCP" + R15(AxisCon) + kBreak +
          "Incline Angle Lower A-arm" + ResultText10(BIncline) + " degrees");
      say("If angles are not zero then vertical movement is different" + kBreak + "Incline Angle Lower A-arm" +
          ResultText10(BIncline) + " degrees" + kBreak + "Incline Angle Tire C.P.  " + ResultText10(CPIncline) +
          " degrees");
      return;
    case 2:
      say("A-arm ratio:  A-arm to Spring / A-arm to BJ" + kBreak + AarmRatioText(wide) + kBreak + "A-arm to spring B" +
          R15(RadV) + kBreak + "A-arm to Lower BJ" + R15(RadB));
      return;
    case 3:
      say("Auxiliary inclination cosine ratio" + kBreak + AarmCosineText(wide) + kBreak + "U Perp = Dist1" + R15(Dist1) +
          kBreak + "U to V = Dist2" + R15(Dist2) + kBreak + "Relative to A-C-V plane; not A-C-B lower a-arm plane");
      return;
    case 4: {
      // 90 minus the arcsine is the arccosine: a cosine of 0.8 gives 90 - 53.13 = 36.87 degrees.
      const double angle = AxisCosine == kNoValue ? kNoValue : 90.0 - R2D * Asin(AxisCosine);
      say("Axis Cosine is inclination of CP relative to rotation axis" + kBreak + "Cosine" + ResultText(AxisCosine, 15, 6) +
          kBreak + "Angle= " + ResultText10(angle));
      return;
    }
    default:
      break;
  }
  // Explain 0: the ratios against what the solved position moved, on the chosen side.
  const double ride = g.Current_Ride;
  // Tested here as well, so that the four ShowPointMovement calls below do not each say it and
  // hand back zeros for the ratios.
  if (std::fabs(ride) <= 0.0001) return say("Create some Ride movement");
  const int side = Left ? 100 : 0;
  const tAuxiliaryKind& kind = kKinds[static_cast<int>(Auxiliary)];
  const double moveB = ShowPointMovement(g, 2 + side), moveHub = ShowPointMovement(g, 10 + side);
  const double moveCon = ShowPointMovement(g, 13 + side), moveAux = ShowPointMovement(g, kind.V + side);
  // Solved length minus design length, so an auxiliary that became shorter counts as negative, and
  // its ratio too.
  const double length = Length(Solved(g, kind.U + side), Solved(g, kind.V + side)) -
                        Length(Design(g, kind.U + side), Design(g, kind.V + side));
  const auto ratio = [](double a, double b) { return ResultText(MarkedRatio(a, b), 15, 6); };
  // These ratios come from the whole movement between the design and the solved position, while
  // those of Compute hold at the solved position alone, so the two draw together as the ride gets
  // small.
  say("Verify LBJ movement to Contact Patch movement" + kBreak + "DistBJ / DistCon = " + ratio(moveB, moveCon) + kBreak +
      "Compare to " + AxisRatioText(wide));
  say("Verify Aux(spring) movement to LBJ movement" + kBreak + "DistAux / DistBJ = " + ratio(moveAux, moveB) + kBreak +
      "Compare to " + AarmRatioText(wide));
  say("Auxiliary inclination cosine ratio" + kBreak + "AuxLength / DistAux = " + ratio(length, moveAux) + kBreak +
      "Compare to " + AarmCosineText(wide));
  say("Axis Cosine is inclination of CP relative to rotation axis" + kBreak + "1 / DistCon " + ratio(ride, moveCon) +
      kBreak + "1 / DistHub " + ratio(ride, moveHub) + kBreak + "Cosine" + ResultText(AxisCosine, 15, 6));
}

void tAxisRotation::Draw(platform::Canvas& canvas, tAxisView view) const {
  const int W = canvas.Width(), H = canvas.Height();
  canvas.pen = {platform::colors::Black, 1};
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.Rectangle({0, 0, W, H});
  if (!Available) return;
  canvas.MoveTo(0, 2 * H / 3), canvas.LineTo(W, 2 * H / 3);
  canvas.MoveTo(W / 2, 2 * H / 3), canvas.LineTo(W / 2, H);
  canvas.TextOut(2, 2, "Plan View");
  canvas.TextOut(2, 2 * H / 3 + 2, "Rear View");
  canvas.TextOut(W / 2 + 2, 2 * H / 3 + 2, "Side View");
  // The view decides which centres must fit: Aarm leaves both out, and Full adds the side centre
  // when there is one. Lines to a point left out may run past the frame.
  std::vector<t3Dpoint> box{P, A, B, C};
  if (view != tAxisView::Aarm) box.push_back(FrontIC);
  if (view == tAxisView::Full && SideFound) box.push_back(SideIC);
  t3Dpoint lo = P, hi = P;
  for (const t3Dpoint& q : box) {
    lo = {std::min(lo.X, q.X), std::min(lo.Y, q.Y), std::min(lo.Z, q.Z), 0};
    hi = {std::max(hi.X, q.X), std::max(hi.Y, q.Y), std::max(hi.Z, q.Z), 0};
  }
  const t3Dpoint c{(lo.X + hi.X) / 2, (lo.Y + hi.Y) / 2, (lo.Z + hi.Z) / 2, 0};
  // A view with no extent in one direction takes its scale from the other.
  const double ySpan = hi.Y - lo.Y, xSpan = hi.X - lo.X;
  const double across = ySpan > 1e-9 ? W / ySpan : 1e300, down = xSpan > 1e-9 ? (2.0 * H / 3.0) / xSpan : 1e300;
  // 1e300 means that a direction sets no limit. When neither does, the points coincide in plan,
  // and a scale of 1 keeps the products usable.
  const double s = std::min(across, down) < 1e300 ? 0.9 * std::min(across, down) : 1.0;
  // A distant instant centre can give a pixel beyond the range of int, where the conversion is
  // undefined, so values are first held within a million either way.
  const auto px = [](double v) { return static_cast<int>(std::nearbyint(std::clamp(v, -1e6, 1e6))); };
  // One call draws the segment in all three views: plan with Y across and X downward, rear with Y
  // across and Z up, side with larger X to the left. They share the centre c and the scale s, so
  // lengths can be compared between views.
  const auto line = [&](const t3Dpoint& a, const t3Dpoint& b) {
    canvas.MoveTo(px((a.Y - c.Y) * s + W / 4.0), px((a.X - c.X) * s + H / 3.0));
    canvas.LineTo(px((b.Y - c.Y) * s + W / 4.0), px((b.X - c.X) * s + H / 3.0));
    canvas.MoveTo(px((a.Y - c.Y) * s + W / 4.0), px(5.0 * H / 6.0 - (a.Z - c.Z) * s));
    canvas.LineTo(px((b.Y - c.Y) * s + W / 4.0), px(5.0 * H / 6.0 - (b.Z - c.Z) * s));
    canvas.MoveTo(px(3.0 * W / 4.0 - (a.X - c.X) * s), px(5.0 * H / 6.0 - (a.Z - c.Z) * s));
    canvas.LineTo(px(3.0 * W / 4.0 - (b.X - c.X) * s), px(5.0 * H / 6.0 - (b.Z - c.Z) * s));
  };
  // The tire: its footprint in plan and its width in the rear view, a circle in the side view.
  canvas.brush = {platform::Color{192, 192, 192}, platform::BrushStyle::Solid};
  // Across, the tire is centred on the contact point; along X and Z it is centred on the model's
  // zero, so sx and sz below are the pixels of X = 0 and Z = 0 in the side view.
  const int tyreLeft = px((P.Y - RimWidth / 2 - c.Y) * s + W / 4.0), tyreRight = px((P.Y + RimWidth / 2 - c.Y) * s + W / 4.0);
  canvas.Rectangle({tyreLeft, px((-TireDiameter / 2 - c.X) * s + H / 3.0), tyreRight,
                    px((TireDiameter / 2 - c.X) * s + H / 3.0)});
  canvas.Rectangle({tyreLeft, px(5.0 * H / 6.0 - (TireDiameter / 2 - c.Z) * s), tyreRight,
                    px(5.0 * H / 6.0 - (-TireDiameter / 2 - c.Z) * s)});
  const int r = px(TireDiameter / 2 * s), sx = px(3.0 * W / 4.0 + c.X * s), sz = px(5.0 * H / 6.0 + c.Z * s);
  canvas.Ellipse({sx - r, sz - r, sx + r, sz + r});
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  const platform::Color green{0, 128, 0}, red{255, 0, 0};
  canvas.pen = {platform::colors::Black, 3};
  line(A, B), line(A, C), line(B, C);
  canvas.pen = {platform::colors::Black, 1};
  // The thin lines are the measured radii: AxisB and RadB here, then RadV from V and AxisCon from
  // P.
  line(B, FB), line(B, FA);
  canvas.pen = {green, 3};
  line(V, U);
  canvas.pen = {green, 1};
  line(V, FV);
  canvas.pen = {red, 3};
  line(P, FrontIC);
  if (SideFound) line(P, SideIC), line(FrontIC, SideIC);
  canvas.pen = {red, 1};
  line(P, F0);
  canvas.pen = {platform::colors::Black, 1};
}
