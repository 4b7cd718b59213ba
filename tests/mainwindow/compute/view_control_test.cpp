// Turning, scaling and centring the 3-D view and the user views: the panel's steps and
// their texts, what a typed value and a prompt accept, the standard view by the units
// of the file, and a user view's line, read back field by field.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/formatting.h"
#include "core/small_dialogs.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/user_views.h"
#include "mainwindow/compute/view_control.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"

namespace {

// The fixture is itself the hooks object. Each test passes *this to the view routines, so the
// control texts and repaints they ask for land in the members below, and no window is needed.
class ViewControlTest : public ::testing::Test, public tMainWindowHooks {
protected:
  // EditsLive starts out true, so the stepping test can tell that it is true again once the view
  // routines have written their edits.
  void SetUp() override {
    InstallSolver();
    MainWindowState.EditsLive = true;
  }
  void OpenCar(const char* name) {
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + name;
    ASSERT_TRUE(LoadGeometryFile(false, *this));
    // Loading may repaint and report by itself. Clearing both records here leaves a test with only
    // what its own calls cause.
    paints = 0;
    messages->log.clear();
  }
  void ShowViewText(const std::string& control, const std::string& text) override { shown[control] = text; }
  void PaintFiles() override { ++paints; }

  // Answers the real-number prompt with `value`.
  void AnswerPrompts(std::optional<double> value, std::optional<std::string> name = std::nullopt) {
    // A `value` or `name` of nullopt plays the user's Cancel: the hook returns false and leaves
    // the caller's variable untouched. Both are captured by copy because the hooks run after this
    // function has returned.
    tSmallDialogHooks hooks;
    hooks.InputReal = [value, this](const std::string& caption, const std::string& prompt, double& v) {
      captions.push_back(caption + " / " + prompt);
      if (!value) return false;
      v = *value;
      return true;
    };
    hooks.InputName = [name, this](const std::string& caption, const std::string&, std::string& text) {
      // Records the text as it came in, before the answer replaces it, so a test can see which
      // name the prompt offered.
      captions.push_back(caption + " / " + text);
      if (!name) return false;
      text = *name;
      return true;
    };
    previous = InstallSmallDialogHooks(hooks);
  }
  void TearDown() override { InstallSmallDialogHooks(previous); }

