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

}  // namespace testing_support
