/*
 * Analyses a suspension corner as four linkages and compares its design position with the last
 * solved one. Init prepares the boxes and clears the texts; PerformAnalysis then builds the
 * corners, feeds the linkages and fills Labels, a map from label name to finished text.
 * ShowStaticPoints, ShowDynamicPoints, SolveDesiredRight and DrawBox work on the members it
 * leaves, so they come after it. SolveDesiredRight loads the same boxes with a trial upper arm,
 * and a later DrawBox draws from that state. The marker kNoFourBarValue stands for a figure that
 * could not be computed and reads N/A, and HaveDynamic tells whether the solved corners hold
 * anything.
 */
#include "analyses/rollcentre/four_bar_dialog.h"

#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "analyses/rollcentre/four_bar_values.h"
#include "analyses/rollcentre/four_bar_views.h"
#include "analyses/rollcentre/front_view.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/trace.h"
#include "geometry/geo_point.h"
#include "jigs/jig_drawing_style.h"
#include "platform/messages.h"
#include "suspension/front_view_arms.h"
#include "suspension/solved_values.h"
#include "tables/reports/report_reading.h"
#include "tables/reports/two_positions.h"

using namespace four_bar_values;
using front_view::Direction;
using front_view::FromLine;
using front_view::OnAxisAt;

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
// Half of the factor above, so that multiplying it by the sum of two angles in radians gives their
// mean in degrees.
constexpr double kHalfDegreesPerRadian = 28.64788975654116;
// Smallest roll or steer that is reported to the user; smaller amounts are passed over as zero.
constexpr double kRollOrSteer = 0.0001;
const std::string kBreak = platform::kLineBreak;


// A figure not computed reads N/A in its field.
std::string T10(double v) { return ResultText10(v); }
std::string T15(double v) { return ResultText15(v); }
std::string Trim10(double v) { return ResultTrimmedText10(v); }
// Tests for the marker itself, since the trimmed conversion it calls is given a plain number.
std::string Trim15(double v) { return IsNoValue(v) ? "N/A" : RealToTrimmedText15(v); }
std::string V10(const t3Dpoint& p) { return ResultVectorText10(p); }
std::string V15(const t3Dpoint& p) { return T15(p.X) + T15(p.Y) + T15(p.Z); }

double Distance(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }

// The corner of the points A to F and the contact that `at` gives by number.
template <class PointAt>
tFourBarCorner CornerOf(const PointAt& at) {
  // Works for design and solved points alike, because the caller's function decides where a
  // numbered point comes from. Points 1 to 6 are A to F, and 13 is the contact.
  tFourBarCorner c;
  c.A = at(1), c.B = at(2), c.C = at(3), c.D = at(4), c.E = at(5), c.F = at(6), c.Contact = at(13);
  return c;
}

// The corner's points: design points (a left one where it stands) or the solved ones
// lowered by the ride.
tFourBarCorner DesignCorner(const TSuspensionGeometryRecord& g, bool left) {
  // Left points have their own numbers in the record, so the right-hand number is translated by
  // LeftTwin before the lookup.
  const auto at = [&](int n) { return TrueDesignPoint(g, left ? LeftTwin(n) : n); };
  return CornerOf(at);
}
tFourBarCorner SolvedCorner(const tSolvedCorner& corner, double ride) {
  const auto at = [&](int n) {
    // Taken as a copy, so that lowering it leaves the solver's corner as it was. With a ride of
    // 25, a point at Z = 200 comes out at 175.
    t3Dpoint p = corner.Point(n);
    p.Z -= ride;
    return p;
  };
  return CornerOf(at);
}

// The inner points at the stations of the design ball joints, the instant centre, the
// point under the centre of gravity, the upper length and the arm directions.
void BuildCorner(tFourBarCorner& c, const tFourBarCorner& design, double cgY, const std::string& caller) {
  // Both inner points use the design ball joints' X even for a solved corner, so the two positions
  // are compared at the same stations along the pivot axes. For a static corner, c and design are
  // the same object; this is sound because only A to F and the contact are read from it before
  // being set.
  c.LowerInner = OnAxisAt(c.A, c.C, design.B.X);
  c.UpperInner = OnAxisAt(c.D, c.F, design.E.X);
  c.UpperLength = Distance(c.E, c.UpperInner);
  c.LowerAngle = Direction(c.B, c.LowerInner);
  c.UpperAngle = Direction(c.E, c.UpperInner);
  c.InsCen = c.Contact;
  // An upper arm without a pivot axis or a length (a strut's top, points left at zero)
  // gives no line, and lines that do not meet no centre: neither is a point.
  const t3Dpoint mark{kNoFourBarValue, kNoFourBarValue, kNoFourBarValue, 0};
  // The length is measured in Y and Z only, as the front view sees it. An arm that runs purely
  // along X has no direction there and counts as missing.
  const bool upperArm = c.UpperInner.Y != kNoFourBarValue && c.UpperInner.Z != kNoFourBarValue &&
                        std::hypot(c.E.Y - c.UpperInner.Y, c.E.Z - c.UpperInner.Z) > 1e-6;
  // The marker replaces point, length and angle together, so later code may test UpperLength alone
  // to learn whether the corner has an upper arm.
  if (!upperArm) {
    c.UpperInner = mark;
    c.UpperLength = c.UpperAngle = kNoFourBarValue;
  }
  // The first test skips the crossing when the arm is missing, since its inner point now holds
  // markers that must not enter the arithmetic.
  if (!upperArm || !front_view::Cross(c.LowerInner, c.B, c.UpperInner, c.E, c.Contact.X, true, caller, c.InsCen)) {
    c.InsCen = c.KineUCG = mark;
    return;
  }
  // The line from the contact to the instant centre is read at the lateral place of the centre of
  // gravity. With the contact at Y = 700, Z = 0 and the centre at Y = -1300, Z = 200, the height
  // at Y = 0 is 200 * 700 / 2000 = 70.
  c.KineUCG = {c.Contact.X, cgY, front_view::HeightAt(c.Contact, c.InsCen, cgY), 0};
}

