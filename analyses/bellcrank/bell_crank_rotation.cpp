/*
 * Measures the turn of one side's bell crank from distances between points and writes the outcome
 * as label texts. PerformRotationAnalysis does the work: it takes the shadow part of the chosen
 * side, reads design and solved points from Record, and fills Labels as well as the numbers that
 * VerifyTexts prints later. Activate and ChooseSide both end in it, so the labels follow the side
 * just set. TurnAngle makes degrees from a chord and a radius and gives -99 where there is no
 * angle, a mark that the ratio texts look for.
 */
#include "analyses/bellcrank/bell_crank_rotation.h"

#include <cmath>
#include <numbers>

#include "analyses/bellcrank/shadow_crank.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "suspension/design_points.h"
#include "suspension/member_force_run.h"

namespace {

// Point numbers used alike for the static and the dynamic lookup. The shadow part has its own
// numbering, 0 to 4, so these must not be passed to shadowPoint.
constexpr int kU = 27, kV = 28, kP = 29, kQ = 30, kM = 31, kW = 32, kShockUpper = 61, kShockLower = 62;

// The foot of X on the line through A and B, and X's distance from it.
double FootOn(const t3Dpoint& A, const t3Dpoint& B, const t3Dpoint& X, t3Dpoint& foot) {
  return GeoMath::PointToLineDistance(A, B, X, foot);
}

}  // namespace

tBellCrankRotation::tBellCrankRotation() = default;
tBellCrankRotation::~tBellCrankRotation() = default;

double tBellCrankRotation::TurnAngle(double movement, double radius) {
  // A zero radius would divide by zero below. For a chord that is a distance, a real turn lies
  // from 0 to 180, so -99 cannot be mistaken for one.
  if (radius <= 0.0) return -99.0;
  // Half the chord over the radius is the sine of half the turn. A chord of 1 at radius 2 gives
  // 0.25, whose arcsine is 14.48 degrees, so the turn is 28.96.
  const double half = movement / (2.0 * radius);
  // The arcsine has no value above 1: a chord of 5 at radius 2 gives 1.25 and leaves here.
  if (half > 1.0) return -99.0;
  return 2.0 * std::asin(half) * 180.0 / std::numbers::pi;
}

void tBellCrankRotation::Activate() {
  RightSide = true;
  shadowR_ = std::make_unique<t3Dpart>();
  shadowL_ = std::make_unique<t3Dpart>();
  shadowR_->Init("ShadowR", 0, kShadowCrankLastPoint);
  shadowL_->Init("ShadowL", 0, kShadowCrankLastPoint);
  // The new parts hold no crank yet, so both sides have to be placed again at their next analysis.
  firstUseR_ = firstUseL_ = true;
  PerformRotationAnalysis();
}

void tBellCrankRotation::ChooseSide(bool right) {
  RightSide = right;
  PerformRotationAnalysis();
}

