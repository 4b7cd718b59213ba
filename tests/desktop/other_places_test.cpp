// Where the forms reopen that no item of the main window's menus opens by itself, nor a
// button of a dialog such an item opens, as a user meets them on a desktop whose window
// manager frames and places every window (this program runs under
// tests/desktop/under_window_manager.sh):
//   - every form that the analysis window's items open and that keeps its place, found by
//     choosing each item of the window's menu bar, and each form of the openings below,
//     which a path of its own opens, stands at its next opening where it was left (its
//     frame and its own area) after it was moved by hand (its title bar dragged);
//   - each that keeps its window in a string of the settings file stands where it was left
//     also at its first opening after the program ends and starts again.

#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>
#include <QAction>
#include <QApplication>
#include <QPoint>

#include "core/forms/paint_box.h"
#include "dataanalysis/forms/zep_form.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/ini_file.h"
#include "platform/program_paths.h"
#include "tests/desktop/kept_places.h"
#include "tests/forms_layout/program_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/serving_cars.h"
#include "tests/support/temp_folder.h"

using namespace installed_dialogs;
using namespace desktop;
using testing_support::Click;
using testing_support::ScopedFormScript;

namespace {

// The files the forms are opened on, copies in the test's folder: the window saves and
// writes beside the files it opens.
struct tFiles {
  std::string Car, Map, LoggedRun;
};

tFiles CopiedFiles(const std::filesystem::path& folder) {
  return {CopiedInto(folder, TestCarPath("double_aarm_front.gem")),
          CopiedInto(folder, SamplePath("DemoRoadCourse.MAP")),
          CopiedInto(folder, SamplePath("DemoRoadCourseRun.VMD"))};
}

using tScript = std::function<void(QDialog&)>;

// A way a user opens a form: what a newly started main window needs first (a car, a sweep,
// a map), then what the user does, every form that shows on the way handed to the script.
struct tOpening {
  std::string Form;         // its class
  std::string Way;          // as the user takes it
  std::string SettingsKey;  // the string of the settings file it keeps its window in; empty: for the run only
  std::function<bool(TMainForm&, const tFiles&)> Ready;
  std::function<void(TMainForm&, const tFiles&, const tScript&)> Open;
};

// Chooses the main window's item as a user does; a failure where it is missing or disabled.
bool Trigger(TMainForm& window, const char* item) {
  QAction* action = window.Command(item);
  EXPECT_TRUE(action && action->isEnabled()) << item << " is not there to choose";
  if (!action || !action->isEnabled()) return false;
  action->trigger();
  return true;
}

// The car opened, solved and swept by the Compute menu's item, its limits as the file gives them.
bool CarSweptBy(TMainForm& window, const tFiles& files, const char* sweep) {
  return OpenServingCar(window, {.File = files.Car, .Sweep = sweep},
                        std::filesystem::path(files.Car).parent_path().string());
}

// The track map opened by Data/Maps > Open.
bool MapOpen(TMainForm& window, const tFiles& files) {
  if (!OpenMap(window, files.Map)) return false;
  // The analysis window opens on the map without its welcome.
  platform::IniFile(platform::SettingsFilePath()).WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
  return true;
}

// A box drawn on the main paint box with the left button held, across its middle, as a hand
// draws it, drawn again until `drawn` says the program had it.
void DrawMouseBox(TMainForm& window, const std::function<bool()>& drawn) {
  TPaintBox& box = *window.PaintBox1;
  const auto at = [&](double part) {
    const QPoint p =
        box.mapToGlobal(QPoint(static_cast<int>(box.width() * part), static_cast<int>(box.height() * part)));
    return QStringList{"mousemove", QString::number(p.x()), QString::number(p.y()), "sleep", "0.05"};
  };
  const QStringList drag = at(0.35) + QStringList{"mousedown", "1"} + at(0.5) + at(0.65) + QStringList{"mouseup", "1"};
  EXPECT_TRUE(ByHand(drag, drawn)) << "the mouse box was never drawn";
}

// The forms that only a path of their own opens, each with the reason.
std::vector<tOpening> OwnOpenings() {
  return {
      // No item opens it: the mouse box does, on the points nearest the corners of a box the
      // user draws on the car, once Utility > Process mouse left-click is on.
      {"TProcessPointForm", "a box drawn on the car", "GeoMouseParms",
       [](TMainForm& window, const tFiles& files) {
         Settled(window);  // the box is drawn where the window stands
         return OpenCar(window, files.Car) && Trigger(window, "UtilityProcessMouseOn");
       },
       [](TMainForm& window, const tFiles&, const tScript& shown) {
         bool opened = false;
         ScopedFormScript run([&](QDialog& form) { opened = true, shown(form); });
         DrawMouseBox(window, [&opened] { return opened; });
       }},
      // The sorted tables of a ride and roll grid open its contour plots by their Display
      // button, which waits for a table to be made.
      {"TContourFitForm", "Reports > Display > the grid's table > Display", "ContourFitParms",
       [](TMainForm& window, const tFiles& files) { return CarSweptBy(window, files, "ComputeRideAndRollMenu"); },
       [](TMainForm& window, const tFiles&, const tScript& shown) {
         ScopedFormScript run([&](QDialog& form) {
           if (ClassOf(form) != "TSortTables") return shown(form);
           for (const char* button : {"RSFButton", "TableButton", "DisplayButton"}) Click(form, button);
         });
         Trigger(window, "ReportsDisplay");
       }},
      // Not an item of the analysis window's but of the main window's, and it waits for an
      // open track map.
      {"TZepdoMapForm", "Compute > Map analysis > Show computations", "GeoDoMapParms", MapOpen,
       [](TMainForm& window, const tFiles&, const tScript& shown) {
         ScopedFormScript run(shown);
         Trigger(window, "ComputeMapMenuShow");
       }},
      // Graph > Curve Fit waits for a data graph of a sweep, and fits the values it lists.
      {"TGeoCurveFitForm", "Graph > Curve Fit", "",
       [](TMainForm& window, const tFiles& files) {
         return CarSweptBy(window, files, "ComputeRideMenu") && Trigger(window, "GraphData1menu") &&
                Trigger(window, "GraphText1menu");
       },
       [](TMainForm& window, const tFiles&, const tScript& shown) {
         ScopedFormScript run(shown);
         Trigger(window, "GraphCurveFitMenu");
       }},
  };
}

// The analysis window as a user works in it: opened from the main window on its map, its
// full menus chosen and the logged run opened in it (Files > Vemo > Open) each time it
// opens, then its items in menu order; `shown` gets every other form an item shows.
void WorkInTheAnalysisWindow(TMainForm& window, const tFiles& files,
                             const std::function<void(const std::string& item, QAction&)>& pick, const tScript& shown) {
  WalkTheAnalysisWindow(
      window, files.LoggedRun,
      [](QDialog& zep) {
        for (const char* item : {"UtilityFullMenuFullMenu", "FilesOpenVemoOpen"})
          if (QAction* action = dynamic_cast<TMultiZep&>(zep).Command(item)) action->trigger();
      },
      [&](QDialog&, const std::string& item, QAction& action) { pick(item, action); }, shown);
}

// The analysis window's item chosen.
tOpening ByAnalysisItem(const std::string& item, const std::string& form, const std::string& settingsKey) {
  return {form, "the analysis window's " + item, settingsKey, MapOpen,
          [item](TMainForm& window, const tFiles& files, const tScript& shown) {
            WorkInTheAnalysisWindow(
                window, files,
                [&](const std::string& each, QAction& action) {
                  if (each == item) action.trigger();
                },
                shown);
          }};
}

// Opens the form as the user does and hands it to the script while it stands; false when it
// did not show.
bool Open(const tOpening& opening, TMainForm& window, const tFiles& files, const tScript& script) {
  bool shown = false;
  opening.Open(window, files, [&](QDialog& form) {
    if (shown || ClassOf(form) != opening.Form) return;
    shown = true;
    script(form);
  });
  return shown;
}

// The forms that keep a place which the analysis window's items open, each by the first item
// (in menu order) that opens it, with the string of the settings file it keeps it in.
std::vector<tOpening> FormsTheAnalysisWindowOpens(const tFiles& files) {
  std::vector<tOpening> found;
  auto window = StartMainWindow(std::filesystem::path(files.Map).parent_path().string());
  if (!MapOpen(*window, files)) return found;
  std::string choosing;
  WorkInTheAnalysisWindow(
      *window, files,
      [&](const std::string& item, QAction& action) {
        choosing = item;
        action.trigger();
      },
      [&](QDialog& form) {
        if (!KeepsItsPlace(form) || std::ranges::find(found, ClassOf(form), &tOpening::Form) != found.end()) return;
        form.hide();  // its string written
        found.push_back(ByAnalysisItem(choosing, ClassOf(form), SettingsKeyOf(form)));
      });
  return found;
}

using OtherPlaces = ProgramWindowTest;

TEST_F(OtherPlaces, EachFormReopensWhereItWasLeftAlsoAfterARestart) {
  // The forms of the analysis window found in a run of the program of their own: choosing
  // every item changes options the program keeps, which the places are not to be judged on.
  std::vector<tOpening> openings;
  {
    testing_support::TempFolder finding;
    openings = FormsTheAnalysisWindowOpens(CopiedFiles(finding.Path()));
  }
  EXPECT_FALSE(openings.empty()) << "no form of the analysis window keeps its place";
  for (tOpening& own : OwnOpenings()) openings.push_back(std::move(own));
  RestartTheProgram();

  // Each opened twice, moved by hand at the first, in a main window of its own that is
  // closed as the user closes the program: the second stands where the first was left.
  const std::string settings = folder.Path().string();
  const tFiles files = CopiedFiles(folder.Path() / "files");
  const auto inAWindow = [&](const tOpening& opening, const std::function<void(TMainForm&)>& use) {
    auto window = StartMainWindow(settings);
    const bool ready = opening.Ready(*window, files);
    EXPECT_TRUE(ready) << opening.Form << ": the window was not made ready for " << opening.Way;
    if (ready) use(*window);
    window->close();
  };
  std::vector<std::optional<tPlace>> left(openings.size());
  for (std::size_t k = 0; k < openings.size(); ++k) {
    const tOpening& opening = openings[k];
    inAWindow(opening, [&](TMainForm& window) {
      std::vector<tPlace> opened;
      for (int n = 0; n < 2; ++n) {
        const bool shown = Open(opening, window, files, [&](QDialog& form) {
          opened.push_back(n == 0 ? DraggedByHand(form) : Settled(form));
          form.hide();  // closed as its close box closes it, before what opened it closes
          if (n > 0) return;
          EXPECT_TRUE(KeepsItsPlace(form)) << opening.Form << " keeps no place";
          EXPECT_EQ(SettingsKeyOf(form), opening.SettingsKey) << opening.Form << ": the settings' string it keeps";
        });
        ASSERT_TRUE(shown) << opening.Form << " did not show by " << opening.Way << ", opening " << n + 1;
      }
      left[k] = opened[0];
      EXPECT_EQ(opened[1], opened[0]) << opening.Form << " by " << opening.Way << ": the second opening";
    });
  }

  std::cout << openings.size() << " forms:\n";
  for (const tOpening& opening : openings)
    std::cout << "  " << opening.Form << " by " << opening.Way
              << (opening.SettingsKey.empty() ? "" : " [" + opening.SettingsKey + "]") << "\n";

  // After the program ends, each whose place the settings file keeps stands where it was
  // left at its first opening of the new run.
  RestartTheProgram();
  for (std::size_t k = 0; k < openings.size(); ++k) {
    const tOpening& opening = openings[k];
    if (opening.SettingsKey.empty() || !left[k]) continue;
    inAWindow(opening, [&](TMainForm& window) {
      const bool shown = Open(opening, window, files, [&](QDialog& form) {
        const tPlace now = Settled(form);
        const tPlace& was = *left[k];
        EXPECT_TRUE(StandsWhereLeftAfterARestart(now, was))
            << opening.Form << " by " << opening.Way << " after a restart stands at " << now << ", left at " << was;
      });
      EXPECT_TRUE(shown) << opening.Form << " did not show by " << opening.Way << " after a restart";
    });
  }
}

}  // namespace
