// The roll-centre demonstration model: its definition and the statics of each corner.

#include "analyses/rollcentre/rc_demo.h"

#include <array>
#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "core/gauss_jordan.h"
#include "core/geometry_math.h"
#include "platform/messages.h"

namespace {

// The angles that LineIntersectPlane hands back are multiplied by this before their tangents are
// taken.
constexpr double kDegree = std::numbers::pi / 180.0;

t3Dpoint Point(double x, double y, double z) { return {x, y, z, 0}; }
std::string Coordinates(const t3Dpoint& p) { return ResultVectorText10(p); }

// The pivot axis P1-P2 where it meets the lateral plane X = x, and the ball joint carried
// parallel to that axis into the plane; false when the axis runs across the car.
bool ProjectArm(const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& ball, double x, const char* label,
                t3Dpoint& pivot, t3Dpoint& joint, t3Dpoint& extension) {
  double y = 0.0, z = 0.0, angleY = 0.0, angleZ = 0.0;
  const bool found = GeoMath::LineIntersectPlane(P1.X, P1.Y, P1.Z, P2.X, P2.Y, P2.Z, x, true, label, y, z, angleY, angleZ);
  if (!found) return false;
  // The tangents are the axis's change in Y and in Z per unit of X, so the ball joint can be slid
  // along a parallel to the axis.
  const double dy = std::tan(angleY * kDegree), dz = std::tan(angleZ * kDegree);
  pivot = Point(x, y, z);
  // With the ball 2 units ahead of the plane and dy = 0.1, the joint lands 0.2 lower in Y than the
  // ball.
  joint = Point(x, ball.Y - (ball.X - x) * dy, ball.Z - (ball.X - x) * dz);
  // The extension is the joint mirrored through the pivot: pivot Y 10 and joint Y 25 give -5.
  extension = Point(x, 2.0 * pivot.Y - joint.Y, 2.0 * pivot.Z - joint.Z);
  return true;
}

// The signed moment, in the plane of the two coordinates given, of a unit force (u1, u2)
// acting through P, about O.
double Moment2d(double p1, double p2, double o1, double o2, double u1, double u2) {
  // A force (0, 1) at (3, 0) has moment +3 about the origin. The order of the two coordinates sets
  // the sign, so both links must use the same one.
  return (p1 - o1) * u2 - (p2 - o2) * u1;
}

// The balance of a side in one view: two link forces along their unit lines (u1, u2)
// and a vertical jacking force against the tyre force, with no moment about its point.
bool SolveViewBalance(double u1, double l1, double u2, double l2, double mU, double mL, double force,
                      std::array<double, 3>& out) {
  tGaussJordanArray gj;
  gj.Init("O_RCdemo 2-d");
  // The rows are the horizontal balance, the vertical balance and the moments; the columns are
  // upper link, lower link and jacking. Jacking has no moment because its vertical line passes
  // through the moment point. Level links with directions (1, 0) at heights 15 and 5 have moments
  // -15 and -5; a force of 800 then gives -400 above, 1200 below and no jacking.
  const double a[3][3] = {{u1, l1, 0.0}, {u2, l2, 1.0}, {mU, mL, 0.0}};
  const double rhs[3] = {force, 0.0, 0.0};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) gj.SetElement(r + 1, c + 1, a[r][c]);
    gj.SetRhsElement(r + 1, 1, rhs[r]);
  }
  double det = 0.0;
  bool singular = false;
  // On failure out is left untouched, so the caller must write its own no-value marks.
  if (!gj.ProcessGaussJordan(det, 3, 1, singular, false, false) || singular) return false;
  for (int r = 0; r < 3; ++r) out[static_cast<std::size_t>(r)] = gj.GetResult(r + 1, 1);
  return true;
}

}  // namespace

// Assigning a fresh object wipes the definitions, results and reported keys together, so this must
// come before the Define calls. Later steps can clear RCvalid, and this is where it becomes true
// again. The arguments must not be this object's own strings, which are replaced before they are
// copied.
void tRollCenter::Init(const std::string& name, const std::string& fileName) {
  *this = tRollCenter{};
  Name = name;
  FileName = fileName;
  RCvalid = true;
  Vector.Init("O_RCdemo");
  Drawing.Init(false);
}

void tRollCenter::ReportOnce(const std::string& key, const std::string& text) {
  // The key alone decides: a second problem under the same key stays silent even if its numbers or
  // its side differ.
  if (reported_.insert(key).second) platform::ShowMessage(text);
}

