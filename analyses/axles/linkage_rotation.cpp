/*
 * Finds where a rocker's two arm ends go after its pivot axis and rod ends have moved, by plane
 * geometry in a frame laid on that axis. SolveRotation picks the frame case, decides whether the
 * link is straight and hands over to RotateWattsSystem. That routine measures M and N about the
 * static axis, builds the moved frame, gets M from SolvePlaneFor as a crossing of two circles,
 * turns N with it and carries both back to global coordinates. CheckDistances then measures what
 * the move failed to keep. Intermediate values collect in a tRotationNotes local to the call, so a
 * listing has to follow the steps that fill what it prints.
 */
#include "analyses/axles/linkage_rotation.h"

#include <cmath>
#include <numbers>

#include "analyses/axles/linkage_rotation_texts.h"
#include "core/geometry_math.h"
#include "platform/messages.h"

namespace axles {
namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
// Below this a radius or a distance from the axis is taken as none.
constexpr double kTiny = 1e-9;

// An index other than 0 or 1 lands on Z, so callers must keep it within 0 to 2. This overload
// returns a reference, which lets a coordinate chosen at run time be written.
double& At(t3Dpoint& p, int i) { return i == 0 ? p.X : (i == 1 ? p.Y : p.Z); }
double At(const t3Dpoint& p, int i) { return i == 0 ? p.X : (i == 1 ? p.Y : p.Z); }

// The factor is not clamped: 0 gives from, 1 gives to, and a foot beyond either end of P-Q gives a
// value outside that range that still lies on the line.
t3Dpoint Along(const t3Dpoint& from, const t3Dpoint& to, double f) {
  return {from.X + f * (to.X - from.X), from.Y + f * (to.Y - from.Y), from.Z + f * (to.Z - from.Z), 0};
}

// A point of the frame from its axis coordinate and its (h, v) pair.
t3Dpoint InFrame(const tWattsVariant& variant, double a, double h, double v) {
  t3Dpoint p;
  At(p, variant.Axis) = a;
  At(p, variant.H) = h;
  At(p, variant.V) = v;
  return p;
}

// Polar angle of the pair (h, v), from +h towards +v.
double Polar(double h, double v) { return GeoMath::AngleOfVector(v, h); }

// The order of H and V sets the sense of the angles. In right-handed coordinates H towards V is a
// right-handed turn about X but a left-handed one about Y (X towards Z) and Z (Y towards X), so
// swapping a pair would flip the signs of that case.
constexpr tWattsVariant kVariants[3] = {{0, 1, 2, 'X'}, {1, 0, 2, 'Y'}, {2, 1, 0, 'Z'}};

}  // namespace

// Compares absolute extents, so the direction of A-B does not matter. Extents 2, 5 and 3 fail the
// first two tests, then 5 >= 3 gives major 2 and second 3. Equal points give 1 and 2.
int MajorAxis(const t3Dpoint& A, const t3Dpoint& B, int* second) {
  const double a = std::fabs(A.X - B.X), b = std::fabs(A.Y - B.Y), c = std::fabs(A.Z - B.Z);
  int major = 0, other = 0;
  if (a >= b && a >= c) {
    major = 1;
    other = b >= c ? 2 : 3;
  } else if (a >= b) {
    major = 3;
    other = 1;
  } else if (b >= c) {
    major = 2;
    other = a >= c ? 1 : 3;
  } else {
    major = 3;
    other = 2;
  }
  if (second) *second = other;
  return major;
}

// Expects 1 to 3, as MajorAxis returns; the index is not checked.
const tWattsVariant& WattsVariant(int majorAxis) { return kVariants[majorAxis - 1]; }

