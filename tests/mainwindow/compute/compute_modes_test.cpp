// The preparation of a computation: the checks of extreme keyboard values, what each
// compute mode writes into the open files, the setup changes by their file selector,
// and the compute state put aside while a file is edited.

#include <gtest/gtest.h>

#include <algorithm>

#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"

namespace {

// Each test works on the global MainWindowState through the reference c, so what it assigns there
// is what the functions under test read. The messages object records every box in its log and
// answers questions from its answers list, so a test sets the answers before the call that asks.
class ComputeModesTest : public ::testing::Test {
protected:
  // Two open copies of the double A-arm test car; file 2 is current.
  void SetUp() override {
    // LoadGeometryFile is given no path as an argument; the file to open is passed through
    // CurrentFileName, which is why it is set before each load.
    for (int k = 0; k < 2; ++k) {
      MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem";
      ASSERT_TRUE(LoadGeometryFile(false, hooks));
    }
    // Boxes shown while loading are dropped here, because many tests expect an empty log or count
    // the questions exactly.
    messages->log.clear();
    // Half the loaded tyre diameter is the largest ride accepted without a question. The check
    // that it exceeds 1.0 keeps the small rides typed by the tests, such as 1.0, inside that
    // limit.
    L = MainWindowState.GeoFile(1).Geometry().Tire_Diameter_Loaded / 2.0;
    ASSERT_GT(L, 1.0);
  }
  TSuspensionGeometryRecord& Record(int k) { return MainWindowState.GeoFile(k).Geometry(); }

  platform::ScopedScriptedMessages messages;
  tMainWindowHooks hooks;
  tComputeState& c = MainWindowState.Compute;
  double L = 0.0;
};

}  // namespace

// Ride exactly L and pitch exactly -15 pass, so the limits are inclusive and pitch is judged by
// its magnitude. The values must reach both records, not just the current file's.
TEST_F(ComputeModesTest, KeyboardValuesWithinTheirLimitsAreWrittenIntoEveryFileWithoutAQuestion) {
  c.CurrentCompute = 1;
  c.Ride = L, c.Roll = 0.0, c.Pitch = -15.0, c.Steer = 3.0;
  c.PositionName = "Bump";
  EXPECT_TRUE(GEOprepareCompute(hooks));
  // The streamed text is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(messages->log.empty()) << messages->Texts().front();
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(Record(k).Current_Ride, L);
    EXPECT_EQ(Record(k).Current_Pitch, -15.0);
    EXPECT_EQ(Record(k).SteerInput, 3.0);
    EXPECT_EQ(Record(k).Position_Name, "Bump");
  }
  EXPECT_EQ(c.PreviousCompute, 1);
  EXPECT_EQ(hooks.ProblemLabel(), "Ride and Roll");
}

// Each row makes one value extreme and leaves the others at zero, so the start of the question
// shows which check fired. The values are written before the answer counts: file 2 holds them even
// though No makes the preparation return false.
TEST_F(ComputeModesTest, AnExtremeValueAsksOnceAndADeclinedOneIsWrittenButNotComputed) {
  struct tCase {
    const char* name;
    double ride, roll, pitch;
    std::string questionStart;
  };
  const tCase cases[] = {
      {"ride above the tyre radius", 0.0, 0.0, 0.0, "Ride height is "},
      {"roll above 30 degrees", 0.0, 30.001, 0.0, "Roll angle is     30.001 degrees."},
      {"pitch above 15 degrees", 0.0, 0.0, 15.001, "Pitch is     15.001 degrees."},
  };
  for (const tCase& test : cases) {
    c.CurrentCompute = 1;
    // The table cannot hold the ride limit as a literal because it comes from the loaded car. The
    // row whose question starts with "Ride" therefore gets L + 0.5 here, while the roll and pitch
    // rows keep a ride of 0.
    c.Ride = test.ride == 0.0 && test.questionStart.starts_with("Ride") ? L + 0.5 : test.ride;
    c.Roll = test.roll, c.Pitch = test.pitch;
    messages->log.clear();
    messages->answers = {platform::Answer::No};
    EXPECT_FALSE(GEOprepareCompute(hooks)) << test.name;
    // One question for both files: after No nothing more is checked.
    ASSERT_EQ(messages->Questions().size(), 1u) << test.name;
    // Only the start is compared, since in mode 1 the same question can go on to name the wheel
    // travels.
    EXPECT_TRUE(messages->Questions()[0].starts_with(test.questionStart)) << messages->Questions()[0];
    EXPECT_NE(messages->Questions()[0].find("This is an extreme value."), std::string::npos);
    EXPECT_EQ(Record(2).Current_Roll, c.Roll) << test.name;
    EXPECT_EQ(Record(2).Current_Pitch, c.Pitch) << test.name;
  }
  // Exactly at the limits nothing is asked (mode 17 checks no wheel travels); beyond
  // them the one question names the value once for both files, and a Yes computes.
  c.CurrentCompute = 17;
  c.Ride = 0.0, c.Roll = 30.0, c.Pitch = 15.0;
  messages->log.clear();
  EXPECT_TRUE(GEOprepareCompute(hooks));
  EXPECT_TRUE(messages->Questions().empty());
  // Going from 30.0 to 30.001 is enough to cross the limit. Yes lets the preparation return true,
  // where No made it return false.
  c.Roll = 30.001;
  messages->answers = {platform::Answer::Yes};
  EXPECT_TRUE(GEOprepareCompute(hooks));
  ASSERT_EQ(messages->Questions().size(), 1u);
  EXPECT_TRUE(messages->Questions()[0].starts_with("##2##Roll angle is     30.001 degrees.\nThis is an extreme value."))
      << messages->Questions()[0];

  // A ride beyond the tyre that also takes both wheels beyond their travel is one
  // question that names all three.
  c.CurrentCompute = 1;
  // With no roll both wheels move with the ride, so one value breaks three limits at once. The
  // single scripted Yes has to cover them all.
  c.Ride = L + 0.5, c.Roll = 0.0, c.Pitch = 0.0;
  messages->log.clear();
  messages->answers = {platform::Answer::Yes};
  EXPECT_TRUE(GEOprepareCompute(hooks));
  ASSERT_EQ(messages->Questions().size(), 1u);
  for (const char* part : {"Ride height is ", "Travel Right is ", "Travel Left is "})
    EXPECT_NE(messages->Questions()[0].find(part), std::string::npos) << part;
}

