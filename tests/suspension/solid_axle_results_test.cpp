// The results of the solid-axle cars as the run stores them: at the design position the
// roll centre, caster, side-view swing arm and Panhard rod angle are the values worked
// out by hand from the file's points; over ride and roll the roll centre stays on the
// line its lateral location gives, and in ride the hub swings about the side-view
// instant centre while the caster turns as the axle does.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/geometry_math.h"
#include "solver_fixture.h"
#include "suspension/rear_axle_parts.h"

using solver_testing::tSolvedCar;

namespace {

// Result slots; a right corner's slot is followed by the left corner's.
enum tSlot : int {
  kRcHeight = 14, kRcWidth = 15, kMomentArm = 16, kCasterR = 52, kSvsaHeightR = 62, kSvsaLengthR = 64,
  kSvsaInclineR = 66, kPanhardAngle = 70, kForceApplicationL = 74,
};
constexpr int kChassisLower = 0, kChassisUpper = 4;
constexpr double kDegrees = 180.0 / std::numbers::pi;

// The Panhard car made a four-link axle: no rod, the halves rigid, and both link pairs
// angled in plan (lower links meeting behind the axle, upper links ahead of it) so that
// they locate it sideways.
void MakeFourLink(TSuspensionGeometryRecord& g) {
  g.NoLateral_Type = true;
  g.TwistAxle_Type = false;
  g.Points[1] = g.Points[101] = {-19.0, 24.0, 8.5};
  g.Points[9] = g.Points[109] = {-13.0, 10.0, 15.5};
}

// What locates the axle sideways.
enum class tLocation { Rod, Watts, Links };
struct tAxleCar {
  const char* name;
  const char* file;
  tLocation location;
  void (*change)(TSuspensionGeometryRecord&);
};
void Unchanged(TSuspensionGeometryRecord&) {}
const tAxleCar kPanhardCar{"Panhard rod", "four_link_panhard_rear.gem", tLocation::Rod, Unchanged};
const tAxleCar kWattsCar{"Watt's link", "watts_link_rear.gem", tLocation::Watts, Unchanged};
const tAxleCar kFourLinkCar{"four links", "four_link_panhard_rear.gem", tLocation::Links, MakeFourLink};

double Slot(tSolvedCar& car, int slot) { return car.g().Results_Vector[static_cast<std::size_t>(slot)]; }

// Where the line a-b has the coordinate `at` along the axis `along` (0 X, 1 Y): the point.
t3Dpoint OnLine(const t3Dpoint& a, const t3Dpoint& b, int along, double at) {
  const double from = along == 0 ? a.X : a.Y, to = along == 0 ? b.X : b.Y;
  const double t = (at - from) / (to - from);
  return {a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y), a.Z + t * (b.Z - a.Z), 0};
}

// Where two links cross in plan view, at the mean of their heights there.
t3Dpoint PlanCrossing(const t3Dpoint& a1, const t3Dpoint& a2, const t3Dpoint& b1, const t3Dpoint& b2) {
  t3Dpoint p;
  EXPECT_TRUE(GeoMath::IntersectTwoLines(a1.X, a1.Y, a2.X, a2.Y, b1.X, b1.Y, b2.X, b2.Y, false, "test", p.X, p.Y));
  p.Z = (OnLine(a1, a2, 0, p.X).Z + OnLine(b1, b2, 0, p.X).Z) * 0.5;
  return p;
}

t3Dpoint Mid(const t3Dpoint& a, const t3Dpoint& b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2, 0}; }

// The roll centre the axle's lateral location gives, from the solved parts.
t3Dpoint LocatedCentre(const tAxleCar& car, const tKinematicModel& m) {
  const auto at = tSolvedCar::At;
  if (car.location == tLocation::Links) {
    // The roll axis runs through the plan-view crossings of the lower and of the upper
    // links; the centre is where it passes the contacts' mean fore-aft place.
    const t3Dpoint lower = PlanCrossing(at(*m.pChassisR, kChassisLower), at(*m.pRearaxleR, kAxleLowerLink),
                                        at(*m.pChassisL, kChassisLower), at(*m.pRearaxleL, kAxleLowerLink));
    const t3Dpoint upper = PlanCrossing(at(*m.pChassisR, kChassisUpper), at(*m.pRearaxleR, kAxleUpperLink),
                                        at(*m.pChassisL, kChassisUpper), at(*m.pRearaxleL, kAxleUpperLink));
    const double x = (at(*m.pRearaxleR, kAxleContact).X + at(*m.pRearaxleL, kAxleContact).X) / 2;
    return OnLine(upper, lower, 0, x);
  }
  if (car.location == tLocation::Watts) {
    // From the lower links' front midpoint through the bar's pivot, in the hubs' plane.
    const t3Dpoint front = Mid(at(*m.pChassisR, kChassisLower), at(*m.pChassisL, kChassisLower));
    const t3Dpoint pivot = Mid(at(*m.pRearaxleR, kAxleWattsFirst), at(*m.pRearaxleR, kAxleWattsFirst + 1));
    return OnLine(front, pivot, 0, at(*m.pRearaxleR, kAxleHub).X);
  }
  // Where the rod crosses the centre line.
  return OnLine(at(*m.pPanhard, 0), at(*m.pPanhard, 1), 1, 0.0);
}

}  // namespace

