// The U-bar of a solid axle: a bar carried whole by the axle's move has turned nowhere,
// a blade turned about the bar shows on the jig, and the dialog says its three results
// once in one box and rebuilds only the jig panel for another option; a bar without
// points is said once at opening and once for each option chosen.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <cmath>

#include "analyses/axles/forms/axle_forms_install.h"
#include "analyses/axles/forms/solid_swaybar_form.h"
#include "analyses/axles/solid_swaybar.h"
#include "core/formatting.h"
#include "geometry/jig_records.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"

using namespace axles;
using testing_support::Child;
using testing_support::ScopedFormScript;

namespace {

// A bar across the car at X = 0, its blades running back to the drop links on the axle.
// The solved place is the design place shifted by `shift`; the right blade tip is then
// turned about the bar's axis by `bladeTurn` degrees.
TSuspensionGeometryRecord UbarCar(t3Dpoint shift, double bladeTurn = 0.0) {
  TSuspensionGeometryRecord r;
  r.Suspension_File_Name = "ubar.gem";
  r.RearAxle_Type = r.Want_Swaybar = true;
  const double points[3][3] = {{0, 15, 10}, {-10, 16, 10}, {-10, 16, 4}};  // X 33, Z 35, R 36
  const int numbers[3] = {33, 35, 36};
  for (int i = 0; i < 3; ++i) {
    const auto& p = points[i];
    r.Points[numbers[i]] = r.Points[numbers[i] + 100] = {p[0], p[1], p[2]};  // left kept mirrored
    r.CurrentPoints[numbers[i]] = {p[0] + shift.X, p[1] + shift.Y, p[2] + shift.Z};
    r.CurrentPoints[numbers[i] + 100] = {p[0] + shift.X, -p[1] + shift.Y, p[2] + shift.Z};
  }
  const double t = bladeTurn * 3.141592653589793 / 180.0;
  auto& z = r.CurrentPoints[35];
  const auto& x = r.CurrentPoints[33];
  const double dx = z.X - x.X, dz = z.Z - x.Z;
  z.X = x.X + dx * std::cos(t) - dz * std::sin(t);
  z.Z = x.Z + dx * std::sin(t) + dz * std::cos(t);
  return r;
}

}  // namespace

TEST(SolidSwaybar, ABarCarriedWholeHasNotTurnedAndItsJigAngleIsNone) {
  platform::ScopedScriptedMessages said;
  tSolidSwaybar bar;
  LoadBarPoints(UbarCar({1, 0.5, -2, 0}), bar);
  // The shadow point completes the parallelogram X, Z, R.
  EXPECT_EQ(bar.RightStatic.Shadow.X, 0.0);
  EXPECT_EQ(bar.RightStatic.Shadow.Y, 15.0);
  EXPECT_EQ(bar.RightStatic.Shadow.Z, 4.0);
  EXPECT_EQ(bar.LeftStatic.Shadow.Y, -15.0) << "left design points at their true places";
  EXPECT_EQ(bar.MidStatic.Y, 0.0);
  const auto texts = SolveBar(bar);
  for (const tBarSolve* s : {&bar.Right, &bar.Left}) {
    EXPECT_NEAR(s->Angle, 0.0, 1e-9);
    EXPECT_NEAR(s->Error, 0.0, 1e-9);
    EXPECT_NEAR(s->Dist, 0.0, 1e-9);
  }
  EXPECT_EQ(texts[0].rfind("SolveRotation Result points: RIGHT\nR Static  ", 0), 0u);
  EXPECT_EQ(texts[1].rfind("SolveRotation Result points: LEFT\nL Static  ", 0), 0u);
  EXPECT_EQ(texts[2].rfind("Shadow points\n", 0), 0u);

  tJigAarmData staticJig, dynamicJig;
  for (int option = 0; option < 4; ++option) {
    ASSERT_TRUE(ShowJigOption(bar, option, false, staticJig, dynamicJig));
    EXPECT_NEAR(bar.JigAngle, 0.0, 1e-9) << option;
    EXPECT_NE(bar.JigResult.find(" degrees"), std::string::npos) << bar.JigResult;
  }
  EXPECT_FALSE(ShowJigOption(bar, 4, false, staticJig, dynamicJig));
  ASSERT_EQ(said->Messages().size(), 1u);
  EXPECT_EQ(said->Messages()[0], "Case nOption 4 undefined");
}

