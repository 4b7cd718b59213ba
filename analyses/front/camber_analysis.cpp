/*
 * Turns one corner's last solved position into first-order camber and scrub gains, then
 * extrapolates camber linearly to another ride and roll. LoadCamberSide has to succeed first: it
 * copies the corner's points and results out of the record and sets Available, without which the
 * estimate and range methods return at once. A change of CompareY or CompareZ then goes through
 * ComputeCompareGains, and a change of Ride, Roll or Reference through UpdateCamberEstimates.
 * Neither refreshes the range figures, which need ComputeCamberRange after them. The drawing
 * methods only read the members left behind.
 */
#include "analyses/front/camber_analysis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "body/rigid_part.h"
#include "body/values_store.h"
#include "core/data_array.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "suspension/corner_reporting.h"
#include "suspension/solved_values.h"

namespace {

constexpr double R2D = 180.0 / std::numbers::pi;

// These positions index both Results_Vector and the values of a stored sweep row, so the two
// layouts have to stay the same.
enum tResult { kRide = 0, kRoll = 1, kSteer = 2, kCamberR = 3, kCamberL = 4, kToeR = 5, kToeL = 6, kScrubR = 9, kScrubL = 10 };

// A vector too short for the position throws std::out_of_range through at().
double Result(const TSuspensionGeometryRecord& g, int k) { return g.Results_Vector.at(static_cast<std::size_t>(k)); }
bool Known(double v) { return v != kNoValue && std::isfinite(v); }

}  // namespace

tCamberGains CamberGains(double contactY, double icY, double icZ) {
  tCamberGains gains;
  const double L = std::fabs(icY - contactY);
  // A centre straight above or below the contact gives no swing arm to turn about.
  if (!(L > 1e-9) || !std::isfinite(L)) return gains;
  // Contact at Y 750 and centre at Y -1250, Z 100: L is 2000, ride camber 57.296 / 2000 = 0.0286
  // degrees per unit, roll camber 1 - 750 / 2000 = 0.625, ride scrub -100 / 2000 = -0.05.
  gains.Length = L;
  gains.RideCamber = R2D / L;
  // Each side's camber counts its top outward: a roll that tips the right wheel's top out
  // by (1 - |Y| / L) degrees per degree tips the left one's in by as much.
  gains.RollCamber = (contactY < 0.0 ? -1.0 : 1.0) * (1.0 - std::fabs(contactY) / L);
  gains.RideScrub = Marked(-icZ / L);
  return gains;
}

