// Commands of the main window's menus chosen as a user chooses them (the menus opened
// from the bar, the item clicked): what opens, what is said and what the menus check
// afterwards. Help > About, the data marker of the View and Graph menus, the solid
// model's trace switch, and the demonstration popup without the sets it never shows.

#include <gmock/gmock.h>
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include <QCoreApplication>
#include <QAction>
#include <QLabel>
#include <QMenu>

#include "core/formatting.h"
#include "core/forms/number_edit.h"
#include "core/forms/small_dialogs_install.h"
#include "geometry/display_options.h"
#include "geometry/sample_files.h"
#include "mainwindow/shell/menu_table.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/desktop_user.h"
#include "tests/support/form_driver.h"
#include "tests/support/typing.h"
#include "views/render_scene.h"
#include "views/surface_sets.h"

using ::testing::MatchesRegex;
using ::testing::StartsWith;
using testing_support::Child;
using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;

TEST_F(MainWindowTest, HelpAboutNamesTheProgramItsVersionAndBuildInOneBoxClosedWithOk) {
  auto window = StartWindow();
  for (const bool withFile : {false, true}) {
    SCOPED_TRACE(withFile);
    if (withFile) RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
    // The desktop's box, closed by its one button, OK.
    testing_support::ScopedDesktopMessageBoxes boxes;
    ScopedFormScript script([&boxes](QDialog& dialog) { EXPECT_TRUE(boxes.Close(dialog)); });
    ChooseMenuItem(*window, "HelpAbout");
    testing_support::LetTheLoopComeRound();  // the desktop's box comes once the loop comes round
    ASSERT_EQ(boxes.Shown().size(), 1u);
    const std::string& text = boxes.Shown()[0].Text;
    EXPECT_THAT(text, StartsWith("Tarvix3  Version 6.01\nSuspension Geometry program\n"));
    EXPECT_THAT(text, MatchesRegex(".*\nRelease of [0-9]+ [A-Z][a-z]+ [0-9]{4}, built .* with .*\n"
                                   "Kestrel Motorsport Engineering"));
    EXPECT_EQ(script.Shown(), std::vector<std::string>{""});  // the box alone, no form
    EXPECT_EQ(MainWindowState.nGeoFiles, withFile ? 1 : 0);
  }
}

