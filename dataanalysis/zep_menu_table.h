#pragma once
// The analysis window's menus as tables, in the main window's row format
// (mainwindow/shell/menu_table.h): the menu bar left to right, then the popup of the data box.
// The window builds its menus from these tables alone and joins its commands to the
// items by name.

#include <span>

#include "mainwindow/shell/menu_table.h"

std::span<const tMenuEntry> ZepMenuTable();
std::span<const tMenuEntry> ZepPopupMenuTable();

// The Help menu's items that show a topic of the help file, with its context.
struct tZepHelpTopic {
  const char* Item;
  int Context;
};
std::span<const tZepHelpTopic> ZepHelpTopics();
