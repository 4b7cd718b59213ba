// The steered wheel: the side's upright as one rigid part turned about its steering
// axis. Its joints stay where the file's solution put them and the part turns until the
// toe of its hub axis is the steer input; each solve starts from the part as defined.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analyses/steering/steer_axis_analysis.h"
#include "core/geometry_math.h"
#include "platform/messages.h"

namespace {

constexpr double kRadToDeg = 180.0 / std::numbers::pi;
constexpr double kShortestHubAxis = 1e-5;
constexpr int kLower = 0, kUpper = 2, kS = 4, kN = 5, kH = 6, kK = 7;

t3Dpoint At(const t3Dpart& part, int n) {
  t3Dpoint p;
  part.GetPointLocation3(n, p);
  return p;
}

tPartPlacement PlacementOf(const std::array<double, 9>& v) { return {v[0], v[1], v[2], v[3], v[4], v[5]}; }

// The toe (or, from the heights, the camber) of a hub axis H-K in degrees.
double HubAngle(double across, double length) { return -std::asin(std::clamp(across / length, -1.0, 1.0)) * kRadToDeg; }

}  // namespace

void tSteerAxisAnalysis::EvaluateSteerPart(t3Dpart& part, const std::array<double, 9>& values,
                                           std::array<double, 9>& results, bool reset) {
  const std::array<double, 9> zero{};
  part.MovePart(PlacementOf(reset ? zero : values));
  const t3Dpoint p0 = At(part, kLower), p2 = At(part, kUpper), H = At(part, kH), K = At(part, kK);
  results[0] = p0.X, results[1] = p0.Y, results[2] = p0.Z;
  results[3] = p2.X, results[4] = p2.Y;
  const double d = GeoMath::PointDistance(K, H);
  // A hub axis of no length has no toe; the solve then cannot meet its sixth goal.
  results[5] = d > kShortestHubAxis ? HubAngle(K.X - H.X, d) : 0.0;
}

bool tSteerAxisAnalysis::Solve(bool right, bool sayFailure) {
  wheel_ = {};
  wheel_.Right = right;
  wheel_.Solved = true;
  ++solves_;
  if (!Steerable(right)) return false;
  const tSteerAxisSide& side = Side(right);
  t3Dpart& part = steerParts_[right ? 0 : 1];
  tDifferenceMatrix& s = solver_;
  platform::GatheredMessages said;
  {
    platform::ScopedMessageRoute route(said);
    s.ClearHistory();
    s.Values.fill(0.0);
    s.Results.fill(0.0);
    s.StepSizes.fill(0.1);
    s.Goals = {side.B.X, side.B.Y, side.B.Z, side.E.X, side.E.Y, 0.0};
    EvaluateSteerPart(part, s.Values, s.Results, true);
    s.Goals[5] = SteerInput;
    do {
      s.Process();
      EvaluateSteerPart(part, s.Values, s.Results, false);
    } while (!s.Completion());
  }
  bool converged = !s.Failed();
  for (int k = 0; k < 6; ++k) converged = converged && std::isfinite(s.Values[static_cast<std::size_t>(k)]);
  if (!converged && said.Texts().empty())
    said.Show(platform::MessageKind::Warning, "VodUravaDaze  The steer solve did not converge: " + s.ResultMessage());
  // The solver's own words once per opening: a steer typed digit by digit solves at each.
  if (sayFailure && !solverMessageSaid_ && !said.Texts().empty()) {
    solverMessageSaid_ = true;
    said.ShowGathered();
  }
  // The part and the tire go to the last values, converged or not.
  std::array<double, 9> values{};
  if (converged) values = s.Values;
  part.MovePart(PlacementOf(values));
  tireParts_[right ? 0 : 1].MovePart(PlacementOf(values));
  FinishWheel(side, part, converged);
  return wheel_.Converged;
}

void tSteerAxisAnalysis::FinishWheel(const tSteerAxisSide& side, const t3Dpart& part, bool converged) {
  tSteeredWheel& w = wheel_;
  w.S = At(part, kS), w.N = At(part, kN), w.H = At(part, kH), w.K = At(part, kK);
  const double d = GeoMath::PointDistance(w.H, w.K);
  const bool hub = d > kShortestHubAxis;
  w.Converged = converged && hub;
  if (!w.Converged) return;  // every value stays -99
  w.Camber = HubAngle(w.K.Z - w.H.Z, d);
  w.Toe = HubAngle(w.K.X - w.H.X, d);
  const double s = (w.K.Z - w.H.Z) / d, c = std::sqrt(std::max(0.0, 1.0 - s * s));
  const double r = 0.5 * (w.H.Y >= 0.0 ? record_.Tire_Diameter_Loaded : record_.Tire_Diameter_Unload);
  w.TireBottom = w.H.Z - r * c;
  w.LateralS = w.S.Y - side.S.Y;
  // Each wheel's scrub on its own side: the left wheel stands at negative Y.
  w.ScrubChange = side.Right ? w.N.Y - 0.5 * record_.Track_Loaded : -w.N.Y - 0.5 * record_.Track_Unload;
  w.CamberEstimate = side.dCamberdSteer * w.Toe;
  w.SecondOrderEstimate = side.dCamberdSteer * w.Toe + side.d2CamberdSteer2 * w.Toe * w.Toe;
  w.ScrubEstimate = side.dScrubdSteer * w.Toe;
  w.HeightEstimate = side.dHeightdSteer * w.Toe;
}
