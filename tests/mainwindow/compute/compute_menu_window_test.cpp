// The Compute menu as a user drives it: a ride iteration through the iteration limits
// dialog, whose stored positions agree with single computations; a cancelled or refused
// dialog that computes nothing; the modes the menu chooses; and every item either joined
// to its command or disabled with the reason.

#include <QAction>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <cmath>
#include <gmock/gmock.h>

#include "core/data_array.h"
#include "core/forms/dialog_form.h"
#include "core/small_dialogs.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/shell/menu_table.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "core/forms/number_edit.h"
#include "tests/support/form_driver.h"
#include "tests/support/typing.h"

using testing_support::Child;
using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;
using testing_support::Type;
using ::testing::HasSubstr;

namespace {

constexpr int kCamberRight = 3, kCamberLeft = 4;

class ComputeMenuTest : public MainWindowTest {
protected:
  std::unique_ptr<TMainForm> OpenCar() {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
    EXPECT_EQ(MainWindowState.nGeoFiles, 1);
    messages->log.clear();
    return window;
  }
  TSuspensionGeometryRecord& g() { return MainWindowState.GeoFile(1).Geometry(); }
  // The vector of stored position k.
  std::vector<double> Stored(int k) {
    std::vector<double> vector(static_cast<std::size_t>(g().tResults->GetVectorLength()));
    EXPECT_TRUE(g().tResults->GetVector(k, vector)) << k;
    return vector;
  }
};

// Types a ride row into the limits dialog.
void TypeRide(QDialog& form, const char* start, const char* finish, const char* step) {
  Type(form, "RideStartEdit", start);
  Type(form, "RideFinishEdit", finish);
  Type(form, "RideDeltaEdit", step);
}

}  // namespace

TEST_F(ComputeMenuTest, ARideIterationStoresNinePositionsWhoseCamberAgreesWithSingleComputations) {
  auto window = OpenCar();
  ScopedFormScript script([](QDialog& form) {
    EXPECT_EQ(form.windowTitle(), "Set Iterative limits");
    EXPECT_TRUE(Child<QWidget>(form, "RideIterationPanel").isVisible());
    EXPECT_FALSE(Child<QWidget>(form, "RollIterationPanel").isVisible());
    EXPECT_TRUE(Child<QWidget>(form, "RollValuePanel").isVisible());
    TypeRide(form, "-2", "2", "0.5");
    EXPECT_EQ(Child<QLabel>(form, "RideCountLabel").text(), "9 values");
    EXPECT_EQ(Child<QLabel>(form, "StatusBar1").text(), "9 iterations");
    Click(form, "ComputeButton");
  });
  Run(*window, "ComputeRideMenu");
  ASSERT_EQ(script.Shown(), std::vector<std::string>{"GetIterForm"});
  EXPECT_TRUE(messages->Questions().empty()) << messages->Questions().front();
  // The run went back to the keyboard position and stored it after the nine.
  EXPECT_EQ(MainWindowState.Compute.CurrentCompute, 1);
  EXPECT_EQ(MainWindowState.DataGraphXVariable, 0);
  ASSERT_EQ(g().tResults->GetNumberPoints(), 9);
  // The limits became file 1's and the program's.
  EXPECT_EQ(g().Ride_Start, -2.0);
  EXPECT_EQ(MainWindowState.Iteration.Ride[1], 2.0);

  std::vector<std::vector<double>> swept;
  for (int k = 0; k < 9; ++k) swept.push_back(Stored(k));
  for (int k = 0; k < 9; ++k) {
    const double ride = -2.0 + 0.5 * k;
    EXPECT_NEAR(swept[k][0], ride, 1e-12) << k;
    MainWindowState.Compute.Ride = ride;
    MainWindowState.Compute.Roll = 0.0;
    Click(*window, "ComputeButton");
    EXPECT_NEAR(g().Results_Vector[kCamberRight], swept[k][kCamberRight], 1e-6) << ride;
    // A symmetric car at zero roll: both sides alike.
    EXPECT_NEAR(swept[k][kCamberLeft], swept[k][kCamberRight], 1e-6) << ride;
  }
  // Camber changes with ride: the sweep is no repetition of one position.
  EXPECT_GT(std::fabs(swept[8][kCamberRight] - swept[0][kCamberRight]), 0.1);
}

