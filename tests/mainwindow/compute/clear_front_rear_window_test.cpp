// Compute > solve for Front and Rear clearances: the plane through three measured
// clearances gives the ride heights, roll and pitch of the car (a level car, a car raised
// at the front), the selections that are not three, and the dialog driven from the menu
// with a front and a rear file open.

#include <QCheckBox>
#include <cmath>
#include <numbers>

#include "geometry/geometry_record.h"
#include "mainwindow/compute/clear_front_rear.h"
#include "mainwindow/compute/forms/clear_front_rear_form.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using platform::Answer;
using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;
using testing_support::Type;

namespace {

// Checks how three clearances, picked by bits in a mask, are turned into ride heights, roll and
// pitch. The first tests work on the plane alone: LoadClearancePoints builds it from a front and a
// rear record, the test fills Current, and SolveClearancePlane compares that with Reference. The
// later ones go through the menu command, where the form supplies the mask and the figures and the
// answer ends in MainWindowState.Compute. This mask takes two front points and one rear point,
// which do not lie on one line and so fix a plane.
constexpr int kMask = 1 << kFrontLeft1 | 1 << kFrontRight1 | 1 << kRearLeft1;

// Clearance points 41 and 42 at 4 and 5 high, 20 and 30 out, 10 behind the axle line.
TSuspensionGeometryRecord Axle(double wheelbase) {
  TSuspensionGeometryRecord g;
  g.Want_Clearance = true;
  g.Wheelbase = wheelbase;
  // Both sides get the same positive distance out; which side a point is on follows from its
  // index, not from a sign in the record.
  g.Points[41] = g.Points[141] = {10, 20, 4};
  g.Points[42] = g.Points[142] = {10, 30, 5};
  g.Points[13] = g.Points[113] = {0, 30, 0};
  return g;
}

}  // namespace

TEST(ClearancePlane, ThreeMeasuredClearancesGiveTheRideHeightsRollAndPitch) {
  const TSuspensionGeometryRecord front = Axle(0), rear = Axle(100);
  tClearancePlane plane = LoadClearancePoints(front, rear, kMask);
  // Current equal to Reference is a car that has not moved, so all four results must be 0.
  plane.Current = plane.Reference;
  SolveClearancePlane(plane);
  ASSERT_TRUE(plane.Solved);
  for (const double value : {plane.FrontRide, plane.RearRide, plane.Roll, plane.Pitch}) EXPECT_NEAR(value, 0, 1e-12);
  // Covers every clearance, including those outside the mask, which are worked out from the plane.
  for (int k = 0; k < kClearanceCount; ++k) EXPECT_NEAR(plane.Predicted[k], plane.Reference[k], 1e-12) << k;

  // Only the front rises, from 4 to 5 on both sides, while kRearLeft1 keeps its value. Equal
  // changes left and right leave the roll at 0.
  plane.Current[kFrontLeft1] += 1;
  plane.Current[kFrontRight1] += 1;
  SolveClearancePlane(plane);
  EXPECT_NEAR(plane.Roll, 0, 1e-12);
  // A rise of 1 over the wheelbase of 100 is about 0.573 degrees. Only the size is checked here,
  // not the sign.
  EXPECT_NEAR(std::abs(plane.Pitch), std::atan(1.0 / 100) * 180 / std::numbers::pi, 1e-9);
  EXPECT_NEAR(plane.FrontRide, 1.1, 1e-9);  // the axle lies 10 ahead of the clearance points
  // The front points lie at 10 and the rear ones at 110, so the change at x is 1 - (x - 10) / 100:
  // 1.1 at the front axle (0) and 0.1 at the rear axle (100).
  EXPECT_NEAR(plane.RearRide, 0.1, 1e-9);
  // This point was not selected. It lies as far back as the two raised ones, so with no roll it
  // rises by the same 1, from 5 to 6.
  EXPECT_NEAR(plane.Predicted[kFrontRight2], 6, 1e-9);
}

