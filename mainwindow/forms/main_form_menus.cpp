// The main window's menus beyond the Files commands: every item the menu rules set is
// created here under its menu, so that PrepareMenus finds it. Items whose commands
// come with later work are shown and do nothing yet.

#include <QMenuBar>
#include <QPushButton>
#include <QWidget>
#include <cctype>
#include <string_view>
#include <tuple>

#include "mainwindow/forms/geometry2_control_form.h"
#include "mainwindow/forms/initial_options_form.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/menu_state.h"
#include "mainwindow/program_settings.h"
#include "mainwindow/start_up.h"
#include "platform/qt/modal.h"

namespace {

// The menu bar in its order: object name of the menu's action and its caption.
struct tTopMenu {
  const char* name;
  const char* caption;
};
constexpr tTopMenu kTopMenus[] = {
    {"EditSubMenu", "&Edit"},     {"PartsSubMenu", "&Parts"},       {"DesignSubMenu", "&Design"},
    {"BuildSubMenu", "&Build"},   {"ComputeSubMenu", "&Compute"},   {"AnalysisSubMenu", "&Analysis"},
    {"MapSubMenu", "&Map"},       {"GraphSubMenu", "&Graph"},       {"TableSubMenu", "&Table"},
    {"ReportSubMenu", "&Reports"}, {"ViewSubMenu", "&View"},        {"View3dSubMenu", "&3-D View"},
    {"ClipboardSubMenu", "C&lipboard"}, {"VehicleSubMenu", "Ve&hicle"}, {"UtilitySubMenu", "&Utility"},
    {"HelpSubMenu", "&Help"},
};

// Submenus inside other menus: name, caption and the menu that holds it.
struct tSubMenu {
  const char* name;
  const char* caption;
  const char* parent;
};
constexpr tSubMenu kSubMenus[] = {
    {"GeoRearSubMenu", "&Rear", "FilesMenu"},
    {"PickFilePopup", "Pick file", ""},
    {"EditPickFile", "Pick &File ...", "EditSubMenu"},
    {"EditPartsPickFIle", "Pick &File ...", "PartsSubMenu"},
    {"EditOldPartsSubMenu", "Old parts", "PartsSubMenu"},
    {"GeoRearCloseManyMenu", "&Close ...", "GeoRearSubMenu"},
    {"ComputeSetupAsymMenu", "solve for Set&up changes (temporary) ...", "ComputeSubMenu"},
    {"ComputeThreeClearsMenu", "solve for &3 clearances ...", "ComputeSubMenu"},
    {"BuildSetupAsymMenu", "Set&up permanent changes ...", "BuildSubMenu"},
    {"BuildZuvurOdizAsym", "&Setup with A-arm ...", "BuildSubMenu"},
    {"ViewTableSubMenu", "&Table of values", "ViewSubMenu"},
    {"UtilityFormSize", "Form size ...", "UtilitySubMenu"},
    {"LoadPackagePopup", "Packages", ""},
    {"LoadOldUsedMenu", "Load &old recent", "FilesMenu"},
    {"PathUsedMenu", "Recent &paths", "ReportSubMenu"},
    {"MapNewMenu", "&New", "MapSubMenu"},
    {"ViewTableDesignMenu", "Table &design", "ViewTableSubMenu"},
    {"TableDesignMenu", "Table &design", "TableSubMenu"},
    {"TableQuickMenu", "&Quick tables", "TableSubMenu"},
};

// Captions the program gives its items; the others read as their names.
struct tCaption {
  const char* name;
  const char* caption;
};
constexpr tCaption kCaptions[] = {
    {"ComputeSetupBothMenu", "solve for Set&up changes (temporary)"},
    {"ComputeClearFrontRearMenu", "solve for Front and Rear clearances"},
    {"ComputeCompoundMenu", "solve for Compound Spring Load"},
    {"ComputeWheelTravelMenu", "&Wheel travel"},
    {"ComputeVehicleDynamicsMenu", "Vehicle D&ynamics"},
    {"ComputeKeyboardMenu", "&Keyboard"},
    {"UtilityAsymAlert", "As&ymmetry Alert"},
    {"UtilityInitialOptions", "&Initial Options"},
    {"BuildSetupBothMenu", "Set&up permanent changes"},
    {"BuildZuvurOdizBoth", "&Setup with A-arm"},
    {"FilesCloseMenu", "&Close"},
    {"GeoRearCloseMenu", "&Close"},
    {"GeoRearEditMenu", "&Edit rear geometry ..."},
    {"GeoRearSaveAsMenu", "Save &As ..."},
    {"GeoRearPrintMenu", "&Print"},
};

// The menu an item belongs to, by the start of its name (longest first).
struct tHome {
  const char* prefix;
  const char* menu;
};
constexpr tHome kHomes[] = {
    {"ComputeSetupAsym", "ComputeSetupAsymMenu"}, {"Compute3clear", "ComputeThreeClearsMenu"},
    {"ComputeClearFrontRear", "ComputeThreeClearsMenu"}, {"BuildSetupAsym", "BuildSetupAsymMenu"},
    {"BuildZuvurOdizRight", "BuildZuvurOdizAsym"}, {"BuildZuvurOdizLeft", "BuildZuvurOdizAsym"},
    {"BuildZuvurOdizBothSides", "BuildZuvurOdizAsym"}, {"GeoRearClose", "GeoRearCloseManyMenu"},
    {"FilesClose", "FilesCloseManyMenu"}, {"EditPartsPickFile", "EditPartsPickFIle"},
    {"EditPickFile", "EditPickFile"}, {"PickFilePopupCase", "PickFilePopup"}, {"UtilityFormSize", "UtilityFormSize"},
    {"LoadPackagePopup", "LoadPackagePopup"}, {"LoadUsed", "LoadOldUsedMenu"}, {"PathUsed", "PathUsedMenu"},
    {"MapNew", "MapNewMenu"}, {"ViewTableDesignUsed", "ViewTableDesignMenu"},
    {"TableDesignUsed", "TableDesignMenu"}, {"TableQuick", "TableQuickMenu"},
    {"GeoRear", "GeoRearSubMenu"},  {"Files", "FilesMenu"},       {"EditParts", "PartsSubMenu"},
    {"Edit", "EditSubMenu"},        {"Design", "DesignSubMenu"},  {"Build", "BuildSubMenu"},
    {"Compute", "ComputeSubMenu"},  {"Analysis", "AnalysisSubMenu"}, {"Map", "MapSubMenu"},
    {"Graph", "GraphSubMenu"},      {"Table", "TableSubMenu"},    {"Report", "ReportSubMenu"},
    {"ViewTable", "ViewTableSubMenu"}, {"View3d", "View3dSubMenu"}, {"View", "ViewSubMenu"},
    {"Clipboard", "ClipboardSubMenu"}, {"Utility", "UtilitySubMenu"}, {"Utiltiy", "UtilitySubMenu"},
    {"Help", "HelpSubMenu"},
};

// "ComputeWheelTravelMenu" under "Compute" reads "Wheel Travel".
std::string CaptionFromName(std::string_view name, std::string_view prefix) {
  std::string_view rest = name.substr(prefix.size());
  for (std::string_view suffix : {"Menu", "menu"})
    if (rest.size() > suffix.size() && rest.substr(rest.size() - suffix.size()) == suffix)
      rest.remove_suffix(suffix.size());
  std::string caption;
  for (std::size_t k = 0; k < rest.size(); ++k) {
    const bool upper = std::isupper(static_cast<unsigned char>(rest[k])) != 0;
    const bool lowerBefore = k > 0 && std::islower(static_cast<unsigned char>(rest[k - 1])) != 0;
    if (upper && lowerBefore) caption += ' ';
    caption += rest[k];
  }
  return caption.empty() ? std::string(name) : caption;
}

}  // namespace

