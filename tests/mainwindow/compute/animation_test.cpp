// The animation driven tick by tick as the 50 ms timer would drive it: a path run solves
// and draws each position once and in order, a tick that arrives while a redraw is still
// running is let pass, the delay sets the ticks between steps, and the keyboard panel's
// keys step ride and roll.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/geometry_record.h"
#include "mainwindow/compute/animation.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/shell/animation_steps.h"
#include "mainwindow/state/delay_timer.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"
#include "views/vehicle_dynamics_state.h"

namespace {

// Steps the animation without a window or a real clock, by calling the timer handler once for each
// tick. A test loads a car and a path, sets the delay and starts a run; each step then solves a
// position and asks for a redraw, which is recorded with the position's name and the ride found in
// the geometry. DelayExec in the global MainWindowState says which run is active, and a value of
// zero or less means none. The final test needs none of this and checks only how frame files are
// named.
struct tDrawn {
  std::string name;
  double ride;
};

// The fixture is also the hooks object, so passing *this to the animation calls brings their
// redraw and progress requests back here.
class AnimationTest : public ::testing::Test, public tMainWindowHooks {
protected:
  void SetUp() override { InstallSolver(); }

  void OpenCar() {
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem";
    ASSERT_TRUE(LoadGeometryFile(false, *this));
    auto& c = MainWindowState.Compute;
    c.CurrentCompute = c.DefaultCompute = c.CurrentCompCheck = 1;
    // Drops anything the load drew or said, so the counts in a test start from nothing.
    drawn.clear();
    messages->log.clear();
  }
  // A path of `count` ride positions named P0, P1, ... at rides 0.2, 0.4, ...
  void OpenPath(int count) {
    for (int i = 0; i < count; ++i)
      MainWindowState.Path.AddCurrent(0, "P" + std::to_string(i), 0.2 * (i + 1), 0.0, 0.0, 0.0, 0.0, 0.0);
    // Marks the path open without reading a file. The Animate button looks at this flag first and
    // at the number of entries after it.
    MainWindowState.PathOpen = true;
  }
  // Ticks until the animation stops or `limit` ticks have passed; the ticks counted.
  int TickUntilStopped(int limit) {
    int ticks = 0;
    // The limit ends the wait for a run that does not stop by itself, such as the loop. A result
    // equal to `limit` may therefore mean the run was still active.
    while (MainWindowState.DelayExec > 0 && ticks < limit) {
      DelayTimerTimer(*this);
      ++ticks;
    }
    return ticks;
  }
  std::vector<std::string> DrawnNames() const {
    std::vector<std::string> names;
    for (const tDrawn& d : drawn) names.push_back(d.name);
    return names;
  }

  void PaintFiles() override {
    auto& st = MainWindowState;
    drawn.push_back({st.Compute.PositionName, st.GeoFile(1).Geometry().Current_Ride});
    ++paintDepth;
    // A tick of the timer arriving while this redraw runs.
    if (tickDuringRedraw) DelayTimerTimer(*this);
    --paintDepth;
  }
  // Copies the flag at the moment of the call, so the tests see what the hooks were last told, not
  // the present state.
  void ShowAnimationProgress() override { progressShown = MainWindowState.ShowProgressBar; }