// The design centre of a five-link's virtual arms as the solver constructs it: each arm's
// pivot axis traced on the transverse plane of the contact and its joint carried along the
// axis to that plane (not the axis taken at the joint's own station). False, the centre
// left as it was, when an arm gives no line or the lines do not meet.
bool TracedCentre(tFourBarCorner& c, double cgY, const std::string& caller) {
  tArmTrace lower, upper;
  // The first pass tries both arms without a fallback, and the second retries only an arm that was
  // not found. One arm can therefore use the plain trace while the other uses the fallback.
  for (const tAxisFallback fallback : {tAxisFallback::None, tAxisFallback::ArmPlane}) {
    if (!lower.Found) ArmTrace(lower, c.A, c.C, c.B, c.Contact.X, caller, fallback);
    if (!upper.Found) ArmTrace(upper, c.D, c.F, c.E, c.Contact.X, caller, fallback);
  }
  double y = 0.0, z = 0.0;
  // The crossing is tried only when both traces exist, and it writes to local y and z, so c
  // changes only after success.
  if (!lower.Found || !upper.Found ||
      !GeoMath::IntersectTwoLines(lower.Axis.Y, lower.Axis.Z, lower.Joint.Y, lower.Joint.Z, upper.Axis.Y, upper.Axis.Z,
                                  upper.Joint.Y, upper.Joint.Z, false, caller, y, z))
    return false;
  c.InsCen = {c.Contact.X, y, z, 0};
  c.KineUCG = {c.Contact.X, cgY, front_view::HeightAt(c.Contact, c.InsCen, cgY), 0};
  return true;
}

// The crossing of the lower arm's front-view line with the line from the point under
// the centre of gravity to the contact: the instant centre that keeps the roll centre.
t3Dpoint DesiredCentre(const tFourBarCorner& c, const t3Dpoint& kineUCG) {
  t3Dpoint centre = c.Contact;
  front_view::Cross(c.LowerInner, c.B, kineUCG, c.Contact, c.Contact.X, true,
                    "GeoRC_4barTheoryUnit ShowStaticPoints Orig Kinematic Right", centre);
  return centre;
}

}  // namespace

void tFourBarDialogAnalysis::Init(const TSuspensionGeometryRecord& record) {
  FileName = record.Suspension_File_Name;
  Metric = record.Metric_Units;
  // Boxes, kinds and titles are matched by index, so the three must keep the same order.
  for (std::size_t n = 0; n < kFourBarBoxes; ++n)
    FourBars[n].Init(kRcFourBarKinds[n], Metric, FileName, kRcFourBarTitles[n]);
  Labels.clear();
  // Lets the note about a missing upper arm appear once more for the newly loaded record.
  UpperArmNoteSaid = false;
}

void tFourBarDialogAnalysis::Done() {
  for (tFourBarTheory& f : FourBars) f.Done();
}

