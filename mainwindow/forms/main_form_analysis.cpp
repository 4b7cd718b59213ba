// The Analysis menu and the Parts menus: every item this version answers joins its opener
// (mainwindow/analysis_menu/menu_commands.h), and every other item stays disabled with a
// tool tip and status tip saying what it waits for, or that this version leaves it out.
// Also the attach-rotating-part method of the Utility menu, which the solver reads.

#include <QMenu>
#include <string>

#include "core/forms/paint_box.h"
#include "geometry/display_options.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/shell/menu_table.h"

namespace {

// The entries of one menu of the bar: from its own entry to the next menu's.
std::span<const tMenuEntry> MenuEntries(std::span<const tMenuEntry> table, std::string_view menu) {
  std::size_t first = 0;
  while (first < table.size() && table[first].Name != menu) ++first;
  std::size_t last = first + 1;
  while (last < table.size() && table[last].Level > 0) ++last;
  return first < table.size() ? table.subspan(first, last - first) : std::span<const tMenuEntry>{};
}

}  // namespace

platform::Font TMainForm::DrawingFont() const { return PaintBox1->CanvasFont; }

void TMainForm::ConnectAnalysisCommands() {
  for (const std::string& item : MenuItemsAnswered())
    if (MenuItemReadiness(item) == tItemReadiness::Ready)
      ConnectCommand(item, [this, item] { RunMenuItem(item, *this); });
  // One setting, the solver's: the menu's check mark follows it.
  ConnectCommand("UtilityAttachRotateNew", [this] {
    DisplayOptions.SystemAttachRotate = true;
    PrepareMenus();
  });
  ConnectCommand("UtilityAttachRotateOld", [this] {
    DisplayOptions.SystemAttachRotate = false;
    PrepareMenus();
  });
}

void TMainForm::ExplainWaitingAnalysisItems() {
  for (const auto& [table, menu] : {std::pair{AnalysisMenuTable(), "AnalysisSubMenu"},
                                    std::pair{EditMenuTable(), "PartsSubMenu"}}) {
    for (const tMenuEntry& entry : MenuEntries(table, menu)) {
      if (QMenu* submenu = Menu(entry.Name)) {
        submenu->setToolTipsVisible(true);
        continue;
      }
      QAction* action = IsSeparator(entry) ? nullptr : Command(entry.Name);
      if (!action || HasCommand(entry.Name)) continue;
      // An item the menu carries without an action says so.
      std::string reason = entry.Name == std::string_view("EditPartsJigFullAxle")
                               ? std::string(kNoActionHint)
                               : MenuItemReason(entry.Name, entry.Caption);
      // An item of another part of the program that has not joined it yet.
      if (reason.empty()) reason = "Needs the " + PlainCaption(entry.Caption) + " command, not built yet.";
      action->setToolTip(QString::fromStdString(reason));
      action->setStatusTip(QString::fromStdString(reason));
    }
  }
}
