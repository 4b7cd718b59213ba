#pragma once
// The items of the Analysis and Parts menus that this room answers, by item name: an
// opener row of the common procedure, or a command of its own (a choice between two
// dialogs, a pairing of files, a computation before the dialog, a question, a report or
// a notice). An item is ready when one of its dialogs is installed or it needs none;
// one that waits for a dialog and one that this version leaves out say so instead.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/state/main_window_hooks.h"

// An item with a command of its own, and the dialogs it may open.
struct tMenuCommand {
  const char* Item;
  void (*Run)(tMainWindowHooks& hooks);  // nullptr: the item does nothing in this version
  std::vector<const char*> Dialogs;      // empty: it needs none
  const char* Waits = nullptr;           // what a waiting item names, where its caption does not say
};

// The commands of the Analysis menu and of the Parts and Old_Parts menus.
std::span<const tMenuCommand> AnalysisMenuCommands();
std::span<const tMenuCommand> PartsMenuCommands();

enum class tItemReadiness {
  Unknown,       // not an item of this room
  Ready,         // runs
  Waiting,       // waits for a dialog that is not built
  NotAvailable,  // does nothing in this version
};
tItemReadiness MenuItemReadiness(std::string_view item);

// The tool tip and status tip of an item that does not run: "Not available in this
// version", or "Needs the <caption> dialog, not built yet." with the item's caption
// without its '&' and trailing dots (or what the item names instead).
std::string MenuItemReason(std::string_view item, std::string_view caption);

// A caption as a tip names it: without its '&' and its trailing dots.
std::string PlainCaption(std::string_view caption);

// Every item this room answers, in menu order.
std::vector<std::string> MenuItemsAnswered();

// Runs a ready item; nothing for another.
void RunMenuItem(std::string_view item, tMainWindowHooks& hooks);
