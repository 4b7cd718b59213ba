/*
 * Edits one real number: the box opens with Value as a short text, and each number the box reports
 * replaces Value.
 */
#include "core/forms/get_real_form.h"

#include "core/formatting.h"
#include "core/text_routines.h"

TGetRealForm::TGetRealForm(QWidget* parent)
    : TSingleInputForm(parent, new TNumberEdit, {"&Value", "Accept value", "Return to original value"}),
      ValueEdit(static_cast<TNumberEdit*>(InputEdit)) {
  setObjectName("GetRealForm");
  setWindowTitle("GetRealForm");
  ValueEdit->setObjectName("ValueEdit");
  OriginalLabel->setObjectName("OriginalValueLabel");
  HelpContext = 1951;
  resize(480, 168);
  connect(ValueEdit, &TNumberEdit::ValueEdited, this, &TGetRealForm::ValueEditChange);
}

void TGetRealForm::FormActivate() {
  // The value as 3 decimals in 8 characters, cut to 8: 98765.4321 shows "98765.43".
  const QString text = QString::fromStdString(TrimBlanks(FixedPointText(Value, 8, 3).substr(0, 8)));
  // The base form gets the same trimmed text as the box, while ShowValue is also handed the uncut
  // Value.
  ActivateWith(text);
  ValueEdit->ShowValue(Value, text);
}

#include "moc_get_real_form.cpp"
