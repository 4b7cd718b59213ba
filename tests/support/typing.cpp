#include "tests/support/typing.h"

#include <QApplication>
#include <QTest>

namespace testing_support {

void TypeKeyByKey(QLineEdit& box, const QString& text) {
  QWidget* window = box.window();
  QApplication::setActiveWindow(window);
  box.setFocus(Qt::MouseFocusReason);
  box.selectAll();
  if (text.isEmpty()) QTest::keyClick(&box, Qt::Key_Delete);
  else QTest::keyClicks(&box, text);
}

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

}  // namespace testing_support