TEST(ClearancePlane, NotThreeSelectionsAreSaidAndFourUseTheFirstThree) {
  platform::ScopedScriptedMessages messages;
  const TSuspensionGeometryRecord front = Axle(0), rear = Axle(100);
  tClearancePlane two = LoadClearancePoints(front, rear, 1 << kFrontLeft1 | 1 << kRearRight2);
  SolveClearancePlane(two);
  EXPECT_FALSE(two.Solved);
  // One selection too many is reported but still solved. The extra bit, kRearRight2, is the one
  // left out, so the third fitted point is kRearLeft1.
  tClearancePlane four = LoadClearancePoints(front, rear, kMask | 1 << kRearRight2);
  four.Current = four.Reference;
  SolveClearancePlane(four);
  EXPECT_TRUE(four.Solved);
  EXPECT_EQ(four.Fitted[2].X, four.Points[kRearLeft1].X);
  EXPECT_EQ(messages->Messages(),
            (std::vector<std::string>{"You must select THREE clearances to define position",
                                      "There are 4 clearances selected.\nThree points define a plane.\n"
                                      "The first three will be used."}));
  tClearancePlane chosen = LoadClearancePoints(front, rear, 1 << kFrontRight2 | 1 << kRearLeft1 | 1 << kRearRight1);
  SolveClearancePlane(chosen);
  // 56 is 8 + 16 + 32, the three selected bits: a choice of exactly three stays in the mask as it
  // was given.
  EXPECT_EQ(chosen.Mask, 56);
}

TEST_F(MainWindowTest, FrontAndRearClearancesFromTheMenuSetTheKeyboardPosition) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("demo88.gem"));
  RunWithFile(*window, "GeoRearVehDynOpenMenu", TestCar("four_link_panhard_rear.gem"));
  ASSERT_EQ(MainWindowState.nRearFiles, 1);
  // Clearance points 1 at (0, +-30, 5), points 2 of the left side 10 behind them.
  TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  g.Want_Clearance = true;
  g.Points[141] = g.Points[41] = {0, 30, 5};
  // Indices from 101 up are the left side. The right point 2 stays as the file has it, because it
  // is not selected.
  g.Points[142] = {10, 30, 5};
  // The form opens with the stored selection, so this one box is ticked before the script touches
  // anything.
  MainWindowSettings.ClearBin = 1 << kFrontLeft1;
  messages->log.clear();
  // The answer must be waiting before the command runs, as the question comes up inside it. With
  // No, the solved position goes to the keyboard values checked at the end.
  messages->answers = {Answer::No};
  ScopedFormScript script([](QDialog& dialog) {
    // Casting to a reference throws if another dialog opens, so the script cannot go on with the
    // wrong form.
    auto& form = dynamic_cast<TGeoClearFrontRearForm&>(dialog);
    EXPECT_TRUE(form.Rows[kFrontLeft1].Select->isChecked());
    form.Rows[kFrontRight1].Select->setChecked(true);
    form.Rows[kFrontLeft2].Select->setChecked(true);
    Type(form, "FrontLeftOneEdit", "6");
    Type(form, "FrontRightOneEdit", "6");
    Type(form, "FrontLeftTwoEdit", "5x");  // red: keeps its last value
    EXPECT_FALSE(form.Rows[kFrontLeft2].Edit->HoldsNumber());
    Type(form, "FrontLeftTwoEdit", "5");
    // The plane is already solved from the typing, before Accept. If this fails, only the script
    // is left, and Accept is not clicked.
    ASSERT_TRUE(form.Plane().Solved);
    EXPECT_EQ(form.Axles[0].RideLabel->text(), "1.000");
    Click(form, "AcceptButton");
  });
  Run(*window, "ComputeClearFrontRearMenu");
  ASSERT_EQ(script.Shown(), std::vector<std::string>{"GeoClearFrontRearForm"});
  EXPECT_EQ(MainWindowSettings.ClearBin, 1 << kFrontLeft1 | 1 << kFrontRight1 | 1 << kFrontLeft2);
  EXPECT_EQ(messages->Questions(), std::vector<std::string>{"Do you want to Solve for actual clearnnces?"});
  const auto& c = MainWindowState.Compute;
  EXPECT_NEAR(c.Ride, 1.0, 1e-9);
  EXPECT_NEAR(c.Roll, 0.0, 1e-9);
  // Points 1 rise from 5 to 6 at x = 0 and the left point 2 stays at 5 at x = 10: a slope of 1 in
  // 10, about 5.71 degrees, positive with the front higher. At x = 0 the full rise of 1 is the
  // ride.
  EXPECT_NEAR(c.Pitch, std::atan(0.1) * 180 / std::numbers::pi, 1e-9);
  EXPECT_EQ(c.RearRoll, c.Roll);
}

TEST_F(MainWindowTest, FrontAndRearClearancesNeedBothFiles) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  messages->log.clear();
  bool opened = false;
  // Takes the place of the dialog and only notes that it was called. With no rear file the command
  // must refuse before it gets this far, so the flag stays false.
  ComputeClearFrontRearMenuClick(*window, [&](const auto&, const auto&, int, tClearanceAnswer&) {
    return opened = true;
  });
  EXPECT_FALSE(opened);
  EXPECT_EQ(messages->Texts(),
            std::vector<std::string>{"RazOvuva  You must open a REAR file before doing Clearance computation"});
}
