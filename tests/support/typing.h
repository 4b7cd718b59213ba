#pragma once
// Typing into a box as a user types: the box takes the focus as a click into it gives it,
// its text is selected, each key is pressed and released in turn (QTest), and Tab leaves
// it for the next control. The box's window must be shown; it is made the active one.
// A button is pressed the same way, by the mouse or a key.

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QString>

namespace testing_support {

// Replaces the box's text key by key; the box keeps the focus.
void TypeKeyByKey(QLineEdit& box, const QString& text);
// Leaves the box with Tab, as a user goes on to the next control.
void LeaveWithTab(QLineEdit& box);
// Presses the button as a user clicks it: the left mouse button pressed and released in
// its middle.
void ClickWithTheMouse(QAbstractButton& button);
// Presses and releases a key (with its modifiers) in the widget, as a user does: a
// shortcut of its window reacts to it.
void PressKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Presses the first key of the sequence (a menu item's shortcut) in the widget the same way.
void PressShortcut(QWidget& widget, const QKeySequence& keys);
// Whether a user reaches the menu item: it and every menu above it shown and enabled.
bool MenuItemReachable(const QAction& item);

// The message loop comes round, as it does between a user's keys: the windows paint, and
// what a paint arranged to say once it had ended is said.
void LetTheLoopComeRound();
// As TypeKeyByKey, the loop coming round after each key.
void TypeKeyByKeyPainting(QLineEdit& box, const QString& text);
// As LeaveWithTab, the loop coming round after the key.
void LeaveWithTabPainting(QLineEdit& box);

}  // namespace testing_support
