// A whole car in the main window moves as one: a roll or ride typed into the keyboard
// panel (or stepped by its up-downs) moves the rear files with the front ones, the rear
// links keep their lengths, and the rear data panel still sets the rear apart. Opened
// from a demonstration set and from the Rear menu beside a new front file. A suspension
// without steering ignores a steer value, opened alone or as the rear of a car.

#include <gmock/gmock.h>
#include <cmath>
#include <functional>
#include <numbers>
#include <span>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "core/data_array.h"
#include "core/forms/up_down.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/mouse_control.h"
#include "mainwindow/shell/animation_steps.h"
#include "mainwindow/state/delay_timer.h"
#include "mainwindow/state/main_window_state.h"
#include "suspension/current_points.h"
#include "suspension/solver_model.h"
#include "tests/mainwindow/support/main_window_fixture.h"

using testing_support::MainWindowTest;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

constexpr int kLeft = 100;  // a right point's left twin

void Type(TMainForm& window, const char* name, const char* text) {
  qobject_cast<QLineEdit*>(window.ControlWidget(name))->setText(text);
}
std::string Shown(TMainForm& window, const char* name) {
  return qobject_cast<QLineEdit*>(window.ControlWidget(name))->text().trimmed().toStdString();
}
void Press(TMainForm& window, const char* name) { qobject_cast<QPushButton*>(window.ControlWidget(name))->click(); }

double Distance(const tGeoPoint& a, const tGeoPoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

// The links of a rear whose lengths a solved position keeps, by the points at their ends.
struct tLink {
  int from, to;
};
const tLink kAxleLinks[] = {{1, 5}, {9, 8}, {1 + kLeft, 5 + kLeft}, {9 + kLeft, 8 + kLeft}, {72, 71}};
const tLink kArmLinks[] = {{1, 2}, {3, 2}, {4, 5}, {6, 5}, {1 + kLeft, 2 + kLeft}, {4 + kLeft, 5 + kLeft}};

// The solved rear: its links at their design lengths and its chassis rolled by `roll`
// degrees, read from a chassis point off the centre line and its left twin.
void ExpectRearSolvedAt(TSuspensionGeometryRecord& g, double roll, const std::string& where) {
  ASSERT_EQ(g.LoadStats, 99) << where << ": the rear was not solved";
  ASSERT_NE(g.Model, nullptr) << where;
  StoreComputedPoints(g, *g.Model);
  const auto& links = g.RearAxle_Type ? std::span<const tLink>(kAxleLinks) : std::span<const tLink>(kArmLinks);
  int checked = 0;
  for (const tLink& link : links) {
    if (g.CurrentPointCount[link.from] == 0 || g.CurrentPointCount[link.to] == 0) continue;
    ++checked;
    EXPECT_NEAR(Distance(g.CurrentPoints[link.from], g.CurrentPoints[link.to]),
                Distance(g.Points[link.from], g.Points[link.to]), 1e-3)
        << where << ": link " << link.from << "-" << link.to;
  }
  EXPECT_GE(checked, 3) << where;
  constexpr int kChassis = 1;  // a link's chassis end, well off the centre line
  const tGeoPoint &right = g.CurrentPoints[kChassis], &left = g.CurrentPoints[kChassis + kLeft];
  const double turned =
      ((left.Z - g.Points[kChassis + kLeft].Z) - (right.Z - g.Points[kChassis].Z)) / (2.0 * g.Points[kChassis].Y);
  EXPECT_NEAR(turned, std::sin(roll * std::numbers::pi / 180.0), 0.005) << where << ": rear roll";
}

struct tWholeCar {
  const char* name;
  std::function<void(TMainForm&)> open;
};

}  // namespace