// Must run before the sides are defined, since their forces and heights read CG and LoadFactor.
// Clearing the keys lets a problem that persists be reported again for the new definition. A zero
// wheelbase is reported but does not stop the definition.
void tRollCenter::DefineChassis(const t3Dpoint& cg, bool metric, double wheelbase, double loadFactor,
                                double secondFactor, bool solidAxle) {
  reported_.clear();
  CG = cg;
  Metric = metric;
  Wheelbase = wheelbase;
  LoadFactor = loadFactor;
  SecondFactor = secondFactor;
  SolidAxle = solidAxle;
  if (std::fabs(wheelbase) < 0.001) ReportOnce("wheelbase", "WARNING  Wheelbase is zero\r\nO_RCdemo  DefineChassis");
}

void tRollCenter::DefineSide(tRcDemoSide& side, const tRcCornerInput& c, bool right) {
  side.Contact = c.Contact;
  side.Below = Point(c.Contact.X, c.Contact.Y, c.Contact.Z - 1.0);
  side.A = c.A, side.B = c.B, side.C = c.C, side.D = c.D, side.E = c.E, side.F = c.F;
  side.S = c.S, side.T = c.T, side.Hub = c.H;
  side.IsMacPherson = c.IsMacPherson;
  side.TireDiameter = c.TireDiameter, side.RimWidth = c.RimWidth, side.Camber = c.Camber, side.ToeSteer = c.ToeSteer;
  // A MacPherson corner stops once its inputs are stored; none of the link computations below run
  // for it.
  if (side.IsMacPherson) return;
  // A total of 1000 is split by the load percentage: a LoadFactor of 80 gives 800 on the right and
  // 200 on the left.
  const double lateral = right ? 1000.0 * LoadFactor / 100.0 : 1000.0 * (100.0 - LoadFactor) / 100.0;
  // The order matters: ComputeIC supplies the joints and centre for the 2-D forces, and the
  // steering distance needs both instant centres as well as the lateral force and ForceSteer left
  // by the 3-D solution.
  ComputeIC(side);
  ComputeSVSA_IC(side);
  Compute2dForces(side, lateral);
  Compute3dForces(side, false, lateral);
  ComputeSteeringDistance(side);
  if (right) ComputeSideView2dForces(side);
}

void tRollCenter::DefineAxleSide(tRcDemoSide& side, const tRcAxleInput& a) {
  side.Contact = a.Contact;
  side.Below = Point(a.Contact.X, a.Contact.Y, a.Contact.Z - 1.0);
  side.Hub = a.H;
  side.TireDiameter = a.TireDiameter, side.RimWidth = a.RimWidth, side.Camber = a.Camber, side.ToeSteer = a.ToeSteer;
  // The solver marks a side-view centre it could not find with the no-value mark.
  side.SideViewOK = a.SVSA.X != kRcNoValue && a.SVSA.Z != kRcNoValue;
  side.SVSA = a.SVSA;
  // The centre stands in as the application point until ComputeSideViewFromSVSA replaces it with
  // the point under the centre of gravity's X.
  side.SideFAP = a.SVSA;
}

void tRollCenter::DefineSprings(double roll, double rightSpring1, double rightSpring2, double rightSpringRate,
                                double leftSpring1, double leftSpring2, double leftSpringRate) {
  Roll = roll;
  RightSpring1 = rightSpring1, RightSpring2 = rightSpring2, RightSpringRate = rightSpringRate;
  LeftSpring1 = leftSpring1, LeftSpring2 = leftSpring2, LeftSpringRate = leftSpringRate;
}