// Two turns bring the direction Q to P onto the variant's axis: Alpha works in the plane of that
// axis and one other coordinate, Beta takes out what is left along the third. Choosing the axis
// P-Q follows most keeps the first pair clear of (0, 0), where an angle has no meaning, unless P
// and Q coincide.
tWattsFrame MakeWattsFrame(const tWattsVariant& variant, const t3Dpoint& P, const t3Dpoint& Q,
                           const t3Dpoint& pointPQ) {
  tWattsFrame f;
  f.Variant = variant;
  f.PointPQ = pointPQ;
  const double dx = P.X - Q.X, dy = P.Y - Q.Y, dz = P.Z - Q.Z;
  switch (variant.Axis) {
    case 0: {
      // With P-Q = (4, 0, 3) Alpha is 36.87 degrees, u is 4 * 0.8 + 3 * 0.6 = 5 and Beta is 0. u
      // is the length of the (dx, dz) part, so it does not go negative.
      f.Alpha = Polar(dx, dz);
      const double u = dx * std::cos(f.Alpha) + dz * std::sin(f.Alpha);
      f.Beta = Polar(u, dy);
      break;
    }
    case 1: {
      f.Alpha = Polar(dy, dz);
      const double b = dy * std::cos(f.Alpha) + dz * std::sin(f.Alpha);
      f.Beta = Polar(b, dx);
      break;
    }
    default: {
      f.Alpha = Polar(dz, dx);
      const double w = dz * std::cos(f.Alpha) + dx * std::sin(f.Alpha);
      f.Beta = Polar(w, dy);
      break;
    }
  }
  f.SinA = std::sin(f.Alpha);
  f.CosA = std::cos(f.Alpha);
  f.SinB = std::sin(f.Beta);
  f.CosB = std::cos(f.Beta);
  return f;
}

// Shifts to the origin, then applies Alpha, then Beta. Distances survive, and with PointPQ on the
// line P-Q a point of that line gets 0 for H and V.
t3Dpoint ToWattsCoords(const tWattsFrame& f, const t3Dpoint& T) {
  const double dx = T.X - f.PointPQ.X, dy = T.Y - f.PointPQ.Y, dz = T.Z - f.PointPQ.Z;
  const double cA = f.CosA, sA = f.SinA, cB = f.CosB, sB = f.SinB;
  switch (f.Variant.Axis) {
    case 0: {
      const double u = dx * cA + dz * sA, w = dz * cA - dx * sA;
      return {u * cB + dy * sB, dy * cB - u * sB, w, 0};
    }
    case 1: {
      const double b = dy * cA + dz * sA, c = dz * cA - dy * sA;
      return {dx * cB - b * sB, b * cB + dx * sB, c, 0};
    }
    default: {
      const double u = dx * cA - dz * sA, w = dz * cA + dx * sA;
      return {u, dy * cB - w * sB, w * cB + dy * sB, 0};
    }
  }
}

// Undoes ToWattsCoords in reverse order: Beta, Alpha, then the shift. The branches here, there and
// in MakeWattsFrame share their sign conventions and must change together.
t3Dpoint FromWattsCoords(const tWattsFrame& f, const t3Dpoint& T) {
  const double cA = f.CosA, sA = f.SinA, cB = f.CosB, sB = f.SinB;
  double dx = 0.0, dy = 0.0, dz = 0.0;
  switch (f.Variant.Axis) {
    case 0: {
      const double u = T.X * cB - T.Y * sB;
      dy = T.Y * cB + T.X * sB;
      dx = u * cA - T.Z * sA;
      dz = T.Z * cA + u * sA;
      break;
    }
    case 1: {
      const double b = T.Y * cB - T.X * sB;
      dx = T.X * cB + T.Y * sB;
      dy = b * cA - T.Z * sA;
      dz = T.Z * cA + b * sA;
      break;
    }
    default: {
      dy = T.Y * cB + T.Z * sB;
      const double w = T.Z * cB - T.Y * sB;
      dx = T.X * cA + w * sA;
      dz = w * cA - T.X * sA;
      break;
    }
  }
  return {dx + f.PointPQ.X, dy + f.PointPQ.Y, dz + f.PointPQ.Z, 0};
}

void SayRotationProblem(const std::string& text, tRotationListing* listing) {
  if (listing)
    listing->push_back(text);
  else
    platform::ShowMessage(text, platform::MessageKind::Error);
}

