// The solid axle on the test cars and the rack-steered demonstration: every link keeps
// its design length and the tires stay on the ground at every position, the halves stay
// in line, a Panhard rod swings the axle sideways along its arc, a Watt's linkage keeps
// the axle centre on its straight line, the steered knuckles keep their tie rods, and a
// geometry the axle cannot follow is listed as a problem with one message, never hangs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/geometry_math.h"
#include "solver_fixture.h"
#include "suspension/rear_axle_parts.h"
#include "suspension/solver_state.h"

using namespace solver_testing;
using ::testing::HasSubstr;

namespace {

constexpr double kLengthTolerance = 1e-6;
enum : int { kChassisA = 0, kChassisT = 4, kChassisI = 19 };

// A link between a chassis point and an axle point, measured on the moving parts.
struct tAxleLink {
  const char* name;
  bool right;
  int chassisPoint, axlePoint;
};

double Length(const tKinematicModel& m, const tAxleLink& link, bool design) {
  // The static copies hold the design position.
  const tPartSlot& chassis = link.right ? (design ? m.pChassisRx : m.pChassisR) : (design ? m.pChassisLx : m.pChassisL);
  const tPartSlot& axle =
      link.right ? (design ? m.pRearaxleRx : m.pRearaxleR) : (design ? m.pRearaxleLx : m.pRearaxleL);
  return GeoMath::PointDistance(tSolvedCar::At(*chassis, link.chassisPoint), tSolvedCar::At(*axle, link.axlePoint));
}

std::vector<tAxleLink> AxleLinks(const TSuspensionGeometryRecord& g) {
  std::vector<tAxleLink> links = {{"right lower", true, kChassisA, kAxleLowerLink},
                                  {"left lower", false, kChassisA, kAxleLowerLink},
                                  {"left upper", false, kChassisT, kAxleUpperLink}};
  if (g.TwistAxle_Type) links.push_back({"right upper", true, kChassisT, kAxleUpperLink});
  if (!g.WattsPivot_Type && !g.NoLateral_Type) links.push_back({"Panhard", true, kChassisI, kAxleLateralLink});
  return links;
}

struct tPosition {
  double ride, roll, steer;
};

void ExpectAxleHeld(tSolvedCar& car) {
  const tKinematicModel& m = *car.g().Model;
  for (const tAxleLink& link : AxleLinks(car.g()))
    EXPECT_NEAR(Length(m, link, false), Length(m, link, true), kLengthTolerance) << link.name;
  // The right hub mirrored through the axle centre is the left hub (fore-aft and height).
  const t3Dpoint C = tSolvedCar::At(*m.pRearaxleR, kAxleCentre);
  const t3Dpoint right = tSolvedCar::At(*m.pRearaxleR, kAxleHub), left = tSolvedCar::At(*m.pRearaxleL, kAxleHub);
  EXPECT_NEAR(2 * C.X - right.X, left.X, kLengthTolerance);
  EXPECT_NEAR(2 * C.Z - right.Z, left.Z, kLengthTolerance);
}

}  // namespace

TEST(SolidAxleSolution, LinksKeepTheirLengthsAndTiresTheGround) {
  const std::vector<tPosition> positions = {{0, 0, 0}, {1.5, 0, 0}, {-2, 0, 0}, {0, 2.5, 0}, {1, -1.5, 0}};
  for (const char* file : {"four_link_panhard_rear.gem", "watts_link_rear.gem"}) {
    tSolvedCar car(file);
    for (const tPosition& p : positions) {
      SCOPED_TRACE(std::string(file) + " ride " + std::to_string(p.ride) + " roll " + std::to_string(p.roll));
      EXPECT_FALSE(car.Solve(p.ride, p.roll, p.steer)) << ::testing::PrintToString(car.ProblemLines());
      ExpectAxleHeld(car);
      // Zero camber: a hub on the ground stands one tire radius high, whatever the body does.
      const tKinematicModel& m = *car.g().Model;
      EXPECT_NEAR(tSolvedCar::At(*m.pRearaxleR, kAxleHub).Z, car.g().Tire_Diameter_Loaded / 2, kLengthTolerance);
      EXPECT_NEAR(tSolvedCar::At(*m.pRearaxleL, kAxleHub).Z, car.g().Tire_Diameter_Unload / 2, kLengthTolerance);
    }
    EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty()) << file;
  }
}

