/*
 * Replaces a bell crank's bearings and spring by six links and finds the force in each under a
 * push/pull rod load. DefinePivotLinks reads one side of the geometry record, builds five links by
 * the chosen method and takes the sixth from the spring, while SetPivotPoints can load a ready set
 * of points instead. ComputePivotForces then hands the stored links to a t3Dforces solver and
 * keeps the six results. One of the two definitions must come first: LinksUsable carries its
 * verdict, and without it the computation ends with zero forces and Solved false.
 */
#include "analyses/bellcrank/pivot_forces.h"

#include <cmath>

#include "body/rigid_part.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "suspension/design_points.h"
#include "suspension/member_force_run.h"
#include "suspension/solver_model.h"
#include "suspension/static_equilibrium.h"

namespace {

constexpr int kU = 27, kV = 28, kP = 29, kQ = 30, kM = 31, kW = 32;

// Any number other than 1 or 2 is read as Z, so callers check the range of an axis before they
// come here.
double& Axis(t3Dpoint& p, int axis) { return axis == 1 ? p.X : axis == 2 ? p.Y : p.Z; }
double Axis(const t3Dpoint& p, int axis) { return axis == 1 ? p.X : axis == 2 ? p.Y : p.Z; }

t3Dpoint Plus(const t3Dpoint& a, double x, double y, double z) { return {a.X + x, a.Y + y, a.Z + z, 0}; }
t3Dpoint Midpoint(const t3Dpoint& a, const t3Dpoint& b) {
  return {(a.X + b.X) / 2.0, (a.Y + b.Y) / 2.0, (a.Z + b.Z) / 2.0, 0};
}

// The points of one side as the set-up reads them: solved places as stored, design
// places in true position.
struct tPivotSide {
  const TSuspensionGeometryRecord& g;
  bool right;
  t3Dpoint Dynamic(int n) const { return SidePoint(g, n, right); }
  t3Dpoint Static(int n) const { return tSidePoints(g, right ? tSide::Right : tSide::Left).Point(n); }
};

std::string PointTexts(double a, double b, double c) { return RealToText10(a) + RealToText10(b) + RealToText10(c); }

}  // namespace

void t3DpivotForces::Init(const std::string& name) { Name = name; }

// The flat order is the centre, then attach and direct point of links 1 to 6, then the two input
// points; link 6 is at 11 and 12. GetPivotPoints writes the same order, so both must change
// together. Link names are not part of it. The points are accepted without a check, which also
// lifts an earlier refusal by DefinePivotLinks.
void t3DpivotForces::SetPivotPoints(const std::array<t3Dpoint, 15>& points) {
  Center = points[0];
  for (std::size_t n = 0; n < 6; ++n) {
    LinkAttach[n] = points[1 + 2 * n];
    LinkDirect[n] = points[2 + 2 * n];
  }
  InputAttach = points[13];
  InputDirect = points[14];
  LinksUsable = true;
}

std::array<t3Dpoint, 15> t3DpivotForces::GetPivotPoints() const {
  std::array<t3Dpoint, 15> points;
  points[0] = Center;
  for (std::size_t n = 0; n < 6; ++n) {
    points[1 + 2 * n] = LinkAttach[n];
    points[2 + 2 * n] = LinkDirect[n];
  }
  points[13] = InputAttach;
  points[14] = InputDirect;
  return points;
}

void t3DpivotForces::SetLinkNames(const std::array<std::string, 6>& names) { LinkName = names; }

// Links are numbered from 1 to 6 here but stored from 0; the number is not checked.
void t3DpivotForces::DefineLink(int n, const t3Dpoint& attach, const t3Dpoint& direct, const std::string& name) {
  const auto i = static_cast<std::size_t>(n - 1);
  LinkAttach[i] = attach;
  LinkDirect[i] = direct;
  LinkName[i] = name;
}

// The axes are ranked by how far A and B lie apart along them, and a tie goes to X before Y before
// Z. A difference of (10, -200, 30) gives major 2, middle 3 and minor 1. Note the order of the
// results: minor comes before middle.
void t3DpivotForces::GetMajorMinorAxes(const t3Dpoint& A, const t3Dpoint& B, int& major, int& minor, int& middle) {
  const double a = std::fabs(A.X - B.X), b = std::fabs(A.Y - B.Y), c = std::fabs(A.Z - B.Z);
  if (a >= b && a >= c) {
    major = 1;
    middle = b >= c ? 2 : 3;
    minor = b >= c ? 3 : 2;
  } else if (b >= c) {
    major = 2;
    middle = a >= c ? 1 : 3;
    minor = a >= c ? 3 : 1;
  } else {
    major = 3;
    middle = a >= b ? 1 : 2;
    minor = a >= b ? 2 : 1;
  }
}

