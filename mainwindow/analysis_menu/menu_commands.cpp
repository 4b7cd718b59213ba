/*
 * Answers for menu items by name: whether one can run, why not, and the run itself. A name is
 * looked up among the commands first and the analysis rows second, so a command takes precedence
 * over a row of the same name. Readiness is worked out anew at each call from the dialogs
 * installed then, and both the reason and the run start from it.
 */
#include "mainwindow/analysis_menu/menu_commands.h"

#include <algorithm>

#include "mainwindow/analysis_menu/analysis_openers.h"

namespace {

const tMenuCommand* FindCommand(std::string_view item) {
  for (const std::span<const tMenuCommand> table : {AnalysisMenuCommands(), PartsMenuCommands()}) {
    const auto found = std::ranges::find_if(table, [item](const tMenuCommand& c) { return c.Item == item; });
    if (found != table.end()) return &*found;
  }
  return nullptr;
}

// A plain row's item: one that the rows name under a menu item's name and that has no
// command of its own (the part editors' rows carry their routines' names).
bool IsMenuRow(const tAnalysisRow& row) { return std::string_view(row.Item).starts_with("Analysis"); }

}  // namespace

// Each '&' goes wherever it stands, but dots and spaces only from the end: "&Bump steer . ."
// becomes "Bump steer".
std::string PlainCaption(std::string_view caption) {
  std::string text;
  for (const char ch : caption)
    if (ch != '&') text += ch;
  while (!text.empty() && (text.back() == '.' || text.back() == ' ')) text.pop_back();
  return text;
}

tItemReadiness MenuItemReadiness(std::string_view item) {
  std::vector<const char*> dialogs;
  if (const tMenuCommand* command = FindCommand(item)) {
    // Tested before the dialogs: an item without a routine can have an empty dialog list, which
    // would read as Ready below.
    if (!command->Run) return tItemReadiness::NotAvailable;
    dialogs = command->Dialogs;
  } else if (const tAnalysisRow* row = FindAnalysisRow(item); row && IsMenuRow(*row)) {
    dialogs = {row->Dialog};
  } else {
    return tItemReadiness::Unknown;
  }
  if (dialogs.empty() || std::ranges::any_of(dialogs, [](const char* d) { return AnalysisDialogInstalled(d); }))
    return tItemReadiness::Ready;
  return tItemReadiness::Waiting;
}

std::string MenuItemReason(std::string_view item, std::string_view caption) {
  switch (MenuItemReadiness(item)) {
    case tItemReadiness::NotAvailable: return "Not available in this version";
    case tItemReadiness::Waiting: {
      const tMenuCommand* command = FindCommand(item);
      const std::string what = command && command->Waits ? command->Waits : PlainCaption(caption) + " dialog";
      return "Needs the " + what + ", not built yet.";
    }
    default: return "";
  }
}

std::vector<std::string> MenuItemsAnswered() {
  std::vector<std::string> items;
  const auto add = [&items](std::string_view item) {
    // The first mention keeps its place, so an item with both a row and a command is listed once,
    // where the row stands.
    if (std::ranges::find(items, item) == items.end()) items.emplace_back(item);
  };
  for (const tAnalysisRow& row : AnalysisRows())
    if (IsMenuRow(row)) add(row.Item);
  for (const std::span<const tMenuCommand> table : {AnalysisMenuCommands(), PartsMenuCommands()})
    for (const tMenuCommand& command : table) add(command.Item);
  return items;
}

void RunMenuItem(std::string_view item, tMainWindowHooks& hooks) {
  if (MenuItemReadiness(item) != tItemReadiness::Ready) return;
  if (const tMenuCommand* command = FindCommand(item)) return command->Run(hooks);
  // Ready without a command means that the row was found, so the pointer is not null here.
  OpenAnalysisRow(*FindAnalysisRow(item), hooks);
}
