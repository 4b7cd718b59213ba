// The wheel-travel limits editor: what it opens with, the wheel movement at a trial roll
// and its mark, and what Accept, Cancel and opening another file do to the program's
// limits, driven from Edit > "Limits of Wheel Travel" as a user drives it.

#include <gtest/gtest.h>
#include <QAction>
#include <QScrollBar>

#include <cmath>
#include <numbers>

#include "analyses/bars/forms/bars_forms_install.h"
#include "analyses/bars/forms/wheel_travel_form.h"
#include "analyses/bars/wheel_travel_limits.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using namespace bars;
using namespace testing_support;

namespace {

// Builds a record with just the four fields these tests set. The names cross over: the Loaded
// fields belong to the right wheel and the Unload fields to the left.
TSuspensionGeometryRecord Car(double rightTrack, double leftTrack, double rightTire, double leftTire) {
  TSuspensionGeometryRecord g;
  g.Track_Loaded = rightTrack, g.Track_Unload = leftTrack;
  g.Tire_Diameter_Loaded = rightTire, g.Tire_Diameter_Unload = leftTire;
  return g;
}

}  // namespace

TEST(WheelTravelLimits, UnsetSidesOpenAtHalfTheirTyreAndSetSidesKeepTheirLimits) {
  // Every value differs between the sides, so a swap would show: tyres of 24 and 26 give travels
  // of 12 and 13, and tracks of 60 and 62 give half tracks of 30 and 31.
  const auto g = Car(60.0, 62.0, 24.0, 26.0);
  const tWheelTravelEditor fresh = LoadWheelTravel(g, {}, {});
  EXPECT_EQ(fresh.Right, (tWheelTravel{true, 12.0, -12.0}));
  EXPECT_EQ(fresh.Left, (tWheelTravel{true, 13.0, -13.0}));
  EXPECT_DOUBLE_EQ(fresh.RightHalfTrack, 30.0);
  EXPECT_DOUBLE_EQ(fresh.LeftHalfTrack, 31.0);
  EXPECT_DOUBLE_EQ(fresh.RollAngle, 4.0);
  // The bar counts tenths of a degree, so the opening roll of 4 degrees stands at 40.
  EXPECT_EQ(RollBarPosition(fresh.RollAngle), 40);

  // The right side is set and keeps 3 and -2. The left side carries 9 and -9 with its flag off, so
  // it opens at half its tyre of 26, which is 13.
  const tWheelTravelEditor kept = LoadWheelTravel(g, {true, 3.0, -2.0}, {false, 9.0, -9.0});
  EXPECT_EQ(kept.Right, (tWheelTravel{true, 3.0, -2.0}));
  EXPECT_EQ(kept.Left, (tWheelTravel{true, 13.0, -13.0})) << "an unset side's old values are not limits";
}

TEST(WheelTravelLimits, TheWheelsMoveOppositeAtARollAndAreMarkedOutsideTheirLimits) {
  tWheelTravelEditor e = LoadWheelTravel(Car(60.0, 60.0, 24.0, 24.0), {}, {});
  tRollMovement m = RollMovement(e);
  // Half the track times the sine of the roll: 30 x sin 4 degrees = 30 x 0.06976 = 2.093. The left
  // wheel takes it with a plus sign, the right one with a minus sign.
  EXPECT_EQ(RealToText10(m.Left), RealToText10(2.093));
  EXPECT_EQ(RealToText10(m.Right), RealToText10(-2.093));
  // The texts above agree only to the digits shown, so the formula is also checked on the number
  // itself.
  EXPECT_NEAR(m.Left, 30.0 * std::sin(4.0 * std::numbers::pi / 180.0), 1e-12);
  // A movement of 2.093 lies well within the opening limits of 12 and -12.
  EXPECT_FALSE(m.LeftOutside || m.RightOutside);

  // Each limit is set just short of the movement of 2.093, and on the side towards which that
  // wheel goes, so both marks must come on.
  e.Left.Plus = 2.0;     // the left wheel rises past its plus travel
  e.Right.Minus = -2.0;  // the right one drops past its minus travel
  m = RollMovement(e);
  EXPECT_TRUE(m.LeftOutside);
  EXPECT_TRUE(m.RightOutside);
  // -300 tenths make -30 degrees, whose sine is -0.5, so the wheels change direction and move 30 x
  // 0.5 = 15.
  e.RollAngle = RollAngleOfBar(-300);
  EXPECT_DOUBLE_EQ(e.RollAngle, -30.0);
  m = RollMovement(e);
  EXPECT_NEAR(m.Left, -15.0, 1e-12);
  EXPECT_NEAR(m.Right, 15.0, 1e-12);
  // These marks come from the limits left at their opening values: -15 is below the left minus of
  // -12, and 15 is above the right plus of 12. The two limits changed above play no part.
  EXPECT_TRUE(m.LeftOutside) << "below the left minus travel";
  EXPECT_TRUE(m.RightOutside) << "above the right plus travel";
}

