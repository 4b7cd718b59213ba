#pragma once
// The main window's menus as tables: every menu of the bar and every popup, each item
// with its name, caption (an "&" before the mnemonic letter), shortcut and hint, in menu
// order. An entry one level deeper than the one before it opens that entry's submenu.
// The window builds its menus from these tables alone; a command is joined to its
// item by the item's name, and an item whose command is not built yet stays disabled.

#include <span>
#include <string_view>

struct tMenuEntry {
  int Level;            // 0: a menu of the bar or a popup; 1: its items; 2: a submenu's items ...
  const char* Name;     // unique; a separator may carry one (the menu rules show and hide it)
  const char* Caption;  // kSeparator for a separator line
  const char* Shortcut = "";
  const char* Hint = "";  // shown in the status line while the pointer rests on the item
};

inline constexpr const char* kSeparator = "-";

inline bool IsSeparator(const tMenuEntry& entry) { return std::string_view(entry.Caption) == kSeparator; }

// The menu bar, left to right.
std::span<const tMenuEntry> MainMenuTable();
// The popup menus of the window's buttons and report commands.
std::span<const tMenuEntry> PopupMenuTable();

// The parts the two tables are made of, one file each.
std::span<const tMenuEntry> FilesMenuTable();    // Files, Rear
std::span<const tMenuEntry> EditMenuTable();     // Edit, Parts
std::span<const tMenuEntry> BuildMenuTable();    // Design, Build
std::span<const tMenuEntry> ComputeMenuTable();  // Compute, Vehicle
std::span<const tMenuEntry> AnalysisMenuTable();
std::span<const tMenuEntry> ResultsMenuTable();  // Data/Maps, Graph, Table, Reports
std::span<const tMenuEntry> ViewMenuTable();     // View, Clipboard
std::span<const tMenuEntry> UtilityMenuTable();  // Utility, Help, Quit
