// The older bell-crank analysis without its window: the closed formula by hand, the three
// link solutions against the moment balance about the pivot axis and their own equations
// on the sample cars, the axis frame by estimate and by solver, the angles' range, the
// pivot adjustment's refusals and the picture's scale.

#include <gmock/gmock.h>

#include <cmath>

#include "analyses/bellcrank/older_bell_crank.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/display_options.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "suspension/member_force_run.h"
#include "suspension/solver_model.h"
#include "tests/analyses/bellcrank/crank_fixture.h"

using namespace crank_testing;
using ::testing::HasSubstr;

namespace {

t3Dpoint Pt(double x, double y, double z) { return {x, y, z, 0}; }

void ExpectPoint(const t3Dpoint& p, double x, double y, double z, double tolerance) {
  EXPECT_NEAR(p.X, x, tolerance);
  EXPECT_NEAR(p.Y, y, tolerance);
  EXPECT_NEAR(p.Z, z, tolerance);
}

std::unique_ptr<tOlderBellCrank> Open(const TSuspensionGeometryRecord& g) {
  auto crank = std::make_unique<tOlderBellCrank>();
  crank->Record = g;
  crank->Activate();
  return crank;
}

// The largest residual of a link system's six equations for the forces found.
double Residual(const tLinkSystem& system, const std::array<double, 6>& x) {
  double worst = 0.0;
  for (std::size_t r = 0; r < 6; ++r) {
    double sum = 0.0;
    for (std::size_t c = 0; c < 6; ++c) sum += system.Columns[c][r] * x[c];
    worst = std::max(worst, std::fabs(sum - 1000.0 * system.Rod[r]));
  }
  return worst;
}

t3Dpoint Sub(const t3Dpoint& a, const t3Dpoint& b) { return Pt(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }
double Dot(const t3Dpoint& a, const t3Dpoint& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
t3Dpoint Cross(const t3Dpoint& a, const t3Dpoint& b) {
  return Pt(a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X);
}
// The moment about the axis P-Q of a unit force from `from` towards `at`, acting at `at`.
double AxisMoment(const t3Dpoint& P, const t3Dpoint& Q, const t3Dpoint& from, const t3Dpoint& at) {
  const t3Dpoint u = Sub(at, from), axis = Sub(Q, P);
  return Dot(Cross(Sub(at, P), u), axis) / std::sqrt(Dot(u, u) * Dot(axis, axis));
}

struct tCar {
  const char* Name;
  std::string Path;
};
std::vector<tCar> ThreeCars() {
  return {{"pushrod_front", TestCarFile("pushrod_front.gem")},
          {"PushDemo", SampleFile("PushDemo.gem")},
          {"PullDemo", SampleFile("PullDemo.gem")}};
}

}  // namespace

TEST(OlderBellCrank, TheClosedFormulaByHand) {
  platform::ScopedScriptedMessages messages;
  tOlderBellCrank crank;
  crank.P = Pt(0, 0, 0), crank.Q = Pt(0, 0, 10), crank.M = Pt(3, 0, 5), crank.W = Pt(3, 10, 5);
  ASSERT_TRUE(crank.DoClosedFormula(crank.M, 10.0));
  const tClosedFormula& f = crank.Closed;
  ExpectPoint(f.F, 0, 0, 5, 1e-12);
  EXPECT_NEAR(f.R, 3.0, 1e-12);
  EXPECT_NEAR(f.p, 5.0, 1e-12);
  EXPECT_NEAR(f.dW, 10.440, 5e-4);
  EXPECT_NEAR(f.A, -0.862, 5e-4);
  EXPECT_NEAR(f.E, 2.873, 5e-4);
  EXPECT_NEAR(f.Angle, 106.699, 5e-4);
  EXPECT_NEAR(f.Low, 7.440, 5e-4);
  EXPECT_NEAR(f.High, 13.440, 5e-4);
  ExpectPoint(f.S1, 3, 0, 5, 1e-9);
  ExpectPoint(f.S2, -2.505, 1.651, 5, 5e-4);
  EXPECT_NEAR(f.Error1, 0.0, 1e-9);
  EXPECT_NEAR(f.Error2, 5.747, 5e-4);
  EXPECT_EQ(crank.Labels["LimitLabel"], "Limits are     " + RealToText10(f.Low) + " to " + RealToText10(f.High));
  // A rod too short for the circle: said once, the labels of the last good run stay.
  const std::string solutions = crank.Labels["Solve1Label"];
  EXPECT_FALSE(crank.DoClosedFormula(crank.M, 2.0));
  EXPECT_THAT(messages->Messages(), ::testing::ElementsAre("Bell Crank can not work:\nGeoBellCrank  DoClosedFormula"));
  EXPECT_EQ(crank.Labels["Solve1Label"], solutions);
  // P = Q: the circle about P through M.
  crank.Q = crank.P;
  crank.DoClosedFormula(crank.M, 10.0);
  EXPECT_NEAR(crank.Closed.R, std::sqrt(34.0), 1e-12);
  EXPECT_EQ(crank.Closed.p, 0.0);
  ExpectPoint(crank.Closed.F, 0, 0, 0, 0.0);
  // W on the axis: no formula, one message, no number made from a division by zero.
  messages->log.clear();
  crank.Q = Pt(0, 0, 10), crank.W = Pt(0, 0, 7);
  EXPECT_FALSE(crank.DoClosedFormula(crank.M, 10.0));
  EXPECT_EQ(messages->Messages().size(), 1u);
  for (const auto& [name, text] : crank.Labels) EXPECT_EQ(text.find("nan"), std::string::npos) << name;
}

TEST(OlderBellCrank, TheActivationRunFindsMWhenWLiesInItsCirclePlane) {
  tCrankCar car(SampleFile("PushDemo.gem"), {"ride 1", 1, 0, 0});
  ASSERT_TRUE(car.Solved);
  platform::ScopedScriptedMessages messages;
  auto crank = Open(car.car.g());
  // W carried along the axis into the plane of M's circle.
  const tClosedFormula first = crank->Closed;
  crank->W = Pt(crank->W.X + first.O.X, crank->W.Y + first.O.Y, crank->W.Z + first.O.Z);
  ASSERT_TRUE(crank->DoClosedFormula(crank->M, GeoMath::PointDistance(crank->M, crank->W)));
  EXPECT_LT(std::min(crank->Closed.Error1, crank->Closed.Error2), 1e-9);
  EXPECT_NEAR(std::max(crank->Closed.Error1, crank->Closed.Error2),
              GeoMath::PointDistance(crank->Closed.S1, crank->Closed.S2), 1e-9);
  EXPECT_THAT(messages->Texts(), ::testing::IsEmpty());
}

TEST(OlderBellCrank, TheLinkSolutionsBalanceTheRodAgainstTheSpringAboutTheAxis) {
  for (const tCar& c : ThreeCars()) {
    for (const double ride : {0.0, 1.0}) {
      SCOPED_TRACE(std::string(c.Name) + " ride " + std::to_string(ride));
      tCrankCar car(c.Path, {"ride", ride, 0, 0});
      ASSERT_TRUE(car.Solved);
      platform::ScopedScriptedMessages messages;
      auto crank = Open(car.car.g());
      crank->Forces();
      ASSERT_THAT(messages->Texts(), ::testing::IsEmpty());
      const tOlderBellCrank& k = *crank;
      // Every other link passes through P or Q: the spring alone balances the rod about the axis.
      const double closedForm = 1000.0 * AxisMoment(k.P, k.Q, k.M, k.W) / AxisMoment(k.P, k.Q, k.U, k.V);
      EXPECT_NEAR(std::fabs(k.VehicleForces[5]), std::fabs(closedForm), 1e-6 * std::fabs(closedForm));
      EXPECT_LT(Residual(k.LinkSystem(tLinkSolution::Vehicle), k.VehicleForces), 1e-6 * 1000.0);
      EXPECT_LT(Residual(k.LinkSystem(tLinkSolution::Design), k.DesignForces), 1e-6 * 1000.0);
      EXPECT_LT(Residual(k.LinkSystem(tLinkSolution::Crank), k.CrankForces), 1e-6 * 1000.0);
      EXPECT_TRUE(k.ForcePanelMarked);
      EXPECT_EQ(crank->Labels["PQforceLabel"], "U to V " + RealToText15(k.VehicleForces[5]));
      // SAE units mirror X and Z before the vehicle and design vectors are formed: a half
      // turn about Y of the whole problem, which changes the equations but no link force.
      const auto vehicle = k.VehicleForces, design = k.DesignForces, onCrank = k.CrankForces;
      const tLinkSystem plainVehicle = k.LinkSystem(tLinkSolution::Vehicle);
      const tLinkSystem plainDesign = k.LinkSystem(tLinkSolution::Design);
      const tLinkSystem plainCrank = k.LinkSystem(tLinkSolution::Crank);
      DisplayOptions.ShowForces_SAEunits = true;
      EXPECT_NE(k.LinkSystem(tLinkSolution::Vehicle).Columns, plainVehicle.Columns);
      EXPECT_NE(k.LinkSystem(tLinkSolution::Design).Columns, plainDesign.Columns);
      EXPECT_EQ(k.LinkSystem(tLinkSolution::Crank).Columns, plainCrank.Columns);
      crank->SolveLinks(tLinkSolution::Vehicle);
      crank->Forces();
      DisplayOptions.ShowForces_SAEunits = false;
      for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(k.VehicleForces[i], vehicle[i], 1e-9 * 1000.0) << i;
        EXPECT_NEAR(k.DesignForces[i], design[i], 1e-9 * 1000.0) << i;
      }
      EXPECT_EQ(k.CrankForces, onCrank);
    }
  }
  t3Dpoint foot;
  EXPECT_NEAR(tOlderBellCrank::DistanceToPivotAxis(Pt(0, 0, 0), Pt(0, 0, 10), Pt(3, 4, 7), foot), 5.0, 1e-12);
  ExpectPoint(foot, 0, 0, 7, 1e-12);
}

TEST(OlderBellCrank, WithoutASpringTheLinkSolutionsSayOnceThatUAndVAreMissing) {
  tCrankCar car(TestCarFile("pushrod_front.gem"), {"ride 1", 1, 0, 0});
  ASSERT_TRUE(car.Solved);
  car.car.g().Model->pSpringR.reset();
  platform::ScopedScriptedMessages messages;
  auto crank = Open(car.car.g());
  EXPECT_FALSE(crank->HasSpring);
  ASSERT_EQ(messages->Messages().size(), 2u);
  EXPECT_THAT(messages->Messages()[0], HasSubstr("U and V are missing"));
  messages->log.clear();
  crank->Forces();
  EXPECT_EQ(messages->Messages().size(), 1u);
}

TEST(OlderBellCrank, TheSolverTurnsTheAxisOntoYAndTheRodOutOfX) {
  tCrankCar car(TestCarFile("pushrod_front.gem"), {"ride 1", 1, 0, 0});
  ASSERT_TRUE(car.Solved);
  platform::ScopedScriptedMessages messages;
  auto crank = Open(car.car.g());
  crank->Solver();
  EXPECT_FALSE(crank->SolverFailed) << crank->Labels["IterCountLabel"];
  const auto& s = crank->CrankSet;
  EXPECT_NEAR(s[1].X, 0.0, 1e-5);
  EXPECT_NEAR(s[1].Z, 0.0, 1e-5);
  EXPECT_NEAR(s[3].X - s[4].X, 0.0, 1e-5);
  // The crank stays rigid in its turn.
  EXPECT_NEAR(GeoMath::PointDistance(s[1], s[3]), GeoMath::PointDistance(crank->P, crank->M), 1e-9);
  const std::string check = crank->Labels["TranSolLabel"];
  const auto after = [&check](const std::string& mark) { return std::stod(check.substr(check.find(mark) - 10, 10)); };
  EXPECT_NEAR(after("~90 "), 90.0, 1e-3);
  EXPECT_NEAR(after("~0"), 0.0, 1e-3);
  EXPECT_THAT(messages->Texts(), ::testing::IsEmpty());
}

TEST(OlderBellCrank, TheEstimateTurnsTheAxisOntoYAndRedoKeepsAnglesInOneTurn) {
  tCrankCar car(TestCarFile("pushrod_front.gem"), {"ride 1", 1, 0, 0});
  ASSERT_TRUE(car.Solved);
  platform::ScopedScriptedMessages messages;
  auto crank = Open(car.car.g());
  crank->Init();
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], ::testing::StartsWith("EstXY="));
  EXPECT_NEAR(crank->EstimatedAxis.X, 0.0, 1e-9);
  EXPECT_NEAR(crank->EstimatedAxis.Z, 0.0, 1e-9);
  // The transform by the estimates agrees: the axis lies along Y.
  const t3Dpoint e = {crank->CrankSet[2].X - crank->CrankSet[1].X, 0, crank->CrankSet[2].Z - crank->CrankSet[1].Z, 0};
  EXPECT_NEAR(e.X, 0.0, 1e-9);
  EXPECT_NEAR(e.Z, 0.0, 1e-9);
  // An axis along -Y is half a turn in XY.
  double xy = 0.0, yz = 0.0;
  crank->XY = crank->XZ = 0.0;
  crank->P = Pt(1, 2, 3), crank->Q = Pt(1, 1, 3);
  crank->EstimateRotations(false, xy, yz);
  EXPECT_NEAR(xy, 180.0, 1e-9);
  // Where the estimate would divide by zero: no value and one message.
  messages->log.clear();
  crank->XZ = 90.0;
  crank->EstimateRotations(false, xy, yz);
  EXPECT_EQ(xy, -99.0);
  EXPECT_EQ(yz, -99.0);
  EXPECT_EQ(messages->Messages().size(), 1u);
  crank->XY = -30.0, crank->XZ = 720.0, crank->YZ = 359.9;
  const auto changed = crank->Redo();
  EXPECT_EQ(crank->XY, 330.0);
  EXPECT_EQ(crank->XZ, 0.0);
  EXPECT_EQ(crank->YZ, 359.9);
  EXPECT_THAT(changed, ::testing::ElementsAre(true, true, false));
  // A huge angle is brought into one turn at once, not turn by turn.
  crank->XY = 1e300, crank->XZ = -1e300;
  crank->Redo();
  EXPECT_TRUE(crank->XY >= 0.0 && crank->XY < 360.0);
  EXPECT_TRUE(crank->XZ >= 0.0 && crank->XZ < 360.0);
}

