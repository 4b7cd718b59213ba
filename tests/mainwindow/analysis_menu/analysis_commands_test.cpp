// The Analysis commands with more than the common procedure: the tie rod's accepted change
// with its bump-steer graphs, the stable roll-centre report, the pitch centre's pairing of
// a front and a rear file, the choices between two dialogs, the bell-crank family's
// questions, the live axle's rear file, the overlay's solve and the explanation steps.

#include <gmock/gmock.h>

#include "core/data_array.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "geometry/display_options.h"
#include "tests/mainwindow/analysis_menu/analysis_menu_fixture.h"
#include "views/vehicle_dynamics_state.h"

using ::testing::ElementsAre;
using namespace analysis_testing;

namespace {

// A tie-rod change accepted: the outer tie-rod point moved on both sides.
void MoveTieRod(const std::string&, tAnalysisRequest& r) {
  r.Record.Points[8].Z += 0.25;
  r.Record.Points[108].Z += 0.25;
  r.Accepted = true;
}

TEST_F(AnalysisMenuTest, AnAcceptedTieRodRecomputesEveryFileAndAfterYesShowsTheBumpSteer) {
  Open({kDoubleAarm, kStrut});
  MainWindowState.nGeoFeature = 1;
  for (const int n : {1, 2}) File(n).Current_Ride = 9.0;  // not the keyboard's: a solve sets it back
  const tPointTable otherPoints = File(2).Points;
  act = MoveTieRod;
  messages->answers = {platform::Answer::Yes};
  RunMenuItem("AnalysisTierodMenu", hooks);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_THAT(messages->Questions(), ElementsAre("Do you want to View Bump Steer?"));
  EXPECT_TRUE(File(1).GeometryChanged);
  // The edit is file 1's alone; the data sweep after it gives file 2 the program's ranges,
  // which marks it exactly when they were not its own.
  EXPECT_EQ(File(2).Points, otherPoints);
  EXPECT_EQ(File(2).GeometryChanged, MainWindowState.GeoFile(2).DiffersFromSavedFile());
  EXPECT_DOUBLE_EQ(File(1).Points[8].Z, shown[0].request.Record.Points[8].Z);
  auto& st = MainWindowState;
  EXPECT_EQ(st.CurrentDataPanels, 2);
  EXPECT_EQ(st.DataGraphVariables[0], 5);
  EXPECT_EQ(st.DataGraphVariables[1], 6);
  EXPECT_GE(hooks.graphs, 1);
  EXPECT_GE(hooks.paints, 1);
  // The data sweep ran again: every file holds the positions of a ride sweep.
  for (const int n : {1, 2}) {
    EXPECT_GT(File(n).tResults->GetNumberPoints(), 1) << n;
    EXPECT_EQ(File(n).Current_Ride, 0.0) << "solved again at the keyboard's ride";
  }
}

TEST_F(AnalysisMenuTest, AnAcceptedTieRodAsksOnlyWithoutGraphsAndSweepsOnlyWithThem) {
  Open({kDoubleAarm});
  act = MoveTieRod;
  auto& st = MainWindowState;
  // No graphs, and No: recomputed and marked, no graph, no sweep.
  messages->answers = {platform::Answer::No};
  RunMenuItem("AnalysisTierodMenu", hooks);
  EXPECT_EQ(messages->Questions().size(), 1u);
  EXPECT_TRUE(File(1).GeometryChanged);
  EXPECT_EQ(st.CurrentDataPanels, 0);
  EXPECT_EQ(File(1).tResults->GetNumberPoints(), 1);
  EXPECT_EQ(hooks.graphs, 0);
  // Graphs shown already: no question, and the sweep runs again.
  messages->log.clear();
  st.CurrentDataPanels = 1;
  File(1).GeometryChanged = false;
  RunMenuItem("AnalysisTierodMenu", hooks);
  EXPECT_TRUE(messages->Questions().empty());
  EXPECT_TRUE(File(1).GeometryChanged);
  EXPECT_GT(File(1).tResults->GetNumberPoints(), 1);
  // Closed without accepting: nothing happens after it.
  act = nullptr;
  File(1).GeometryChanged = false;
  const int computations = st.ComputeCount;
  RunMenuItem("AnalysisTierodMenu", hooks);
  EXPECT_FALSE(File(1).GeometryChanged);
  EXPECT_EQ(st.ComputeCount, computations);
}

TEST_F(AnalysisMenuTest, AStableRollCentreSolverThatMovedOnlyDReportsFUnchangedTwice) {
  Open({kDoubleAarm});
  const tGeoPoint d = File(1).Points[4], f = File(1).Points[6];
  act = [](const std::string&, tAnalysisRequest& r) {
    r.Record.Points[4].Z += 0.5;
    r.Accepted = true;
  };
  File(1).Current_Ride = 9.0;
  RunMenuItem("AnalysisRCstableNumericMenu", hooks);
  tGeoPoint moved = d;
  moved.Z += 0.5;
  EXPECT_THAT(messages->Messages(),
              ElementsAre("ACCEPT stable roll center: Numeric method\nOriginal D upperF" + VectorToText10(d) +
                          "\nRevised  D upperF" + VectorToText10(moved) + "\nOriginal F upperR" + VectorToText10(f) +
                          "\nRevised  F upperR" + VectorToText10(f)));
  EXPECT_EQ(File(1).Points[4], moved);
  EXPECT_EQ(File(1).Current_Ride, 0.0) << "every file solved again";
  messages->log.clear();
  RunMenuItem("AnalysisRCstableGeometryMenu", hooks);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_TRUE(messages->Messages()[0].starts_with("ACCEPT stable roll center: Geometry method\n"));
}

TEST_F(AnalysisMenuTest, ThePitchCentrePairsAFrontWithARear) {
  auto& st = MainWindowState;
  // One front file and no rear file: its message.
  Open({kDoubleAarm});
  RunMenuItem("AnalysisPitchCenter", hooks);
  EXPECT_THAT(messages->Messages(),
              ElementsAre("RazOvuva  You must open a Front Suspension file AND a Rear Suspension file before doing "
                          "Pitch Center Analysis"));
  // Two front files, the current one a rear: the other is the front record.
  Open({kStrut});
  File(2).NoSteering_Type = true;
  st.FitFormsToMain = true;
  RunMenuItem("AnalysisPitchCenter", hooks);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].request.Record.Suspension_File_Name, File(1).Suspension_File_Name);
  EXPECT_EQ(shown[0].request.RearRecord.Suspension_File_Name, File(2).Suspension_File_Name);
  EXPECT_EQ(shown[0].request.Font.name, "Courier");
  EXPECT_FALSE(st.FitFormsToMain);
  // Both rears: refused.
  File(1).NoSteering_Type = true;
  RunMenuItem("AnalysisPitchCenter", hooks);
  EXPECT_THAT(messages->Messages().back(), "RazOvuva  The feature file is a rear: the compare file must be a front.");
  EXPECT_EQ(shown.size(), 1u);
  // A current rear file opens at once, even beside one front file, and keeps the fit-forms option.
  st.RearFile(1).Init(false);
  st.RearFile(1).Geometry() = File(1);
  st.RearFile(1).Geometry().Description = "the rear file";
  st.nRearFiles = st.nRearFeature = 1;
  st.nGeoFeature = 2;
  st.FitFormsToMain = true;
  RunMenuItem("AnalysisPitchCenter", hooks);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].request.RearRecord.Description, "the rear file");
  EXPECT_EQ(shown[1].request.Record.Suspension_File_Name, File(2).Suspension_File_Name);
  EXPECT_TRUE(st.FitFormsToMain);
}