bool tCamberAnalysis::LoadCamberSide(const TSuspensionGeometryRecord& g, bool left) {
  Available = false;
  Left = left, Sign = left ? -1.0 : 1.0, Metric = g.Metric_Units;
  const tSolvedPosition solved(g);
  // A corner that did not close has nothing to analyse; the other wheel is drawn beside
  // the side's only where its own corner closed.
  const auto mineCorner = solved.Corner(!left), otherCorner = solved.Corner(left);
  if (solved.Computed() && !mineCorner) {
    platform::ShowMessage(solved.NotClosedLine(!left));
    return false;
  }
  // Empty when the corner itself is absent too, so passing the next test also proves mineCorner
  // may be dereferenced below.
  const auto centre = mineCorner ? mineCorner->PartPoint(tCornerPart::InstantCentre, 8) : std::nullopt;
  if (!centre) {
    platform::ShowMessage("Camber Analysis needs the computed suspension: compute the file first.");
    return false;
  }
  OtherClosed = otherCorner.has_value();
  P = mineCorner->Contact();
  P2 = OtherClosed ? otherCorner->Contact() : t3Dpoint{P.X, -P.Y, P.Z, 0};
  Camber = Result(g, left ? kCamberL : kCamberR), OtherCamber = Result(g, left ? kCamberR : kCamberL);
  Toe = Result(g, left ? kToeL : kToeR), OtherToe = Result(g, left ? kToeR : kToeL);
  Scrub = Result(g, left ? kScrubL : kScrubR);
  TireDiameter = left ? g.Tire_Diameter_Unload : g.Tire_Diameter_Loaded;
  RimWidth = left ? g.Rim_Width_Unload : g.Rim_Width_Loaded;
  Pouter = P, P2outer = P2;
  Pouter.Y += Sign * RimWidth, P2outer.Y -= Sign * RimWidth;
  IC = {P.X, centre->Y, centre->Z, 0};
  H = mineCorner->Point(10), A = mineCorner->Point(1), D = mineCorner->Point(4);
  A2 = OtherClosed ? otherCorner->Point(1) : t3Dpoint{A.X, -A.Y, A.Z, 0};
  D2 = OtherClosed ? otherCorner->Point(4) : t3Dpoint{D.X, -D.Y, D.Z, 0};

  RideMax = Metric ? 100.0 : 4.0, RideStep = Metric ? 25.0 : 1.0, RideMin = -RideMax;
  RollMin = -5.0, RollMax = 5.0, RollStep = 1.0;
  HighRideMin = RideMin, HighRideMax = RideMax, HighRollMin = 0.0, HighRollMax = 5.0;

  // The solved sweep back from the last stored position, while roll and steer stay.
  Sweep.clear();
  if (g.tResults) {
    tRealDataArray& results = *g.tResults;
    const int n = results.GetNumberPoints();
    if (n >= 2) {
      const double roll = results.GetVectorValue(n, kRoll), steer = results.GetVectorValue(n, kSteer);
      // Walks backwards and stops at the first row whose roll or steer is 0.001 or more away from
      // row n, so Sweep is one unbroken ride run, latest row first.
      for (int i = n - 1; i >= 0 && static_cast<int>(Sweep.size()) < kMaxSweep; --i) {
        if (std::fabs(results.GetVectorValue(i, kRoll) - roll) >= 0.001 ||
            std::fabs(results.GetVectorValue(i, kSteer) - steer) >= 0.001)
          break;
        Sweep.push_back({results.GetVectorValue(i, kRide), results.GetVectorValue(i, kCamberR),
                         results.GetVectorValue(i, kCamberL), results.GetVectorValue(i, kScrubR),
                         results.GetVectorValue(i, kScrubL)});
      }
    }
  }
  Gains = CamberGains(P.Y, IC.Y, IC.Z);
  // The compare centre starts on the instant centre, so both sets of gains agree until the user
  // moves it.
  CompareY = IC.Y, CompareZ = IC.Z;
  Ride = Ride0 = g.Current_Ride, Roll = Roll0 = g.Current_Roll;
  // Set before the calls below, because UpdateCamberEstimates does nothing while it is false. The
  // range comes last since it uses the Compare gains.
  Available = true;
  ComputeCompareGains();
  if (RangeOn) ComputeCamberRange();
  return true;
}

void tCamberAnalysis::ComputeCompareGains() {
  Compare = CamberGains(P.Y, CompareY, CompareZ);
  UpdateCamberEstimates();
}

t3Dpoint tCamberAnalysis::MoveWithChassis(const t3Dpoint& q) const {
  const double dRide = Ride - Ride0, dRoll = Roll - Roll0;
  const double r = std::hypot(q.Y, q.Z);
  // A point on the X axis has no direction to turn, so it takes the ride change alone.
  if (!(r > 1e-6)) return {q.X, q.Y, q.Z + dRide, 0};
  // Positive roll lowers the positive Y side: with one degree, a point at Y 750, Z 0 goes to Y
  // 749.89, Z -13.09 before ride is added.
  const double t = GeoMath::AngleOfVector(q.Z, q.Y) - dRoll / R2D;
  return {q.X, r * std::cos(t), r * std::sin(t) + dRide, 0};
}

