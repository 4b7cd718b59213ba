// The rear files beside the front files: opening them (and what a front suspension
// opened as rear is asked), the five slots, closing from the top, the positions the
// preparation writes into them, and the front and rear computed together as one car.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "core/formatting.h"
#include "core/small_dialogs.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/compute/rear_compute.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/files/rear_files.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"

using platform::Answer;
using testing_support::MainWindowTest;
using testing_support::TestCar;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

double Distance(const tGeoPoint& a, const tGeoPoint& b) {
  return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

class RearFilesTest : public MainWindowTest {
protected:
  void SetUp() override { MainWindowState.RecentFiles.GeoRear.Init("GeoRear"); }
  void TearDown() override {
    if (dialogsInstalled_) InstallSmallDialogHooks(previousDialogs_);
  }
  // The one-value dialog answers as the test says until the test ends.
  void AnswerRealDialog(std::function<bool(const std::string&, const std::string&, double&)> answer) {
    tSmallDialogHooks dialogs;
    dialogs.InputReal = std::move(answer);
    const tSmallDialogHooks previous = InstallSmallDialogHooks(std::move(dialogs));
    if (!dialogsInstalled_) previousDialogs_ = previous;
    dialogsInstalled_ = true;
  }

  bool LoadFront(const std::string& name = TestCar("double_aarm_front.gem")) {
    MainWindowState.CurrentFileName = name;
    return LoadGeometryFile(false, hooks);
  }
  bool LoadRear(const std::string& name = TestCar("four_link_panhard_rear.gem")) {
    MainWindowState.CurrentFileName = name;
    return LoadGeoRearFile(false, hooks);
  }
  // A copy of the rear test car with its centre of gravity at x.
  std::string RearWithCentreOfGravityAt(double x) {
    const std::string name = folder.File("cg" + std::to_string(++copies_) + ".gem");
    tGeometryUnit unit;
    unit.Init(false);
    EXPECT_TRUE(unit.ReadGeometryFile(TestCar("four_link_panhard_rear.gem"), false));
    unit.Geometry().Points[CGPointNumber].X = x;
    EXPECT_TRUE(unit.SaveGeometryFile(name, false, false, false));
    unit.Done();
    return name;
  }
  TSuspensionGeometryRecord& Front() { return MainWindowState.GeoFile(1).Geometry(); }
  TSuspensionGeometryRecord& Rear(int k = 1) { return MainWindowState.RearFile(k).Geometry(); }
  bool Marked(const std::string& name) {
    const TFilenameHistory& list = MainWindowState.RecentFiles.GeoRear;
    for (int place = 1; place <= list.Places(); ++place)
      if (list.Names[place] == name) return list.InUse[place];
    return false;
  }

  tMainWindowHooks hooks;
  int copies_ = 0;
  bool dialogsInstalled_ = false;
  tSmallDialogHooks previousDialogs_;
};

}  // namespace

TEST_F(RearFilesTest, TheRearMenuWantsAFrontFileFirst) {
  EXPECT_FALSE(VerifyFrontFileForRear());
  EXPECT_THAT(messages->Messages(),
              ElementsAre("You must OPEN a suspension under the FILES menu before using the REAR menu.\n"
                          "To EDIT a rear suspension file, use the FILES menu, make the changes, save the file\n"
                          "You may analyze a rear suspension files using the FILES menu\n"
                          "Only yse the REAR menu when analyzing both front and resr auspensions."));
  ASSERT_TRUE(LoadFront());
  messages->log.clear();
  EXPECT_TRUE(VerifyFrontFileForRear());
  EXPECT_THAT(messages->Texts(), IsEmpty());
}