// These modes reuse the keyboard fields for other inputs: Ride goes to Solve1, Roll to Solve2 and
// Pitch to Solve3. In mode 15 a Ride of 100 and a Roll of -100 are therefore not judged as a
// height and an angle, and no question comes.
TEST_F(ComputeModesTest, SolveForModesCarryTheirInputsAndSpringLoadNeverAsksAboutThem) {
  c.Ride = 100.0, c.Roll = -100.0, c.Pitch = 2.0;
  c.CurrentCompute = 15;
  EXPECT_TRUE(GEOprepareCompute(hooks));
  EXPECT_TRUE(messages->Questions().empty());
  EXPECT_EQ(Record(1).Solve1, 100.0);
  EXPECT_EQ(Record(1).Solve2, -100.0);
  EXPECT_EQ(hooks.ProblemLabel(), "Spring Load");
  // Mode 20 writes zeros over the 100 and -100 left in the record by mode 15, although the
  // keyboard fields still hold them.
  c.CurrentCompute = 20;
  EXPECT_TRUE(GEOprepareCompute(hooks));
  EXPECT_TRUE(messages->Questions().empty());
  EXPECT_EQ(Record(1).Solve1, 0.0);
  EXPECT_EQ(Record(1).Solve2, 0.0);
  // The same 100 and -100 that mode 15 took silently are extreme inputs in mode 41, so an answer
  // must be ready.
  c.CurrentCompute = 41;
  messages->answers = {platform::Answer::Yes};
  EXPECT_TRUE(GEOprepareCompute(hooks));
  ASSERT_EQ(messages->Questions().size(), 1u);  // the left and right inputs, asked together
  EXPECT_NE(messages->Questions()[0].find("Left input is "), std::string::npos);
  EXPECT_NE(messages->Questions()[0].find("Right input is "), std::string::npos);
  EXPECT_EQ(Record(2).Solve3, 2.0);
}

// The first message comes once for each of the two open files and the label message once for the
// whole preparation, which makes three. The call still returns true and records the mode in
// PreviousCompute.
TEST_F(ComputeModesTest, ModesWithoutAFrontStepOnlyReportAndWriteNothing) {
  c.CurrentCompute = 4;
  // The record and the keyboard get different rides, 7.0 and 1.0, so that a write into the record
  // would show.
  Record(1).Current_Ride = 7.0;
  c.Ride = 1.0;
  EXPECT_TRUE(GEOprepareCompute(hooks));
  EXPECT_EQ(messages->Messages(), (std::vector<std::string>{
                                      "RazOvuva  GEOprepareCompute  CurrentCompute=4 FRONT undefined.",
                                      "RazOvuva  GEOprepareCompute  CurrentCompute=4 FRONT undefined.",
                                      "RazOvuva  GEOprepareCompute  CurrentCompute=4 ProblemLabel NYI"}));
  EXPECT_EQ(Record(1).Current_Ride, 7.0);
  EXPECT_EQ(c.PreviousCompute, 4);
}