// Works from the static points alone. The feet and lengths found here serve the straight-link test
// and the listing; RotateWattsSystem receives the flag and measures its own.
double SolveRotation(const tLinkagePoints& p, tRotationListing* listing, tRotationResult& out) {
  int unused = 0;
  const int major = MajorAxis(p.Pstatic, p.Qstatic, &unused);
  const int other = MajorAxis(p.Mstatic, p.Nstatic, &unused);
  tSolveRotationNotes notes;
  notes.Major = major;
  notes.Other = other;
  notes.LengthOne = GeoMath::PointToLineDistance(p.Pstatic, p.Qstatic, p.Mstatic, notes.PerpOne);
  notes.LengthTwo = GeoMath::PointToLineDistance(p.Pstatic, p.Qstatic, p.Nstatic, notes.PerpTwo);
  notes.LengthMN = GeoMath::PointDistance(p.Mstatic, p.Nstatic);
  // The point of line M-N level with M's foot along the ends' own major axis.
  const int o = other - 1, i1 = (o + 1) % 3, i2 = (o + 2) % 3;
  // The line M-N is followed by the coordinate in which its ends differ most, which gives the
  // interpolation its widest span. With M at 0, N at 10 and the foot at 4, a second coordinate
  // running from 2 to 7 becomes 4.
  const double at = At(notes.PerpOne, o);
  At(notes.MidPoint, o) = at;
  At(notes.MidPoint, i1) =
      GeoMath::InterpolateLinear(At(p.Mstatic, o), At(p.Mstatic, i1), At(p.Nstatic, o), At(p.Nstatic, i1), at);
  At(notes.MidPoint, i2) =
      GeoMath::InterpolateLinear(At(p.Mstatic, o), At(p.Mstatic, i2), At(p.Nstatic, o), At(p.Nstatic, i2), at);
  // A straight centre link: both feet coincide and the line M-N passes through them.
  const bool coincident = GeoMath::PointDistance(notes.PerpOne, notes.PerpTwo) < 0.001 &&
                          GeoMath::PointDistance(notes.PerpOne, notes.MidPoint) < 0.001 &&
                          GeoMath::PointDistance(notes.PerpTwo, notes.MidPoint) < 0.001;
  if (listing) {
    VerifySolution("Original solution", p, listing);
    listing->push_back(DataPointsListing(p));
    listing->push_back(AxesListing(notes));
  }
  return RotateWattsSystem(WattsVariant(major), p, coincident, listing, out);
}

double RotateWattsSystemX(const tLinkagePoints& p, bool coincident, tRotationListing* listing, tRotationResult& out) {
  return RotateWattsSystem(kVariants[0], p, coincident, listing, out);
}
double RotateWattsSystemY(const tLinkagePoints& p, bool coincident, tRotationListing* listing, tRotationResult& out) {
  return RotateWattsSystem(kVariants[1], p, coincident, listing, out);
}
double RotateWattsSystemZ(const tLinkagePoints& p, bool coincident, tRotationListing* listing, tRotationResult& out) {
  return RotateWattsSystem(kVariants[2], p, coincident, listing, out);
}