void tRollCenter::ComputeIC(tRcDemoSide& s) {
  const double xc = s.Xc();
  // The lower arm is projected first; if that fails, the upper arm is skipped and its points keep
  // their earlier values.
  s.FrontViewOK = ProjectArm(s.A, s.C, s.B, xc, "ComputeIC lower", s.LowerPivot, s.LowerBJ, s.LowerExt) &&
                  ProjectArm(s.D, s.F, s.E, xc, "ComputeIC upper", s.UpperPivot, s.UpperBJ, s.UpperExt);
  s.FrontIC.X = xc;
  double y = 0.0, z = 0.0;
  if (!s.FrontViewOK || !GeoMath::IntersectTwoLines(s.LowerPivot.Y, s.LowerPivot.Z, s.LowerBJ.Y, s.LowerBJ.Z,
                                                    s.UpperPivot.Y, s.UpperPivot.Z, s.UpperBJ.Y, s.UpperBJ.Z, true,
                                                    "Instant Center", y, z)) {
    s.FrontViewOK = false;
    // One side without a front centre invalidates the whole axle: ComputeKinematicRC then returns
    // without computing anything.
    RCvalid = false;
    return;
  }
  s.FrontIC.Y = y, s.FrontIC.Z = z;
  // This is the lateral distance from contact to centre, without the height difference.
  s.ICLength = std::fabs(y - s.Yc());
  // The tie rod's aim: where its line meets the fore-aft plane through the instant centre.
  double x = 0.0, zs = 0.0;
  // X and Y are passed swapped so that the plane is one of constant Y; the two values returned are
  // then X and Z at that Y.
  if (GeoMath::LineCrossPlane(s.S.Y, s.S.X, s.S.Z, s.T.Y, s.T.X, s.T.Z, y, false, "", x, zs)) {
    s.SteerAim = Point(x, y, zs);
  } else {
    // With no crossing, the aim falls back to the mid-point of the upper pivots D and F, at the X
    // of the tie rod's S end.
    s.SteerAim = Point(s.S.X, (s.D.Y + s.F.Y) * 0.5, (s.D.Z + s.F.Z) * 0.5);
    ReportOnce("aim", "ERROR  O_RCdemo  Steering Arm Aim\r\nSteerUp" + Coordinates(s.S) + "\r\nSteerIn" +
                          Coordinates(s.T) + "\r\nSteerIC" + Coordinates(s.SteerAim));
  }
}

void tRollCenter::ComputeSVSA_IC(tRcDemoSide& s) {
  const double yc = s.Yc();
  // Shared by the four projections: one failed leg clears it for good, though the remaining legs
  // are still projected.
  bool ok = true;
  const auto project = [&](const t3Dpoint& P, const t3Dpoint& ball, const char* label) {
    double x = 0.0, z = 0.0;
    if (!GeoMath::LineCrossPlane(P.Y, P.X, P.Z, ball.Y, ball.X, ball.Z, yc, true, label, x, z)) ok = false;
    return Point(x, yc, z);
  };
  // A and C with their ball joint span the lower arm's plane, so their two projections mark the
  // line in which that plane cuts the wheel's fore-aft plane. D and F do the same for the upper
  // arm, and the crossing of the two lines is the side-view centre.
  s.ProjA = project(s.A, s.B, "SVSA_IC ProjA");
  s.ProjC = project(s.C, s.B, "SVSA_IC ProjC");
  s.ProjD = project(s.D, s.E, "SVSA_IC ProjD");
  s.ProjF = project(s.F, s.E, "SVSA_IC ProjF");
  double x = 0.0, z = 0.0;
  // Parallel side-view links are a common design (no anti), not an error: their centre is
  // at infinity, which is said by SideViewOK alone.
  if (ok && GeoMath::IntersectTwoLines(s.ProjA.X, s.ProjA.Z, s.ProjC.X, s.ProjC.Z, s.ProjD.X, s.ProjD.Z, s.ProjF.X,
                                       s.ProjF.Z, false, "SVSA Ins Cen", x, z)) {
    s.SVSA = Point(x, yc, z);
    s.SideViewOK = true;
  } else {
    // Nothing may be built on an older centre.
    s.SideViewOK = false;
  }
}

