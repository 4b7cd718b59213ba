// The strut axis checked against the solved upright on the strut test car, and the dialog
// driven by its side choice and scale.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <QApplication>

#include "analyses/rollcentre/forms/rollcentre_forms_install.h"
#include "analyses/rollcentre/forms/strut_form.h"
#include "analyses/rollcentre/rc_strut.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tables/reports/report_reading.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"
#include "tests/support/form_driver.h"

namespace {

using report_testing::tSolvedTestCar;

double Distance(const t3Dpoint& a, const t3Dpoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

// Counts the canvas calls of both views together. The number means nothing by itself: callers
// compare two counts or check that something was drawn.
std::size_t Drawn(tStrutAnalysis& s) {
  platform::RecordingCanvas rear(400, 300), side(400, 300);
  s.DrawStrutRear(rear, 400, 300);
  s.DrawStrutSide(side, 400, 300);
  return rear.calls.size() + side.calls.size();
}

// A rigid strut axis is carried by the upright without changing its length. The test first takes
// the static position, where the carried point must fall on the design point, and then a displaced
// one, where it must move while the length holds.
TEST(StrutAnalysis, TheSolvedUprightCarriesTheStrutAxisRigidly) {
  tSolvedTestCar car("macpherson_front.gem");
  car.Compute(0.0, 0.0);
  for (const bool left : {false, true}) {
    tStrutAnalysis s;
    s.LeftSide = left;
    ASSERT_TRUE(s.ComputeStrut(car.g()));
    ASSERT_TRUE(s.MacPherson);
    // Nothing has moved yet, so the extension carried by the solved upright has to land on the
    // design point itself.
    EXPECT_LT(Distance(s.Extension, s.Design.E), 1e-9) << left;
    EXPECT_NEAR(s.DynamicLength, s.StaticLength, 1e-9) << left;
    EXPECT_NEAR(s.ProjectedLength, s.StaticLength, 1e-9) << left;
  }
  car.Compute(1.0, 1.0);
  for (const bool left : {false, true}) {
    tStrutAnalysis s;
    s.LeftSide = left;
    ASSERT_TRUE(s.ComputeStrut(car.g()));
    // Guards the checks that follow: if the upright had not moved, an unchanged length would prove
    // nothing.
    EXPECT_GT(Distance(s.Extension, s.Design.E), 0.1) << left;
    // The tolerance is wider than at the static position, as the point now comes through a solved
    // displacement.
    EXPECT_NEAR(s.ProjectedLength, s.StaticLength, 1e-6) << left;
    // The Verify values must arrive at the same point as the extension.
    EXPECT_NEAR(s.VerifyX, s.Extension.X, 1e-6) << left;
    EXPECT_NEAR(s.VerifyY, s.Extension.Y, 1e-6) << left;
    // The left corner stands where it is, its camber seen from its own side.
    EXPECT_EQ(s.Design.E.Y < 0.0, left);
    const double camber = FindModelValue(car.g(), "Camber", left ? 2 : 1).First;
    // The model's left camber changes sign to be seen from the left corner. A model value of -0.5
    // there would be held as 0.5, while the right value is taken unchanged. The setting below
    // follows the same rule, with the left one read from the Unload field.
    EXPECT_EQ(s.SolvedCamber, left ? -camber : camber);
    EXPECT_EQ(s.CamberSetting, left ? -car.g().Camber_Setting_Unload : car.g().Camber_Setting_Loaded);
  }
}

TEST(StrutAnalysis, TheSpringIsDrawnAndBoundedOnlyWithItsOption) {
  tSolvedTestCar car("macpherson_front.gem");
  car.Compute(1.0, 1.0);
  TSuspensionGeometryRecord g = car.g();
  // The spring's top far above everything else.
  g.Points[28].Z = g.CurrentPoints[28].Z = 500.0;
  g.Want_Spring = true;
  tStrutAnalysis with;
  ASSERT_TRUE(with.ComputeStrut(g));
  EXPECT_EQ(with.Max.Z, 500.0);
  g.Want_Spring = false;
  tStrutAnalysis without;
  ASSERT_TRUE(without.ComputeStrut(g));
  EXPECT_LT(without.Max.Z, 100.0);
  // Both drawings get the same bounds and therefore the same scale. Without this the 500-high
  // spring would shrink one picture, and the counts could differ for reasons other than the
  // spring.
  without.Min = with.Min, without.Max = with.Max;
  EXPECT_GT(Drawn(with), Drawn(without));
  // A car without struts has no strut values to verify.
  tSolvedTestCar arms;
  arms.Compute(1.0, 1.0);
  tStrutAnalysis a;
  ASSERT_TRUE(a.ComputeStrut(arms.g()));
  EXPECT_FALSE(a.MacPherson);
  // -99.0 marks a value that does not exist, here because this car has no strut. The views are
  // still drawn.
  EXPECT_EQ(a.VerifyX, -99.0);
  EXPECT_GT(Drawn(a), 0u);
}

TEST(StrutForm, ItsMenuItemOpensItAndTheSideAndScaleRedraw) {
  InstallRollCentreForms();
  EXPECT_EQ(MenuItemReadiness("AnalysisMacStrut"), tItemReadiness::Ready);
  tSolvedTestCar car("macpherson_front.gem");
  car.Compute(1.0, 1.0);
  platform::ScopedScriptedMessages messages;
  {
    testing_support::ScopedFormScript script([&](QDialog& dialog) {
      auto& form = dynamic_cast<TGeoMacStrutForm&>(dialog);
      EXPECT_EQ(form.windowTitle().toStdString(), "MacPherson Strut Analysis of " + car.g().Suspension_File_Name);
      EXPECT_EQ(form.MultipleEdit->text(), "  100");
      EXPECT_TRUE(form.DataPanel->isVisibleTo(&form));
      EXPECT_EQ(form.LabelNamed("StaticLengthLabel")->text().toStdString(), R10(form.Strut.StaticLength));
      // The labels are compared as shown, so agreement to the printed digits is enough. The tight
      // tolerances are in the analysis tests above.
      EXPECT_EQ(form.LabelNamed("ProLengthLabel")->text(), form.LabelNamed("StaticLengthLabel")->text());
      EXPECT_EQ(form.LabelNamed("VerifyXLabel")->text(), form.LabelNamed("ProUpperXLabel")->text());
      // The right side's text is kept before the switch, to show afterwards that the label was
      // really refreshed.
      const QString right = form.LabelNamed("StaticUpperYLabel")->text();
      form.RearViewPaintBox->PaintPicture();
      form.SideViewPaintBox->PaintPicture();
      form.SideRadioGroup->SetItemIndex(1);
      EXPECT_TRUE(form.Strut.LeftSide);
      EXPECT_NE(form.LabelNamed("StaticUpperYLabel")->text(), right);
      testing_support::Type(form, "MultipleEdit", "0");
      EXPECT_EQ(form.MultipleEdit->Background(), QColor(Qt::red));
      // A scale of 0 is refused and the drawing keeps 100, so it is never scaled by nothing. The
      // valid 150 that follows is taken without leaving the box.
      EXPECT_EQ(form.Strut.Scale, 100.0);
      testing_support::Type(form, "MultipleEdit", "150");
      EXPECT_EQ(form.Strut.Scale, 150.0);
    });
    tAnalysisRequest request;
    request.Record = car.g();
    EXPECT_TRUE(ShowAnalysisDialog("TGeoMacStrutForm", request));
  }
  EXPECT_TRUE(messages->Messages().empty());
  // A file never computed has no upright to carry the strut: one message and no dialog.
  bool shown = false;
  // This script has one purpose, to record whether a dialog appeared at all.
  testing_support::ScopedFormScript script([&](QDialog&) { shown = true; });
  tAnalysisRequest uncomputed;
  ShowAnalysisDialog("TGeoMacStrutForm", uncomputed);
  EXPECT_FALSE(shown);
  // The earlier check found the log empty, so the one message counted here comes from the refused
  // file.
  EXPECT_EQ(messages->Messages().size(), 1u);
  RemoveRollCentreForms();
}

}  // namespace