// The order of the steps matters. Design corners come first because solved ones take their inner
// stations from them, the solved state is settled before any linkage is fed, and the angles and
// distances of step 5 are used again by steps 9 to 11. Most texts describe the right corner; the
// left one is built for the point panels.
void tFourBarDialogAnalysis::PerformAnalysis(const TSuspensionGeometryRecord& g) {
  Trace("GeoRC_4barTheoryUnit  PerformAnalysis");
  // 1, 2. The static corners; the centre of gravity at the right contact's station. Every
  // point under the centre of gravity is taken at its own lateral place: the left corner
  // is held where it stands, as the right one is.
  StaticRight = DesignCorner(g, false);
  StaticLeft = DesignCorner(g, true);
  CenterGravity = DesignPoint(g, 199);
  // Only X is replaced. The height calculations use the lateral place, and sharing the contact's X
  // puts the point in the transverse plane of the right contact.
  CenterGravity.X = StaticRight.Contact.X;
  CamberStatic = g.Camber_Setting_Loaded;
  BuildCorner(StaticRight, StaticRight, CenterGravity.Y, "GeoRCmovementUnit PerformAnalysis Orig Kinematic Right");
  BuildCorner(StaticLeft, StaticLeft, CenterGravity.Y, "GeoRCmovementUnit PerformAnalysis Orig Kinematic Left");
  // These layouts have no upper A-arm by nature. The flag silences the missing-arm message for
  // them and later makes their solved centres come from the solver.
  const bool noUpperArms = g.MacPherson_Type || g.RearAxle_Type || g.FiveLink_Type;
  // What the design corners cannot give, said once for both sides.
  std::vector<std::string> missing;
  for (const bool right : {true, false}) {
    const tFourBarCorner& c = right ? StaticRight : StaticLeft;
    const std::string side = right ? "right" : "left";
    if (!noUpperArms && IsNoValue(c.UpperLength))
      missing.push_back("The " + side +
                        " upper A-arm has no pivot axis or no length: its instant centre, roll centre, upper arm "
                        "and the linkages built on them are N/A.");
    // Point 7 is the strut's axis point, and E is its top. If they coincide in the front view the
    // axis has no direction. A rear axle is left out even if the strut flag is also set.
    const t3Dpoint G = TrueDesignPoint(g, right ? 7 : LeftTwin(7));
    if (g.MacPherson_Type && !g.RearAxle_Type && std::hypot(G.Y - c.E.Y, G.Z - c.E.Z) < 1e-6)
      missing.push_back("The " + side + " strut's top is its axis point: its instant centre and roll centre are N/A.");
  }
  // Findings for both sides are gathered first, so the user gets one message at most from this
  // check.
  if (!missing.empty()) platform::ShowMessage(platform::Lines(std::span<const std::string>(missing)));
  // A five-link's arms are the lines its links give: its design centres stand where the
  // solver finds them, however skewed the links' axes are.
  if (g.FiveLink_Type && !g.RearAxle_Type)
    for (tFourBarCorner* c : {&StaticRight, &StaticLeft})
      if (!TracedCentre(*c, CenterGravity.Y, "GeoRC_4barTheoryUnit five-link design centre"))
        c->InsCen = c->KineUCG = {kNoFourBarValue, kNoFourBarValue, kNoFourBarValue, 0};
  // A reference and not a copy, taken after the five-link centres were replaced, so everything
  // below sees the final design corner.
  const tFourBarCorner& s = StaticRight;
  // The last argument is the point and the first two give the line. These three feet, dropped from
  // the inner points, are handed to the linkages as extra lines.
  FootUpperArm = front_view::Foot(s.E, s.UpperInner, s.LowerInner);
  FootLowerContact = front_view::Foot(s.Contact, s.InsCen, s.LowerInner);
  FootUpperContact = front_view::Foot(s.Contact, s.InsCen, s.UpperInner);
  // 3. The last solved position; a file without one shows its design corner alone.
  const int last = LastResultPoint(g);
  HaveDynamic = last >= 0;
  // Reset before the branches: if the solved position is rejected, the three values stay zero and
  // do not keep those of an earlier run.
  dRide = Roll = Steer = 0.0;
  // The linkages move with both corners and the roll centre between them: a corner that
  // did not close leaves no solved position to analyse.
  const tSolvedPosition solved(g);
  if (HaveDynamic && solved.Computed() && !solved.BothClosed()) {
    // Cleared although a result exists, because one open corner is enough to make the comparison
    // impossible. Everything after this point then takes the design-only path.
    HaveDynamic = false;
    platform::ShowMessage(solved.NotClosedLine(!solved.Closed(true)) + " Only the design positions are analysed.");
  } else if (HaveDynamic) {
    const std::vector<double> v = ResultVector(g, last);
    dRide = v[kRide];
    Roll = v[kRoll];
    Steer = v[kSteer];
    // Roll and steer are only announced here; the analysis goes on with the solved position either
    // way.
    if (std::fabs(Roll) > kRollOrSteer) platform::ShowMessage("This file has Roll " + T15(Roll));
    if (std::fabs(Steer) > kRollOrSteer) platform::ShowMessage("This file has Steer" + T15(Steer));
  } else if (!solved.Computed() || last < 0) {
    platform::ShowMessage("GeoRC_4barTheoryUnit  PerformAnalysis  " + FileName +
                          " has no solved position: only its design positions are analysed.");
  }
  // 4. The solved corners, lowered by the ride.
  if (HaveDynamic) {
    DynamicRight = SolvedCorner(*solved.Corner(true), dRide);
    DynamicLeft = SolvedCorner(*solved.Corner(false), dRide);
    CamberDynamic = g.Results_Vector.at(kCamberRight);
    // The static corner is passed as the design, which keeps the solved inner points at the design
    // stations.
    BuildCorner(DynamicRight, StaticRight, CenterGravity.Y, "GeoRCmovementUnit Curr Kinematic Right");
    BuildCorner(DynamicLeft, StaticLeft, CenterGravity.Y, "GeoRCmovementUnit PerformAnalysis Curr Kinematic Left");
    // A car without upper A-arms (struts, links, an axle) has its centres where the solver
    // found them, not where arms it lacks would put them.
    if (noUpperArms)
      for (const bool right : {true, false}) {
        // Replaces the centre that BuildCorner just worked out or marked. The solver's centre is
        // lowered by the ride like the corner's other points, so the line from contact to centre
        // stays within one frame.
        tFourBarCorner& c = right ? DynamicRight : DynamicLeft;
        const auto ic = solved.Corner(right)->FrontViewCentre();
        c.InsCen = ic ? t3Dpoint{c.Contact.X, ic->Y, ic->Z - dRide, 0}
                      : t3Dpoint{kNoFourBarValue, kNoFourBarValue, kNoFourBarValue, 0};
        c.KineUCG = ic ? t3Dpoint{c.Contact.X, CenterGravity.Y, front_view::HeightAt(c.Contact, c.InsCen, CenterGravity.Y), 0}
                       : c.InsCen;
      }
  } else {
    // Emptied so that solved points from an earlier run cannot linger. Code below reads d only
    // when dyn is true or passes its fields on unread.
    DynamicRight = DynamicLeft = tFourBarCorner{};
    CamberDynamic = kNoFourBarValue;
  }
  const tFourBarCorner& d = DynamicRight;
  const bool dyn = HaveDynamic;
  // What a text shows of a value of the solved position: N/A without one.
  const auto D10 = [dyn](double v) { return dyn ? T10(v) : ResultText(kNoFourBarValue, 10, 3); };
  // Decides by dyn and not by the value, because callers pass differences. A marker minus a real
  // angle is no longer the marker and would otherwise be printed as a figure.
  const auto D15 = [dyn](double v) { return dyn ? T15(v) : ResultText(kNoFourBarValue, 15, 6); };
  const auto DTrim15 = [dyn](double v) { return dyn ? Trim15(v) : std::string("N/A"); };
  // 5. The angle at the instant centre, the lower inner point's distance from the upper
  // arm and the instant-centre length they estimate.
  const auto theta = [](const tFourBarCorner& c) {
    // Both directions run from an inner point towards the instant centre, so their difference is
    // the angle at which the two arm lines meet there.
    return Direction(c.UpperInner, c.InsCen) - Direction(c.LowerInner, c.InsCen);
  };
  ThetaStatic = theta(s);
  PerpStatic = FromLine(s.UpperInner, s.E, s.LowerInner);
  // A right triangle: the perpendicular distance divided by the tangent of the angle at the
  // centre. With 200 and 5 degrees the estimate is 200 / 0.08749, about 2286. Quot and the similar
  // helpers are used in place of bare operators because an operand may be the marker.
  EstimateStatic = Quot(PerpStatic, Tan(Rad(ThetaStatic)));
  ThetaDynamic = dyn ? theta(d) : kNoFourBarValue;
  PerpDynamic = dyn ? FromLine(d.UpperInner, d.E, d.LowerInner) : kNoFourBarValue;
  EstimateDynamic = Quot(PerpDynamic, Tan(Rad(ThetaDynamic)));
  Labels["StaticICanglesLabel"] = "IC-LowInner angles" + T10(ThetaStatic);
  Labels["DynamicICanglesLabel"] = D10(ThetaDynamic) + " differ" + D15(ThetaDynamic - ThetaStatic);
  Labels["StaticICperpLabel"] = "IC/Inner perp dist" + T10(PerpStatic);
  Labels["DynamicICperpLabel"] = D10(PerpDynamic) + " differ" + D15(PerpDynamic - PerpStatic);
  Labels["StaticICestimateLabel"] = "IC Length Estimate" + T10(EstimateStatic);
  Labels["DynamicICestimateLabel"] = D10(EstimateDynamic) + " differ";
  Labels["ICestimateDifferLabel"] = DTrim15(Diff(EstimateDynamic, EstimateStatic));

  // 8. Chassis and upright.
  tFourBarTheory& chassis = FourBars[kChassisBox];
  // The inner points form the base, fixed in the chassis, and the two ball joints form the moving
  // link, which is the upright. The contact and the point under the centre of gravity are added
  // points of these two links.
  chassis.SetBase(s.LowerInner, s.UpperInner);
  chassis.SetMove(s.B, s.E);
  chassis.SetMoveAdd(s.Contact, false);
  chassis.SetBaseAdd(s.KineUCG);
  chassis.SetBas2Add(CenterGravity, 0);
  chassis.SetExtra(s.LowerInner, FootUpperArm);
  const t3Dpoint ic4 = chassis.Determine4barInstantCenter();
  chassis.Determine4barInverseCenter();
  // Lines that do not meet give no angle.
  const auto angle = [](double a) { return a == kNoFourBarAngle ? kNoFourBarValue : a; };
  const double phi4s = angle(chassis.GetInsCenAngle());
  // Kept in a member because the desired analysis shows it again in its own distance text.
  ChassisICtoLowerInner = Distance(ic4, s.LowerInner);
  // Without a solved position every linkage is analysed in its static position only.
  for (tFourBarTheory& f : FourBars) f.SetStaticOnly(!dyn);
  double phi4d = kNoFourBarValue, camberEstimate = kNoFourBarValue, ld = kNoFourBarValue;
  t3Dpoint ic4d;
  if (dyn) {
    // The "Alter" calls give the linkage its second position, and the base also receives the ride
    // between the two.
    chassis.SetBaseAlter(d.LowerInner, d.UpperInner, dRide);
    chassis.SetMoveAlter(d.B, d.E, true);
    chassis.SetMoveAddA(d.Contact);
    chassis.SetBaseAddA(d.KineUCG);
    chassis.SetBas2AddA(CenterGravity);
    ic4d = chassis.Determine4barInstantCenterAlter();
    chassis.Determine4barInverseCenterAlter();
    phi4d = angle(chassis.GetInsCenAngleAlter());
    // The lower arm's turn drives the estimate, and the camber change is passed with it. Both are
    // static minus solved, so their signs agree.
    camberEstimate = chassis.EstimateMoveOneRotation("Camber change", s.LowerAngle - d.LowerAngle, dRide,
                                                     CamberStatic - CamberDynamic);
    ld = Distance(ic4d, d.Contact);
  }
  const double phiS = s.UpperAngle - s.LowerAngle, phiD = dyn ? d.UpperAngle - d.LowerAngle : kNoFourBarValue;
  const double ps = FromLine(s.E, s.UpperInner, s.LowerInner);
  const double pd = dyn ? FromLine(d.E, d.UpperInner, d.LowerInner) : kNoFourBarValue;
  // Measured from the centre this linkage found, not from the corner's own InsCen. The solved
  // length ld is taken the same way, so that the two can be compared.
  const double ls = Distance(ic4, s.Contact);
  const double guessS = Quot(ps, Tan(Rad(phiS))), guessD = Quot(pd, Tan(Rad(phiD)));
  chassis.Calculate4barEstimates();
  Labels["StaticInsCenAngleLabel"] = T15(phi4s) + " degrees";
  Labels["DynamicInsCenAngleLabel"] = D15(phi4d) + D15(phi4d - phi4s);
  Labels["ChassisInsCenLabel"] = "Chassis Instant Center   " + V10(ic4);
  Labels["ChassisAnglesLabel"] = "Chassis4bar IC-CP angles " + D15(phiD) + D15(phiD - phiS) + " degrees";
  Labels["ChassisEstLngLabel"] = "Chassis4bar IC-CP lengths" + D15(ld) + D15(ld - ls);
  Labels["ChassisEst4barLabel"] = "Chassis4bar Estimate " + D15(camberEstimate);
  Labels["ChassisLowerPerpLabel"] = "LowerPerp " + Trim10(ps);
  Labels["ChassisGuessLabel"] = "Chassis4bar Guesses  " + T15(guessS) + D15(guessD) + D15(Diff(guessD, guessS));
  // Shows the solved camber, the static one and two simple predictions that treat ride over centre
  // length as an angle in radians. With a ride of 25 and a length of 2000 the first adds 57.296 *
  // 0.0125 = 0.716 degrees. If the solved length is 1800, the second adds the mean of both
  // quotients, 28.648 * (0.0125 + 0.01389) = 0.756.
  Labels["ChassisCamberLabel"] =
      "Camber dRide" + D15(CamberDynamic) + T10(CamberStatic) +
      D10(Sum(CamberStatic, Quot(kDegreesPerRadian * dRide, ls))) +
      D15(Sum(CamberStatic, Prod(kHalfDegreesPerRadian, Sum(Quot(dRide, ls), Quot(dRide, ld))))) + " degrees";

  // 9. Lower and upper A-arm.
  tFourBarTheory& lowerUpper = FourBars[kLowerUpperBox];
  // Here the lower arm is the base and the upper arm the moving link, each given from its inner
  // point to its ball joint.
  lowerUpper.SetBase(s.LowerInner, s.B);
  lowerUpper.SetMove(s.UpperInner, s.E);
  lowerUpper.SetMoveAdd(s.Contact, true);
  lowerUpper.SetBaseAdd(s.KineUCG);
  lowerUpper.SetBas2Add(CenterGravity, 0);
  lowerUpper.SetExtra(s.LowerInner, FootUpperArm);
  const t3Dpoint ic5 = lowerUpper.Determine4barInstantCenter();
  lowerUpper.Determine4barInverseCenter();
  // Turn of the lower arm per unit of ride, in radians per millimetre or inch. Multiplied by the
  // ride it gives an angle, and by the distance to the inner point a length.
  ChassisRatio = lowerUpper.GetBaseOneRatio(false);
  if (dyn) {
    lowerUpper.SetBaseAlter(d.LowerInner, d.B, dRide);
    lowerUpper.SetMoveAlter(d.UpperInner, d.E, true);
    lowerUpper.SetMoveAddA(d.Contact);
    lowerUpper.SetBaseAddA(d.KineUCG);
    lowerUpper.SetBas2AddA(CenterGravity);
    lowerUpper.Determine4barInstantCenterAlter();
    lowerUpper.Determine4barInverseCenterAlter();
  }
  // Prod turns the sign in place of a unary minus, so that a marker is not changed into an
  // ordinary number.
  const double change9 = Prod(-1.0, lowerUpper.EstimateBaseTwoRotation("LowerAarmFourBar: Upper A-arm change", dRide));
  const double alphaS = s.UpperAngle - s.LowerAngle, alphaD = phiD;
  const double lengthS = Quot(PerpStatic, Tan(Rad(ThetaStatic)));
  const double lengthD = Quot(PerpDynamic, Tan(Rad(ThetaDynamic)));
  // Keeps the static perpendicular and changes only the angle. With 200, 5 degrees and a change of
  // 0.5 the length is 200 / tan(5.5), about 2077, against 2286 before, so the offset below is
  // about -209.
  const double estimate9 = Quot(PerpStatic, Tan(Rad(Sum(ThetaStatic, change9))));
  Offsets[kLowerUpperBox] = Diff(estimate9, lengthS);
  lowerUpper.Calculate4barEstimates();
  Labels["CrudLabel"] = T10(ChassisRatio) + (Metric ? " radians/mm" : " radians/inch");
  Labels["CrudDistanceLabel"] = T15(Prod(dRide, ChassisRatio)) + T10(ChassisICtoLowerInner) +
                                T15(Prod(Prod(dRide, ChassisRatio), ChassisICtoLowerInner));
  Labels["LowerAarmInsCenLabel"] = "Ins Cen" + V10(ic5);
  Labels["LowerAarmAnglesLabel"] = "Angles " + T15(alphaS) + T15(change9) + D15(alphaD - alphaS);
  Labels["LowerAarmAngleXLabel"] =
      "Actual " + T15(ThetaStatic) + D15(ThetaDynamic) + D15(ThetaDynamic - ThetaStatic) + " degrees";
  Labels["LowerAarmEst4barLabel"] = "Est4bar" + T15(change9) + T15(estimate9) + " differ";
  Labels["LowerAarmEst4barDifferLabel"] = Trim15(Diff(estimate9, lengthS));
  Labels["LowerAarmLengthLabel"] = "length " + T15(lengthS) + D15(lengthD) + " differ";
  Labels["LowerAarmLengthDifferLabel"] = DTrim15(Diff(lengthD, lengthS));
  Labels["LowerAarmEstimateLabel"] =
      "InsCen length " + Trim10(lengthS) + " + " + Trim10(Offsets[kLowerUpperBox]) + " * Ride";

  // 10, 11. Each A-arm against the line from the instant centre to the contact; the
  // roll centre is held where it was (the static point under the centre of gravity).
  const auto contactLinkage = [&](tFourBarBox box, const t3Dpoint& pivot, const t3Dpoint& joint,
                                  const t3Dpoint& otherJoint, const t3Dpoint& otherPivot, const t3Dpoint& foot,
                                  const t3Dpoint& pivotD, const t3Dpoint& jointD, const t3Dpoint& otherJointD,
                                  const t3Dpoint& otherPivotD, const char* label) {
    // Loads one arm as the base and the line from the point under the centre of gravity to the
    // contact as the moving link. The other arm's joint and pivot are added points. The caller
    // swaps the two arms to get the second linkage.
    tFourBarTheory& f = FourBars[box];
    f.SetBase(pivot, joint);
    f.SetMove(s.KineUCG, s.Contact);
    f.SetMoveAdd(otherJoint, true);
    f.SetBaseAdd(otherPivot);
    f.SetBas2Add(CenterGravity, 1);
    f.SetExtra(pivot, foot);
    const t3Dpoint centre = f.Determine4barInstantCenter();
    f.Determine4barInverseCenter();
    if (dyn) {
      f.SetBaseAlter(pivotD, jointD, dRide);
      // The static point is used for the solved position on purpose: it is what holds the roll
      // centre in place, and only the contact moves.
      f.SetMoveAlter(s.KineUCG, d.Contact, false);
      f.SetMoveAddA(otherJointD);
      f.SetBaseAddA(otherPivotD);
      f.SetBas2AddA(CenterGravity);
      f.Determine4barInstantCenterAlter();
      f.Determine4barInverseCenterAlter();
    }
    // Called with or without a solved position; without one the ride is zero and the box was set
    // to static only.
    const double change = f.EstimateBaseTwoRotation(label, dRide);
    return std::pair{centre, change};
  };
  const auto [ic6, change10] = contactLinkage(kLowerContactBox, s.LowerInner, s.B, s.E, s.UpperInner,
                                              FootLowerContact, d.LowerInner, d.B, d.E, d.UpperInner,
                                              "LowerAarmContact: IC-CP change");
  const double contactAngleS = Direction(s.Contact, s.InsCen);
  const double betaS = s.LowerAngle - contactAngleS;
  const double betaD = dyn ? d.LowerAngle - Direction(d.Contact, d.InsCen) : kNoFourBarValue;
  // The direct distance from the lower inner point to the centre, unlike step 9, which derives its
  // length from the perpendicular and the tangent.
  const double length10S = Distance(s.LowerInner, s.InsCen);
  const double length10D = dyn ? Distance(d.LowerInner, d.InsCen) : kNoFourBarValue;
  const double estimate10 = Quot(PerpStatic, Tan(Rad(Sum(ThetaStatic, change10))));
  // The sign is opposite to that of step 9: a shorter estimate gives a positive offset here.
  // DrawBox hands this value to the movement drawing, so a change of sign would show there.
  Offsets[kLowerContactBox] = Prod(-1.0, Diff(estimate10, length10S));
  Labels["LowerAarmInsCenTanCenLabel"] = "Tax Cen" + V10(ic6);
  Labels["LowerAarmInsCen4barAnglesLabel"] = "Angles " + T15(betaS) + D15(betaD) + D15(betaD - betaS);
  Labels["LowerAarmInsCen4barAngleXLabel"] =
      "Actual " + T15(ThetaStatic) + D15(ThetaDynamic) + D15(ThetaDynamic - ThetaStatic) + " degrees";
  Labels["LowerAarmInsCen4barEstimateLabel"] = "Est4bar" + T15(change10) + T15(estimate10);
  Labels["LowerAarmInsCenEst4barLabel"] = T15(Diff(estimate10, length10S));
  Labels["LowerAarmInsCen4barLengthLabel"] = "Length " + T15(length10S) + D15(length10D) + D15(length10D - length10S);
  Labels["LowerAarmInsCenEstimateLabel"] =
      "InsCen length " + Trim10(length10S) + " + " + Trim10(Offsets[kLowerContactBox]) + " * Ride";

  // The same linkage with the arms exchanged: the upper arm is the base, and the lower ball joint
  // and inner point become the added ones.
  const auto [ic7, change11] = contactLinkage(kUpperContactBox, s.UpperInner, s.E, s.B, s.LowerInner,
                                              FootUpperContact, d.UpperInner, d.E, d.B, d.LowerInner,
                                              "UpperAarmContact: IC-CP change");
  (void)ic7;
  // Divides by the angle in radians, not by its tangent, which is close for small angles. A
  // distance of 300 at 6 degrees gives 300 / 0.10472, about 2865.
  const double length11 = Quot(Distance(s.LowerInner, s.KineUCG), Rad(alphaS));
  const double estimate11 = Quot(PerpStatic, Tan(Rad(Sum(ThetaStatic, change11))));
  Offsets[kUpperContactBox] = Prod(-1.0, Diff(estimate11, length11));
  // The same label shows the upper linkage's estimate after the lower one's.
  Labels["LowerAarmInsCenEstimateLabel"] =
      "InsCen length " + Trim10(length11) + " + " + Trim10(Offsets[kUpperContactBox]) + " * Ride";
}

