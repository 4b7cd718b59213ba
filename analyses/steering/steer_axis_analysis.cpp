/*
 * Works out the steering axis of each front corner from the solved model and writes what follows
 * from it as a text report. Activate copies the record, opens the parts and the solver and runs
 * PerformAnalysis, which fills one tSteerAxisSide per side and writes its lines straight after.
 * Within a side the order matters: joints first, then the axis angles, the parts for steering, the
 * tie-rod ratios and last the Ackermann and locked-wheel results. An open corner stops after its
 * contact point, and an axis through virtual joints stops after the ratios. Deactivate releases
 * the parts and the solver.
 */
#include "analyses/steering/steer_axis_analysis.h"

#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "suspension/solver_model.h"
#include "tables/reports/report_reading.h"

namespace {

constexpr double kRadToDeg = 180.0 / std::numbers::pi;
constexpr double kDegToRad = std::numbers::pi / 180.0;
constexpr const char* kCallerText = "VodUravaDaze: PerformAnalysis";
// A steering arm closer than this to fore and aft in plan (radians) aims at no point of
// the centreline: the straight-ahead tolerance of the stored Ackermann.
constexpr double kArmAims = 0.01;
// The steer parts: the joints twice each (the rotation point is the lower one), the
// tie-rod outer point, the locked-wheel point, the hub centre and the hub extension.
constexpr int kSteerLastPoint = 8;
// The tire parts: N, H, K, the outline's 50 points and the steer part's rotation point.
constexpr int kTireTurnPoint = 53;

// The angle of the plane vector (x, y) in radians, from -pi/2 to 3pi/2.
double Ang(double x, double y) { return GeoMath::AngleOfVector(y, x); }

t3Dpoint PointOf(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }

// Halves the sum of each coordinate; the point's fourth member is set to 0, as for the other
// points made here.
t3Dpoint Mid(const t3Dpoint& a, const t3Dpoint& b) {
  return {(a.X + b.X) * 0.5, (a.Y + b.Y) * 0.5, (a.Z + b.Z) * 0.5, 0};
}

// The point halfway between the closest points of two links' lines.
t3Dpoint VirtualJoint(const t3Dpoint& a1, const t3Dpoint& a2, const t3Dpoint& b1, const t3Dpoint& b2) {
  t3Dpoint s, t;
  // The two lines need not meet, so s and t are the nearest point on each, and the joint is put
  // midway between them.
  GeoMath::MinimumDistanceBetweenLines(a1, a2, b1, b2, s, t);
  return Mid(s, t);
}

// The unit normal of the plane through three points, turned upward; a plane standing
// upright (a wheel without caster: B, E and N at one X) has a level normal. Three points
// on a line have none: the zero vector.
t3Dpoint UpwardNormal(const t3Dpoint& a, const t3Dpoint& b, const t3Dpoint& c) {
  const double ux = b.X - a.X, uy = b.Y - a.Y, uz = b.Z - a.Z;
  const double vx = c.X - a.X, vy = c.Y - a.Y, vz = c.Z - a.Z;
  // The cross product of the two edges. Its direction depends on the order of the points, which is
  // why the sign is settled below.
  t3Dpoint n{uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx, 0};
  const double length = std::sqrt(n.X * n.X + n.Y * n.Y + n.Z * n.Z);
  // Written as a negated test so that a length that is not a number also gives the zero vector.
  if (!(length > 0.0)) return {};
  // A Z of exactly zero counts as upward, so a level normal keeps the direction the order of the
  // points gave it.
  const double sense = n.Z < 0.0 ? -1.0 : 1.0;
  return {sense * n.X / length, sense * n.Y / length, sense * n.Z / length, 0};
}

// A coordinate of the tie rod's line S-T at a lateral place; the mark -99 when the line
// runs fore and aft (S.Y = T.Y).
double OnTieRod(const t3Dpoint& S, const t3Dpoint& T, double y, double t3Dpoint::*c) {
  // The member pointer chooses X or Z. For S at Y 20, X 4 and T at Y 10, X 2, the place Y 15 gives
  // X 3.
  return GeoMath::InterpolateLinear(S.Y, S.*c, T.Y, T.*c, y);
}

// The numbers of one side's lines: N/A throughout for a corner that did not close.
struct tSideText {
  // Set from the side's Closed flag, so one writer serves both cases and the report keeps the same
  // lines for an open corner.
  bool closed;
  std::string R10(double v) const { return closed ? RealToText10(v) : ResultText10(kNoReportValue); }
  std::string R15(double v) const { return closed ? RealToText15(v) : ResultText(kNoReportValue, 15, 6); }
  std::string Point(const t3Dpoint& p) const { return R10(p.X) + "  " + R10(p.Y) + "  " + R10(p.Z); }
  // A point with its height in the wider field.
  std::string PointZ15(const t3Dpoint& p) const { return R10(p.X) + "  " + R10(p.Y) + "  " + R15(p.Z); }
};

}  // namespace

