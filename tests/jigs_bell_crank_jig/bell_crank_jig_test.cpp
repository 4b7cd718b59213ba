// The bell crank of the push-rod cars on its jig: each option's rows, the crank taken to
// its jig and written back where it was, its travels when turned about its pivot axis,
// and the refusals of Accept.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "body/rotation_axis.h"
#include "core/geometry_math.h"
#include "jigs/bell_crank_jig/bell_crank_jig.h"
#include "jigs/jig_vector.h"
#include "platform/recording_canvas.h"
#include "tests/jigs/solved_car.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using jig_tests::SolvedCar;
using jig_vector::To3D;

namespace {

std::string Sample(const std::string& name) { return std::string(ZARIRIZ_SAMPLES_SOURCE) + "/" + name; }
double Dist(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }
// Reads the design table, Points, and not CurrentPoints, which holds the solved positions.
t3Dpoint Design(const TSuspensionGeometryRecord& g, int n) { return To3D(g.Points[static_cast<std::size_t>(n)]); }

void ExpectNear(const t3Dpoint& got, const t3Dpoint& want, double tol, const std::string& what) {
  EXPECT_NEAR(got.X, want.X, tol) << what;
  EXPECT_NEAR(got.Y, want.Y, tol) << what;
  EXPECT_NEAR(got.Z, want.Z, tol) << what;
}

// Solves each file once per run and keeps the result. The references handed out stay valid when
// more cars are added, because a map does not move its entries; a test that changes a car takes a
// copy.
const TSuspensionGeometryRecord& Car(const std::string& file) {
  static std::map<std::string, TSuspensionGeometryRecord> cars;
  auto it = cars.find(file);
  if (it == cars.end()) it = cars.emplace(file, SolvedCar(file)).first;
  return it->second;
}

std::vector<std::string> CarFiles() {
  return {std::string(ZARIRIZ_TEST_DATA) + "/geometry/pushrod_front.gem", Sample("PushDemo.gem"),
          Sample("PullDemo.gem")};
}

class BellCrankJig : public ::testing::Test {
protected:
  BellCrankJig() { platform::ResetProgramState(); }
  ~BellCrankJig() override { jig.Deactivate(); }
  // The jig is closed first because the tests that loop over cars or cases open it again and
  // again. The geometry has to be in place before Activate, which loads from it.
  void Open(const TSuspensionGeometryRecord& car) {
    jig.Deactivate();
    jig.Geometry = car;
    jig.Activate();
  }
  platform::ScopedScriptedMessages script;
  tBellCrankJig jig;
};

// A point turned by `degrees` about the axis from `from` to `to`, by the rotating parts'
// frame. A crank's roll grows right-handed about its axis (from the level side up); the
// frame's turn (U := c U + s V) goes the other way, hence its negative angle.
t3Dpoint TurnAbout(const t3Dpoint& from, const t3Dpoint& to, const t3Dpoint& p, double degrees) {
  const double dx = to.X - from.X, dy = to.Y - from.Y, dz = to.Z - from.Z;
  std::int32_t maxDim = 0, minDim = 0;
  double alpha = 0.0, beta = 0.0;
  // Both rotations below need the same dimensions and angles, which are worked out here from the
  // axis direction.
  DetermineRotationAxis(dx, dy, dz, maxDim, minDim);
  DetermineRotation(dx, dy, dz, maxDim, minDim, alpha, beta);
  double x = 0.0, y = 0.0, z = 0.0;
  // The offset from the axis start goes into the axis frame, is turned there and brought back in
  // one call to Rotate, and then gets the start added again. With zero degrees the two calls
  // cancel and p comes back.
  CounterRotate(maxDim, minDim, alpha, beta, p.X - from.X, p.Y - from.Y, p.Z - from.Z, x, y, z);
  Rotate(maxDim, minDim, -degrees * std::numbers::pi / 180.0, alpha, beta, x, y, z);
  return {x + from.X, y + from.Y, z + from.Z, 0};
}

TEST_F(BellCrankJig, EachOptionLoadsItsRowsOfTheChosenSideAndSource) {
  for (const std::string& file : CarFiles()) {
    const TSuspensionGeometryRecord& car = Car(file);
    Open(car);
    for (bool right : {true, false}) {
      for (bool current : {false, true}) {
        jig.SetSide(right);
        jig.SetCurrentCar(current);
        for (int option = 0; option < kCrankOptions; ++option) {
          jig.SetOption(option);
          const tPointTable& table = current ? car.CurrentPoints : car.Points;
          for (int r = 0; r < kCrankRows; ++r) {
            // The option gives a letter for each row and the side picks its number: M is 31 on the
            // right, while left-side numbers lie between 127 and 132.
            const int n = CrankPointNumber(CrankOptionRows(option)[r], right);
            EXPECT_GE(n, right ? 27 : 127);
            EXPECT_LE(n, right ? 32 : 132);
            // The tolerance is zero because loading a row is a plain copy with no arithmetic in
            // it.
            ExpectNear(jig.Rows[r], To3D(table[static_cast<std::size_t>(n)]), 0.0, file + " row " + std::to_string(r));
          }
          EXPECT_EQ(jig.LengthsShown, option == 0);
          EXPECT_FALSE(jig.Computed);
        }
      }
    }
  }
  EXPECT_THAT(script->Messages(), ::testing::IsEmpty());
}

TEST_F(BellCrankJig, OptionFourHangsThePivotsTogetherAndTheSpringEndOnTheTarget) {
  Open(Car(CarFiles()[0]));
  jig.SetOption(4);
  EXPECT_THAT(CrankOptionRows(4), ElementsAre('M', 'W', 'V', 'P', 'Q', 'U'));
  // The first three letters become the jig's triangle in the order A, C, B: M is 31, W is 32 and V
  // is 28. The other three, P, Q and U, become the auxiliary points checked below.
  EXPECT_EQ(jig.Rows[kRowA].ID, 31);
  EXPECT_EQ(jig.Rows[kRowC].ID, 32);
  EXPECT_EQ(jig.Rows[kRowB].ID, 28);
  EXPECT_THAT(jig.CrankArm.AuxLetter, ElementsAre('P', 'Q', 'U', ' ', ' ', ' '));
  EXPECT_EQ(jig.CrankArm.AuxLink[0], 2);   // P to Q
  EXPECT_EQ(jig.CrankArm.AuxLink[1], 0);   // Q alone
  EXPECT_EQ(jig.CrankArm.AuxLink[2], -3);  // U to V, the target
  platform::RecordingCanvas canvas(729, 177);
  jig.DrawBellCrank(729, 177, canvas);
  EXPECT_EQ(canvas.Texts().front(), "Bell Crank");
}

TEST_F(BellCrankJig, TakenToItsJigAndAcceptedTheCrankIsWhereItWas) {
  for (const std::string& file : CarFiles()) {
    const TSuspensionGeometryRecord& car = Car(file);
    Open(car);
    jig.SetOption(5);
    // The order matters: Jig takes the rows to the jig, Compute works out the crank from them, and
    // Accept refuses a crank that was not computed.
    jig.Jig();
    EXPECT_NEAR(jig.Rows[kRowA].X, 0.0, 1e-9) << file;  // the jig's attach point is its origin
    jig.Compute();
    // Cleared so that what is left in the log afterwards is the word of Accept alone.
    script->log.clear();
    jig.Accept();
    EXPECT_TRUE(jig.Accepted) << file;
    EXPECT_THAT(script->Messages(), ElementsAre("Implementation done")) << file;
    EXPECT_TRUE(jig.Geometry.GeometryChanged);
    for (int n : {27, 28, 29, 30, 31, 32}) {
      ExpectNear(Design(jig.Geometry, n), Design(car, n), 1e-9, file + " " + std::to_string(n));
      // Both sides are written with the right side's points, as a symmetric car keeps them.
      ExpectNear(Design(jig.Geometry, LeftTwin(n)), Design(car, n), 1e-9, file + " left " + std::to_string(n));
    }
  }
}

TEST_F(BellCrankJig, AnAsymmetricCarGetsOnlyTheChosenSideAndTheCrankStaysRigid) {
  // A copy, since the car from the cache is shared with the other tests.
  TSuspensionGeometryRecord car = Car(CarFiles()[1]);
  car.Want_Asymmetric = true;
  Open(car);
  jig.SetSide(false);
  jig.SetOption(7);
  jig.Jig();
  const double shift = 3.0;
  // The value replaces the row's coordinate, so the shift is added to what the row holds; column 2
  // is Z. Under option 7 this row carries Q.
  jig.SetRowValue(kRowV, 2, jig.Rows[kRowV].Z + shift);  // the pivot Q moved along jig Z
  EXPECT_TRUE(jig.NeedCompute);
  jig.Compute();
  EXPECT_FALSE(jig.NeedCompute);
  jig.Accept();
  ASSERT_TRUE(jig.Accepted);
  // The right side must not be touched at all, hence the zero tolerance; the left side went
  // through the jig and back and is allowed rounding.
  for (int n : {27, 28, 29, 30, 31, 32}) ExpectNear(Design(jig.Geometry, n), Design(car, n), 0.0, std::to_string(n));
  for (int n : {127, 128, 131, 132, 129})
    ExpectNear(Design(jig.Geometry, n), Design(car, n), 1e-9, std::to_string(n));
  // Going back from the jig is a rigid move, so the shift of 3 along jig Z is still a distance of
  // 3 in the car, though in another direction.
  EXPECT_NEAR(Dist(Design(jig.Geometry, 130), Design(car, 130)), shift, 1e-9);
}

TEST_F(BellCrankJig, AcceptRefusesTheCurrentCarAndAnUncomputedCrank) {
  const TSuspensionGeometryRecord& car = Car(CarFiles()[0]);
  struct tCase {
    const char* name;
    bool current, compute;
    int option;
    std::vector<std::string> said;
  };
  // Each case breaks one condition and keeps the other two: the first is computed under a good
  // option but on the current car, the second lacks the Compute, the third has only the option
  // wrong.
  const tCase cases[] = {
      {"current car", true, true, 5,
       {"You can not ACCEPT points with the CurrentCar option\nNO Implementation of changes"}},
      {"no Compute", false, false, 5, {"NO Implementation of changes"}},
      {"pivot option", false, true, 0, {"NO Implementation of changes"}},
  };
  for (const tCase& c : cases) {
    Open(car);
    jig.SetOption(c.option);
    jig.SetCurrentCar(c.current);
    jig.Jig();
    if (c.compute) jig.Compute();
    script->log.clear();
    jig.Accept();
    EXPECT_FALSE(jig.Accepted) << c.name;
    // The whole log is compared, so a further message would fail the case. The two lines of the
    // first refusal are a single message.
    EXPECT_EQ(script->Messages(), c.said) << c.name;
    EXPECT_FALSE(jig.Geometry.GeometryChanged) << c.name;
    // A refusal leaves the entire point table equal, not just the crank's six points.
    EXPECT_EQ(jig.Geometry.Points, car.Points) << c.name;
  }
}

TEST_F(BellCrankJig, SolveReadsTheTravelsOfTheCrankTurnedAboutItsPivots) {
  for (const std::string& file : CarFiles()) {
    const TSuspensionGeometryRecord& car = Car(file);
    Open(car);
    // P and Q are the pivots that make the axis. M and V sit on the crank and turn with it, while
    // W and U, the far ends of the rod and the spring, stay where they are.
    const t3Dpoint P = Design(car, 29), Q = Design(car, 30), M = Design(car, 31), W = Design(car, 32);
    const t3Dpoint V = Design(car, 28), U = Design(car, 27);
    for (double turn : {-20.0, 7.5, 30.0}) {
      jig.SetRotationAngle(turn);
      script->log.clear();
      const tCrankSolve s = jig.Solve();
      ASSERT_EQ(script->Messages().size(), 1u);
      EXPECT_EQ(s.Texts.size(), 3u);
      EXPECT_NEAR(s.RodFixed, Dist(M, W), 1e-9) << file;
      EXPECT_NEAR(s.SpringFixed, Dist(V, U), 1e-9) << file;
      // The expected length comes from TurnAbout, which does not use the jig, so the two results
      // check each other.
      EXPECT_NEAR(s.RodNew, Dist(TurnAbout(P, Q, M, turn), W), 1e-9) << file << turn;
      EXPECT_NEAR(s.SpringNew, Dist(TurnAbout(P, Q, V, turn), U), 1e-9) << file << turn;
      EXPECT_NEAR(s.PerpRatio, jig.MPerp / jig.VPerp, 1e-12);
      // Rod travel over spring travel, both as fixed length less new length. A rod going from 300
      // to 290 while the spring goes from 200 to 195 gives 10 / 5 = 2.
      EXPECT_NEAR(s.TravelRatio, (s.RodFixed - s.RodNew) / (s.SpringFixed - s.SpringNew), 1e-12);
      EXPECT_THAT(script->Messages()[0], HasSubstr("Ratio of Perpendicular lengths:"));
    }
    jig.SetRotationAngle(0.0);
    const tCrankSolve still = jig.Solve();
    EXPECT_NEAR(still.RodFixed - still.RodNew, 0.0, 1e-9);
    EXPECT_NEAR(still.SpringFixed - still.SpringNew, 0.0, 1e-9);
    // Without a turn neither length changes and the ratio would be 0 / 0; -99 stands for a value
    // that is not set.
    EXPECT_EQ(still.TravelRatio, -99.0);
    jig.SetOption(2);
    EXPECT_EQ(jig.Solve().Texts.size(), 2u);
  }
}

TEST_F(BellCrankJig, ASpringOnThePivotAxisGivesNotSetAnglesNeverNaN) {
  TSuspensionGeometryRecord car = Car(CarFiles()[0]);
  // P lies on the pivot axis, so V now has no perpendicular distance from it and its direction
  // about the axis is undefined.
  car.Points[28] = car.Points[29];  // V on P
  Open(car);
  EXPECT_NEAR(jig.VPerp, 0.0, 1e-12);
  jig.SetRotationAngle(10.0);
  script->log.clear();
  const tCrankSolve s = jig.Solve();
  // The angle has no direction to measure and the ratio would divide by zero, so both must be
  // caught before they reach the message text.
  EXPECT_EQ(s.AngleV, -99.0);
  EXPECT_EQ(s.PerpRatio, -99.0);
  ASSERT_EQ(script->Messages().size(), 1u);
  EXPECT_THAT(script->Messages()[0], ::testing::Not(HasSubstr("nan")));
}

}  // namespace
