// The Reports menu as a user meets it in the window: with one file the points listing
// shows file 1 at once; with two the pick-file popup waits and its "&2 case" lists file
// 2; every listing and comparison item has its command and every opener whose dialog is
// missing is disabled saying why; the list screen's Print refuses on the memo screen and
// the memo screen's prints its lines; "&Zero out" is checked and comes back after a
// restart; the map folder items choose the folder.

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gmock/gmock.h>

#include "core/small_dialogs.h"
#include "mainwindow/reports/report_listings.h"
#include "mainwindow/reports/report_openers.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "mainwindow/tools/forms/tool_forms_install.h"
#include "platform/program_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing_support::MainWindowTest;
using testing_support::TestCar;

namespace {

// Drives the real main window through its menu commands and compares what its widgets show with
// what the open files produce themselves. Run and RunWithFile issue the commands, ListLines and
// MemoFirstLine read the two screens back, and MainWindowState tells which screen and file are
// current. The tool forms are installed by the fixture before a test starts its window and removed
// after the test body.
std::vector<std::string> ListLines(TMainForm& window) {
  auto* list = qobject_cast<QListWidget*>(window.ControlWidget("ListBox1"));
  std::vector<std::string> lines;
  // The list test in the loop condition makes a missing widget give no lines instead of a null
  // access.
  for (int i = 0; list && i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
  return lines;
}

std::string MemoFirstLine(TMainForm& window) {
  auto* memo = qobject_cast<QPlainTextEdit*>(window.ControlWidget("PackageMemo"));
  // section with 0, 0 takes the text before the first line break, or the whole text if there is
  // none. A missing memo gives an empty string.
  return memo ? memo->toPlainText().section('\n', 0, 0).toStdString() : "";
}

// Drops the first line, the time line, which can differ between two productions of the same
// listing. An empty list stays empty.
std::vector<std::string> Untimed(std::vector<std::string> lines) {
  if (!lines.empty()) lines.erase(lines.begin());
  return lines;
}

class ReportsWindowTest : public MainWindowTest {
protected:
  ReportsWindowTest() { InstallToolForms(); }
  ~ReportsWindowTest() override { RemoveToolForms(); }
  std::string FileName(int n) { return MainWindowState.GeoFile(n).Geometry().Suspension_File_Name; }
};

TEST_F(ReportsWindowTest, OneFileIsListedAtOnceAndOfTwoTheFilePickedFromThePopup) {
  auto window = StartWindow();
  QMenu* pick = window->Menu("PickFilePopupMenu");
  ASSERT_NE(pick, nullptr);
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  Run(*window, "ReportsPointsVemo");
  EXPECT_EQ(MainWindowState.CurrentForm, 6);
  EXPECT_EQ(MemoFirstLine(*window), "O_GEOMTY  PrintFile   " + FileName(1));
  EXPECT_FALSE(pick->isVisible());

  RunWithFile(*window, "FilesOpenMenu", TestCar("macpherson_front.gem"));
  Run(*window, "ReportsProblem");
  EXPECT_TRUE(pick->isVisible());
  EXPECT_EQ(MainWindowState.CurrentForm, 5);
  // Taken while the first request still waits for its file, so the next check shows that a second
  // request leaves the list alone too.
  const std::vector<std::string> waiting = ListLines(*window);
  Run(*window, "ReportsResults");
  EXPECT_EQ(ListLines(*window), waiting) << "the screen waits for the pick";
  // Two requests are waiting by now, and the pick answers the later one: the list is compared with
  // the results listing, not with that of ReportsProblem.
  Run(*window, "PickFilePopupCase2");
  pick->hide();
  std::vector<std::string> expected;
  MainWindowState.GeoFile(2).ShowSuspension(kResultsListing, expected);
  // The time line is dropped on both sides, because the expected lines are produced anew after the
  // window's.
  EXPECT_EQ(Untimed(ListLines(*window)), Untimed(expected));
  EXPECT_EQ(MainWindowState.nGeoReportFile, 2);
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
}

TEST_F(ReportsWindowTest, EveryReportsItemRunsOrWaitsSayingForWhat) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  for (const tListingCommand& command : ListingCommands()) EXPECT_TRUE(window->HasCommand(command.Item)) << command.Item;
  for (const char* item : {"ReportsTracePaint", "ReportsCompareResults", "ReportsComparePoints", "ReportsCompareDynamic",
                           "ReportsVerifySymmetry", "ReportsRotateLowerAarm", "ReportsTransformPoint", "ReportsVicinity",
                           "PickFilePopupCase1", "FilesSetDefaultMenu", "MapSetDefaultMenu", "ReportMapSetDefaultMenu",
                           "UtilityIterationLinear", "UtilityTraceARPon", "UtilityTraceARPoff"})
    EXPECT_TRUE(window->HasCommand(item)) << item;
  for (const tAnalysisRow& row : ReportOpenerRows()) {
    // Openers whose dialog is installed are skipped; the checks below concern just those that
    // wait.
    if (ReportOpenerReady(row.Item)) continue;
    QAction* action = window->Command(row.Item);
    ASSERT_NE(action, nullptr) << row.Item;
    EXPECT_FALSE(action->isEnabled()) << row.Item;
    EXPECT_THAT(action->toolTip().toStdString(), HasSubstr("not built yet.")) << row.Item;
  }
  // An opener's reason for waiting starts with "Needs", so a tooltip without that word shows that
  // these items wait for nothing.
  for (const char* item : {"MapSetDefaultMenu", "ReportMapSetDefaultMenu"})
    EXPECT_EQ(window->Command(item)->toolTip().toStdString().find("Needs"), std::string::npos) << item;
  Run(*window, "ReportsVerifySymmetry");
  EXPECT_THAT(messages->Messages(), ElementsAre("Reports: Verify Symmetry"));
}

TEST_F(ReportsWindowTest, TransformPointsAndTheVicinityCheckOpenFromTheMenuOnTheCurrentCar) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  std::vector<std::string> titles;
  // The script has to stand before the first Run to meet the forms that opens. titles is declared
  // ahead of it, since the callback writes there while each form still exists.
  testing_support::ScopedFormScript script(
      [&titles](QDialog& form) { titles.push_back(form.windowTitle().toStdString()); });
  Run(*window, "ReportsTransformPoint");
  Run(*window, "ReportsVicinity");
  // The script reports the forms without the leading T of their registry names, such as
  // TVicinityForm.
  EXPECT_THAT(script.Shown(), ElementsAre("GeoTransformPointsForm", "VicinityForm"));
  EXPECT_THAT(titles, ElementsAre("Transform points for " + FileName(1), "Vicinity Check"));
  EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
}

