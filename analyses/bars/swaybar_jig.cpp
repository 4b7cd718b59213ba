/*
 * Works out how far an anti-roll bar twists between the static and the solved suspension position,
 * and how well each drop link turns it. ComputeSwaybarJig loads both halves' points and mounts
 * each half on its own jig, whose frame makes static and moved points comparable; the twist then
 * comes both from jig angles and from the chord between the blades. The text and drawing functions
 * read the filled tSwaybarJig, so they need a computation that ended with Solved true. A value of
 * -99 marks a result that could not be formed.
 */
#include "analyses/bars/swaybar_jig.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analyses/bars/bar_points.h"
#include "body/rigid_part.h"
#include "body/values_store.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/jig_aarm.h"
#include "jigs/jig_part.h"
#include "jigs/jig_part_dynamic.h"
#include "jigs/jig_plots.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"
#include "suspension/member_force_run.h"
#include "suspension/member_point_numbers.h"
#include "suspension/solver_model.h"
#include "suspension/static_equilibrium.h"

namespace bars {
namespace {

// Added to a right-hand point number to reach the same point on the left; the right side uses an
// offset of 0.
constexpr int kLeft = 100;
// Index into Results_Vector, so the vector must hold at least 24 entries before it may be read.
constexpr int kRollbarTwist = 23;
constexpr double kToDegrees = 180.0 / std::numbers::pi;
const t3Dpoint kNotSet{-99.0, -99.0, -99.0, 0};
const platform::Color kBlue{0, 0, 255}, kMaroon{128, 0, 0}, kLime{0, 255, 0}, kFuchsia{255, 0, 255};

t3Dpoint Of(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }
// The angle in the jig's ZX plane, that is, about the bar's axis; the Y part of the point plays no
// role. Static and dynamic angles must both come from here, as their difference is the twist.
double Angle(const t3Dpoint& jig) { return GeoMath::AngleOfVector(jig.Z, jig.X) * kToDegrees; }
std::string V(const t3Dpoint& p) { return VectorToText10(p); }

// Reads one side's four points, either as designed or as solved. The braces fill tJigBarPoints by
// position, so this order must stay in step with the order of its fields.
tJigBarPoints LoadPoints(const TSuspensionGeometryRecord& g, int offset, bool solved) {
  using namespace member_points;
  const auto at = [&](int n) { return solved ? RecordPoint(g, n + offset) : TrueDesignPoint(g, n + offset); };
  return {at(kBarX), at(kBarY), at(kBarZ), at(kBarR)};
}

// The moment about the jig's Y (the bar's axis) of a unit force from the drop point
// towards the blade, with the blade's arm from the bar point: 0 for a link of no length.
double LinkFactor(const t3Dpoint& blade, const t3Dpoint& drop, const t3Dpoint& bar) {
  double ux = 0, uy = 0, uz = 0, mz = 0, mx = 0, my = 0;
  // The call yields all three moments, in the order Z, X, Y; only the last one, about the bar's
  // axis, turns the bar.
  GeoMath::UnitVectorAndMomentOf(blade, drop, bar, ux, uy, uz, mz, mx, my);
  return my;
}

// One half on its jig: the bar from this side's bar point to the other's, the blade the
// jig's third point; the other blade rides along as the jig's first auxiliary point.
void JigHalf(tSwaybarJigSide& self, const tSwaybarJigSide& other, bool left, bool verify) {
  // The steps below depend on their order: the static points define the jig, the static angle is
  // taken, and only then is the jig aligned to the moved points that every dynamic conversion
  // relies on. Both halves' Static and Dynamic points must be loaded beforehand, since each half
  // also uses the other's bar point and blade.
  tJigAarmData& jig = self.Jig;
  tJigPart& part = jig.Part;
  // The blade comes second here but last in AlignJigToDynamic and VerifyJigPoints, which take bar,
  // other bar, blade. Mixing up the two orders would put the jig on the wrong axis.
  SetAarmPoints(jig, {self.Static.Bar, self.Static.Blade, other.Static.Bar}, {2, 1}, 0, tInitial::Set);
  // Only the first auxiliary slot carries a point; the other five hold the -99 filler and stay
  // switched off by the flags on the next line.
  SetAuxPoints(jig, {other.Static.Blade, kNotSet, kNotSet, kNotSet, kNotSet, kNotSet}, tInitial::Set);
  SetAuxiliaryFlags(jig, {1, 0, 0, 0, 0, 0}, 1, {true, false, false, false, false, false});
  SetSpecialDirection(jig, self.Static.Attach);
  SetSpecialDirection(part, self.Static.Attach);
  self.StaticAngle = Angle(PointOnJig(part, other.Static.Blade));
  AlignJigToDynamic(part, {self.Dynamic.Bar, other.Dynamic.Bar, self.Dynamic.Blade}, 0);
  // Where the other blade would be if it had moved rigidly with this half, with no twist in the
  // bar. Its distance from the blade's real solved place is the chord that ComputeSwaybarJig turns
  // into an angle.
  self.Shadow = MountOnDynamicBody(part, PointOnJig(part, other.Static.Blade));
  self.OppositeOnJig = PointOnJigDynamic(part, other.Dynamic.Blade);
  self.DynamicAngle = Angle(self.OppositeOnJig);
  // With a static angle of 10 and a dynamic angle of 13.5 degrees the twist is 3.5. Both angles
  // are measured in this half's frame, so a movement shared by the whole bar drops out.
  self.JigTwist = self.DynamicAngle - self.StaticAngle;

  const std::string name = left ? "GeoSwaybar/Left" : "GeoSwaybar/Right";
  // Each direction test is followed at once by fetching its results, before the next test runs on
  // the same part. Only the moved test's return value is kept.
  GetDirection(part, self.Static.Attach, self.Static.Blade, name, tJigShow::Quiet, tJigBody::Static);
  self.DirectionStatic = GetDirectionResults(part);
  self.Direction =
      GetDirection(part, self.Dynamic.Attach, self.Dynamic.Blade, name, tJigShow::Quiet, tJigBody::Moved);
  self.DirectionDynamic = GetDirectionResults(part);
  const double dS = GeoMath::PointDistance(self.DirectionStatic.Cross, self.DirectionStatic.Perp);
  const double dD = GeoMath::PointDistance(self.DirectionDynamic.Cross, self.DirectionDynamic.Perp);
  // Passes when the Cross-to-Perp distances lie on opposite sides of 1 in the two positions, or
  // when the moved test's special value and direction differ in sign. Distances of 0.8 and 1.3
  // give -0.2 * 0.3 = -0.06 and pass; a distance of exactly 1 makes the product 0, which leaves
  // the decision to the second condition.
  self.CrossCheckPasses = (dS - 1.0) * (dD - 1.0) < 0.0 || self.DirectionDynamic.Special * self.Direction < 0.0;

  self.Verify = "N/A";
  if (verify) {
    std::string text;
    VerifyJigPoints(part, {self.Dynamic.Bar, other.Dynamic.Bar, self.Dynamic.Blade}, "GeoSwaybarJig", tJigShow::Quiet,
                    text);
    self.Verify = text;
  }
  // Static points go through the static conversion and moved points through the dynamic one, so
  // both factors are moments about the same jig axis and can be compared directly.
  self.StaticFactor = LinkFactor(PointOnJig(part, self.Static.Blade), PointOnJig(part, self.Static.Attach),
                                 PointOnJig(part, self.Static.Bar));
  self.DynamicFactor =
      LinkFactor(PointOnJigDynamic(part, self.Dynamic.Blade), PointOnJigDynamic(part, self.Dynamic.Attach),
                 PointOnJigDynamic(part, self.Dynamic.Bar));
}

// Measures the blade's lever arms against the axis through both bar points: the perpendicular from
// the blade tip with its foot, and the shortest distance between the axis and the drop link's
// line. StaticPerp later serves as the radius for the chord twist, so this must run before that
// step.
void BarGeometry(tSwaybarJigSide& self, const tSwaybarJigSide& other) {
  self.DynamicBlade = GeoMath::PointDistance(self.Dynamic.Bar, self.Dynamic.Blade);
  self.StaticPerp = GeoMath::PointToLineDistance(self.Static.Bar, other.Static.Bar, self.Static.Blade, self.StaticFoot);
  self.DynamicPerp =
      GeoMath::PointToLineDistance(self.Dynamic.Bar, other.Dynamic.Bar, self.Dynamic.Blade, self.DynamicFoot);
  // The nearest points are required by the calls but not kept; only the two distances are.
  t3Dpoint s, t;
  self.StaticAxisToLink =
      GeoMath::MinimumDistanceBetweenLines(self.Static.Bar, other.Static.Bar, self.Static.Blade, self.Static.Attach, s, t);
  self.DynamicAxisToLink = GeoMath::MinimumDistanceBetweenLines(self.Dynamic.Bar, other.Dynamic.Bar,
                                                               self.Dynamic.Blade, self.Dynamic.Attach, s, t);
}

// The three texts of one half of a T-bar (the left half's first only).
void TbarTexts(const tSwaybarJigSide& s, const tSwaybarJigSide& other, bool left, std::vector<std::string>& out) {
  // Needs JigHalf to have run for this half; of the other half it uses just the static blade. A
  // T-bar thus yields five texts, three for the left half and two for the right.
  const tJigPart& part = s.Jig.Part;
  const std::string side = left ? "LEFT" : "RIGHT";
  const t3Dpoint jBlade = PointOnJig(part, s.Static.Blade), jDrop = PointOnJig(part, s.Static.Attach),
                 jOpp = PointOnJig(part, other.Static.Blade);
  const t3Dpoint dBlade = PointOnJigDynamic(part, s.Dynamic.Blade), dDrop = PointOnJigDynamic(part, s.Dynamic.Attach);
  if (left) {
    double ux = 0, uy = 0, uz = 0, mz = 0, mx = 0, my = 0;
    GeoMath::UnitVectorAndMomentOf(dBlade, dDrop, PointOnJigDynamic(part, s.Dynamic.Bar), ux, uy, uz, mz, mx, my);
    // The ZX torque is taken from the stored DynamicFactor, which is the same moment as the my
    // computed just above, so that only the XY and YZ torques are new here.
    out.push_back(platform::Lines({"GetForceFactors LEFT", "TorqueXY" + RealToText10(mz), "TorqueYZ" + RealToText10(mx),
                                   "TorqueZX" + RealToText10(s.DynamicFactor),
                                   "StaticZX" + RealToText10(s.StaticFactor)}));
  }
  out.push_back(platform::Lines(
      {"Verify TwistAngle " + side, "JigBladeStat" + V(jBlade), "JigDropStat " + V(jDrop), "JigOppStat =" + V(jOpp),
       "AngleStatic " + RealToText15(s.StaticAngle), "JigBladeDyn " + V(dBlade), "JigDropDyn  " + V(dDrop),
       "JigOppDyn  =" + V(s.OppositeOnJig),
       "AngleDynamic" + RealToText15(s.DynamicAngle) + RealToText15(s.JigTwist)}));
  const std::string mo = left ? "Left" : "Right";
  out.push_back(platform::Lines(
      {"GetForceFactors  " + side, "JigBladeStat" + V(jBlade), "JigDropStat " + V(jDrop),
       "JigPoint1 = " + V(Of(AarmJigPoint(s.Jig, AuxPoint(1)))), "JigOppStat  " + V(jOpp), "AngleStatic " + RealToText15(s.StaticAngle),
       mo + "StaticJigMo" + RealToText15(s.StaticFactor), "JigBladeDyn " + V(dBlade), "JigDropDyn  " + V(dDrop),
       "JigOppDyn   " + V(s.OppositeOnJig), "JigAngleDyn " + RealToText15(s.DynamicAngle) + RealToText15(s.JigTwist),
       mo + "DynamicJigMo" + RealToText15(s.DynamicFactor),
       "Twist angles" + RealToText15(s.StaticAngle) + RealToText15(s.DynamicAngle) + RealToText15(s.JigTwist)}));
}

}  // namespace

// The T-bar wins when both flags are set.
std::string BarType(const tSwaybarJig& jig) { return jig.Tbar ? "T-bar" : jig.Ubar ? "U-bar" : "Unknown"; }

void LoadTbarPoints(const TSuspensionGeometryRecord& g, tSwaybarJig& jig) {
  // Reads jig.Tbar, so the bar type must be set first, which ComputeSwaybarJig does. Without a
  // T-bar part the flag turns false and TbarPoints keeps its old contents; the drawing tests the
  // flag before using them.
  jig.HaveTbarPart = jig.Tbar && g.Model && g.Model->pTbar;
  if (!jig.HaveTbarPart) return;
  for (int k = 0; k < 9; ++k) g.Model->pTbar->GetPointLocation3(k, jig.TbarPoints[static_cast<std::size_t>(k)]);
}

// A blade at radius arm that turns by an angle moves along a chord of 2 * arm * sin(angle / 2);
// this solves for the angle in degrees and gives it the sign. A chord of 1 on an arm of 5 gives
// half = 0.1 and a twist of about 11.48 degrees.
double ChordTwist(double chord, double arm, int sign) {
  // Written as a negated comparison so that an arm that is not a number is refused together with a
  // zero or negative one.
  if (!(arm > 1e-9)) return -99.0;
  const double half = 0.5 * chord / arm;
  // A chord longer than the circle's diameter fits no angle, and asin has no value there.
  if (half > 1.0) return -99.0;
  return sign * 2.0 * std::asin(half) * kToDegrees;
}

// Fills jig from the geometry record. The static points and the bar type are set in every case;
// when the solved position did not close, the function stops early and the dynamic fields keep
// what they held, so callers must look at Solved first.
void ComputeSwaybarJig(const TSuspensionGeometryRecord& g, bool usePartPoints, tSwaybarJig& jig) {
  jig.Tbar = g.Want_Tbar;
  jig.Ubar = g.MemberUse.Ubar || (g.Want_Swaybar && g.Want_Ubar);
  tSwaybarJigSide& r = jig.Right;
  tSwaybarJigSide& l = jig.Left;
  r.Static = LoadPoints(g, 0, false), l.Static = LoadPoints(g, kLeft, false);
  const tSolvedPosition solved(g);
  // A position that was never computed also counts as solved; only a computed one that failed to
  // close stops the work.
  jig.Solved = !solved.Computed() || solved.BothClosed();
  if (!jig.Solved) {
    jig.NotClosed = solved.NotClosedLine(solved.Closed(false));
    return;
  }
  r.Dynamic = LoadPoints(g, 0, true), l.Dynamic = LoadPoints(g, kLeft, true);
  // Index 0 is the right side and index 1 the left.
  jig.RecordRightTwist = g.Measured.BarSway[0];
  jig.RecordLeftTwist = g.Measured.BarSway[1];
  jig.RecordTotalTwist =
      g.Results_Vector.size() > kRollbarTwist ? g.Results_Vector[kRollbarTwist] : -99.0;
  // A request for part points without a T-bar part falls back to the solved record points and the
  // chord calculation below.
  const bool partPoints = usePartPoints && g.Model && g.Model->pTbar;
  if (partPoints) {
    const t3Dpart& bar = *g.Model->pTbar;
    for (int k = 0; k <= 8; ++k) {
      t3Dpoint p;
      bar.GetPointLocation3(k, p);
      // The right bar point is found by its ID, the left one by its place, index 8. Only the two
      // bar points are replaced; blades and drop points stay those of the solved record. If no
      // point carries the ID, the right bar point remains the record's too.
      if (bar.GetPointID(k) == member_points::kBarX) r.Dynamic.Bar = p;
      if (k == 8) l.Dynamic.Bar = p;
    }
  }
  const bool verify = jig.Ubar || usePartPoints;
  // TbarTexts appends, so without this a second computation would pile its texts onto the first.
  jig.TbarTexts.clear();
  // Both jigs are initialised before either half is mounted, each with its side flag, true for the
  // left.
  Init(l.Jig, "Swaybar_Jig_L", g.Metric_Units, true);
  Init(r.Jig, "Swaybar_Jig_R", g.Metric_Units, false);
  JigHalf(l, r, true, verify);
  if (jig.Tbar) TbarTexts(l, r, true, jig.TbarTexts);
  JigHalf(r, l, false, verify);
  if (jig.Tbar) TbarTexts(r, l, false, jig.TbarTexts);
  // One sign for both halves: which way the left blade went, seen from the right half.
  jig.Sign = r.OppositeOnJig.Z > l.Dynamic.Blade.Z ? -1 : 1;
  // Runs once per half with the roles swapped, after the dynamic bar points have their final
  // values.
  BarGeometry(l, r);
  BarGeometry(r, l);
  jig.BladeMid = MidPoint(l.Static.Blade, r.Static.Blade);
  // With part points in use, arm, chord, twist, Match and TotalError are left as they were.
  if (!partPoints) {
    r.Arm = r.StaticPerp, l.Arm = l.StaticPerp;
    // Each shadow is crossed over: the left half carries the right blade rigidly along, so its
    // shadow is compared with the right blade's real place, and the reverse for the left.
    r.Chord = GeoMath::PointDistance(l.Shadow, r.Dynamic.Blade);
    l.Chord = GeoMath::PointDistance(r.Shadow, l.Dynamic.Blade);
    r.Twist = ChordTwist(r.Chord, r.Arm, jig.Sign);
    l.Twist = ChordTwist(l.Chord, l.Arm, jig.Sign);
    // The two halves look at the same twist from opposite ends, so they must agree within 0.001
    // degree: 3.4120 and 3.4125 match, 3.412 and 3.414 do not. The -99 tests come first because
    // two failed halves would otherwise agree perfectly.
    jig.Match = r.Twist != -99.0 && l.Twist != -99.0 && std::fabs(r.Twist - l.Twist) < 0.001;
    // Compares the right half's twist with the recorded total, and only when the halves agree and
    // a record exists.
    jig.TotalError =
        jig.Match && jig.RecordTotalTwist != -99.0 ? std::fabs(r.Twist - jig.RecordTotalTwist) : -99.0;
  }
  double second = 0.0;
  // The -99 stands when the model has no values store; the second value found is not used.
  jig.TwistValue = -99.0;
  if (g.Model && g.Model->pValues) g.Model->pValues->FindValue("Twist", 1, jig.TwistValue, second);
}

std::string RightLeftText(const tSwaybarJig& jig) {
  const double r = jig.Right.DynamicFactor, l = jig.Left.DynamicFactor;
  // Both factors must be nonzero, as each serves once as the divisor. Factors of 2 on the right
  // and 4 on the left give 0.5 and 2.
  const bool both = r != 0.0 && l != 0.0;
  return "Right/Left = " + ResultText15(both ? r / l : -99.0) + ResultText15(both ? l / r : -99.0);
}

// Returns three message boxes and appends the force solver's full working for two load directions
// to listing. The jigs must already be aligned by ComputeSwaybarJig.
std::vector<std::string> VerifySwaybarJig(tSwaybarJig& jig, std::vector<std::string>& listing) {
  tSwaybarJigSide& l = jig.Left;
  const tSwaybarJigSide& r = jig.Right;
  std::vector<std::string> boxes;
  std::string left, right;
  VerifyJigPoints(l.Jig.Part, {l.Dynamic.Bar, r.Dynamic.Bar, l.Dynamic.Blade}, "GeoSwaybarJig/L", tJigShow::Quiet,
                  left);
  VerifyJigPoints(jig.Right.Jig.Part, {r.Dynamic.Bar, l.Dynamic.Bar, r.Dynamic.Blade}, "GeoSwaybarJig/R",
                  tJigShow::Quiet, right);
  boxes.push_back(platform::Lines({"Swaybar Jig verification", "Left  " + left, "Right " + right}));

  // The left half in its static jig frame, held at its bar point (three links), at the
  // other bar point (two) and at the blade (one), loaded by the drop link.
  const tJigPart& part = l.Jig.Part;
  const t3Dpoint jA = PointOnJig(part, l.Static.Bar), jD = PointOnJig(part, r.Static.Bar),
                 jT = PointOnJig(part, l.Static.Blade), jR = PointOnJig(part, l.Static.Attach);
  boxes.push_back(platform::Lines({"ComputeForces: ShowDynamic", "Jig Attach" + V(jA), "Jig Direct" + V(jD),
                                   "Jig Target" + V(jT), "Jig Drop =" + V(jR)}));
  // Sets up six links, one for each freedom of a rigid body: three at jA stop every shift, two at
  // jD stop turning about X and Z, and the one at the blade stops turning about the bar's axis.
  // The definitions come first, then the check, and only after that are results read.
  const auto solve = [&](const t3Dpoint& towards, double& result, double& torque) {
    t3Dforces f;
    f.Init(1, "Left");
    f.DefineCenter(jA);
    // The 1.0 is a jig coordinate, not an offset: from a jA at X = 0 the link ends at X = 1 and
    // runs parallel to X. The other links are built the same way along their axes.
    f.DefineLink(1, jA, {1.0, jA.Y, jA.Z, 0}, "X-Center");
    f.DefineLink(2, jA, {jA.X, 1.0, jA.Z, 0}, "Y-Center");
    f.DefineLink(3, jA, {jA.X, jA.Y, 1.0, 0}, "Z-Center");
    f.DefineLink(4, jD, {1.0, jD.Y, jD.Z, 0}, "X-Oppo");
    f.DefineLink(5, jD, {jD.X, jD.Y, 1.0, 0}, "Z-Oppo");
    f.DefineLink(6, jT, {jT.X, jT.Y, 1.0, 0}, "T-Vert");
    // The load of 100 acts at the blade along the line towards the given point; only that
    // direction differs between the two solves.
    f.DefineForceVector(jT, towards, 100.0);
    f.VerifyDefinitions();
    // Link 6 is the blade's support, the one that holds the bar against twisting.
    result = f.GetLinkForce(1, 6);
    torque = f.SumLinkTorque(1, 1, 6);
    f.ListEquations(listing);
    f.ShowInverseMatrix(listing);
    f.ListResults(listing);
    f.ShowInputVectors(listing);
    f.ShowForceVectors(listing);
    f.VerifyResult(listing);
    f.ShowDeterminant(listing);
    f.Done();
  };
  double result1 = 0, torque1 = 0, result2 = 0, torque2 = 0;
  solve(jR, result1, torque1);
  // The moved drop point is converted with the static frame, so this solve shows the effect of the
  // link's new direction on a blade still in its static place.
  solve(PointOnJig(part, l.Dynamic.Attach), result2, torque2);
  boxes.push_back(platform::Lines({"ComputeForces: Left Static", "Result1" + RealToText10(result1),
                                   "Torque1" + RealToText10(torque1), "Result2" + RealToText10(result2),
                                   "Torque2" + RealToText10(torque2), "Left Drop Static " + V(l.Static.Attach),
                                   "Left Drop Dynamic" + V(l.Dynamic.Attach)}));
  return boxes;
}

// Returns six texts: the cross-product text for the right and the left half, then two jig texts
// for each half in the same order.
std::vector<std::string> CrossProductTexts(const tSwaybarJig& jig) {
  std::vector<std::string> texts;
  const auto side = [&](const tSwaybarJigSide& s, const std::string& n, bool right) {
    const std::string up = right ? "RIGHT" : "LEFT";
    texts.push_back(platform::Lines(
        {"Cross Product analysis: " + up + " side", n + " Blade Static " + V(s.Static.Blade),
         n + " Drop Static  " + V(s.Static.Attach), n + " Bar Static   " + V(s.Static.Bar),
         n + " Cross Static " + V(s.DirectionStatic.Cross), n + " Shift Static " + V(s.DirectionStatic.Perp),
         n + " Check Static " + V(s.DirectionStatic.Foot), n + " Blade Dynamic" + V(s.Dynamic.Blade),
         n + " Drop Dynamic " + V(s.Dynamic.Attach), n + " Bar Dynamic  " + V(s.Dynamic.Bar),
         n + " Cross Dynamic" + V(s.DirectionDynamic.Cross)}));
  };
  const auto jigTexts = [&](const tSwaybarJigSide& s, const tSwaybarJigSide& other, const std::string& n,
                            const std::string& o) {
    const tJigPart& part = s.Jig.Part;
    const tJigAarmData& j = s.Jig;
    texts.push_back(platform::Lines(
        {n + " JIG analysis", n + "BarDynamic" + V(s.Dynamic.Bar), o + "BarDynamic" + V(other.Dynamic.Bar),
         n + "BladeDyn  " + V(s.Dynamic.Blade), "AarmPointA" + V(Of(AarmBodyPoint(j, tAarmPoint::A))),
         "AarmPointC" + V(Of(AarmBodyPoint(j, tAarmPoint::C))), "AarmPointB" + V(Of(AarmBodyPoint(j, tAarmPoint::B))),
         "JigPointA " + V(Of(j.JigA)), "JigPointC " + V(Of(j.JigC)), "JigPointB " + V(Of(j.JigB)),
         "JigPoint1" + V(Of(AarmJigPoint(j, AuxPoint(1)))), "JigPoint2" + V(Of(AarmJigPoint(j, AuxPoint(2)))),
         "JigPoint3" + V(Of(AarmJigPoint(j, AuxPoint(3))))}));
    // The link's length is measured once, in the moved position, and divides both the static and
    // the dynamic effect.
    const double drop = GeoMath::PointDistance(s.Dynamic.Blade, s.Dynamic.Attach);
    const t3Dpoint jBlade = PointOnJig(part, s.Static.Blade), jDrop = PointOnJig(part, s.Static.Attach);
    const t3Dpoint dBlade = PointOnJigDynamic(part, s.Dynamic.Blade), dDrop = PointOnJigDynamic(part, s.Dynamic.Attach);
    const t3Dpoint jA = Of(j.JigA), jC = Of(j.JigC);
    // The drop point's height from the jig plane Z = 0 as a share of the link length: a height of
    // 3 on a link of 4 gives 0.75. It reaches the text alone and multiplied by the distance
    // between bar axis and link.
    const double effectStatic = drop > 0.001 ? std::fabs(jDrop.Z) / drop : -99.0;
    const double effectDynamic = drop > 0.001 ? std::fabs(dDrop.Z) / drop : -99.0;
    t3Dpoint bodyS, bodyT, jigS, jigT, sS, sT;
    // The moved distance is taken in body and in jig coordinates, with the nearest points printed
    // for both; in the static case only the distance is used.
    const double body =
        GeoMath::MinimumDistanceBetweenLines(s.Dynamic.Bar, other.Dynamic.Bar, s.Dynamic.Blade, s.Dynamic.Attach, bodyS, bodyT);
    const double jigStatic = GeoMath::MinimumDistanceBetweenLines(jA, jC, jBlade, jDrop, sS, sT);
    const double jigDynamic = GeoMath::MinimumDistanceBetweenLines(jA, jC, dBlade, dDrop, jigS, jigT);
    // The X part of the unit vector from b to a, or 0 when the points nearly coincide. A
    // difference of 3 in X over a distance of 5 gives 0.6.
    const auto unitX = [](const t3Dpoint& a, const t3Dpoint& b) {
      const double d = GeoMath::PointDistance(a, b);
      return d > 0.001 ? (a.X - b.X) / d : 0.0;
    };
    texts.push_back(platform::Lines(
        {n + " JIG analysis", n + "BladeDyn" + V(s.Dynamic.Blade), n + "DropDyn " + V(s.Dynamic.Attach),
         "JigPointA is " + V(jA), "JigPointC is " + V(jC), "JigBladeStat " + V(jBlade), "JigDropStat  " + V(jDrop),
         "Drop length  " + RealToText10(drop) + RealToText10(effectStatic),
         "Effect Stat =" + RealToText10(effectStatic) + RealToText10(jigStatic * effectStatic) +
             RealToText10(unitX(jBlade, jDrop)),
         "JigBladeDyn =" + V(dBlade), "JigDropDyn = " + V(dDrop),
         "Drop length  " + RealToText10(drop) + RealToText10(effectDynamic),
         "BodyPerp1 =  " + V(bodyS) + RealToText10(body), "BodyPerp2 =  " + V(bodyT),
         "JigPerp1  =  " + V(jigS) + RealToText10(jigDynamic), "JigPerp2  =  " + V(jigT),
         "Effect Dyn  =" + RealToText10(effectDynamic) + RealToText10(jigDynamic * effectDynamic) +
             RealToText10(unitX(dBlade, dDrop))}));
  };
  side(jig.Right, "Right", true);
  side(jig.Left, "Left", false);
  jigTexts(jig.Right, jig.Left, "Right", "Left");
  jigTexts(jig.Left, jig.Right, "Left", "Right");
  return texts;
}

namespace {

}  // namespace

// Draws both halves in four views with a column of figures beside them. A side of 0 means both, 1
// the right and 2 the left; it selects the text, the direction lines and, outside the T-bar
// drawing, the extent, but the bar, blades and drop links of both halves are drawn in any case.
void DrawSwaybarBodyView(const tSwaybarJig& jig, bool tbarDrawing, int side, double multiple, tDrawingUnit& u,
                         platform::Canvas& c) {
  const tSwaybarJigSide& r = jig.Right;
  const tSwaybarJigSide& l = jig.Left;
  t3Dpoint lo, hi;
  if (tbarDrawing) {
    // The box starts from a real point rather than from zero, which would otherwise pull the
    // origin into the picture.
    lo = hi = r.Static.Bar;
    for (const tSwaybarJigSide* s : {&r, &l})
      for (const t3Dpoint* p : {&s->Static.Bar, &s->Static.Blade, &s->Static.Attach, &s->Dynamic.Bar,
                                &s->Dynamic.Blade, &s->Dynamic.Attach})
        WidenBox(lo, hi, *p);
    if (jig.HaveTbarPart)
      for (const t3Dpoint& p : jig.TbarPoints) WidenBox(lo, hi, p);
  } else {
    lo = hi = side == 1 ? r.Static.Bar : l.Static.Bar;
    for (const auto& [s, on] : {std::pair{&r, side != 2}, {&l, side != 1}}) {
      if (!on) continue;
      for (const t3Dpoint* p :
           {&s->Static.Blade, &s->Static.Attach, &s->Dynamic.Bar, &s->Dynamic.Blade, &s->Dynamic.Attach,
            &s->DirectionStatic.Cross, &s->DirectionStatic.Perp, &s->DirectionDynamic.Cross,
            &s->DirectionDynamic.Perp, &s->DirectionDynamic.Foot})
        WidenBox(lo, hi, *p);
    }
  }
  const int W = c.Width(), H = c.Height();
  c.pen = {};
  c.brush = {};
  if (tbarDrawing) c.brush.color = {255, 255, 0};
  c.Rectangle({0, 0, W, H});
  // Resets the brush so that the T-bar's yellow background colour does not carry over into what
  // follows.
  c.brush = {};
  tViewLayout layout;
  layout.Caption = "Jig";
  layout.LeftPercent = 50;
  layout.ScalePercent = multiple;
  // One scale serves all views, so X counts in both spans: it runs across the side view and up the
  // plan view. Extents of 12 in X, 40 in Y and 10 in Z give a width of 40 and a height of 12.
  layout.SpanWidth = std::max(hi.Y - lo.Y, hi.X - lo.X);
  layout.SpanHeight = std::max(hi.Z - lo.Z, hi.X - lo.X);
  layout.X0 = 0.5 * (lo.X + hi.X), layout.Y0 = 0.5 * (lo.Y + hi.Y), layout.Z0 = 0.5 * (lo.Z + hi.Z);
  layout.Area = {0, 0, W, H};
  // Sets the scale and the view positions, so it must come before any drawing through u.
  u.DefineFourViews(layout, c);
  if (!tbarDrawing) {
    u.DrawRearScaleY(false, c);
    u.DrawRearScaleZ(false, true, false, c);
    u.DrawSideScaleX(false, c);
    u.DrawSideScaleZ(false, true, false, c);
    u.DrawPlanScaleY(false, true, false, c);
  }
  SetBarPen(c, platform::colors::Black, 5);
  for (const tSwaybarJigSide* s : {&r, &l}) {
    u.DrawLine3D(s->Static.Bar, s->Static.Mid, c);
    u.DrawPointLabel(s->Static.Mid, 7, "", c);
  }
  if (tbarDrawing) {
    SetBarPen(c, kFuchsia, 5);
    // The T's crosspiece is drawn as two lines meeting at the midpoint of the blades, followed by
    // its stem down to the bar's middle.
    u.DrawLine3D(r.Static.Blade, jig.BladeMid, c);
    u.DrawLine3D(l.Static.Blade, jig.BladeMid, c);
    u.DrawLine3D(jig.BladeMid, r.Static.Mid, c);
    u.DrawPointLabel(jig.BladeMid, 7, "", c);
  }
  for (const tSwaybarJigSide* s : {&r, &l}) {
    SetBarPen(c, kBlue, 3);
    u.DrawLine3D(s->Static.Bar, s->Static.Blade, c);
    if (!tbarDrawing) {
      SetBarPen(c, kBlue, 1);
      u.DrawLine3D(s->StaticFoot, s->Static.Blade, c);
    }
    SetBarPen(c, platform::colors::Black, 1);
    u.DrawLine3D(s->Static.Attach, s->Static.Blade, c);
  }
  if (tbarDrawing) {
    if (jig.HaveTbarPart) {
      const auto& p = jig.TbarPoints;
      SetBarPen(c, kMaroon, 3);
      // Point 1 is the junction: the line to point 0 is the stem, those to points 2 and 3 are the
      // arms. Point 2 belongs to the right drop link and point 3 to the left, as the last two
      // lines show.
      u.DrawLine3D(p[0], p[1], c);
      SetBarPen(c, kLime, 3);
      u.DrawLine3D(p[1], p[2], c);
      u.DrawLine3D(p[1], p[3], c);
      u.DrawPointLabel(p[2], 4, "", c);
      u.DrawPointLabel(p[3], 4, "", c);
      SetBarPen(c, platform::colors::Black, 1);
      u.DrawLine3D(p[3], l.Dynamic.Attach, c);
      u.DrawLine3D(p[2], r.Dynamic.Attach, c);
    }
  } else {
    // The solved position goes over the static one in the side's own colour, lime for left and
    // fuchsia for right, which the direction lines below use as well.
    for (const auto& [s, color] : {std::pair{&l, kLime}, {&r, kFuchsia}}) {
      SetBarPen(c, kMaroon, 2);
      u.DrawLine3D(s->Dynamic.Bar, s->Dynamic.Mid, c);
      u.DrawPointLabel(s->Dynamic.Mid, 7, "", c);
      SetBarPen(c, color, 2);
      u.DrawLine3D(s->Dynamic.Bar, s->Dynamic.Blade, c);
      u.DrawLine3D(s->DynamicFoot, s->Dynamic.Blade, c);
      SetBarPen(c, platform::colors::Black, 3);
      u.DrawLine3D(s->Dynamic.Attach, s->Dynamic.Blade, c);
    }
  }

  // The text starts just right of the middle, and row n lies n line heights down: with h = 16, row
  // 2 begins at 32.
  const int x = W / 2 + 5, h = c.TextHeight("X") + 2;
  const auto row = [&](int n, const std::string& text) { c.TextOut(x, n * h, text); };
  if (side == 0) {
    const auto values = [](const char* head, const tSwaybarJigSide& s, bool dynamic) {
      const double perp = dynamic ? s.DynamicPerp : s.StaticPerp, factor = dynamic ? s.DynamicFactor : s.StaticFactor;
      // Static and dynamic rows share the moved blade length, so their ratios have the same base.
      // A factor of 4.5 on a length of 5 shows 90 %; a length of 0.001 or less shows -99.
      return head + ResultText10(s.DynamicBlade) + ResultText10(perp) + ResultText10(factor) +
             ResultText10(s.DynamicBlade > 0.001 ? factor * 100.0 / s.DynamicBlade : -99.0) + " %";
    };
    row(2, "Drop-Link Force-Moment factors");
    row(3, "             Arm-length  Perp-Lng    Moment   Moment-Ratio");
    row(4, values("Left static  ", l, false));
    row(5, values("Left dynamic ", l, true));
    row(6, "Jig mement   " + ResultText15(l.StaticFactor) + ResultText15(l.DynamicFactor));
    row(8, values("Right static ", r, false));
    row(9, values("Right dynamic", r, true));
    row(10, "Jig mement   " + RealToText15(r.StaticFactor) + RealToText15(r.DynamicFactor));
    row(12, RightLeftText(jig));
  } else {
    const tSwaybarJigSide& s = side == 1 ? r : l;
    const std::string n = side == 1 ? "Right" : "Left";
    const platform::Color color = side == 1 ? kFuchsia : kLime;
    // Each direction test, the static one drawn wider; the rows go over all the lines.
    const auto lines = [&](const tJigBarPoints& p, const tJigDirectionResults& d, int width) {
      SetBarPen(c, color, width);
      u.DrawLine3D(p.Blade, d.Perp, c);
      SetBarPen(c, color, 1);
      u.DrawLine3D(d.Perp, d.Foot, c);
      u.DrawLine3D(p.Attach, d.Foot, c);
    };
    // Fills five rows from first on, so the static block takes rows 2 to 6 and the dynamic one 8
    // to 12, leaving row 7 empty between them. The Merge row also carries the distance from the
    // foot to the blade.
    const auto rows = [&](const tJigBarPoints& p, const tJigDirectionResults& d, int first, const std::string& tag) {
      row(first, n + " Blade " + tag + V(p.Blade));
      row(first + 1, n + " Cross " + tag + V(d.Cross));
      row(first + 2, n + " Shift " + tag + V(d.Perp));
      row(first + 3, n + " Merge " + tag + V(d.Foot) + RealToText10(GeoMath::PointDistance(d.Foot, p.Blade)));
      row(first + 4, n + " Refer " + tag + V(p.Attach));
    };
    lines(s.Static, s.DirectionStatic, 5);
    lines(s.Dynamic, s.DirectionDynamic, 3);
    rows(s.Static, s.DirectionStatic, 2, "Sta");
    rows(s.Dynamic, s.DirectionDynamic, 8, "Dyn");
  }
  // Leaves the canvas with a thin black pen instead of the last colour used.
  SetBarPen(c, platform::colors::Black, 1);
}

// Shows the left half's jig only, scaled by multiple as a percentage over the whole canvas.
void DrawSwaybarJigView(const tSwaybarJig& jig, double multiple, platform::Canvas& c) {
  c.pen = {};
  c.brush = {};
  c.Rectangle({0, 0, c.Width(), c.Height()});
  tJigAarmPlot plot;
  plot.ScalePercent = multiple;
  DrawJigAarmPlot(jig.Left.Jig, "ShowSides", plot, c.Width(), c.Height(), c);
}

}  // namespace bars