TEST(SolidAxleSolution, WattsBarOnTheBodyHoldsTheAxleToo) {
  // The Watt's car with its bar turning on the body and its links reaching to the axle.
  tSolvedCar car("watts_link_rear.gem");
  car.g().WattsOnAxle_Type = false;
  for (const tPosition& p : {tPosition{0, 0, 0}, {1.5, 0, 0}, {-1.5, 1.5, 0}}) {
    SCOPED_TRACE(p.ride);
    EXPECT_FALSE(car.Solve(p.ride, p.roll, p.steer)) << ::testing::PrintToString(car.ProblemLines());
    ExpectAxleHeld(car);
    const tDifferenceMatrix& solver = car.g().tSolverRearaxle;
    for (const int goal : {2, 8}) EXPECT_NEAR(solver.Results[goal], solver.Goals[goal], kLengthTolerance);
  }
}

TEST(SolidAxleSolution, PanhardRodSwingsTheAxleAlongItsArc) {
  tSolvedCar car("four_link_panhard_rear.gem");
  ASSERT_FALSE(car.Solve(0, 0, 0));
  const tKinematicModel& m = *car.g().Model;
  const t3Dpoint I = tSolvedCar::At(*m.pChassisRx, kChassisI), J0 = tSolvedCar::At(*m.pRearaxleRx, kAxleLateralLink);
  const double length = GeoMath::PointDistance(I, J0);
  const double centre0 = tSolvedCar::At(*m.pRearaxleR, kAxleCentre).Y;
  for (const double ride : {-2.0, -1.0, 1.0, 2.0}) {
    SCOPED_TRACE(ride);
    ASSERT_FALSE(car.Solve(ride, 0, 0));
    const t3Dpoint Ic = tSolvedCar::At(*m.pChassisR, kChassisI), J = tSolvedCar::At(*m.pRearaxleR, kAxleLateralLink);
    // The axle end J lies on the rod's arc about the body end, on the left of it.
    const double span = std::sqrt(length * length - (J.X - Ic.X) * (J.X - Ic.X) - (J.Z - Ic.Z) * (J.Z - Ic.Z));
    EXPECT_NEAR(J.Y, Ic.Y - span, kLengthTolerance);
    // The axle (not rolling) moves sideways with J: as the arc's span changes.
    const double spanAtDesign = std::sqrt(length * length - (J0.X - I.X) * (J0.X - I.X) - (J0.Z - I.Z) * (J0.Z - I.Z));
    EXPECT_NEAR(tSolvedCar::At(*m.pRearaxleR, kAxleCentre).Y - centre0, -(span - spanAtDesign), 1e-4);
  }
  // The body rising above the axle tilts the rod: a shorter span pulls the axle towards
  // the rod's body end, on the right.
  ASSERT_FALSE(car.Solve(1.0, 0, 0));
  EXPECT_GT(tSolvedCar::At(*m.pRearaxleR, kAxleCentre).Y, centre0 + 0.02);
}

TEST(SolidAxleSolution, WattsLinkageKeepsTheAxleCentreOnItsLine) {
  tSolvedCar car("watts_link_rear.gem");
  const tKinematicModel* m = nullptr;
  for (const double ride : {-2.0, -1.0, 0.0, 1.0, 2.0}) {
    SCOPED_TRACE(ride);
    ASSERT_FALSE(car.Solve(ride, 0, 0));
    m = car.g().Model.get();
    // Both links at their design lengths: the solver met its goals.
    const tDifferenceMatrix& solver = car.g().tSolverRearaxle;
    for (const int goal : {2, 8}) EXPECT_NEAR(solver.Results[goal], solver.Goals[goal], kLengthTolerance);
    // A symmetric linkage draws a straight line through its centre: the axle centre's
    // sideways wander stays in the third order of the travel.
    EXPECT_NEAR(tSolvedCar::At(*m->pRearaxleR, kAxleCentre).Y, 0.0, 2e-3 * std::pow(std::fabs(ride), 3) + 1e-9);
  }
}

