#pragma once
// A button that takes or applies a form's values (Accept, OK, Done, Apply, the bold main
// answer) pressed while one of its number boxes is red would take the value from before
// the user's edit without a word. Such a press waits: before the button's own handler
// asks or writes anything, one message names the boxes the user must correct (with why,
// when leaving the box has not said it yet); the form stays open and nothing is applied.
// The form base holds every such button of a form this way, and asks again before it
// closes with its main answer, whatever closed it.

#include <QAbstractButton>
#include <string>
#include <vector>

#include "core/forms/number_edit.h"

// The number boxes of the form that are red where the user can type, in the order of
// the form's children.
std::vector<TNumberEdit*> RefusedBoxes(const QWidget& form);
// The caption a user reads beside the box: the label before it in its row (with the
// heading of its column where boxes stand side by side), else the heading above it, else
// its hint or its panel's title, else its object name. Where another box of the window
// reads the same, the quantity its range names instead (the left or the right rate).
std::string CaptionOfBox(const TNumberEdit& box);
// True, after one message naming the boxes, while the form has a red box; false when
// every box holds a number.
bool RefusedBoxesKeepOpen(QWidget& form);

// A push button that takes or applies the form's values: the bold one (the form's main
// answer) and one captioned or named Accept, OK, Done or Apply.
bool TakesTheFormsValues(const QAbstractButton& button);
// The same for a press of `button`: true, after one message naming the boxes, while the
// form has a red box (an Apply then applies nothing, the others leave the form open).
bool RefusedBoxesHoldPress(QWidget& form, const QAbstractButton& button);
// From now on, each button of the form that takes its values waits while a box is red,
// however a user presses it: a click, Space, its key, Enter while it has the focus.
// Buttons added to the form later are held by calling this again.
void HoldAnswersWhileBoxesAreRed(QWidget& form);
