#pragma once
// A number typed into an axle dialog's scale or factor edit: the edit's own check turns a
// text red, and a number the dialog cannot use turns it red as well and changes nothing.

#include <Qt>

#include "core/forms/number_edit.h"

inline bool TakeTypedValue(TNumberEdit& edit, bool usable) {
  if (!usable) edit.SetBackground(Qt::red);
  return usable;
}
