#include "core/forms/number_edit.h"

#include <QPalette>
#include <cmath>
#include <sstream>

#include "core/text_routines.h"
#include "platform/messages.h"

namespace {

// A figure as a person writes it: no trailing zeros, no exponent for everyday sizes.
std::string Figure(double value) {
  std::ostringstream out;
  out.precision(10);
  out << value;
  return out.str();
}

}  // namespace

tNumberRange PositiveNumber(std::string what) { return {0.0, kLargestNumber, true, std::move(what)}; }

tNumberRange QuantityOfBox(const std::string& objectName) {
  // The scale of a dialog's views (in per cent, or as a factor): 0 draws nothing and a
  // negative scale turns the views inside out.
  if (objectName == "MultipleEdit" || objectName.ends_with("ScaleEdit")) return PositiveNumber("The scale");
  // The upper A-arm length a roll-centre solver is to reach.
  if (objectName.starts_with("DesiredUpperLength")) return PositiveNumber("The upper A-arm length");
  return {};
}
tNumberRange NumberAtLeast(double minimum, std::string what) {
  return {minimum, kLargestNumber, false, std::move(what)};
}

TNumberEdit::TNumberEdit(QWidget* parent, Kind kind) : QLineEdit(parent), kind_(kind) {
  // Red and white must show whatever the style's own colours are.
  setAutoFillBackground(true);
  SetBackground(Qt::white);
  connect(this, &QLineEdit::textChanged, this, &TNumberEdit::TextChanged);
  connect(this, &QLineEdit::editingFinished, this, &TNumberEdit::SayRefusal);
  connect(this, &QObject::objectNameChanged, this, [this](const QString& name) {
    if (ranged_) return;
    range_ = QuantityOfBox(name.toStdString());
  });
}

void TNumberEdit::SetWholeNumberRange(int minimum, int maximum) {
  range_.Minimum = minimum;
  range_.Maximum = maximum;
  range_.AboveMinimum = false;
  ranged_ = true;
}

void TNumberEdit::SetRange(const tNumberRange& range) {
  range_ = range;
  ranged_ = true;
  if (!filling_ && holdsNumber_ && !text().isEmpty()) TextChanged(text());
}

void TNumberEdit::PairWithMaximum(TNumberEdit* maximum, bool strict) {
  minimumOf_ = maximum;
  strictPair_ = strict;
  if (maximum) {
    maximum->maximumOf_ = this;
    maximum->strictPair_ = strict;
  }
}

void TNumberEdit::ShowValue(double value, const QString& text) {
  filling_ = true;
  setText(text);
  filling_ = false;
  value_ = value;
  holdsNumber_ = true;
  refusal_.clear();
  said_.clear();
  SetBackground(Qt::white);
}

QColor TNumberEdit::Background() const { return palette().color(QPalette::Base); }

void TNumberEdit::SetBackground(const QColor& color) {
  QPalette colours = palette();
  colours.setColor(QPalette::Base, color);
  setPalette(colours);
}

std::string TNumberEdit::OutOfRange(const std::string& typed, double value) const {
  const std::string what = range_.What.empty() ? "The value" : range_.What;
  if (range_.AboveMinimum ? !(value > range_.Minimum) : !(value >= range_.Minimum))
    return what + " must be " + (range_.AboveMinimum ? "above " : "at least ") + Figure(range_.Minimum) + ": " +
           typed + " was not taken.";
  if (!(value <= range_.Maximum))
    return what + " must be at most " + Figure(range_.Maximum) + ": " + typed + " was not taken.";
  // The two ends of one range keep their order: against the other end's value in force,
  // whatever is typed in its box.
  if (minimumOf_ && (strictPair_ ? !(value < minimumOf_->Value()) : value > minimumOf_->Value()))
    return what + (strictPair_ ? " must be below the maximum " : " must not be above the maximum ") +
           Figure(minimumOf_->Value()) + ": " + typed + " was not taken.";
  if (maximumOf_ && (strictPair_ ? !(value > maximumOf_->Value()) : value < maximumOf_->Value()))
    return what + (strictPair_ ? " must be above the minimum " : " must not be below the minimum ") +
           Figure(maximumOf_->Value()) + ": " + typed + " was not taken.";
  return {};
}

std::string TNumberEdit::Judge(const std::string& typed, double& read) const {
  const std::string shown = TrimBlanks(typed);
  if (shown.empty()) return "The box is empty: it needs a number.";
  if (kind_ == Kind::WholeNumber) {
    std::int32_t whole = 0;
    if (!TextToInteger(shown, whole)) return "\"" + shown + "\" is not a whole number.";
    read = whole;
  } else {
    double real = 0.0;
    if (!(fractions_ ? ParseMixedFraction(shown, real) && std::isfinite(real) : TextToReal(shown, real)))
      return "\"" + shown + "\" is not a number.";
    if (std::fabs(real) > kLargestNumber)
      return shown + " is too large: no figure of the program lies beyond " + Figure(kLargestNumber) + " either way.";
    read = real;
  }
  return OutOfRange(shown, read);
}

void TNumberEdit::TextChanged(const QString& text) {
  if (filling_) return;
  double read = 0.0;
  refusal_ = Judge(text.toStdString(), read);
  holdsNumber_ = refusal_.empty();
  if (!holdsNumber_) {
    SetBackground(Qt::red);
    return;
  }
  said_.clear();
  value_ = read;
  SetBackground(Qt::white);
  emit ValueEdited(value_);
}

void TNumberEdit::SayRefusal() {
  // Once for each text refused: leaving the box again with the same text adds nothing.
  if (holdsNumber_ || refusal_ == said_) return;
  said_ = refusal_;
  platform::ShowMessage(refusal_);
}

#include "moc_number_edit.cpp"
