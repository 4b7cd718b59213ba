// The roll-centre explanation dialog opened through its menu row on the solved test car
// (and on a solid axle), driven as a user drives it: lessons, steps, the load factor,
// the scale, the animation on a test clock, and the save.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFileDialog>
#include <filesystem>
#include <functional>

#include "analyses/rollcentre/forms/rc_demo_form.h"
#include "analyses/rollcentre/forms/rollcentre_forms_install.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"
#include "tests/support/temp_folder.h"
#include "tests/tables/reports/report_fixtures.h"

namespace {

using report_testing::tSolvedTestCar;
using testing_support::Child;
using testing_support::Click;
using testing_support::Type;

// Runs each test inside the open dialog. The forms are installed and the animation clock replaced
// before a test, and both are undone after it.
class RcDemoForm : public ::testing::Test {
protected:
  void SetUp() override {
    InstallRollCentreForms();
    // AnimationClock hands out a reference to a shared function, so the old one is kept for
    // TearDown. The replacement captures this and would point at a destroyed fixture if it stayed
    // in place.
    clock_ = TGeoRCdemoForm::AnimationClock();
    TGeoRCdemoForm::AnimationClock() = [this] { return now; };
  }
  void TearDown() override {
    TGeoRCdemoForm::AnimationClock() = clock_;
    RemoveRollCentreForms();
  }

  // Solves the car, then opens the dialog by its class name. The script is handed each dialog that
  // appears: the explanation form goes to steps, another one, such as a file dialog, to nested if
  // the test gave one. Checks on the form belong inside steps.
  void Open(tSolvedTestCar& car, const std::function<void(TGeoRCdemoForm&)>& steps,
            const std::function<void(QDialog&)>& nested = {}) {
    car.Compute(0.0, 0.0);
    testing_support::ScopedFormScript script([&](QDialog& d) {
      if (auto* form = dynamic_cast<TGeoRCdemoForm*>(&d)) return steps(*form);
      if (nested) nested(d);
    });
    tAnalysisRequest request;
    request.Record = car.g();
    EXPECT_TRUE(ShowAnalysisDialog("TGeoRCdemoForm", request));
  }