// A step typed key by key that reads as 10000 on the way and ends beyond every figure:
// the step from before stays in force for the count, and Compute waits naming the box.
TEST_F(ComputeMenuTest, ARefusedStepKeepsTheStepBeforeItAndComputeWaits) {
  auto window = OpenCar();
  const int storedBefore = g().tResults->GetNumberPoints();
  ScopedFormScript script([&](QDialog& form) {
    TypeRide(form, "-2", "2", "0.5");
    testing_support::Leave(form, "RideDeltaEdit");
    auto& step = Child<TNumberEdit>(form, "RideDeltaEdit");
    testing_support::TypeKeyByKey(step, "1e400");
    testing_support::LeaveWithTab(step);
    EXPECT_EQ(step.Value(), 0.5);
    EXPECT_EQ(Child<QLabel>(form, "RideCountLabel").text(), "9 values");
    EXPECT_THAT(messages->Messages(), ::testing::ElementsAre(step.Refusal()));
    messages->log.clear();
    Click(form, "ComputeButton");
    EXPECT_TRUE(form.isVisible());
    EXPECT_THAT(messages->Messages(), ::testing::ElementsAre(HasSubstr("\"by\"")));
    Click(form, "CancelButton");
  });
  Run(*window, "ComputeRideMenu");
  EXPECT_EQ(g().tResults->GetNumberPoints(), storedBefore);
}

// A step of 0 sweeps nowhere: typed key by key it is refused in its box as the box is left,
// said once, and the step, count and total before it stay; a step whose first key is 0 is
// taken whole. A file's own step of 0 is the step before an edit like any other.
TEST_F(ComputeMenuTest, AStepOfZeroIsRefusedInItsBoxAndTheCountBeforeItStays) {
  auto window = OpenCar();
  const double fileStep = g().Ride_Delta;
  ScopedFormScript script([&](QDialog& form) {
    TypeRide(form, "-2", "2", "0.5");
    testing_support::Leave(form, "RideDeltaEdit");
    auto& step = Child<TNumberEdit>(form, "RideDeltaEdit");
    const auto count = [&] { return Child<QLabel>(form, "RideCountLabel").text().toStdString(); };
    const auto total = [&] { return Child<QLabel>(form, "StatusBar1").text().toStdString(); };
    const struct {
      const char* typed;
      const char* count;  // nullptr: refused, the count before it stays
    } cases[] = {{"0", nullptr},        {"0.00005", nullptr}, {"-0.0001", nullptr},
                 {"0.25", "17 values"}, {"0", nullptr},       {"-0.5", "9 values"}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.typed);
      const double before = step.Value();
      const std::string countBefore = count(), totalBefore = total();
      messages->log.clear();
      testing_support::TypeKeyByKey(step, c.typed);
      testing_support::LeaveWithTab(step);
      if (c.count) {
        EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
        EXPECT_EQ(count(), c.count);
        continue;
      }
      EXPECT_THAT(messages->Messages(),
                  ::testing::ElementsAre(std::string("The Ride step must be more than 0.0001 either way: ") + c.typed +
                                         " was not taken."));
      EXPECT_EQ(step.Value(), before);
      EXPECT_EQ(count(), countBefore);
      EXPECT_EQ(total(), totalBefore);
    }
    Click(form, "CancelButton");
  });
  Run(*window, "ComputeRideMenu");
  EXPECT_EQ(g().Ride_Delta, fileStep);

  // From a file's step of 0: an edit that ends refused gives the file's step back, not the
  // step typed on the way.
  g().Ride_Delta = 0.0;
  ScopedFormScript fromZero([&](QDialog& form) {
    auto& step = Child<TNumberEdit>(form, "RideDeltaEdit");
    messages->log.clear();
    testing_support::TypeKeyByKey(step, "0.5");
    testing_support::TypeKeyByKey(step, "-");
    testing_support::LeaveWithTab(step);
    EXPECT_THAT(messages->Messages(), ::testing::ElementsAre(step.Refusal()));
    EXPECT_EQ(step.Value(), 0.0);
    EXPECT_EQ(Child<QLabel>(form, "RideCountLabel").text(), "N/A values");
    Click(form, "CancelButton");
  });
  Run(*window, "ComputeRideMenu");
}