TEST_F(RearFilesTest, ARearFileOpensBesideTheFrontAndIsComputedAtTheKeyboardPosition) {
  ASSERT_TRUE(LoadFront());
  const std::string rear = TestCar("four_link_panhard_rear.gem");
  ASSERT_TRUE(LoadRear(rear));
  auto& st = MainWindowState;
  EXPECT_EQ(st.nRearFiles, 1);
  EXPECT_EQ(st.nRearFeature, 1);
  EXPECT_TRUE(st.RearActive);
  EXPECT_TRUE(st.RearDisplayReady);
  EXPECT_EQ(st.CurrentForm, 4);
  EXPECT_EQ(st.Compute.CurrentCompute, 1);
  EXPECT_EQ(Rear().LoadStats, 99) << "solved";
  EXPECT_TRUE(Marked(rear));
  // A rear axle file is already a rear suspension with its centre of gravity ahead of
  // the axle: nothing is asked.
  EXPECT_THAT(messages->Texts(), IsEmpty());
  EXPECT_EQ(st.nGeoFiles, 1) << "the front files stay as they were";
}

// A front suspension opened as rear is accepted; it is offered the NoSteering mark and a
// centre of gravity ahead of the axle, and keeps its own values when both are declined.
TEST_F(RearFilesTest, AFrontSuspensionOpenedAsRearIsOfferedTheRearMarkAndACentreOfGravity) {
  const struct {
    Answer answer;
    bool noSteering;
    double cgX;
  } cases[] = {{Answer::Yes, true, -50.0}, {Answer::No, false, 44.6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.noSteering);
    MainWindowState.Reset();
    MainWindowState.RecentFiles.GeoRear.Init("GeoRear");
    ASSERT_TRUE(LoadFront());
    AnswerRealDialog([](const std::string& caption, const std::string& prompt, double& value) {
      EXPECT_EQ(caption, "Get CG fore-aft loaction");
      EXPECT_EQ(prompt, "Current Fore-aft location is " + RealToText10(value));
      value = -50.0;
      return true;
    });
    messages->log.clear();
    messages->answers = {c.answer, c.answer};
    const std::string name = TestCar("double_aarm_front.gem");
    ASSERT_TRUE(LoadRear(name));
    EXPECT_THAT(messages->Questions(),
                ElementsAre("The Rear geometry file " + name +
                                "\npermits steering input.  Rear suspensions do not steer.\n"
                                "Do you want to set the NoSteering option?",
                            "This Rear geometry file " + name + "\nhas the Center of Gravity " + RealToText10(44.6) +
                                " BEHIND the rear axle.\nYou should change the CG location so Vehicle Dynamics "
                                "calculations will work properly.\nDo you want to change the CG fore-aft location?"));
    EXPECT_EQ(Rear().NoSteering_Type, c.noSteering);
    EXPECT_NEAR(Rear().Points[CGPointNumber].X, c.cgX, 1e-9);
    EXPECT_EQ(Rear().GeometryChanged, c.noSteering);
  }
}

TEST_F(RearFilesTest, OnlyACentreOfGravityAtOrBehindTheRearAxleIsQuestioned) {
  ASSERT_TRUE(LoadFront());
  for (const auto& [x, asked] : {std::pair{0.0, true}, {-0.001, false}}) {
    messages->log.clear();
    ASSERT_TRUE(LoadRear(RearWithCentreOfGravityAt(x)));
    EXPECT_EQ(messages->Questions().size(), asked ? 1u : 0u) << x;
    CloseRearFileNumber(MainWindowState.nRearFiles, hooks);
  }
}

TEST_F(RearFilesTest, ASixthRearFileAndAnUnreadableOneAreRefusedAndChangeNothing) {
  ASSERT_TRUE(LoadFront());
  EXPECT_FALSE(LoadRear(folder.File("missing.gem")));
  EXPECT_EQ(MainWindowState.nRearFiles, 0);
  EXPECT_FALSE(MainWindowState.RearActive);
  EXPECT_FALSE(MainWindowState.RearFile(1).InUse());
  for (int k = 1; k <= 5; ++k) ASSERT_TRUE(LoadRear()) << k;
  messages->log.clear();
  EXPECT_FALSE(LoadRear(TestCar("watts_link_rear.gem")));
  EXPECT_THAT(messages->Messages(), ElementsAre("You can only load 5 Rear Geometry files"));
  EXPECT_EQ(MainWindowState.nRearFiles, 5);
  EXPECT_EQ(MainWindowState.nRearFeature, 5);
  EXPECT_EQ(MainWindowState.RearFile(5).GetFileName(), TestCar("four_link_panhard_rear.gem"));
}

