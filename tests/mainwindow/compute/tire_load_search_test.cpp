// The tire-load search and the load derivatives: the steps the search chooses from the
// signs of the load errors, its halving and interpolation, its stop, and both commands
// on the double A-arm test car, whose loads come from its 300 lb/in springs.

#include <gtest/gtest.h>

#include <cmath>

#include "core/data_array.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/compute/tire_load_search.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"

namespace {

// A car whose loads change linearly: a wheel's load falls by `rate` per unit of its
// travel, and roll moves the right wheel down and the left wheel up by `lever` per degree.
struct tLinearCar {
  double rate = 100.0, lever = 0.48, left0 = 500.0, right0 = 520.0;
  tTireLoadReading At(double ride, double roll) const {
    return {left0 - rate * (ride + lever * roll), right0 - rate * (ride - lever * roll), 0, 0};
  }
};

// Runs the search on the car; the position solved last.
std::pair<double, double> RunSearch(tTireLoadSearch& search, const tLinearCar& car) {
  double ride = 0.0, roll = 0.0;
  do {
    ride = search.Ride(), roll = search.Roll();
  } while (search.Step(car.At(ride, roll)));
  return {ride, roll};
}

}  // namespace

TEST(TireLoadSearch, FindsTheRideAndRollOfTheTargetLoadsWithinTheTolerance) {
  const tLinearCar car;
  const double ride = 0.3, roll = -0.7;
  const tTireLoadReading target = car.At(ride, roll);
  for (const bool interpolate : {true, false}) {
    tTireLoadSearch search(target.LeftLoad, target.RightLoad, interpolate);
    const auto [foundRide, foundRoll] = RunSearch(search, car);
    EXPECT_TRUE(search.Converged()) << interpolate << " after " << search.StepCount();
    EXPECT_LT(search.StepCount(), kMostTireLoadSteps) << interpolate;
    EXPECT_NEAR(foundRide, ride, 1e-5) << interpolate;
    EXPECT_NEAR(foundRoll, roll, 1e-5) << interpolate;
  }
}

TEST(TireLoadSearch, TargetsMetAtTheStartStopAfterTheFirstStep) {
  const tLinearCar car;
  tTireLoadSearch search(car.left0, car.right0, true);
  EXPECT_FALSE(search.Step(car.At(0.0, 0.0)));
  EXPECT_EQ(search.StepCount(), 1);
  EXPECT_EQ(search.ErrorLeft(), 0.0);
  EXPECT_EQ(search.ErrorRight(), 0.0);
}

TEST(TireLoadSearch, UnreachableTargetsStopAfterTheLastStep) {
  // Loads that do not answer ride or roll.
  tTireLoadSearch search(600.0, 600.0, true);
  int steps = 0;
  while (search.Step({500.0, 500.0, 0, 0})) ++steps;
  EXPECT_EQ(search.StepCount(), kMostTireLoadSteps);
  EXPECT_FALSE(search.Converged());
  EXPECT_TRUE(std::isfinite(search.Ride()));
}

TEST(TireLoadSearch, AStepHalvesWhenItsErrorChangesSignAndKeepsHalvingInTheSameDirection) {
  tTireLoadSearch search(0.0, 0.0, false);
  struct tStep {
    double left, right;  // loads; the targets are 0
    int expectedCase;
    double ride, roll;   // the position chosen next
  };
  const tStep steps[] = {
      {-1.0, -1.0, tTireLoadSearch::kRideDown, -0.5, 0.0},   // both light: down by 0.5
      {1.0, 1.0, tTireLoadSearch::kRideUp, -0.25, 0.0},      // both heavy: up, halved
      {1.0, 1.0, tTireLoadSearch::kRideUp, -0.125, 0.0},     // up again after a halving: halved
      {1.0, -1.0, tTireLoadSearch::kRollUp, -0.125, 1.0},    // left heavy: roll, not halved
      {-1.0, -1.0, tTireLoadSearch::kRideDown, -0.25, 1.0},  // back to ride: the step stays
  };
  for (const tStep& step : steps) {
    search.Step({step.left, step.right, 0, 0});
    EXPECT_EQ(search.Case(), step.expectedCase);
    EXPECT_DOUBLE_EQ(search.Ride(), step.ride);
    EXPECT_DOUBLE_EQ(search.Roll(), step.roll);
    EXPECT_FALSE(search.UsedInterpolation());
  }
}