QMenu* TMainForm::StateMenu(const std::string& name) const {
  for (QMenu* menu : findChildren<QMenu*>())
    if (menu->objectName().toStdString() == name || menu->menuAction()->objectName().toStdString() == name)
      return menu;
  return nullptr;
}

void TMainForm::BuildStateMenus() {
  for (const tTopMenu& top : kTopMenus) {
    QMenu* menu = menuBar()->addMenu(top.caption);
    menu->setObjectName(top.name);
    menu->menuAction()->setObjectName(top.name);
  }
  for (const tSubMenu& sub : kSubMenus) {
    // A menu without a parent menu is a popup of the window.
    QMenu* menu = *sub.parent ? StateMenu(sub.parent)->addMenu(sub.caption) : new QMenu(sub.caption, this);
    menu->setObjectName(sub.name);
    menu->menuAction()->setObjectName(sub.name);
  }
  StateMenu("ClipboardSubMenu")->addAction("Copy &Box")->setObjectName("ClipboardCopyBox");
  // Every item the rules set, found by running them once on recorded items.
  tRecordedMenuItems rules;
  ::PrepareMenus(rules, {});
  ::SetMenuVisibility(rules);
  ::ShowRecentLists(rules);
  for (const auto& [name, item] : rules.All()) {
    if (Command(name.c_str()) || findChild<QWidget*>(QString::fromStdString(name))) continue;
    const tHome* home = nullptr;
    for (const tHome& candidate : kHomes)
      if (name.rfind(candidate.prefix, 0) == 0) {
        home = &candidate;
        break;
      }
    QMenu* menu = StateMenu(home ? home->menu : "UtilitySubMenu");
    std::string caption = CaptionFromName(name, home ? home->prefix : "");
    for (const tCaption& known : kCaptions)
      if (name == known.name) caption = known.caption;
    menu->addAction(QString::fromStdString(caption))->setObjectName(QString::fromStdString(name));
  }
  connect(Command("UtilityInitialOptions"), &QAction::triggered, this, &TMainForm::UtilityInitialOptionsClick);
  connect(Command("UtilityAsymAlert"), &QAction::triggered, this, &TMainForm::UtilityAsymAlertClick);
  // The geometry control dialog: View, Utility and the 3-D panel's button.
  for (const auto& [menu, caption, name] :
       {std::tuple{"ViewSubMenu", "&Geometry Control Dialog", "View3dGeoConDialog"},
        std::tuple{"UtilitySubMenu", "Geometry Control dialog", "UtilityGeometry2dialog"}}) {
    QAction* open = StateMenu(menu)->addAction(caption);
    open->setObjectName(name);
    connect(open, &QAction::triggered, this, [this] { DoGeometry2dialog(*this); });
  }
  connect(qobject_cast<QPushButton*>(ControlWidget("GeoControlDialogButton")), &QPushButton::clicked, this,
          [this] { DoGeometry2dialog(*this); });
}

