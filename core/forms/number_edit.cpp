#include "core/forms/number_edit.h"

#include <QPalette>

#include "core/text_routines.h"

TNumberEdit::TNumberEdit(QWidget* parent, Kind kind) : QLineEdit(parent), kind_(kind) {
  // Red and white must show whatever the style's own colours are.
  setAutoFillBackground(true);
  SetBackground(Qt::white);
  connect(this, &QLineEdit::textChanged, this, &TNumberEdit::TextChanged);
}

void TNumberEdit::SetWholeNumberRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
}

void TNumberEdit::ShowValue(double value, const QString& text) {
  filling_ = true;
  setText(text);
  filling_ = false;
  value_ = value;
  holdsNumber_ = true;
  SetBackground(Qt::white);
}

QColor TNumberEdit::Background() const { return palette().color(QPalette::Base); }

void TNumberEdit::SetBackground(const QColor& color) {
  QPalette colours = palette();
  colours.setColor(QPalette::Base, color);
  setPalette(colours);
}

void TNumberEdit::TextChanged(const QString& text) {
  if (filling_) return;
  double read = 0.0;
  const std::string typed = text.toStdString();
  if (kind_ == Kind::Real) {
    holdsNumber_ = TextToReal(typed, read);
  } else {
    std::int32_t whole = 0;
    holdsNumber_ = TextToInteger(typed, whole) && whole >= minimum_ && whole <= maximum_;
    read = whole;
  }
  if (!holdsNumber_) {
    SetBackground(Qt::red);
    return;
  }
  value_ = read;
  SetBackground(Qt::white);
  emit ValueEdited(value_);
}

#include "moc_number_edit.cpp"