TEST_F(ComputeMenuTest, ACancelledDialogComputesNothingAndRefusedLimitsKeepItOpen) {
  auto window = OpenCar();
  const int storedBefore = g().tResults->GetNumberPoints();
  const double startBefore = g().Ride_Start;
  // Cancel after typing: nothing is computed and file 1's limits stay.
  {
    ScopedFormScript script([](QDialog& form) {
      TypeRide(form, "-3", "3", "0.5");
      Click(form, "CancelButton");
    });
    Run(*window, "ComputeRideMenu");
  }
  EXPECT_EQ(g().tResults->GetNumberPoints(), storedBefore);
  EXPECT_EQ(g().Ride_Start, startBefore);
  EXPECT_EQ(MainWindowState.Compute.CurrentCompute, 1);
  // A grid shows both its sweeps and leaves the data graphs' variable alone.
  MainWindowState.DataGraphXVariable = 2;
  {
    ScopedFormScript script([](QDialog& form) {
      EXPECT_TRUE(Child<QWidget>(form, "RideIterationPanel").isVisible());
      EXPECT_TRUE(Child<QWidget>(form, "RollIterationPanel").isVisible());
      EXPECT_FALSE(Child<QWidget>(form, "RideValuePanel").isVisible());
      EXPECT_TRUE(Child<QWidget>(form, "SteerValuePanel").isVisible());
      Click(form, "CancelButton");
    });
    Run(*window, "ComputeRideAndRollMenu");
  }
  EXPECT_EQ(MainWindowState.DataGraphXVariable, 2);
  EXPECT_EQ(g().tResults->GetNumberPoints(), storedBefore);

  // Limits that give no positions (a file's own step of 0), or more than the store holds,
  // are refused with the reason, and the dialog stays open until they are mended.
  const int capacity = g().tResults->GetPointCapacity();
  g().Ride_Delta = 0.0;
  ScopedFormScript script([&](QDialog& form) {
    EXPECT_EQ(Child<QLabel>(form, "RideCountLabel").text(), "N/A values");
    Click(form, "ComputeButton");
    EXPECT_TRUE(form.isVisible());
    TypeRide(form, "-100", "100", "0.01");
    Click(form, "ComputeButton");
    EXPECT_TRUE(form.isVisible());
    TypeRide(form, "-1", "1", "1");
    Click(form, "ComputeButton");
  });
  Run(*window, "ComputeRideMenu");
  // The refusals come first; the run's own notes on the car may follow them.
  const std::vector<std::string> shown = messages->Messages();
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[0], "The Ride step is zero: the limits give no positions.");
  EXPECT_EQ(shown[1], "The limits give 20001 positions; the results store holds " + std::to_string(capacity) + ".");
  EXPECT_EQ(g().tResults->GetNumberPoints(), 3);  // three positions, then the keyboard's
}

TEST_F(ComputeMenuTest, TheSolveForItemsChooseTheirModesAfterTheirChecks) {
  auto window = StartWindow();
  // Without a file each says so and leaves the mode.
  Run(*window, "ComputeClearanceMenu");
  EXPECT_EQ(messages->Messages(),
            std::vector<std::string>{"RazOvuva  You must open a Geometry file before computing Clearance."});
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  g().Want_Clearance = false;
  struct tCase {
    const char* item;
    int mode;  // the mode after the command; 1: unchanged
    bool refused;
  };
  const tCase cases[] = {
      {"ComputeSpringMenu", 11, false},       {"ComputeShockMenu", 12, false},
      {"ComputeWheelTravelMenu", 16, false},  {"ComputeClearanceMenu", 1, true},
      {"Compute3clearLeftMenu", 1, true},     {"Compute3clearRightMenu", 42, false},
      {"ComputeLoadMenu", 15, false},         {"ComputeWattsLinkMenu", 19, false},
  };
  for (const tCase& c : cases) {
    auto& compute = MainWindowState.Compute;
    compute.CurrentCompute = compute.DefaultCompute = compute.CurrentCompCheck = 1;
    messages->log.clear();
    Run(*window, c.item);
    EXPECT_EQ(compute.CurrentCompute, c.mode) << c.item;
    if (c.refused) {
      ASSERT_EQ(messages->Messages().size(), 1u) << c.item;
      EXPECT_TRUE(messages->Messages()[0].starts_with("The Feature file does NOT have Clearance values"));
    } else {
      EXPECT_EQ(MainWindowState.CurrentForm, 4) << c.item;
      EXPECT_TRUE(messages->log.empty()) << c.item << ": " << messages->Texts().front();
    }
  }
  // The steering modes ask for the right steering angle; a cancel keeps it.
  tSmallDialogHooks steeringAngle;
  steeringAngle.InputReal = [](const std::string& caption, const std::string&, double& value) {
    EXPECT_EQ(caption, "Get Right Steering angle");
    value = 12.5;
    return true;
  };
  const tSmallDialogHooks previous = InstallSmallDialogHooks(steeringAngle);
  Run(*window, "ComputeSteeringShockMenu");
  InstallSmallDialogHooks(previous);
  EXPECT_EQ(MainWindowState.Compute.CurrentCompute, 17);
  EXPECT_EQ(MainWindowState.Compute.RightSteerTarget, 12.5);
  // Keyboard control brings back mode 1 and computes it.
  Run(*window, "ComputeKeyboardMenu");
  EXPECT_EQ(MainWindowState.Compute.CurrentCompute, 1);
  EXPECT_EQ(MainWindowState.Compute.CurrentCompCheck, 1);
}