// A rod that merely cannot reach does not give the kNoValue mark: the problem is said, M is put on
// the line from the axis towards W and the run continues. A caller must therefore look at MaxError
// as well as at the mark.
double RotateWattsSystem(const tWattsVariant& var, const tLinkagePoints& p, bool coincident,
                         tRotationListing* listing, tRotationResult& out) {
  tRotationNotes n;
  n.Var = var;
  const int a = var.Axis, h = var.H, v = var.V;
  const t3Dpoint &P = p.Pstatic, &Q = p.Qstatic, &M = p.Mstatic, &N = p.Nstatic;
  // 1-2. M's foot on the axis and where it lies along P-Q.
  n.RadiusOne = GeoMath::PointToLineDistance(P, Q, M, n.PQstat);
  if (std::fabs(At(Q, a) - At(P, a)) > 0.0) {
    // The foot's place as a fraction of P-Q, read from one coordinate: P at 10, Q at 0 and the
    // foot at 4 give (4 - 10) / (0 - 10) = 0.6.
    n.ProporPQ = (At(n.PQstat, a) - At(P, a)) / (At(Q, a) - At(P, a));
    // One coordinate is enough if the foot is on the line, so the point rebuilt from the fraction
    // must match it in all three. A miss is said, and the run goes on with the fraction.
    const t3Dpoint check = Along(P, Q, n.ProporPQ);
    if (GeoMath::PointDistance(check, n.PQstat) > 0.001)
      SayRotationProblem(AxisConsistencyMessage(n, p, check), listing);
  } else {
    SayRotationProblem(IdenticalAxisMessage(n, p), listing);
  }
  // 3. N about the same axis.
  t3Dpoint footN;
  n.RadiusTwo = GeoMath::PointToLineDistance(P, Q, N, footN);
  const double rodTwo = GeoMath::PointDistance(N, p.Vstatic);
  n.RadiusRatio = n.RadiusOne > kTiny ? n.RadiusTwo / n.RadiusOne : 0.0;
  if (GeoMath::PointDistance(M, N) > n.RadiusOne) n.RadiusRatio = -n.RadiusRatio;
  // 4. The static frame and the angles of M and N about the axis.
  n.Static = MakeWattsFrame(var, P, Q, n.PQstat);
  // The origin is M's foot, so Mstat has 0 along the axis and its H and V lie on a circle of
  // RadiusOne.
  n.Mstat = ToWattsCoords(n.Static, M);
  n.Nstat = ToWattsCoords(n.Static, N);
  // N may turn in another plane than M; the axis coordinate of its foot carries that offset over
  // to the moved position.
  n.OffsetN = ToWattsCoords(n.Static, footN);
  // Measured from V towards H, the reverse of RadianM: this sense is for the reported angle, the
  // other for placing N.
  const double outputM = Polar(At(n.Mstat, v), At(n.Mstat, h));
  n.RadianM = Polar(At(n.Mstat, h), At(n.Mstat, v));
  n.RadianN = Polar(At(n.Nstat, h), At(n.Nstat, v));
  // Constant because the rocker is rigid. With M at 90 and N at 250 degrees it is -160, so when M
  // goes to 100, N goes to 100 + 160 = 260.
  n.RadianShift = n.RadianM - n.RadianN;
  if (listing) {
    listing->push_back(StaticFrameListing(n, p));
    listing->push_back(StaticVerifyListing(n, p));
    tLinkagePoints framed = p;
    // The frame must keep every distance: the static points against their frame images.
    framed.Pmove = ToWattsCoords(n.Static, P);
    framed.Qmove = ToWattsCoords(n.Static, Q);
    framed.Wdynamic = ToWattsCoords(n.Static, p.Wstatic);
    framed.Vdynamic = ToWattsCoords(n.Static, p.Vdynamic);
    framed.MdynOrig = n.Mstat;
    VerifySolution(std::string("Static Transform") + var.Letter, framed, listing);
  }
  // 6. The moved frame, at the same proportion along the moved axis.
  n.PQmove = Along(p.Pmove, p.Qmove, n.ProporPQ);
  n.Moved = MakeWattsFrame(var, p.Pmove, p.Qmove, n.PQmove);
  n.Wrot = ToWattsCoords(n.Moved, p.Wdynamic);
  if (listing) {
    listing->push_back(MovedFrameListing(n, p));
    listing->push_back(MovedVerifyListing(n, p));
  }
  // 7-8. Rod one and the reach of its circle.
  n.RodLength = GeoMath::PointDistance(M, p.Wstatic);
  n.BaseToW = GeoMath::PointDistance(n.PQmove, p.Wdynamic);
  // W's offset from the plane in which M turns. B is what is left of rod one in that plane: a rod
  // of 10 with offset 6 leaves sqrt(100 - 36) = 8.
  const double wa = At(n.Wrot, a);
  n.A = std::hypot(At(n.Wrot, h), At(n.Wrot, v));
  const double b2 = n.RodLength * n.RodLength - wa * wa;
  n.B = std::sqrt(std::max(b2, 0.0));
  n.R = Polar(At(n.Wrot, h), At(n.Wrot, v));
  // The rod is tested on b2, since B was clamped to 0 for the square root and no longer tells.
  const bool mOnAxis = n.RadiusOne <= kTiny, wOnAxis = n.A <= kTiny, rodShort = b2 < 0.0;
  if (!wOnAxis) {
    // Distance from W, towards the axis, to the chord through the two circles' crossings. A = 10,
    // B = 8 and RadiusOne = 6 give (100 + 64 - 36) / 20 = 6.4, which leaves Qdist = 3.6.
    n.Pdist = (n.A * n.A + n.B * n.B - n.RadiusOne * n.RadiusOne) / (2.0 * n.A);
    n.Qdist = n.A - n.Pdist;
  }
  // This chord middle serves the listings and the fallback below; a solved M comes from
  // SolvePlaneFor, which finds its own in the plane at 0.
  n.Perp = InFrame(var, a == 2 && n.BaseToW > kTiny ? wa * n.Qdist / n.BaseToW : 0.0, n.Qdist * std::cos(n.R),
                   n.Qdist * std::sin(n.R));
  if (mOnAxis || wOnAxis || rodShort) {
    // No circle to turn on, or none for rod one to reach it from: the chord middle
    // stands for both arm ends, and nothing computed from them is given.
    SayRotationProblem(UnsolvableMessage(n, p, mOnAxis, wOnAxis), listing);
    out.Mdyn = out.Ndyn = FromWattsCoords(n.Moved, n.Perp);
    // Written explicitly because out belongs to the caller and may still hold an earlier result.
    out.RotationAngle = out.MaxError = out.Change = kNoValue;
    return kNoValue;
  }
  const double chord = a == 2 ? n.B : n.RodLength;
  // This half chord goes to the listings. When the test fails, the one in SolvePlaneFor fails too,
  // as the projected rod is no longer than RodLength, so the problem is said twice, as 3-D and as
  // 2-D.
  if (n.RodLength >= n.Pdist) {
    n.PerpLng = std::sqrt(std::max(chord * chord - n.Pdist * n.Pdist, 0.0));
  } else {
    n.PerpLng = 0.0;
    SayRotationProblem(ReachMessage(n, p, "RodLength 3-D", n.RodLength, n.Pdist, n.Wrot), listing);
  }
  if (listing) listing->push_back(ReachListing(n, p));
  // 9. M on its circle where rod one reaches it.
  const tPlaneSolve solve{{}, n.Wrot, ToWattsCoords(n.Moved, M), n.RadiusOne, n.RodLength, n.BaseToW};
  // The comparison point is the static M seen from the moved frame, so the rocker takes the
  // crossing nearer to its old place.
  n.Mrotate = SolvePlaneFor(var, solve, n, p, listing);
  out.Mdyn = FromWattsCoords(n.Moved, n.Mrotate);
  if (listing) {
    listing->push_back(ResultsForMListing(n, p, out));
    tLinkagePoints absolute = p;
    absolute.MdynOrig = out.Mdyn;
    VerifySolution(std::string("SolveFor") + var.Letter + " Absolute solution", absolute, listing);
    // The same check with both states expressed in the moved frame. Distances do not depend on the
    // frame, so a gap between this listing and the absolute one points to the transforms.
    tLinkagePoints relative;
    for (auto [to, from] : {std::pair{&relative.Pstatic, &P}, {&relative.Qstatic, &Q}, {&relative.Mstatic, &M},
                            {&relative.Wstatic, &p.Wstatic}, {&relative.Nstatic, &N}, {&relative.Vstatic, &p.Vstatic},
                            {&relative.Pmove, &p.Pmove}, {&relative.Qmove, &p.Qmove}, {&relative.Vdynamic, &p.Vdynamic}})
      *to = ToWattsCoords(n.Moved, *from);
    relative.Wdynamic = n.Wrot;
    relative.MdynOrig = n.Mrotate;
    VerifySolution(std::string("SolveFor") + var.Letter + " relative solution", relative, listing);
    for (auto& text : MoveListings(n, p, out)) listing->push_back(std::move(text));
  }
  // 11. N: on the far or near side in M's plane for a straight link, else turned with M.
  if (coincident) {
    // Scaling works because the origin is the foot of both arms; a negative ratio puts N on the
    // opposite side from M.
    n.Nsolve = {n.RadiusRatio * n.Mrotate.X, n.RadiusRatio * n.Mrotate.Y, n.RadiusRatio * n.Mrotate.Z, 0};
  } else {
    // M's new angle less the shift keeps the static angle between the arms, while radius and axis
    // offset are N's own.
    const double t = Polar(At(n.Mrotate, h), At(n.Mrotate, v));
    n.Nsolve = InFrame(var, At(n.OffsetN, a), n.RadiusTwo * std::cos(t - n.RadianShift),
                       n.RadiusTwo * std::sin(t - n.RadianShift));
  }
  out.Ndyn = FromWattsCoords(n.Moved, n.Nsolve);
  if (listing) listing->push_back(NListing(n, p, out));
  // 12-14.
  out.RotationAngle = (Polar(At(n.Mrotate, v), At(n.Mrotate, h)) - outputM) * kDegrees;
  out.MaxError = CheckDistances(p, n.PQstat, n.PQmove, out, listing);
  // Positive when rod two would have to grow.
  out.Change = GeoMath::PointDistance(out.Ndyn, p.Vdynamic) - rodTwo;
  return out.Change;
}