TEST(OlderBellCrank, ThePivotIsAdjustedOnlyWhereTheRodEndsOnTheRightLowerArm) {
  tCrankCar car(TestCarFile("pushrod_front.gem"), {"ride 1", 1, 0, 0});
  ASSERT_TRUE(car.Solved);
  platform::ScopedScriptedMessages messages;
  auto crank = Open(car.car.g());
  crank->ChooseSide(false);
  messages->log.clear();
  EXPECT_FALSE(crank->AdjustPivot());
  EXPECT_EQ(messages->Messages().size(), 1u);
  EXPECT_FALSE(crank->AdjustedShown);
  crank->ChooseSide(true);
  if (car.car.g().Attach_Push_Pull != 3) return;
  messages->log.clear();
  crank->RodChange = 0.0;
  crank->Attach();
  ASSERT_TRUE(crank->AdjustedShown);
  // The crank is placed rigidly on the solved pivots with the design rod's length.
  EXPECT_NEAR(GeoMath::PointDistance(crank->AdjustedP, crank->AdjustedM),
              GeoMath::PointDistance(crank->P, crank->M), 1e-4);
}

TEST(OlderBellCrank, ThePictureScalesFromTheRodEndOrFromTheCrankWhenItIsLevel) {
  tCrankCar car(TestCarFile("pushrod_front.gem"), {"ride 1", 1, 0, 0});
  ASSERT_TRUE(car.Solved);
  platform::ScopedScriptedMessages messages;
  auto crank = Open(car.car.g());
  platform::RecordingCanvas canvas(1000, 500);
  crank->DrawBellCrank(canvas);
  const auto texts = canvas.Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Right side"), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "M"), 2);
  crank->CrankSet[4].Z = 0.0;
  platform::RecordingCanvas level(1000, 500);
  crank->DrawBellCrank(level);
  EXPECT_EQ(level.Texts().size(), texts.size());
}
