// The centre-of-pressure variation of the roll centre on the double A-arm test car at its
// static position (instant centre at (-30.722, 7.439), contact at 27.75 from the centre),
// and its dialog driven by the user's shifts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>

#include "analyses/rollcentre/forms/rollcentre_forms_install.h"
#include "analyses/rollcentre/forms/variation_form.h"
#include "analyses/rollcentre/rc_variation.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "platform/scripted_messages.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"
#include "tests/support/form_driver.h"

namespace {

using report_testing::tSolvedTestCar;

TEST(RcVariation, ShiftsOfTheCentreOfPressureMoveTheRollCentreAsWorkedByHand) {
  tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  tRcVariation v;
  ASSERT_TRUE(v.LoadVariationPoints(car.g()));
  for (const auto& s : v.Sides) {
    EXPECT_NEAR(s.CurrentHeight, 3.530, 5e-4);
    EXPECT_EQ(s.ShiftedHeight, s.CurrentHeight);
  }
  struct tCase {
    const char* name;
    t3Dpoint shift;
    double height;
  };
  const tCase cases[] = {{"outboard", {0, 1, 0, 0}, 3.596},
                         {"inboard", {0, -1, 0, 0}, 3.462},
                         {"up", {0, 0, 1, 0}, 4.056},
                         {"fore and aft", {5, 0, 0, 0}, 3.530}};
  for (const tCase& c : cases) {
    v.Sides[0].Shift = c.shift;
    v.ComputeVariation();
    EXPECT_NEAR(v.Sides[0].ShiftedHeight, c.height, 5e-4) << c.name;
    EXPECT_EQ(v.Sides[1].ShiftedHeight, v.Sides[1].CurrentHeight) << c.name;
  }
  // The left side mirrors the right: its outboard is the other way.
  v.Sides[1].Shift = {0, -1, 0, 0};
  v.ComputeVariation();
  EXPECT_NEAR(v.Sides[1].ShiftedHeight, 3.596, 5e-4);
  // A contact straight below its instant centre gives its own height.
  tRcVariation::tSide below = v.Sides[0];
  const t3Dpoint P{0.0, below.InstantCentre.Y, 0.25, 0};
  EXPECT_EQ(v.HeightFor(below, P), 0.25);
}

TEST(RcVariationForm, ItsMenuItemOpensItAndAShiftKeystrokeMovesTheHeight) {
  InstallRollCentreForms();
  EXPECT_EQ(MenuItemReadiness("AnalysisRCvariationMenu"), tItemReadiness::Ready);
  tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  platform::ScopedScriptedMessages messages;
  {
    testing_support::ScopedFormScript script([&](QDialog& dialog) {
      auto& form = dynamic_cast<TGeoRCvariationForm&>(dialog);
      EXPECT_EQ(form.windowTitle().toStdString(), "Roll Center Variation of " + car.g().Suspension_File_Name);
      EXPECT_EQ(form.EditNamed("RightYvarEdit")->text(), " 0.000");
      EXPECT_EQ(form.LabelNamed("RightKRCcurrentLabel")->text().toStdString(), R10(3.530));
      testing_support::Type(form, "RightZvarEdit", "1");
      testing_support::Leave(form, "RightZvarEdit");
      EXPECT_EQ(form.LabelNamed("RightKRCvarLabel")->text().toStdString(), R10(4.056));
      EXPECT_EQ(form.LabelNamed("LeftKRCvarLabel")->text().toStdString(), R10(3.530));
      testing_support::Type(form, "RightZvarEdit", "up");
      EXPECT_EQ(form.EditNamed("RightZvarEdit")->Background(), QColor(Qt::red));
      EXPECT_EQ(form.LabelNamed("RightKRCvarLabel")->text().toStdString(), R10(4.056));
      form.PaintBox1->PaintPicture();
    });
    tAnalysisRequest request;
    request.Record = car.g();
    EXPECT_TRUE(ShowAnalysisDialog("TGeoRCvariationForm", request));
  }
  EXPECT_TRUE(messages->Messages().empty());
  // A file never computed is refused with one message and no dialog.
  bool shown = false;
  testing_support::ScopedFormScript script([&](QDialog&) { shown = true; });
  tAnalysisRequest unsolved;
  ShowAnalysisDialog("TGeoRCvariationForm", unsolved);
  EXPECT_FALSE(shown);
  EXPECT_EQ(messages->Messages().size(), 1u);
  RemoveRollCentreForms();
}

}  // namespace
