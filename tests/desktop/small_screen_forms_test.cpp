// Every form on a screen of 1024 by 700 pixels, as a user with a small screen meets it under a
// window manager that frames and places the windows (this program runs under
// tests/desktop/under_window_manager.sh --screen 1024x700): the main window, every form an
// item of its menus opens and every dialog of the opener registry, on the cars that serve
// them, stands with its frame on the screen's available area, title bar and all, and with
// every control within reach: inside the form, or inside the scroll area that holds its
// controls where the form is larger than the screen. The walk shares one main window a car
// among the forms, as the walks of the forms' places do.

#include <gtest/gtest.h>
#include <iostream>
#include <set>
#include <string>
#include <vector>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>

#include "core/forms/dialog_form.h"
#include "core/forms/window_place.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/desktop/kept_places.h"
#include "tests/forms_layout/program_window_fixture.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/serving_cars.h"

using namespace installed_dialogs;
using namespace desktop;

namespace {

// The controls of the form a user cannot reach: shown, and lying beyond the form's own area
// where no scroll area holds them.
std::vector<std::string> OutOfReach(const QWidget& form) {
  std::vector<std::string> lost;
  const QRect inside = form.rect();
  for (const QWidget* control : form.findChildren<QWidget*>()) {
    if (control->isWindow() || !control->isVisible() || control->window() != &form) continue;
    bool scrolled = false;
    for (const QWidget* above = control->parentWidget(); above && above != &form; above = above->parentWidget())
      scrolled = scrolled || qobject_cast<const QScrollArea*>(above);
    if (scrolled || control->objectName().isEmpty()) continue;
    const QRect at(control->mapTo(&form, QPoint(0, 0)), control->size());
    if (!inside.contains(at)) lost.push_back(control->objectName().toStdString());
  }
  return lost;
}

class SmallScreen : public ProgramWindowTest {
protected:
  // Judges the form as it stands once framed: a line for each fault, under the form's name.
  void Judge(QWidget& form, const std::string& name) {
    if (!judged_.insert(name).second) return;
    const tPlace place = Settled(form);
    // A scaled screen rounds a frame to its own pixels: half a pixel of ours either way.
    const int rounding = form.devicePixelRatio() > 1.0 ? 1 : 0;
    const QRect available = form.screen()->availableGeometry();
    if (!available.adjusted(-rounding, -rounding, rounding, rounding).contains(place.Frame)) {
      std::ostringstream where;
      where << name << " stands at " << place << " beyond the available " << available.width() << "x"
            << available.height();
      offScreen_.push_back(where.str());
    }
    for (const std::string& control : OutOfReach(form)) outOfReach_.push_back(name + ": " + control);
    if (ScrolledControls(form)) scrolled_.push_back(name);
  }
  void Report() {
    std::cout << judged_.size() << " forms; " << offScreen_.size() << " off it, "
              << scrolled_.size() << " scrolling their controls\n";
    for (const std::string& form : scrolled_) std::cout << "  scrolled: " << form << "\n";
    std::string off, lost;
    for (const std::string& line : offScreen_) off += line + "\n";
    for (const std::string& line : outOfReach_) lost += line + "\n";
    EXPECT_TRUE(offScreen_.empty()) << off;
    EXPECT_TRUE(outOfReach_.empty()) << "controls out of reach:\n" << lost;
  }

  std::set<std::string> judged_;
  std::vector<std::string> offScreen_, outOfReach_, scrolled_;
};

TEST_F(SmallScreen, EveryDialogOfTheRegistryStandsOnTheScreenWithEveryControlWithinReach) {
  const QSize screen = QApplication::primaryScreen()->geometry().size();
  std::cout << "a screen of " << screen.width() << "x" << screen.height() << "\n";
  const std::string settings = folder.Path().string();
  {
    auto window = StartMainWindow(settings);
    Judge(*window, "the main window");
  }
  std::vector<std::string> dialogs;
  for (const tInstalledDialog& dialog : InstalledDialogs()) dialogs.push_back(dialog.Class);
  const auto notServed =
      OnTheirServingCars(dialogs, settings, [&](TMainForm& window, const tServingCar&, const std::string& dialogClass) {
        bool shown = false;
        OpenInstalledDialog(*FindInstalledDialog(dialogClass), window, [&](QDialog& form) {
          shown = shown || ClassOf(form) == dialogClass;
          Judge(form, ClassOf(form));
        });
        return shown;
      });
  EXPECT_EQ(notServed, std::vector<std::string>{}) << "no car serves these";
  Report();
}

TEST_F(SmallScreen, EveryFormTheMenusItemsOpenStandsOnTheScreenWithEveryControlWithinReach) {
  const std::string settings = folder.Path().string();
  const std::set<std::string> dialogItems = InstalledDialogItems();
  for (const tServingCar& car : CarsOfTheItems(settings)) {
    auto window = StartMainWindow(settings);
    ASSERT_TRUE(OpenServingCar(*window, car, settings)) << car.File;
    for (const char* item : MenuBarItems()) {
      if (dialogItems.contains(item) || EndsTheProgram(item)) continue;
      ChooseEitherWay(
          *window, item, [](const QDialog&) { return true; },
          [&](QDialog& form) { Judge(form, std::string(item) + " > " + ClassOf(form)); },
          [&] {
            if (MainWindowState.nGeoFiles == 0) OpenServingCar(*window, car, settings);
          });
    }
  }
  Report();
}

// A form whose place the settings kept on a larger screen.
class tFormLeftElsewhere : public TDialogForm {
public:
  explicit tFormLeftElsewhere(std::string place) : place_(std::move(place)) {
    setObjectName("LeftElsewhereForm");
    KeepStateIn(place_);
  }

private:
  std::string place_;
};

// Kept on a screen of 1600 by 1000: mostly off this one (its corner on it), on none of it,
// and larger than it. Each opens with its frame on the screen.
TEST_F(SmallScreen, APlaceKeptOnALargerScreenOpensOnTheScreenThereIs) {
  auto window = StartMainWindow(folder.Path().string());
  for (const char* place : {"State=NORMAL|FormSize=900,600,640,480", "State=NORMAL|FormSize=1400,900,640,480",
                            "State=NORMAL|FormSize=100,80,1500,950"}) {
    tFormLeftElsewhere form(place);
    form.show();
    const tPlace now = Settled(form);
    EXPECT_TRUE(form.screen()->availableGeometry().contains(now.Frame)) << place << ": " << now;
    form.hide();
  }
}

}  // namespace
