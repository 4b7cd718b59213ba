/*
 * Finds how the upright must stand for a given wheel travel by solving six placement values
 * against six measured quantities. Define builds the upright as a rigid part and must come before
 * a solve; each solve then records the goals at the design position and varies the placement until
 * the results meet them. The report reads hub, contact, camber and scrub from the part as the
 * solve left it.
 */
#include "analyses/front/upright_travel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/program_options.h"
#include "geometry/geometry_record.h"

namespace {

constexpr double R2D = 180.0 / std::numbers::pi;
// Local point numbers within the upright. B, E and S carry the distance conditions, H and K give
// the wheel's axle line, and N gives the scrub.
enum tLocal { kB = 0, kB2 = 1, kE = 2, kE2 = 3, kS = 4, kN = 5, kH = 6, kK = 7, kOrigin = 8, kJ = 9 };

double Asin(double x) { return std::fabs(x) >= 1.0 ? std::numbers::pi / 2.0 : std::atan(x / std::sqrt(1.0 - x * x)); }

t3Dpoint Placed(const t3Dpart& part, int n) {
  t3Dpoint p{};
  part.GetPointLocation3(n, p);
  p.ID = 0;
  return p;
}

}  // namespace

tUprightTravel::tUprightTravel() {
  solver_.Init(6, true, 5.0e-10, false, "Double A-arm");
  // An option of 250 iterations is cut to 100 and one of 40 stays 40. It is read once, at
  // construction.
  solver_.IterationLimit = std::min(ProgramOptions.MaxIterations, 100);
  // Each typed travel is one solve: one that does not close says so in the report, not in a question.
  solver_.SetAskToAccept(false);
}

tUprightTravel::~tUprightTravel() {
  solver_.Done();
  upright_.Done();
}

void tUprightTravel::Define(const TSuspensionGeometryRecord& g, bool left, const t3Dpoint& frontIC,
                            const t3Dpoint& axisPoint) {
  frontIC_ = frontIC, axisPoint_ = axisPoint;
  sign_ = left ? -1.0 : 1.0;
  // The record's Loaded fields serve the right side and the Unload ones the left.
  diameter_ = left ? g.Tire_Diameter_Unload : g.Tire_Diameter_Loaded;
  halfTrack_ = (left ? g.Track_Unload : g.Track_Loaded) / 2.0;
  const int side = left ? 100 : 0;
  // The record keeps a left design point with its Y turned over: placed where it stands.
  const auto design = [&](int n) {
    const tGeoPoint& p = g.Points.at(static_cast<std::size_t>(n + side));
    return t3Dpoint{p.X, sign_ * p.Y, p.Z, 0};
  };
  // The part is released before it is set up again, so Define can be called repeatedly, for the
  // other side too.
  upright_.Done();
  upright_.Init("Upright", 6, 17);
  upright_.SetRotationPoint(0);
  upright_.SetOrderFreeLimit(17);
  const std::pair<int, int> points[] = {{kB, 2}, {kB2, 2}, {kE, 5}, {kE2, 5}, {kS, 8},
                                         {kN, 12}, {kH, 10}, {kK, 11}, {kJ, 38}};
  for (const auto& [local, n] : points) upright_.Define3LocalPoint(local, design(n), 0);
  upright_.DefineLocalPoint(kOrigin, 0.0, 0.0, 0.0);
  upright_.PrepareCheckSums();
  // The part has to be placed before TireBottom, which reads placed positions.
  upright_.MovePart(tPartPlacement{});
  DesignBottom = TireBottom();
  Defined = true;
}

// Takes the tire as a circle about H, square to the line H-K. With a diameter of 26 and an axle
// rising 0.6 per unit of length, the lowest point is 13 * 0.8 = 10.4 below the hub. Without a
// usable axle line the full radius counts.
double tUprightTravel::TireBottom() const {
  const t3Dpoint h = Placed(upright_, kH), k = Placed(upright_, kK);
  const double length = GeoMath::PointDistance(h, k);
  const double s = length <= 1e-5 ? 0.0 : (k.Z - h.Z) / length;
  return h.Z - diameter_ / 2.0 * std::sqrt(std::max(0.0, 1.0 - s * s));
}

void tUprightTravel::EvaluateUprightAboutAxis(bool setup) {
  auto& v = solver_.Values;
  if (setup) std::fill(v.begin(), v.begin() + 6, 0.0);
  upright_.MovePart(tPartPlacement{v[0], v[1], v[2], v[3], v[4], v[5]});
  const t3Dpoint b = Placed(upright_, kB), e = Placed(upright_, kE), s = Placed(upright_, kS);
  // Goals and results are filled by the same lines, so each entry compares like with like.
  auto& out = setup ? solver_.Goals : solver_.Results;
  out[0] = GeoMath::PointDistance(frontIC_, b);
  out[1] = GeoMath::PointDistance(axisPoint_, b);
  out[2] = GeoMath::PointDistance(frontIC_, e);
  out[3] = GeoMath::PointDistance(axisPoint_, e);
  out[4] = GeoMath::PointDistance(s, frontIC_);
  // The travel is added to the result, not the goal: with a design bottom at 0 and a travel of 2,
  // the two agree once the tire's bottom is at -2.
  out[5] = setup ? TireBottom() : TireBottom() + Travel;
}

bool tUprightTravel::SolveUprightTravel(double travel) {
  Travel = travel;
  if (!Defined) return false;
  solver_.Values.fill(0.0);
  solver_.StepSizes = {0.1, 0.1, 0.1, 0.5, 0.5, 0.5};
  solver_.ClearListing();
  EvaluateUprightAboutAxis(true);
  // Every travel starts again from the design position.
  solver_.ClearHistory();
  solver_.Reset();
  do {
    solver_.Process();
    // The results must be refreshed from the new values before Completion judges them.
    EvaluateUprightAboutAxis(false);
  } while (!solver_.Completion());
  Problem = solver_.Failed();
  SolverMessage = solver_.ResultMessage();
  return !Problem;
}

std::vector<std::string> tUprightTravel::SolveAndReportTravel(double travel) {
  SolveUprightTravel(travel);
  // These are read after a failed solve as well and then show the last placement tried.
  H = Placed(upright_, kH), K = Placed(upright_, kK), N = Placed(upright_, kN);
  const double extend = GeoMath::PointDistance(H, K);
  std::vector<std::string> lines;
  lines.push_back(Problem ? "Solver problem with Travel=" + R10(travel) : "Travel=" + R10(travel));
  if (Problem) lines.push_back("SolverMessage is \"" + SolverMessage + "\".");
  if (extend <= 0.001) {
    lines.push_back("O_Suspen  GetSuspension problem with Extend=" + R10(extend));
    Camber = 0.0;
  } else {
    // K above H counts as negative camber: a rise of 0.1 over an extension of 4 gives about -1.43
    // degrees.
    Camber = -R2D * Asin((K.Z - H.Z) / extend);
  }
  // The sign makes outward positive on both sides: a left contact at Y -30.2 with a half track of
  // 30 gives 0.2.
  Scrub = sign_ * N.Y - halfTrack_;
  lines.push_back("Hub " + VectorToText10(H));
  lines.push_back("Ext " + VectorToText10(K));
  lines.push_back("Con " + VectorToText10(N));
  lines.push_back("Camber " + R15(Camber));
  lines.push_back("Scrub  " + R15(Scrub));
  return lines;
}
