// The T-bar report on the T-bar sample solved by the kinematic solver: the bar's own
// solve, the model's attachment of a copy and the model's own bar are one bar.

#include <algorithm>

#include "analyses/parts/tbar_analysis.h"
#include "body/rigid_part.h"
#include "tests/analyses/parts/parts_fixture.h"

using namespace parts_testing;

namespace {

void ExpectSamePoint(const t3Dpoint& a, const t3Dpoint& b, double within) {
  EXPECT_NEAR(a.X, b.X, within);
  EXPECT_NEAR(a.Y, b.Y, within);
  EXPECT_NEAR(a.Z, b.Z, within);
}

}  // namespace

TEST(Tbar, AtTheDesignPositionTheBarStaysUnturned) {
  tSolvedTestCar car("DemoTbar.GEM", Samples());
  SolveAt(car, 0.0);
  std::vector<tTbarSolution> solutions;
  const auto lines = TbarAnalysis(std::span(&car.g(), 1), &solutions);
  ASSERT_EQ(solutions.size(), 1u);
  for (const double a : solutions[0].Angles) EXPECT_NEAR(a, 0.0, 1e-9);
  // Every evaluation of the unturned bar meets its three distances (the others are the
  // solver's trial steps).
  int unturned = 0;
  for (std::size_t i = 0; i + 3 < lines.size(); ++i) {
    if (!lines[i].starts_with("EvalTbar") || Numbers(lines[i]) != std::vector<double>{0, 0, 0}) continue;
    ++unturned;
    for (std::size_t k = 1; k <= 3; ++k) EXPECT_EQ(Numbers(lines[i + k]).back(), 0.0) << lines[i + k];
  }
  EXPECT_GT(unturned, 0);
  // Four lines an evaluation, before the accuracy.
  EXPECT_EQ(Count(lines, "Check") % 3, 0);
  EXPECT_EQ(Count(lines, "EvalTbar  SolveXY="), Count(lines, "Check1 is "));
}

TEST(Tbar, TheOwnSolveTheAttachedCopyAndTheModelsBarAreOneBar) {
  const std::pair<double, double> positions[] = {{1.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}};
  for (const auto& [ride, roll] : positions) {
    SCOPED_TRACE(testing::Message() << "ride " << ride << " roll " << roll);
    tSolvedTestCar car("DemoTbar.GEM", Samples());
    SolveAt(car, ride, roll);
    std::vector<tTbarSolution> solutions;
    TbarAnalysis(std::span(&car.g(), 1), &solutions);
    ASSERT_EQ(solutions.size(), 1u);
    const tTbarSolution& s = solutions[0];
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(s.Results[i], s.Goals[i], 1e-5);
    for (int i = 0; i < 4; ++i) ExpectSamePoint(s.Attached[i], s.Own[i], 1e-4);
    const t3Dpart& model = *car.g().Model->pTbar;
    for (const int i : {0, 2, 3}) {
      t3Dpoint p;
      model.GetPointLocation3(i, p);
      ExpectSamePoint(s.Own[i], p, 1e-4);
      ExpectSamePoint(s.Attached[i], p, 1e-4);
    }
  }
}

TEST(Tbar, EachFileHasItsOwnBlock) {
  tSolvedTestCar tbar("DemoTbar.GEM", Samples()), ubar("DemoUbar.GEM", Samples()), plain;
  for (tSolvedTestCar* car : {&tbar, &ubar, &plain}) SolveAt(*car, 1.0);
  const std::vector<TSuspensionGeometryRecord> files{tbar.g(), ubar.g(), plain.g(), tbar.g()};
  const auto lines = TbarAnalysis(files);
  // The U-bar with a third spring is analysed too; the car without one has its header.
  EXPECT_EQ(Count(lines, "Accuracy is "), 3);
  const auto header = std::find(lines.begin(), lines.end(), "File number 3  " + plain.g().Suspension_File_Name);
  ASSERT_NE(header, lines.end());
  EXPECT_EQ(*(header + 1), "");
  EXPECT_TRUE((header + 2)->starts_with("File number 4")) << *(header + 2);
  // Each block lists its own solve: file 4 the same listing as file 1, not both.
  EXPECT_EQ(LineStarting(lines, "CopyList has ", 1), LineStarting(lines, "CopyList has ", 3));
}

TEST(Tbar, ALinkCarrierWithoutAPartIsSaidOnceAndNotSolved) {
  tSolvedTestCar car("DemoTbar.GEM", Samples());
  SolveAt(car, 1.0);
  TSuspensionGeometryRecord g = car.g();
  g.Attach_Swaybar = 7;
  const std::size_t before = car.script->Messages().size();
  const auto lines = TbarAnalysis(std::span(&g, 1));
  EXPECT_EQ(Count(lines, "Accuracy is "), 0);
  EXPECT_EQ(Count(lines, "EvalTbar"), 0);
  const auto shown = car.script->Messages();
  ASSERT_EQ(shown.size(), before + 1);
  EXPECT_EQ(shown.back(), "Geo3rd  TbarAnalysis  Attach_Swaybar=7 NYI");
}