t3Dpoint tCamberAnalysis::MoveWithGround(const t3Dpoint& q) const {
  const double dRide = Ride - Ride0, dRoll = Roll - Roll0;
  const double r = std::hypot(q.Y, q.Z);
  if (!(r > 1e-6)) return {q.X, q.Y, q.Z - dRide, 0};
  const double t = GeoMath::AngleOfVector(q.Z, q.Y) - dRoll / R2D;
  return {q.X, r * std::cos(-t), r * std::sin(-t) - dRide, 0};
}

void tCamberAnalysis::UpdateCamberEstimates() {
  if (!Available) return;
  const double dRide = Ride - Ride0, dRoll = Roll - Roll0;
  const auto estimate = [&](const tCamberGains& gains) {
    // A missing gain or camber yields the no-value mark instead of a plausible but false number.
    if (!Known(gains.RideCamber) || !Known(Camber)) return kNoValue;
    return Camber + dRide * gains.RideCamber + dRoll * gains.RollCamber;
  };
  Estimate = estimate(Gains), CompareEstimate = estimate(Compare);
  const t3Dpoint compare{P.X, CompareY, CompareZ, 0};
  const bool world = Reference == tCamberReference::World;
  const auto chassis = [&](const t3Dpoint& q) { return world ? MoveWithChassis(q) : q; };
  const auto ground = [&](const t3Dpoint& q) { return world ? q : MoveWithGround(q); };
  mIC = chassis(IC), mCompare = chassis(compare), mH = chassis(H), mA = chassis(A), mD = chassis(D);
  mA2 = chassis(A2), mD2 = chassis(D2);
  mP = ground(P), mP2 = ground(P2), mPouter = ground(Pouter), mP2outer = ground(P2outer);
  const double turn = world ? 0.0 : dRoll;
  LineAngles = {Camber - turn, OtherCamber + turn, Estimate - turn, CompareEstimate - turn};
  const auto top = [&](double angle) {
    const double k = 1.1 * TireDiameter;
    return t3Dpoint{mP.X, mP.Y + Sign * std::sin(angle / R2D) * k, mP.Z + std::cos(angle / R2D) * k, 0};
  };
  CurrentTop = top(LineAngles[0]), EstimateTop = top(LineAngles[2]), CompareTop = top(LineAngles[3]);
  // The incline of the line from the contact to the centre, as the chassis carries the centre.
  const auto angle = [&](const t3Dpoint& q) { return R2D * GeoMath::AngleOfVector(q.Z, std::fabs(q.Y - P.Y)); };
  // An independent check on the gains, to be held against Estimate minus Camber. With the contact
  // at Y 750 and the centre at Y -1250, one degree of roll lifts the centre about 21.8; over a
  // swing arm of 2000 that is about 0.625 degrees, the same as the roll gain gives.
  AngleChange = world ? angle(mIC) - angle(IC) : 0.0;
  CompareAngleChange = world ? angle(mCompare) - angle(compare) : 0.0;
}

void tCamberAnalysis::ComputeCamberRange() {
  if (!Available) return;
  const auto figure = [&](const tCamberGains& gains, std::array<double, 5>& values) {
    const double g = Known(gains.RideCamber) ? gains.RideCamber : 0.0, h = Known(gains.RollCamber) ? gains.RollCamber : 0.0;
    // The corners run round the ride and roll rectangle in the order that the x arrays of
    // DrawRollPlot and DrawFourthPlot repeat; change all three together. The fifth value repeats
    // the first to close the outline.
    values = {Camber + g * HighRideMax + h * HighRollMin, Camber + g * HighRideMin + h * HighRollMin,
              Camber + g * HighRideMin + h * HighRollMax, Camber + g * HighRideMax + h * HighRollMax, 0.0};
    values[4] = values[0];
  };
  figure(Gains, Figure);
  figure(Compare, CompareFigure);
  RangeMin = RangeMax = Camber;
  for (const auto* values : {&Figure, &CompareFigure})
    for (const double v : *values) RangeMin = std::min(RangeMin, v), RangeMax = std::max(RangeMax, v);
}
