#include <gtest/gtest.h>

#include <filesystem>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "jigs/complete_jig_parts.h"
#include "jigs/jig_census.h"
#include "jigs/jig_part_jigs.h"
#include "mainwindow/editing/assemble_panels.h"
#include "core/formatting.h"
#include "core/small_dialogs.h"
#include "platform/messages.h"
#include "mainwindow/files/points_files.h"
#include "mainwindow/parts_menu/parts_menu_commands.h"
#include "mainwindow/parts_menu/setup_programs.h"
#include "mainwindow/state/program_settings.h"
#include "views/printout_geometry.h"
#include "tests/mainwindow/analysis_menu/analysis_menu_fixture.h"

namespace {

using namespace analysis_testing;
using platform::Answer;
using testing_support::WriteWholeFile;

int Count(const std::vector<std::string>& texts, const std::string& part) {
  int n = 0;
  for (const std::string& t : texts) n += t.find(part) != std::string::npos;
  return n;
}

class PartsMenuTest : public AnalysisMenuTest {
protected:
  PartsMenuTest() {
    SetupProgramSettings.Reset();
    SetupProgramSettings.ExchangeFolder = folder.Path().string();
    MainWindowSettings.SetupProgramDir = folder.Path().string();
  }
  ~PartsMenuTest() override {
    SetupProgramSettings.Reset();
    MainWindowSettings.Reset();
  }