TEST(SolidAxleResults, DesignPositionGivesTheHandValues) {
  // Panhard car: rod from (4, 20, 12.5) to (4, -21, 11.5), at Y 0 it stands 11.5 + 21 / 41;
  // links in side view (-19, 8.5)-(1, 8) and (-13, 15.5)-(-1, 16.5) meet at (-79, 10).
  constexpr double kRod = 11.5 + 21.0 / 41;
  // Watt's car: from the lower links' front midpoint (-20, 0, 8.5) to the bar's pivot
  // (7, 0, 12), at X 0; links in side view Z = 8.5 - (X + 20) / 42 from (-20, 8.5) to
  // (1, 8) and Z = 15 + 0.08 (X + 14) from (-14, 15) to (-1.5, 16).
  constexpr double kWatts = 8.5 + 3.5 * 20 / 27;
  constexpr double kWattsArmX = (8.5 - 20.0 / 42 - 15 - 0.08 * 14) / (0.08 + 1.0 / 42);
  constexpr double kWattsArmZ = 15 + 0.08 * (kWattsArmX + 14);
  // Four links: the upper pair crosses ahead, (-1, 17)-(-13, 10) at Y 0, 17 / 7 below S;
  // the lower pair behind, (1, 21)-(-19, 24) at X 141, 4.5 high.
  constexpr double kUpperX = -1 - 204.0 / 7, kUpperZ = 16.5 - 17.0 / 7, kLowerX = 141, kLowerZ = 4.5;
  constexpr double kLinks = kUpperZ + (kLowerZ - kUpperZ) * (0 - kUpperX) / (kLowerX - kUpperX);
  const struct {
    tAxleCar car;
    double rcHeight, momentArm, svsaHeight, svsaLength, panhard;
  } cases[] = {
      {kPanhardCar, kRod, 21 - kRod, 10, -79, std::atan(1.0 / 41) * kDegrees},
      {kWattsCar, kWatts, 20.5 - kWatts, kWattsArmZ, kWattsArmX, -99},
      {kFourLinkCar, kLinks, 21 - kLinks, 10, -79, -99},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.car.name);
    tSolvedCar car(c.car.file);
    c.car.change(car.g());
    ASSERT_FALSE(car.Solve(0, 0, 0)) << ::testing::PrintToString(car.ProblemLines());
    EXPECT_NEAR(Slot(car, kRcHeight), c.rcHeight, 1e-6);
    EXPECT_NEAR(Slot(car, kRcWidth), 0.0, 1e-6);
    EXPECT_NEAR(Slot(car, kMomentArm), c.momentArm, 1e-6);
    EXPECT_NEAR(Slot(car, kPanhardAngle), c.panhard, 1e-6);
    for (const int side : {0, 1}) {
      EXPECT_NEAR(Slot(car, kCasterR + side), 0.0, 1e-6) << "an upright axle";
      EXPECT_NEAR(Slot(car, kSvsaHeightR + side), c.svsaHeight, 1e-6);
      EXPECT_NEAR(Slot(car, kSvsaLengthR + side), c.svsaLength, 1e-6);
      EXPECT_NEAR(Slot(car, kSvsaInclineR + side), c.svsaHeight / c.svsaLength, 1e-6);
    }
    // The axle's force application point, except where a Watt's link locates it.
    const bool watts = c.car.location == tLocation::Watts;
    EXPECT_EQ(Slot(car, kForceApplicationL) == -99.0, watts);
    // The views label the centre, the caster and the swing arm of each side.
    const t3Dvalues& values = *car.g().Model->pValues;
    double width = 0, height = 0;
    values.FindValue("Roll Cen", 1, width, height);
    EXPECT_NEAR(height, c.rcHeight, 1e-6);
    const auto shown = [&](const char* label, int k) {
      double first = -99, second = -99;
      values.FindValue(label, k, first, second);
      return first != -99.0;
    };
    for (const char* label : {"Caster", "SVSA", "T-Spin", "Steer-X"})
      EXPECT_TRUE(shown(label, 1) && shown(label, 2)) << label;
    EXPECT_EQ(shown("F.A.P.", 1), !watts);
    EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty());
  }
}