// "Pitch angle ..." asks the pitch and shows it in the keyboard panel; a cancel keeps it.
// "Dax Paint Boxes" says where every paint box stands, in one box.
TEST_F(ComputeMenuTest, ThePitchAngleIsAskedAndThePaintBoxesCounted) {
  auto window = OpenCar();
  double answer = 1.25;
  bool confirm = true;
  tSmallDialogHooks pitch;
  pitch.InputReal = [&](const std::string& caption, const std::string& prompt, double& value) {
    EXPECT_EQ(caption, "Get Pitch Angle");
    EXPECT_EQ(prompt, "Current Pitch Angle is      0.000");
    value = answer;
    return confirm;
  };
  const tSmallDialogHooks previous = InstallSmallDialogHooks(pitch);
  Run(*window, "ComputePitchAngleMenu");
  EXPECT_EQ(MainWindowState.Compute.Pitch, 1.25);
  EXPECT_EQ(qobject_cast<QLineEdit*>(window->ControlWidget("PitchEdit"))->text().trimmed().toStdString(), "1.250");
  confirm = false, answer = 3.0;
  pitch.InputReal = [&](const std::string&, const std::string&, double& value) {
    value = answer;
    return confirm;
  };
  InstallSmallDialogHooks(pitch);
  Run(*window, "ComputePitchAngleMenu");
  InstallSmallDialogHooks(previous);
  EXPECT_EQ(MainWindowState.Compute.Pitch, 1.25);

  messages->log.clear();
  Run(*window, "ComputePaintBoxes");
  ASSERT_EQ(messages->Messages().size(), 1u);
  const QWidget& box = *window->ControlWidget("PaintBox1");
  EXPECT_THAT(messages->Messages()[0],
              HasSubstr("Census of PaintBoxes, part One\r\nPaintBox1 Visible " + std::to_string(box.x()) + " " +
                        std::to_string(box.y()) + " " + std::to_string(box.width()) + " " +
                        std::to_string(box.height())));
  EXPECT_THAT(messages->Messages()[0], HasSubstr("Census of PaintBoxes, part Two\r\nPlanView "));
  EXPECT_THAT(messages->Messages()[0], HasSubstr("SimPaint  not Visible"));
}

TEST_F(ComputeMenuTest, EveryComputeItemRunsOrIsDisabledWithItsReason) {
  auto window = OpenCar();
  int joined = 0, waiting = 0;
  for (const tMenuEntry& entry : ComputeMenuTable()) {
    if (entry.Level == 0 && std::string(entry.Name) == "VehicleSubMenu") break;
    if (entry.Level == 0 || IsSeparator(entry) || window->Menu(entry.Name)) continue;
    QAction* action = window->Command(entry.Name);
    ASSERT_NE(action, nullptr) << entry.Name;
    if (window->HasCommand(entry.Name)) {
      ++joined;
      // Qt's own tip is the text without its '&' and its closing "...".
      const QString ownTip = action->text().remove('&').remove("...").trimmed();
      EXPECT_TRUE(action->toolTip().isEmpty() || action->toolTip().trimmed() == ownTip) << entry.Name;
    } else {
      ++waiting;
      EXPECT_FALSE(action->isEnabled()) << entry.Name;
      EXPECT_TRUE(action->statusTip().startsWith("Needs ") || action->statusTip() == kNoActionHint) << entry.Name;
    }
  }
  EXPECT_GE(joined, 28);
  EXPECT_GT(waiting, 0);
  EXPECT_TRUE(window->UnknownNames().empty()) << *window->UnknownNames().begin();
}

// Iterations asked for before any is chosen, the control dialogs closed with Escape and
// then the file edited and computed: the user is told once what to do, and no box speaks
// of the program's own state.
TEST_F(ComputeMenuTest, IterationsBeforeAnyIsChosenThenAnEditShowNoInternalBox) {
  auto window = OpenCar();
  MainWindowState.Iteration.Mode = -1;
  ScopedFormScript script([](QDialog& dialog) { dialog.reject(); });
  Run(*window, "ComputeIterationMenu");
  // The control dialog, and no iteration after it.
  EXPECT_EQ(script.Shown(), std::vector<std::string>{"Geometry2controlForm"});
  Run(*window, "UtilityGeometry2dialog");
  Run(*window, "FilesEditOneMenu");
  Click(*window, "ComputeButton");
  const std::vector<std::string> texts = messages->Texts();
  ASSERT_EQ(texts.size(), 1u) << ::testing::PrintToString(texts);
  EXPECT_THAT(texts[0], ::testing::StartsWith("You must select the Iterations you wish before running them."));
  EXPECT_EQ(MainWindowState.Compute.CurrentCompute, 1);
}