void tRollCenter::Compute2dForces(tRcDemoSide& s, double lateralForce) {
  s.LateralForce = lateralForce;
  const double upperDist = std::hypot(s.UpperBJ.Y - s.FrontIC.Y, s.UpperBJ.Z - s.FrontIC.Z);
  const double lowerDist = std::hypot(s.LowerBJ.Y - s.FrontIC.Y, s.LowerBJ.Z - s.FrontIC.Z);
  // A joint lying on the instant centre has no link direction, and the divisions below would be by
  // zero. A missing front view takes the same exit but gets no message here.
  if (!s.FrontViewOK || upperDist < 0.001 || lowerDist < 0.001) {
    if (s.FrontViewOK) {
      ReportOnce("2d", "ERROR  in suspension points\r\nUpperDist" + ResultText10(upperDist) + "\r\nLowerDist" +
                           ResultText10(lowerDist) + "\r\nO_RCdemo  Compute2dForces");
    }
    s.UpperForce2d = s.LowerForce2d = s.JackingForce2d = s.FAP2dHeight = kRcNoValue;
    s.FAP2d = Point(CG.X, CG.Y, kRcNoValue);
    return;
  }
  const double uy = (s.UpperBJ.Y - s.FrontIC.Y) / upperDist, uz = (s.UpperBJ.Z - s.FrontIC.Z) / upperDist;
  const double ly = (s.LowerBJ.Y - s.FrontIC.Y) / lowerDist, lz = (s.LowerBJ.Z - s.FrontIC.Z) / lowerDist;
  // Signed moments about the contact: a contact between the two link lines turns one of them.
  const t3Dpoint& n = s.Contact;
  const double mU = Moment2d(s.UpperBJ.Y, s.UpperBJ.Z, n.Y, n.Z, uy, uz);
  const double mL = Moment2d(s.LowerBJ.Y, s.LowerBJ.Z, n.Y, n.Z, ly, lz);
  std::array<double, 3> f{};
  if (!SolveViewBalance(uy, ly, uz, lz, mU, mL, lateralForce, f)) {
    ReportOnce("2d singular", "The front-view forces of a side cannot be found: its links meet the tyre's line of "
                              "force.\r\nO_RCdemo  Compute2dForces");
    s.UpperForce2d = s.LowerForce2d = s.JackingForce2d = s.FAP2dHeight = kRcNoValue;
    s.FAP2d = Point(CG.X, CG.Y, kRcNoValue);
    return;
  }
  s.UpperForce2d = f[0], s.LowerForce2d = f[1], s.JackingForce2d = f[2];
  // The link resultant runs through both contact and instant centre, and this is its height at the
  // centre of gravity's Y. With the contact at Y 30, Z 0, the instant centre at Y -30, Z 10 and
  // CG.Y = 0, jacking is a sixth of the force and the height is 30 / 6 = 5. A negligible force
  // gives 0 instead of a division by nearly zero.
  s.FAP2dHeight = std::fabs(lateralForce) > 0.001 ? (s.Yc() - CG.Y) * s.JackingForce2d / lateralForce : 0.0;
  s.FAP2d = Point(CG.X, CG.Y, s.FAP2dHeight);
}

void tRollCenter::Compute3dForces(tRcDemoSide& s, bool longitudinal, double force) {
  t3Dpoint q = s.Contact, applied;
  if (longitudinal) {
    s.LongForce = force;
    q = s.LongPoint();
    applied = Point(q.X - 1.0, q.Y, q.Z);
  } else {
    s.LateralForce = force;
    applied = Point(q.X, q.Y - 1.0, q.Z);
  }
  const t3Dpoint below = Point(q.X, q.Y, q.Z - 1.0);
  // The unknowns are four arm legs, the tie rod and a vertical force at q. Swapping the ends of a
  // pair flips the sign of its result, and the order of the pairs must match that of the results
  // array below.
  const std::pair<t3Dpoint, t3Dpoint> members[6] = {{s.D, s.E}, {s.F, s.E}, {s.A, s.B},
                                                    {s.C, s.B}, {s.T, s.S}, {q, below}};
  tGaussJordanArray gj;
  gj.Init("O_RCdemo 3-d");
  for (int j = 0; j < 6; ++j) {
    double ux, uy, uz, mz, mx, my;
    GeoMath::UnitVectorAndMomentOf(members[j].first, members[j].second, CG, ux, uy, uz, mz, mx, my);
    // The moments arrive as mz, mx, my but are stored as mx, my, mz; the right-hand side must keep
    // the same row order.
    const double column[6] = {ux, uy, uz, mx, my, mz};
    for (int r = 0; r < 6; ++r) gj.SetElement(r + 1, j + 1, column[r]);
  }
  double ax, ay, az, mz, mx, my;
  GeoMath::UnitVectorAndMomentOf(q, applied, CG, ax, ay, az, mz, mx, my);
  // The vertical term is zero because the applied force is horizontal in both cases.
  const double rhs[6] = {force * ax, force * ay, 0.0, force * mx, force * my, force * mz};
  for (int r = 0; r < 6; ++r) gj.SetRhsElement(r + 1, 1, rhs[r]);
  double det = 0.0;
  bool singular = false;
  // Lateral and longitudinal solutions share these fields, so a later longitudinal call overwrites
  // the lateral link forces. Values that need the lateral ones, such as DistanceAdjustment, must
  // be formed before that.
  double* results[6] = {&s.ForceUpperD, &s.ForceUpperF, &s.ForceLowerA, &s.ForceLowerC, &s.ForceSteer, &s.ForceJacking};
  const bool solved = gj.ProcessGaussJordan(det, 6, 1, singular, false, false) && !singular;
  if (!solved) {
    ReportOnce("3d singular", "The forces in the links of a side cannot be found: its six members do not hold the "
                              "upright.\r\nO_RCdemo  Compute3dForces");
  }
  // A failed solution marks all six forces, so no mixture of old and new values remains.
  for (int j = 0; j < 6; ++j) *results[j] = solved ? gj.GetResult(j + 1, 1) : kRcNoValue;
  if (longitudinal) {
    for (int j = 0; j < 6; ++j) s.LongForces3d[static_cast<std::size_t>(j)] = *results[j];
    // The height of q is added because the force may act at the hub instead of the ground.
    s.Anti3dHeight = !solved ? kRcNoValue
                     : std::fabs(force) > 0.001 ? (q.X - CG.X) * s.ForceJacking / force + q.Z
                                                : 0.0;
  } else {
    s.FAP3dHeight = !solved ? kRcNoValue
                    : std::fabs(force) > 0.001 ? (s.Yc() - CG.Y) * s.ForceJacking / force
                                               : 0.0;
  }
}