  const tPartEditItem& EditItem(const std::string& name) {
    for (const tPartEditItem& item : PartEditItems())
      if (name == item.Item) return item;
    throw std::runtime_error(name);
  }
  void RunSetup(tSetupProgram which) {
    SetupProgramClick(which, hooks, [this] { ReadPointsFile(true, hooks); });
  }
  // A sibling that writes `points` as its setup points file beside the geometry it is handed.
  void WriteStub(const std::string& program, const std::string& points) {
    const std::string path = folder.File(program);
    WriteWholeFile(path, "#!/bin/sh\ncase \"$1\" in *.gem) ;; *) exit 3;; esac\n"
                         "printf '" + points + "' > \"${1%.gem}.gep\"\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }
};

TEST_F(PartsMenuTest, EveryCommandWithoutAFileSaysItsOwnTextAndChangesNothing) {
  std::vector<std::string> lines;
  const struct {
    const char* text;
    std::function<void()> run;
  } cases[] = {
      {"There are no files Open", [&] { EditPartClick(EditItem("EditPartsAALower"), hooks); }},
      {"There are no files Open", [&] { EditPartClick(EditItem("EditPartsWheelbase"), hooks); }},
      {"You must open a Geometry file before fancy printing",
       [&] { FancyPrintLines(tPrintoutKind::Parts, {}, lines); }},
      {"RazOvuva You must open a file before comparing points.", [&] { ComparePointsClick(hooks); }},
      {"There are no files Open", [&] { RestorePointsClick(hooks); }},
      {"You must OPEN a Geometry file before running Setup A-arm", [&] { RunSetup(tSetupProgram::Aarm); }},
      {"You must OPEN a Geometry file before running Setup A-arm", [&] { RunSetup(tSetupProgram::Rearaxle); }},
  };
  for (const auto& c : cases) {
    messages->log.clear();
    const int form = MainWindowState.CurrentForm, edit = MainWindowState.EditNumber;
    c.run();
    EXPECT_EQ(messages->Messages(), std::vector<std::string>{c.text}) << c.text;
    EXPECT_TRUE(messages->Questions().empty()) << c.text;
    EXPECT_EQ(MainWindowState.CurrentForm, form) << c.text;
    EXPECT_EQ(MainWindowState.EditNumber, edit) << c.text;
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(PartsMenuTest, APartItemOpensItsPartInTheEditPanel) {
  Open({kDoubleAarm});
  for (const char* item : {"EditPartsAALower", "EditPartsWheelbase", "EditPartsRotation", "EditPartsNotes"}) {
    EditPartClick(EditItem(item), hooks);
    EXPECT_EQ(MainWindowState.EditNumber, EditItem(item).EditNumber) << item;
  }
}

TEST_F(PartsMenuTest, ThePartsPrintoutMakesTheMissingArmJigsBeforeListing) {
  InstallPrintoutHooks();
  Open({kDoubleAarm});
  TSuspensionGeometryRecord& g = File(1);
  ASSERT_FALSE(g.Have_RightUpper || g.Have_LeftUpper || g.Have_RightLower || g.Have_LeftLower);
  std::vector<std::string> lines{"old text"};
  ASSERT_TRUE(FancyPrintLines(tPrintoutKind::Parts, {}, lines));
  EXPECT_TRUE(g.Have_RightUpper && g.Have_LeftUpper && g.Have_RightLower && g.Have_LeftLower);
  EXPECT_FALSE(g.Have_RightPushPull);  // no bell crank on this car
  EXPECT_EQ(Count(lines, "old text"), 0);
  EXPECT_GT(lines.size(), 10u);
  InstallPrintoutHook({});
}

TEST_F(PartsMenuTest, BackupCompareAndRestoreOfOnePoint) {
  Open({kDoubleAarm});
  TSuspensionGeometryRecord& g = File(1);
  BackupPointsClick();
  const tPointTable backed = g.Points;
  g.Points[3].X += 1.25;
  const tPointTable edited = g.Points;

  std::vector<std::string> listed;
  struct tListing : tCountingHooks {
    std::vector<std::string>* out;
    void ShowListing(const std::vector<std::string>& lines) override { *out = lines; }
  } listing;
  listing.out = &listed;
  ComparePointsClick(listing);
  EXPECT_EQ(Count(listed, "There is 1 difference."), 1);

  messages->answers = {Answer::No};
  const int paints = hooks.paints;
  RestorePointsClick(hooks);
  EXPECT_EQ(g.Points, edited);
  EXPECT_EQ(hooks.paints, paints);

  messages->answers = {Answer::Yes};
  RestorePointsClick(hooks);
  EXPECT_EQ(g.Points, backed);  // bit for bit
  EXPECT_GT(hooks.paints, paints);
  EXPECT_EQ(Count(messages->Questions(), "Points backed up by Parts: Backup points"), 2);
}

TEST_F(PartsMenuTest, EachSetupProgramRefusesTheOtherKindOfSuspension) {
  Open({kSolidAxle});
  RunSetup(tSetupProgram::Aarm);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"ZuvurOdiz only runs Independent Double A-arm suspensions"});
  Open({kDoubleAarm});
  RunSetup(tSetupProgram::Rearaxle);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"VuduzIdir only runs Solid Rear-axle suspensions"});
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(PartsMenuTest, TheArmProgramsPointsAreReadIntoTheCarOnlyWhenAccepted) {
  Open({kDoubleAarm});
  TSuspensionGeometryRecord& g = File(1);
  WriteStub("ZuvurOdiz", "VEMO_GEP_FILE_01 set up\\r\\n3 10.5 12.25 8\\r\\n");
  const tPointTable before = g.Points;

  messages->answers = {Answer::No};
  RunSetup(tSetupProgram::Aarm);
  EXPECT_EQ(g.Points, before);
  EXPECT_TRUE(std::filesystem::exists(folder.File("ZuvurOdizTemp.gem")));  // the handed-over car stays

  messages->answers = {Answer::Yes};
  RunSetup(tSetupProgram::Aarm);
  EXPECT_EQ(g.Points[3].X, 10.5);
  EXPECT_EQ(g.Points[3].Y, 12.25);
  EXPECT_EQ(g.Points[3].Z, 8.0);
  EXPECT_FALSE(std::filesystem::exists(folder.File("ZuvurOdizTemp.gem")));
  EXPECT_EQ(Count(messages->Questions(), "Do you ACCEPT the Setup A-arm changes?"), 2);
}

TEST_F(PartsMenuTest, AnOldOrUnreadablePointsFileIsNeverTakenAsTheResult) {
  Open({kDoubleAarm});
  TSuspensionGeometryRecord& g = File(1);
  const tPointTable before = g.Points;
  // A sibling that writes nothing: the points file of an earlier run must not be read.
  WriteWholeFile(folder.File("ZuvurOdizTemp.gep"), "VEMO_GEP_FILE_01 old\r\n3 1 1 1\r\n");
  WriteStub("ZuvurOdiz", "");
  std::filesystem::remove(folder.File("ZuvurOdiz"));
  WriteWholeFile(folder.File("ZuvurOdiz"), "#!/bin/sh\nexit 0\n");
  std::filesystem::permissions(folder.File("ZuvurOdiz"), std::filesystem::perms::owner_all);
  messages->answers = {Answer::Yes};
  RunSetup(tSetupProgram::Aarm);
  EXPECT_EQ(g.Points, before);
  EXPECT_EQ(Count(messages->Messages(), " does not exist"), 1);

  // A points file that does not read leaves the car as it was.
  WriteStub("ZuvurOdiz", "VEMO_GEP_FILE_01 bad\\r\\n3 1 1\\r\\n");
  messages->answers = {Answer::Yes};
  RunSetup(tSetupProgram::Aarm);
  EXPECT_EQ(g.Points, before);
}

TEST_F(PartsMenuTest, ASiblingThatCannotStartIsSaidOnceAndNothingIsAsked) {
  Open({kSolidAxle});
  RunSetup(tSetupProgram::Rearaxle);  // no VuduzIdir in the folder, and no folder picked
  EXPECT_EQ(Count(messages->Messages(), "Could not start "), 1);
  EXPECT_TRUE(messages->Questions().empty());
  EXPECT_EQ(MainWindowSettings.SetupProgramDir, folder.Path().string());
}

TEST_F(PartsMenuTest, AFolderPickedForAMissingSiblingIsKeptOnlyWhenItHoldsTheSibling) {
  Open({kDoubleAarm});
  const std::string elsewhere = folder.File("siblings");
  std::filesystem::create_directory(elsewhere);
  std::string offered;
  tSmallDialogHooks picker;
  picker.PickDirectory = [&](const std::string&, std::string& picked) {
    picked = offered;
    return true;
  };
  const tSmallDialogHooks previous = InstallSmallDialogHooks(picker);
  offered = folder.File("empty");  // no sibling there: the setting stays, the failure is said
  RunSetup(tSetupProgram::Aarm);
  EXPECT_EQ(MainWindowSettings.SetupProgramDir, folder.Path().string());
  EXPECT_EQ(Count(messages->Messages(), "Could not start "), 1);

  const std::string path = elsewhere + "/ZuvurOdiz";
  WriteWholeFile(path, "#!/bin/sh\nexit 0\n");
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  offered = elsewhere;
  messages->log.clear();
  messages->answers = {Answer::No};
  RunSetup(tSetupProgram::Aarm);
  InstallSmallDialogHooks(previous);
  EXPECT_EQ(MainWindowSettings.SetupProgramDir, elsewhere);
  EXPECT_EQ(Count(messages->Messages(), "Could not start "), 0);
  EXPECT_EQ(messages->Questions(), std::vector<std::string>{"Do you ACCEPT the Setup A-arm changes?"});
}

TEST_F(PartsMenuTest, TheCensusOfAPlainArmCarListsOnlyArmAndUprightFlags) {
  Open({kDoubleAarm});
  const std::string text = JigCensusText(File(1));
  EXPECT_EQ(text.rfind("Jig census for ", 0), 0u);
  for (const char* flag : {"Have_RightUpper ", "Have_RightLower ", "Have_RightFix   ", "Have_LeftUpper  ",
                           "Have_LeftLower  ", "Have_LeftFix    "})
    EXPECT_NE(text.find(std::string("\r\n") + flag + "False"), std::string::npos) << flag;
  for (const char* other : {"Rear", "DragLink", "PushPull", "BellCrank"})
    EXPECT_EQ(text.find(other), std::string::npos) << other;
  JigStatusClick();
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{text});
}

TEST_F(PartsMenuTest, AJigListingSaysItsJigsInOneBoxAndNamesTheMissingOnes) {
  Open({kDoubleAarm});
  MainWindowState.Display.EditSides = 2;
  JigDebugClick(tJigListing::DoubleAA);
  ASSERT_EQ(messages->Messages().size(), 1u);
  for (const char* flag : {"Have_LeftFix is FALSE", "Have_LeftLower is FALSE", "Have_LeftUpper is FALSE"})
    EXPECT_NE(messages->Messages()[0].find(flag), std::string::npos) << flag;

  CompleteJigParts(File(1));
  messages->log.clear();
  JigDebugClick(tJigListing::DoubleAA);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0].find("is FALSE"), std::string::npos);
}

