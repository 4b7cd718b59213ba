// The physics of solved positions on the test cars: the links keep their design lengths,
// the tire stays on the ground, the design position gives back the design points, a
// symmetric car gives mirror results, equal parallel arms keep the camber, a sweep gives
// the same results on the way back, the marked point is shown with its twin, and a
// position the corners cannot reach (or a point that is not a number) is stored flagged
// with its problem listed.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "body/values_store.h"
#include "core/geometry_math.h"
#include "core/formatting.h"
#include "core/program_options.h"
#include "geometry/geometry_unit_hooks.h"
#include "geometry/point_access.h"
#include "solver_fixture.h"
#include "suspension/current_points.h"
#include "suspension/report_hooks.h"
#include "suspension/run_positions.h"
#include "suspension/solver_state.h"

using namespace solver_testing;
using ::testing::HasSubstr;

namespace {

constexpr double kLengthTolerance = 1e-6;

// Upright local points: lower ball joint, upper ball joint (strut top), tie-rod end, N, hub.
enum : int { kB = 0, kE = 2, kS = 4, kN = 5, kH = 6 };
// Chassis local points: lower front and rear pivots, upper front and rear pivots.
enum : int { kA = 0, kC = 1, kD = 2, kF = 3 };

// The design place of a right-side record point.
t3Dpoint Design(const TSuspensionGeometryRecord& g, int n) {
  const tGeoPoint& p = g.Points[static_cast<std::size_t>(n)];
  return {p.X, p.Y, p.Z, n};
}

// The links that hold an upright: chassis (or rack) point, upright point, design length.
struct tLink {
  t3Dpart* from;
  int fromPoint;
  int uprightPoint;
  double length;
};

std::vector<tLink> Links(tSolvedCar& car, bool right, bool strut) {
  const TSuspensionGeometryRecord& g = car.g();
  tKinematicModel& m = *car.g().Model;
  t3Dpart* chassis = right ? m.pChassisR.get() : m.pChassisL.get();
  t3Dpart* rack = right ? m.pSteeringRackR.get() : m.pSteeringRackL.get();
  std::vector<tLink> links = {
      {chassis, kA, kB, GeoMath::PointDistance(Design(g, 1), Design(g, 2))},
      {chassis, kC, kB, GeoMath::PointDistance(Design(g, 3), Design(g, 2))},
      {rack, 0, kS, GeoMath::PointDistance(Design(g, 9), Design(g, 8))},
  };
  if (!strut) {
    links.push_back({chassis, kD, kE, GeoMath::PointDistance(Design(g, 4), Design(g, 5))});
    links.push_back({chassis, kF, kE, GeoMath::PointDistance(Design(g, 6), Design(g, 5))});
  }
  return links;
}

void ExpectLinksKeepTheirLengths(tSolvedCar& car, bool strut) {
  for (const bool right : {true, false}) {
    t3Dpart& upright = right ? car.UprightR() : car.UprightL();
    for (const tLink& link : Links(car, right, strut))
      EXPECT_NEAR(GeoMath::PointDistance(tSolvedCar::At(*link.from, link.fromPoint), tSolvedCar::At(upright, link.uprightPoint)),
                  link.length, kLengthTolerance)
          << (right ? "right" : "left") << " link to upright point " << link.uprightPoint;
    // The tire stands on the ground.
    EXPECT_NEAR(right ? car.g().RightContactPoint.Z : car.g().LeftContactPoint.Z, 0.0, kLengthTolerance);
  }
}

// Results that come in right/left pairs and are equal on a symmetric car at zero roll.
constexpr std::pair<int, int> kMirrorPairs[] = {
    {3, 4},   {5, 6},   {9, 10},  {12, 13}, {24, 25}, {26, 27}, {52, 53}, {54, 55}, {56, 57},
    {58, 59}, {60, 61}, {62, 63}, {64, 65}, {66, 67}, {68, 69}, {73, 74}, {77, 78},
};

// Equal to 1e-6, or to 1e-9 of the size of a large value (a nearly flat swing arm's angle).
::testing::AssertionResult Same(double a, double b) {
  if (std::fabs(a - b) <= std::max(1e-6, 1e-9 * std::fabs(a))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " and " << b << " differ by " << a - b;
}
#define ExpectSame(a, b) EXPECT_TRUE(Same(a, b))

struct tCarCase {
  const char* file;
  bool strut;
};
constexpr tCarCase kIndependentCars[] = {
    {"double_aarm_front.gem", false}, {"pushrod_front.gem", false}, {"macpherson_front.gem", true}};

}  // namespace

TEST(SolvedPositions, LinksKeepTheirLengthsOverRideRollAndSteer) {
  for (const tCarCase& c : kIndependentCars) {
    SCOPED_TRACE(c.file);
    tSolvedCar car(c.file);
    const struct {
      double ride, roll, steer;
    } positions[] = {{0, 0, 0},  {-2, 0, 0}, {2, 0, 0},   {1.5, 0, 0}, {0, -3, 0},  {0, 3, 0},
                     {0, 0, 1},  {0, 0, -1}, {1, 2, 0.5}, {-1, -2, -0.5}};
    for (const auto& p : positions) {
      SCOPED_TRACE(testing::Message() << "ride " << p.ride << " roll " << p.roll << " steer " << p.steer);
      EXPECT_FALSE(car.Solve(p.ride, p.roll, p.steer)) << ::testing::PrintToString(car.ProblemLines());
      ExpectLinksKeepTheirLengths(car, c.strut);
    }
  }
}

TEST(SolvedPositions, DesignPositionGivesTheDesignPointsAndTheirResults) {
  for (const tCarCase& c : kIndependentCars) {
    SCOPED_TRACE(c.file);
    tSolvedCar car(c.file);
    ASSERT_FALSE(car.Solve(0, 0, 0));
    const TSuspensionGeometryRecord& g = car.g();
    for (const bool right : {true, false}) {
      const double side = right ? 1.0 : -1.0;
      for (const auto& [local, n] : {std::pair{kB, 2}, {kE, 5}, {kS, 8}, {kN, 12}}) {
        const t3Dpoint solved = tSolvedCar::At(right ? car.UprightR() : car.UprightL(), local);
        const t3Dpoint design = Design(g, n);
        EXPECT_NEAR(solved.X, design.X, kLengthTolerance) << n;
        EXPECT_NEAR(solved.Y, side * design.Y, kLengthTolerance) << n;
        EXPECT_NEAR(solved.Z, design.Z, kLengthTolerance) << n;
      }
    }
    // The corner models' definitions on the design geometry: the camber and toe the car
    // was drawn with, no scrub, the tire contact at the design contact point.
    const std::vector<double>& r = g.Results_Vector;
    EXPECT_NEAR(r[3], g.Camber_Setting_Loaded, 1e-6);
    EXPECT_NEAR(r[5], 0.0, 1e-6);
    EXPECT_NEAR(r[9], 0.0, 1e-6);
    EXPECT_NEAR(g.RightContactPoint.Y, g.Points[13].Y, 1e-6);
    for (int i = 28; i <= 33; ++i) EXPECT_NEAR(r[static_cast<std::size_t>(i)], 0.0, 1e-6) << "unknown " << i;
  }
}

TEST(SolvedPositions, RollCentreOfTheDesignPositionIsWhereTheArmLinesCross) {
  // The double A-arm car's arms in the front view (lower pivot and ball joint, upper
  // pivot and ball joint): (11, 6)-(25.5, 5.5) and (14, 14.5)-(23.5, 16).
  tSolvedCar car("double_aarm_front.gem");
  ASSERT_FALSE(car.Solve(0, 0, 0));
  const double m1 = (5.5 - 6.0) / (25.5 - 11.0), m2 = (16.0 - 14.5) / (23.5 - 14.0);
  const double y = (14.5 - 6.0 + m1 * 11.0 - m2 * 14.0) / (m1 - m2);
  const double z = 6.0 + m1 * (y - 11.0);
  const double contactY = car.g().Points[13].Y;
  EXPECT_NEAR(car.g().Results_Vector[14], z * contactY / (contactY - y), 1e-6);
  EXPECT_NEAR(car.g().Results_Vector[15], 0.0, 1e-6);
  EXPECT_NEAR(car.g().SpecialPoints400[1].Y, y, 1e-6);
  EXPECT_NEAR(car.g().SpecialPoints400[1].Z, z, 1e-6);
}

TEST(SolvedPositions, SymmetricCarGivesMirrorResults) {
  for (const tCarCase& c : kIndependentCars) {
    SCOPED_TRACE(c.file);
    tSolvedCar car(c.file);
    for (const double ride : {-1.5, 0.0, 2.0}) {
      ASSERT_FALSE(car.Solve(ride, 0, 0));
      const std::vector<double> r = car.g().Results_Vector;
      for (const auto& [right, left] : kMirrorPairs)
        ExpectSame(r[static_cast<std::size_t>(right)], r[static_cast<std::size_t>(left)])
            << "results " << right << " and " << left << " at ride " << ride;
      EXPECT_NEAR(r[15], 0.0, 1e-6) << "roll centre on the centre line";
    }
    // Rolled one way and the other: each side sees what the other saw.
    ASSERT_FALSE(car.Solve(0.5, 2.5, 0));
    const std::vector<double> plus = car.g().Results_Vector;
    ASSERT_FALSE(car.Solve(0.5, -2.5, 0));
    const std::vector<double> minus = car.g().Results_Vector;
    for (const auto& [right, left] : kMirrorPairs) {
      ExpectSame(plus[static_cast<std::size_t>(right)], minus[static_cast<std::size_t>(left)]) << right;
      ExpectSame(plus[static_cast<std::size_t>(left)], minus[static_cast<std::size_t>(right)]) << left;
    }
    EXPECT_NEAR(plus[14], minus[14], 1e-6) << "roll-centre height";
    EXPECT_NEAR(plus[15], -minus[15], 1e-6) << "roll-centre width";
  }
}

TEST(SolvedPositions, EqualParallelArmsKeepTheCamberInRide) {
  tSolvedCar car("double_aarm_front.gem");
  TSuspensionGeometryRecord& g = car.g();
  // The upper arm: the lower one lifted by 9 inches, on both sides.
  for (const int side : {0, 100})
    for (const auto& [upper, lower] : {std::pair{4, 1}, {6, 3}, {5, 2}}) {
      tGeoPoint& p = g.Points[static_cast<std::size_t>(upper + side)];
      p = g.Points[static_cast<std::size_t>(lower + side)];
      p.Z += 9.0;
    }
  ASSERT_FALSE(car.Solve(0, 0, 0));
  const double camber = g.Results_Vector[3];
  for (const double ride : {-3.0, -1.0, 1.0, 3.0}) {
    ASSERT_FALSE(car.Solve(ride, 0, 0));
    EXPECT_NEAR(g.Results_Vector[3], camber, 1e-7) << ride;
    EXPECT_NEAR(g.Results_Vector[4], camber, 1e-7) << ride;
  }
}

TEST(SolvedPositions, SweepDownAndBackGivesTheSameResultsAtTheSameRide) {
  tSolvedCar car("double_aarm_front.gem");
  ProgramOptions.IterationOrder = kOrderRetrace;
  car.g().Ride_Start = -2, car.g().Ride_Finish = 2, car.g().Ride_Delta = 1;
  car.Compute(2);
  ASSERT_EQ(car.StoredPositions(), 7);
  // Rides 0, -1, -2, -1, 0, 1, 2: each reached from another neighbour on the way back.
  for (const auto& [down, up] : {std::pair{0, 4}, {1, 3}}) {
    const std::vector<double> a = car.Stored(down), b = car.Stored(up);
    EXPECT_EQ(a[0], b[0]);
    // Relative beyond 1: the Ackermann value is a million where the wheels barely steer.
    for (std::size_t i = 0; i < a.size(); ++i)
      EXPECT_NEAR(a[i], b[i], 1e-9 * std::max(1.0, std::fabs(b[i]))) << "result " << i;
  }
}

TEST(SolvedPositions, RatesOfThePassAgreeWithDifferencesOfStoredValues) {
  // The rate of the instant-centre length comes from the base pass one derivative step
  // below the position: it must match the difference of the lengths solved there, and
  // the central difference to the order of the step.
  ProgramOptions.InstantCenterLengthOption = 1;
  tSolvedCar car("double_aarm_front.gem");
  const double step = 0.01;
  for (const double ride : {-1.0, 0.5, 2.0}) {
    ASSERT_FALSE(car.Solve(ride, 0, 0));
    const double rate = car.g().Results_Vector[77];
    ASSERT_FALSE(car.Solve(ride + step, 0, 0));
    const double above = car.g().Results_Vector[12];
    ASSERT_FALSE(car.Solve(ride - step, 0, 0));
    const double below = car.g().Results_Vector[12];
    const double central = (above - below) / (2 * step);
    ASSERT_FALSE(car.Solve(ride, 0, 0));
    const double backward = (car.g().Results_Vector[12] - below) / step;
    EXPECT_NEAR(rate, backward, 1e-6 * std::max(1.0, std::fabs(backward))) << ride;
    EXPECT_NEAR(rate, central, 1e-2 * std::max(1.0, std::fabs(central))) << ride;
  }
}

// The sketches of the centres show the position itself: the base pass of the rates, a
// derivative step away, leaves nothing of its own in them.
TEST(SolvedPositions, SketchesShowThePositionWhetherRatesWereFormedOrNot) {
  for (const char* file : {"double_aarm_front.gem", "macpherson_front.gem"}) {
    tSolvedCar rated(file), plain(file);
    ASSERT_FALSE(rated.Solve(-2.0, 1.0, 0));  // a different position before
    ASSERT_FALSE(rated.Solve(1.5, 0.5, 0));
    ASSERT_FALSE(plain.Solve(1.5, 0.5, 0, false));
    using M = tKinematicModel;
    for (const auto slot : {&M::pKingpinR, &M::pKingpinL, &M::pICright, &M::pICleft, &M::pCRright, &M::pCRleft,
                            &M::pSVSAright, &M::pSVSAleft, &M::pRollCtr, &M::pAckermann}) {
      const t3Dpart& a = *(*rated.g().Model.*slot);
      const t3Dpart& b = *(*plain.g().Model.*slot);
      SCOPED_TRACE(std::string(file) + " " + a.GetPartName());
      ASSERT_EQ(a.GetNumberPoints(), b.GetNumberPoints());
      ASSERT_EQ(a.GetNumberLines(), b.GetNumberLines());
      for (int n = 0; n <= a.GetNumberPoints(); ++n) {
        const t3Dpoint p = tSolvedCar::At(a, n), q = tSolvedCar::At(b, n);
        // Relative: the Ackermann point lies where two nearly parallel lines meet.
        EXPECT_NEAR(GeoMath::PointDistance(p, q), 0.0, 1e-7 * std::max(1.0, GeoMath::PointDistance(q, {}))) << "point " << n;
      }
      for (int n = 0; n <= a.GetNumberLines(); ++n) {
        int a1 = 0, a2 = 0, b1 = 0, b2 = 0;
        a.GetLine(n, a1, a2);
        b.GetLine(n, b1, b2);
        EXPECT_EQ(std::pair(a1, a2), std::pair(b1, b2)) << "line " << n;
      }
    }
  }
}

TEST(SolvedPositions, UnreachablePositionIsFlaggedListedAndStoredWithoutValues) {
  tSolvedCar car("double_aarm_front.gem");
  ASSERT_FALSE(car.Solve(0, 0, 0));
  const int before = car.StoredPositions();
  EXPECT_TRUE(car.Solve(40.0, 0, 0)) << "the arms cannot reach 40 inches of bump";
  EXPECT_EQ(car.StoredPositions(), before + 1);
  EXPECT_THAT(::testing::PrintToString(car.ProblemLines()), HasSubstr("pSolverRight"));
  EXPECT_NE(car.g().ErrorCodeRight, 0);
  EXPECT_TRUE(SolverState.ProblemFlag) << "the problem list was shown";
  EXPECT_EQ(car.script->Messages().size(), 1u);
  // Stored as asked for, without a value in what the corners would have given.
  const std::vector<double> stored = car.Stored(before);
  EXPECT_EQ(stored[0], 40.0);
  EXPECT_EQ(std::count(stored.begin() + 3, stored.end(), -99.0), static_cast<long>(stored.size()) - 3);
  // The next reachable position solves cleanly again.
  EXPECT_FALSE(car.Solve(1.0, 0, 0));
  ExpectLinksKeepTheirLengths(car, false);
}

// Equal parallel arms, level in the front view and with level pivot axes in the side
// view: neither view has an instant centre. The roll centre lies where the lines through
// the contact points along the arms meet, here one line on the ground; the slots that
// would measure the centres have no value.
TEST(SolvedPositions, EqualParallelArmsHaveTheirRollCentreOnTheGround) {
  tSolvedCar car("double_aarm_front.gem");
  auto& g = car.g();
  const tGeoPoint lower[] = {{-7.5, 11.0, 5.5}, {0.0, 25.5, 5.5}, {7.5, 11.0, 5.5}};  // A, B, C
  for (int i = 0; i < 3; ++i) {
    const tGeoPoint upper{lower[i].X, lower[i].Y, lower[i].Z + 10.0};  // D, E, F
    g.Points[static_cast<std::size_t>(1 + i)] = g.Points[static_cast<std::size_t>(101 + i)] = lower[i];
    g.Points[static_cast<std::size_t>(4 + i)] = g.Points[static_cast<std::size_t>(104 + i)] = upper;
  }
  ASSERT_FALSE(car.Solve(0, 0, 0)) << ::testing::PrintToString(car.ProblemLines());
  const std::vector<double>& r = g.Results_Vector;
  enum : std::size_t {
    kICLengthR = 12, kICLengthL = 13, kRCHeight = 14, kRCWidth = 15, kJackR = 24, kJackL = 25,
    kSVSAHeightR = 62, kSVSAInclineL = 67, kICHeightR = 68, kICHeightL = 69, kJackInclineR = 71
  };
  EXPECT_NEAR(r[kRCHeight], 0.0, 1e-6);
  EXPECT_NEAR(r[kRCWidth], 0.0, 1e-6);
  for (const std::size_t k : {kICLengthR, kICLengthL, kICHeightR, kICHeightL}) EXPECT_EQ(r[k], -99.0) << k;
  for (std::size_t k = kSVSAHeightR; k <= kSVSAInclineL; ++k) EXPECT_EQ(r[k], -99.0) << k;
  // The jacking line runs along the ground with the arms.
  EXPECT_NEAR(r[kJackR], 0.0, 1e-6);
  EXPECT_NEAR(r[kJackL], 0.0, 1e-6);
  EXPECT_NEAR(r[kJackInclineR], 0.0, 1e-6);
}

TEST(SolvedPositions, PointThatIsNotANumberEndsAsAListedProblem) {
  tSolvedCar car("double_aarm_front.gem");
  car.g().Points[2].X = std::numeric_limits<double>::quiet_NaN();
  const int before = car.StoredPositions();
  EXPECT_TRUE(car.Solve(0, 0, 0));
  EXPECT_EQ(car.StoredPositions(), before + 1);
  EXPECT_THAT(::testing::PrintToString(car.ProblemLines()), HasSubstr("design point 2 is not a number"));
  // Mended, the file solves again once the model is built anew.
  car.g().Points[2].X = 0.0;
  car.g().Model.reset();
  EXPECT_FALSE(car.Solve(0, 0, 0));
}

TEST(SolvedPositions, CoincidentPivotsNeverPassForASolution) {
  tSolvedCar car("double_aarm_front.gem");
  // The lower arm's two pivots in one place: the arm no longer fixes the joint's path.
  car.g().Points[3] = car.g().Points[1];
  car.g().Points[103] = car.g().Points[101];
  for (const double ride : {0.0, 1.0, -1.0}) {
    const bool problem = car.Solve(ride, 0, 0);
    if (!problem) ExpectLinksKeepTheirLengths(car, false);
  }
}

namespace {

// The marked point and its twin, as the values "PointX", "PointY", "PointZ" (right first).
std::vector<t3Dpoint> ShownPoints(tSolvedCar& car) {
  std::vector<t3Dpoint> shown;
  const t3Dvalues& values = *car.g().Model->pValues;
  for (int k = 1;; ++k) {
    t3Dpoint p{};
    double unused = 0;
    values.FindValue("PointX", k, p.X, unused);
    values.FindValue("PointY", k, p.Y, unused);
    values.FindValue("PointZ", k, p.Z, unused);
    if (p.X == -99.0 && p.Y == -99.0 && p.Z == -99.0) return shown;
    shown.push_back(p);
  }
}

}  // namespace

TEST(SolvedPositions, MarkedPointIsShownWithItsTwin) {
  const struct {
    int number, first, second;  // second 0: nothing shown
  } cases[] = {{5, 5, 105},     {50, 50, 150}, {100, 100, 200}, {105, 5, 105}, {150, 50, 150},
               {400, 400, 500}, {450, 450, 550}, {500, 500, 600}, {0, 0, 0},   {501, 0, 0},  {-5, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    tSolvedCar car("double_aarm_front.gem");
    car.g().AuxPointNumber = c.number;
    ASSERT_FALSE(car.Solve(1.0, 2.0, 0.5));
    const std::vector<t3Dpoint> shown = ShownPoints(car);
    if (c.second == 0) {
      EXPECT_TRUE(shown.empty());
      continue;
    }
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& [point, n] : {std::pair{shown[0], c.first}, {shown[1], c.second}}) {
      const t3Dpoint expected = GetGeometryPoint(car.g(), n);
      EXPECT_EQ(point.X, expected.X) << n;
      EXPECT_EQ(point.Y, expected.Y) << n;
      EXPECT_EQ(point.Z, expected.Z) << n;
    }
  }
  // The solved upper ball joints themselves, right and left, at a rolled position.
  tSolvedCar car("double_aarm_front.gem");
  car.g().AuxPointNumber = 105;
  ASSERT_FALSE(car.Solve(1.0, 2.0, 0.5));
  const std::vector<t3Dpoint> shown = ShownPoints(car);
  ASSERT_EQ(shown.size(), 2u);
  const t3Dpoint right = tSolvedCar::At(car.UprightR(), kE), left = tSolvedCar::At(car.UprightL(), kE);
  EXPECT_NEAR(shown[0].Y, right.Y, 1e-9);
  EXPECT_NEAR(shown[0].Z, right.Z, 1e-9);
  EXPECT_NEAR(shown[1].Y, left.Y, 1e-9);
  EXPECT_NEAR(shown[1].Z, left.Z, 1e-9);
  EXPECT_LT(shown[1].Y, 0.0);
  EXPECT_NE(shown[0].Z, shown[1].Z);  // rolled: the two sides differ
}

TEST(SolvedPositions, ComputedPointsReportGivesTheSolvedPoints) {
  tSolvedCar car("double_aarm_front.gem");
  // Two positions: the second must not be compared with the first one's points.
  for (const auto& [ride, roll] : {std::pair{1.0, 1.5}, std::pair{-0.75, -2.0}}) {
    SCOPED_TRACE(ride);
    ASSERT_FALSE(car.Solve(ride, roll, 0));
    const TSuspensionGeometryRecord& g = car.g();
    tKinematicModel& m = *g.Model;
    const struct {
      int number;
      const t3Dpart* part;
      int local;
    } stores[] = {
        {1, m.pChassisR.get(), kA},   {3, m.pChassisR.get(), kC},   {4, m.pChassisR.get(), kD},
        {6, m.pChassisR.get(), kF},   {2, m.pUprightR.get(), kB},   {5, m.pUprightR.get(), kE},
        {12, m.pUprightR.get(), kN},  {101, m.pChassisL.get(), kA}, {102, m.pUprightL.get(), kB},
        {105, m.pUprightL.get(), kE}, {112, m.pUprightL.get(), kN},
    };
    for (const auto& s : stores) {
      const t3Dpoint solved = tSolvedCar::At(*s.part, s.local);
      const tGeoPoint& p = g.CurrentPoints[static_cast<std::size_t>(s.number)];
      EXPECT_NEAR(GeoMath::PointDistance({p.X, p.Y, p.Z}, solved), 0.0, kLengthTolerance) << "point " << s.number;
    }
    EXPECT_EQ(g.CurrentPoints[13].Y, g.RightContactPoint.Y);
    EXPECT_EQ(g.CurrentPoints[113].Z, g.LeftContactPoint.Z);
    EXPECT_GE(g.CurrentPointCount[2], 2) << "the ball joint is stored from the upright and the arm";
    EXPECT_EQ(g.CurrentPointLabel[1], "ChassisR");
    ASSERT_FALSE(g.tListSolved.empty());
    EXPECT_EQ(g.tListSolved.front().rfind("Computed Points: ", 0), 0u);
    EXPECT_THAT(g.Dynamic_Text, HasSubstr("Roll="));
  }
}

TEST(SolvedPositions, ValuesListingShowsTheSolvedPositionsValues) {
  const ResultListingHook before = InstallResultListingHook(nullptr);
  InstallSuspensionReportHooks();
  tSolvedCar car("double_aarm_front.gem");
  tListingLines box{"stale"};
  car.unit.ShowSuspension(8, box);
  EXPECT_TRUE(box.empty()) << "an unsolved file has no values";
  ASSERT_FALSE(car.Solve(1.25, 0, 0));
  car.unit.ShowSuspension(8, box);
  ASSERT_GE(box.size(), 4u);
  EXPECT_THAT(box[0], HasSubstr("ListValues"));
  const auto ride = std::find_if(box.begin(), box.end(), [](const std::string& l) { return l.ends_with("  Ride"); });
  ASSERT_NE(ride, box.end());
  EXPECT_THAT(*ride, HasSubstr(RealToText10(1.25)));
  InstallResultListingHook(before);
}

TEST(SolvedPositions, PointMovementListingMeasuresTheLastSolvedPosition) {
  const ResultListingHook before = InstallResultListingHook(nullptr);
  InstallSuspensionReportHooks();
  tSolvedCar car("double_aarm_front.gem");
  tListingLines box;
  ASSERT_FALSE(car.Solve(1.0, 0, 0));
  car.unit.ShowSuspension(15, box);
  ASSERT_GE(box.size(), 5u);
  EXPECT_EQ(box[0], "Show Point Movement for " + car.g().Suspension_File_Name);
  // A chassis point rides up with the body by the ride; the movement lists it.
  const auto chassis = std::find_if(box.begin(), box.end(), [](const std::string& l) { return l.starts_with("   1"); });
  ASSERT_NE(chassis, box.end());
  EXPECT_THAT(*chassis, HasSubstr("1.00000E+00"));
  InstallResultListingHook(before);
}
