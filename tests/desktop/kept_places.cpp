#include "tests/desktop/kept_places.h"

#include "core/form_state_strings.h"
#include "core/forms/dialog_form.h"
#include "mainwindow/compute/solved_vehicle_drawing.h"
#include "platform/program_state.h"
#include "suspension/unit_computation.h"
#include "tests/support/installed_dialogs.h"

namespace desktop {

std::string ClassOf(const QDialog& form) { return form.metaObject()->className(); }

bool KeepsItsPlace(const QDialog& form) {
  const auto* own = dynamic_cast<const TDialogForm*>(&form);
  return own && own->KeepsItsPlace();
}

std::string SettingsKeyOf(const QDialog& form) {
  const std::string own = form.objectName().toStdString() + ".Bounds=";
  for (std::size_t k = 0; k < kFormStateKeys.size(); ++k)
    if (FormStateStrings.Strings[k].find(own) != std::string::npos) return kFormStateKeys[k];
  return {};
}

void RestartTheProgram() {
  platform::ResetProgramState();
  installed_dialogs::InstallProgramForms();
  InstallSolver();
  InstallSolvedVehicleDrawing();
}

bool StandsWhereLeftAfterARestart(const tPlace& now, const tPlace& left) {
  return now.Frame.topLeft() == left.Frame.topLeft() && now.Area.topLeft() == left.Area.topLeft() &&
         now.Area.width() >= left.Area.width() && now.Area.height() >= left.Area.height();
}

std::string CopiedInto(const std::filesystem::path& folder, const std::string& file) {
  std::filesystem::create_directories(folder);
  const std::filesystem::path copy = folder / std::filesystem::path(file).filename();
  std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
  return copy.string();
}

}  // namespace desktop