TEST_F(MainWindowTest, ARollTypedForTheCarRollsBothAxlesAndTheRearPanelStillSetsTheRearApart) {
  const std::string programFolder = std::string(ZARIRIZ_PROGRAM_FOLDER) + "/";
  const tWholeCar cars[] = {
      {"Vehicle Dynamics #2", [this](TMainForm& window) { Run(window, "DemoPopupVehDyn2"); }},
      {"coil front, Rear > Open coil rear",
       [this, &programFolder](TMainForm& window) {
         Run(window, "NewStandardMenu");
         RunWithFile(window, "GeoRearVehDynOpenMenu", programFolder + "CoilRear.GEM");
       }},
  };
  auto& st = MainWindowState;
  for (const tWholeCar& car : cars) {
    SCOPED_TRACE(car.name);
    auto window = StartWindow();
    st.ProgramDir = programFolder;
    car.open(*window);
    ASSERT_EQ(st.nGeoFiles, 1);
    ASSERT_EQ(st.nRearFiles, 1);
    ASSERT_TRUE(st.RearActive);
    messages->log.clear();
    TSuspensionGeometryRecord& front = st.GeoFile(1).Geometry();
    TSuspensionGeometryRecord& rear = st.RearFile(1).Geometry();

    Type(*window, "RollEdit", "2");
    QApplication::processEvents();
    EXPECT_EQ(Shown(*window, "RearRollEdit"), "2.000");
    Press(*window, "ComputeButton");
    EXPECT_THAT(messages->Questions(), IsEmpty());
    EXPECT_EQ(front.Current_Roll, 2.0);
    EXPECT_EQ(rear.Current_Roll, 2.0);
    ExpectRearSolvedAt(rear, 2.0, "rolled 2");

    // A ride step of the car moves the rear as well; the rear's own roll sets it apart.
    static_cast<TUpDown*>(window->ControlWidget("RideUpDown"))->Click(true);
    Type(*window, "RearRollEdit", "1");
    QApplication::processEvents();
    Press(*window, "ComputeButton");
    EXPECT_EQ(rear.Current_Ride, st.UpDownStep);
    EXPECT_EQ(front.Current_Ride, st.UpDownStep);
    EXPECT_EQ(front.Current_Roll, 2.0);
    EXPECT_EQ(rear.Current_Roll, 1.0);
    ExpectRearSolvedAt(rear, 1.0, "rear rolled 1");

    // The rear computation is built: the Compute menu no longer says it is not.
    for (QAction* item : window->findChildren<QAction*>())
      EXPECT_THAT(item->toolTip().toStdString(), ::testing::Not(HasSubstr("rear computation"))) << car.name;
  }
}

TEST_F(MainWindowTest, ASuspensionWithoutSteeringIgnoresASteerValue) {
  const std::string programFolder = std::string(ZARIRIZ_PROGRAM_FOLDER) + "/";
  const tWholeCar cars[] = {
      {"Files > New trailing arm", [this](TMainForm& window) { Run(window, "NewTrailArmMenu"); }},
      {"Files > New trailing link", [this](TMainForm& window) { Run(window, "NewTrailLinkMenu"); }},
      {"Rear > New trailing link",
       [this](TMainForm& window) {
         Run(window, "NewStandardMenu");
         Run(window, "GeoRearNewTrailLinkMenu");
       }},
  };
  auto& st = MainWindowState;
  for (const tWholeCar& car : cars) {
    SCOPED_TRACE(car.name);
    auto window = StartWindow();
    st.ProgramDir = programFolder;
    car.open(*window);
    TSuspensionGeometryRecord& g = st.nRearFiles == 1 ? st.RearFile(1).Geometry() : st.GeoFile(st.nGeoFiles).Geometry();
    ASSERT_TRUE(g.NoSteering_Type);
    Press(*window, "ComputeButton");
    ASSERT_EQ(g.LoadStats, 99);
    StoreComputedPoints(g, *g.Model);
    const tPointTable straight = g.CurrentPoints;
    messages->log.clear();
    for (const char* steer : {"1", "-2.5"}) {
      Type(*window, "SteerEdit", steer);
      QApplication::processEvents();
      Press(*window, "ComputeButton");
      EXPECT_THAT(messages->Texts(), IsEmpty()) << steer;
      EXPECT_EQ(g.LoadStats, 99) << steer;
      StoreComputedPoints(g, *g.Model);
      for (int n = 1; n < kPointCount; ++n)
        EXPECT_NEAR(Distance(g.CurrentPoints[n], straight[n]), 0.0, 1e-9) << "steer " << steer << ": point " << n;
    }
  }
}