TEST_F(PartsMenuTest, AcceptedChassisTubesAreSolvedAgainAndARefusalChangesNothing) {
  Open({kDoubleAarm});
  MainWindowState.EditsLive = true;
  MainWindowState.Display.EditSides = 1;
  const tPointTable before = File(1).Points;
  messages->answers = {Answer::No};
  ChassisToMountsClick(hooks);
  EXPECT_EQ(File(1).Points, before);
  const int paints = hooks.paints;
  messages->answers = {Answer::Yes};
  ChassisToMountsClick(hooks);
  EXPECT_NE(File(1).Points[81], before[81]);
  EXPECT_EQ(File(1).Points[181], before[181]);  // the right side alone
  EXPECT_GT(hooks.paints, paints);
}

TEST_F(PartsMenuTest, TheJigSwitchesToggleOnlyWhileTheWindowIsReadyAndSayOneBox) {
  MainWindowSettings.Reset();
  MainWindowState.EditsLive = false;
  SwapJigGraphicsClick(hooks);
  JigSolidModelClick(hooks);
  EXPECT_FALSE(MainWindowSettings.SwapXaxis);
  EXPECT_FALSE(MainWindowState.Display.JigSolidModel);

  MainWindowState.EditsLive = true;
  MainWindowState.CurrentForm = 7;
  SwapJigGraphicsClick(hooks);
  EXPECT_TRUE(MainWindowSettings.SwapXaxis);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0].rfind("The Current Form uses the JIG forms", 0), 0u);
  SwapJigGraphicsClick(hooks);
  EXPECT_FALSE(MainWindowSettings.SwapXaxis);
  JigSolidModelClick(hooks);
  EXPECT_TRUE(MainWindowState.Display.JigSolidModel);
  MainWindowSettings.Reset();
}