  platform::ScopedScriptedMessages messages;
  std::map<std::string, std::string> shown;
  std::vector<std::string> captions;
  tSmallDialogHooks previous;
  int paints = 0;
};

TEST_F(ViewControlTest, UpDownsStepTheViewAndWriteItsText) {
  ViewUpDownClick(tViewValue::Elevation, true, *this);
  ViewUpDownClick(tViewValue::Elevation, true, *this);
  // Two clicks up end at 10.0. The edit text is right-aligned in eight characters, here with one
  // decimal; the centre values below have three.
  EXPECT_EQ(MainWindowState.View.Elevation, 10.0);
  EXPECT_EQ(shown["ElevationEdit"], "    10.0");
  ViewUpDownClick(tViewValue::Zcenter, false, *this);
  EXPECT_EQ(MainWindowState.View.ViewZcenter, 11.0);
  const double scale = MainWindowState.View.ViewScale;
  ViewUpDownClick(tViewValue::Scale, true, *this);
  ViewUpDownClick(tViewValue::Scale, false, *this);
  // Scale steps multiply rather than add, so a step up and a step down cancel except for rounding,
  // hence the tolerance.
  EXPECT_NEAR(MainWindowState.View.ViewScale, scale, 1e-12);
  // Small scales keep their digits.
  MainWindowState.View.ViewScale = 0.0001;
  // A step down leaves about two thirds: 0.0001 becomes roughly 0.0000667, shown as 0.000067.
  // Three decimals would show only zeros.
  ViewUpDownClick(tViewValue::Scale, false, *this);
  EXPECT_EQ(shown["ScaleEdit"], "0.000067");
  // The edits were written with their change handlers quiet.
  EXPECT_TRUE(MainWindowState.EditsLive);
}

TEST_F(ViewControlTest, ATypedScaleMustBePositiveWhileThePromptTakesAnyValue) {
  const double scale = MainWindowState.View.ViewScale;
  // Two kinds of refusal: "0" is a number but not a positive scale, while "ten" is no number at
  // all.
  EXPECT_FALSE(ViewEditChange(tViewValue::Scale, "0", *this));
  EXPECT_FALSE(ViewEditChange(tViewValue::Elevation, "ten", *this));
  EXPECT_EQ(MainWindowState.View.ViewScale, scale);
  EXPECT_TRUE(ViewEditChange(tViewValue::Rotation, "45", *this));
  EXPECT_EQ(MainWindowState.View.Rotation, 45.0);
  AnswerPrompts(0.0);
  ViewPromptClick(tViewValue::Scale, *this);
  EXPECT_EQ(MainWindowState.View.ViewScale, 0.0);
  // The prompt quotes the scale in force before the answer, so the expected text uses the saved
  // value and not the 0.0 just stored.
  EXPECT_EQ(captions.back(), "Get 3-D Scale factor / Current Scale factor is " + RealToText10(scale));
  AnswerPrompts(12.5);
  ViewPromptClick(tViewValue::Ycenter, *this);
  EXPECT_EQ(shown["YcenterEdit"], "  12.500");
  AnswerPrompts(std::nullopt);
  ViewPromptClick(tViewValue::Spin, *this);
  EXPECT_EQ(MainWindowState.View.Spin, 0.0);
}

TEST_F(ViewControlTest, TheStandardViewTakesTheScaleAndCentreOfTheFilesUnits) {
  struct tCase {
    bool metric, defaultMetric;
    double scale, zCentre;
  };
  // defaultMetric tells which units the settings' scale of 0.5 belongs to. When it agrees with the
  // file's units, 0.5 is used; otherwise a fixed scale applies, 0.8 or 0.031 for a metric file.
  // The Z centre follows the file's units alone.
  const tCase cases[] = {{false, false, 0.5, 12.0},  // the settings' own scale
                         {false, true, 0.8, 12.0},
                         {true, false, 0.031, 300.0},
                         {true, true, 0.5, 300.0}};
  OpenCar("double_aarm_front.gem");
  for (const tCase& c : cases) {
    // Switching the loaded record's flag lets one file serve all four cases.
    MainWindowState.GeoFile(1).Geometry().Metric_Units = c.metric;
    paints = 0;
    MainWindowState.DefaultViewScale = 0.5;
    MainWindowState.DefaultViewScaleMetric = c.defaultMetric;
    // Spin and X centre are moved off zero first, so the zeros checked below must come from the
    // standard view.
    MainWindowState.View.Spin = 30.0;
    MainWindowState.View.ViewXcenter = 5.0;
    ChooseFixedView(tFixedView::Standard, *this);
    EXPECT_EQ(MainWindowState.View.ViewScale, c.scale) << c.metric << c.defaultMetric;
    EXPECT_EQ(MainWindowState.View.ViewZcenter, c.zCentre) << c.metric;
    EXPECT_EQ(MainWindowState.View.ViewXcenter, 0.0);
    EXPECT_EQ(MainWindowState.View.Spin, 0.0);
    EXPECT_EQ(shown["HomeComboBox"], "Standard");
    EXPECT_EQ(paints, 1);
  }
  // SideTire turns the tire circumference on, and the plain side view must turn it off again.
  ChooseFixedView(tFixedView::SideTire, *this);
  EXPECT_EQ(MainWindowState.View.Rotation, 90.0);
  EXPECT_TRUE(MainWindowState.Display.TireCircumference);
  ChooseFixedView(tFixedView::Side, *this);
  EXPECT_FALSE(MainWindowState.Display.TireCircumference);
}

TEST_F(ViewControlTest, AUserViewIsItsNameAndSixTenCharacterFields) {
  auto& v = MainWindowState.View;
  v.Elevation = 0.0, v.Rotation = 180.0, v.ViewScale = 0.8;
  v.ViewXcenter = 0.0, v.ViewYcenter = 0.0, v.ViewZcenter = 12.0;
  AnswerPrompts(std::nullopt, "Front");
  // Views are numbered from 1 but stored from 0, so view 3 is UserView[2].
  DefineUserView(3, *this);
  const std::string& line = MainWindowSettings.UserView[2];
  EXPECT_EQ(line, "Front|     0.000 |    180.000 |      0.800 |      0.000 |      0.000 |     12.000");
  // Six fields of 10 characters and five separators of 3 (" | ") make 60 + 15 = 75.
  EXPECT_EQ(line.size() - std::string("Front|").size(), 75u);
  // Defining it again offers the old name.
  AnswerPrompts(std::nullopt, std::nullopt);
  DefineUserView(3, *this);
  EXPECT_EQ(captions.back(), "Define User View #3 / Front");
  EXPECT_EQ(MainWindowSettings.UserView[2], line);

  // The view is reset so that the values checked below can only come from the stored line. That
  // line has no field for Spin, and using the view sets Spin to zero.
  v = tView3d{};
  v.Spin = 15.0;
  UseUserView(3, *this);
  EXPECT_EQ(v.Rotation, 180.0);
  EXPECT_EQ(v.ViewScale, 0.8);
  EXPECT_EQ(v.ViewZcenter, 12.0);
  EXPECT_EQ(v.Spin, 0.0);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(ViewControlTest, AFieldThatDoesNotReadIsReportedAndTheOthersStillApply) {
  auto& v = MainWindowState.View;
  // A marker value: the unreadable Elevation field must leave it in place.
  v.Elevation = 7.0;
  // A bar inside the name shifts every field by one.
  ApplyUserView("A|B|  20.000 |  30.000 |  0.5 |  1 |  2 |  3", *this);
  ASSERT_FALSE(messages->Messages().empty());
  EXPECT_EQ(messages->Messages().front(), "RazOvuva  bad UserView: Elevation \"B\"");
  EXPECT_EQ(v.Elevation, 7.0);
  // The name ends at the first bar, so "B" falls to Elevation, 20.000 to Rotation and 30.000 to
  // the scale.
  EXPECT_EQ(v.Rotation, 20.0);
  EXPECT_EQ(v.ViewScale, 30.0);
  messages->log.clear();
  ApplyUserView("no bar", *this);  // not a user view: nothing happens
  ApplyUserView("", *this);
  EXPECT_TRUE(messages->Messages().empty());
  EXPECT_EQ(v.Rotation, 20.0);
}

}  // namespace