// Points come in pairs, one on each face of the tire, every 15 degrees from the top. Point 7 has 7
// / 2 = 3 steps, 45 degrees, and being odd lies a rim width lower in Y than point 6. The 50 points
// make 25 pairs, the last one at 360 degrees closing the ring.
t3Dpoint TireOutlinePoint(const tSteerAxisSide& s, double rimWidth, int k) {
  const double a = 15.0 * (k / 2) * kDegToRad, Rt = s.H.Z - s.CP.Z;
  // The cosine also scales the sideways distance from contact to hub, so the ring leans with the
  // wheel: at 180 degrees its middle is at the contact's Y and Z.
  const t3Dpoint outer{s.H.X + std::sin(a) * Rt, s.H.Y + std::cos(a) * (s.H.Y - s.CP.Y) + rimWidth / 2.0,
                       s.H.Z + std::cos(a) * Rt, 0};
  return k % 2 == 0 ? outer : t3Dpoint{outer.X, outer.Y - rimWidth, outer.Z, 0};
}

// Returns the distance from P to the endless line through L1 and L2; the foot may lie beyond
// either point. For L1 at the origin, L2 at Z 10 and P at (3, 4, 5), t is 0.5, the foot (0, 0, 5)
// and the distance 5. P and foot must be different objects, as P is read again after foot is
// written.
double PerpendicularFoot(const t3Dpoint& L1, const t3Dpoint& L2, const t3Dpoint& P, t3Dpoint& foot) {
  const double dx = L2.X - L1.X, dy = L2.Y - L1.Y, dz = L2.Z - L1.Z;
  const double squared = dx * dx + dy * dy + dz * dz;
  // Two equal line points make no line: the foot is the point itself.
  const double t = squared > 0.0 ? ((P.X - L1.X) * dx + (P.Y - L1.Y) * dy + (P.Z - L1.Z) * dz) / squared : 0.0;
  foot = {L1.X + t * dx, L1.Y + t * dy, L1.Z + t * dz, 0};
  return GeoMath::PointDistance(P, foot);
}

void tSteerAxisAnalysis::Activate(const TSuspensionGeometryRecord& record) {
  // Releases what an earlier activation opened before the parts and the solver are set up again.
  Deactivate();
  record_ = record;
  front_ = !record_.RearAxle_Type;
  // Place 0 is the right side and place 1 the left, here and in sides_.
  for (int k = 0; k < 2; ++k) {
    steerParts_[static_cast<std::size_t>(k)].Init(k == 0 ? "Right" : "Left", 2, kSteerLastPoint);
    tireParts_[static_cast<std::size_t>(k)].Init(k == 0 ? "Rtire" : "Ltire", 2, kTireTurnPoint);
  }
  solver_.Init(6, true, 5.0E-10, false, "SteeringAxis");
  solver_.SetAskToAccept(false);
  SteerInput = 0.0;
  wheel_ = {};
  sides_ = {};
  report_.clear();
  solverMessageSaid_ = false;
  solves_ = 0;
  active_ = true;
  // With a rear axle the sides and the report stay empty, though the analysis counts as active.
  if (front_) PerformAnalysis();
}

void tSteerAxisAnalysis::Deactivate() {
  // Makes a second call harmless and lets Activate call this first in any state.
  if (!active_) return;
  for (auto* parts : {&steerParts_, &tireParts_})
    for (t3Dpart& part : *parts) part.Done();
  solver_.Done();
  active_ = false;
}

// A side can be steered only when its corner closed, since its steer and tire parts are not
// defined otherwise.
bool tSteerAxisAnalysis::Steerable(bool right) const { return active_ && front_ && Side(right).Closed; }

