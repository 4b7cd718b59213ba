// The animation and the 3-D view in the window, driven as a user drives them: the
// Animate button runs the path with the timer ticked by hand, the arrow keys step the
// keyboard panel, and a user view outlives a restart of the program.

#include <functional>

#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "core/forms/up_down.h"
#include "core/small_dialogs.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/shell/animation_steps.h"
#include "mainwindow/state/delay_timer.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/program_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;

namespace {

// Opens a main window with one car file and checks what the animation, the arrow keys and stored
// views do to it. OpenCar stops the delay timer, so time moves in these tests when they call
// DelayTimerTimer themselves. Input goes through menu names, buttons and key events; results are
// read both from the controls and from the global MainWindowState. That state outlives a window,
// so a test that opens a car a second time calls ResetProgramState first.
class AnimationWindowTest : public MainWindowTest {
protected:
  // The caller owns the window, and the end of its scope destroys it. The loop over runs and the
  // restart test rely on this to be rid of one window before the state is reset for the next.
  std::unique_ptr<TMainForm> OpenCar() {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
    // The test is the clock.
    window->DelayTimer->stop();
    // Whatever opening the file reported is dropped here, so a later check for no messages covers
    // the test's own steps alone.
    messages->log.clear();
    return window;
  }
  // sendEvent delivers the event before it returns, so the state can be checked on the next line,
  // and the event may live on the stack. No key release is sent.
  static void PressKey(TMainForm& window, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
  }
  // The name must belong to a QLineEdit: for another kind of widget the cast gives null, which is
  // dereferenced at once.
  static QString Text(TMainForm& window, const char* edit) {
    return qobject_cast<QLineEdit*>(window.ControlWidget(edit))->text();
  }
};

TEST_F(AnimationWindowTest, TheAnimateButtonRunsThePathTickByTickAndStopsWhenPressedAgain) {
  auto window = OpenCar();
  for (int i = 0; i < 5; ++i)
    MainWindowState.Path.AddCurrent(0, "Step " + std::to_string(i), 0.1 * i, 0.0, 0.0, 0.0, 0.0, 0.0);
  // The steps went straight into the state without a path file being opened, so the flag is set by
  // hand as well.
  MainWindowState.PathOpen = true;
  Run(*window, "UtilityAnimationDelayNone");
  EXPECT_TRUE(window->Command("UtilityAnimationDelayNone")->isChecked());
  auto* animate = qobject_cast<QPushButton*>(window->ControlWidget("AnimateButton"));
  animate->click();
  auto* progress = qobject_cast<QProgressBar*>(window->ControlWidget("ProgressBar1"));
  EXPECT_TRUE(progress->isVisible());
  EXPECT_EQ(progress->maximum(), 5);
  // One tick for each of the five steps: the last is Step 4, whose ride is 0.1 * 4 = 0.4, and the
  // bar stands at its maximum of 5.
  for (int tick = 0; tick < 5; ++tick) DelayTimerTimer(*window);
  EXPECT_EQ(qobject_cast<QComboBox*>(window->ControlWidget("PathComboBox"))->currentText(), "Step 4");
  EXPECT_DOUBLE_EQ(MainWindowState.GeoFile(1).Geometry().Current_Ride, 0.4);
  EXPECT_EQ(progress->value(), 5);
  // The same button starts and stops. The run must still be on after its last step, or this press
  // would begin a new one instead of leaving kNoAnimation.
  animate->click();
  EXPECT_EQ(MainWindowState.DelayExec, kNoAnimation);
  EXPECT_FALSE(progress->isVisible());
  EXPECT_TRUE(messages->Messages().empty());
}

// Whatever ends a run that showed the progress bar, the bar goes and the picture takes
// back the room it lent it.
TEST_F(AnimationWindowTest, TheProgressBarGoesWhenARunEndsAndThePictureTakesItsRoomBack) {
  struct tRun {
    const char* name;
    std::function<void(TMainForm&)> start, finish;
  };
  // Ten ticks are more than the three steps need. The cap lets a run that never returns to
  // kNoAnimation fail the checks below instead of looping for ever.
  const auto tickToTheEnd = [](TMainForm& window) {
    for (int tick = 0; tick < 10 && MainWindowState.DelayExec != kNoAnimation; ++tick) DelayTimerTimer(window);
  };
  const auto press = [](TMainForm& window, const char* button) {
    qobject_cast<QPushButton*>(window.ControlWidget(button))->click();
  };
  // Each run pairs a way to start with a way to end: a second press, ticking until the mode falls
  // back, or nothing at all for the sweep, which has to be over when its command returns.
  const tRun runs[] = {
      {"animation stopped", [&](TMainForm& w) { press(w, "AnimateButton"); },
       [&](TMainForm& w) {
         DelayTimerTimer(w);
         press(w, "AnimateButton");
       }},
      {"path pass", [&](TMainForm& w) { Run(w, "ComputePathMenuShow"); }, tickToTheEnd},
      {"ride sweep",
       [&](TMainForm& w) {
         // The script must exist before the command runs, because the limits dialog opens inside
         // Run and is answered there.
         ScopedFormScript script([](QDialog& form) { testing_support::Click(form, "ComputeButton"); });
         Run(w, "ComputeRideMenu");
       },
       [](TMainForm&) {}},
  };
  for (const tRun& run : runs) {
    SCOPED_TRACE(run.name);
    // Clears the path steps and modes of the run before; without it the three steps added below
    // would come on top of the old ones.
    platform::ResetProgramState();
    auto window = OpenCar();
    for (int i = 0; i < 3; ++i)
      MainWindowState.Path.AddCurrent(0, "Step " + std::to_string(i), 0.1 * i, 0.0, 0.0, 0.0, 0.0, 0.0);
    MainWindowState.PathOpen = true;
    Run(*window, "UtilityAnimationDelayNone");
    auto* progress = qobject_cast<QProgressBar*>(window->ControlWidget("ProgressBar1"));
    const QWidget* picture = window->ControlWidget("PaintBox1");
    ASSERT_FALSE(progress->isVisible());
    // Measured while the bar is hidden, so this is the full height the picture must return to.
    const int height = picture->height();
    run.start(*window);
    run.finish(*window);
    EXPECT_FALSE(progress->isVisible()) << progress->text().toStdString();
    EXPECT_EQ(picture->height(), height);
  }
}

TEST_F(AnimationWindowTest, TheArrowKeysStepTheKeyboardPanelsRideAndRoll) {
  auto window = OpenCar();
  ASSERT_TRUE(window->Controls().All().at("KeyboardPanel").Visible);
  // Read before the first key, since the presses change the ride. The expected values are offsets
  // from wherever the panel starts.
  const double ride = MainWindowState.Compute.Ride, step = MainWindowState.UpDownStep;
  PressKey(*window, Qt::Key_Up);
  PressKey(*window, Qt::Key_Up);
  PressKey(*window, Qt::Key_Right);
  EXPECT_DOUBLE_EQ(MainWindowState.Compute.Ride, ride + 2 * step);
  EXPECT_DOUBLE_EQ(MainWindowState.Compute.Roll, 0.1);
  // The box must show the value as EditValueText writes it with three decimals; the roll below
  // shows the padding, 0.100 filled with blanks to eight characters.
  EXPECT_EQ(Text(*window, "RideEdit").toStdString(), EditValueText(ride + 2 * step, 3));
  EXPECT_EQ(Text(*window, "RollEdit"), "   0.100");
  // The position is computed on Enter only.
  EXPECT_NE(MainWindowState.GeoFile(1).Geometry().Current_Ride, ride + 2 * step);
  PressKey(*window, Qt::Key_Return);
  EXPECT_DOUBLE_EQ(MainWindowState.GeoFile(1).Geometry().Current_Ride, ride + 2 * step);
}

TEST_F(AnimationWindowTest, AUserViewStoredBeforeARestartIsRecalledWithTheSameAnglesAndScale) {
  double elevation = 0.0, rotation = 0.0, scale = 0.0;
  tSmallDialogHooks names;
  // Answers the request for a view name in place of a dialog; returning true confirms it.
  names.InputName = [](const std::string&, const std::string&, std::string& name) {
    name = "Three quarter";
    return true;
  };
  // The hooks are global, so the former set is kept and put back after the first window is gone.
  const tSmallDialogHooks previous = InstallSmallDialogHooks(names);
  {
    auto window = OpenCar();
    auto* elevationUpDown = static_cast<TUpDown*>(window->ControlWidget("ElevationUpDown"));
    // Two clicks take the elevation from 0 to 10, five degrees each. The scale has no fixed figure
    // here: the value reached is remembered and compared after the restart.
    elevationUpDown->UpButton->click();
    elevationUpDown->UpButton->click();
    static_cast<TUpDown*>(window->ControlWidget("ScaleUpDown"))->UpButton->click();
    testing_support::Type(*window, "RotationEdit", "135");
    elevation = MainWindowState.View.Elevation;
    rotation = MainWindowState.View.Rotation;
    scale = MainWindowState.View.ViewScale;
    EXPECT_EQ(elevation, 10.0);
    EXPECT_EQ(rotation, 135.0);
    Run(*window, "View3dDefine1");
    window->close();
  }
  InstallSmallDialogHooks(previous);
  // Stands for the restart: the first window is already destroyed, and the view held in memory
  // goes with the reset.
  platform::ResetProgramState();
  auto window = OpenCar();
  // Shows that the old angles are really gone, so the 10 degrees found after the recall can come
  // only from the stored view.
  EXPECT_EQ(MainWindowState.View.Elevation, 0.0);
  QAction* user = window->Command("View3dUser1");
  ASSERT_TRUE(user->isVisible());
  EXPECT_EQ(user->text(), "&1 Three quarter");
  // A spin left over from other work. The recall has to set it to 0 besides restoring the angles
  // and scale.
  MainWindowState.View.Spin = 20.0;
  Run(*window, "View3dUser1");
  EXPECT_DOUBLE_EQ(MainWindowState.View.Elevation, elevation);
  EXPECT_DOUBLE_EQ(MainWindowState.View.Rotation, rotation);
  EXPECT_DOUBLE_EQ(MainWindowState.View.ViewScale, scale);
  EXPECT_EQ(MainWindowState.View.Spin, 0.0);
  EXPECT_EQ(Text(*window, "ElevationEdit"), "    10.0");
  EXPECT_TRUE(messages->Messages().empty());
}

}  // namespace