void tBellCrankRotation::PerformRotationAnalysis() {
  // Activate makes the shadow parts before it calls back into this method, so the nested call
  // finds them and does not recurse further.
  if (!shadowR_) Activate();
  const TSuspensionGeometryRecord& g = Record;
  // The leading :: reaches the free function; without it the name would mean the member being
  // assigned.
  SpringOnCrank = ::SpringOnCrank(g);
  ShockOnCrank = ::ShockOnCrank(g);
  UnitText = g.Metric_Units ? " deg per mm" : " deg per inch";
  // Spring and shock rows are written just when those parts sit on the crank, so rows left from an
  // earlier run would stay on show if the map were not emptied.
  Labels.clear();
  auto& L = Labels;
  L["RideLabel"] = "Ride" + RealToText10(g.Current_Ride);
  L["SideLabel"] = RightSide ? "Right side" : "Left side";
  t3Dpart& shadow = RightSide ? *shadowR_ : *shadowL_;
  bool& firstUse = RightSide ? firstUseR_ : firstUseL_;
  // The shadow is placed once for a side and kept while the sides are switched. After a change of
  // Record, Activate has to run for the shadow to follow it.
  if (firstUse) {
    PlaceShadowCrank(g, RightSide, shadow);
    firstUse = false;
  }
  const auto shadowPoint = [&shadow](int n) {
    t3Dpoint p;
    shadow.GetPointLocation3(n, p);
    return p;
  };
  const tSidePoints design(g, RightSide ? tSide::Right : tSide::Left);
  const auto st = [&design](int n) { return design.Point(n); };
  const auto dyn = [&](int n) { return SidePoint(g, n, RightSide); };
  const auto xyz = [&L](const std::string& row, const t3Dpoint& p) {
    L[row + "xLabel"] = RealToText10(p.X);
    L[row + "yLabel"] = RealToText10(p.Y);
    L[row + "zLabel"] = RealToText10(p.Z);
  };
  const auto d = [](const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); };

  const t3Dpoint Ps = st(kP), Qs = st(kQ), Ms = st(kM), Ws = st(kW);
  const t3Dpoint Pd = dyn(kP), Qd = dyn(kQ), Md = dyn(kM), Wd = dyn(kW);
  const t3Dpoint Psh = shadowPoint(0), Qsh = shadowPoint(1), Msh = shadowPoint(2);
  xyz("StaticP", Ps), xyz("StaticQ", Qs), xyz("DynamicP", Pd), xyz("DynamicQ", Qd);
  // P and Q lie on the axis and do not turn with the crank, so a distance clearly above zero tells
  // that the shadow's axis and the solved one do not coincide.
  L["VerifyPLabel"] = RealToText10(d(Pd, Psh));
  L["VerifyQLabel"] = RealToText10(d(Qd, Qsh));

  // The centre shown on the axis is the foot of the spring's crank end; without a spring
  // on the crank, the foot of the rod end.
  t3Dpoint Is, Ish, Id;
  if (SpringOnCrank) {
    FootOn(Ps, Qs, st(kV), Is);
    FootOn(Psh, Qsh, shadowPoint(3), Ish);
    FootOn(Pd, Qd, dyn(kV), Id);
  } else {
    FootOn(Ps, Qs, Ms, Is);
    FootOn(Psh, Qsh, Msh, Ish);
    FootOn(Pd, Qd, Md, Id);
  }
  xyz("StaticI", Is), xyz("DynamicI", Id);
  xyz("StaticM", Ms), xyz("DynamicM", Md), xyz("StaticW", Ws), xyz("DynamicW", Wd);
  L["StaticRodLabel"] = RealToText10(d(Ms, Ws));
  L["DynamicRodLabel"] = RealToText10(d(Md, Wd));
  L["VerifyMLabel"] = RealToText10(d(Md, Msh));

  // Each point turns on the circle about its own foot on the axis: a point off the plane
  // of the centre would otherwise read a radius too long and a turn too small.
  t3Dpoint footMs;
  RodRadius = FootOn(Ps, Qs, Ms, footMs);
  // This call also leaves the foot in DynamicMFoot, which VerifyTexts prints.
  const double rodRadiusDynamic = FootOn(Pd, Qd, Md, DynamicMFoot);
  xyz("AdjustB", Msh);
  RodMovement = d(Md, Msh);
  StaticCenter = Is;
  StaticM = Ms;
  StaticMDistance = RodRadius;
  DynamicMDistance = rodRadiusDynamic;
  L["VerifyRodRadiusLabel"] = "Rod radius" + RealToText10(RodRadius) + RealToText10(rodRadiusDynamic);
  L["PivotMovementLabel"] = RealToText10(RodMovement) + " movement";
  // Uses the design radius; VerifyTexts repeats the calculation with the solved radius for
  // comparison.
  RodRotation = TurnAngle(RodMovement, RodRadius);
  L["RotationBLabel"] = ResultText10(RodRotation) + " degrees";
  // The spring and then the shock overwrite this when they are on the crank, so the last one
  // measured stays.
  LastStaticRadius = RodRadius;

  const auto ratio = [this](double rotation, double change) {
    // A length change within 0.001 would give a huge or infinite ratio. Otherwise 6 degrees over a
    // change of 1.5 reads 4, and over -1.5 it reads -4: the sign comes from the length, as the
    // turn has none.
    if (std::fabs(change) <= 0.001 || rotation == -99.0) return std::string("N/A");
    return RealToText10(rotation / change) + UnitText;
  };
  if (SpringOnCrank) {
    const t3Dpoint Vs = st(kV), Us = st(kU), Vd = dyn(kV), Ud = dyn(kU), Vsh = shadowPoint(3);
    xyz("StaticV", Vs), xyz("DynamicV", Vd), xyz("StaticU", Us), xyz("DynamicU", Ud);
    const double Ls = d(Us, Vs), Ld = d(Ud, Vd);
    L["StaticSpringLengthLabel"] = RealToText10(Ls);
    L["VerifyVLabel"] = RealToText10(d(Vd, Vsh));
    L["DynamicSpringLengthLabel"] = RealToText10(Ld);
    L["SpringDispLabel"] = RealToText10(Ld - Ls);
    t3Dpoint foot;
    SpringRadius = FootOn(Ps, Qs, Vs, foot);
    const double shadowRadius = FootOn(Psh, Qsh, Vsh, foot);
    xyz("AdjustA", Vsh);
    SpringMovement = d(Vd, Vsh);
    L["VerifySpringRadiusLabel"] = "Spring radius" + RealToText10(SpringRadius) + RealToText10(shadowRadius);
    L["SpringMovementLabel"] = RealToText10(SpringMovement) + " movement";
    SpringRotation = TurnAngle(SpringMovement, SpringRadius);
    L["RotationSpringLabel"] = ResultText10(SpringRotation) + " degrees";
    L["SpringRatioLabel"] = ratio(SpringRotation, Ld - Ls);
    LastStaticRadius = SpringRadius;
  }
  // The same steps as for the spring, but kept in locals: VerifyTexts shows nothing of the shock
  // except its radius, through LastStaticRadius.
  if (ShockOnCrank) {
    const t3Dpoint Us = st(kShockUpper), Vs = st(kShockLower), Ud = dyn(kShockUpper), Vd = dyn(kShockLower);
    const t3Dpoint Vsh = shadowPoint(4);
    xyz("StaticShockU", Us), xyz("DynamicShockU", Ud), xyz("StaticShockV", Vs), xyz("DynamicShockV", Vd);
    const double Ls = d(Vs, Us), Ld = d(Vd, Ud);
    L["StaticShockLabel"] = RealToText10(Ls);
    L["VerifyRLabel"] = RealToText10(d(Vd, Vsh));
    L["DynamicShockLabel"] = RealToText10(Ld);
    L["ShockDispLabel"] = RealToText10(Ld - Ls);
    t3Dpoint foot;
    const double radius = FootOn(Ps, Qs, Vs, foot);
    const double shadowRadius = FootOn(Psh, Qsh, Vsh, foot);
    xyz("AdjustC", Vsh);
    const double movement = d(Vd, Vsh);
    L["VerifyShockRadiusLabel"] = "Spring radius" + RealToText10(radius) + RealToText10(shadowRadius);
    L["ShockMovementLabel"] = RealToText10(movement) + " movement";
    const double rotation = TurnAngle(movement, radius);
    L["RotationShockLabel"] = ResultText10(rotation) + " degrees";
    L["ShockRatioLabel"] = ratio(rotation, Ld - Ls);
    LastStaticRadius = radius;
  }
}

