// The upright jig record: placing the upright on its spindle axis, its extra and
// auxiliary points, the check that the points still fit and the kingpin listing.

#include "jigs/jig_upright.h"

#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/jig_vector.h"

using namespace jig_vector;

namespace {

// Indices of the initial-point tables: P, E, B, S, E2, B2, G, Aux1 to Aux6, J.
enum : std::size_t { kP, kE, kB, kS, kE2, kB2, kG, kAux1, kJ = 13 };

void Store(tJigUprightData& jig, tGeoPoint& body, tGeoPoint& jigPoint, std::size_t initial, const t3Dpoint& point) {
  body = ToGeo(point);
  jigPoint = ToGeo(PointOnJig(jig.Part, point));
  jig.InitialBody[initial] = body;
  jig.InitialJig[initial] = jigPoint;
}

// The points that place the jig: P on the spindle axis beyond H by the wheel's offset
// and spacer, Q one hub length further in, N half the tire below P, and the target T,
// the lower ball joint mirrored through the spindle axis.
struct tConstruction {
  tGeoPoint P, Q, N, T;
};
tConstruction Construct(const t3Dpoint& hub, const t3Dpoint& extension, const t3Dpoint& lowerJoint,
                        double wheelOffset, double wheelSpacer, double tireDiameter) {
  const tGeoPoint H = ToGeo(hub), K = ToGeo(extension), B = ToGeo(lowerJoint);
  const double t = (wheelSpacer - wheelOffset) * 0.2;
  const tGeoPoint P = H + t * (H - K);
  const tGeoPoint Q = P - (H - K);
  tGeoPoint foot;
  PointToLine(P, Q, B, foot);
  return {P, Q, {P.X, P.Y, P.Z - tireDiameter * 0.5}, foot - (B - foot)};
}

}  // namespace

void Init(tJigUprightData& jig, const std::string& description, bool metric) {
  jig = tJigUprightData{};
  jig.Metric = metric;
  jig.Description = description.substr(0, 80);
  jig.InitialBody.fill(kJigPointNotSet);
  jig.InitialJig.fill(kJigPointNotSet);
  ::Init(jig.Part, "O_Jig_Upright_Unit");
}

void Done(tJigUprightData& jig) {
  jig.Notes.clear();
  ::Done(jig.Part);
}

bool SetUprightPoints(tJigUprightData& jig, const tUprightBodyPoints& points, tJigAxes axes, int xoffsetMode,
                      const tWheelDims& dims) {
  const auto [P, Q, N, T] =
      Construct(points.H, points.K, points.B, dims.WheelOffset, dims.WheelSpacer, dims.TireDiameter);
  // The frame first: points that define none leave the part, and so the record, as they were.
  if (!RotateToJig(jig.Part, {To3D(P), To3D(Q), To3D(T)}, axes, xoffsetMode)) return false;
  const tGeoPoint B = ToGeo(points.B);
  jig.BodyP = P;
  jig.BodyQ = Q;
  jig.BodyN = N;
  jig.BodyE = ToGeo(points.E);
  jig.BodyB = B;
  jig.BodyS = ToGeo(points.S);
  jig.WheelOffset = dims.WheelOffset;
  jig.WheelSpacer = dims.WheelSpacer;
  jig.TireDiameter = dims.TireDiameter;
  jig.RimWidth = dims.RimWidth;
  jig.InitialBody[kP] = jig.BodyP;
  jig.InitialBody[kE] = jig.BodyE;
  jig.InitialBody[kB] = jig.BodyB;
  jig.InitialBody[kS] = jig.BodyS;
  const tJigAxes chosen = GetAxisNumbers(jig.Part);
  jig.Major = chosen.Major;
  jig.Minor = chosen.Minor;
  jig.XoffsetMode = xoffsetMode;
  auto onJig = [&](const tGeoPoint& p) { return ToGeo(PointOnJig(jig.Part, To3D(p))); };
  jig.JigP = onJig(P);
  jig.JigQ = onJig(Q);
  jig.JigN = onJig(N);
  jig.JigE = onJig(jig.BodyE);
  jig.JigB = onJig(B);
  jig.JigS = onJig(jig.BodyS);
  jig.InitialJig[kP] = jig.JigP;
  jig.InitialJig[kE] = jig.JigE;
  jig.InitialJig[kB] = jig.JigB;
  jig.InitialJig[kS] = jig.JigS;
  return true;
}