TEST(SolidSwaybar, ABladeTurnedAboutTheBarShowsOnTheJigAndInTheFolds) {
  EXPECT_EQ(NormalizeAngle180(190.0), -170.0);
  EXPECT_EQ(NormalizeAngle180(-180.0), 180.0);
  EXPECT_EQ(NormalizeAngle180(180.0), 180.0);
  platform::ScopedScriptedMessages said;
  tSolidSwaybar bar;
  LoadBarPoints(UbarCar({0, 0, -1, 0}, 8.0), bar);
  SolveBar(bar);
  // The right shadow point went with its blade: the solve from the left misses it, the
  // solve from the right (held by the unchanged attach and rotation points) does not.
  EXPECT_GT(bar.Left.Dist, 0.01);
  EXPECT_NEAR(bar.Right.Dist, 0.0, 1e-9);
  tJigAarmData staticJig, dynamicJig;
  ASSERT_TRUE(ShowJigOption(bar, 0, false, staticJig, dynamicJig));
  EXPECT_GT(std::fabs(bar.JigAngle), 0.1);
  EXPECT_LT(std::fabs(bar.JigAngle), 30.0);
  // The views draw the four sides in their colours inside their boxes.
  tDrawingUnit unit;
  unit.Init(false);
  platform::RecordingCanvas canvas(400, 300);
  DrawBarView(bar, tBarView::Rear, unit, canvas, 400, 300);
  EXPECT_FALSE(canvas.CallsOf("LineTo").empty());
}

TEST(SolidSwaybarForm, SaysItsResultsOnceAndAnotherOptionChangesOnlyTheJigPanel) {
  InstallAxleForms();
  platform::ScopedScriptedMessages said;
  tAnalysisRequest request;
  request.Record = UbarCar({1, 0.5, -2, 0}, 5.0);
  bool ran = false;
  ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoSolidSwaybarForm&>(dialog);
    ran = true;
    EXPECT_EQ(form.windowTitle(), "Solid-Axle Swaybar Analysis of ubar.gem");
    ASSERT_EQ(said->Messages().size(), 1u) << "three results, one box";
    for (const char* head : {"SolveRotation Result points: RIGHT", "SolveRotation Result points: LEFT",
                             "Shadow points"})
      EXPECT_NE(said->Messages()[0].find(head), std::string::npos) << head;
    const QString right = Child<QLabel>(form, "RightXstaticLabel").text();
    const QString bladeTwo = Child<QLabel>(form, "BladeTwoDynamicLabel").text();
    form.PlanPaintBox->PaintPicture();
    form.RearPaintBox->PaintPicture();
    form.SidePaintBox->PaintPicture();

    form.OptionRadioGroup->SetItemIndex(3);  // "Right-X"
    EXPECT_EQ(Child<QLabel>(form, "RightXstaticLabel").text(), right);
    EXPECT_NE(Child<QLabel>(form, "BladeTwoDynamicLabel").text(), bladeTwo);
    EXPECT_EQ(Child<QLabel>(form, "BladeTwoStaticLabel").text().toStdString(),
              VectorToText10(form.Bar().JigStatic[3]));
    EXPECT_EQ(form.JigResultLabel->text().toStdString(), form.Bar().JigResult);
    EXPECT_EQ(said->Messages().size(), 1u) << "the results are not said again";
    for (const char* bad : {"0", "-5", "abc"}) {
      testing_support::Type(form, "MultipleEdit", bad);
      EXPECT_EQ(form.MultipleEdit->Background(), QColor(Qt::red)) << bad;
      EXPECT_EQ(form.Bar().Scale, 100.0) << bad;
    }
    testing_support::Type(form, "MultipleEdit", "80");
    EXPECT_EQ(form.Bar().Scale, 80.0);
    form.findChild<QPushButton*>("DoneButton")->click();
  });
  ASSERT_TRUE(ShowAnalysisDialog("TGeoSolidSwaybarForm", request));
  EXPECT_TRUE(ran);
}

// A file that wants a bar but never placed its points: the solves find no axis and the
// jigs no frame, each at several steps; the opening says it all in one box, and so does
// each option a user chooses.
TEST(SolidSwaybarForm, ABarWithoutPointsIsSaidOnceAtOpeningAndOnceForEachOption) {
  InstallAxleForms();
  platform::ScopedScriptedMessages said;
  tAnalysisRequest request;
  request.Record.Suspension_File_Name = "nobar.gem";
  request.Record.RearAxle_Type = request.Record.Want_Swaybar = true;
  bool ran = false;
  ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoSolidSwaybarForm&>(dialog);
    ran = true;
    ASSERT_EQ(said->Texts().size(), 1u) << said->Texts().back();
    for (const char* part : {"RotateWattsSystemX", "SolveRotation Result points: RIGHT", "Shadow points",
                             "RotateToJig  ERROR", "PointOnJig  Invalid Case"})
      EXPECT_NE(said->Texts()[0].find(part), std::string::npos) << part;
    for (QAbstractButton* option : form.OptionRadioGroup->findChildren<QAbstractButton*>()) {
      if (option->text() != "Left-X") continue;
      option->click();
      ASSERT_EQ(said->Texts().size(), 2u) << said->Texts().back();
      EXPECT_TRUE(said->Texts()[1].starts_with("OOP_Jig  RotateToJig  ERROR")) << said->Texts()[1];
      EXPECT_EQ(said->Texts()[1].find("SolveRotation"), std::string::npos) << "the solves are not said again";
    }
    EXPECT_EQ(said->Texts().size(), 2u) << "the option was chosen";
    form.findChild<QPushButton*>("DoneButton")->click();
  });
  ASSERT_TRUE(ShowAnalysisDialog("TGeoSolidSwaybarForm", request));
  EXPECT_TRUE(ran);
}
