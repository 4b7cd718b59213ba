#pragma once
// The button column at the right edge of the anti-roll bar dialogs: buttons of one size
// stacked down the panel, then the drawing's scale and the choice of the side it shows.

#include <QPushButton>

#include "core/forms/form_controls.h"

namespace bars {

// A button of the column, its top `top` down the panel.
inline QPushButton* NewColumnButton(QWidget* panel, const char* name, const char* caption, int top) {
  auto* button = new QPushButton(caption, panel);
  button->setObjectName(name);
  button->setGeometry(0, top, 80, 28);
  return button;
}

// "Multiple" over its edit, and the "Show side" group under them, from `top` down.
inline void NewScaleAndSide(QWidget* panel, int top, TNumberEdit*& multiple, TRadioGroup*& side) {
  NewLabel(panel, "MultipleLabel", "&Multiple", {0, top, 80, 18});
  multiple = NewEdit(panel, "MultipleEdit", {0, top + 20, 80, 21});
  side = NewGroup(panel, "ShowSideRadioGroup", "Show side", {"Both", "Right", "Left"}, {0, top + 50, 80, 100});
}

// A scale typed into the column's edit: one that is not above zero turns the edit red
// and is not taken.
inline bool TakeScale(TNumberEdit& edit, double value) {
  if (!(value > 0.0)) edit.SetBackground(Qt::red);
  return value > 0.0;
}

}  // namespace bars