// Only writes texts from the corners already built. The title, the ride and the centre distances
// belong to the right panel, so a call for the left panel alone leaves them untouched.
void tFourBarDialogAnalysis::ShowStaticPoints(bool leftPanel, bool rightPanel) {
  const auto panel = [this](const std::string& side, const tFourBarCorner& c) {
    Labels[side + "LowerBJLabel"] = V10(c.B);
    Labels[side + "LowerInnerLabel"] = V10(c.LowerInner);
    Labels[side + "UpperBJLabel"] = V10(c.E);
    Labels[side + "UpperInnerLabel"] = V10(c.UpperInner);
    Labels[side + "ContactLabel"] = V10(c.Contact);
    Labels[side + "KinematicLabel"] = V10(c.InsCen);
    Labels[side + "KineUCGLabel"] = V10(c.KineUCG);
    Labels[side + "UpperLengthLabel"] = "Upper length " + T10(c.UpperLength);
  };
  if (leftPanel) panel("Left", StaticLeft);
  if (!rightPanel) return;
  panel("Right", StaticRight);
  const tFourBarCorner& s = StaticRight;
  Labels["TitleLabel"] = FileName;
  Labels["dRideLabel"] = "dRide" + T10(dRide);
  Labels["StaticInsCenLabel"] = V10(s.InsCen);
  Labels["StaticICtoLowerBJLabel"] = "IC to Lower BJnt " + T10(Distance(s.InsCen, s.B));
  Labels["StaticICtoLowerInnerLabel"] = "IC to Lower Inner" + T10(Distance(s.InsCen, s.LowerInner));
  // For the static corner the roll centre to keep is its own, so the desired centre is built from
  // that corner's point under the centre of gravity.
  const t3Dpoint desired = DesiredCentre(s, s.KineUCG);
  Labels["StaticDesiredInsCenLabel"] = V10(desired);
  Labels["StaticDesiredICtoLowerBJLabel"] = "Desired IC length" + T10(Distance(desired, s.B));
}