TEST_F(PartsMenuTest, VerifyingTheJigsSaysEverythingInOneBoxEndingWithTheVerdictAndChangesNothing) {
  Open({kDoubleAarm});
  CompleteJigParts(File(1));
  const bool hadRightFix = File(1).Have_RightFix;
  MainWindowState.Display.EditSides = 1;
  VerifyJigSolutionClick();
  ASSERT_EQ(messages->Messages().size(), 1u);
  const std::string text = messages->Messages()[0];
  EXPECT_NE(text.find("There is no Right Assemble solution"), std::string::npos);
  EXPECT_NE(text.find("There is no Left Assemble solution"), std::string::npos);
  EXPECT_TRUE(text.ends_with("All CONSTRAINED parts are verified")) << text;
  EXPECT_EQ(File(1).Have_RightFix, hadRightFix);

  // A stored solution that matches the points passes; one moved point is named.
  TSuspensionGeometryRecord& g = File(1);
  const int numbers[6] = {10, 11, 12, 5, 2, 8};
  for (int k = 0; k < 6; ++k) g.RightAssemble[static_cast<std::size_t>(k)] = g.Points[numbers[k]];
  g.Have_RightAssemble = true;
  g.RightAssemble[3].Z += 0.5;
  messages->log.clear();
  VerifyJigSolutionClick();
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_NE(messages->Messages()[0].find("E Upper BJ  Dist="), std::string::npos);
  EXPECT_EQ(messages->Messages()[0].find("NO problems with the Right"), std::string::npos);
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  const std::string br = platform::kLineBreak;
  for (std::size_t at; (at = text.find(br, start)) != std::string::npos; start = at + br.size())
    lines.push_back(text.substr(start, at - start));
  lines.push_back(text.substr(start));
  return lines;
}

