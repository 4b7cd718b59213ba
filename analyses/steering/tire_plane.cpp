#include "analyses/steering/tire_plane.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analyses/steering/upright_steering.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"
#include "tables/reports/report_reading.h"

namespace steering {

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;
// The tire-plane part's local points, turning about the hub centre.
constexpr int kH = 0, kK = 1, kC = 2, kB = 3, kE = 4;

t3Dpoint At(const t3Dpart& part, int n) {
  t3Dpoint p;
  part.GetPointLocation3(n, p);
  return p;
}

// The chord from the static contact to a contact point, negative when it moved rearwards.
double Chord(const t3Dpoint& from, const t3Dpoint& to) {
  const double d = GeoMath::PointDistance(from, to);
  return to.X < from.X ? -d : d;
}

}  // namespace

tAxisOnGround MeasureSteerAxis(const t3Dpoint& L, const t3Dpoint& U, double h, const t3Dpoint& contact) {
  tAxisOnGround a;
  const double dz = L.Z - U.Z;
  const double sX = std::fabs(dz) > 0.001 ? (L.X - U.X) / dz : 0.0;
  const double sY = std::fabs(dz) > 0.001 ? (L.Y - U.Y) / dz : 0.0;
  a.GroundX = L.X + sX * (h - L.Z);
  a.GroundY = L.Y + sY * (h - L.Z);
  a.Caster = std::atan(sX) * kDeg;
  a.Kingpin = -std::atan(sY) * kDeg;
  a.Trail = contact.X - a.GroundX;
  a.Offset = contact.Y - a.GroundY;
  return a;
}

double RolledAngle(double d, double R) {
  if (!(R > 0.001)) return -99.0;
  const double half = d / (2.0 * R);
  if (!(std::fabs(half) <= 1.0)) return -99.0;
  return 2.0 * std::asin(half) * kDeg;
}

tTirePlaneAnalysis::tTirePlaneAnalysis() {
  part_.Init("TirePlane", 2, kE);
  solver_.Init(6, true, 5.0E-10, false, "Tire Plane");
  solver_.SetAskToAccept(false);
}

tTirePlaneAnalysis::~tTirePlaneAnalysis() {
  part_.Done();
  solver_.Done();
}

void tTirePlaneAnalysis::DefinePart(const TSuspensionGeometryRecord& g, bool right) {
  part_.ClearPart();
  const int twin = right ? 0 : 100;
  const int numbers[] = {10, 11, 13, 2, 5};
  for (int local = kH; local <= kE; ++local) {
    const int n = numbers[local] + twin;
    // The left side's static points where they stand, as its current points do.
    part_.Define3LocalPoint(local, TrueDesignPoint(g, n), n);
  }
  part_.SetRotationPoint(kH);
}

void tTirePlaneAnalysis::Evaluate(const std::array<double, 9>& values, std::array<double, 9>& results) {
  part_.MovePart({values[0], values[1], values[2], values[3], values[4], values[5]});
  const t3Dpoint H = At(part_, kH), K = At(part_, kK), C = At(part_, kC);
  const double R = result_.TireRadius;
  // A trial may carry the contact beyond the diameter: it then counts as half a turn.
  double spin = 0.0;
  if (R > 0.001) spin = 2.0 * std::asin(std::clamp(Chord(result_.StaticContact, C) / (2.0 * R), -1.0, 1.0)) * kDeg;
  results = {H.X, H.Y, H.Z, K.X - H.X, K.Z - H.Z, spin, 0.0, 0.0, 0.0};
}

bool SolvePartPlacement(tDifferenceMatrix& s, const std::array<double, 6>& goals, const tPartEvaluation& evaluate) {
  s.ClearHistory();
  s.Values.fill(0.0);
  s.Results.fill(0.0);
  s.StepSizes = {0.1, 0.1, 0.1, 0.5, 0.5, 0.5, 0.0, 0.0, 0.0};
  evaluate(s.Values, s.Results);
  std::copy(goals.begin(), goals.end(), s.Goals.begin());
  s.Reset();
  do {
    s.Process();
    evaluate(s.Values, s.Results);
  } while (!s.Completion());
  return !s.Failed();
}

std::string PartSolveFailureText(const tDifferenceMatrix& s) {
  return "GeoTirePlaneUnit Problem=True after pSolverRight" + std::string(platform::kLineBreak) +
         "SolverMessage is \"" + s.ResultMessage() + "\".";
}

tTirePlaneColumn tTirePlaneAnalysis::Solve(double spin) {
  ++solves_;
  const t3Dpoint& C = result_.StaticContact;
  const bool solved = SolvePartPlacement(solver_, {C.X, C.Y, C.Z + result_.TireRadius, 0.0, 0.0, spin},
                                         [this](const auto& values, auto& results) { Evaluate(values, results); });
  if (!solved && !failureSaid_) {
    failureSaid_ = true;
    platform::ShowMessage(PartSolveFailureText(solver_));
  }
  // The last trial stands, converged or not.
  tTirePlaneColumn column;
  column.B = At(part_, kB), column.E = At(part_, kE);
  column.Axis = MeasureSteerAxis(column.B, column.E, C.Z, C);
  column.Span = column.E.X - column.B.X;
  column.Formed = true;
  return column;
}

const tTirePlaneResult& tTirePlaneAnalysis::Analyse(const TSuspensionGeometryRecord& g, bool right) {
  tTirePlaneResult& r = result_;
  r = {};
  r.Right = right;
  const int twin = right ? 0 : 100;
  r.TireRadius = 0.5 * (right ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload);
  r.RimWidth = right ? g.Rim_Width_Loaded : g.Rim_Width_Unload;
  r.StaticContact = TrueDesignPoint(g, 13 + twin);
  // A corner that did not close has no solved axis and no rolled wheel: only the tire
  // plane's column, placed from the design, is formed.
  const tSolvedPosition solved(g);
  if (solved.Computed() && !solved.Closed(right)) {
    DefinePart(g, right);
    r.TirePlane = Solve(0.0);
    return r;
  }
  const auto current = [&](int n) { return SolvedPoint(g, n + twin); };
  const t3Dpoint C = current(13), H = current(10), K = current(11);

  // Every column's trail and offset go to the static contact point.
  r.Chassis.B = current(2), r.Chassis.E = current(5);
  r.Chassis.Axis = MeasureSteerAxis(r.Chassis.B, r.Chassis.E, C.Z, r.StaticContact);
  r.Chassis.Span = r.Chassis.E.X - r.Chassis.B.X;
  r.Chassis.Formed = true;

  r.SpinAngle = RolledAngle(Chord(C, current(12)), r.TireRadius);
  if (GeoMath::PointDistance(H, K) > 0.001) r.Camber = HubCamber(H, K), r.Toe = GetToeSteer(H, K);

  DefinePart(g, right);
  r.TirePlane = Solve(0.0);
  // No wheel rolls through a chord longer than its diameter: no spinning frame then.
  if (r.SpinAngle == -99.0) return r;
  r.Spinning = Solve(r.SpinAngle);
  r.CasterChange = r.TirePlane.Axis.Caster - r.Spinning.Axis.Caster;
  return r;
}

}  // namespace steering