// Editing puts the compute state aside with mode 0; a preparation that finds it goes on
// in the mode put aside, and one before any mode was chosen (-1) has nothing to say.
TEST_F(ComputeModesTest, NoModeOrTheEditingModeIsPreparedWithoutABox) {
  // Only the mode is taken back here. Ride keeps the 1.5 just entered, and mode 11 then writes it
  // to Solve1.
  c.SavedComputeState.Mode = 11;
  c.CurrentCompute = 0;
  c.Ride = 1.5;
  EXPECT_TRUE(GEOprepareCompute(hooks));
  EXPECT_EQ(c.CurrentCompute, 11);
  EXPECT_EQ(Record(1).Solve1, 1.5);
  // With 0 in both places there is no mode to go back to, and the preparation falls back to mode
  // 1.
  c.SavedComputeState.Mode = 0;
  c.CurrentCompute = 0;
  EXPECT_TRUE(GEOprepareCompute(hooks));
  EXPECT_EQ(c.CurrentCompute, 1);
  c.CurrentCompute = -1;
  EXPECT_TRUE(GEOprepareCompute(hooks));
  EXPECT_TRUE(messages->log.empty()) << ::testing::PrintToString(messages->Texts());
}

// The right side's Flag and Count decide for both sides: Count 1 means the current file. The left
// side's own Count of 7 selects nothing, yet its values travel along with the right's.
TEST_F(ComputeModesTest, ASetupChangeReachesTheFilesItsSelectorNames) {
  c.CurrentCompute = 1;
  c.SetupChangesRight.Values[0] = 0.25, c.SetupChangesRight.Flag = true, c.SetupChangesRight.Count = 1;
  c.SetupChangesLeft.Values[0] = 0.5, c.SetupChangesLeft.Count = 7;  // follows the decision before it
  EXPECT_TRUE(GEOprepareCompute(hooks));
  EXPECT_EQ(Record(2).PartPositionRight, c.SetupChangesRight);  // file 2 is current
  EXPECT_EQ(Record(2).PartPositionLeft, c.SetupChangesLeft);
  EXPECT_EQ(Record(1).PartPositionRight, tPartPosition{});
  EXPECT_EQ(Record(1).PartPositionLeft, tPartPosition{});
  // Count 2 brings the change to file 1 as well, which the previous call had left with a default
  // tPartPosition.
  c.SetupChangesRight.Count = 2;
  EXPECT_TRUE(GEOprepareCompute(hooks));
  EXPECT_EQ(Record(1).PartPositionRight, c.SetupChangesRight);
}

TEST_F(ComputeModesTest, EditingPutsTheComputeStateAsideAndComputeGivesItBack) {
  // The three mode fields are set alike, as a mode that differs from CurrentCompCheck is reported
  // as an error by DoComputeVerify.
  c.CurrentCompute = c.DefaultCompute = c.CurrentCompCheck = 12;
  c.Ride = 1.0, c.Roll = 2.0, c.Pitch = 3.0, c.Steer = 4.0, c.RearRide = 5.0, c.RearRoll = 6.0;
  c.SetupChangesLeft.Values[3] = 0.75;
  c.RearSetupChangesRight.Flag = true;
  // This has to be a copy, because c refers to the live state that GEOsaveCompute is about to
  // zero.
  const tComputeState before = c;
  // Saving zeroes the live mode, positions and setup changes but leaves DefaultCompute at 12.
  GEOsaveCompute();
  EXPECT_EQ(c.CurrentCompute, 0);
  EXPECT_EQ(c.Ride, 0.0);
  EXPECT_EQ(c.SetupChangesLeft, tPartPosition{});
  EXPECT_EQ(c.DefaultCompute, 12);
  // Compute in mode 0 restores before it prepares.
  DoComputeButton(hooks);
  EXPECT_EQ(c.CurrentCompute, 12);
  EXPECT_EQ(c.Ride, before.Ride);
  EXPECT_EQ(c.Roll, before.Roll);
  EXPECT_EQ(c.Pitch, before.Pitch);
  EXPECT_EQ(c.Steer, before.Steer);
  EXPECT_EQ(c.RearRide, before.RearRide);
  EXPECT_EQ(c.RearRoll, before.RearRoll);
  EXPECT_EQ(c.SetupChangesLeft, before.SetupChangesLeft);
  EXPECT_EQ(c.RearSetupChangesRight, before.RearSetupChangesRight);
}

TEST_F(ComputeModesTest, AModeThatDiffersFromItsCheckCopyIsReported) {
  c.CurrentCompute = 11, c.CurrentCompCheck = 1;
  DoComputeVerify();
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_TRUE(messages->Messages()[0].starts_with("ERROR in Current Compute status:"));
  messages->log.clear();
  // A check copy of -1 stands for no check at all, so mode 11 beside it is not reported.
  c.CurrentCompCheck = -1;
  DoComputeVerify();
  EXPECT_TRUE(messages->log.empty());
}

