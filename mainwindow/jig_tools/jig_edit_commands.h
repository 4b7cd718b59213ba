#pragma once
// The Parts menu's jig and setup screens and its jig resets on the current front file, with
// the one table of the items that open a screen, by which the menu connects them. A reset
// lists the file's jigs of the part group, asks before giving them up, and on No changes
// nothing; the next jig edit makes them anew from the car's points. A setup mode opens
// the edit panel on the setup rows of its part. Without a file, or on a car that lacks
// the part, each says so in one sentence and changes nothing.

#include <span>

#include "mainwindow/state/main_window_hooks.h"

// The edit numbers of the setup modes: push-rod or pull-rod, steering tie rod, rear axle.
inline constexpr int kSetupPushRodEdit = 517, kSetupSteeringEdit = 502, kSetupRearaxleEdit = 226;

// Parts > "Jig reset Upright, Upper and Lower" and "Jig Reset Push-Pull and Bell-Crank".
void JigResetDoubleAarmClick(tMainWindowHooks& hooks);
void JigResetBellCrankClick(tMainWindowHooks& hooks);
// Parts > "Re-create Jigs": the A-arm and upright jigs given up as by the reset, then an
// edit in progress is computed and ended, so that the next jig edit builds them afresh.
void ReCreateJigsClick(tMainWindowHooks& hooks);
// Parts > "Setup Push-Rod / Pull-Rod", "Setup Steering tierod" and "Setup Rearaxle".
void SetupPushRodClick(tMainWindowHooks& hooks);
void SetupSteeringClick(tMainWindowHooks& hooks);
void SetupRearaxleClick(tMainWindowHooks& hooks);

// The Parts menu's items that open a jig or setup edit screen, in menu order: the item, the
// edit number of its screen and its command.
struct tJigScreenItem {
  const char* Item;
  int EditNumber;
  void (*Open)(tMainWindowHooks& hooks);
};
std::span<const tJigScreenItem> JigScreenItems();