TEST(TireLoadSearch, NoInterpolationAcrossAChangeOfSpringSegment) {
  for (const bool segmentChanges : {false, true}) {
    tTireLoadSearch search(0.0, 0.0, true);
    search.Step({-1.0, -1.0, 1, 1});  // error sum 2 at ride 0: down to -0.5
    search.Step({0.5, 0.5, segmentChanges ? 2 : 1, 1});  // error sum -1 at ride -0.5
    // The line through (2, 0) and (-1, -0.5) reaches zero error at ride -1/3.
    EXPECT_NEAR(search.InterpolatedRide(), -1.0 / 3.0, 1e-12);
    EXPECT_EQ(search.UsedInterpolation(), !segmentChanges);
    EXPECT_NEAR(search.Ride(), segmentChanges ? -0.25 : -1.0 / 3.0, 1e-12);
  }
}

namespace {

// The double A-arm test car open headless, solved at the keyboard position; the tire
// loads the dialog answers are scripted.
class TireLoadCommandsTest : public ::testing::Test, public tMainWindowHooks {
protected:
  void SetUp() override {
    InstallSolver();
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem";
    ASSERT_TRUE(LoadGeometryFile(false, *this));
    auto& c = MainWindowState.Compute;
    c.CurrentCompute = c.DefaultCompute = c.CurrentCompCheck = 1;
    DoComputeButton(*this);
    ASSERT_TRUE(g().Want_Spring);
    messages->log.clear();
  }
  TSuspensionGeometryRecord& g() { return MainWindowState.GeoFile(1).Geometry(); }
  void SolveAt(double ride, double roll) {
    MainWindowState.Compute.Ride = ride;
    MainWindowState.Compute.Roll = roll;
    DoComputeButton(*this);
  }

  bool GetLeftRightValues(const std::string& caption, const std::string& description, double& left,
                          double& right) override {
    dialogCaption = caption, dialogDescription = description;
    if (!acceptDialog) return false;
    left = targetLeft, right = targetRight;
    return true;
  }
  void ShowListing(const std::vector<std::string>& lines) override { listing = lines; }

  platform::ScopedScriptedMessages messages;
  bool acceptDialog = true;
  double targetLeft = 0.0, targetRight = 0.0;
  std::string dialogCaption, dialogDescription;
  std::vector<std::string> listing;
};

}  // namespace

TEST_F(TireLoadCommandsTest, TheSearchFindsThePositionWhoseLoadsItWasGiven) {
  SolveAt(-0.4, 1.2);
  targetLeft = g().Measured.TireLoad[1], targetRight = g().Measured.TireLoad[0];
  ASSERT_GT(std::fabs(targetLeft - targetRight), 1.0);  // the roll loads one side
  SolveAt(0.0, 0.0);
  messages->answers = {platform::Answer::Yes, platform::Answer::Yes};  // interpolate; show the steps
  ComputeCompoundTireLoads(*this);
  EXPECT_EQ(dialogCaption, "Get Tire Loads");
  EXPECT_TRUE(dialogDescription.starts_with("Current Tire Loads are "));
  ASSERT_EQ(messages->Questions().size(), 2u);
  EXPECT_EQ(messages->Questions()[0], "Do Interpolation when appropriate?");
  EXPECT_TRUE(messages->Questions()[1].starts_with("Iteration ")) << messages->Questions()[1];
  EXPECT_NEAR(g().Measured.TireLoad[1], targetLeft, kTireLoadTolerance);
  EXPECT_NEAR(g().Measured.TireLoad[0], targetRight, kTireLoadTolerance);
  EXPECT_NEAR(MainWindowState.Compute.Ride, -0.4, 1e-3);
  EXPECT_NEAR(MainWindowState.Compute.Roll, 1.2, 1e-3);
  // The file stays solved at the answer, and the steps were listed.
  EXPECT_EQ(g().Current_Ride, MainWindowState.Compute.Ride);
  ASSERT_GE(listing.size(), 3u);
  EXPECT_TRUE(listing[0].starts_with("SolveCompoundTireLoads for "));
}