// The vehicle-dynamics dialog leaves the car at the keyboard: a roll typed after it, or
// after Compute > Keyboard control, moves both axles without a box.
TEST_F(MainWindowTest, AfterVehicleDynamicsARollTypedForTheCarSolvesBothAxlesWithoutABox) {
  const std::string programFolder = std::string(ZARIRIZ_PROGRAM_FOLDER) + "/";
  const tWholeCar cars[] = {
      {"Vehicle Dynamics #2", [this](TMainForm& window) { Run(window, "DemoPopupVehDyn2"); }},
      {"coil front, Rear > Open coil rear",
       [this, &programFolder](TMainForm& window) {
         Run(window, "NewStandardMenu");
         RunWithFile(window, "GeoRearVehDynOpenMenu", programFolder + "CoilRear.GEM");
       }},
  };
  auto& st = MainWindowState;
  for (const tWholeCar& car : cars) {
    SCOPED_TRACE(car.name);
    auto window = StartWindow();
    st.ProgramDir = programFolder;
    car.open(*window);
    ASSERT_EQ(st.nRearFiles, 1);
    TSuspensionGeometryRecord& front = st.GeoFile(1).Geometry();
    TSuspensionGeometryRecord& rear = st.RearFile(1).Geometry();
    messages->log.clear();
    Run(*window, "ComputeVehicleDynamicsMenu");
    EXPECT_EQ(st.Compute.CurrentCompute, 1);
    for (double roll : {2.0, -1.5}) {
      Type(*window, "RollEdit", roll > 0 ? "2" : "-1.5");
      QApplication::processEvents();
      Press(*window, "ComputeButton");
      EXPECT_THAT(messages->Texts(), IsEmpty()) << roll;
      EXPECT_EQ(front.LoadStats, 99) << roll;
      EXPECT_EQ(front.Current_Roll, roll);
      ExpectRearSolvedAt(rear, roll, "rolled after vehicle dynamics");
      Run(*window, "ComputeVehicleDynamicsMenu");
      Run(*window, "ComputeKeyboardMenu");
    }
    EXPECT_THAT(messages->Texts(), IsEmpty());
    ExpectRearSolvedAt(rear, -1.5, "keyboard control after vehicle dynamics");
  }
}

namespace {

// The roll the last solved position of a file stored (-99 when it did not close).
double LastRoll(TSuspensionGeometryRecord& g) {
  const auto& results = g.tResults;
  if (!results || results->GetNumberPoints() < 0) return -1000.0;
  return results->GetVectorValue(results->GetNumberPoints(), 1);
}

void Key(QWidget& widget, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
}

// A command that moves the whole car to `roll` degrees, as a user gives it.
struct tCarMove {
  const char* name;
  std::function<void(TMainForm&, double roll)> move;
};

}  // namespace

// Front and rear figures on one screen belong to one position: every command that moves
// the car solves both axles there, whatever moved it last.
TEST_F(MainWindowTest, EveryCommandThatMovesTheCarMovesBothAxlesToOnePosition) {
  const std::string programFolder = std::string(ZARIRIZ_PROGRAM_FOLDER) + "/";
  const tCarMove moves[] = {
      {"the roll box and Enter",
       [](TMainForm& window, double roll) {
         Type(window, "RollEdit", std::to_string(roll).c_str());
         Key(*window.ControlWidget("RollEdit"), Qt::Key_Return);
       }},
      {"the roll box and Compute",
       [](TMainForm& window, double roll) {
         Type(window, "RollEdit", std::to_string(roll).c_str());
         Press(window, "ComputeButton");
       }},
      {"the mouse panel's roll bar",
       [this](TMainForm& window, double roll) {
         if (!MainWindowState.MouseControlOn) Run(window, "ComputeMouseToggle");
         window.ControlWidget("MousePaintBox")->repaint();
         qobject_cast<QScrollBar*>(window.ControlWidget("MouseRollScrollBar"))
             ->setValue(static_cast<int>(std::lround(roll / kMouseStepPerPixel)));
       }},
      {"the animation along a path",
       [this](TMainForm& window, double roll) {
         auto& st = MainWindowState;
         st.Path.Init();
         st.Path.AddCurrent(0, "Rolled", 0.0, roll, 0.0, 0.0, 0.0, 0.0);
         st.PathOpen = true;
         Run(window, "UtilityAnimationDelayNone");
         qobject_cast<QPushButton*>(window.ControlWidget("AnimateButton"))->click();
         DelayTimerTimer(window);
         qobject_cast<QPushButton*>(window.ControlWidget("AnimateButton"))->click();
       }},
  };
  auto& st = MainWindowState;
  for (const tCarMove& command : moves) {
    SCOPED_TRACE(command.name);
    auto window = StartWindow();
    window->DelayTimer->stop();
    st.ProgramDir = programFolder;
    RunWithFile(*window, "FilesOpenMenu", programFolder + "PublishedCaseFront.gem");
    RunWithFile(*window, "GeoRearVehDynOpenMenu", programFolder + "PublishedCaseRear.gem");
    ASSERT_EQ(st.nRearFiles, 1);
    TSuspensionGeometryRecord& front = st.GeoFile(1).Geometry();
    TSuspensionGeometryRecord& rear = st.RearFile(1).Geometry();
    messages->log.clear();
    for (const double roll : {2.0, 1.0}) {
      command.move(*window, roll);
      EXPECT_NEAR(LastRoll(front), roll, 1e-9) << roll;
      EXPECT_NEAR(LastRoll(rear), roll, 1e-9) << roll;
      EXPECT_EQ(rear.Current_Roll, front.Current_Roll) << roll;
      ExpectRearSolvedAt(rear, roll, command.name);
    }
    EXPECT_THAT(messages->Texts(), IsEmpty());
  }
}

