/*
 * Plays a user's keys and clicks into widgets through QTest. The functions make the widget's
 * window active first, because keyboard focus takes effect only in the active window. The painting
 * variants add rounds of the event loop, so posted work runs between keys.
 */
#include "tests/support/typing.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace testing_support {

// The first key replaces the selection and the rest follow it: "12" typed over "abc" leaves "12".
// An empty text has no key to do that, so Delete clears the box.
void TypeKeyByKey(QLineEdit& box, const QString& text) {
  QWidget* window = box.window();
  QApplication::setActiveWindow(window);
  box.setFocus(Qt::MouseFocusReason);
  box.selectAll();
  if (text.isEmpty()) QTest::keyClick(&box, Qt::Key_Delete);
  else QTest::keyClicks(&box, text);
}

// Focus is taken only when the box lacks it, so a box just typed into keeps its state until Tab.
void LeaveWithTab(QLineEdit& box) {
  if (!box.hasFocus()) {
    QApplication::setActiveWindow(box.window());
    box.setFocus(Qt::MouseFocusReason);
  }
  QTest::keyClick(&box, Qt::Key_Tab);
}

void LetTheLoopComeRound() {
  // Twice: what a paint arranges to say after it is posted while the first round runs.
  QApplication::processEvents();
  QApplication::processEvents();
}

void TypeKeyByKeyPainting(QLineEdit& box, const QString& text) {
  QApplication::setActiveWindow(box.window());
  box.setFocus(Qt::MouseFocusReason);
  box.selectAll();
  if (text.isEmpty()) QTest::keyClick(&box, Qt::Key_Delete);
  for (const QChar key : text) {
    QTest::keyClicks(&box, QString(key));
    LetTheLoopComeRound();
  }
}

void LeaveWithTabPainting(QLineEdit& box) {
  LeaveWithTab(box);
  LetTheLoopComeRound();
}

void ClickWithTheMouse(QAbstractButton& button) {
  QApplication::setActiveWindow(button.window());
  QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, button.rect().center());
}

void PressKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QApplication::setActiveWindow(widget.window());
  QTest::keyClick(&widget, key, modifiers);
}

// The sequence must not be empty. Of a shortcut with several steps, such as Ctrl+K, Ctrl+S, only
// Ctrl+K is sent.
void PressShortcut(QWidget& widget, const QKeySequence& keys) {
  const QKeyCombination key = keys[0];
  PressKey(widget, key.key(), key.keyboardModifiers());
}

// Climbs from the item through each menu holding it until a menu bar is met; one open path is
// enough. An item held only by a tool bar or a context menu gives false.
bool MenuItemReachable(const QAction& item) {
  if (!item.isVisible() || !item.isEnabled()) return false;
  for (const QObject* holder : item.associatedObjects()) {
    if (qobject_cast<const QMenuBar*>(holder)) return true;
    if (const auto* menu = qobject_cast<const QMenu*>(holder); menu && MenuItemReachable(*menu->menuAction()))
      return true;
  }
  return false;
}

}  // namespace testing_support