void tRollCenter::ComputeSteeringDistance(tRcDemoSide& s) {
  // The instant axis runs through the front-view and side-view centres, so both must have been
  // found.
  s.DistanceOK = s.FrontViewOK && s.SideViewOK;
  if (s.DistanceOK && GeoMath::PointDistance(s.FrontIC, s.SVSA) < 0.001) {
    s.DistanceOK = false;
    ReportOnce("axis", "O_RCdemo  ERROR  No distance between Front View IC and SVSA IC\r\nIns.Cen." +
                           Coordinates(s.FrontIC) + "\r\nSVSA IC " + Coordinates(s.SVSA));
  }
  // Tested even when the axis has already failed, so that both problems are reported in one pass.
  if (GeoMath::PointDistance(s.S, s.T) < 0.001) {
    s.DistanceOK = false;
    ReportOnce("tie rod", "O_RCdemo  ERROR  No distance between Steering points\r\nUpright S" + Coordinates(s.S) +
                              "\r\nChassis T" + Coordinates(s.T));
  }
  if (!s.DistanceOK) {
    s.TieRodDistance = s.DistanceUnderCG = s.DistanceAdjustment = kRcNoValue;
    return;
  }
  // Besides the distance, this call supplies the two nearest points; AxisNear is read next, and
  // the 3-D view draws both.
  s.TieRodDistance = GeoMath::MinimumDistanceBetweenLines(s.FrontIC, s.SVSA, s.S, s.T, s.AxisNear, s.TieRodNear);
  const double across = s.AxisNear.Y - s.Yc();
  // The distance is scaled in proportion to Y from the axis's near point to the centre of gravity,
  // counting from zero at the contact. With Yc = 30, AxisNear.Y = -30, CG.Y = 0 and a distance of
  // 2, the result is -30 * 2 / -60 = 1. A near point level with the contact in Y gives no ratio,
  // hence the mark.
  s.DistanceUnderCG = std::fabs(across) > 1e-9 ? (CG.Y - s.Yc()) * s.TieRodDistance / across : kRcNoValue;
  // The mark is tested first so that -99 is not scaled like a real distance. A distance of 1 with
  // a steering force of 80 against a lateral 800 gives 0.1.
  s.DistanceAdjustment = s.DistanceUnderCG == kRcNoValue          ? kRcNoValue
                         : std::fabs(s.LateralForce) > 0.001 ? s.DistanceUnderCG * s.ForceSteer / s.LateralForce
                                                             : 0.0;
}

