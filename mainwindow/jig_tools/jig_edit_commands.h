#pragma once
// The Parts menu's jig resets and setup modes of the current front file. A reset lists
// the file's jigs of the part group, asks before giving them up, and on No changes
// nothing; the next jig edit makes them anew from the car's points. A setup mode opens
// the edit panel on the setup rows of its part. Without a file, or on a car that lacks
// the part, each says so in one sentence and changes nothing.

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