void tFourBarDialogAnalysis::ShowDynamicPoints(bool leftPanel, bool rightPanel) {
  const auto panel = [this](const std::string& side, const tFourBarCorner& c) {
    // The test is on HaveDynamic because an empty corner holds ordinary default coordinates, which
    // would look like real points.
    const auto text = [this](const t3Dpoint& p) { return HaveDynamic ? V10(p) : std::string("N/A"); };
    Labels["Dyn" + side + "LowerBJLabel"] = text(c.B);
    Labels["Dyn" + side + "LowerInnerLabel"] = text(c.LowerInner);
    Labels["Dyn" + side + "UpperBJLabel"] = text(c.E);
    Labels["Dyn" + side + "UpperInnerLabel"] = text(c.UpperInner);
    Labels["Dyn" + side + "ContactLabel"] = text(c.Contact);
    Labels["Dyn" + side + "KinematicLabel"] = text(c.InsCen);
    Labels["Dyn" + side + "KineUCGLabel"] = text(c.KineUCG);
  };
  if (leftPanel) panel("Left", DynamicLeft);
  if (rightPanel) panel("Right", DynamicRight);
  const tFourBarCorner &s = StaticRight, &d = DynamicRight;
  // Each comparison text is overwritten with N/A, so figures from an earlier solved file cannot
  // remain in Labels. These texts are set whichever panels were asked for.
  if (!HaveDynamic) {
    for (const char* name : {"DynamicInsCenLabel", "DynamicICtoLowerBJLabel", "ICtoLowerBJdifferLabel",
                             "DynamicICtoLowerInnerLabel", "ICtoLowerInnerDifferLabel", "DynamicDesiredInsCenLabel",
                             "DynamicDesiredICtoLowerBJLabel", "DesiredICdifferLabel"})
      Labels[name] = "N/A";
    return;
  }
  // Each length is measured within its own position, and the difference shown is solved minus
  // static, so a positive figure means the centre moved away from the joint.
  const double toB = Distance(d.InsCen, d.B), toBs = Distance(s.InsCen, s.B);
  const double toLI = Distance(d.InsCen, d.LowerInner), toLIs = Distance(s.InsCen, s.LowerInner);
  Labels["DynamicInsCenLabel"] = V10(d.InsCen);
  Labels["DynamicICtoLowerBJLabel"] = T10(toB) + " differ";
  Labels["ICtoLowerBJdifferLabel"] = Trim15(toB - toBs);
  Labels["DynamicICtoLowerInnerLabel"] = T10(toLI) + "  differ";
  Labels["ICtoLowerInnerDifferLabel"] = Trim15(toLI - toLIs);
  // The desired centre of the solved position keeps the design point under the centre of gravity.
  const t3Dpoint desiredS = DesiredCentre(s, s.KineUCG), desiredD = DesiredCentre(d, s.KineUCG);
  const double lengthD = Distance(desiredD, d.B);
  Labels["DynamicDesiredInsCenLabel"] = V10(desiredD);
  Labels["DynamicDesiredICtoLowerBJLabel"] = T10(lengthD) + " differ";
  Labels["DesiredICdifferLabel"] = Trim15(lengthD - Distance(desiredS, s.B));
}

