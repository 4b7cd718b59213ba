#pragma once
// The Utility menu's option settings as one table: each item stores one value into one
// program-wide setting, its check mark shows while the setting holds that value, and
// then the item does what the setting needs (prepare the menus, recompute, rebuild the
// edit panel, ...). Beside the table: the two switches that recompute every file, the
// steering-box conversions of the steering input, and the calculators' openers.

#include <cstdint>
#include <span>
#include <variant>

#include "mainwindow/state/main_window_hooks.h"

// What an option item does after it has set its value. Each prepares the menus first;
// with no file open there is nothing to compute, rebuild or draw.
enum class tOptionThen {
  Menus,         // only that
  Recompute,     // computes the open files again at the keyboard position (while a mode is set)
  EditPanel,     // rebuilds the edit panel on the same edit number while a file is edited
  OptionsPanel,  // refreshes the edit panel's check sums and option boxes while a file is edited
  NeedSolve,     // marks the need-solve panel
  Redraw,        // redraws the open files; the item acts only while the window's edits are live
};

using tOptionSetting = std::variant<bool*, std::int32_t*>;

struct tOptionItem {
  const char* Item;             // the menu item's name
  tOptionSetting (*Setting)();  // the setting it stores into
  std::int32_t Value;           // what it stores (0 or 1 for a switch)
  tOptionThen Then;
};

// Every option item of the Utility menu, in menu order.
std::span<const tOptionItem> OptionItems();
// Whether the setting holds the item's value.
bool OptionItemChecked(const tOptionItem& item);
// Stores the item's value and does what follows it.
void RunOptionItem(const tOptionItem& item, tMainWindowHooks& hooks);

// "Swaybar Twist by Jig analysis" and "New steer determination": toggle their switch and,
// with a file open, compute every file again. Both act only while the edits are live.
void ToggleNewTwist(tMainWindowHooks& hooks);
void ToggleNewSteer(tMainWindowHooks& hooks);

// "&Steering Wheel degrees" and "&Rack Travel (original)": the steering input becomes
// the current file's solved steering-wheel angle or rack travel (said in a message)
// when there is one, and the steering box setting changes.
void SteeringWheelDegreesClick(tMainWindowHooks& hooks);
void RackTravelClick(tMainWindowHooks& hooks);

// "&Example of toe span", "&Example of box ratio" and "Ball &Joint calculator": the
// installed calculators (see calculator_dialogs.h).
void ToeSpanExampleClick();
void BoxRatioExampleClick();
void BallJointClick();