TEST_F(PartsMenuTest, TheFixtureDataAndTheSetupValuesAreShownInOneBoxEach) {
  CompareFixAndJigClick();
  EXPECT_TRUE(messages->log.empty());  // no current file: nothing to compare
  ShowSetupValuesClick();
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"You must OPEN a Geometry file before editing."});

  Open({kDoubleAarm});
  TSuspensionGeometryRecord& g = File(1);
  g.FIXcoords[1][2] = {1.5, -2.0, 3.25};
  g.FIX_Extra[1][3] = 0.75;
  g.Wheel_Spacer_Loaded = 0.5;
  CompareFixAndJigClick();
  ASSERT_EQ(messages->Messages().size(), 1u);
  const std::vector<std::string> fix = SplitLines(messages->Messages()[0]);
  ASSERT_EQ(fix.size(), 7u);
  EXPECT_EQ(fix[0], "Compare FIX with Jig parameters");
  EXPECT_EQ(fix[1], std::string("Have_Fix_Data is ") + (g.Fixture_Values_Present ? "True" : "False"));
  EXPECT_EQ(fix[3], "FIXcoords[1,2]" + RealToText10(1.5) + RealToText10(-2.0) + RealToText10(3.25));
  EXPECT_TRUE(fix[5].ends_with(RealToText10(0.75))) << fix[5];
  EXPECT_EQ(fix[6], "Offset, Spacer" + RealToText10(g.Wheel_Offset_Loaded) + RealToText10(0.5));

  // The steering mount's offset as the file, the setup and the put-aside setup hold it.
  g.PartPositionRight.Values[12] = 0.25;  // T's X
  MainWindowState.Compute.SetupChangesLeft.Values[kPartPositionTieRod] = -0.125;
  MainWindowState.Compute.SavedComputeState.SetupChangesRight.Values[14] = 1.0;  // T's Z
  messages->log.clear();
  const TSuspensionGeometryRecord before = g;
  ShowSetupValuesClick();
  ASSERT_EQ(messages->Messages().size(), 1u);
  const std::vector<std::string> setup = SplitLines(messages->Messages()[0]);
  const std::string zero = RealToText10(0.0);
  EXPECT_EQ(setup, (std::vector<std::string>{"Show Setup values",
                                             "Right side DeltaT " + RealToText10(0.25) + zero + zero,
                                             "Tie-rod length" + zero,
                                             "MasterRight DeltaT" + zero + zero + zero,
                                             "Store_Right DeltaT" + zero + zero + RealToText10(1.0),
                                             "Tie-rod length" + zero,
                                             "------------------",
                                             "Left side DeltaT  " + zero + zero + zero,
                                             "Tie-rod length" + zero,
                                             "MasterLeft DeltaT " + zero + zero + zero,
                                             "Store_Left DeltaT " + zero + zero + zero,
                                             "Tie-rod length" + RealToText10(-0.125)}));
  EXPECT_EQ(g.Points, before.Points);
}