// Rescales the right upper arm about its ball joint E, which stays put, so the pivot axis moves
// parallel to itself. From a length of 300 to 330, k is 1.1 and a pivot 280 from E laterally goes
// to 308. UpperLength must be a real length, which SolveDesiredRight checks first.
void tFourBarDialogAnalysis::DoAlteredUpperAarm(double length) {
  const tFourBarCorner& s = StaticRight;
  const double k = length / s.UpperLength;
  const auto scaled = [&](const t3Dpoint& P) {
    return t3Dpoint{s.E.X + k * (P.X - s.E.X), s.E.Y + k * (P.Y - s.E.Y), s.E.Z + k * (P.Z - s.E.Z), P.ID};
  };
  DesiredD = scaled(s.D);
  DesiredF = scaled(s.F);
  // Scaling about E keeps the plane through E's X in place, so the new inner point lies at exactly
  // the requested distance from E.
  DesiredUpperInner = OnAxisAt(DesiredD, DesiredF, s.E.X);
  platform::ShowMessage("DoAlteredUpperAarm with length" + T15(length) + kBreak + "OrigUpperLngR is" +
                        T15(s.UpperLength) + kBreak + "Original D F_R  " + V15(s.D) + kBreak + "Original F R_R  " +
                        V15(s.F) + kBreak + "DesiredDupperF_R" + V15(DesiredD) + kBreak + "DesiredFupperR_R" +
                        V15(DesiredF) + kBreak + "DesiredUpperIN_R" + V15(DesiredUpperInner));
}

