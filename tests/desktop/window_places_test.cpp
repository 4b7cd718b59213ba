// Where windows reopen, as a user meets them on a desktop whose window manager frames and
// places every window (this program runs under tests/desktop/under_window_manager.sh):
//   - every form that remembers its window, moved by hand (its title bar dragged), stands
//     where it was left (its frame and its own area) at its next opening: at once for a
//     form that keeps its place for the run, after the program ends and starts again for
//     one whose place the settings file keeps (its corner; it may have grown to what it
//     shows in the new run). The forms are found in the program: every dialog of the
//     opener registry, opened through its menu item on a car it serves (or as another
//     dialog opens it, for one no menu item opens); every form another item of the main
//     window's menus opens; and every form that a button of one of those opens, found by
//     pressing each button (then each that ticking the check boxes shows), the form that
//     opens it closed after it;
//   - the main window starts where it was left, normal or maximised, across a restart.

#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>

#include "mainwindow/forms/main_form.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/desktop/kept_places.h"
#include "tests/forms_layout/program_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/serving_cars.h"
#include "tests/support/temp_folder.h"

using namespace installed_dialogs;
using namespace desktop;

namespace {

// The named controls of a kind on the form itself (not on a form it opens), by their names.
template <class Control>
std::vector<QPointer<Control>> NamedControls(QDialog& form) {
  std::vector<QPointer<Control>> controls;
  for (Control* control : form.findChildren<Control*>())
    if (control->window() == &form && !control->objectName().isEmpty()) controls.emplace_back(control);
  std::ranges::sort(controls, {}, [](const QPointer<Control>& c) { return c->objectName(); });
  return controls;
}

// How a user opens a form that keeps its place: a menu item of the main window, or an
// installed dialog as its menu item opens it, and, for a form that the dialog opens, the
// dialog's button that opens it.
struct tOpening {
  std::string Item;    // the main window's item that opens the dialog; empty: the dialog is installed
  std::string Dialog;  // the dialog's class
  std::string Button;  // empty: the form is the dialog
  std::string Form;
  std::vector<std::string> Ticked{};  // the dialog's check boxes that show the button
  std::string Name() const {
    std::string name = Item.empty() ? Dialog : Item + " > " + Dialog;
    for (const std::string& box : Ticked) name += " > " + box;
    return Button.empty() ? name : name + " > " + Button + " > " + Form;
  }
};

// Opens the dialog as the user does and hands it and every form it opens to the script.
void OpenDialog(const tOpening& opening, TMainForm& window, const std::function<void(QDialog&)>& script) {
  if (opening.Item.empty()) {
    OpenInstalledDialog(*FindInstalledDialog(opening.Dialog), window, script);
    return;
  }
  ChooseEitherWay(
      window, opening.Item, [&](const QDialog& form) { return ClassOf(form) == opening.Dialog; }, script);
}

// Opens the form as the user does and hands it to the script while it stands; false when it
// did not show.
bool Open(const tOpening& opening, TMainForm& window, const std::function<void(QDialog&)>& script) {
  bool shown = false;
  OpenDialog(opening, window, [&](QDialog& form) {
    const std::string formClass = ClassOf(form);
    if (!opening.Button.empty() && formClass == opening.Dialog) {
      for (const std::string& name : opening.Ticked)
        if (auto* box = form.findChild<QCheckBox*>(QString::fromStdString(name)); box && !box->isChecked())
          box->click();
      if (auto* button = form.findChild<QPushButton*>(QString::fromStdString(opening.Button));
          button && button->isVisible() && button->isEnabled())
        button->click();
    } else if (formClass == opening.Form && !shown) {
      shown = true;
      script(form);
    }
  });
  return shown;
}

// The forms that keep a place which the dialog's buttons open, each by the first button (in
// name order) that opens it: every button the dialog shows enabled is pressed once, the
// dialog opened again after a press that closed it; then every button its check boxes
// show once each of them is ticked.
std::vector<tOpening> FormsItsButtonsOpen(const tOpening& dialog, TMainForm& window) {
  std::vector<tOpening> found;
  std::set<std::string> pressed;
  for (const bool tick : {false, true}) {
    for (bool again = true; again;) {
      again = false;
      std::string pressing;
      std::vector<std::string> ticked;
      OpenDialog(dialog, window, [&](QDialog& form) {
        if (const std::string formClass = ClassOf(form); formClass != dialog.Dialog) {
          if (!pressing.empty() && KeepsItsPlace(form) &&
              std::ranges::find(found, formClass, &tOpening::Form) == found.end())
            found.push_back({dialog.Item, dialog.Dialog, pressing, formClass, ticked});
          return;
        }
        if (tick)
          for (const QPointer<QCheckBox>& box : NamedControls<QCheckBox>(form))
            if (box && box->isVisible() && box->isEnabled() && !box->isChecked()) {
              box->click();
              ticked.push_back(box->objectName().toStdString());
            }
        for (const QPointer<QPushButton>& button : NamedControls<QPushButton>(form)) {
          if (!button || !button->isVisible() || !button->isEnabled()) continue;
          if (!pressed.insert(button->objectName().toStdString()).second) continue;
          pressing = button->objectName().toStdString();
          button->click();
          pressing.clear();
          if (!form.isVisible()) {
            again = true;  // the press closed the dialog: the presses left go on in a new opening
            return;
          }
        }
      });
    }
  }
  return found;
}

// The forms that keep a place which the items open, by the items that open them (a form
// an item shows before, such as the limits of a sweep, closed unanswered; an item that
// asks is tried with either answer). A car an item closes is opened again for the next.
std::vector<tOpening> FormsTheItemsOpen(const std::vector<std::string>& items, TMainForm& window,
                                        const std::function<void()>& openCar) {
  std::vector<tOpening> found;
  for (const std::string& item : items)
    ChooseEitherWay(
        window, item, KeepsItsPlace,
        [&](QDialog& form) {
          if (KeepsItsPlace(form) && (found.empty() || found.back().Item != item))
            found.push_back({item, ClassOf(form), "", ClassOf(form)});
        },
        [&] {
          if (MainWindowState.nGeoFiles == 0) openCar();
        });
  return found;
}

// Where a form was left, the string of the settings file that keeps it and the car it was
// opened on: one of the cars of the items, or for an installed dialog the first that serves it.
constexpr std::size_t kInstalledDialogCar = static_cast<std::size_t>(-1);
struct tLeft {
  tOpening Opening;
  tPlace Place;
  std::string SettingsKey;
  std::size_t Car = kInstalledDialogCar;
};

using WindowPlaces = ProgramWindowTest;

// The forms in shards: CTest runs each shard on an X server of its own, side by side.
constexpr int kShards = 8;
class FormPlaces : public WindowPlaces, public ::testing::WithParamInterface<int> {};

TEST_P(FormPlaces, EveryFormThatKeepsItsPlaceReopensWhereItWasLeftAlsoAfterARestart) {
  const auto inShard = [](std::size_t k) { return k % kShards == static_cast<std::size_t>(GetParam()); };
  std::vector<std::string> dialogs, items;
  const std::vector<tInstalledDialog> installed = InstalledDialogs();
  for (std::size_t k = 0; k < installed.size(); ++k)
    if (inShard(k)) dialogs.push_back(installed[k].Class);
  const std::set<std::string> dialogItems = InstalledDialogItems();
  // The items in a block of the menus each: the items that open one form stand together, so
  // that one shard walks it rather than several.
  const std::vector<const char*> menuItems = MenuBarItems();
  const std::size_t shard = static_cast<std::size_t>(GetParam());
  for (std::size_t k = menuItems.size() * shard / kShards; k < menuItems.size() * (shard + 1) / kShards; ++k)
    if (!dialogItems.contains(menuItems[k]) && !EndsTheProgram(menuItems[k])) items.push_back(menuItems[k]);

  // First the ways to open the forms, found in a run of the program of their own: pressing
  // every button and choosing every item changes options that the program keeps (the
  // settings file among them), which the places are not to be judged on.
  std::map<std::string, std::vector<tOpening>> openings;  // of each installed dialog: itself and by its buttons
  std::vector<std::pair<tOpening, std::size_t>> byItems;  // and the car each opens on
  {
    testing_support::TempFolder finding;
    const std::string settings = finding.Path().string();
    const std::vector<tServingCar> cars = CarsOfTheItems(settings);
    OnTheirServingCars(dialogs, settings, [&](TMainForm& window, const tServingCar&, const std::string& dialogClass) {
      const tOpening itself{"", dialogClass, "", dialogClass};
      bool shown = false;
      Open(itself, window, [&](QDialog&) { shown = true; });
      if (shown) {
        openings[dialogClass] = FormsItsButtonsOpen(itself, window);
        openings[dialogClass].insert(openings[dialogClass].begin(), itself);
      }
      return shown;
    });
    std::set<std::string> found;
    const auto onTheCar = [&](std::size_t car, const std::function<void(TMainForm&)>& use) {
      auto window = StartMainWindow(settings);
      if (OpenServingCar(*window, cars[car], settings)) use(*window);
    };
    for (std::size_t car = 0; car < cars.size(); ++car) {
      std::vector<tOpening> opened;
      onTheCar(car, [&](TMainForm& window) {
        opened = FormsTheItemsOpen(items, window, [&] { OpenServingCar(window, cars[car], settings); });
      });
      // An item that opened a form only once the items before it had changed the car (made
      // another file the current one) is not taken: it is tried again on the next car.
      for (const tOpening& dialog : opened)
        if (!found.contains(dialog.Form))
          onTheCar(car, [&](TMainForm& window) {
            bool shown = false;
            Open(dialog, window, [&](QDialog&) { shown = true; });
            if (!shown) return;
            found.insert(dialog.Form);
            byItems.push_back({dialog, car});
            for (const tOpening& inner : FormsItsButtonsOpen(dialog, window)) byItems.push_back({inner, car});
          });
    }
  }
  RestartTheProgram();

  // Each form opened and moved by hand. One that keeps its place for the run only opens
  // again at once and must stand where it was left, frame and own area; the others open
  // again after a restart (below). A form opened by a button of another opens each time
  // with that other, which closes after it.
  const std::string settings = folder.Path().string();
  const std::vector<tServingCar> cars = CarsOfTheItems(settings);
  std::vector<tLeft> left;
  std::set<std::string> walked;
  // False when the form did not show.
  const auto walk = [&](TMainForm& window, const tOpening& opening, std::size_t car) {
    if (walked.contains(opening.Form)) return true;
    bool keeps = false;
    tPlace leftAt;
    std::string key;
    const bool shownFirst = Open(opening, window, [&](QDialog& form) {
      if (!(keeps = KeepsItsPlace(form))) return;
      leftAt = DraggedByHand(form);
      form.hide();  // closed as its close box closes it, before what opened it closes
      key = SettingsKeyOf(form);
    });
    if (!keeps) return shownFirst;
    walked.insert(opening.Form);
    left.push_back({opening, leftAt, key, car});
    if (!key.empty()) return true;
    const bool shown = Open(opening, window, [&](QDialog& form) {
      const tPlace opened = Settled(form);
      EXPECT_EQ(opened, leftAt) << opening.Name() << ": the next opening stands "
                                << leftAt.Frame.top() - opened.Frame.top() << " px above where it was left";
    });
    EXPECT_TRUE(shown) << opening.Name() << " did not open again";
    return true;
  };
  const auto notServed = OnTheirServingCars(
      dialogs, settings,
      [&](TMainForm& window, const tServingCar&, const std::string& dialogClass) {
        if (!openings.contains(dialogClass)) return false;
        bool shown = false;
        Open(openings[dialogClass].front(), window, [&](QDialog&) { shown = true; });
        if (!shown) return false;
        for (const tOpening& opening : openings[dialogClass]) walk(window, opening, kInstalledDialogCar);
        return true;
      },
      tCarWindowEnd::ClosedAsTheUserCloses);
  EXPECT_EQ(notServed, std::vector<std::string>{}) << "no car serves these";
  // The forms the items open, those of a car in one window of it (closed as the user closes
  // the program, its settings written); a form that an opening before it kept from showing
  // there (another file made the current one) in a window of its own, as the car opens.
  const auto onTheCar = [&](std::size_t car, const std::function<void(TMainForm&)>& use) {
    auto window = StartMainWindow(settings);
    const bool opened = OpenServingCar(*window, cars[car], settings);
    EXPECT_TRUE(opened) << cars[car].File;
    if (opened) use(*window);
    window->close();
  };
  const auto onEachCar = [&](const std::function<bool(TMainForm&, const tOpening&, std::size_t car)>& use) {
    for (std::size_t car = 0; car < cars.size(); ++car) {
      std::vector<tOpening> alone;
      onTheCar(car, [&](TMainForm& window) {
        for (const auto& [opening, itsCar] : byItems)
          if (itsCar == car && !use(window, opening, car)) alone.push_back(opening);
      });
      for (const tOpening& opening : alone)
        onTheCar(car, [&](TMainForm& window) {
          EXPECT_TRUE(use(window, opening, car)) << opening.Name() << " did not show";
        });
    }
  };
  onEachCar([&](TMainForm& window, const tOpening& opening, std::size_t car) { return walk(window, opening, car); });

  std::cout << left.size() << " forms keep their place:\n";
  for (const tLeft& form : left)
    std::cout << "  " << form.Opening.Name() << (form.SettingsKey.empty() ? "" : " [" + form.SettingsKey + "]")
              << (form.Car == kInstalledDialogCar ? "" : " on " + cars[form.Car].File) << "\n";
  EXPECT_GT(left.size(), 5u);

  // After the program ends, each form whose place the settings file keeps stands where it
  // was left at its first opening of the new run.
  RestartTheProgram();
  const auto reopen = [&](TMainForm& window, const tLeft& form) {
    return Open(form.Opening, window, [&](QDialog& dialog) {
      const tPlace now = Settled(dialog);
      EXPECT_TRUE(StandsWhereLeftAfterARestart(now, form.Place))
          << form.Opening.Name() << " after a restart (its place kept in \"" << form.SettingsKey << "\") stands at "
          << now << ", left at " << form.Place;
    });
  };
  std::map<std::string, std::vector<const tLeft*>> byDialog;
  for (const tLeft& form : left)
    if (!form.SettingsKey.empty() && form.Car == kInstalledDialogCar) byDialog[form.Opening.Dialog].push_back(&form);
  std::vector<std::string> reopening;
  for (const auto& [dialogClass, forms] : byDialog) reopening.push_back(dialogClass);
  const auto notReopened = OnTheirServingCars(
      reopening, settings, [&](TMainForm& window, const tServingCar&, const std::string& dialogClass) {
        return std::ranges::all_of(byDialog[dialogClass], [&](const tLeft* form) { return reopen(window, *form); });
      });
  EXPECT_EQ(notReopened, std::vector<std::string>{}) << "not shown after the restart";
  const auto itemForm = [&](const tOpening& opening) {
    return std::ranges::find_if(left, [&](const tLeft& form) {
      return form.Car != kInstalledDialogCar && form.Opening.Name() == opening.Name() && !form.SettingsKey.empty();
    });
  };
  onEachCar([&](TMainForm& window, const tOpening& opening, std::size_t) {
    const auto form = itemForm(opening);
    return form == left.end() || reopen(window, *form);
  });
}

INSTANTIATE_TEST_SUITE_P(Shard, FormPlaces, ::testing::Range(0, kShards));

std::unique_ptr<TMainForm> Restart(std::unique_ptr<TMainForm> window, const std::string& folder) {
  window->close();
  window.reset();
  RestartTheProgram();
  return StartMainWindow(folder);
}

TEST_F(WindowPlaces, TheMainWindowStartsWhereItWasLeft) {
  const std::string settings = folder.Path().string();
  auto window = StartMainWindow(settings);
  Settled(*window);
  EXPECT_TRUE(window->isMaximized()) << "a first start";
  window->showNormal();
  window->resize(1024, 700);
  const tPlace left = DraggedByHand(*window);
  window = Restart(std::move(window), settings);
  EXPECT_FALSE(window->isMaximized());
  EXPECT_EQ(Settled(*window), left);

  window->showMaximized();
  Settled(*window);
  window = Restart(std::move(window), settings);
  Settled(*window);
  EXPECT_TRUE(window->isMaximized());
}

}  // namespace