void tSteerAxisAnalysis::PerformAnalysis() {
  const TSuspensionGeometryRecord& g = record_;
  report_ = {"Steering Axis Analysis of " + g.Suspension_File_Name, ""};
  // With ride and roll at zero and only the steer moved, the change of camber and toe from the
  // static settings comes from steering alone and can be set against the derivatives.
  steeredFile_ =
      std::fabs(g.Current_Ride) < 0.001 && std::fabs(g.Current_Roll) < 0.001 && std::fabs(g.Steer_Posit) > 0.001;
  tieToTie_ = GeoMath::PointDistance(SolvedPoint(g, 8), SolvedPoint(g, 108));
  for (const bool right : {true, false}) {
    tSteerAxisSide& side = sides_[right ? 0 : 1];
    // Clears the last results before Right is set, since AnalyseSide and the methods under it
    // choose their data by Right.
    side = {};
    side.Right = right;
    AnalyseSide(side);
    if (steeredFile_) {
      // The file's own steered camber and toe against the static settings.
      const auto& v = g.Results_Vector;
      // Places 3 and 4 are the right and left camber, 5 and 6 the right and left toe.
      side.CamberChange = v.at(right ? 3 : 4) - (right ? g.Camber_Setting_Loaded : g.Camber_Setting_Unload);
      side.ToeChange = v.at(right ? 5 : 6) - (right ? g.Toe_Setting_Loaded : g.Toe_Setting_Unload);
      // Camber change per degree of toe. A camber change of -0.5 over a toe change of 10 gives
      // -0.05; RatioOrMark stands in for a plain division, which a zero toe change would break.
      side.ActualRatio = RatioOrMark(side.CamberChange, side.ToeChange);
    }
    WriteSide(side);
  }
}

void tSteerAxisAnalysis::AnalyseSide(tSteerAxisSide& side) {
  const bool right = side.Right;
  const tKinematicModel* m = record_.Model.get();
  const t3Dpart* upright = m ? (right ? m->pUprightR : m->pUprightL).get() : nullptr;
  const t3Dpart* chassis = m ? (right ? m->pChassisR : m->pChassisL).get() : nullptr;
  // The tests run from left to right: upright and chassis can be set only when there is a model,
  // so m may be followed in the tests after them.
  side.Closed = front_ && upright && chassis && !m->CornerOpen[right ? 0 : 1] && upright->GetNumberPoints() >= 7 &&
                chassis->GetNumberPoints() >= 4;
  // Filled before the early return, so a corner that did not close still has its contact point.
  side.CP = PointOf(right ? record_.RightContactPoint : record_.LeftContactPoint);
  if (!side.Closed) return;
  side.B = PartPointOrMark(upright, 0);
  side.E = PartPointOrMark(upright, 2);
  side.S = PartPointOrMark(upright, 4);
  side.N = PartPointOrMark(upright, 5);
  side.H = PartPointOrMark(upright, 6);
  side.K = PartPointOrMark(upright, 7);
  // Starts with the real joints as both links' joints and as the axis. FindVirtualJoints replaces
  // only those a virtual joint needs, and later steps can use LBJ and UBJ for every suspension.
  side.B2 = side.B, side.E2 = side.E;
  side.LBJ = side.B, side.UBJ = side.E;
  FindVirtualJoints(side);
  AxisAngles(side);
  // The steer part needs the axis joints, and the tire part also needs the hub centre and the
  // contact point, so both follow the steps that set them.
  DefineSteerPart(side);
  DefineTirePart(side);
  side.A = PartPointOrMark(chassis, 0);
  side.C = PartPointOrMark(chassis, 1);
  side.D = PartPointOrMark(chassis, 2);
  side.F = PartPointOrMark(chassis, 3);
  // The tie rod's inner end, needed with S for the tie rod's line in the next step.
  side.T = PartPointOrMark(chassis, 4);
  TieRodRatios(side);
  // The steps below use the line B-E as the steering axis, which it is not when a joint is
  // virtual. WriteSide stops at the same condition.
  if (side.Virtual()) return;
  Ackermann(side);
  LockedWheel(side);
}