// Repeats the linkages with the trial inner point in place of the upper arm's own. It needs
// DesiredUpperInner from DoAlteredUpperAarm and a solved right corner, since it reads DynamicRight
// without asking HaveDynamic. The boxes are overwritten, so PerformAnalysis has to run again to
// bring back the original linkages.
void tFourBarDialogAnalysis::DesiredFourBarAnalysis() {
  const tFourBarCorner &s = StaticRight, &d = DynamicRight;
  const t3Dpoint& ui = DesiredUpperInner;
  const t3Dpoint& cg = CenterGravity;
  const double lowerChange = s.LowerAngle - d.LowerAngle;
  const double alphaS = s.UpperAngle - s.LowerAngle, alphaD = d.UpperAngle - d.LowerAngle;
  // The lower and upper A-arm linkage with the moved upper inner point comes first: its
  // ratio is what the chassis report shows.
  tFourBarTheory& lowerUpper = FourBars[kLowerUpperBox];
  lowerUpper.SetBase(s.LowerInner, s.B);
  lowerUpper.SetMove(ui, s.E);
  lowerUpper.SetMoveAdd(s.E, true);
  lowerUpper.SetBaseAdd(s.KineUCG);
  lowerUpper.SetBas2Add(cg, 0);
  lowerUpper.Determine4barInstantCenter();
  lowerUpper.Determine4barInverseCenter();
  const double ratio = lowerUpper.GetBaseOneRatio(false);
  // 1. Chassis and upright.
  tFourBarTheory& chassis = FourBars[kChassisBox];
  chassis.SetBase(s.LowerInner, ui);
  chassis.SetMove(s.B, s.E);
  chassis.SetBaseAdd(s.KineUCG);
  chassis.SetMoveAdd(s.Contact, false);
  chassis.SetBas2Add(cg, 0);
  const t3Dpoint icw = chassis.Determine4barInstantCenter();
  chassis.Determine4barInverseCenter();
  // The trial point is used in both positions, while the lower inner point comes from the solved
  // corner.
  chassis.SetBaseAlter(d.LowerInner, ui, dRide);
  chassis.SetMoveAlter(d.B, d.E, true);
  chassis.SetBaseAddA(d.KineUCG);
  chassis.SetMoveAddA(d.Contact);
  chassis.SetBas2AddA(cg);
  const t3Dpoint icwd = chassis.Determine4barInstantCenterAlter();
  chassis.Determine4barInverseCenterAlter();
  const auto angleTo = [](const t3Dpoint& centre, const t3Dpoint& contact) {
    // YAngle's result is taken as radians and turned into degrees here, because the guesses below
    // pass the angle through Rad again.
    return YAngle(-(centre.Y - contact.Y), centre.Z - contact.Z) * kDegreesPerRadian;
  };
  const double a = angleTo(icw, s.Contact), e = FromLine(icw, s.Contact, s.LowerInner);
  const double estLng = Distance(icw, s.Contact), guess = Quot(e, Rad(a));
  const double aA = angleTo(icwd, d.Contact), eA = FromLine(icwd, d.Contact, d.LowerInner);
  const double estLngA = Distance(icwd, d.Contact);
  const double est4bar =
      chassis.EstimateMoveOneRotation("Camber change", lowerChange, dRide, CamberStatic - CamberDynamic);
  // Applies the estimated change to the static angle but uses the solved perpendicular, so the
  // guess reflects both movements.
  const double guess2 = Quot(eA, Rad(Diff(a, est4bar)));
  platform::ShowMessage(platform::Lines(
      {"ChassisFourBar/Desired analysis: dRide" + T10(dRide), "InsCen  " + V10(icw), "Contact " + V10(s.Contact),
       "angle   " + T15(a), "EstLng  " + T15(estLng), "BaseOneRatio" + T15(ratio), "BaseOneA" + V10(d.LowerInner),
       "MoveOneA" + V10(d.UpperInner), "BaseTwoA" + V10(d.B), "MoveTwoA" + V10(ui), "InsCenA " + V10(icwd),
       "Contact " + V10(d.Contact), "angle   " + T15(aA) + T15(aA - a), "EstLngA " + T15(estLngA) + T15(estLngA - estLng),
       "Est4bar " + T15(est4bar), "Guess" + T15(guess) + T15(guess2) + T15(Diff(guess2, guess))}));
  // 2. Lower and upper A-arm, the solved position.
  Labels["CrudLabel"] += T10(ratio);
  Labels["CrapDistanceLabel"] =
      T15(Prod(dRide, ratio)) + T10(ChassisICtoLowerInner) + T15(Prod(Prod(dRide, ratio), ChassisICtoLowerInner));
  lowerUpper.SetBaseAlter(d.LowerInner, d.B, dRide);
  lowerUpper.SetMoveAlter(ui, d.E, true);
  lowerUpper.SetMoveAddA(d.Contact);
  lowerUpper.SetBaseAddA(d.KineUCG);
  lowerUpper.SetBas2AddA(cg);
  lowerUpper.Determine4barInstantCenterAlter();
  lowerUpper.Determine4barInverseCenterAlter();
  const double innerDistance = Distance(s.UpperInner, s.LowerInner);
  const double change = lowerUpper.EstimateMoveOneRotation("Upper A-arm change", lowerChange, dRide, alphaS - alphaD);
  // Arc lengths over small angles: 200 at 6 degrees gives about 1910, and with a change of 0.5
  // degrees about 1763, so the difference shown is near -147.
  const double l1 = Quot(innerDistance, Rad(alphaS)), l2 = Quot(innerDistance, Rad(Sum(alphaS, change)));
  Labels["CrapLabel"] = T10(Diff(l2, l1));
  platform::ShowMessage("LowerAarmFourBar/Desired  A-Arm IC length analysis" + kBreak + "Angles " + T15(alphaS) +
                        T15(change) + kBreak + "length " + T15(l1) + T15(l2) + T15(Diff(l2, l1)));
  // 3, 4. Each A-arm against the line from the instant centre to the contact.
  for (const tFourBarBox box : {kLowerContactBox, kUpperContactBox}) {
    tFourBarTheory& f = FourBars[box];
    f.SetBase(s.LowerInner, s.B);
    f.SetMove(s.Contact, s.KineUCG);
    f.SetMoveAdd(s.KineUCG, true);
    f.SetBas2Add(cg, 1);
    f.Determine4barInstantCenter();
    f.Determine4barInverseCenter();
    f.SetBaseAlter(d.LowerInner, d.B, dRide);
    f.SetMoveAlter(s.KineUCG, d.Contact, false);
    f.SetBas2AddA(cg);
    f.Determine4barInstantCenterAlter();
    f.Determine4barInverseCenterAlter();
    const double turn = f.EstimateMoveOneRotation("Upper A-arm change", lowerChange, dRide, alphaS - alphaD);
    const double toUCG = Distance(s.LowerInner, s.KineUCG);
    const double m1 = Quot(toUCG, Rad(alphaS)), m2 = Quot(toUCG, Rad(Sum(alphaS, turn)));
    platform::ShowMessage("UCG IC length analysis" + kBreak + "Angles" + T15(alphaS) + T15(turn) + kBreak + "length" +
                          T15(m1) + T15(m2) + T15(Diff(m2, m1)));
  }
}