void SetExtraPoints(tJigUprightData& jig, const t3Dpoint& E2, const t3Dpoint& B2, const t3Dpoint& G, bool option1,
                    bool strut) {
  Store(jig, jig.BodyE2, jig.JigE2, kE2, E2);
  Store(jig, jig.BodyB2, jig.JigB2, kB2, B2);
  Store(jig, jig.BodyG, jig.JigG, kG, G);
  jig.Option1 = option1;
  jig.Strut = strut;
}

void SetAuxPoints(tJigUprightData& jig, const std::array<t3Dpoint, 6>& aux, const t3Dpoint& J) {
  for (std::size_t i = 0; i < 6; ++i) Store(jig, jig.BodyAux[i], jig.JigAux[i], kAux1 + i, aux[i]);
  Store(jig, jig.BodyJ, jig.JigJ, kJ, J);
}

void SetOptions(tJigUprightData& jig, double camber, double toe) {
  jig.Camber = camber;
  jig.Toe = toe;
}

void ClearMoves(tJigUprightData& jig) {
  jig.JigMoveE = jig.JigMoveB = jig.JigMoveS = tGeoPoint{};
  jig.MoveE = jig.MoveB = jig.MoveS = ToGeo(VectorToBody(jig.Part, t3Dpoint{}));
}

void SetAuxiliaryFlags(tJigUprightData& jig, const std::array<int, 6>& attach, int uprightCode,
                       const std::array<bool, 6>& have, bool halfShaft) {
  for (std::size_t i = 0; i < 6; ++i) jig.AuxAttached[i] = have[i] && attach[i] == uprightCode;
  jig.HalfShaftAttached = halfShaft;
}

bool VerifyJigUpright(const tJigUprightData& jig, const tUprightBodyPoints& points, double wheelOffset,
                      double wheelSpacer) {
  // Placed as SetUprightPoints places the jig: on the spindle axis with the mirrored
  // lower ball joint as target (the ball joint itself would turn the frame half a
  // revolution, and no upright would ever verify).
  tJigPart verify;
  ::Init(verify, "Verify");
  const tConstruction c = Construct(points.H, points.K, points.B, wheelOffset, wheelSpacer, 0.0);
  if (!RotateToJig(verify, {To3D(c.P), To3D(c.Q), To3D(c.T)}, {2, 3}, 0)) return false;
  const double sum = Distance(ToGeo(PointOnJig(verify, points.E)), jig.JigE) +
                     Distance(ToGeo(PointOnJig(verify, points.B)), jig.JigB) +
                     Distance(ToGeo(PointOnJig(verify, points.S)), jig.JigS);
  return sum < 0.001;
}

tWheelDims GetWheelDims(const tJigUprightData& jig) {
  return {jig.WheelOffset, jig.WheelSpacer, jig.TireDiameter, jig.RimWidth};
}

t3Dpoint GetMovedJigE(const tJigUprightData& jig) { return To3D(jig.JigE + jig.JigMoveE); }
t3Dpoint GetMovedJigB(const tJigUprightData& jig) { return To3D(jig.JigB + jig.JigMoveB); }
t3Dpoint GetMovedJigS(const tJigUprightData& jig) { return To3D(jig.JigS + jig.JigMoveS); }

void ListKingpin(const tJigUprightData& jig, std::vector<std::string>& lines) {
  const tGeoPoint &E = jig.JigE, &B = jig.JigB;
  const double angle = -GeoMath::AngleOfVector(E.Y - B.Y, E.Z - B.Z) * 180.0 / std::numbers::pi;
  // Where the kingpin line of the jig's Y-Z plane reaches Z = 0.
  const double length = E.Z == B.Z ? -99.0 : B.Y - B.Z * (E.Y - B.Y) / (E.Z - B.Z);
  lines.push_back(jig.Description);
  lines.push_back("Ball Joint Spread" + RealToText10(Distance(E, B)));
  lines.push_back("Kingpin angle    " + RealToText10(angle) + " degrees");
  lines.push_back("Kingpin length   " + RealToText10(length));
}