TEST_F(AnalysisMenuTest, TheChoicesOpenTheDialogTheSuspensionAsksFor) {
  Open({kDoubleAarm, kSolidAxle, Sample("FourLinkNoLatDemo.gem"), TestCar("watts_link_rear.gem")});
  auto& st = MainWindowState;
  for (const int n : {1, 2, 3, 4}) {
    st.nGeoFeature = n;
    RunMenuItem("AnalysisInstantCenter", hooks);
    RunMenuItem("AnalysisWattsLink", hooks);
  }
  EXPECT_THAT(ShownDialogs(), ElementsAre("TInsCenAnalysisForm", "TGeoRearAxleForcesForm", "TGeoPanhardForm",
                                          "TGeoRearAxleForcesForm", "TGeoRearAxleForcesForm", "TGeoWattsLinkForm"));
  EXPECT_THAT(messages->Messages(),
              ElementsAre("RazOvuva  Watts-Link and Panhard-rod only apply to solid rear axle suspensions.",
                          "The No-Lateral type does not have a lateral control."));
  // Halfshafts: refused without them, a driveshaft on a solid axle.
  messages->log.clear();
  shown.clear();
  File(1).Want_Halfshaft = false;
  File(2).Want_Halfshaft = true;
  for (const int n : {1, 2}) {
    st.nGeoFeature = n;
    RunMenuItem("AnalysisHalfshaft", hooks);
  }
  EXPECT_THAT(messages->Messages(),
              ElementsAre("This file does not have a Halfshaft or Driveshaft.\nRazOvuva  Reports: Halfshaft"));
  EXPECT_THAT(ShownDialogs(), ElementsAre("TDriveshaftForm"));
}