void TMainForm::UtilityInitialOptionsClick() {
  if (!MayChooseInitialOptions()) return;
  TGeoInitialOptionsForm form(this);
  form.ShowAtStart = MainWindowSettings.Welcome;
  platform::ShowModal(form);
  MainWindowSettings.Welcome = form.ShowAtStart;
  PrepareMenus();
}

void TMainForm::UtilityAsymAlertClick() {
  MainWindowState.AsymmetryAlert = !MainWindowState.AsymmetryAlert;
  SetMenuVisibility();
  PrepareMenus();
}

platform::MenuItem& TMainForm::tWindowMenuItems::Item(const std::string& name) {
  auto found = items_.find(name);
  if (found != items_.end()) return *found->second;
  std::unique_ptr<platform::MenuItem> item;
  if (QAction* action = form_.Command(name.c_str()))
    item = std::make_unique<platform::ActionMenuItem>(action);
  else
    item = std::make_unique<tControlMenuItem>(form_, name);
  return *items_.emplace(name, std::move(item)).first->second;
}

void TMainForm::tControlMenuItem::SetVisible(bool visible) {
  form_.controls_.Show(name_, visible);
  form_.ApplyControl(name_);
}

void TMainForm::tControlMenuItem::SetChecked(bool checked) {
  form_.controls_[name_].Checked = checked;
  form_.ApplyControl(name_);
}

void TMainForm::tControlMenuItem::SetEnabled(bool enabled) {
  form_.controls_[name_].Enabled = enabled;
  form_.ApplyControl(name_);
}

void TMainForm::ShowRecentLists() { ::ShowRecentLists(menuItems_); }

void TMainForm::PrepareMenus() {
  setWindowTitle(QString::fromStdString(MainWindowCaption()));
  const tBounds box = controls_.Get("PaintBox1").Bounds;
  ::PrepareMenus(menuItems_, {width(), height(), isMaximized(), box.Width, box.Height});
}
