#pragma once
// Typing into a box as a user types: the box takes the focus as a click into it gives it,
// its text is selected, each key is pressed and released in turn (QTest), and Tab leaves
// it for the next control. The box's window must be shown; it is made the active one.

#include <QLineEdit>
#include <QString>

namespace testing_support {

// Replaces the box's text key by key; the box keeps the focus.
void TypeKeyByKey(QLineEdit& box, const QString& text);
// Leaves the box with Tab, as a user goes on to the next control.
void LeaveWithTab(QLineEdit& box);

// The message loop comes round, as it does between a user's keys: the windows paint, and
// what a paint arranged to say once it had ended is said.
void LetTheLoopComeRound();
// As TypeKeyByKey, the loop coming round after each key.
void TypeKeyByKeyPainting(QLineEdit& box, const QString& text);
// As LeaveWithTab, the loop coming round after the key.
void LeaveWithTabPainting(QLineEdit& box);

}  // namespace testing_support