std::array<std::string, 2> tBellCrankRotation::VerifyTexts() const {
  const auto r = [](double v) { return RealToText10(v); };
  const std::string first = "Verify results:\nM-Rod movement" + r(RodMovement) + "\nPivotRadius   " +
                            r(RodRadius) + "\nStaticRodius  " + r(RodRadius) + "\nM-Rod Rotation" +
                            r(RodRotation) + "\nV-Spring moves" + r(SpringMovement) + "\nSpringRadius  " +
                            r(SpringRadius) + "\nRotation      " + r(SpringRotation);
  // With a chord of 1, a design radius of 2.0 gives 28.96 degrees and a solved radius of 2.1 gives
  // 27.55, so the pair shows how much a change of radius matters.
  const double check = TurnAngle(RodMovement, DynamicMDistance);
  const auto p3 = [&r](const t3Dpoint& p) { return r(p.X) + r(p.Y) + r(p.Z); };
  const std::string second = "StaticRadius" + r(LastStaticRadius) + "\nStaticI" + p3(StaticCenter) +
                             "\nStaticM" + p3(StaticM) + "\nM-Perp " + p3(DynamicMFoot) + "\nCrapMstatic " +
                             r(StaticMDistance) + "\nCrapMdynamic" + r(DynamicMDistance) + "\nDegrees" +
                             r(check) + " vs" + r(RodRotation);
  return {first, second};
}