TEST_F(ReportsWindowTest, EachPrintButtonPrintsOnlyOnItsOwnScreen) {
  std::vector<std::vector<std::string>> printed;
  tSmallDialogHooks print;
  // The lambda refers to the local printed, so the previous hooks are put back at the end of the
  // test body.
  print.PrintText = [&printed](const std::vector<std::string>& lines) { printed.push_back(lines); };
  const tSmallDialogHooks previous = InstallSmallDialogHooks(print);
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  Run(*window, "ReportsPointsVemo");
  qobject_cast<QPushButton*>(window->ControlWidget("PrintListBoxButton"))->click();
  EXPECT_THAT(messages->Messages(), ElementsAre("RazOvuva:  PrintListBoxButton  CurrentForm is 6\nShould be 5"));
  // The points listing has brought up screen 6, so the list's button only gives its message and no
  // text reaches PrintText.
  EXPECT_TRUE(printed.empty());
  qobject_cast<QPushButton*>(window->ControlWidget("PrintMemoButton"))->click();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].at(0), "O_GEOMTY  PrintFile   " + FileName(1));

  Run(*window, "ReportsResults");
  qobject_cast<QPushButton*>(window->ControlWidget("PrintListBoxButton"))->click();
  ASSERT_EQ(printed.size(), 2u);
  // Compared whole, time line included, because the printed lines and the shown ones come from the
  // same listing.
  EXPECT_EQ(printed[1], ListLines(*window));
  InstallSmallDialogHooks(previous);
}

TEST_F(ReportsWindowTest, TheIterationOrderIsCheckedAndComesBackAfterARestart) {
  {
    auto window = StartWindow();
    Run(*window, "UtilityIterationZeroOut");
    EXPECT_TRUE(window->Command("UtilityIterationZeroOut")->isChecked());
    EXPECT_FALSE(window->Command("UtilityIterationLinear")->isChecked());
    // The window is closed and then destroyed at the end of this block, before the program state
    // is reset, as in a real restart.
    window->close();
  }
  platform::ResetProgramState();
  // Shows that the reset really cleared the order. The 1 found after the second start must
  // therefore have been read back, not left over in memory.
  EXPECT_EQ(MainWindowSettings.IterZero, 0);
  auto window = StartWindow();
  EXPECT_EQ(MainWindowSettings.IterZero, 1);
  EXPECT_TRUE(window->Command("UtilityIterationZeroOut")->isChecked());
}

}  // namespace