// Projects both lengths into the plane at 0 along the axis and solves there. The steps are kept in
// n.Plane for the listings; p is needed just for the message.
t3Dpoint SolvePlaneFor(const tWattsVariant& var, const tPlaneSolve& s, tRotationNotes& n, const tLinkagePoints& p,
                       tRotationListing* listing) {
  const int a = var.Axis, h = var.H, v = var.V;
  tPlaneNotes& q = n.Plane;
  const double wa = At(s.Wpoint, a);
  q.RodLength2 = std::sqrt(std::max(s.RodLength * s.RodLength - wa * wa, 0.0));
  q.BaseDist2 = std::sqrt(std::max(s.BaseToW * s.BaseToW - wa * wa, 0.0));
  q.CheckBase2 = std::hypot(At(s.Wpoint, h), At(s.Wpoint, v));
  q.Pdist = q.BaseDist2 > kTiny
                ? (q.BaseDist2 * q.BaseDist2 + q.RodLength2 * q.RodLength2 - s.Radius * s.Radius) / (2.0 * q.BaseDist2)
                : 0.0;
  q.Qdist = q.BaseDist2 - q.Pdist;
  const double r = Polar(At(s.Wpoint, h), At(s.Wpoint, v));
  q.Perp = InFrame(var, 0.0, q.Qdist * std::cos(r), q.Qdist * std::sin(r));
  // Squares also catch a negative Pdist, where W lies too deep inside M's circle: distance 2, rod
  // 3 and radius 10 give (4 + 9 - 100) / 4 = -21.75.
  if (q.RodLength2 * q.RodLength2 >= q.Pdist * q.Pdist) {
    q.PerpLng = std::sqrt(q.RodLength2 * q.RodLength2 - q.Pdist * q.Pdist);
  } else {
    // Both crossings now fall together on the line to W. With W at 20, rod 8 and radius 6, M lands
    // at 20 - 10.7 = 9.3 from the axis instead of 6.
    q.PerpLng = 0.0;
    SayRotationProblem(ReachMessage(n, p, "RodLength 2-D", q.RodLength2, q.Pdist, s.Wpoint), listing);
  }
  if (listing) listing->push_back(PlanePartOneListing(var, s, q));
  // Steps off the chord middle at right angles to W's direction, H towards V for the first point
  // and the other way for the second. W at (10, 0), rod 8 and radius 6 give (3.6, 4.8) and (3.6,
  // -4.8); an Mcompare of (0, 6) picks the first.
  q.SolveOne = InFrame(var, 0.0, At(q.Perp, h) - q.PerpLng * std::sin(r), At(q.Perp, v) + q.PerpLng * std::cos(r));
  q.SolveTwo = InFrame(var, 0.0, At(q.Perp, h) + q.PerpLng * std::sin(r), At(q.Perp, v) - q.PerpLng * std::cos(r));
  const bool one = GeoMath::PointDistance(q.SolveOne, s.Mcompare) <= GeoMath::PointDistance(q.SolveTwo, s.Mcompare);
  const t3Dpoint chosen = one ? q.SolveOne : q.SolveTwo;
  if (listing) listing->push_back(PlanePartTwoListing(var, s, q, chosen));
  return chosen;
}