TEST_F(TireLoadCommandsTest, ACancelledDialogStillAsksAboutInterpolationAndSolvesNothing) {
  acceptDialog = false;
  const double rideBefore = g().Current_Ride;
  const int storedBefore = g().tResults->GetNumberPoints();
  ComputeCompoundTireLoads(*this);
  ASSERT_EQ(messages->Questions().size(), 1u);
  EXPECT_EQ(messages->Questions()[0], "Do Interpolation when appropriate?");
  EXPECT_EQ(g().tResults->GetNumberPoints(), storedBefore);
  EXPECT_EQ(g().Current_Ride, rideBefore);
  EXPECT_TRUE(listing.empty());
}

TEST_F(TireLoadCommandsTest, BothCommandsRefuseWithoutSpringsOrOutsideKeyboardMode) {
  struct tCase {
    const char* name;
    bool spring;
    int mode;
    std::string message;
  };
  const tCase cases[] = {
      {"no spring", false, 1, "The suspension must have a Spring "},
      {"solve for spring", true, 11, "Select Compute: Keynoard or Solve for Ride and Roll"},
  };
  for (const tCase& c : cases) {
    for (void (*command)(tMainWindowHooks&) : {&ComputeCompoundTireLoads, &ComputeLoadDerivatives}) {
      g().Want_Spring = c.spring;
      MainWindowState.Compute.CurrentCompute = c.mode;
      messages->log.clear();
      command(*this);
      ASSERT_EQ(messages->Messages().size(), 1u) << c.name;
      EXPECT_TRUE(messages->Messages()[0].starts_with(c.message)) << messages->Messages()[0];
      EXPECT_TRUE(messages->Questions().empty()) << c.name;
      EXPECT_TRUE(dialogCaption.empty()) << c.name;
    }
  }
}

TEST_F(TireLoadCommandsTest, TheLoadDerivativesDifferenceRideAndRollAndReturnToTheBasePosition) {
  SolveAt(0.5, 0.0);
  const double baseLeft = g().Measured.TireLoad[1], baseRight = g().Measured.TireLoad[0];
  ComputeLoadDerivatives(*this);
  EXPECT_EQ(MainWindowState.Compute.Ride, 0.5);
  EXPECT_EQ(MainWindowState.Compute.Roll, 0.0);
  EXPECT_EQ(g().Current_Ride, 0.5);
  EXPECT_NEAR(g().Measured.TireLoad[1], baseLeft, 1e-6);
  EXPECT_NEAR(g().Measured.TireLoad[0], baseRight, 1e-6);
  const auto line = [&](const std::string& head) -> double {
    for (const std::string& text : listing)
      if (text.starts_with(head)) return std::stod(text.substr(head.size()));
    ADD_FAILURE() << "no line " << head;
    return 0.0;
  };
  ASSERT_FALSE(listing.empty());
  EXPECT_EQ(listing[0], "Tire Load derivatives:");
  // Symmetric car: ride loads both tires alike, roll moves load from one side to the other.
  const double leftPerRide = line("Left Tire Load deriv    ");
  EXPECT_NE(leftPerRide, 0.0);
  EXPECT_NEAR(line("Right Tire Load deriv   "), leftPerRide, 1e-3 * std::fabs(leftPerRide));
  // The finite differences agree with the spring model's rates to a few per cent.
  const double modelPerRide = line("dLoad Left  / dRide ");
  EXPECT_NEAR(leftPerRide, modelPerRide, 0.05 * std::fabs(modelPerRide));
}