  // The animation's time, which moves only when a test adds to it, so frames do not depend on the
  // machine's speed.
  double now = 1000.0;
  std::function<double()> clock_;
  platform::ScopedScriptedMessages messages;
};

TEST_F(RcDemoForm, ADoubleAarmCarOpensOnTheCorneringLesson) {
  tSolvedTestCar car;
  Open(car, [&](TGeoRCdemoForm& form) {
    EXPECT_EQ(MenuItemReadiness("AnalysisRCdemo"), tItemReadiness::Ready);
    EXPECT_EQ(form.windowTitle().toStdString(), "Roll Center explanation of " + car.g().Suspension_File_Name);
    EXPECT_EQ(form.ExplainItem, 0);
    EXPECT_EQ(form.CurrentOption, 0);
    EXPECT_TRUE(form.OptionMenus[0]->isChecked());
    EXPECT_EQ(form.OptionRadioGroup->ItemIndex(), 0);
    EXPECT_EQ(form.LoadFactorEdit->text(), " 80.0");
    EXPECT_NEAR(form.Model.KinematicRC.Z, 3.530, 5e-4);
    for (QAction* a : form.OptionMenus) EXPECT_TRUE(a->isEnabled());
    // The options step their lessons; the menu and the radio group agree.
    form.OptionMenus[8]->trigger();
    // Choosing a lesson jumps to its first item, here 90 for lesson 8. Next then moves one item
    // on, and Clear goes back to item 0.
    EXPECT_EQ(form.ExplainItem, 90);
    EXPECT_EQ(form.OptionRadioGroup->ItemIndex(), 8);
    EXPECT_EQ(form.StepEdit->text(), " 90");
    Click(form, "NextButton");
    EXPECT_EQ(form.ExplainItem, 91);
    Click(form, "ClearButton");
    EXPECT_EQ(form.ExplainItem, 0);
    EXPECT_FALSE(form.PaintBox1->PaintPicture().isNull());
  });
  EXPECT_TRUE(messages->log.empty()) << messages->log.front().text;
}

TEST_F(RcDemoForm, ASolidAxleOpensOnTheAntiLessonWithTheFrontViewLessonsOff) {
  tSolvedTestCar car("demo88.gem");
  Open(car, [&](TGeoRCdemoForm& form) {
    EXPECT_EQ(form.ExplainItem, 120);
    EXPECT_EQ(form.CurrentOption, 9);
    EXPECT_TRUE(form.OptionMenus[9]->isChecked());
    EXPECT_EQ(form.OptionRadioGroup->ItemIndex(), 9);
    for (int n = 0; n < 14; ++n) {
      // These six lessons are off for a solid axle. Lesson 0, where a double A-arm car opens, is
      // among them, so the dialog starts on lesson 9 at item 120.
      const bool frontView = n == 0 || n == 5 || n == 6 || n == 7 || n == 11 || n == 12;
      EXPECT_EQ(form.OptionMenus[static_cast<std::size_t>(n)]->isEnabled(), !frontView) << n;
    }
  });
}

TEST_F(RcDemoForm, StepsOutsideTheLessonsAreRefusedInYellow) {
  tSolvedTestCar car;
  Open(car, [&](TGeoRCdemoForm& form) {
    // Some of these numbers lie between lessons. Item 19 can be drawn by the model but still
    // cannot be typed here.
    for (const char* step : {"19", "20", "86", "87", "88", "89", "153"}) {
      // Goes back to a valid step each round, so that a 5 afterwards proves the refused number
      // left the item unchanged.
      Type(form, "StepEdit", "5");
      ASSERT_EQ(form.ExplainItem, 5);
      Type(form, "StepEdit", step);
      EXPECT_EQ(form.StepEdit->Background(), QColor(Qt::yellow)) << step;
      EXPECT_EQ(form.ExplainItem, 5) << step;
    }
    // An accepted step also clears the yellow left by the last refusal, and this one switches to
    // the side view.
    Type(form, "StepEdit", "45");
    EXPECT_EQ(form.ExplainItem, 45);
    EXPECT_TRUE(form.SideViewOption);
    EXPECT_EQ(form.StepEdit->Background(), QColor(Qt::white));
  });
}

TEST_F(RcDemoForm, TheLoadFactorStaysInsideItsEndsAndTheScaleAboveOne) {
  tSolvedTestCar car;
  Open(car, [&](TGeoRCdemoForm& form) {
    Type(form, "LoadFactorEdit", "0");
    // The ends themselves are not reached: 0 becomes 0.001 and 100 becomes 99.999.
    EXPECT_DOUBLE_EQ(form.Model.LoadFactor, 0.001);
    EXPECT_EQ(form.LoadScrollBar->value(), 80);  // the bar follows typed values from 0.5 to 99.5 only
    Type(form, "LoadFactorEdit", "100");
    EXPECT_DOUBLE_EQ(form.Model.LoadFactor, 99.999);
    Type(form, "LoadFactorEdit", "30");
    EXPECT_EQ(form.LoadScrollBar->value(), 30);
    // The right side's lateral force is ten times the load factor: 30 gives 300, and 60 from the
    // scroll bar gives 600. Both ways of setting it must therefore reach the model.
    EXPECT_NEAR(form.Model.Right.LateralForce, 300.0, 1e-9);
    form.LoadScrollBar->setValue(60);
    EXPECT_NEAR(form.Model.Right.LateralForce, 600.0, 1e-9);
    // The bar writes a whole number padded to five characters, unlike the " 80.0" shown on
    // opening.
    EXPECT_EQ(form.LoadFactorEdit->text(), "   60");
    Type(form, "MultipleEdit", "0.5");
    EXPECT_EQ(form.MultipleEdit->Background(), QColor(Qt::red));
    // The refused 0.5 turns the box red and leaves the scale at its former 100.
    EXPECT_DOUBLE_EQ(form.DrawingScale, 100.0);
    Type(form, "MultipleEdit", "150");
    EXPECT_DOUBLE_EQ(form.DrawingScale, 150.0);
  });
}

TEST_F(RcDemoForm, NextOnAMovingItemAnimatesItAndThenStepsOnByItself) {
  tSolvedTestCar car;
  Open(car, [&](TGeoRCdemoForm& form) {
    Type(form, "StepEdit", "3");
    ASSERT_TRUE(form.AnimationAvailable);
    Click(form, "NextButton");
    EXPECT_EQ(form.ExplainItem, 3);  // the animation runs first
    int frames = 0;
    // The cap of 200 frames makes an animation that never finishes fail the test instead of
    // hanging it.
    while (form.ExplainItem == 3 && frames < 200) {
      // The clock has to advance before each tick, since the test calls the timer handler itself
      // and no real time counts.
      now += 0.1;
      form.Timer1Timer();
      ++frames;
    }
    EXPECT_EQ(form.ExplainItem, 4);
    // At 0.02 a frame the whole way takes about 1 / 0.02 = 50 frames; 45 leaves some slack while
    // still catching a jump to the end.
    EXPECT_GE(frames, 45);  // 0.02 of the way per frame
    EXPECT_FALSE(form.Animation.Running);
  });
}

TEST_F(RcDemoForm, SaveWritesTheDemonstrationFileUnderTheCarsName) {
  tSolvedTestCar car;
  const testing_support::TempFolder folder;
  Open(
      car, [&](TGeoRCdemoForm& form) { Click(form, "SaveButton"); },
      [&](QDialog& d) {
        auto* files = dynamic_cast<QFileDialog*>(&d);
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->windowTitle().toStdString(), "Save a Pelmark file");
        files->selectFile(QString::fromStdString(folder.File("CAR.GEM")));
        d.accept();
      });
  // The name chosen was CAR.GEM, so this also shows that the dialog's save goes through the change
  // of extension.
  EXPECT_TRUE(std::filesystem::exists(folder.File("CAR.rcd")));
}

}  // namespace