TEST_F(RearFilesTest, RearFilesCloseFromTheTopAndTheLastTakesTheRearOutOfTheComputation) {
  ASSERT_TRUE(LoadFront());
  const std::string names[] = {TestCar("four_link_panhard_rear.gem"), TestCar("watts_link_rear.gem"),
                               RearWithCentreOfGravityAt(-40.0)};
  for (const std::string& name : names) ASSERT_TRUE(LoadRear(name));
  messages->log.clear();
  CloseRearFileNumber(1, hooks);
  EXPECT_THAT(messages->Messages(), ElementsAre("RazOvuva  CloseRearFileNumber invalid nFile=1"));
  EXPECT_EQ(MainWindowState.nRearFiles, 3);

  MainWindowState.Compute.Ride = 0.5;
  for (int k = 3; k >= 1; --k) {
    CloseRearFileNumber(k, hooks);
    EXPECT_EQ(MainWindowState.nRearFiles, k - 1);
    EXPECT_FALSE(Marked(names[k - 1])) << k;
    EXPECT_FALSE(MainWindowState.RearFile(k).InUse());
    EXPECT_EQ(MainWindowState.RearActive, k > 1);
  }
  // The front files keep their compute mode and position.
  EXPECT_EQ(MainWindowState.Compute.CurrentCompute, 1);
  EXPECT_EQ(MainWindowState.Compute.Ride, 0.5);
  EXPECT_EQ(MainWindowState.Compute.RearRide, 0.0);
  messages->log.clear();
  CloseRearFileNumber(0, hooks);
  EXPECT_THAT(messages->Messages(), ElementsAre("You must open a Rear file before you close"));
}

// The preparation writes the rear values into a rear suspension while rear files are
// open and the front values into a file that steers; a mode without a rear step says so
// once and leaves the rear file's position alone.
TEST_F(RearFilesTest, ThePreparationWritesEachFileItsOwnValues) {
  ASSERT_TRUE(LoadFront());
  ASSERT_TRUE(LoadRear());  // a rear axle, marked NoSteering
  messages->answers = {Answer::No, Answer::No};
  ASSERT_TRUE(LoadRear(TestCar("pushrod_front.gem")));  // steers
  ASSERT_TRUE(Rear(1).NoSteering_Type);
  ASSERT_FALSE(Rear(2).NoSteering_Type);
  auto& c = MainWindowState.Compute;
  c.CurrentCompute = 1;
  c.Ride = 1.0, c.Roll = 2.0, c.Steer = 3.0, c.RearRide = -0.5, c.RearRoll = 1.5;
  c.PositionName = "corner";
  messages->log.clear();
  EXPECT_TRUE(GEOprepareCompute(hooks));
  EXPECT_THAT(messages->Texts(), IsEmpty());
  EXPECT_EQ(std::make_pair(Front().Current_Ride, Front().Current_Roll), std::make_pair(1.0, 2.0));
  EXPECT_EQ(Front().SteerInput, 3.0);
  EXPECT_EQ(std::make_pair(Rear(1).Current_Ride, Rear(1).Current_Roll), std::make_pair(-0.5, 1.5));
  EXPECT_EQ(Rear(1).SteerInput, 0.0);
  EXPECT_EQ(std::make_pair(Rear(2).Current_Ride, Rear(2).Current_Roll), std::make_pair(1.0, 2.0));
  EXPECT_EQ(Rear(1).Position_Name, "corner");

  c.CurrentCompute = 21;
  messages->log.clear();
  GEOprepareCompute(hooks);
  EXPECT_THAT(messages->Messages(),
              ElementsAre("RazOvuva  GEOprepareCompute: Rear  CurrentCompute=21 REAR undefined.",
                          "RazOvuva  GEOprepareCompute: Rear  CurrentCompute=21 REAR undefined."));
  EXPECT_EQ(Rear(1).Current_Ride, -0.5);
}

