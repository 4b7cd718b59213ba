// The main window's commands that open the program's samples (Files > New, the
// demonstration and course-sample popups, the Watt's calculation switch) and the
// geometry control dialogs.

#include <string>
#include <string_view>
#include <QAction>
#include <QPushButton>

#include "geometry/sample_files.h"
#include "mainwindow/files/sample_commands.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/forms/main_form_control_dialogs.h"

namespace {

// The menu item of a handler: "NewStandardMenuClick" is item "NewStandardMenu".
std::string ItemOfHandler(std::string_view handler) {
  constexpr std::string_view kClick = "Click";
  if (handler.size() > kClick.size() && handler.substr(handler.size() - kClick.size()) == kClick)
    handler.remove_suffix(kClick.size());
  return std::string(handler);
}

}  // namespace

void TMainForm::ConnectSampleCommands() {
  for (const tNewTemplate& entry : NewTemplates())
    ConnectCommand(ItemOfHandler(entry.Handler), [this, &entry] { OpenNewTemplate(entry, *this); });
  ConnectCommand("NewHowToAddType", [] { ShowHowToAddSuspensionType(); });
  for (const tDemoSet& set : DemoSets()) {
    const std::string item = ItemOfHandler(set.Handler);
    // The sets of a vehicle-simulation product are never in the popup.
    if (set.Hidden) {
      if (QAction* hidden = Command(item.c_str())) hidden->setVisible(false);
      continue;
    }
    ConnectCommand(item, [this, &set] { RunDemoSetByHandler(set.Handler, *this); });
  }
  for (const tCourseSample& sample : CourseSamples()) {
    const int n = sample.Number;
    ConnectCommand(ItemOfHandler(CourseSampleHandler(n)), [this, n] { LoadVantelFile(n, *this); });
  }
  ConnectCommand("UtilityWattsCalcON", [this] { SetWattsCalculation(true, *this); });
  ConnectCommand("UtilityWattsCalcOFF", [this] { SetWattsCalculation(false, *this); });
}

void TMainForm::ConnectDisplayOptionCommands() {
  for (const char* item : {"View3dGeoConDialog", "UtilityGeometry2dialog"})
    ConnectCommand(item, [this] { DoGeometry2dialog(*this); });
  ConnectCommand("UtilityJunkDialog", [this] { DoGeometryDialog(*this); });
  if (auto* button = qobject_cast<QPushButton*>(ControlWidget("GeoControlDialogButton")))
    connect(button, &QPushButton::clicked, this, [this] { DoGeometry2dialog(*this); });
}