// Returns A moved by a vector r that is square to A-B, as long as A-B, and without a part along
// the minor axis. For B - A = (3, 4, 0), major 2 and minor 3, the other axis is 1, and r becomes
// (-4, 3, 0) with length 5.
t3Dpoint t3DpivotForces::GetPerpInXYZplane(const t3Dpoint& A, const t3Dpoint& B, int major, int minor) {
  const t3Dpoint d{B.X - A.X, B.Y - A.Y, B.Z - A.Z, 0};
  const double L = std::sqrt(d.X * d.X + d.Y * d.Y + d.Z * d.Z);
  t3Dpoint r;
  if (major < 1 || major > 3) {
    platform::ShowMessage("MajorAx = " + std::to_string(major) + " NYI");
    return Plus(A, 0, 0, 0);
  }
  if (minor < 1 || minor > 3 || minor == major) {
    platform::ShowMessage(platform::Lines({"GetPerpInXYZplane has MajorAx = " + std::to_string(major),
                                           "MinorAx = " + std::to_string(minor) + " is not possible"}));
    return Plus(A, 0, 0, 0);
  }
  const int other = 6 - major - minor;  // the in-plane axis beside the major one
  const double dA = Axis(d, major), dB = Axis(d, other);
  const double planar = std::sqrt(dA * dA + dB * dB);
  // An axis along the major direction alone has no in-plane slope: the perpendicular
  // then stands on the other axis at full length.
  double& rA = Axis(r, major);
  double& rB = Axis(r, other);
  rA = planar > 0.0 ? L * dB / planar : 0.0;
  // This makes the product of r and d zero, and the division needs a dB that is not tiny.
  rB = std::fabs(dB) > 0.001 ? -rA * dA / dB : L;
  const double D = r.X * r.X + r.Y * r.Y + r.Z * r.Z;
  const double E = (d.X - r.X) * (d.X - r.X) + (d.Y - r.Y) * (d.Y - r.Y) + (d.Z - r.Z) * (d.Z - r.Z);
  const double F = L * L;
  const t3Dpoint result = Plus(A, r.X, r.Y, r.Z);
  // The check uses squares: r must be as long as d, and the gap between their ends must be the
  // diagonal of a square. In the example D is 25 and E is 50. A miss is only reported; the point
  // is still returned.
  if (std::fabs(D - F) > 0.001 || std::fabs(E - 2.0 * F) > 0.001)
    platform::ShowMessage(platform::Lines(
        {"MajorAx " + std::to_string(major) + "  MinorAx " + std::to_string(minor),
         "X,  Perp.Xpoint" + PointTexts(r.X, d.X, result.X), "Y,  Perp.Ypoint" + PointTexts(r.Y, d.Y, result.Y),
         "Z,  Perp.Zpoint" + PointTexts(r.Z, d.Z, result.Z), "Check" + PointTexts(D, E, F)}));
  return result;
}

t3Dpoint t3DpivotForces::GetPlaneNormalPoint(const t3Dpoint& A, const t3Dpoint& B, const t3Dpoint& C) {
  double k1 = 0.0, k2 = 0.0, k3 = 0.0;
  if (!GeoMath::ThreePointsPlane(A.X, A.Y, A.Z, B.X, B.Y, B.Z, C.X, C.Y, C.Z, k1, k2, k3) || !std::isfinite(k1) ||
      !std::isfinite(k2)) {
    // A vertical plane has no Z = k1 X + k2 Y + k3 form: its normal is level, and the
    // member-force solver's choice of its direction serves here too.
    platform::ShowMessage(platform::Lines({"O_ForcePivot  The plane through " + PointTexts(A.X, A.Y, A.Z),
                                           PointTexts(B.X, B.Y, B.Z) + " and" + PointTexts(C.X, C.Y, C.Z),
                                           "stands vertical: its normal is taken level."}));
    return t3Dforces::PerpendicularPoint(A, B, C);
  }
  // The plane Z = k1 X + k2 Y + k3 has the normal (-k1, -k2, 1), which always points up. It is
  // scaled to length 1: slopes of 2 and 2 give n = 3 and a step of (-2/3, -2/3, 1/3).
  const double n = std::sqrt(k1 * k1 + k2 * k2 + 1.0);
  return Plus(A, -k1 / n, -k2 / n, 1.0 / n);
}

