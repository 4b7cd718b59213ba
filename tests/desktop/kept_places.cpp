/*
 * Helpers for desktop checks that dialogs come back where they were left. They tie a dialog to its
 * stored settings key, compare its place before and after a simulated restart, and drive a menu
 * command until a wanted dialog appears. Car files are copied into a caller's folder first, so
 * commands opened on them work on the copies.
 */
#include "tests/desktop/kept_places.h"

#include <QAction>

#include "core/form_state_strings.h"
#include "core/forms/dialog_form.h"
#include "mainwindow/compute/solved_vehicle_drawing.h"
#include "mainwindow/forms/main_form.h"
#include "platform/messages.h"
#include "platform/program_state.h"
#include "suspension/unit_computation.h"
#include "tests/support/form_driver.h"
#include "tests/support/installed_dialogs.h"

namespace desktop {

std::string ClassOf(const QDialog& form) { return form.metaObject()->className(); }

bool KeepsItsPlace(const QDialog& form) {
  const auto* own = dynamic_cast<const TDialogForm*>(&form);
  return own && own->KeepsItsPlace();
}

// Relies on FormStateStrings.Strings and kFormStateKeys running in parallel: the index whose text
// holds "<objectName>.Bounds=" picks the key. Returns an empty string when no entry matches.
std::string SettingsKeyOf(const QDialog& form) {
  const std::string own = form.objectName().toStdString() + ".Bounds=";
  for (std::size_t k = 0; k < kFormStateKeys.size(); ++k)
    if (FormStateStrings.Strings[k].find(own) != std::string::npos) return kFormStateKeys[k];
  return {};
}

// The reset comes first because the installs that follow put back forms, solver and drawing on the
// fresh state.
void RestartTheProgram() {
  platform::ResetProgramState();
  installed_dialogs::InstallProgramForms();
  InstallSolver();
  InstallSolvedVehicleDrawing();
}

// Position must match exactly, but the area may grow: left at 400x300, 420x300 passes and 390x300
// fails.
bool StandsWhereLeftAfterARestart(const tPlace& now, const tPlace& left) {
  return now.Frame.topLeft() == left.Frame.topLeft() && now.Area.topLeft() == left.Area.topLeft() &&
         now.Area.width() >= left.Area.width() && now.Area.height() >= left.Area.height();
}

// Only the file name is kept, so sources sharing a name share one copy and the later one replaces
// it.
std::string CopiedInto(const std::filesystem::path& folder, const std::string& file) {
  std::filesystem::create_directories(folder);
  const std::filesystem::path copy = folder / std::filesystem::path(file).filename();
  std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
  return copy.string();
}

void ChooseEitherWay(TMainForm& window, const std::string& item, const std::function<bool(const QDialog&)>& wanted,
                     const std::function<void(QDialog&)>& script, const std::function<void()>& after) {
  for (const bool flip : {false, true}) {
    QAction* action = window.Command(item.c_str());
    if (!action || !action->isEnabled()) return;
    installed_dialogs::tEitherAnswer answers;
    answers.Flip = flip;
    bool reached = false;
    {
      platform::ScopedMessageRoute route(answers);
      testing_support::ScopedFormScript run([&](QDialog& form) {
        // Once the wanted form is up, later questions get the unflipped answer, even on the
        // flipped pass.
        if (!reached && wanted(form)) reached = true, answers.Flip = false;
        script(form);
      });
      action->trigger();
    }
    if (after) after();
    // With no question asked, flipping would change nothing, so the second pass is skipped.
    if (reached || answers.Questions == 0) return;
  }
}

bool EndsTheProgram(const std::string& item) { return item == "FilesExitMenu" || item == "QuitQuit"; }

std::vector<installed_dialogs::tServingCar> CarsOfTheItems(const std::string& folder) {
  std::vector<installed_dialogs::tServingCar> cars;
  for (const installed_dialogs::tServingCar& car : installed_dialogs::ServingCars())
    if (!car.Rear.empty()) cars.push_back(car);
  cars.push_back({installed_dialogs::TestCarPath("four_link_panhard_rear.gem")});
  const std::filesystem::path copies = std::filesystem::path(folder) / "item-cars";
  for (installed_dialogs::tServingCar& car : cars) {
    car.File = CopiedInto(copies, car.File);
    if (!car.Rear.empty()) car.Rear = CopiedInto(copies, car.Rear);
  }
  return cars;
}

}  // namespace desktop
