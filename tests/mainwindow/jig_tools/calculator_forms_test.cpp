// The Edit menu's track and wheel calculators on an open car, driven as a user drives
// them: typing, leaving an edit, changing side, Accept, Cancel and the fixture question.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QColor>
#include <QLabel>
#include <string>

#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "jigs/jig_upright.h"
#include "mainwindow/jig_tools/forms/calculator_openers.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using namespace testing_support;

namespace {

// Opens the same front car for each test and drives the calculators through the menu. A test
// installs a ScopedFormScript before the command that shows the form, and the script then acts as
// the user while the form is up. Results are read from the car record and the message log once the
// command returns.
class CalculatorForms : public MainWindowTest {
protected:
  void SetUp() override {
    window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
    ASSERT_EQ(MainWindowState.nGeoFiles, 1);
  }
  // GeoFile counts from 1, so this is the only car SetUp opened. Tests that change Car() directly
  // call MarkChangedByContent before sampling DiffersFromSavedFile, so that the sample already
  // includes their own edit.
  tGeometryUnit& File() { return MainWindowState.GeoFile(1); }
  TSuspensionGeometryRecord& Car() { return File().Geometry(); }

  std::unique_ptr<TMainForm> window;
};

// Reads the text, not the value, so the number format is checked too: a computed 4 has to read
// "4.000".
std::string Shown(QObject& form, const char* edit) { return Child<TNumberEdit>(form, edit).text().toStdString(); }

// Types a value and leaves the edit, as tabbing out of it does.
void TypeAndLeave(QObject& form, const char* edit, const char* text) {
  Type(form, edit, text);
  // Changing the text from code does not make a line edit emit editingFinished, so it is emitted
  // here. The track calculator tests go through this helper, while the wheel calculator tests
  // below get their results from Type alone.
  emit Child<TNumberEdit>(form, edit).editingFinished();
}

TEST_F(CalculatorForms, TheTrackCalculatorConvertsAndWritesNothingBack) {
  // The Unload fields hold the left side and the Loaded fields the right, as the wheel calculator
  // cases below also show.
  const double leftCamber = Car().Camber_Setting_Unload;
  Car().Camber_Setting_Unload = leftCamber - 1.0;  // tell the sides apart
  File().MarkChangedByContent();
  const bool changedBefore = File().DiffersFromSavedFile();
  // The expectations inside the script run only if the form opens. Without this flag a command
  // that opened nothing would pass that part silently.
  bool shown = false;
  ScopedFormScript script([&](QDialog& form) {
    shown = true;
    // rfind with position 0 can match only at the start, so this is a prefix test and leaves the
    // rest of the title free.
    EXPECT_EQ(form.windowTitle().toStdString().rfind("Track Calculator for ", 0), 0u);
    TypeAndLeave(form, "HalfTrackHubEdit", "2");
    EXPECT_EQ(Shown(form, "TrackHubEdit"), "4.000");
    // The typed "2" also comes back as "2.000": leaving the edit reformats its own text.
    EXPECT_EQ(Shown(form, "HalfTrackHubEdit"), "2.000");
    // A fraction is no number: red, and nothing is recomputed when it is left.
    const std::string ground = Shown(form, "TrackGroundEdit");
    TypeAndLeave(form, "CamberEdit", "1/2");
    EXPECT_EQ(Child<TNumberEdit>(form, "CamberEdit").Background(), QColor(Qt::red));
    EXPECT_EQ(Shown(form, "TrackGroundEdit"), ground);
    // A toe span of 0 is refused the same way.
    TypeAndLeave(form, "ToeSpanEdit", "0");
    EXPECT_EQ(Child<TNumberEdit>(form, "ToeSpanEdit").Background(), QColor(Qt::red));
    TypeAndLeave(form, "ToeDegreeEdit", "0.1");
    // A good span after the refused 0 is taken again: 24 * tan(0.1 degrees) = 0.0419, shown as
    // 0.042.
    TypeAndLeave(form, "ToeSpanEdit", "24");
    EXPECT_EQ(Shown(form, "ToeInchEdit"), "0.042");
    // The left side reloads its own values.
    Child<TRadioGroup>(form, "SideRadioGroup").SetItemIndex(1);
    EXPECT_EQ(Child<TNumberEdit>(form, "CamberEdit").Value(), leftCamber - 1.0);
    // The edit was still red from "1/2"; loading the other side's value clears that mark.
    EXPECT_EQ(Child<TNumberEdit>(form, "CamberEdit").Background(), QColor(Qt::white));
    auto& rear = Child<TPaintBox>(form, "TrackPaintBox");
    EXPECT_GT(rear.width(), 100);
    rear.PaintPicture();
    Click(form, "QuitButton");
  });
  Run(*window, "EditTrackCalculator");
  EXPECT_TRUE(shown);
  EXPECT_EQ(Car().Camber_Setting_Unload, leftCamber - 1.0);
  EXPECT_EQ(File().DiffersFromSavedFile(), changedBefore);
  // Each refused entry says why once.
  EXPECT_THAT(messages->Messages(), testing::ElementsAre("\"1/2\" is not a number.",
                                                         "The toe span must be above 0: 0 was not taken."));
}

TEST_F(CalculatorForms, NoFileOpensNoCalculator) {
  Run(*window, "FilesCloseMenu");
  ScopedFormScript script([](QDialog&) { ADD_FAILURE() << "a form was shown"; });
  // Called directly instead of through the menu, so the openers themselves have to cope with there
  // being no open file.
  EditTrackCalculatorClick();
  EditWheelCalculatorClick(1, {});
  EXPECT_TRUE(messages->Questions().empty());
}

TEST_F(CalculatorForms, NoToTheFixtureQuestionOpensNothingAndChangesNothing) {
  // A false flag is what brings up the fixture question for the right side.
  Car().Have_RightFix = false;
  File().MarkChangedByContent();
  const bool changedBefore = File().DiffersFromSavedFile();
  const TSuspensionGeometryRecord before = Car();
  messages->answers = {platform::Answer::No};
  ScopedFormScript script([](QDialog&) { ADD_FAILURE() << "a form was shown"; });
  Run(*window, "EditWheelCalculatorRight");
  ASSERT_EQ(messages->Questions().size(), 1u);
  EXPECT_EQ(messages->Questions()[0],
            "The RIGHT Fixture points have not been calculated.\r\nDo you want to calculate the Fixture points?");
  EXPECT_FALSE(Car().Have_RightFix);
  EXPECT_EQ(Car().Rim_Width_Loaded, before.Rim_Width_Loaded);
  EXPECT_EQ(File().DiffersFromSavedFile(), changedBefore);
}

TEST_F(CalculatorForms, TheWheelCalculatorWritesItsSidesAndPutsTheFixtureFlagBack) {
  struct tCase {
    const char* item;
    bool right, left;
  };
  for (const tCase c : {tCase{"EditWheelCalculatorRight", true, false}, tCase{"EditWheelCalculatorBoth", true, true},
                        tCase{"EditWheelCalculatorLeft", false, true}}) {
    // Each round starts from the same numbers, because the round before wrote its results into
    // this same car.
    Car().Have_RightFix = Car().Have_LeftFix = false;
    Car().Rim_Width_Loaded = Car().Rim_Width_Unload = 7.0;
    Car().Wheel_Offset_Loaded = Car().Wheel_Offset_Unload = 0.5;
    Car().Wheel_Spacer_Loaded = Car().Wheel_Spacer_Unload = 0.0;
    messages->answers = {platform::Answer::Yes};
    ScopedFormScript script([](QDialog& form) {
      Type(form, "RimWidthEdit", "8");
      Type(form, "OffsetEdit", "1");
      // Half the rim width plus the offset: 8 / 2 + 1 = 5.
      EXPECT_EQ(Shown(form, "BackDistanceEdit"), "5.000");
      Type(form, "BackDistanceEdit", "6");
      // The same relation the other way round: 6 - 8 / 2 = 2.
      EXPECT_EQ(Shown(form, "OffsetEdit"), "2.000");
      Type(form, "SpacerEdit", "-0.25");  // no range check
      EXPECT_EQ(Shown(form, "OffsetEdit"), "2.000");
      // Still "6" and not "6.000": a typed text is not reformatted while the edit has not been
      // left.
      EXPECT_EQ(Shown(form, "BackDistanceEdit"), "6");
      // The refused text does not replace the last good offset, so Accept still writes 2.0 below.
      Type(form, "OffsetEdit", "x");
      EXPECT_EQ(Child<TNumberEdit>(form, "OffsetEdit").Background(), QColor(Qt::red));
      // The fixture built for the form is drawn, not the note that it is missing.
      auto& box = Child<TPaintBox>(form, "PaintBox1");
      box.PaintPicture();
      Click(form, "AcceptButton");
    });
    Run(*window, c.item);
    EXPECT_EQ(Car().Rim_Width_Loaded, c.right ? 8.0 : 7.0) << c.item;
    EXPECT_EQ(Car().Wheel_Offset_Loaded, c.right ? 2.0 : 0.5) << c.item;
    EXPECT_EQ(Car().Wheel_Spacer_Loaded, c.right ? -0.25 : 0.0) << c.item;
    EXPECT_EQ(Car().Rim_Width_Unload, c.left ? 8.0 : 7.0) << c.item;
    EXPECT_EQ(Car().Wheel_Offset_Unload, c.left ? 2.0 : 0.5) << c.item;
    EXPECT_EQ(Car().Wheel_Spacer_Unload, c.left ? -0.25 : 0.0) << c.item;
    // The flag is false again; the fixture points built for the form stay.
    EXPECT_FALSE(Car().Have_RightFix) << c.item;
    EXPECT_FALSE(Car().Have_LeftFix) << c.item;
    // Comparing with a std::string compares the characters; two const char* would compare
    // addresses. For both sides the right fixture is the one looked at.
    const tJigUprightData& fixture = c.item == std::string("EditWheelCalculatorLeft") ? Car().LeftFix : Car().RightFix;
    EXPECT_GT(GetWheelDims(fixture).TireDiameter, 0.0) << c.item;
    EXPECT_TRUE(File().DiffersFromSavedFile()) << c.item;
  }
}

TEST_F(CalculatorForms, CancelLeavesTheWheelValuesAndAFixtureThatWasThere) {
  Car().Have_RightFix = false;
  messages->answers = {platform::Answer::Yes};
  // This first opening answers Yes and cancels, which uses up the single scripted answer. The flag
  // set to true afterwards keeps the later openings from asking again.
  ScopedFormScript keep([](QDialog& form) { Click(form, "CancelButton"); });
  Run(*window, "EditWheelCalculatorRight");
  Car().Have_RightFix = true;  // a fixture the user made
  File().MarkChangedByContent();
  const bool changedBefore = File().DiffersFromSavedFile();
  const double rim = Car().Rim_Width_Loaded;
  int shown = 0;
  ScopedFormScript script([&](QDialog& form) {
    ++shown;
    EXPECT_EQ(Child<QLabel>(form, "SideLabel").text().toStdString(), "Right side");
    Type(form, "RimWidthEdit", "99");
    // Leaves the form in both ways that must discard the 99: the first opening by its Cancel
    // button, the second by closing the window.
    if (shown == 1) Click(form, "CancelButton");
    else form.close();
  });
  Run(*window, "EditWheelCalculatorRight");
  Run(*window, "EditWheelCalculatorRight");
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(messages->Questions().size() == 1u);  // only the first opening asked
  EXPECT_EQ(Car().Rim_Width_Loaded, rim);
  EXPECT_TRUE(Car().Have_RightFix);
  EXPECT_EQ(File().DiffersFromSavedFile(), changedBefore);
}

}  // namespace