// Gives the place of C's foot on the line A-B as a fraction: 0 at A, 1 at B, and outside that
// range beyond the ends. With A at 10, B at 30 and the foot at 15 along the axis, it is 0.25.
double t3DpivotForces::GetProporPerpendicular(const t3Dpoint& A, const t3Dpoint& B, const t3Dpoint& C, int axis) {
  if (axis < 1 || axis > 3) {
    platform::ShowMessage("GetProporPerpendicular  MajorAxis " + std::to_string(axis) + " undefine");
    return 0.0;
  }
  t3Dpoint F;
  GeoMath::PointToLineDistance(A, B, C, F);
  const double span = Axis(B, axis) - Axis(A, axis);
  // The fraction is read along one axis only, so a line with almost no extent there has none; -99
  // marks that.
  if (std::fabs(span) <= 0.001) return -99.0;
  return (Axis(F, axis) - Axis(A, axis)) / span;
}

double t3DpivotForces::DefinePivotLinks(const TSuspensionGeometryRecord& record, bool rightSide, bool staticPoints,
                                        const t3Dpoint& qOffset, int method) {
  if (staticPoints && method < 2) {
    platform::ShowMessage(platform::Lines({"O_ForcePivot  The Original option only works with the LATEST Method=2",
                                           "Method is " + std::to_string(method)}));
    staticPoints = false;
  }
  const tPivotSide side{record, rightSide};
  // Design places and the offset of Q are used by method 2 only; the other methods work with the
  // solved places and the plain Q.
  const bool latestStatic = staticPoints && method == 2;
  const t3Dpoint P = latestStatic ? side.Static(kP) : side.Dynamic(kP);
  const t3Dpoint Q = latestStatic ? side.Static(kQ) : side.Dynamic(kQ);
  const t3Dpoint Qoff = method == 2 ? Plus(Q, qOffset.X, qOffset.Y, qOffset.Z) : Q;
  // Leaving here keeps the old links in place, but LinksUsable stops ComputePivotForces from using
  // them.
  if (GeoMath::PointDistance(P, Qoff) < 0.001) {
    platform::ShowMessage(platform::Lines({"O_ForcePivot  P and Q are at one place:" + PointTexts(P.X, P.Y, P.Z),
                                           "the pivot axis has no direction and no forces are computed."}));
    LinksUsable = false;
    return 0.0;
  }
  LinksUsable = true;
  Center = Midpoint(side.Dynamic(kP), side.Dynamic(kQ));
  t3Dpoint M = side.Dynamic(kM), W = side.Dynamic(kW);
  // The rod part of the solved model holds M and W where the solve left them; a record
  // not yet solved has only its stored places.
  const tKinematicModel* model = record.Model.get();
  const t3Dpart* rod = model ? (rightSide ? model->pRodR : model->pRodL).get() : nullptr;
  // On the rod part, local point 0 is M and 1 is W. The design places are set after this, so that
  // they win when they are asked for.
  if (rod != nullptr && rod->HaveLocalPoints) {
    rod->GetPointLocation3(0, M);
    rod->GetPointLocation3(1, W);
  }
  if (latestStatic) M = side.Static(kM), W = side.Static(kW);
  const t3Dpoint V = side.Dynamic(kV);
  switch (method) {
    case 0:
      DefineLink(1, P, Q, "P-to-Q");
      DefineLink(2, M, P, "M-to-P");
      DefineLink(3, M, Q, "M-to-Q");
      DefineLink(4, V, P, "V-to-P");
      DefineLink(5, V, Q, "V-to-Q");
      break;
    case 1:
      DefineLink(1, P, Plus(P, 1, 0, 0), "P-X");
      DefineLink(2, P, Plus(P, 0, 1, 0), "P-Y");
      DefineLink(3, P, Plus(P, 0, 0, 1), "P-Z");
      DefineLink(4, Q, V, "Q-to-V");
      DefineLink(5, Q, GetPlaneNormalPoint(Q, V, W), "Q-Vperp");
      break;
    default: {
      int major = 0, minor = 0, middle = 0;
      GetMajorMinorAxes(P, Qoff, major, minor, middle);
      // T lies as far beyond Q as P lies before it, so the two directions at Q come out parallel
      // to those at P: P at Y = 0 and Q at Y = 40 put T at Y = 80.
      const t3Dpoint T{2.0 * Qoff.X - P.X, 2.0 * Qoff.Y - P.Y, 2.0 * Qoff.Z - P.Z, 0};
      // All five links meet the pivot axis, so none can resist a turn about it; that is left to
      // the spring, link 6, against the rod. The two cross links at each bearing are square to the
      // axis, but not to each other when the axis runs oblique to all three vehicle axes.
      DefineLink(1, P, Qoff, "P-Q axis");
      DefineLink(2, P, GetPerpInXYZplane(P, Qoff, major, minor), "P-1/Y");
      DefineLink(3, P, GetPerpInXYZplane(P, Qoff, major, middle), "P-2/Z");
      DefineLink(4, Qoff, GetPerpInXYZplane(Qoff, T, major, minor), "Q-1/Y");
      DefineLink(5, Qoff, GetPerpInXYZplane(Qoff, T, major, middle), "Q-2/Z");
    }
  }
  if (record.Want_Spring) {
    constexpr const char* wrong = "O_Forces  ComputeForcesBellCrank should not have Attach_Spring to ";
    switch (record.Attach_Spring) {
      case 1: platform::ShowMessage(std::string(wrong) + "Upright"); break;
      case 2: platform::ShowMessage(std::string(wrong) + "Upper A-arm"); break;
      case 3: platform::ShowMessage(std::string(wrong) + "Lower A-arm"); break;
      case 4:
      case 5:  // from the lower arm: the spring still pushes on the crank along V-U
        DefineLink(6, latestStatic ? side.Static(kV) : V, latestStatic ? side.Static(kU) : side.Dynamic(kU), "V-to-U");
        break;
      case 8: platform::ShowMessage("O_Forces should not have an BellCrank with Truck-arms"); break;
      case 9: platform::ShowMessage("O_Forces should not have an BellCrank with Solid Rearaxle"); break;
      default:
        platform::ShowMessage(platform::Lines({"Unknown Attach_Spring value of " + std::to_string(record.Attach_Spring),
                                               "O_Forces  ComputeForcesUpright"}));
    }
  }
  double offset = 0.0;
  if (method == 2) {
    ProporM = GetProporPerpendicular(P, Qoff, M, 1);
    // V is read back from link 6, so the spring link has to be defined before this point.
    ProporV = GetProporPerpendicular(P, Qoff, LinkAttach[5], 1);
    ProporOffset = ProporM - ProporV;
    // The result is the distance along the axis between the feet of M and V, positive when M's
    // foot is nearer to Q. An axis of 60 with fractions 0.5 and 0.25 gives 15. An axis without X
    // extent gives -99 twice and so 0.
    offset = GeoMath::PointDistance(P, Qoff) * ProporOffset;
  }
  InputAttach = W;
  InputDirect = M;
  return offset;
}

