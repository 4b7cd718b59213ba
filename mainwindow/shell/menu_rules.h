#pragma once
// The menu rules by group, for PrepareMenus: the file menus and the display menus.

#include <string>

#include "mainwindow/shell/menu_state.h"
#include "mainwindow/state/program_settings.h"

// What the menus read of the current front file.
struct tFileFacts {
  std::string name;
  bool rearAxle = false, solidFrontAxle = false, macPherson = false, dragLink = false, pitmanArm = false;
  bool fiveLink = false, trailingLink = false, semiTrailingLink = false, trailingArm = false, wattsLink = false;
  bool noLateralLink = false, bellCrank = false, monoshock = false, asymmetric = false, symmetric = true;
};
// False when no front file is current.
bool CurrentFileFacts(tFileFacts& facts);

void PrepareFileMenus(tMenuItems& items);
void PrepareDisplayMenus(tMenuItems& items, const tWindowFacts& window);