void tSteerAxisAnalysis::FindVirtualJoints(tSteerAxisSide& side) {
  const TSuspensionGeometryRecord& g = record_;
  const t3Dpart* upright = (side.Right ? g.Model->pUprightR : g.Model->pUprightL).get();
  const int twin = side.Right ? 0 : 100;
  const auto solved = [&](int n) { return SolvedPoint(g, n + twin); };
  if (g.FiveLink_Type) {
    side.B2 = PartPointOrMark(upright, 11);
    side.E2 = PartPointOrMark(upright, 12);
    // Two separate links, A-B and C-B2, carry the lower end here, so the upright turns about the
    // place where their lines come closest. The upper end below is treated likewise with D-E and
    // F-E2.
    if (!g.FiveLinkLower_Type) {
      side.A = solved(1), side.C = solved(3);
      side.LBJ = VirtualJoint(side.A, side.B, side.C, side.B2);
      side.VirtualLower = true;
    }
    if (!g.FiveLinkUpper_Type) {
      side.D = solved(4), side.F = solved(6);
      side.UBJ = VirtualJoint(side.D, side.E, side.F, side.E2);
      side.VirtualUpper = true;
    }
  }
  // Only the lower end is virtual here and UBJ remains E. MultiLink is set in place of
  // VirtualLower, so the report has to test both.
  if (g.MultiLinkStrut_Type) {
    side.B2 = PartPointOrMark(upright, 11);
    side.A = solved(1), side.C = solved(3);
    side.LBJ = VirtualJoint(side.A, side.B, side.C, side.B2);
    side.MultiLink = true;
  }
}

// Gives the axis its ground point at Z 0, its angles in degrees and the first and second
// derivatives by steer angle. It must run after FindVirtualJoints, since the angles use LBJ and
// UBJ.
void tSteerAxisAnalysis::AxisAngles(tSteerAxisSide& s) {
  const double k = kDegToRad;
  double slopeX = 0.0, slopeY = 0.0;
  // A level axis has no ground point: the routine says so and the axis' lower point stands in.
  GeoMath::LineIntersectPlane(s.LBJ.Z, s.LBJ.X, s.LBJ.Y, s.UBJ.Z, s.UBJ.X, s.UBJ.Y, 0.0, true, kCallerText, s.I.X,
                              s.I.Y, slopeX, slopeY);
  s.I.Z = 0.0;
  const t3Dpoint& U = s.UBJ;
  const t3Dpoint& I = s.I;
  // The ground point has Z 0, so U.Z is the full height. On the right, an upper joint 20 high and
  // 3.53 lower in Y than the ground point gives an angle of -10, turned to a kingpin of 10; the
  // left needs no turning.
  s.Kingpin = (s.Right ? -1.0 : 1.0) * Ang(U.Z, U.Y - I.Y) * kRadToDeg;
  s.Caster = Ang(U.Z, U.X - I.X) * kRadToDeg;
  s.AxisPlanLength = std::hypot(U.X - I.X, U.Y - I.Y);
  // The whole lean of the axis from the vertical, kingpin and caster together: plan length over
  // height.
  s.AxisAngle = Ang(U.Z, s.AxisPlanLength) * kRadToDeg;
  // The direction of that lean in plan, with each side's signs chosen so that mirrored corners
  // agree. Kingpin alone gives 0, and caster alone, with the upper joint at the larger X, gives 90
  // on both sides.
  s.Alignment = s.Right ? -Ang(I.Y - U.Y, I.X - U.X) * kRadToDeg : Ang(U.Y - I.Y, U.X - I.X) * kRadToDeg;
  s.Radius = std::hypot(I.X - s.CP.X, I.Y - s.CP.Y);
  // Theta stays in degrees while phi is in radians; the factors of k below make up for that.
  const double theta = s.AxisAngle, phi = s.Alignment * k;
  // Degrees of camber per degree of steer. A lean of 10 at an alignment of 30 gives -10 * 0.5 *
  // 0.01745, about -0.087. The second derivative takes one more k, being per degree twice.
  s.dCamberdSteer = -theta * std::sin(phi) * k;
  s.d2CamberdSteer2 = -theta * std::cos(phi) * k * k;
  // What the line above gives at an alignment of 90, where the whole lean is caster.
  s.CamberCasterEstimate = -s.Caster * k;
  // Unlike Radius, which is taken in plan, this counts the contact's height too.
  s.DistanceToContact = GeoMath::PointDistance(I, s.CP);
  // The real joints, also when the axis runs through virtual ones.
  s.MinimumDistance = PerpendicularFoot(s.B, s.E, s.CP, s.AxisRotationPoint);
  const double dmin = s.MinimumDistance;
  // Height per degree of steer. A distance of 4, a lean of 10 and an alignment of 30 give -4 *
  // 0.1736 * 0.5 * 0.01745, about -0.0061.
  s.dHeightdSteer = -dmin * std::sin(theta * k) * std::sin(phi) * k;
  s.d2HeightdSteer2 = -dmin * std::sin(theta * k) * std::cos(phi) * k * k;
  // Puts the caster in radians in place of its sine, which is close for small angles.
  s.HeightCasterEstimate = -dmin * s.Caster * k * k;
  s.dScrubdSteer = std::sin(phi) * dmin * k;
}

