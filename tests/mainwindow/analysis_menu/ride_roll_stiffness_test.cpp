// The ride and roll stiffness measured before its dialog: the blocks are the differences
// of single solves at ride -0.01 and roll +0.01, a symmetric car gives mirror rates, the
// keyboard's inputs come back bit for bit, and a failed solve gives -99, not differences
// of failed values. Also the turn of a bell crank that the reverse rotation reports.

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "core/formatting.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "mainwindow/analysis_menu/ride_roll_stiffness.h"
#include "suspension/solver_model.h"
#include "tests/mainwindow/analysis_menu/analysis_menu_fixture.h"

using ::testing::ElementsAre;
using namespace analysis_testing;

namespace {

struct tValues {
  double loadRight, loadLeft, springRight, springLeft;
};

tValues Read(const TSuspensionGeometryRecord& g) {
  const auto& v = g.Results_Vector;
  return {v[21], v[22], v[17], v[18]};
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(AnalysisMenuTest, TheStiffnessBlocksAreTheDifferencesOfSingleSolves) {
  Open({kDoubleAarm, kStrut});
  MainWindowState.nGeoFeature = 1;
  auto& c = MainWindowState.Compute;
  c.Ride = 0.1 + 0.2;  // a ride whose bits a step back and forth would not give back
  const double ride = c.Ride, roll = c.Roll;
  Solve();
  const TSuspensionGeometryRecord& g = File(1);
  const tValues base = Read(g);
  ASSERT_NE(base.loadRight, -99.0);
  ASSERT_NE(base.springRight, -99.0);
  c.Ride = ride - 0.01;
  Solve();
  const tValues lowered = Read(g);
  c.Ride = ride;
  c.Roll = roll + 0.01;
  Solve();
  const tValues rolled = Read(g);
  c.Roll = roll;
  Solve();

  MeasureRideRollStiffness(hooks);
  EXPECT_TRUE(SameBits(c.Ride, ride));
  EXPECT_TRUE(SameBits(c.Roll, roll));
  const auto& right = g.Stiffness_Right;
  const auto& left = g.Stiffness_Left;
  // Each solve starts from the pose the solver last reached, so two solves of one
  // position agree within its tolerance, not to the last bit; a rate is a difference
  // times 100, which carries that tolerance a hundredfold.
#define EXPECT_SAME_SOLVE(a, b) EXPECT_NEAR(a, b, 1e-6 * (1.0 + std::fabs(b)))
  EXPECT_SAME_SOLVE(right[2], base.loadRight);
  EXPECT_SAME_SOLVE(right[3], lowered.loadRight);
  EXPECT_SAME_SOLVE(right[4], rolled.loadRight);
  EXPECT_SAME_SOLVE(right[5], base.springRight);
  EXPECT_SAME_SOLVE(right[0], (lowered.loadRight - base.loadRight) * -100);
  EXPECT_SAME_SOLVE(right[1], (rolled.loadRight - base.loadRight) * 100);
  EXPECT_SAME_SOLVE(right[6], (lowered.springRight - base.springRight) * -100);
  EXPECT_SAME_SOLVE(right[8], (rolled.springRight - base.springRight) * 100);
  EXPECT_SAME_SOLVE(left[0], (lowered.loadLeft - base.loadLeft) * -100);
  EXPECT_SAME_SOLVE(left[8], (rolled.springLeft - base.springLeft) * 100);
#undef EXPECT_SAME_SOLVE
  EXPECT_EQ(right[7], 0.0);
  EXPECT_EQ(right[9], 0.0);
  // A symmetric car: the same ride rates on both sides, opposite roll rates.
  EXPECT_NEAR(left[0], right[0], 1e-6 * std::fabs(right[0]) + 1e-9);
  EXPECT_NEAR(left[6], right[6], 1e-6 * std::fabs(right[6]) + 1e-9);
  EXPECT_NE(right[1], 0.0);
  EXPECT_NEAR(left[1], -right[1], 1e-3 * std::fabs(right[1]));
  // Back at the start: the files show the position they showed.
  EXPECT_NEAR(Read(g).loadRight, base.loadRight, 1e-6 * (1.0 + std::fabs(base.loadRight)));
  EXPECT_DOUBLE_EQ(File(2).Current_Ride, ride);
}

TEST_F(AnalysisMenuTest, AFailedStiffnessSolveGivesMinus99AndTheInputsComeBack) {
  Open({kDoubleAarm});
  auto& c = MainWindowState.Compute;
  c.Ride = 0.3;
  c.Roll = -0.2;
  Solve();
  // The right side of the ride step fails, leaving a last iterate behind.
  const tSolverHook real = InstallSolverHook({});
  int computations = 0;
  tSolverHook failing = real;
  failing.Compute = [&](tGeometryUnit& unit, const tComputeRequest& request) {
    real.Compute(unit, request);
    if (++computations == 1) {
      unit.Geometry().ErrorCodeRight = 1;
      unit.Geometry().Results_Vector[21] = 12345.0;
    }
  };
  InstallSolverHook(failing);
  MeasureRideRollStiffness(hooks);
  InstallSolverHook(real);
  EXPECT_EQ(computations, 3);
  EXPECT_EQ(c.Ride, 0.3);
  EXPECT_EQ(c.Roll, -0.2);
  const auto& right = File(1).Stiffness_Right;
  EXPECT_EQ(right[0], -99.0);
  EXPECT_EQ(right[6], -99.0);
  EXPECT_NE(right[1], -99.0) << "the roll step did not fail";
  EXPECT_NE(File(1).Stiffness_Left[0], -99.0);
}

TEST_F(AnalysisMenuTest, TheStiffnessDialogGetsTheFilledBlocksAndTheFitOptionStays) {
  Open({kDoubleAarm});
  SharedAnalysisState() = "State=MAX|";
  MainWindowState.FitFormsToMain = true;
  RunMenuItem("AnalysisRideRollStiffnessMenu", hooks);
  ASSERT_THAT(ShownDialogs(), ElementsAre("TGeoStiffnessForm"));
  const tAnalysisRequest& r = shown[0].request;
  EXPECT_TRUE(r.WholeFile);
  EXPECT_EQ(r.Record.Stiffness_Right, File(1).Stiffness_Right);
  EXPECT_NE(r.Record.Stiffness_Right[0], 0.0);
  EXPECT_EQ(r.StateString, "State=MAX|");
  EXPECT_EQ(r.Font.name, "Courier");
  EXPECT_TRUE(MainWindowState.FitFormsToMain);
}

// Turns every point of a solved crank by `degrees` about its axis through P and Q, as a
// solve that turned the crank would have placed them.
void TurnCrank(t3Dpart& crank, const tGeoPoint& p, const tGeoPoint& q, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0, n = std::hypot(q.X - p.X, q.Y - p.Y, q.Z - p.Z);
  const double ux = (q.X - p.X) / n, uy = (q.Y - p.Y) / n, uz = (q.Z - p.Z) / n;
  for (t3Dpoint& point : crank.CurrentPoints) {
    const double x = point.X - p.X, y = point.Y - p.Y, z = point.Z - p.Z;
    const double dot = ux * x + uy * y + uz * z, cs = std::cos(a), sn = std::sin(a);
    // Rodrigues: v cos + (u x v) sin + u (u . v)(1 - cos).
    point.X = p.X + x * cs + (uy * z - uz * y) * sn + ux * dot * (1 - cs);
    point.Y = p.Y + y * cs + (uz * x - ux * z) * sn + uy * dot * (1 - cs);
    point.Z = p.Z + z * cs + (ux * y - uy * x) * sn + uz * dot * (1 - cs);
  }
}

TEST_F(AnalysisMenuTest, ACrankTurnedTwelveDegreesAboutItsAxisReadsTwelveDegrees) {
  Open({TestCar("pushrod_front.gem")});
  tGeometryUnit& file = MainWindowState.GeoFile(1);
  TSuspensionGeometryRecord& g = file.Geometry();
  ASSERT_TRUE(g.Model && g.Model->pPivotR);
  for (const bool atRod : {true, false}) EXPECT_NEAR(file.BellCrankRotationAngle(true, atRod), 0.0, 1e-9);
  TurnCrank(*g.Model->pPivotR, g.Points[29], g.Points[30], 12.0);
  EXPECT_NEAR(std::fabs(file.BellCrankRotationAngle(true, true)), 12.0, 1e-9);
  EXPECT_NEAR(std::fabs(file.BellCrankRotationAngle(true, false)), 12.0, 1e-9);
  EXPECT_NEAR(file.BellCrankRotationAngle(false, true), 0.0, 1e-9) << "the left crank did not turn";
  // The reverse-rotation report lists the four turns and their sums.
  const double w = file.BellCrankRotationAngle(true, true), v = file.BellCrankRotationAngle(true, false);
  const double lw = file.BellCrankRotationAngle(false, true), lv = file.BellCrankRotationAngle(false, false);
  RunMenuItem("AnalysisReverseRotMenu", hooks);
  EXPECT_THAT(messages->Messages(),
              ElementsAre("Analysis: Reverse Rotation of Bell Crank\nAngle Right" + RealToText15(w) + RealToText15(v) +
                          "\nAngle Left " + RealToText15(lw) + RealToText15(lv) + "\nAngleW sum " +
                          RealToText15(w + lw) + "\nAngleV sum " + RealToText15(v + lv)));
}

}  // namespace
