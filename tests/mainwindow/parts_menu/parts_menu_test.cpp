#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "jigs/complete_jig_parts.h"
#include "jigs/jig_census.h"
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
  RunSetup(tSetupProgram::Rearaxle);  // no VuduzIdir in the folder
  EXPECT_EQ(Count(messages->Messages(), "Could not start "), 1);
  EXPECT_TRUE(messages->Questions().empty());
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

}  // namespace