// Relates the tie rod's load to the forces at the contact by lever arms, first with the arm
// projected at the contact's Y, then with the true span from the axis.
void tSteerAxisAnalysis::TieRodRatios(tSteerAxisSide& s) {
  // The left side's fore-aft ratios change sign, so that a mirror image gives equal ones.
  const double sense = s.Right ? 1.0 : -1.0;
  const bool alongY = s.S.Y != s.T.Y;  // a tie rod running fore and aft has no lateral place
  s.P = {OnTieRod(s.S, s.T, s.CP.Y, &t3Dpoint::X), s.CP.Y, OnTieRod(s.S, s.T, s.CP.Y, &t3Dpoint::Z), 0};
  // The fore-aft distance from the axis' ground point to the tie rod. It takes the mark when the
  // rod has no lateral place.
  s.Arm = alongY ? s.I.X - s.P.X : kNoReportValue;
  // The mark is tested before each use, or it would be divided by like a real length.
  const bool arm = !IsNoValue(s.Arm);
  s.ProjectedLateral = arm ? RatioOrMark(s.I.X, s.Arm) : kNoReportValue;
  // A contact at Y 30, a ground point at Y 28 and an arm of 5 give 0.4. The mirrored left side has
  // -30 and -28, and its sign change gives 0.4 again.
  s.ProjectedLongitudinal = arm ? RatioOrMark(sense * (s.CP.Y - s.I.Y), s.Arm) : kNoReportValue;
  // These stand as the result for a virtual axis; the steps below replace them for real joints.
  s.Lateral = s.ProjectedLateral, s.Longitudinal = s.ProjectedLongitudinal;
  if (s.Virtual()) return;
  // The side-view span of the steering arm, in the plane of the ground point.
  const t3Dpoint P1{s.B.X, s.I.Y, s.B.Z, 0}, P2{s.E.X, s.I.Y, s.E.Z, 0};
  // The tie rod where it crosses that same plane, so the span is measured between two things in
  // one side view.
  const t3Dpoint Q{OnTieRod(s.S, s.T, s.I.Y, &t3Dpoint::X), s.I.Y, OnTieRod(s.S, s.T, s.I.Y, &t3Dpoint::Z), 0};
  s.Span = alongY ? GeoMath::PointToLineDistance(P1, P2, Q, s.Intersection) : kNoReportValue;
  if (!alongY) s.Intersection = {kNoReportValue, kNoReportValue, kNoReportValue, 0};
  const bool span = !IsNoValue(s.Span);
  s.Lateral = span ? RatioOrMark(sense * s.I.X, s.Span) : kNoReportValue;
  s.Longitudinal = span ? RatioOrMark(sense * (s.CP.Y - s.I.Y), s.Span) : kNoReportValue;
}