// The order depends only on the counters and the single file switch, so no car is loaded. The
// current file moves to the front and the others keep ascending order: file 2 of 3 gives 2, 1, 3.
TEST(DrawingOrder, TheEditedFileIsDrawnFirstWhileASingleFileIsShown) {
  MainWindowState.nGeoFiles = 3;
  MainWindowState.nGeoFeature = 3;
  EXPECT_EQ(DrawingOrder(), (std::vector<int>{1, 2, 3}));
  MainWindowState.SingleFileDisplay = true;
  EXPECT_EQ(DrawingOrder(), (std::vector<int>{3, 1, 2}));
  MainWindowState.nGeoFeature = 2;
  EXPECT_EQ(DrawingOrder(), (std::vector<int>{2, 1, 3}));
}

// The solver leaves 99 in LoadStats, which tells a computed record from one that was merely
// written. ComputeCount rises by one for each completed press, not for each file.
TEST_F(ComputeModesTest, ADeclinedExtremeValueIsWrittenButNothingIsComputed) {
  InstallSolver();
  c.CurrentCompute = c.DefaultCompute = c.CurrentCompCheck = 1;
  c.Ride = L + 1.0;
  messages->answers = {platform::Answer::No};
  DoComputeButton(hooks);
  EXPECT_EQ(Record(1).Current_Ride, L + 1.0);
  EXPECT_NE(Record(1).LoadStats, 99);
  EXPECT_EQ(MainWindowState.ComputeCount, 0);
  // Ride 1.0 lies below L, so this press asks nothing and needs no scripted answer.
  c.Ride = 1.0;
  DoComputeButton(hooks);
  EXPECT_EQ(Record(1).LoadStats, 99);
  EXPECT_EQ(Record(2).LoadStats, 99);
  EXPECT_EQ(MainWindowState.ComputeCount, 1);
}

// Zero clears the position inputs, including the steer target and the rear ride, but not
// LeftValue. Mode 14 changes to 1, whereas mode 17 stays and explains itself in a box.
TEST_F(ComputeModesTest, ZeroClearsThePositionAndLeavesTheClearanceModeForTheKeyboard) {
  struct tCase {
    int mode, modeAfter;
    const char* message;  // a message Zero shows, "" for none
  };
  const tCase cases[] = {{1, 1, ""},
                         {14, 1, ""},
                         {17, 17, "The current option solves for the toesteer angle of the right wheel."},
                         // Editing's mode 0 goes back to the mode it put aside (none: the keyboard).
                         {0, 1, ""}};
  for (const tCase& test : cases) {
    c.CurrentCompute = test.mode;
    c.Ride = 1.0, c.Roll = 2.0, c.Pitch = 3.0, c.Steer = 4.0, c.RightSteerTarget = 5.0, c.RearRide = 6.0;
    c.LeftValue = 7.0;
    messages->log.clear();
    ZeroPosition(hooks);
    EXPECT_EQ(c.CurrentCompute, test.modeAfter) << test.mode;
    for (double value : {c.Ride, c.Roll, c.Pitch, c.Steer, c.RightSteerTarget, c.RearRide}) EXPECT_EQ(value, 0.0);
    EXPECT_EQ(c.LeftValue, 7.0);
    EXPECT_EQ(c.PositionName, "Zero");
    const std::vector<std::string> shown = messages->Messages();
    // Other boxes may appear beside the expected one, so it is searched for by its opening words.
    if (*test.message) {
      EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                              [&](const std::string& text) { return text.starts_with(test.message); }))
          << test.mode;
    }
  }
}

// Two unmarked symmetric files give no message. Marking file 2 makes its mark disagree with its
// data, and the message states both.
TEST_F(ComputeModesTest, AsymmetryAlertReportsFilesMarkedOrFoundAsymmetric) {
  MainWindowState.AsymmetryAlert = true;
  CheckFilesSymmetry();
  EXPECT_TRUE(messages->log.empty());
  Record(2).Want_Asymmetric = true;
  CheckFilesSymmetry();
  EXPECT_EQ(messages->Messages(),
            std::vector<std::string>{"File 2 is marked asymmetric\n" + MainWindowState.GeoFile(2).GetFileName() +
                                     "\nThe actual data is symmetric"});
  messages->log.clear();
  // The display list counts from 0 while GeoFile counts from 1, so index 1 is file 2. A hidden
  // file is left out of the check, although its mark still disagrees.
  DisplayOptions.GeoDisplayOptions.Data[1].On = false;  // file 2 not shown
  CheckFilesSymmetry();
  EXPECT_TRUE(messages->log.empty());
}
