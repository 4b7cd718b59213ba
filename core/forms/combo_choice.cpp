#include "core/forms/combo_choice.h"

#include <QComboBox>
#include <QLineEdit>
#include <memory>
#include <utility>

void TakeChoiceOrTypedText(QComboBox& combo, QObject& context, std::function<void(const QString&)> take,
                           bool followsCurrentText) {
  // Whether the text was typed since it was last taken.
  auto typed = std::make_shared<bool>(false);
  QComboBox* list = &combo;
  QObject::connect(combo.lineEdit(), &QLineEdit::textEdited, &context, [typed] { *typed = true; });
  QObject::connect(combo.lineEdit(), &QLineEdit::editingFinished, &context, [list, typed, take] {
    if (std::exchange(*typed, false)) take(list->currentText());
  });
  QObject::connect(&combo, &QComboBox::activated, &context, [list, typed, take, followsCurrentText](int index) {
    // Following the current text, an item chosen while nothing was typed was taken as it
    // became current.
    if (std::exchange(*typed, false) || !followsCurrentText) take(list->itemText(index));
  });
  if (followsCurrentText)
    QObject::connect(&combo, &QComboBox::currentTextChanged, &context, [typed, take](const QString& text) {
      if (!*typed) take(text);
    });
}