void tRollCenter::ComputeSideView2dForces(tRcDemoSide& s) {
  const auto missing = [&] {
    s.UpperForceSide = s.LowerForceSide = s.JackingForceSide = s.SideFAPHeight = kRcNoValue;
    s.SideFAP = Point(CG.X, CG.Y, kRcNoValue);
  };
  if (!s.SideViewOK) return missing();
  const double upperDist = GeoMath::PointDistance(s.ProjD, s.ProjF), lowerDist = GeoMath::PointDistance(s.ProjA, s.ProjC);
  if (upperDist < 0.001 || lowerDist < 0.001) {
    ReportOnce("side 2d", "ERROR  in suspension points\r\nUpperDist" + ResultText10(upperDist) + "\r\nLowerDist" +
                              ResultText10(lowerDist) + "\r\nO_RCdemo  ComputeSideView2dForces");
    return missing();
  }
  // Moments are taken about the point where the force acts, so the tyre force and the vertical
  // jacking force drop out of the moment row.
  const t3Dpoint& q = s.LongPoint();
  double ux, uy, uz, mz, mx, myUp;
  GeoMath::UnitVectorAndMomentOf(s.E, s.SVSA, q, ux, uy, uz, mz, mx, myUp);
  // The upper link's components are saved here because the next call reuses ux and uz for the
  // lower link.
  const double uxUp = ux, uzUp = uz;
  double myLo;
  GeoMath::UnitVectorAndMomentOf(s.B, s.SVSA, q, ux, uy, uz, mz, mx, myLo);
  std::array<double, 3> f{};
  if (!SolveViewBalance(uxUp, ux, uzUp, uz, myUp, myLo, s.LongForce, f)) {
    ReportOnce("side singular", "The side-view forces of a side cannot be found: its links meet the tyre's line of "
                                "force.\r\nO_RCdemo  ComputeSideView2dForces");
    return missing();
  }
  s.UpperForceSide = f[0], s.LowerForceSide = f[1], s.JackingForceSide = f[2];
  s.SideFAPHeight =
      std::fabs(s.LongForce) > 0.001 ? (s.Xc() - CG.X) * s.JackingForceSide / s.LongForce + q.Z : 0.0;
  s.SideFAP = Point(CG.X, CG.Y, s.SideFAPHeight);
}

void tRollCenter::ComputeSideViewFromSVSA(tRcDemoSide& s) {
  const t3Dpoint& p = s.LongPoint();
  double z = kRcNoValue;
  // The force line from the load point to the side-view centre is read off at the centre of
  // gravity's X.
  if (s.SideViewOK) z = GeoMath::InterpolateLinear(s.SVSA.X, s.SVSA.Z, p.X, p.Z, CG.X);
  s.SideFAP = Point(CG.X, CG.Y, z);
  s.SideFAPHeight = z;
  const double arm = s.Xc() - CG.X;
  // Here the height is known and jacking follows from it, the reverse of ComputeSideView2dForces.
  // A height 10 above the load point, a force of 800 and an arm of 50 give 160; an arm near zero
  // gives the mark.
  s.JackingForceSide = z == kRcNoValue || std::fabs(arm) < 0.001 ? kRcNoValue : (z - p.Z) * s.LongForce / arm;
  s.FAP2d = s.SideFAP;
}

void tRollCenter::ComputeLongitudinal(bool accelerating, bool inboard) {
  for (tRcDemoSide* s : {&Right, &Left}) {
    s->Inboard = inboard;
    // Both sides carry the same force: a LoadFactor of 80 gives 800 when accelerating and -800
    // when braking.
    s->LongForce = LoadFactor * (accelerating ? 10.0 : -10.0);
    if (SolidAxle) {
      ComputeSideViewFromSVSA(*s);
    } else {
      ComputeSideView2dForces(*s);
      Compute3dForces(*s, true, s->LongForce);
    }
  }
  const double r = Right.Anti3dHeight, l = Left.Anti3dHeight;
  // The sides are weighted by load share: at 80 per cent, heights of 10 right and 5 left give 9.
  // If either is missing the centre gets the mark, as -99 must not enter the average.
  PitchCenter = Point(CG.X, CG.Y,
                      r == kRcNoValue || l == kRcNoValue ? kRcNoValue : (LoadFactor * r + (100.0 - LoadFactor) * l) * 0.01);
}

// Call after both sides are defined. The kinematic centre is where the two
// contact-to-instant-centre lines cross; the force-based one averages the 3-D heights by load
// share.
void tRollCenter::ComputeKinematicRC() {
  KinematicRC.X = Right.Xc();
  if (SolidAxle || !RCvalid) return;
  double y = 0.0, z = 0.0;
  if (!GeoMath::IntersectTwoLines(Right.Contact.Y, Right.Contact.Z, Right.FrontIC.Y, Right.FrontIC.Z, Left.Contact.Y,
                                  Left.Contact.Z, Left.FrontIC.Y, Left.FrontIC.Z, true, "Roll Center", y, z)) {
    // Once cleared, the flag makes further calls return early, until Init.
    RCvalid = false;
    return;
  }
  KinematicRC.Y = y, KinematicRC.Z = z;
  const double r = Right.FAP3dHeight, l = Left.FAP3dHeight;
  ForceBasedRC = Point(CG.X, CG.Y,
                       r == kRcNoValue || l == kRcNoValue ? kRcNoValue : (LoadFactor * r + (100.0 - LoadFactor) * l) * 0.01);
}
