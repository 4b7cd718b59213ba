// The main window's menus, built from the menu tables (mainwindow/shell/menu_table.h). A
// command joins its item by name; an item without one stays disabled whatever the menu
// rules say, so no item silently does nothing. Names that code uses but that no item or
// control carries are collected, so that a test can catch a misspelt one.

#include <QMenuBar>
#include <QWidget>

#include "core/forms/paint_box.h"
#include "core/program_identity.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/forms/main_form_dialog_commands.h"
#include "mainwindow/forms/main_form_edit_handlers.h"
#include "mainwindow/forms/main_form_jig_drawing.h"
#include "mainwindow/forms/main_form_maps.h"
#include "mainwindow/forms/main_form_path_editor.h"
#include "mainwindow/forms/main_form_reports.h"
#include "mainwindow/shell/forms/initial_options_form.h"
#include "mainwindow/shell/menu_state.h"
#include "mainwindow/shell/menu_table.h"
#include "mainwindow/shell/start_up.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

namespace {

// Whether an action has a command joined, and whether the menu rules last enabled it.
constexpr const char* kHasCommand = "zaririzHasCommand";
constexpr const char* kRuleEnabled = "zaririzRuleEnabled";

bool HasCommand(const QAction& action) { return action.menu() || action.property(kHasCommand).toBool(); }

void ApplyEnabled(QAction& action) {
  const QVariant rule = action.property(kRuleEnabled);
  action.setEnabled(HasCommand(action) && (!rule.isValid() || rule.toBool()));
}

// A menu item as the menu rules see it: enabling is the rules' wish, granted only to an
// item that has something to do.
class tCommandMenuItem : public platform::ActionMenuItem {
public:
  using ActionMenuItem::ActionMenuItem;
  void SetEnabled(bool enabled) override {
    if (QAction* action = Action()) {
      action->setProperty(kRuleEnabled, enabled);
      ApplyEnabled(*action);
    }
  }
};

}  // namespace

void TMainForm::BuildMenus() {
  BuildMenusFrom(MainMenuTable(), false);
  BuildMenusFrom(PopupMenuTable(), true);
}

void TMainForm::BuildMenusFrom(std::span<const tMenuEntry> table, bool popups) {
  std::vector<QMenu*> open;  // the menu of each level above the entry
  for (std::size_t i = 0; i < table.size(); ++i) {
    const tMenuEntry& entry = table[i];
    const QString name = QString::fromUtf8(entry.Name), caption = QString::fromUtf8(entry.Caption);
    if (entry.Level == 0) {
      QMenu* menu = popups ? new QMenu(caption, this) : menuBar()->addMenu(caption);
      menu->setObjectName(name);
      menu->menuAction()->setObjectName(name);
      menus_[entry.Name] = menu;
      actions_[entry.Name] = menu->menuAction();
      open.assign(1, menu);
      continue;
    }
    QMenu* parent = open.at(static_cast<std::size_t>(entry.Level - 1));
    const bool opensSubmenu = i + 1 < table.size() && table[i + 1].Level > entry.Level;
    QAction* action = nullptr;
    if (IsSeparator(entry)) {
      action = parent->addSeparator();
    } else if (opensSubmenu) {
      QMenu* submenu = parent->addMenu(caption);
      submenu->setObjectName(name);
      menus_[entry.Name] = submenu;
      open.resize(static_cast<std::size_t>(entry.Level));
      open.push_back(submenu);
      action = submenu->menuAction();
    } else {
      action = parent->addAction(caption);
      if (*entry.Shortcut) action->setShortcut(QKeySequence(QString::fromUtf8(entry.Shortcut)));
      ApplyEnabled(*action);
    }
    if (*entry.Name) {
      action->setObjectName(name);
      actions_[entry.Name] = action;
    }
    // The status line shows it, and so do the menus that show their items' tips.
    if (*entry.Hint) {
      action->setStatusTip(QString::fromUtf8(entry.Hint));
      action->setToolTip(action->statusTip());
    }
  }
}

QAction* TMainForm::Command(const char* objectName) const {
  const auto found = actions_.find(objectName);
  return found == actions_.end() ? nullptr : found->second;
}

QMenu* TMainForm::Menu(const std::string& name) const {
  const auto found = menus_.find(name);
  return found == menus_.end() ? nullptr : found->second;
}

bool TMainForm::ConnectCommand(const std::string& name, std::function<void()> command) {
  QAction* action = Command(name.c_str());
  if (!action || action->menu() || action->isSeparator()) {
    unknownNames_.insert(name);
    return false;
  }
  connect(action, &QAction::triggered, this, [command = std::move(command)] { command(); });
  action->setProperty(kHasCommand, true);
  ApplyEnabled(*action);
  return true;
}

bool TMainForm::HasCommand(const std::string& name) const {
  const QAction* action = Command(name.c_str());
  return action && ::HasCommand(*action);
}

bool TMainForm::ConnectCommand(const std::string& name, void (TMainForm::*command)()) {
  return ConnectCommand(name, [this, command] { (this->*command)(); });
}

void TMainForm::ConnectMenuCommands() {
  ConnectFilesCommands();
  ConnectSampleCommands();
  ConnectOtherFileCommands();
  ConnectPathEditorCommand(*this);
  ConnectDisplayOptionCommands();
  ConnectRearCommands();
  ConnectViewCommands();
  ConnectMouseCommands();
  ConnectMouseControl();
  ConnectHelpCommands();
  ConnectUtilityCommands();
  ConnectUtilityOptionCommands();
  ConnectFormSizeCommands();
  ConnectFontCommands();
  ConnectImageCommands();
  ConnectPrintCommands();
  ConnectFixtureCommands();
  ConnectTableCommands();
  ConnectResultsCommands();
  ConnectRenderCommands();
  ConnectComputeCommands();
  ConnectDebugCommands();
  ConnectAnalysisCommands();
  ConnectEditCommands();
  ConnectAssembleCommands();
  ConnectEditHandlerCommands(*this);
  ConnectEditMenuCommands();
  ConnectAnimationCommands();
  ConnectViewControlCommands();
  ConnectBuildMoveCommands(*this);
  ConnectDefineViewCommand(*this);
  ConnectComputeDialogCommands(*this);
  ConnectSetupCommands(*this);
  ConnectBuildMenuCommands();
  ConnectJigDrawing(*this);
  ConnectMapCommands(*this);
  ConnectReportCommands(*this);
  ConnectPartsMenuCommands(*this);
  ConnectCommand("UtilityInitialOptions", &TMainForm::UtilityInitialOptionsClick);
  ConnectCommand("UtilityAsymAlert", &TMainForm::UtilityAsymAlertClick);
  ConnectCommand("QuitQuit", &TMainForm::QuitQuitClick);
  // Help > "&About the Tarvix3 program": name, version and build in one box, with or without a file.
  ConnectCommand("HelpAbout", [] { platform::ShowMessage(platform::Lines(AboutLines(kGeometryProgram))); });
  ExplainWaitingAnalysisItems();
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
  if (QAction* action = form_.Command(name.c_str())) {
    item = std::make_unique<tCommandMenuItem>(action);
  } else if (form_.ControlWidget(name)) {
    item = std::make_unique<tControlMenuItem>(form_, name);
  } else {
    // Kept so that the rules run on; the name is reported, not made into a control.
    form_.unknownNames_.insert(name);
    item = std::make_unique<platform::RecordingMenuItem>();
  }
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
  ::PrepareMenus(menuItems_, {width(), height(), isMaximized(), PaintBox1->width(), PaintBox1->height()});
}
