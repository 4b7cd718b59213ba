// A walk through the window as a new user takes it: every template and sample opened
// and swept over ride, roll and steer within its own ranges, then every enabled menu
// item run on a whole car with each dialog answered Cancel. Nothing the user is shown
// may be the program's internal talk: a routine or unit name, a debug tag.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <chrono>
#include <gmock/gmock.h>
#include <regex>
#include <set>

#include "geometry/sample_files.h"
#include "mainwindow/editing/design_panel.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/qt/modal.h"
#include "suspension/report_hooks.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "views/display_panel_routing.h"
#include "views/printout_geometry.h"

using testing_support::MainWindowTest;

namespace {

// A unit or routine name of the program's own code, or a tag left for debugging.
const std::regex kInternalText(R"(RazOvuva|O_[A-Za-z]{4,}|OOP_[A-Za-z]+|GEO_[A-Za-z]+|\bGEO[a-z]+[A-Z]\w*|)"
                               R"(\bt[A-Z][A-Za-z]+\.[A-Z]\w*|\bp[A-Z][A-Za-z]+\.[A-Z]\w*|\bNYI\b|CRUD|##\d##)");

std::string ItemOf(std::string handler) {
  if (handler.ends_with("Click")) handler.resize(handler.size() - 5);
  return handler;
}

// The items a walk leaves alone: those that end the program.
bool EndsTheProgram(const std::string& name) {
  return name == "FilesExitMenu" || name == "QuitQuit" || name == "QuitMenu";
}

// Items run by the walk whose texts are not judged: the Utility menu's diagnostics,
// which report the program's state by its own names to whoever looks after it, and
// commands whose wording waits for their own work (their texts still name routines).
const std::set<std::string> kTextsNotJudged = {
    "UtilityFormSizeShowSize",
    "UtilityResize",
    "UtilityFirstLoad",
    "UtilityCurrentCompute",
    "UtilityEditWithoutSave",
    "UtilityShowUndo",
    "UtilitySolidModelTraceMenu",
    // waiting for their own work
    "BuildZuvurOdizBothSides",
    "AnalysisRender3D",
};

// The Design menu's refusals keep the words its users know, the routine's name first.
bool IsDesignRefusal(const std::string& text) {
  if (text == kTotalDesignRefusal) return true;
  for (const tDesignCommand& command : DesignCommands())
    if (command.Refusal && text == command.Refusal) return true;
  return false;
}

}  // namespace

class WalkTest : public MainWindowTest {
protected:
  // As the program starts: the printouts, reports and special displays installed.
  WalkTest() {
    InstallPrintoutHooks();
    InstallSuspensionReportHooks();
    InstallSpecialDisplayPanels();
  }

  // Each text shown since the last look that is internal talk, with where it came.
  void ExpectNothingInternal(const std::string& where) {
    for (const std::string& text : messages->Texts())
      if (std::regex_search(text, kInternalText) && !IsDesignRefusal(text) && reported_.insert(text).second)
        ADD_FAILURE() << where << " showed: " << text;
    messages->log.clear();
  }

  // Runs the item when it is there and enabled, dialogs answered as the script says.
  void RunIfEnabled(TMainForm& window, const std::string& item) {
    QAction* action = window.Command(item.c_str());
    if (action && action->isEnabled()) action->trigger();
  }

  // The three sweeps of the open car, each over the ranges its limits dialog shows.
  void Sweep(TMainForm& window, const std::string& where) {
    for (const char* sweep : {"ComputeRideMenu", "ComputeRollMenu", "ComputeSteerMenu"}) {
      testing_support::ScopedFormScript accept{[](QDialog& dialog) {
        if (dialog.objectName() == "GetIterForm") testing_support::Click(dialog, "ComputeButton");
        if (dialog.isVisible()) dialog.reject();
      }};
      RunIfEnabled(window, sweep);
      ExpectNothingInternal(where + ", " + sweep);
    }
  }

  std::set<std::string> reported_;
};

TEST_F(WalkTest, EveryTemplateAndSampleOpensAndSweepsAndEveryMenuItemSpeaksToTheUser) {
  const auto started = std::chrono::steady_clock::now();
  const std::string programFolder = std::string(ZARIRIZ_PROGRAM_FOLDER) + "/";
  std::vector<std::string> openers;
  for (const tNewTemplate& entry : NewTemplates()) openers.push_back(ItemOf(entry.Handler));
  for (const tDemoSet& set : DemoSets())
    if (!set.Hidden) openers.push_back(ItemOf(set.Handler));
  for (const tCourseSample& sample : CourseSamples()) openers.push_back(ItemOf(CourseSampleHandler(sample.Number)));
  auto& st = MainWindowState;
  for (const std::string& opener : openers) {
    auto window = StartWindow();
    st.ProgramDir = programFolder;
    messages->log.clear();
    RunIfEnabled(*window, opener);
    ExpectNothingInternal(opener);
    if (st.nGeoFiles >= 1) Sweep(*window, opener);
  }

  // Every enabled item once on a whole car; a closed car is opened again.
  auto window = StartWindow();
  st.ProgramDir = programFolder;
  const auto openCar = [&] {
    RunIfEnabled(*window, "NewStandardMenu");
    RunIfEnabled(*window, "GeoRearNewCoilOverMenu");
    messages->log.clear();
  };
  openCar();
  ASSERT_EQ(st.nRearFiles, 1);
  int walked = 0;
  for (QAction* action : window->findChildren<QAction*>()) {
    const std::string name = action->objectName().toStdString();
    if (name.empty() || action->menu() || EndsTheProgram(name) || !action->isEnabled()) continue;
    // Each item finds the car as the items before it left it, the compute mode they
    // chose still in force, as a user meets it; only a closed car is opened again.
    if (st.nGeoFiles == 0) openCar();
    action->trigger();
    ++walked;
    // The first-load comments are debug talk the user asks for with this switch; the
    // walk turns it off again so that the computations after it are judged as a user
    // meets them.
    if (name == "UtilityFirstLoad" && MainWindowState.FirstLoadDebug) action->trigger();
    if (kTextsNotJudged.contains(name)) messages->log.clear();
    ExpectNothingInternal(name);
  }
  EXPECT_GT(walked, 200);
  // A guard against an item that hangs or loops, not a timing: the walk takes about a
  // minute in the sanitized, unoptimised build beside the other test programs.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::minutes(5));
}