// Both menus' marker pairs on graphs shown: Show asks for the value in the one-value
// dialog, which takes numbers only; an accepted number marks all six graphs and checks
// both menus' marker items; a refused text, and Cancel, leave the marker as it was; No
// marker takes it off all six and the checks with it.
TEST_F(MainWindowTest, BothMenusDataMarkerAsksForANumberAndTheirChecksFollowTheMarker) {
  InstallSmallDialogs();
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  ChooseMenuItem(*window, "GraphData3menu");
  ASSERT_EQ(MainWindowState.CurrentDataPanels, 3);
  const auto graphs = [] { return MainWindowState.Display.DataGraphs; };
  const auto checked = [&window] {
    return std::vector<bool>{window->Command("ViewDataScreenMarker")->isChecked(),
                             window->Command("GraphDataMarkerMenu")->isChecked()};
  };
  const struct {
    const char *show, *none;
  } pairs[] = {{"ViewScreenDataMarkerShow", "ViewScreenDataMarkerNo"},
               {"GraphDataMarkerSetMenu", "GraphDataMarkerOffMenu"}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair.show);
    // Typed key by key: a text that is no number keeps the dialog at Done; a number closes it.
    std::string caption, prompt;
    bool refusedStaysOpen = false;
    {
      ScopedFormScript script([&](QDialog& dialog) {
        caption = dialog.windowTitle().toStdString();
        prompt = Child<QLabel>(dialog, "DescripLabel").text().toStdString();
        auto& box = Child<TNumberEdit>(dialog, "ValueEdit");
        testing_support::TypeKeyByKey(box, "2.5x");
        Click(dialog, "DoneButton");
        refusedStaysOpen = dialog.isVisible();
        testing_support::TypeKeyByKey(box, "2.5");
        Click(dialog, "DoneButton");
      });
      ChooseMenuItem(*window, pair.show);
      EXPECT_EQ(script.Shown(), std::vector<std::string>{"GetRealForm"});
    }
    EXPECT_EQ(caption, "Get Data Marker value");
    EXPECT_EQ(prompt, "Current Data Marker value is " + RealToText10(0.0));
    EXPECT_TRUE(refusedStaysOpen);
    for (const TGraphDataRecord& graph : graphs()) {
      EXPECT_TRUE(graph.DoXaxisDudi);
      EXPECT_EQ(graph.XaxisDudi, 2.5);
    }
    EXPECT_EQ(checked(), (std::vector<bool>{true, true}));

    // A refused text and then Cancel, and a number and then Cancel, change nothing.
    for (const char* typed : {"abc", "7"}) {
      const auto before = graphs();
      ScopedFormScript script([&](QDialog& dialog) {
        testing_support::TypeKeyByKey(Child<TNumberEdit>(dialog, "ValueEdit"), typed);
        Click(dialog, "CancelButton");
      });
      ChooseMenuItem(*window, pair.show);
      EXPECT_EQ(script.Shown().size(), 1u) << typed;
      for (std::size_t k = 0; k < before.size(); ++k) {
        EXPECT_EQ(graphs()[k].DoXaxisDudi, before[k].DoXaxisDudi) << typed;
        EXPECT_EQ(graphs()[k].XaxisDudi, before[k].XaxisDudi) << typed;
      }
      EXPECT_EQ(checked(), (std::vector<bool>{true, true})) << typed;
    }

    ChooseMenuItem(*window, pair.none);
    for (const TGraphDataRecord& graph : graphs()) EXPECT_FALSE(graph.DoXaxisDudi);
    EXPECT_EQ(checked(), (std::vector<bool>{false, false}));
    // Cancelled while no marker shows, Show leaves it off.
    {
      ScopedFormScript script([](QDialog& dialog) { Click(dialog, "CancelButton"); });
      ChooseMenuItem(*window, pair.show);
    }
    for (const TGraphDataRecord& graph : graphs()) EXPECT_FALSE(graph.DoXaxisDudi);
    EXPECT_EQ(checked(), (std::vector<bool>{false, false}));
    for (TGraphDataRecord& graph : MainWindowState.Display.DataGraphs) graph.XaxisDudi = 0.0;
  }
  // What was said is the number box's own refusal of the texts that are no number.
  EXPECT_THAT(messages->Texts(), ::testing::Each(MatchesRegex("\"(2\\.5x|abc)\" is not a number\\..*")));
}