TEST(SolidAxleSolution, SteeredAxleKeepsItsTieRodsAndKingpins) {
  tSolvedCar car("demo88.gem");
  const std::vector<tPosition> positions = {{0, 0, 0}, {0, 0, 1.5}, {0, 0, -2}, {1, 1, 1}, {-1.5, -1, -1}};
  for (const tPosition& p : positions) {
    SCOPED_TRACE("ride " + std::to_string(p.ride) + " roll " + std::to_string(p.roll) + " steer " +
                 std::to_string(p.steer));
    EXPECT_FALSE(car.Solve(p.ride, p.roll, p.steer)) << ::testing::PrintToString(car.ProblemLines());
    ExpectAxleHeld(car);
    const tKinematicModel& m = *car.g().Model;
    const struct {
      const t3Dpart &knuckle, &knuckleX, &rack, &rackX, &axle;
      int kingpin;
    } sides[] = {{*m.pSolidUprightR, *m.pSolidUprightRx, *m.pSteeringRackR, *m.pSteeringRackRx, *m.pRearaxleR,
                  AxleKingpinUpper(car.g(), tSide::Right)},
                 {*m.pSolidUprightL, *m.pSolidUprightLx, *m.pSteeringRackL, *m.pSteeringRackLx, *m.pRearaxleL,
                  AxleKingpinUpper(car.g(), tSide::Left)}};
    for (const auto& side : sides) {
      // The tie rod: rack end to the knuckle's arm point S.
      EXPECT_NEAR(GeoMath::PointDistance(tSolvedCar::At(side.rack, 0), tSolvedCar::At(side.knuckle, 2)),
                  GeoMath::PointDistance(tSolvedCar::At(side.rackX, 0), tSolvedCar::At(side.knuckleX, 2)), 1e-5);
      // The knuckle turns on the axle's kingpin: its Q and P are the axle's.
      EXPECT_NEAR(GeoMath::PointDistance(tSolvedCar::At(side.knuckle, 0), tSolvedCar::At(side.axle, side.kingpin + 1)), 0, 1e-5);
      EXPECT_NEAR(GeoMath::PointDistance(tSolvedCar::At(side.knuckle, 1), tSolvedCar::At(side.axle, side.kingpin)), 0, 1e-5);
    }
  }
  // The start-up geometry solves without a single message box.
  EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty());
}

TEST(SolidAxleSolution, SteeringTurnsBothWheelsTheSameWay) {
  tSolvedCar car("demo88.gem");
  ASSERT_FALSE(car.Solve(0, 0, 0));
  const tKinematicModel& m = *car.g().Model;
  const double right0 = tSolvedCar::At(*m.pSolidUprightR, 4).X, left0 = tSolvedCar::At(*m.pSolidUprightL, 4).X;
  ASSERT_FALSE(car.Solve(0, 0, 1.0));
  // Hub centres ahead of the kingpins: one moves forward, the other back.
  const double right = tSolvedCar::At(*m.pSolidUprightR, 4).X - right0;
  const double left = tSolvedCar::At(*m.pSolidUprightL, 4).X - left0;
  EXPECT_GT(std::fabs(right), 0.05);
  EXPECT_LT(right * left, 0.0);
}

TEST(SolidAxleSolution, GeometryTheAxleCannotFollowIsListed) {
  const struct {
    const char* name;
    const char* file;
    void (*change)(TSuspensionGeometryRecord&);
    tPosition position;
    const char* line;
    bool solverLine = false;  // a line of the goal solver's outcome, not a message of the axle
  } cases[] = {
      {"axle beyond its links", "four_link_panhard_rear.gem", [](TSuspensionGeometryRecord&) {}, {40, 0, 0},
       "tSolverRearaxle ", true},
      {"Watt's axis across the car", "watts_link_rear.gem",
       [](TSuspensionGeometryRecord& g) { g.Points[29] = {7, -1, 12}, g.Points[30] = {7, 1, 12}; }, {1, 0, 0},
       "WattsMajorAxis is 2"},
      {"unknown cross tie", "demo88.gem", [](TSuspensionGeometryRecord& g) { g.Attach_CrossTie = 7; }, {0, 0, 1},
       "Attach_CrossTie = 7 is not defined."},
      {"steering beyond the arms' reach", "demo88.gem", [](TSuspensionGeometryRecord&) {}, {0, 0, 45},
       "cannot reach"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tSolvedCar car(c.file);
    c.change(car.g());
    EXPECT_TRUE(car.Solve(c.position.ride, c.position.roll, c.position.steer));
    EXPECT_THAT(::testing::PrintToString(car.ProblemLines()), HasSubstr(c.line));
    // However often its evaluations meet it, the axle's notice is listed with each pass
    // (and where it was first said), and the position shows one message: what failed,
    // with its problem list behind it.
    const std::vector<std::string>& listed = car.g().tListProblem;
    const auto notice = [&](const std::string& text) { return text.find(c.line) != std::string::npos; };
    EXPECT_LE(std::count_if(listed.begin(), listed.end(), notice), 3);
    const std::vector<std::string> shown = car.script->Messages();
    ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(shown);
    EXPECT_THAT(shown[0], ::testing::StartsWith("The rear axle c"));
    EXPECT_THAT(car.script->log[0].details, ::testing::StartsWith("O_RivUze  Problems encountered:"));
  }
}

TEST(SolidAxleSolution, StartUpDemonstrationSweepsWithoutAMessage) {
  tSolvedCar car("demo88.gem");
  car.Compute(2);  // its ride range
  EXPECT_EQ(car.StoredPositions(), 41);
  EXPECT_FALSE(SolverState.ProblemFlag);
  EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty());
  EXPECT_NE(car.Stored(0)[3], -99.0) << "camber of the solved axle";
}