// Runs the plane step alone. No linkage is at hand, so a reach message from here prints default
// points for M and W.
t3Dpoint SolveForPointPlane(const tWattsVariant& variant, const tPlaneSolve& solve, tRotationListing* listing) {
  tRotationNotes notes;
  notes.Var = variant;
  notes.RadiusOne = solve.Radius;
  return SolvePlaneFor(variant, solve, notes, {}, listing);
}
t3Dpoint SolveForPointXplane(const tPlaneSolve& s, tRotationListing* l) { return SolveForPointPlane(kVariants[0], s, l); }
t3Dpoint SolveForPointYplane(const tPlaneSolve& s, tRotationListing* l) { return SolveForPointPlane(kVariants[1], s, l); }
t3Dpoint SolveForPointZplane(const tPlaneSolve& s, tRotationListing* l) { return SolveForPointPlane(kVariants[2], s, l); }

double CheckDistances(const tLinkagePoints& p, const t3Dpoint& PQstat, const t3Dpoint& PQmove,
                      const tRotationResult& moved, tRotationListing* listing) {
  using GeoMath::PointDistance;
  // The order is shared with the labels in CheckDistancesListing. The first pair depends on the
  // caller's points alone, so an axis moved to another length shows there whatever the solution.
  const tDistancePair pairs[8] = {
      {PointDistance(p.Pstatic, p.Qstatic), PointDistance(p.Pmove, p.Qmove)},
      {PointDistance(p.Pstatic, PQstat), PointDistance(p.Pmove, PQmove)},
      {PointDistance(p.Qstatic, PQstat), PointDistance(p.Qmove, PQmove)},
      {PointDistance(p.Pstatic, p.Mstatic), PointDistance(p.Pmove, moved.Mdyn)},
      {PointDistance(p.Qstatic, p.Mstatic), PointDistance(p.Qmove, moved.Mdyn)},
      {PointDistance(p.Mstatic, p.Wstatic), PointDistance(moved.Mdyn, p.Wdynamic)},
      {PointDistance(p.Pstatic, p.Nstatic), PointDistance(p.Pmove, moved.Ndyn)},
      {PointDistance(p.Qstatic, p.Nstatic), PointDistance(p.Qmove, moved.Ndyn)}};
  double largest = 0.0;
  for (const auto& pair : pairs) largest = std::max(largest, std::fabs(pair.Static - pair.Moved));
  if (listing) listing->push_back(CheckDistancesListing(pairs));
  return largest;
}