// Utility > Solid Model graphics > "&Trace operations" turns the solid model's trace over
// every time and the menu checks it; with a file whose solid model has its surface store
// it first says the store's counts, otherwise nothing. While the trace is on, building the
// surfaces of a computed position says its steps.
TEST_F(MainWindowTest, TheTraceSwitchTurnsTheSolidModelsTraceOverAndCountsTheSurfaceStore) {
  auto window = StartWindow();
  QAction& item = *window->Command("UtilitySolidModelTraceMenu");
  const auto choose = [&] {
    messages->log.clear();
    ChooseMenuItem(*window, "UtilitySolidModelTraceMenu");
    return messages->Texts();
  };
  // No file, then a file drawn without its solid model: the switch alone.
  EXPECT_TRUE(choose().empty());
  EXPECT_TRUE(SolidModelState.SolidModelTrace);
  EXPECT_TRUE(item.isChecked());
  EXPECT_TRUE(choose().empty());
  EXPECT_FALSE(SolidModelState.SolidModelTrace);
  EXPECT_FALSE(item.isChecked());
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  ASSERT_EQ(GeneratedSet(MainWindowState.GeoFile(1).Geometry(), tSurfaceSet::Prime), nullptr);
  EXPECT_TRUE(choose().empty());
  EXPECT_TRUE(SolidModelState.SolidModelTrace);
  EXPECT_TRUE(choose().empty());
  EXPECT_FALSE(SolidModelState.SolidModelTrace);
  Run(*window, "FilesCloseMenu");

  // A file whose solid model is shown has its store: its counts first, then the switch.
  DisplayOptions.GeoDisplayOptions.SkPrime = 1;
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  const t3DsurfaceDraw* store = GeneratedSet(MainWindowState.GeoFile(1).Geometry(), tSurfaceSet::Prime);
  ASSERT_NE(store, nullptr);
  const std::vector<std::string> said = choose();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0], "RazOvuva  pSurface  Count " + tRenderScene::CountsText(*store));
  EXPECT_THAT(said[0], MatchesRegex("RazOvuva  pSurface  Count [0-9]+:   [0-9]+:   [0-9]+:   [0-9]+\\*   [0-9]+"));
  EXPECT_TRUE(SolidModelState.SolidModelTrace);
  EXPECT_TRUE(item.isChecked());
  // While it is on, the next computed position's surfaces say how they are built.
  messages->log.clear();
  Click(*window, "ComputeButton");
  QCoreApplication::processEvents();  // what the paint found is said once it is over
  EXPECT_THAT(messages->Texts(), ::testing::Contains(::testing::HasSubstr("O_RivUze")));
  EXPECT_EQ(choose().size(), 1u);
  EXPECT_FALSE(SolidModelState.SolidModelTrace);
  EXPECT_FALSE(item.isChecked());
  messages->log.clear();
  Click(*window, "ComputeButton");
  QCoreApplication::processEvents();
  EXPECT_THAT(messages->Texts(), ::testing::Not(::testing::Contains(::testing::HasSubstr("O_RivUze"))));
}

// The popup's entries as it opens: every set the tables show, in the menu table's order,
// and none of the sets of the vehicle-simulation product, which are no entry at all.
TEST_F(MainWindowTest, TheDemoPopupLeavesOutTheSetsItNeverShowsAndKeepsTheOthersInOrder) {
  auto window = StartWindow();
  std::vector<std::string> hidden;
  for (const tDemoSet& set : DemoSets())
    if (set.Hidden) hidden.push_back(std::string(set.Handler).substr(0, std::string_view(set.Handler).size() - 5));
  ASSERT_EQ(hidden.size(), 3u);
  // The table's entries under the popup, the hidden sets taken out, submenus opened in place.
  std::vector<std::string> expected;
  bool inPopup = false;
  for (const tMenuEntry& entry : PopupMenuTable()) {
    if (entry.Level == 0) inPopup = std::string_view(entry.Name) == "DemoPopupMenu";
    else if (inPopup && std::ranges::find(hidden, entry.Name) == hidden.end()) expected.push_back(entry.Name);
  }
  QMenu& popup = *window->Menu("DemoPopupMenu");
  popup.popup(window->mapToGlobal(QPoint(20, 20)));
  std::vector<std::string> shown;
  const std::function<void(const QMenu&)> walk = [&](const QMenu& menu) {
    for (const QAction* action : menu.actions()) {
      if (!action->isVisible()) continue;
      EXPECT_FALSE(menu.actionGeometry(const_cast<QAction*>(action)).isEmpty()) << action->objectName().toStdString();
      shown.push_back(action->objectName().toStdString());
      if (action->menu()) walk(*action->menu());
    }
  };
  walk(popup);
  popup.hide();
  EXPECT_EQ(shown, expected);
  for (const std::string& name : hidden) {
    EXPECT_FALSE(window->Command(name.c_str())->isVisible()) << name;
    EXPECT_THAT(shown, ::testing::Not(::testing::Contains(name)));
  }
}