// Entry point for a trial length. A car without a right upper arm is turned away before the
// division by UpperLength, with one message per Init and silently after that.
void tFourBarDialogAnalysis::SolveDesiredRight(double length) {
  if (IsNoValue(StaticRight.UpperLength)) {
    if (!UpperArmNoteSaid)
      platform::ShowMessage(
          "The four-bar trial alters the right upper A-arm, which this car does not have: it is N/A here.");
    UpperArmNoteSaid = true;
    return;
  }
  // The five reports of a trial come in one window.
  platform::InOneBox([&] {
    // Must run first, as it sets the trial inner point that the analysis reads. It needs design
    // points only, so its report appears even without a solved position.
    DoAlteredUpperAarm(length);
    if (HaveDynamic) DesiredFourBarAnalysis();
    else platform::ShowMessage("The four-bar trial needs a solved position: compute the file first.");
  });
}

void tFourBarDialogAnalysis::DrawBox(tFourBarBox box, int detailLevel, double scale, platform::Canvas& canvas,
                                     int width, int height) {
  // The filled rectangle wipes the previous picture and leaves a black border, so it has to be
  // drawn before the linkage.
  canvas.pen = {jig_drawing::kBlack};
  canvas.brush = {jig_drawing::kWhite};
  canvas.Rectangle({0, 0, width, height});
  tFourBarTheory& f = FourBars[box];
  f.DrawFourBar(box == kChassisBox ? 1 : 2, detailLevel, scale, false, false, 0, 0, width, height, canvas);
  f.DrawValues(canvas, dRide);
  // Only the two contact linkages draw a movement value; the offset of the lower and upper arm box
  // is used in its text alone.
  if (box == kLowerContactBox || box == kUpperContactBox) f.DrawMovementValue(canvas, dRide, Offsets[box]);
}
