#pragma once
// The shortcuts of a window's menus go before the keys of its boxes. A Qt box takes for
// itself many keys that a menu may carry (Ctrl+E, the end of the line, where the desktop's
// keys are X11's; the arrows, Home, End and Del; a plain letter), and the menu's item would
// never see them while the box has the focus. In a window that gives its menus precedence,
// a key that is the shortcut of an enabled item of its menu bar runs that item whatever box
// has the focus, but for the platform's standard editing keys, which act on the focused
// box's own text as in every desktop program: copy and cut while the box has a selection,
// paste, select all, undo and redo while it has the focus (those that change the text only
// where it can be changed). The same key runs the menu's item from anywhere else, a box
// with nothing selected among them. The box is told first (a MenuShortcutComing event, sent
// to it before the item runs), so that it ends the edit under way as leaving it does. Other
// controls (a grid that copies its cells) keep their own keys.

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

// The event a box with the focus receives just before a shortcut of its window's menus runs
// the item's command.
QEvent::Type MenuShortcutComing();

// From now on the shortcuts of the window's menu bar go before its boxes' own keys.
void GiveMenuShortcutsPrecedence(QWidget& window);

// Whether the key is the shortcut of an item of the window's menu bar that its key runs:
// the item and every menu above it enabled and shown.
bool IsMenuShortcut(const QWidget& window, const QKeyEvent& key);

// Whether the focused control keeps the key for its own text, before any menu: one of the
// standard editing keys above that the box can act on as it stands.
bool BoxKeepsEditingKey(const QWidget& box, const QKeyEvent& key);

}  // namespace platform