// Compute with a front and a rear car: both are solved at their positions with every
// link at its length; with the rear file closed only the front computes.
TEST_F(RearFilesTest, FrontAndRearAreSolvedTogetherAndTheFrontAloneOnceTheRearCloses) {
  ASSERT_TRUE(LoadFront());
  ASSERT_TRUE(LoadRear());
  auto& c = MainWindowState.Compute;
  c.Ride = c.RearRide = 1.0;
  c.Roll = c.RearRoll = 2.0;
  const int counted = MainWindowState.ComputeCount;
  DoComputeButton(hooks);
  EXPECT_EQ(MainWindowState.ComputeCount, counted + 2);
  EXPECT_THAT(messages->Questions(), IsEmpty());
  for (TSuspensionGeometryRecord* g : {&Front(), &Rear()}) {
    SCOPED_TRACE(g->Suspension_File_Name);
    EXPECT_EQ(g->Current_Ride, 1.0);
    EXPECT_EQ(g->Current_Roll, 2.0);
    EXPECT_EQ(g->Results_Vector[0], 1.0);
    EXPECT_EQ(g->Results_Vector[1], 2.0);
  }
  // Front: the lower arm's legs, the upper arm and the upright. Rear: the lower and
  // upper links of both sides and the Panhard rod.
  for (auto [a, b] : {std::pair{1, 2}, {3, 2}, {4, 5}, {2, 5}, {101, 102}, {104, 105}})
    EXPECT_NEAR(Distance(Front().CurrentPoints[a], Front().CurrentPoints[b]),
                Distance(Front().Points[a], Front().Points[b]), 1e-3)
        << a << "-" << b;
  for (auto [a, b] : {std::pair{1, 5}, {9, 8}, {101, 105}, {109, 108}, {72, 71}})
    EXPECT_NEAR(Distance(Rear().CurrentPoints[a], Rear().CurrentPoints[b]), Distance(Rear().Points[a], Rear().Points[b]),
                1e-3)
        << a << "-" << b;
  // The roll lifts the rear's left side and lowers its right, as at the front.
  EXPECT_GT(Rear().CurrentPoints[110].Z, Rear().CurrentPoints[10].Z);

  CloseRearFileNumber(1, hooks);
  c.Ride = 0.5;
  const int before = MainWindowState.ComputeCount;
  DoComputeButton(hooks);
  EXPECT_EQ(Front().Current_Ride, 0.5);
  EXPECT_EQ(MainWindowState.ComputeCount, before + 1) << "the front files alone";
}

// A rear file that cannot be solved at the position is reported once, by the solver;
// the front car solved before it keeps its results.
TEST_F(RearFilesTest, AFailedRearSolveIsListedOnceAndTheFrontResultsStand) {
  ASSERT_TRUE(LoadFront());
  ASSERT_TRUE(LoadRear());
  auto& c = MainWindowState.Compute;
  c.Ride = 1.0, c.Roll = 0.0;
  c.RearRide = 40.0, c.RearRoll = 0.0;  // longer than any link of the rear can reach
  messages->answers = {Answer::Yes};     // compute the extreme value all the same
  messages->log.clear();
  DoComputeButton(hooks);
  EXPECT_EQ(messages->Questions().size(), 1u);
  EXPECT_THAT(messages->Questions().front(), HasSubstr("Ride height is " + RealToText10(40.0)));
  ASSERT_EQ(messages->Messages().size(), 1u) << ::testing::PrintToString(messages->Messages());
  EXPECT_THAT(messages->Messages().front(),
              ::testing::StartsWith("Rear file 1  " + TestCar("four_link_panhard_rear.gem") + "\n"));
  EXPECT_EQ(Front().Current_Ride, 1.0);
  EXPECT_EQ(Front().Current_Ride, 1.0);
  EXPECT_EQ(Front().Results_Vector[0], 1.0);
  EXPECT_EQ(Front().ErrorCodeRight, 0);
  EXPECT_EQ(Front().ErrorCodeLeft, 0);
}