void tSteerAxisAnalysis::Ackermann(tSteerAxisSide& s) {
  double slope1 = 0.0, slope2 = 0.0;
  t3Dpoint& at = s.AxisAtTierod;
  // The plane for the search below is the tie-rod joint's own height, so the steering arm from S
  // to this point is level.
  at.Z = s.S.Z;
  s.AckermannFound = GeoMath::LineIntersectPlane(s.B.Z, s.B.X, s.B.Y, s.E.Z, s.E.X, s.E.Y, s.S.Z, false, "", at.X, at.Y,
                                                 slope1, slope2);
  // An axis that does not cross that height has no steering arm; the report leaves out this block
  // on the same flag.
  if (!s.AckermannFound) return;
  // The sides swap the Y difference so that mirrored arms give equal angles. An arm 5 long in X
  // whose S lies 0.5 lower in Y on the right gives about 5.7 degrees.
  s.AckermannAngle =
      (s.Right ? Ang(s.S.X - at.X, at.Y - s.S.Y) : Ang(s.S.X - at.X, s.S.Y - at.Y)) * 180.0 * (1.0 / std::numbers::pi);
  s.ArmLength = GeoMath::PointDistance(s.S, at);
  const double diameter = s.Right ? record_.Tire_Diameter_Loaded : record_.Tire_Diameter_Unload;
  // The steering arm's line S-AxisAtTierod at a fore-aft place: its Y and Z.
  const auto armAtX = [&](t3Dpoint& p) {
    GeoMath::LineIntersectPlane(s.S.X, s.S.Y, s.S.Z, at.X, at.Y, at.Z, p.X, false, "", p.Y, p.Z, slope1, slope2);
  };
  // Sets the X first, as armAtX reads it and fills in Y and Z. With a diameter of 24 the point
  // lies 15.6 below N in X.
  s.AckermannPoint.X = s.N.X - 0.65 * diameter;
  armAtX(s.AckermannPoint);
  t3Dpoint& cl = s.CentrelinePoint;
  cl.Y = 0.0;
  // An arm that runs fore and aft (within the straight-ahead tolerance of the stored
  // Ackermann) meets the centreline nowhere in particular: thousands of inches away,
  // where a rounding of its points puts it. It has no centreline point, as straight ahead
  // has no Ackermann.
  const bool aims = std::atan2(std::fabs(s.S.Y - at.Y), std::fabs(s.S.X - at.X)) >= kArmAims;
  // The search is skipped when the arm does not aim at the centreline. X and Y change places in
  // the call because the plane sought is Y 0.
  s.CentrelineFound = aims && GeoMath::LineIntersectPlane(s.S.Y, s.S.X, s.S.Z, at.Y, at.X, at.Z, 0.0, false, "", cl.X,
                                                         cl.Z, slope1, slope2);
  if (!s.CentrelineFound) {
    // Gives the arm's line an end on the other side of N all the same. CentrelineFound stays
    // false, and the report then writes no value for the point.
    cl.X = s.N.X + 0.65 * diameter;
    armAtX(cl);
  }
  t3Dpoint foot;
  // Only the distance is kept: the tie-rod joint's true lever about the axis, square to it.
  s.PerpTieRodLength = PerpendicularFoot(s.B, s.E, s.S, foot);
}

// Finds how the plane through the axis and N is inclined, then draws on that for the paths of N
// about the axis.
void tSteerAxisAnalysis::LockedWheel(tSteerAxisSide& s) {
  s.NDistance = GeoMath::PointToLineDistance(s.B, s.E, s.N, s.NOnAxis);
  const t3Dpoint n = UpwardNormal(s.B, s.E, s.N);
  // One unit along the upward normal from N's foot on the axis, so the offset shows a direction
  // and not a measured length.
  s.Offset = {s.NOnAxis.X + n.X, s.NOnAxis.Y + n.Y, s.NOnAxis.Z + n.Z, 0};
  // The Z part of a unit vector, from 0 for an upright plane to 1 for a level one.
  s.InclineZ = s.Offset.Z - s.NOnAxis.Z;
  s.InclineRatio = RatioOrMark(s.InclineZ, s.NDistance);
  // Multiplying back gives InclineZ again; a ratio that has no value is passed on as the mark and
  // not multiplied.
  s.InclineZ2 = IsNoValue(s.InclineRatio) ? kNoReportValue : s.InclineRatio * s.NDistance;
  // Reads N and NOnAxis from sides_ and not from an argument, so s must be the entry of sides_ and
  // its foot must be set above.
  ComputeLockedWheelPaths(s.Right);
}

// Mixes the solved axis joints with the design points of the upright, in the local order 0 to 7.
// Both joints are entered twice, the lower at 0 and 1, the upper at 2 and 3.
void tSteerAxisAnalysis::DefineSteerPart(const tSteerAxisSide& s) {
  t3Dpart& part = steerParts_[s.Right ? 0 : 1];
  part.ClearPart();
  const int twin = s.Right ? 0 : 100;
  part.Define3LocalPoint(0, s.LBJ, 2 + twin);
  part.Define3LocalPoint(1, s.LBJ, 2 + twin);
  part.Define3LocalPoint(2, s.UBJ, 5 + twin);
  part.Define3LocalPoint(3, s.UBJ, 5 + twin);
  int local = 4;
  for (const int n : {8, 12, 10, 11}) {
    // The record keeps a left point mirrored onto the right side.
    if (s.Right) part.Define3LocalPoint(local++, DesignPoint(record_, n), n);
    else part.Define3unLocalPoint(local++, DesignPoint(record_, n + twin), n + twin);
  }
  // Steering turns the part about the lower axis joint, virtual or real.
  part.SetRotationPoint(0);
}