namespace {

double LastCamber(TSuspensionGeometryRecord& g) { return g.tResults->GetVectorValue(g.tResults->GetNumberPoints(), 3); }

}  // namespace

// A car whose rear has less travel than its front (the coil rear in front, a double A-arm
// front behind it): at a ride the rear cannot take, the rear stores no value and one box
// says so, headed by the rear file; in a path run that box is the question that can stop
// the run.
TEST_F(MainWindowTest, ARearThatCannotReachThePositionStoresNoValueAndIsSaidOnce) {
  const std::string programFolder = std::string(ZARIRIZ_PROGRAM_FOLDER) + "/";
  auto& st = MainWindowState;
  auto window = StartWindow();
  window->DelayTimer->stop();
  st.ProgramDir = programFolder;
  RunWithFile(*window, "FilesOpenMenu", programFolder + "CoilRear.GEM");
  RunWithFile(*window, "GeoRearVehDynOpenMenu", programFolder + "PublishedCaseFront.gem");
  TSuspensionGeometryRecord& front = st.GeoFile(1).Geometry();
  TSuspensionGeometryRecord& rear = st.RearFile(1).Geometry();
  messages->log.clear();

  Type(*window, "RideEdit", "7");
  Key(*window->ControlWidget("RideEdit"), Qt::Key_Return);
  EXPECT_NE(LastCamber(front), -99.0);
  EXPECT_EQ(LastCamber(rear), -99.0);
  ASSERT_EQ(messages->Texts().size(), 1u);
  EXPECT_THAT(messages->Texts()[0], HasSubstr("Rear file 1"));
  EXPECT_THAT(messages->Texts()[0], HasSubstr("cannot reach at ride 7.000"));
  EXPECT_THAT(messages->Questions(), IsEmpty());

  // At a ride neither axle can take (asked about as extreme first), one box says both.
  messages->log.clear();
  messages->answers = {platform::Answer::Yes};
  Type(*window, "RideEdit", "30");
  Press(*window, "ComputeButton");
  EXPECT_EQ(LastCamber(front), -99.0);
  EXPECT_EQ(LastCamber(rear), -99.0);
  EXPECT_EQ(messages->Questions().size(), 1u);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], HasSubstr("Front file 1"));
  EXPECT_THAT(messages->Messages()[0], HasSubstr("Rear file 1"));

  st.Path.Init();
  for (const double ride : {7.0, 7.5, 8.0}) st.Path.AddCurrent(0, "High", ride, 0.0, 0.0, 0.0, 0.0, 0.0);
  st.PathOpen = true;
  Run(*window, "UtilityAnimationDelayNone");
  messages->log.clear();
  messages->answers = {platform::Answer::No};
  qobject_cast<QPushButton*>(window->ControlWidget("AnimateButton"))->click();
  DelayTimerTimer(*window);
  EXPECT_EQ(LastCamber(rear), -99.0);
  ASSERT_EQ(messages->log.size(), 1u);
  ASSERT_EQ(messages->Questions().size(), 1u);
  EXPECT_THAT(messages->Questions()[0], HasSubstr("Rear file 1"));
  EXPECT_THAT(messages->Questions()[0], HasSubstr("Do you want to continue the animation?"));
  // No stops the run: the ticks after it solve nothing.
  const int computed = st.ComputeCount;
  for (int tick = 0; tick < 3; ++tick) DelayTimerTimer(*window);
  EXPECT_EQ(st.ComputeCount, computed);
  EXPECT_EQ(messages->log.size(), 1u);
}
