#pragma once
// The analysis window's menus as tables, in the main window's row format
// (mainwindow/shell/menu_table.h): the menu bar left to right, then the popup of the data box.
// The window builds its menus from these tables alone and joins its commands to the
// items by name.

#include <span>

#include "mainwindow/shell/menu_table.h"

std::span<const tMenuEntry> ZepMenuTable();
std::span<const tMenuEntry> ZepPopupMenuTable();
