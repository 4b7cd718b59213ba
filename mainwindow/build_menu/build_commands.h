#pragma once
// The Build menu's commands that neither move design points nor build fixtures: the
// upper A-arm's shim and caster-slug setup of the right, the left or both sides, whose
// accepted deltas become the setup changes every computation applies; the truck-arm
// check; the comparisons of the current file with each other open file, of their
// jig-built parts, and of the current file's right and left parts; and the opener of
// the fore-aft swap. A refused or cancelled command changes neither the geometry nor
// the setup changes.

#include <functional>

#include "geometry/geometry_record.h"
#include "mainwindow/compute/setup_commands.h"
#include "mainwindow/compute/setup_dialogs.h"
#include "mainwindow/state/main_window_hooks.h"

// Build > "&Setup with A-arm" (Both, for a symmetric file) and its "&Right side" and
// "&Left side" items. Both also shows what the right side's deltas hold afterwards.
void BuildZuvurOdiz(tSetupSides sides, const tSetupDialogs& dialogs, tMainWindowHooks& hooks);
// Whether the shim form is there to open.
bool ArmShimSetupInstalled(const tSetupDialogs& dialogs);

// Build > "Assemble Truck Arms": a truck-arm solid axle is told the assembly is not
// implemented; the user's auto-paint option is as it was afterwards.
void BuildTruckArmMenuClick(tMainWindowHooks& hooks);

// Build > "Co&mpare Files", "Compare Parts" and "Check Symmetry of Parts": the reports
// follow one another in the listing screen, the current file first in each.
void BuildCompareFilesMenuClick(tMainWindowHooks& hooks);
void BuildComparePartsMenuClick(tMainWindowHooks& hooks);
void BuildSymmetricPartsMenuClick(tMainWindowHooks& hooks);

// Build > "S&wap Fore-aft points": `runForm` shows the swap form on a copy of the current
// record and returns true when accepted, the copy then holding the swapped points, which
// go into the file before every file is solved again.
using tSwapFormRunner = std::function<bool(TSuspensionGeometryRecord& record)>;
void BuildSwapForeAftMenuClick(const tSwapFormRunner& runForm, tMainWindowHooks& hooks);

// Build > "Assemble Bell Crank": the bell-crank jig form (`runForm`) on a copy of the
// current record, for a file whose prepared model has solid bell cranks; automatic
// painting waits while the form is open. An accepted copy goes into the file before
// every file is solved again.
using tBellCrankFormRunner = std::function<bool(TSuspensionGeometryRecord& record)>;
void BuildBellCrankMenuClick(const tBellCrankFormRunner& runForm, tMainWindowHooks& hooks);