TEST(SolidAxleResults, RollCentreFollowsTheLateralLocationOverRideAndRoll) {
  const struct {
    double ride, roll;
  } positions[] = {{-1.5, 0}, {1.5, 0}, {0, 2}, {0, -2}, {1, 1.5}, {-1, -1}};
  for (const tAxleCar& axle : {kPanhardCar, kWattsCar, kFourLinkCar}) {
    tSolvedCar car(axle.file);
    axle.change(car.g());
    for (const auto& p : positions) {
      SCOPED_TRACE(std::string(axle.name) + " ride " + std::to_string(p.ride) + " roll " + std::to_string(p.roll));
      ASSERT_FALSE(car.Solve(p.ride, p.roll, 0)) << ::testing::PrintToString(car.ProblemLines());
      const tKinematicModel& m = *car.g().Model;
      const t3Dpoint centre = LocatedCentre(axle, m);
      EXPECT_NEAR(Slot(car, kRcWidth), centre.Y, 1e-6);
      EXPECT_NEAR(Slot(car, kRcHeight), centre.Z, 1e-6);
      // The moment arm reaches up to the centre of gravity as the body carries it.
      EXPECT_NEAR(Slot(car, kMomentArm), tSolvedCar::At(*m.pChassisR, 20).Z - centre.Z, 1e-6);
      if (axle.location == tLocation::Rod) {
        const t3Dpoint body = tSolvedCar::At(*m.pPanhard, 0), end = tSolvedCar::At(*m.pPanhard, 1);
        EXPECT_NEAR(Slot(car, kPanhardAngle), std::atan((body.Z - end.Z) / (body.Y - end.Y)) * kDegrees, 1e-9);
      } else {
        EXPECT_EQ(Slot(car, kPanhardAngle), -99.0) << "no rod";
      }
    }
    EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty()) << axle.name;
  }
}

// In ride the axle's links run fore and aft in plan, so in the side view each hub swings
// about its side's instant centre, which the body carries: the hub's step against the
// body (which rises by the ride) is square to the line from the centre, and the axle
// turns (its caster changes) by that step over the distance. Steps are taken either side
// of the position, where the centre was found. The Watt's linkage keeps the axle on the
// centre line; the Panhard rod swings it sideways, which angles its links away from the
// design position, so that car is checked where it was drawn.
TEST(SolidAxleResults, HubSwingsAboutTheSideViewInstantCentre) {
  constexpr double kStep = 0.05;
  const struct {
    tAxleCar axle;
    std::vector<double> rides;
  } cases[] = {{kWattsCar, {-1.5, 0.0, 1.5}}, {kPanhardCar, {0.0}}};
  for (const auto& [axle, rides] : cases) {
    tSolvedCar car(axle.file);
    for (const double ride : rides) {
      SCOPED_TRACE(std::string(axle.name) + " ride " + std::to_string(ride));
      ASSERT_FALSE(car.Solve(ride, 0, 0));
      t3Dpoint centre[2];
      // An axle's swing arm is the centre's place itself (its length the centre's X).
      for (const int side : {0, 1})
        centre[side] = {Slot(car, kSvsaLengthR + side), 0, Slot(car, kSvsaHeightR + side), 0};
      t3Dpoint hub[2][2];
      double caster[2][2];
      for (const int end : {0, 1}) {
        ASSERT_FALSE(car.Solve(ride + (end ? kStep : -kStep), 0, 0));
        const tKinematicModel& m = *car.g().Model;
        for (const int side : {0, 1}) {
          hub[end][side] = tSolvedCar::At(*(side ? m.pRearaxleL : m.pRearaxleR), kAxleHub);
          caster[end][side] = Slot(car, kCasterR + side);
        }
      }
      for (const int side : {0, 1}) {
        const t3Dpoint &low = hub[0][side], &high = hub[1][side];
        const double dx = high.X - low.X, dz = high.Z - low.Z - 2 * kStep;
        const double rx = (high.X + low.X) / 2 - centre[side].X, rz = (high.Z + low.Z) / 2 - centre[side].Z;
        const double radius = std::hypot(rx, rz), step = std::hypot(dx, dz);
        EXPECT_NEAR((dx * rx + dz * rz) / (radius * step), 0.0, 1e-4) << "side " << side;
        // A turn that takes the hub rearward over the contact raises the caster.
        const double turn = (rz * dx - rx * dz) / (radius * radius) * kDegrees;
        EXPECT_NEAR(caster[1][side] - caster[0][side], turn, 1e-4 * std::fabs(turn)) << "side " << side;
      }
    }
  }
}