TEST_F(AnalysisMenuTest, TheBellCrankItemsAskFirstAndRefuseAFileWithoutBellCranks) {
  // The question comes before any check, also without a file.
  messages->answers = {platform::Answer::No};
  RunMenuItem("AnalysisBellCrankOrig", hooks);
  EXPECT_THAT(messages->Questions(), ElementsAre("The new Bell Crank Analysis form is better than\nthe old Bell Crank "
                                                 "(Push-rod/Pull-rod) form\nWould you like the new Analysis form?"));
  EXPECT_THAT(messages->Messages(), ElementsAre("RazOvuva  You must open a file before doing Bell Crank Analysis"));
  Open({kDoubleAarm, TestCar("pushrod_front.gem")});
  MainWindowState.nGeoFeature = 1;
  messages->answers = {platform::Answer::No};
  RunMenuItem("AnalysisBellCrankOrig", hooks);
  EXPECT_THAT(messages->Messages(), ElementsAre("The suspension must have a Bell Crank " + File(1).Suspension_File_Name +
                                                "\nRazOvuva  Analysis: Bell Crank analysis"));
  // On a car with bell cranks: Yes opens the axis dialog in its rotation mode, No the old form.
  MainWindowState.nGeoFeature = 2;
  messages->answers = {platform::Answer::Yes, platform::Answer::No};
  RunMenuItem("AnalysisBellCrankRotation", hooks);
  RunMenuItem("AnalysisBellCrankRotation", hooks);
  RunMenuItem("AnalysisBellCrankAxis", hooks);
  ASSERT_THAT(ShownDialogs(), ElementsAre("TGeoBellCrankAxisForm", "TGeoBellCrankRotationForm", "TGeoBellCrankAxisForm"));
  EXPECT_EQ(shown[0].request.Option, 1);
  EXPECT_EQ(shown[2].request.Option, 0);
}

TEST_F(AnalysisMenuTest, AnAcceptedBellCrankAxisRecomputesAndReportsTheAxisAsStoredAndAsSolved) {
  Open({TestCar("pushrod_front.gem")});
  act = [](const std::string&, tAnalysisRequest& r) {
    r.Record.Points[29].X += 0.1;
    r.Accepted = true;
  };
  RunMenuItem("AnalysisBellCrankAxis", hooks);
  const TSuspensionGeometryRecord& g = File(1);
  const auto xyz = [](const tGeoPoint& p) { return RealToText10(p.X) + RealToText10(p.Y) + RealToText10(p.Z); };
  EXPECT_THAT(messages->Messages(),
              ElementsAre("RazOvuva  Accept AnalysisBellCrankAxis change\nPoint P" + xyz(g.Points[29]) + "\nPoint Q" +
                          xyz(g.Points[30]) + "\nCuCar P" + xyz(g.CurrentPoints[29]) + "\nCuCar Q" +
                          xyz(g.CurrentPoints[30])));
}

TEST_F(AnalysisMenuTest, TheLiveAxleTakesTheCurrentRearFile) {
  Open({kDoubleAarm});
  RunMenuItem("AnalysisLiveRearAxle", hooks);
  EXPECT_THAT(messages->Messages(), ElementsAre("RazOvuva  You must open a Rear file before doing Live Axle forces"));
  auto& st = MainWindowState;
  st.RearFile(1).Init(false);
  st.RearFile(1).Geometry().Description = "the rear file";
  st.nRearFiles = st.nRearFeature = 1;
  RunMenuItem("AnalysisLiveRearAxle", hooks);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].request.Record.Description, "the rear file");
}

TEST_F(AnalysisMenuTest, TheOverlaySolvesAgainEvenWhenNothingChanged) {
  Open({kDoubleAarm});
  RunMenuItem("AnalysisOverlay3D", hooks);
  EXPECT_THAT(messages->Messages(),
              ElementsAre("You can not use the Solid Model rendering without selecting the Solid Model option.\nThis "
                          "can be done in Edit: Sketch"));
  MainWindowState.GeoFile(1).Geometry().Prime3D_Wanted = true;
  const int computations = MainWindowState.ComputeCount;
  RunMenuItem("AnalysisOverlay3D", hooks);
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_GT(MainWindowState.ComputeCount, computations);
}

TEST_F(AnalysisMenuTest, TheExplanationStartsAtStepZeroAndStepsOnWithoutEnd) {
  RunMenuItem("AnalysisVehDynNext", hooks);
  RunMenuItem("AnalysisVehDynNext", hooks);
  EXPECT_EQ(VehicleDynamics.ExplanationFlag, 1);
  EXPECT_EQ(VehicleDynamics.ExplanationStep, 2);
  RunMenuItem("AnalysisVehDynStart", hooks);
  EXPECT_EQ(VehicleDynamics.ExplanationStep, 0);
  // The torvane says it is not built, then opens the steering axis.
  Open({kDoubleAarm});
  RunMenuItem("AnalysisTorvane", hooks);
  EXPECT_THAT(messages->Messages(),
              ElementsAre("Analysis: Torvane NYI\nAs an alternative, use VodUravaDaze as follows"));
  EXPECT_THAT(ShownDialogs(), ElementsAre("TSteerAxisForm"));
}

}  // namespace
