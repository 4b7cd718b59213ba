// The Jacob's ladder on a small solid-axle fixture: the rocker turned about its moved
// axis keeps rod one's length, the search makes rod two fit too and says everything in
// one box, and the second rocker of the Mumford option is driven by the first.

#include <gtest/gtest.h>

#include <cmath>

#include "analyses/axles/forms/axle_forms_install.h"
#include "analyses/axles/forms/jacobs_form.h"
#include "analyses/axles/jacobs_ladder.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"
#include "tests/tables/reports/report_fixtures.h"

using namespace axles;
using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::Type;

namespace {

double Dist(const t3Dpoint& a, const t3Dpoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

void Put(tPointTable& table, int n, double x, double y, double z) { table[n] = {x, y, z}; }

// A rocker on a fore-aft axis at the axle's centre, its top arm tied to the right of
// the body and its bottom arm to the left; the axle has dropped by one. The second
// rocker sits left of it, its first arm taken by the first rocker's bottom arm end.
TSuspensionGeometryRecord LadderCar() {
  TSuspensionGeometryRecord r = report_testing::ModelRecord("ladder.gem");
  r.RearAxle_Type = true;
  r.Tire_Diameter_Loaded = 26;
  r.Rim_Width_Loaded = 10;
  Put(r.Points, 13, 0, 30, 0);
  Put(r.Points, 113, 0, 30, 0);
  Put(r.CurrentPoints, 13, 0, 30, 0);
  Put(r.CurrentPoints, 113, 0, -30, 0);
  const double main[6][3] = {{2, 0, 12}, {-2, 0, 12}, {0, 0, 16}, {0, 14, 16}, {0, 0, 9}, {0, -10, 9}};
  const int numbers[6] = {29, 30, 31, 32, 75, 76};
  for (int i = 0; i < 6; ++i) {
    Put(r.Points, numbers[i], main[i][0], main[i][1], main[i][2]);
    const bool onAxle = i == 0 || i == 1 || i == 2 || i == 4;
    Put(r.CurrentPoints, numbers[i], main[i][0], main[i][1], main[i][2] - (onAxle ? 1 : 0));
  }
  // The second rocker at its true places; the design table keeps left points mirrored.
  const double second[6][3] = {{2, -6, 6}, {-2, -6, 6}, {0, -6, 9}, {0, 0, 9}, {0, -6, 3}, {0, -14, 3}};
  for (int i = 0; i < 6; ++i) {
    Put(r.Points, numbers[i] + 100, second[i][0], -second[i][1], second[i][2]);
    Put(r.CurrentPoints, numbers[i] + 100, second[i][0], second[i][1], second[i][2] - (i == 3 || i == 5 ? 0 : 1));
  }
  return r;
}

}  // namespace

TEST(JacobsLadder, TurnsAboutTheDynamicAxisAtFirstAndSearchesTheMoveAtWhichBothRodsFit) {
  platform::ScopedScriptedMessages said;
  const TSuspensionGeometryRecord car = LadderCar();
  tJacobsLadder j;
  LoadJacobsPoints(car, j);
  ComputeJacobs(j);
  EXPECT_EQ(j.Move, 0.0);
  EXPECT_EQ(Dist(j.Main.Pmoved, j.Dynamic.P), 0.0);
  EXPECT_EQ(Dist(j.Main.Qmoved, j.Dynamic.Q), 0.0);
  EXPECT_NEAR(Dist(j.Main.Result.Mdyn, j.Dynamic.W), Dist(j.Static.M, j.Static.W), 1e-9);
  EXPECT_GT(std::fabs(j.Main.Result.Change), 0.01) << "the fixture must need a move";
  EXPECT_EQ(JacobsViewTexts(j, tJacobsView::Rear)[0].rfind("Move  " + RealToText15(0.0), 0), 0u);

  const tJacobsSearch search = SearchJacobsMove(j);
  EXPECT_LT(std::fabs(j.Main.Result.Change), 1e-4) << search.Text;
  EXPECT_EQ(search.Text.rfind("Current", 0), 0u);
  EXPECT_NE(search.Text.find("\nBase"), std::string::npos);
  EXPECT_NE(search.Text.find("\nStep 1"), std::string::npos);
  EXPECT_TRUE(search.Problems.empty());
  // Rod one keeps its length about the found axis; rod two now fits as well.
  EXPECT_NEAR(Dist(j.Main.Result.Mdyn, j.Dynamic.W), Dist(j.Static.M, j.Static.W), 1e-9);
  EXPECT_NEAR(Dist(j.Main.Result.Ndyn, j.Dynamic.V), Dist(j.Static.N, j.Static.V), 1e-4);
  EXPECT_NE(j.Move, 0.0);
  EXPECT_TRUE(said->Texts().empty()) << "the search says nothing itself";
}

TEST(JacobsLadder, AFlatSecantStopsTheSearchAndItsProblemsAreGathered) {
  platform::ScopedScriptedMessages said;
  TSuspensionGeometryRecord car = LadderCar();
  // M on the pivot axis: no evaluation has a value, so the first two are equal.
  car.Points[31] = {0, 0, 12};
  tJacobsLadder j;
  LoadJacobsPoints(car, j);
  const tJacobsSearch search = SearchJacobsMove(j);
  EXPECT_EQ(search.Text.rfind("Next value is ***", 0), 0u) << search.Text;
  EXPECT_EQ(search.Evaluations, 2);
  EXPECT_EQ(search.Problems.size(), 2u);
  EXPECT_TRUE(said->Texts().empty());
}

TEST(JacobsLadder, TheSecondRockerIsDrivenByTheFirstAndThePlanViewReportsIt) {
  platform::ScopedScriptedMessages said;
  const TSuspensionGeometryRecord car = LadderCar();
  tJacobsLadder j;
  LoadJacobsPoints(car, j);
  j.Mumford = true;
  LoadJacobsPoints(car, j);
  EXPECT_EQ(ListedStatic(j).P.Y, -6.0) << "left points at their true places";
  j.Move = 0.3;
  ComputeJacobs(j);
  EXPECT_NEAR(Dist(j.Second.Result.Mdyn, j.Main.Result.Ndyn), Dist(j.MumfordStatic.M, j.MumfordStatic.W), 1e-9);
  EXPECT_LT(j.Second.Result.MaxError, 1e-9);
  EXPECT_NE(j.Second.Result.Change, j.Main.Result.Change);

  tDrawingUnit unit;
  unit.Init(false);
  platform::RecordingCanvas plan(600, 200), rear(600, 200);
  DrawJacobsView(j, tJacobsView::Plan, unit, plan, 600, 200, 800);
  DrawJacobsView(j, tJacobsView::Rear, unit, rear, 600, 200, 800);
  const auto shows = [](const platform::RecordingCanvas& c, const std::string& text) {
    for (const auto& t : c.Texts())
      if (t.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(shows(plan, JacobsViewTexts(j, tJacobsView::Plan)[2]));
  EXPECT_TRUE(shows(plan, "Rotate" + RealToText15(j.Second.Result.RotationAngle)));
  EXPECT_TRUE(shows(rear, "Rotate" + RealToText15(j.Main.Result.RotationAngle)));
  EXPECT_TRUE(said->Texts().empty());
}

TEST(JacobsLadderForm, ListsSolvesAndRefusesABadScaleAsAUserDrivesIt) {
  InstallAxleForms();
  platform::ScopedScriptedMessages said;
  tAnalysisRequest request;
  request.Record = LadderCar();
  bool ran = false;
  ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoJacobsForm&>(dialog);
    ran = true;
    EXPECT_EQ(form.windowTitle(), "Jacob's Ladder Analysis of ladder.gem");
    EXPECT_EQ(Child<QLabel>(form, "PdynamicZLabel").text().toStdString(), RealToText10(11));
    EXPECT_EQ(Child<QLabel>(form, "M1W1staticLabel").text().toStdString(), RealToText10(14));
    EXPECT_EQ(form.Ladder().Move, 0.0);
    form.RearPaintBox->PaintPicture();
    form.PlanPaintBox->PaintPicture();

    Click(form, "SolveButton");
    ASSERT_EQ(said->Messages().size(), 1u);
    EXPECT_EQ(said->Messages()[0].rfind("Current", 0), 0u);
    EXPECT_LT(std::fabs(form.Ladder().Main.Result.Change), 1e-4);

    Click(form, "Comp3Button");
    ASSERT_EQ(said->Messages().size(), 2u) << "nineteen listings, one box";
    EXPECT_NE(said->log.back().details.find("SolveRotation  Data points"), std::string::npos);

    for (const char* bad : {"0", "-5", "abc"}) {
      Type(form, "MultipleEdit", bad);
      EXPECT_EQ(form.MultipleEdit->Background(), QColor(Qt::red)) << bad;
      EXPECT_EQ(form.Ladder().Multiple, 100.0) << bad;
    }
    Type(form, "MultipleEdit", "150");
    EXPECT_EQ(form.MultipleEdit->Background(), QColor(Qt::white));
    EXPECT_EQ(form.Ladder().Multiple, 150.0);

    Click(form, "MumfordCheckBox");
    EXPECT_TRUE(form.Ladder().Mumford);
    EXPECT_EQ(Child<QLabel>(form, "PstaticYLabel").text().toStdString(), RealToText10(-6));
    form.PlanPaintBox->PaintPicture();
    Click(form, "DoneButton");
  });
  ASSERT_TRUE(ShowAnalysisDialog("TGeoJacobsForm", request));
  EXPECT_TRUE(ran);
  EXPECT_EQ(said->Messages().size(), 2u);
}