namespace {

// Drives the editor through the real menu command and the program's own state. The forms are
// installed for each test, and the opener of this dialog is replaced by an empty one afterwards,
// so it isn't left behind for the next test.
class WheelTravelMenuTest : public MainWindowTest {
protected:
  WheelTravelMenuTest() { InstallBarForms(); }
  ~WheelTravelMenuTest() override { InstallAnalysisDialog("TGeoTravelLimitsForm", {}); }

  // Opens the editor from the Edit menu and runs the script in it; false when none opened.
  bool WithEditor(TMainForm& window, const std::function<void(TGeoTravelLimitsForm&)>& script) {
    bool opened = false;
    ScopedFormScript forms([&](QDialog& dialog) {
      opened = true;
      script(dynamic_cast<TGeoTravelLimitsForm&>(dialog));
      // Accept or the close box may already have shut the dialog. If it is still open, because the
      // script did neither or Accept was held back, Cancel ends it here and the menu command can
      // return.
      if (dialog.isVisible()) Click(dialog, "CancelButton");
    });
    Run(window, "EditLimits");
    return opened;
  }
  // A reference into the program's live state: tests read from it what Accept stored and also
  // write limits into it before opening the editor.
  static tComputeState& Compute() { return MainWindowState.Compute; }
  // Looks the current file up at each call, so it follows a file opened later. A test that needs
  // the record as it was before an edit takes a copy.
  static const TSuspensionGeometryRecord& Current() {
    return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry();
  }
};

QString Shown(QObject& form, const char* name) { return Child<QLineEdit>(form, name).text(); }
// Formats an expected number as the form does, so the edits and labels are compared as texts,
// rounded alike.
QString Text(double v) { return QString::fromStdString(RealToText10(v)); }

}  // namespace

TEST_F(WheelTravelMenuTest, WithoutAFileTheEditorSaysSoAndOpensNothing) {
  auto window = StartWindow();
  // The command has to be enabled even without a file. Otherwise the missing dialog below could
  // come from a disabled menu item rather than from the message.
  ASSERT_TRUE(window->Command("EditLimits")->isEnabled());
  EXPECT_FALSE(WithEditor(*window, [](TGeoTravelLimitsForm&) {}));
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"RazOvuva  You must open a file before Calculating Limits"});
}

TEST_F(WheelTravelMenuTest, AFreshFileOpensAtHalfItsTyresAndAcceptKeepsWhatIsShownForBothSides) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  // A copy, so the expected values come from the record as it was before the editor opened.
  const TSuspensionGeometryRecord g = Current();
  const double right = g.Tire_Diameter_Loaded * 0.5, left = g.Tire_Diameter_Unload * 0.5;
  ASSERT_TRUE(WithEditor(*window, [&](TGeoTravelLimitsForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Suspension Travel Limits for " + g.Suspension_File_Name);
    EXPECT_EQ(Shown(form, "RightPlusEdit"), Text(right));
    EXPECT_EQ(Shown(form, "RightMinusEdit"), Text(-right));
    EXPECT_EQ(Shown(form, "LeftPlusEdit"), Text(left));
    EXPECT_EQ(Shown(form, "LeftMinusEdit"), Text(-left));
    EXPECT_EQ(Shown(form, "RollAngleEdit"), Text(4.0));
    EXPECT_EQ(form.RollScrollBar->value(), 40);
    // The expected movements are worked out from the file's own tracks. The left wheel uses the
    // Unload track and rises, the right one uses the Loaded track and drops.
    const double s = std::sin(4.0 * std::numbers::pi / 180.0);
    EXPECT_EQ(form.LeftRollLabel->text(), Text(g.Track_Unload * 0.5 * s));
    EXPECT_EQ(form.RightRollLabel->text(), Text(-g.Track_Loaded * 0.5 * s));
    // Only the roll changes: the bar moves the angle, the edit and the movement.
    form.RollScrollBar->setValue(-300);
    EXPECT_EQ(Shown(form, "RollAngleEdit"), Text(-30.0));
    // Half the track times the sine of -30 degrees: 0.5 x -0.5 = -0.25 of the track.
    EXPECT_EQ(form.LeftRollLabel->text(), Text(-g.Track_Unload * 0.25));
    Click(form, "AcceptButton");
  }));
  // Nothing was typed into the limits, yet Accept switches both sides on and stores the opening
  // values as limits.
  EXPECT_EQ(Compute().RightTravelLimits.On, true);
  EXPECT_DOUBLE_EQ(Compute().RightTravelLimits.Upper, right);
  EXPECT_DOUBLE_EQ(Compute().RightTravelLimits.Lower, -right);
  EXPECT_EQ(Compute().LeftTravelLimits.On, true);
  EXPECT_DOUBLE_EQ(Compute().LeftTravelLimits.Upper, left);
  EXPECT_DOUBLE_EQ(Compute().LeftTravelLimits.Lower, -left);
  EXPECT_FALSE(Current().GeometryChanged) << "the record goes back as it came";
  // The roll is not kept: the next opening starts at 4 degrees again.
  WithEditor(*window, [](TGeoTravelLimitsForm& form) { EXPECT_EQ(form.RollScrollBar->value(), 40); });
  EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
}