TEST(SolidAxleSolution, WattsSecantRunReachesItsPosition) {
  tSolvedCar car("watts_link_rear.gem");
  car.g().Solve1 = 0.5, car.g().Solve2 = 1.0, car.g().Solve3 = 0.0;  // ride, roll, steer
  car.Compute(19);
  EXPECT_GE(car.StoredPositions(), 1);
  EXPECT_THAT(car.ProblemLines(), ::testing::IsEmpty());
  EXPECT_NEAR(car.g().Current_Ride, 0.5, 1e-6);
  EXPECT_NEAR(car.g().Current_Roll, 1.0, 1e-6);
  EXPECT_TRUE(std::isfinite(car.g().WattsAdjust));
}

TEST(SolidAxleSolution, EveryCrossTieArrangementKeepsItsLinks) {
  for (const int code : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(code);
    tSolvedCar car("demo88.gem");
    car.g().Attach_CrossTie = code;
    EXPECT_FALSE(car.Solve(0.5, 0.5, 1.0)) << ::testing::PrintToString(car.ProblemLines());
    const tKinematicModel& m = *car.g().Model;
    const auto S = [](const tPartSlot& knuckle) { return tSolvedCar::At(*knuckle, 2); };
    const auto T = [](const tPartSlot& rack) { return tSolvedCar::At(*rack, 0); };
    const double cross = GeoMath::PointDistance(S(m.pSolidUprightR), S(m.pSolidUprightL));
    const double crossX = GeoMath::PointDistance(S(m.pSolidUprightRx), S(m.pSolidUprightLx));
    const double tieR = GeoMath::PointDistance(T(m.pSteeringRackR), S(m.pSolidUprightR));
    const double tieRx = GeoMath::PointDistance(T(m.pSteeringRackRx), S(m.pSolidUprightRx));
    const double tieL = GeoMath::PointDistance(T(m.pSteeringRackL), S(m.pSolidUprightL));
    const double tieLx = GeoMath::PointDistance(T(m.pSteeringRackLx), S(m.pSolidUprightLx));
    // The links each code keeps (a proportioned tie rod is checked below).
    const bool crossTie = code != 0, rightTie = code == 0 || code == 1, leftTie = code == 0 || code == 2;
    EXPECT_TRUE(!crossTie || std::fabs(cross - crossX) < 1e-5) << cross << " " << crossX;
    EXPECT_TRUE(!rightTie || std::fabs(tieR - tieRx) < 1e-5) << tieR << " " << tieRx;
    EXPECT_TRUE(!leftTie || std::fabs(tieL - tieLx) < 1e-5) << tieL << " " << tieLx;
    if (code == 3) {
      // The right tie rod reaches the cross tie at its percentage from the left end.
      const double p = car.g().Propor_Tierod * 0.01;
      const auto at = [p](const t3Dpoint& left, const t3Dpoint& right) {
        return t3Dpoint{left.X + p * (right.X - left.X), left.Y + p * (right.Y - left.Y),
                        left.Z + p * (right.Z - left.Z), 0};
      };
      EXPECT_NEAR(GeoMath::PointDistance(T(m.pSteeringRackR), at(S(m.pSolidUprightL), S(m.pSolidUprightR))),
                  GeoMath::PointDistance(T(m.pSteeringRackRx), at(S(m.pSolidUprightLx), S(m.pSolidUprightRx))), 1e-5);
    }
  }
}