void tSteerAxisAnalysis::DefineTirePart(const tSteerAxisSide& s) {
  t3Dpart& part = tireParts_[s.Right ? 0 : 1];
  part.ClearPart();
  const int twin = s.Right ? 0 : 100;
  int local = 0;
  // These take places 0 to 2 as N, H and K, numbered by place and not by the record's point
  // numbers.
  for (const int n : {12, 10, 11}) {
    if (s.Right) part.Define3LocalPoint(local, DesignPoint(record_, n), local);
    else part.Define3unLocalPoint(local, DesignPoint(record_, n + twin), local);
    ++local;
  }
  const double rim = s.Right ? record_.Rim_Width_Loaded : record_.Rim_Width_Unload;
  // The outline fills places 3 to 52, which leaves 53 for the turn point; a change in the number
  // of outline points must be carried into kTireTurnPoint.
  for (int k = 0; k < kTireOutlinePoints; ++k, ++local)
    part.Define3LocalPoint(local, TireOutlinePoint(s, rim, k), local);
  // The tire turns with the steered upright, about the same point.
  part.Define3LocalPoint(kTireTurnPoint, s.LBJ, kTireTurnPoint);
  part.SetRotationPoint(kTireTurnPoint);
}

// Appends one side's lines to the report and must follow AnalyseSide. The flags of the side decide
// which blocks appear, while Closed only decides whether numbers or N/A stand in them.
void tSteerAxisAnalysis::WriteSide(const tSteerAxisSide& s) {
  const tSideText t{s.Closed};
  std::vector<std::string>& r = report_;
  const bool right = s.Right;
  const std::string six(6, ' ');
  r.emplace_back();
  r.push_back(right ? "Right side:" : "Left side:");
  r.push_back((right ? "      Right contact point " : "      Left contact point  ") + t.Point(s.CP));
  // Both kinds of virtual lower joint list the two links and the joint found between them;
  // otherwise LBJ is B itself.
  if (s.VirtualLower || s.MultiLink) {
    r.insert(r.end(), {six + "Five-Link or Multi-Link MacPherson Strut suspension", six + "Virtual Lower Ball Joint",
                       six + "Lower Ball Joint B1:" + t.Point(s.B), six + "Lower Forward A:    " + t.Point(s.A),
                       six + "Lower Ball Joint B2:" + t.Point(s.B2), six + "Lower Rearward C:   " + t.Point(s.C),
                       six + "Virtual Ball Joint  " + t.Point(s.LBJ), ""});
  } else {
    r.push_back(six + "Lower Ball Joint B: " + t.Point(s.LBJ));
  }
  if (s.VirtualUpper) {
    r.insert(r.end(), {six + "Five-Link suspension", six + "Virtual Upper Ball Joint",
                       six + "Upper Ball Joint E1:" + t.Point(s.E), six + "Upper Forward D:    " + t.Point(s.D),
                       six + "Upper Ball Joint E2:" + t.Point(s.E2), six + "Upper Rearward F:   " + t.Point(s.F),
                       six + "Virtual Ball Joint  " + t.Point(s.UBJ), ""});
  } else {
    r.push_back(six + "Upper Ball Joint E: " + t.Point(s.UBJ));
  }
  r.push_back(six + "Steering Tie-rod S: " + t.Point(s.S));
  r.push_back(six + "Kingpin Intersection" + t.Point(s.I));
  r.push_back(six + "Kingpin angle is    " + t.R10(s.Kingpin) + "    Caster is " + t.R10(s.Caster));
  r.push_back(six + "Kingpin axis angle  " + t.R10(s.AxisAngle) + "  " + t.R10(s.AxisPlanLength) + "  " +
              t.R10(s.UBJ.Z));
  r.push_back(six + "Kingpin axis align  " + t.R10(s.Alignment) + "    Radius is " + t.R10(s.Radius));
  r.emplace_back();
  r.push_back(six + "Camber derivatives based on Axis angle of " + t.R10(s.AxisAngle) + " and alignment of " +
              t.R10(s.Alignment));
  r.push_back(six + "dCamber / dSteer is " + t.R15(s.dCamberdSteer) + "  Caster estimate " +
              t.R15(s.CamberCasterEstimate));
  r.push_back(six + "d2 Camber / dSteer2 " + t.R15(s.d2CamberdSteer2));
  // Written only when the file itself is steered, to set the actual change beside the derivatives
  // above.
  if (steeredFile_) {
    r.push_back(six + "Actual Camber change from static");
    r.push_back(six + "dCamber / dSteer is " + t.R15(s.ActualRatio) + "  dCamber" + t.R15(s.CamberChange) + "  dToe" +
                t.R15(s.ToeChange));
  }
  r.emplace_back();
  r.push_back(six + "Ride height change based on Axis angle and scrub length");
  r.push_back(six + "Distance from Kingpin Axis projection to contact point " + t.R10(s.DistanceToContact));
  r.push_back(six + "Minimum distance from Kingpin Axis to contact point    " + t.R10(s.MinimumDistance));
  r.push_back(six + "Axis rotation point:" + t.Point(s.AxisRotationPoint));
  r.push_back(six + "dHeight / dSteer is " + t.R15(s.dHeightdSteer) + "  Caster estimate " +
              t.R15(s.HeightCasterEstimate));
  r.push_back(six + "d2 Height / dSteer2 " + t.R15(s.d2HeightdSteer2));
  r.push_back(" ");
  // Used twice: for the projected arm and, with real joints, for the true span.
  const auto forces = [&](double lateral, double longitudinal) {
    if (right) {
      r.push_back(six + "Right Tierod forces: Lateral    " + t.R15(lateral));
      r.push_back("                           Longitudal " + t.R15(longitudinal));
    } else {
      r.push_back(six + "Left Tierod forces: Lateral     " + t.R15(lateral));
      r.push_back("                          Longitudal  " + t.R15(longitudinal));
    }
  };
  r.push_back((right ? "      Right Tierod project" : "      Left Tierod project ") + t.Point(s.P));
  forces(s.ProjectedLateral, s.ProjectedLongitudinal);
  // An axis through virtual joints has no span, Ackermann or locked-wheel results to list.
  if (s.Virtual()) return;
  r.push_back((right ? "      Right Intersection  " : "      Left Intersection   ") + t.Point(s.Intersection));
  r.push_back((right ? "      Right True span     " : "      Left True span      ") + t.R10(s.Span));
  forces(s.Lateral, s.Longitudinal);
  if (s.AckermannFound) {
    r.push_back(" ");
    r.push_back((right ? "      Right Tierod at Axis" : "      Left Tierod at Axis ") + t.Point(s.AxisAtTierod));
    r.push_back((right ? "      Right Ackerman angle" : "      Left Ackerman angle ") + t.R10(s.AckermannAngle) +
                " degrees, lng " + t.R10(s.ArmLength));
    // Repeated for X, Y and Z, so the fallback point kept for an arm without a centreline crossing
    // is not reported as one.
    const std::string none = ResultText10(kNoReportValue);
    r.push_back(six + "Ackerman Centerline " + (s.CentrelineFound ? t.Point(s.CentrelinePoint) : none + none + none));
    r.push_back(six + "Perp tie-rod length " + t.R10(s.PerpTieRodLength));
  }
  r.emplace_back();
  r.push_back("   Contact Point vs. Locked Wheel Theory:");
  r.push_back((right ? "      Right contact point " : "      Left contact point  ") + t.PointZ15(s.CP));
  r.push_back(six + "Locked static wheel " + t.PointZ15(s.N));
  r.push_back(six + "N projected to Axis " + t.Point(s.NOnAxis));
  r.push_back(six + "Kingpin Axis to N   " + t.R10(s.NDistance));
  r.push_back(six + "Perpendicular offset" + t.Point(s.Offset));
  if (right) {
    r.push_back(six + "Inclines=change in Z" + t.R10(s.InclineZ) + "  " + t.R10(s.InclineRatio) + "  " +
                t.R10(s.InclineZ2));
    r.push_back(six + "Steer Arm to opp arm" + t.R15(tieToTie_));
  } else {
    r.push_back(six + "Inclines=change in Z" + t.R10(s.InclineZ) + "  " + t.R10(s.InclineRatio));
    r.push_back(six + "Tie-rod to tie-rod  " + t.R15(tieToTie_));
  }
}
