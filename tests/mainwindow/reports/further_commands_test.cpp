// The small commands beside the Reports menu: the default folders (a cancelled dialog
// changes nothing; the map folder's dialog starts in the program's folder and No keeps
// the folder without opening a map), the iteration order, the attachment trace, and the
// checks of the Print buttons.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/small_dialogs.h"
#include "geometry/display_options.h"
#include "mainwindow/reports/further_commands.h"
#include "mainwindow/state/program_settings.h"
#include "tests/mainwindow/reports/reports_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace reports_testing;

namespace {

// Runs the commands directly against the global settings and window state, with the folder dialog
// replaced by a lambda. The lambda notes each start folder in starts and hands back whatever
// answer holds, so a test steers the dialog by setting answer before the call. Results are read
// from the settings, the counters in hooks and the scripted messages.
class FurtherCommandsTest : public ReportsTest {
protected:
  FurtherCommandsTest() {
    MainWindowState.ProgramDir = "/program/";
    tSmallDialogHooks picker;
    picker.PickDirectory = [this](const std::string& start, std::string& picked) {
      starts.push_back(start);
      if (answer.empty()) return false;
      picked = answer;
      return true;
    };
    previous_ = InstallSmallDialogHooks(picker);
  }
  // The installed lambda captures this, so the earlier hooks go back before the fixture's members
  // are destroyed.
  ~FurtherCommandsTest() override { InstallSmallDialogHooks(previous_); }

  std::string answer;  // the folder the user picks; empty: cancelled
  std::vector<std::string> starts;

private:
  tSmallDialogHooks previous_;
};

TEST_F(FurtherCommandsTest, TheOpenSaveFolderIsChosenFromTheProgramFolder) {
  MainWindowSettings.OpenSaveDir = "/before";
  FilesSetDefaultFolder();
  EXPECT_EQ(MainWindowSettings.OpenSaveDir, "/before");
  answer = "/cars/2026";
  FilesSetDefaultFolder();
  EXPECT_EQ(MainWindowSettings.OpenSaveDir, "/cars/2026");
  // Both dialogs start in ProgramDir, although OpenSaveDir held "/before" each time.
  EXPECT_THAT(starts, ElementsAre("/program/", "/program/"));
  EXPECT_THAT(messages->Messages(), ElementsAre("The Open/Save As default directory is \"/cars/2026\""));
}

TEST_F(FurtherCommandsTest, TheMapFolderIsKeptAndAMapOpenedThereOnlyOnYes) {
  MainWindowSettings.MapOpenDir = "/maps/old";
  ChooseMapFolder(hooks);  // cancelled
  EXPECT_EQ(MainWindowSettings.MapOpenDir, "/maps/old");
  answer = "/maps/2026";
  messages->answers = {platform::Answer::No};
  ChooseMapFolder(hooks);
  EXPECT_EQ(MainWindowSettings.MapOpenDir, "/maps/2026");
  EXPECT_THAT(hooks.mapDialogs, IsEmpty());
  messages->answers = {platform::Answer::Yes};
  ChooseMapFolder(hooks);
  // The hooks note the folder and return an empty file name. Three calls leave one entry, from the
  // Yes alone.
  EXPECT_THAT(hooks.mapDialogs, ElementsAre("/maps/2026"));
  // The picker starts in the program's folder, whatever the map folder was.
  EXPECT_THAT(starts, ElementsAre("/program/", "/program/", "/program/"));
  // Two questions for three calls: a cancelled picker ends the command before it asks.
  EXPECT_THAT(messages->Questions(),
              ElementsAre("Map Open directory is \"/maps/2026\"\nDo you want to Open a Map file?",
                          "Map Open directory is \"/maps/2026\"\nDo you want to Open a Map file?"));
}

TEST_F(FurtherCommandsTest, TheIterationOrderAndTheAttachTraceAreSettings) {
  // 0 comes last, so it is checked as a change from 2 and not as a value that was already there.
  for (const int order : {1, 2, 0}) {
    SetIterationOrder(order, hooks);
    EXPECT_EQ(MainWindowSettings.IterZero, order);
  }
  EXPECT_EQ(hooks.menus, 3);
  SetAttachTrace(true);
  EXPECT_TRUE(DisplayOptions.TraceARP);
  SetAttachTrace(false);
  EXPECT_FALSE(DisplayOptions.TraceARP);
}

TEST_F(FurtherCommandsTest, EachPrintButtonPrintsOnlyItsOwnScreenWithSomethingOnIt) {
  auto& st = MainWindowState;
  // The argument of MayPrintListBox acts as a line count, that of MayPrintMemo as "the memo is
  // empty". On screen 6 the list is refused even with 3 lines, while the memo passes with false
  // and fails with true.
  st.CurrentForm = 6;
  EXPECT_FALSE(MayPrintListBox(3));
  EXPECT_TRUE(MayPrintMemo(false));
  EXPECT_FALSE(MayPrintMemo(true));
  st.CurrentForm = 5;
  EXPECT_FALSE(MayPrintMemo(false));
  EXPECT_FALSE(MayPrintListBox(0));
  EXPECT_TRUE(MayPrintListBox(3));
  // Six calls leave four messages, in call order; the two that return true say nothing.
  EXPECT_THAT(messages->Messages(), ElementsAre("RazOvuva:  PrintListBoxButton  CurrentForm is 6\nShould be 5",
                                                "RazOvuva:  PrintMemoButton:  The PackageMemo is empty.",
                                                "RazOvuva:  PrintMemoButton  CurrentForm is 5\nShould be 6",
                                                "RazOvuva:  PrintListBoxButton:  The ListBox1 is empty."));
}

}  // namespace
