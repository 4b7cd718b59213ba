#include "tests/support/form_driver.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <stdexcept>

namespace testing_support {

ScopedFormScript::ScopedFormScript(std::function<void(QDialog&)> script)
    : runner_([this, script = std::move(script)](QDialog& dialog) {
        shown_.push_back(dialog.objectName().toStdString());
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        script(dialog);
        const int result = dialog.result();
        // A script that left the form open: it is closed as the program would, by its owner.
        if (dialog.isVisible()) dialog.hide();
        return result;
      }) {}

void Type(QObject& form, const char* editName, const QString& text) {
  auto& edit = Child<QLineEdit>(form, editName);
  edit.selectAll();
  edit.insert(text);
}

void Leave(QObject& form, const char* editName) { emit Child<QLineEdit>(form, editName).editingFinished(); }

void Click(QObject& form, const char* buttonName) { Child<QAbstractButton>(form, buttonName).click(); }

std::string PathIn(const QObject& form, const QObject& control) {
  std::string path;
  for (const QObject* o = &control; o && o != &form; o = o->parent()) {
    const std::string name = o->objectName().isEmpty() ? o->metaObject()->className() : o->objectName().toStdString();
    path = path.empty() ? name : name + "/" + path;
  }
  return path;
}

QString TipShownAt(QWidget& widget, QPoint at) {
  // The tip of the last rest may still be fading; it must not pass for this one's.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == "qtooltip_label") delete top;
  QHelpEvent rest(QEvent::ToolTip, at, widget.mapToGlobal(at));
  QApplication::sendEvent(&widget, &rest);
  return QToolTip::text();
}

}  // namespace testing_support