TEST_F(WheelTravelMenuTest, TypedLimitsMarkAWheelOutsideAtOnceAndBadTextChangesNothing) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  // How far the left wheel rises at the opening roll of 4 degrees. The limit typed below is
  // measured from it, so the test doesn't depend on the car's size.
  const double movement = Current().Track_Unload * 0.5 * std::sin(4.0 * std::numbers::pi / 180.0);
  ASSERT_TRUE(WithEditor(*window, [&](TGeoTravelLimitsForm& form) {
    EXPECT_FALSE(TGeoTravelLimitsForm::Marked(*form.LeftRollLabel));
    // Half a unit below the movement puts the left wheel outside at once. Seventeen digits carry a
    // double through text without loss, which the comparison after Accept relies on.
    Type(form, "LeftPlusEdit", QString::number(movement - 0.5, 'g', 17));
    EXPECT_TRUE(TGeoTravelLimitsForm::Marked(*form.LeftRollLabel));
    EXPECT_FALSE(TGeoTravelLimitsForm::Marked(*form.RightRollLabel));
    // Kept before the edit is spoiled, so the same text can be typed back later.
    const QString shown = form.RightMinusEdit->text();
    // Starts like a number but isn't one as a whole. It must be refused, not read as 5.5.
    Type(form, "RightMinusEdit", "5.5x");
    EXPECT_EQ(form.RightMinusEdit->Background(), QColor(Qt::red));
    // Reversing the roll turns the left movement from plus to minus. It no longer passes the
    // lowered plus limit, so the mark goes off; the bar follows the edit to -40.
    Type(form, "RollAngleEdit", "-4");
    EXPECT_EQ(form.RollScrollBar->value(), -40);
    EXPECT_FALSE(TGeoTravelLimitsForm::Marked(*form.LeftRollLabel)) << "the left wheel now drops";
    // Accept waits while the box is red; the text shown before, typed again, lets it go.
    Click(form, "AcceptButton");
    EXPECT_TRUE(form.isVisible());
    Type(form, "RightMinusEdit", shown);
    Click(form, "AcceptButton");
  }));
  // The limit typed for the left wheel is stored, while the right minus is still half the tyre, so
  // the 5.5 in the refused text never got in.
  EXPECT_DOUBLE_EQ(Compute().LeftTravelLimits.Upper, movement - 0.5);
  EXPECT_DOUBLE_EQ(Compute().RightTravelLimits.Lower, -Current().Tire_Diameter_Loaded * 0.5)
      << "a text that is no number left the travel as it was";
}

TEST_F(WheelTravelMenuTest, CancelAndTheCloseBoxLeaveTheLimitsAsTheyWereSetOrNot) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  // Each pair is right, then left, as flag, upper and lower. The first leaves both sides unset.
  // The second mixes a set side with an unset one that still carries numbers, so flag and numbers
  // are both seen to survive. It also leaves the right side at 3.0 for the opening after the loop.
  const tTravelLimits cases[][2] = {{{}, {}}, {{true, 3.0, -1.5}, {false, 7.0, -7.0}}};
  for (const auto& [right, left] : cases)
    for (const bool closeBox : {false, true}) {
      // Written straight into the program's state, so each way of leaving the editor starts from
      // the same limits and doesn't inherit them from the round before.
      Compute().RightTravelLimits = right;
      Compute().LeftTravelLimits = left;
      ASSERT_TRUE(WithEditor(*window, [&](TGeoTravelLimitsForm& form) {
        Type(form, "RightPlusEdit", "1.25");
        Type(form, "LeftMinusEdit", "-0.5");
        // Closing here hides the form, so the helper skips its Cancel click. In the other round
        // the form stays open and that click is what ends it.
        if (closeBox) form.close();
      }));
      // Compared exactly and without a tolerance, as a cancelled edit must not write these fields
      // at all.
      EXPECT_EQ(std::tie(Compute().RightTravelLimits.On, Compute().RightTravelLimits.Upper,
                         Compute().RightTravelLimits.Lower),
                std::tie(right.On, right.Upper, right.Lower));
      EXPECT_EQ(
          std::tie(Compute().LeftTravelLimits.On, Compute().LeftTravelLimits.Upper, Compute().LeftTravelLimits.Lower),
          std::tie(left.On, left.Upper, left.Lower));
    }
  // A set side opens at its own limits.
  WithEditor(*window, [](TGeoTravelLimitsForm& form) { EXPECT_EQ(Shown(form, "RightPlusEdit"), Text(3.0)); });
}

TEST_F(WheelTravelMenuTest, OpeningAnotherFileClearsBothSidesLimits) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  WithEditor(*window, [](TGeoTravelLimitsForm& form) { Click(form, "AcceptButton"); });
  // Makes sure that there is something to clear. With limits that were never on, the checks after
  // the second opening would prove nothing.
  ASSERT_TRUE(Compute().RightTravelLimits.On && Compute().LeftTravelLimits.On);
  // The same file again: it is the act of opening that clears the limits, even when the car is
  // unchanged.
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  EXPECT_FALSE(Compute().RightTravelLimits.On);
  EXPECT_FALSE(Compute().LeftTravelLimits.On);
}
