#pragma once
// The Edit menu's commands by suspension type: each checks that the current file is of
// the type and then edits the part of it ("&MacPherson Strut", "&5-link independent",
// "Trailin&g link", "&Rearaxle", "Front Solid-axle steering", "&Lateral control",
// "Watts &Link", "Fi&xture"); a file of another type is said plainly and left alone.
// "Show suspension t&ype" describes the current file's type and layout in one box.

#include <span>
#include <string>
#include <vector>

#include "geometry/geometry_record.h"
#include "mainwindow/state/main_window_hooks.h"

// The type commands by their menu item's name.
struct tTypeCommand {
  const char* item;
  void (*click)(tMainWindowHooks& hooks);
};
std::span<const tTypeCommand> TypeCommands();

void EditStrutClick(tMainWindowHooks& hooks);
void EditFiveLinkClick(tMainWindowHooks& hooks);
void EditTrailArmClick(tMainWindowHooks& hooks);
void EditRearaxleClick(tMainWindowHooks& hooks);
void EditFrontAxleClick(tMainWindowHooks& hooks);
void EditLateralClick(tMainWindowHooks& hooks);
void EditWattsLinkClick(tMainWindowHooks& hooks);
void EditFixtureClick(tMainWindowHooks& hooks);
void EditShowTypeClick();

// The two texts of "Show suspension t&ype" for a record.
std::string SuspensionTypeText(const TSuspensionGeometryRecord& g);
std::string SuspensionLayoutText(const TSuspensionGeometryRecord& g);