  platform::ScopedScriptedMessages messages;
  std::vector<tDrawn> drawn;
  int paintDepth = 0;
  // When set, each redraw fires a tick from inside itself. If that tick took a step, it would
  // redraw again before the first redraw had finished and add extra entries to `drawn`.
  bool tickDuringRedraw = false;
  bool progressShown = false;
};

TEST_F(AnimationTest, APathPassSolvesAndDrawsEachPositionOnceInOrderAndSkipsTicksDuringARedraw) {
  OpenCar();
  OpenPath(5);
  tickDuringRedraw = true;
  SetAnimationDelay(tDelayChoice::Live, *this);  // 100 ms: a step every second tick
  StartPathPass(*this);
  EXPECT_TRUE(progressShown);
  EXPECT_EQ(MainWindowState.DelayExec, kPathPass);
  // Counts only the ticks sent from the helper, not those fired inside redraws. A total of 12 thus
  // also shows that the inner ticks do not shorten the delay.
  const int ticks = TickUntilStopped(100);
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"P0", "P1", "P2", "P3", "P4"}));
  // Each drawing showed its own position, solved.
  for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_DOUBLE_EQ(drawn[i].ride, 0.2 * static_cast<double>(i + 1));
  // Two ticks a step: five positions and the step that ends the run.
  EXPECT_EQ(ticks, 2 * 6);
  EXPECT_EQ(MainWindowState.DelayExec, kNoAnimation);
  EXPECT_FALSE(progressShown);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(AnimationTest, TheDelaySetsTheTicksBetweenSteps) {
  struct tCase {
    tDelayChoice choice;
    int delay, normal, ticksBetweenSteps;
  };
  // The ticks are the delay divided by the 50 ms period: 250 gives 5 and 5000 gives 100. None asks
  // for 10 ms, less than one period, and still takes one tick.
  const tCase cases[] = {{tDelayChoice::None, 10, 2000, 1},  {tDelayChoice::Live, 100, 100, 2},
                         {tDelayChoice::Quarter, 250, 250, 5}, {tDelayChoice::Two, 2000, 2000, 40},
                         {tDelayChoice::Five, 5000, 5000, 100}};
  OpenCar();
  OpenPath(2);
  for (const tCase& c : cases) {
    // Set again for each case because every choice but None overwrites it with its own delay,
    // while None must leave the 2000 alone.
    MainWindowState.NormalAnimationDelay = 2000;
    SetAnimationDelay(c.choice, *this);
    EXPECT_EQ(MainWindowState.AnimationDelay, c.delay);
    EXPECT_EQ(MainWindowState.NormalAnimationDelay, c.normal);
    drawn.clear();
    StartPathPass(*this);
    // Waits for the first drawing without counting, since the interval measured is the one from
    // the first drawing to the second.
    for (int tick = 0; tick < 1000 && drawn.empty(); ++tick) DelayTimerTimer(*this);
    ASSERT_EQ(drawn.size(), 1u);
    int ticks = 0;
    while (drawn.size() == 1 && ticks < 1000) {
      DelayTimerTimer(*this);
      ++ticks;
    }
    EXPECT_EQ(ticks, c.ticksBetweenSteps) << c.delay;
    // Lets the pass run out, so the next case starts with no animation active.
    TickUntilStopped(1000);
  }
}

TEST_F(AnimationTest, TheAnimateButtonLoopsOverThePathUntilItIsPressedAgain) {
  AnimateButtonClick(*this);
  EXPECT_EQ(messages->Messages().back(), "You must Open a Path file before doing Animation.");
  OpenCar();
  // Open but without entries, which is refused with a different message from the one for no path
  // at all.
  MainWindowState.PathOpen = true;
  MainWindowState.Display.PathFileName = "empty.pth";
  AnimateButtonClick(*this);
  EXPECT_EQ(messages->Messages().back(), "The path \"empty.pth has no entries.");
  EXPECT_EQ(MainWindowState.DelayExec, kNoAnimation);

  OpenPath(2);
  SetAnimationDelay(tDelayChoice::None, *this);
  StartPathPass(*this);
  DelayTimerTimer(*this);
  // A stop leaves a path pass running; the button turns it into the loop.
  StopAnimation();
  EXPECT_EQ(MainWindowState.DelayExec, kPathPass);
  AnimateButtonClick(*this);
  EXPECT_EQ(MainWindowState.DelayExec, kPathLoop);
  EXPECT_EQ(MainWindowState.CurrentForm, 4);
  drawn.clear();
  for (int tick = 0; tick < 5; ++tick) DelayTimerTimer(*this);
  // The loop begins again at P0 although the pass had already taken a step. It wraps straight
  // after P1, so five ticks give five drawings.
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"P0", "P1", "P0", "P1", "P0"}));
  AnimateButtonClick(*this);
  EXPECT_EQ(MainWindowState.DelayExec, kNoAnimation);
  EXPECT_EQ(MainWindowState.DelayIndex, -1);
  EXPECT_FALSE(progressShown);
  // A tick after the stop must draw nothing, so the count stays at five.
  DelayTimerTimer(*this);
  EXPECT_EQ(drawn.size(), 5u);
}

TEST_F(AnimationTest, ThePathsSolveForOptionsBecomeTheComputeModeAndTheirTargetsTheKeyboardValues) {
  auto& c = MainWindowState.Compute;
  // For this option the left target 11.5 ends up in Ride and the right target 12.25 in Roll.
  c.MasterOption = 12;
  c.LeftValue = 11.5;
  c.RightValue = 12.25;
  UpdateMasterControls(*this);
  EXPECT_EQ(c.CurrentCompute, 12);
  EXPECT_EQ(c.Ride, 11.5);
  EXPECT_EQ(c.Roll, 12.25);
  c.MasterOption = 18;
  // Made different from LeftValue, which is still 11.5, so that a wrong copy for option 18 would
  // show.
  c.Ride = 1.0;
  UpdateMasterControls(*this);
  EXPECT_EQ(c.CurrentCompute, 18);
  EXPECT_EQ(c.Ride, 1.0);  // not a solve-for target
  c.MasterOption = 5;
  UpdateMasterControls(*this);
  // An unknown option is reported and the previous mode, 18, stays in force.
  EXPECT_EQ(c.CurrentCompute, 18);
  EXPECT_EQ(messages->Messages().back(), "RazOvuva  UpdateMasterControls unknown MasterOption=5");
}

