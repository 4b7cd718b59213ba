/*
 * Walks the widgets under a root by kind and gives each enabled one that is not skipped a new
 * state, through clicks, typed text or signals sent by hand. Each kind is searched for afresh, so
 * a later pass works on the form as the earlier ones left it. Push buttons come last, since a
 * press may end the dialog.
 */
#include "tests/mainwindow/support/every_control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "tests/support/form_driver.h"

namespace testing_support {

namespace {

bool IsNumber(const QString& text, double& value) {
  // Empty text fails the conversion, so a blank edit counts as text.
  bool ok = false;
  value = text.trimmed().toDouble(&ok);
  return ok;
}

}  // namespace

void ChangeEveryControl(QWidget& root, const std::set<std::string>& skip) {
  const auto named = [&](const QObject* o) { return skip.count(o->objectName().toStdString()) > 0; };
  for (auto* group : root.findChildren<TRadioGroup*>()) {
    if (!group->isEnabled() || named(group)) continue;
    const int count = static_cast<int>(group->findChildren<QRadioButton*>().size());
    // Wraps round: of three items, 2 goes to 0, and no choice (-1) also goes to 0.
    if (count > 1) group->SetItemIndex((group->ItemIndex() + 1) % count);
  }
  for (auto* box : root.findChildren<QCheckBox*>())
    if (box->isEnabled() && !named(box)) box->click();
  for (auto* combo : root.findChildren<QComboBox*>()) {
    if (!combo->isEnabled() || named(combo) || combo->count() < 2) continue;
    const int next = (combo->currentIndex() + 1) % combo->count();
    combo->setCurrentIndex(next);
    // Qt sends these two signals only for a user's choice, not for setCurrentIndex, so they are
    // emitted by hand.
    emit combo->activated(next);
    emit combo->textActivated(combo->itemText(next));
  }
  for (auto* edit : root.findChildren<QLineEdit*>()) {
    // The edit inside an editable combo box belongs to the combo's pass above.
    if (!edit->isEnabled() || edit->isReadOnly() || named(edit) || qobject_cast<QComboBox*>(edit->parentWidget()))
      continue;
    double value = 0;
    const QString before = edit->text();
    if (IsNumber(before, value)) {
      // A number a step off, within the edit's bounds where it has them.
      Type(*edit->parentWidget(), edit->objectName().toUtf8().constData(), QString::number(value + 1));
      // 2.5 is first typed as 3.5, then as 1.5 if HoldsNumber turns that down.
      if (auto* number = qobject_cast<TNumberEdit*>(edit); number && !number->HoldsNumber())
        Type(*edit->parentWidget(), edit->objectName().toUtf8().constData(), QString::number(value - 1));
    } else {
      edit->setText(before + "K");
    }
  }
  // Halfway to the maximum and one more: 0 of 100 goes to 51.
  for (auto* bar : root.findChildren<QScrollBar*>())
    if (bar->isEnabled() && !named(bar)) bar->setValue((bar->value() + bar->maximum()) / 2 + 1);
  for (auto* box : root.findChildren<TPaintBox*>())
    if (!named(box)) emit box->Click();
  for (auto* button : root.findChildren<QPushButton*>())
    if (button->isEnabled() && !named(button) && !qobject_cast<QCheckBox*>(button)) button->click();
}

}  // namespace testing_support
