#pragma once
// Drives modal forms in tests without an event loop. While a ScopedFormScript lives,
// every form shown with platform::ShowModal is shown offscreen (so it activates and
// fills its controls), handed to the script, and returns its result. Nested forms
// (a colour dialog opened by a form) reach the same script, which tells them apart
// by type or object name.

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/qt/modal.h"

namespace testing_support {

class ScopedFormScript {
public:
  explicit ScopedFormScript(std::function<void(QDialog&)> script);
  // Forms shown so far, by object name.
  const std::vector<std::string>& Shown() const { return shown_; }

private:
  std::vector<std::string> shown_;
  platform::ScopedModalRunner runner_;
};

// The child of the given name and type; throws (failing the test) when there is none.
template <class Widget>
Widget& Child(QObject& form, const char* name) {
  auto* child = form.findChild<Widget*>(name);
  if (!child) throw std::runtime_error(std::string("no child named ") + name);
  return *child;
}

// Replaces the text of an edit as a user would type it; the user is still in the box.
void Type(QObject& form, const char* editName, const QString& text);
// Leaves the edit as a user does (Tab, or a click elsewhere): what was typed is one edit,
// and a number box says now what it holds back while the user types.
void Leave(QObject& form, const char* editName);
// Presses a button by its object name.
void Click(QObject& form, const char* buttonName);
// "Panel1/ValueLabel": the names from the form down to a control of it (a menu's item
// among them), a class for one without a name.
std::string PathIn(const QObject& form, const QObject& control);

// The tip a user reads resting the pointer on a widget at `at` (its own coordinates), or on
// its middle; empty when no tip shows. A menu shows its item's tip there when it shows its
// items' tips.
QString TipShownAt(QWidget& widget, QPoint at);
inline QString TipShownOver(QWidget& widget) { return TipShownAt(widget, widget.rect().center()); }

}  // namespace testing_support