TEST_F(AnimationTest, TheArrowKeysStepRideAndRollWithoutComputingAndEnterComputes) {
  OpenCar();
  auto& c = MainWindowState.Compute;
  const double solvedRide = MainWindowState.GeoFile(1).Geometry().Current_Ride;
  struct tCase {
    int code;
    double ride, roll;
  };
  MainWindowState.UpDownStep = 0.125;  // the up-down step of eighths
  // The cases build on each other: ride goes 0.125, 0.25 and back to 0.125, then roll goes to 0.1
  // and back to 0. Codes 38 and 40 are up and down, 39 and 37 right and left. Roll moves by 0.1,
  // not by UpDownStep.
  const tCase steps[] = {{38, 0.125, 0.0}, {38, 0.25, 0.0}, {40, 0.125, 0.0}, {39, 0.125, 0.1}, {37, 0.125, 0.0}};
  for (const tCase& step : steps) {
    tStepKey key;
    ASSERT_TRUE(StepKeyOfCode(step.code, key));
    KeyboardStep(key, *this);
    EXPECT_DOUBLE_EQ(c.Ride, step.ride) << step.code;
    EXPECT_NEAR(c.Roll, step.roll, 1e-12) << step.code;
  }
  EXPECT_TRUE(drawn.empty());
  EXPECT_EQ(MainWindowState.GeoFile(1).Geometry().Current_Ride, solvedRide);
  tStepKey key;
  EXPECT_FALSE(StepKeyOfCode(65, key));
  ASSERT_TRUE(StepKeyOfCode(13, key));
  // Enter solves with the ride the arrow keys left behind, so the one drawing shows 0.125.
  KeyboardStep(key, *this);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_DOUBLE_EQ(drawn[0].ride, 0.125);
}

TEST_F(AnimationTest, TheExplanationStepsThroughItsThirteenStepsAndKeepsTheLastOnScreen) {
  OpenCar();
  SetAnimationDelay(tDelayChoice::None, *this);
  StartExplanationSteps(*this);
  EXPECT_EQ(VehicleDynamics.ExplanationFlag, 1);
  std::vector<int> steps;
  for (int tick = 0; tick < 20 && MainWindowState.DelayExec > 0; ++tick) {
    DelayTimerTimer(*this);
    // The state is tested again after the tick, so the fourteenth tick, which ends the run, adds
    // no step to the list.
    if (MainWindowState.DelayExec > 0) steps.push_back(VehicleDynamics.ExplanationStep);
  }
  EXPECT_EQ(steps.size(), 13u);
  EXPECT_EQ(steps.front(), 1);
  EXPECT_EQ(steps.back(), kLastExplanationStep);
  EXPECT_EQ(drawn.size(), 13u);
  // Unlike a path pass, the explanation leaves the progress display on when it ends.
  EXPECT_TRUE(progressShown);
  // An unknown state is said once and ends the run: the next tick says nothing.
  MainWindowState.DelayExec = 7;
  DelayTimerTimer(*this);
  EXPECT_EQ(messages->Messages().back(), "DelayedExecution has unknown DelayExec=7");
  EXPECT_LE(MainWindowState.DelayExec, 0);
  const std::size_t said = messages->Messages().size();
  DelayTimerTimer(*this);
  EXPECT_EQ(messages->Messages().size(), said);
}

TEST(AnimationFrames, FrameNamesCarryFourDigitsAndOnlyAnUpperCaseExtensionWrites) {
  platform::ScopedScriptedMessages messages;
  // The number is padded to four digits and put before the extension, so 7 becomes 0007 and 4567
  // is used as it is.
  EXPECT_EQ(JpegFrameFileName("/tmp/S.JPG", 7), "/tmp/S0007.JPG");
  EXPECT_EQ(JpegFrameFileName("/tmp/S.JPG", 123), "/tmp/S0123.JPG");
  EXPECT_EQ(JpegFrameFileName("/tmp/S.JPG", 4567), "/tmp/S4567.JPG");
  EXPECT_EQ(JpegFrameFileName("/tmp/shots.JPG/S.JPG", 7), "/tmp/shots.JPG/S0007.JPG");  // the file's own ".JPG"
  EXPECT_EQ(JpegFrameFileName("/tmp/shots.JPG/S.jpg", 7), "");
  EXPECT_EQ(JpegFrameFileName("/tmp/S.jpg", 7), "");
  EXPECT_EQ(JpegFrameFileName("", 7), "");
  // A lower-case extension or an empty name gives an empty result without a message. Only a number
  // that no longer fits in four digits is reported.
  EXPECT_TRUE(messages->Messages().empty());
  EXPECT_EQ(JpegFrameFileName("/tmp/S.JPG", 10000), "");
  EXPECT_EQ(messages->Messages().back(),
            "The creation of Jpeg files is limited to 9999 points.\nThis is file number 10000");
}

}  // namespace