double VerifySolution(const std::string& title, const tLinkagePoints& p, tRotationListing* listing) {
  using GeoMath::PointDistance;
  t3Dpoint footStatic, footMoved;
  const double radiusStatic = GeoMath::PointToLineDistance(p.Pstatic, p.Qstatic, p.Mstatic, footStatic);
  const double radiusMoved = GeoMath::PointToLineDistance(p.Pmove, p.Qmove, p.MdynOrig, footMoved);
  // The order is shared with the labels in VerifyListing. MdynOrig is read as the moved M, so a
  // solved M has to be copied there first, as RotateWattsSystem does.
  const tDistancePair pairs[7] = {{PointDistance(p.Pstatic, p.Qstatic), PointDistance(p.Pmove, p.Qmove)},
                                  {PointDistance(p.Pstatic, p.Mstatic), PointDistance(p.Pmove, p.MdynOrig)},
                                  {PointDistance(p.Qstatic, p.Mstatic), PointDistance(p.Qmove, p.MdynOrig)},
                                  {radiusStatic, radiusMoved},
                                  {PointDistance(p.Pstatic, footStatic), PointDistance(p.Pmove, footMoved)},
                                  {PointDistance(p.Qstatic, footStatic), PointDistance(p.Qmove, footMoved)},
                                  {PointDistance(p.Mstatic, p.Wstatic), PointDistance(p.MdynOrig, p.Wdynamic)}};
  double largest = 0.0;
  for (const auto& pair : pairs) largest = std::max(largest, std::fabs(pair.Static - pair.Moved));
  if (listing) listing->push_back(VerifyListing(title, pairs, largest, footStatic, footMoved));
  return largest;
}

}  // namespace axles