TEST_F(PartsMenuTest, FactsListTheEditedSidesUprightJigWhichKeepsTheBallJointSpread) {
  Open({kDoubleAarm});
  TSuspensionGeometryRecord& g = File(1);
  MainWindowState.EditsLive = true;
  MainWindowState.Display.EditSides = 2;
  EXPECT_TRUE(UprightFactsLines().empty());  // no upright jig yet
  ASSERT_TRUE(CalculateJigUpright(g, 2, {}));
  ASSERT_TRUE(g.Have_LeftFix && !g.Have_RightFix);
  const std::vector<std::string> left = UprightFactsLines();
  ASSERT_EQ(left.size(), 4u);
  // The jig holds the upright rigidly: its ball joints stand as far apart as on the car.
  const tGeoPoint &e = g.Points[105], &b = g.Points[102];
  const double spread = std::sqrt((e.X - b.X) * (e.X - b.X) + (e.Y - b.Y) * (e.Y - b.Y) + (e.Z - b.Z) * (e.Z - b.Z));
  EXPECT_NEAR(std::stod(left[1].substr(std::string("Ball Joint Spread").size())), spread, 1e-3) << left[1];
  for (int sides : {0, 1}) {
    MainWindowState.Display.EditSides = sides;
    EXPECT_TRUE(UprightFactsLines().empty()) << sides;  // the right side has no upright jig
  }
  MainWindowState.Display.EditSides = 2;
  MainWindowState.EditsLive = false;
  EXPECT_TRUE(UprightFactsLines().empty());
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(PartsMenuTest, TheShowNotesBoxesSetTheNotesPanelAndLayTheScreenOutAgain) {
  MainWindowState.CurrentForm = 7;
  for (const bool checked : {true, false}) {
    ShowNotesClick(checked, hooks);
    EXPECT_EQ(MainWindowState.Display.AssembleNotesShown, checked);
    EXPECT_EQ(MainWindowState.CurrentForm, 7);
  }
}

TEST_F(PartsMenuTest, DudiRcMarksTheRollCentreOfEveryOpenFile) {
  DudiRCPoints(hooks);
  EXPECT_TRUE(MainWindowState.DudiRcOn);
  EXPECT_TRUE(messages->log.empty());

  Open({kDoubleAarm, kStrut});
  hooks.paints = 0;
  DudiRCPoints(hooks);
  for (int n = 1; n <= 2; ++n) {
    const tModelPointList& mark = File(n).ModelPointLists[0];
    EXPECT_TRUE(mark.On) << n;
    EXPECT_EQ(mark.Selector, 400) << n;
    EXPECT_EQ(mark.Count, 0) << n;
  }
  EXPECT_GE(hooks.paints, 1);
  EXPECT_TRUE(messages->log.empty());
}

// The control dialogs switch the instant-centre and point traces of every open file at once.
TEST_F(PartsMenuTest, TheTracesOfEveryOpenFileAreSwitchedTogether) {
  Open({kDoubleAarm, kStrut});
  struct tCase {
    std::function<void()> switchTrace;
    std::size_t list;
    bool on;
    int selector;
  };
  const tCase cases[] = {
      {[&] { hooks.SetTraceAllFiles(2); }, 1, true, 501},
      {[&] { hooks.SetTraceAllFiles(0); }, 1, false, 501},
      {[&] { hooks.SetPointTraceAllFiles(10); }, 2, true, 10},
      {[&] { hooks.SetPointTraceAllFiles(-1); }, 2, false, 10},
  };
  for (const tCase& c : cases) {
    c.switchTrace();
    for (int n = 1; n <= 2; ++n) {
      const tModelPointList& trace = File(n).ModelPointLists[c.list];
      EXPECT_EQ(trace.On, c.on) << c.list << " file " << n;
      EXPECT_EQ(trace.Count, c.on ? 0 : -1) << c.list << " file " << n;
      EXPECT_EQ(trace.Selector, c.selector) << c.list << " file " << n;
    }
  }
  EXPECT_FALSE(File(1).ModelPointLists[0].On);  // the roll-centre mark is its own switch
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(PartsMenuTest, TheHighlightMarksTheEditedJigPartAndKeepsItsChoiceWhenSwitchedOff) {
  AssemblePanelState.Reset();
  MainWindowState.Display.JigSolidModel = false;
  MainWindowState.EditsLive = true;
  MainWindowState.EditNumber = 202;
  MainWindowState.Display.EditSides = 2;
  JigSolidModelClick(hooks);
  EXPECT_EQ(AssemblePanelState.SolidDimPart, "UpperAarmL");
  MainWindowState.EditNumber = 201;
  JigSolidModelClick(hooks);  // off: the choice stays
  EXPECT_FALSE(MainWindowState.Display.JigSolidModel);
  EXPECT_EQ(AssemblePanelState.SolidDimPart, "UpperAarmL");
  MainWindowState.Display.EditSides = 1;
  JigSolidModelClick(hooks);
  EXPECT_EQ(AssemblePanelState.SolidDimPart, "LowerAarmR");
  AssemblePanelState.Reset();
}

}  // namespace