void t3DpivotForces::ComputePivotForces(bool showMatrix, std::vector<std::string>& list, double amount) {
  InputAmount = amount;
  // Old results are cleared before the test of LinksUsable, so a refused computation cannot show
  // forces from an earlier one.
  LinkForce = {};
  Solved = false;
  if (!LinksUsable) return;
  t3Dforces forces;
  forces.Init(1, "Special Forces");
  forces.DefineCenter(Center);
  for (int n = 1; n <= 6; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    forces.DefineLink(n, LinkAttach[i], LinkDirect[i], LinkName[i].substr(0, 255));
  }
  forces.DefineForceVector(InputAttach, InputDirect, amount);
  if (showMatrix) forces.ListEquations(list);
  forces.VerifyDefinitions();
  // The equations can be listed as soon as links and load are defined, the inverse matrix only
  // after VerifyDefinitions. The results and vectors go into the list whatever showMatrix says.
  if (showMatrix) forces.ShowInverseMatrix(list);
  forces.ListResults(list);
  forces.ShowInputVectors(list);
  forces.ShowForceVectors(list);
  double determinant = 0.0;
  Solved = forces.GetSolved(determinant);
  // The forces are copied out while the solver is still open; Done follows last. Solved tells
  // whether they may be used.
  for (int n = 1; n <= 6; ++n) LinkForce[static_cast<std::size_t>(n - 1)] = forces.GetLinkForce(1, n);
  forces.Done();
}
