#pragma once
// A form's main answer (Accept, OK, Done, Compute) while one of its number boxes is red
// would take the value from before the user's edit without a word. The form base asks
// here before it closes with its main answer: the form stays open, and one message names
// the boxes the user must correct (with why, when leaving the box has not said it yet).

#include <string>
#include <vector>

#include "core/forms/number_edit.h"

// The number boxes of the form that are red where the user can type, in the order of
// the form's children.
std::vector<TNumberEdit*> RefusedBoxes(const QWidget& form);
// The caption a user reads beside the box: the label before it in its row (with the
// heading of its column where boxes stand side by side), else the heading above it, else
// its hint or its panel's title, else its object name.
std::string CaptionOfBox(const TNumberEdit& box);
// True, after one message naming the boxes, while the form has a red box; false when
// every box holds a number.
bool RefusedBoxesKeepOpen(QWidget& form);
