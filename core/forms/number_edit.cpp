#include "core/forms/number_edit.h"

#include <QPalette>
#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <utility>

#include "core/text_routines.h"
#include "platform/messages.h"
#include "platform/paint_messages.h"
#include "platform/qt/menu_shortcuts.h"
#include "platform/qt/modal_depth.h"
#include "platform/qt/readable_colours.h"

namespace {

// A figure as a person writes it: no trailing zeros, no exponent for everyday sizes.
std::string Figure(double value) {
  std::ostringstream out;
  out.precision(10);
  out << value;
  return out.str();
}

}  // namespace

// What the forms said while they were told one value: each text once, in the order said,
// kept until the box is left. A text made only when it is read stays unmade until then:
// dropped with the key that said it, it was never read (a notice said once says it again
// at the key whose value finally stands). Questions cannot wait: they reach the user at once,
// and so does what a dialog says that the value opened (a box's Enter that asks for a value
// in a dialog of its own): the dialog is the user's while it is open, and says its refusals then.
class TNumberEdit::tHeldMessages : public platform::MessageHandler {
public:
  tHeldMessages() : user_(platform::CurrentMessageHandler()), depth_(platform::ModalDepth()) {}
  void Show(platform::MessageKind kind, const std::string& text) override {
    if (InDialogOpenedSince()) return user_.Show(kind, text);
    Keep(kind, [text] { return text; });
  }
  void ShowWhenRead(platform::MessageKind kind, const std::function<std::string()>& make) override {
    if (InDialogOpenedSince()) return user_.ShowWhenRead(kind, make);
    Keep(kind, make);
  }
  void ShowWithDetails(platform::MessageKind kind, const std::string& text, const std::string& details) override {
    if (InDialogOpenedSince()) return user_.ShowWithDetails(kind, text, details);
    Show(kind, text);
    if (std::find(details_.begin(), details_.end(), details) == details_.end()) details_.push_back(details);
  }
  platform::Answer Ask(const std::string& text, platform::Buttons buttons, platform::Answer safe) override {
    return user_.Ask(text, buttons, safe);
  }
  platform::Answer AskWithDetails(const std::string& text, const std::string& details, platform::Buttons buttons,
                                  platform::Answer safe) override {
    return user_.AskWithDetails(text, details, buttons, safe);
  }
  // Everything held, one text a line; empty when nothing was said.
  std::string Text() { return platform::Lines(Read()); }
  // One box of everything held, through the handler in effect now.
  void Say() {
    const std::vector<std::string>& texts = Read();
    if (texts.empty()) return;
    if (details_.empty()) platform::ShowMessage(platform::Lines(texts), kind_);
    else platform::ShowMessageWithDetails(platform::Lines(texts), platform::Lines(details_), kind_);
  }

private:
  bool InDialogOpenedSince() const { return platform::ModalDepth() > depth_; }
  void Keep(platform::MessageKind kind, std::function<std::string()> make) {
    unread_.push_back(std::move(make));
    kind_ = std::max(kind_, kind);
  }
  // The texts, made now where they wait to be read.
  const std::vector<std::string>& Read() {
    for (const auto& make : unread_)
      if (std::string text = make(); std::find(texts_.begin(), texts_.end(), text) == texts_.end())
        texts_.push_back(std::move(text));
    unread_.clear();
    return texts_;
  }

  platform::MessageHandler& user_;
  int depth_;  // the dialogs open when the hold began
  std::vector<std::function<std::string()>> unread_;
  std::vector<std::string> texts_, details_;
  platform::MessageKind kind_ = platform::MessageKind::Information;
};

// What the pictures say while they draw the value of an edit under way joins what the
// forms said of it, and is dropped with it at the next key.
class TNumberEdit::tPaintsOfEdit : public platform::MessageHandler {
public:
  explicit tPaintsOfEdit(TNumberEdit& box) : box_(box) {}
  void Show(platform::MessageKind kind, const std::string& text) override { Held().Show(kind, text); }
  void ShowWithDetails(platform::MessageKind kind, const std::string& text, const std::string& details) override {
    Held().ShowWithDetails(kind, text, details);
  }
  // A picture's question was answered as it was asked; it comes here as a text.
  platform::Answer Ask(const std::string&, platform::Buttons, platform::Answer safe) override { return safe; }

private:
  tHeldMessages& Held() {
    if (!box_.held_) box_.held_ = std::make_unique<tHeldMessages>();
    return *box_.held_;
  }
  TNumberEdit& box_;
};

tNumberRange PositiveNumber(std::string what) { return {0.0, kLargestNumber, true, std::move(what)}; }

tNumberRange WheelAngle(std::string what) {
  return {-kWheelAngleLimit, kWheelAngleLimit, true, std::move(what), true};
}

bool IsWheelAngle(const tNumberRange& range) {
  return range.AboveMinimum && range.BelowMaximum && range.Minimum == -kWheelAngleLimit &&
         range.Maximum == kWheelAngleLimit;
}

tNumberRange QuantityOfBox(const std::string& objectName) {
  // The scale of a dialog's views (in per cent, or as a factor): 0 draws nothing and a
  // negative scale turns the views inside out.
  if (objectName == "MultipleEdit" || objectName.ends_with("ScaleEdit")) return PositiveNumber("The scale");
  // A wheel's camber and toe in boxes that several tools name alike: the camber of the hub
  // centre, the track calculator and the fixture tool; the camber and toe of the jig
  // assembly's form and panel and of the new fixture's form and the fixture panel.
  if (objectName == "CamberEdit" || objectName == "AssembleCamberEdit" || objectName == "FixtureCamberEdit")
    return WheelAngle("The camber");
  if (objectName == "AssembleToesteerEdit" || objectName == "FixtureToeEdit") return WheelAngle("The toe");
  // The upper A-arm length a roll-centre solver is to reach.
  if (objectName.starts_with("DesiredUpperLength")) return PositiveNumber("The upper A-arm length");
  return {};
}
tNumberRange NumberAtLeast(double minimum, std::string what) {
  return {minimum, kLargestNumber, false, std::move(what)};
}

TNumberEdit::TNumberEdit(QWidget* parent, Kind kind)
    : QLineEdit(parent), kind_(kind), paints_(std::make_unique<tPaintsOfEdit>(*this)) {
  // Red and white must show whatever the style's own colours are.
  setAutoFillBackground(true);
  SetBackground(Qt::white);
  // A user's change reaches textEdited before textChanged: the edit begins at the value in force.
  connect(this, &QLineEdit::textEdited, this, [this] {
    if (!editing_) BeginEdit();
    typed_ = true;
  });
  connect(this, &QLineEdit::textChanged, this, &TNumberEdit::TextChanged);
  connect(this, &QLineEdit::editingFinished, this, &TNumberEdit::Left);
  connect(this, &QObject::objectNameChanged, this, [this](const QString& name) {
    if (ranged_) return;
    range_ = QuantityOfBox(name.toStdString());
  });
}

TNumberEdit::~TNumberEdit() { platform::EditIsGone(paints_.get()); }

void TNumberEdit::BeginEdit() {
  editing_ = true;
  valueBeforeEdit_ = value_;
  textBeforeEdit_ = textInForce_;
  platform::PaintTextsBelongToEdit(paints_.get());
  emit EditBegan();
}

void TNumberEdit::EndEdit() {
  editing_ = false;
  if (platform::EditTakingPaintTexts() == paints_.get()) platform::PaintTextsBelongToEdit(nullptr);
}

void TNumberEdit::SetWholeNumberRange(int minimum, int maximum) {
  kind_ = Kind::WholeNumber;
  range_.Minimum = minimum;
  range_.Maximum = maximum;
  range_.AboveMinimum = range_.BelowMaximum = false;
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
  if (telling_ && editing_) {
    // A form that follows the box shows its value back while the user types: the keys go
    // on in the text being typed, and the form's text waits until the box is left.
    value_ = value;
    textInForce_ = text;
    showWhenLeft_ = true;
    return;
  }
  showWhenLeft_ = false;
  filling_ = true;
  setText(text);
  filling_ = false;
  value_ = value;
  textInForce_ = text;
  holdsNumber_ = true;
  EndEdit();
  held_.reset();
  refusal_.clear();
  said_.clear();
  SetBackground(Qt::white);
}

std::string TNumberEdit::UnsaidRefusal() {
  if (holdsNumber_ || refusal_ == said_) return {};
  said_ = refusal_;
  return refusal_;
}

QColor TNumberEdit::Background() const { return palette().color(QPalette::Base); }

// The digits in the colour that reads on the box's own white or red, whatever the
// desktop's palette gives the text of its boxes.
void TNumberEdit::SetBackground(const QColor& color) { platform::PaintBackground(*this, color); }

std::string TNumberEdit::OutOfRange(const std::string& typed, double value) const {
  const std::string what = range_.What.empty() ? "The value" : range_.What;
  if (range_.AboveMinimum ? !(value > range_.Minimum) : !(value >= range_.Minimum))
    return what + " must be " + (range_.AboveMinimum ? "above " : "at least ") + Figure(range_.Minimum) + ": " +
           typed + " was not taken.";
  if (range_.BelowMaximum ? !(value < range_.Maximum) : !(value <= range_.Maximum))
    return what + " must be " + (range_.BelowMaximum ? "below " : "at most ") + Figure(range_.Maximum) + ": " +
           typed + " was not taken.";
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
  // A long paste is named by its start: the message stays a line a user reads.
  const std::string named = QuotedTyping(shown);
  const std::string figure = named == Quoted(shown) ? shown : named;  // unquoted where whole
  if (kind_ == Kind::WholeNumber) {
    std::int32_t whole = 0;
    if (!TextToInteger(shown, whole)) return named + " is not a whole number.";
    read = whole;
  } else {
    double real = 0.0;
    if (!(fractions_ ? ParseMixedFraction(shown, real) && std::isfinite(real) : TextToReal(shown, real)))
      return named + " is not a number.";
    if (std::fabs(real) > kLargestNumber)
      return figure + " is too large: no figure of the program lies beyond " +
             Figure(kLargestNumber) + " either way.";
    read = real;
  }
  return OutOfRange(figure, read);
}

void TNumberEdit::TextChanged(const QString& text) {
  if (filling_) return;
  // A text the form puts in itself ends the user's edit: it is what a refusal gives back later.
  if (!std::exchange(typed_, false) && editing_) {
    EndEdit();
    held_.reset();
  }
  double read = 0.0;
  refusal_ = Judge(text.toStdString(), read);
  holdsNumber_ = refusal_.empty();
  if (!holdsNumber_) {
    SetBackground(Qt::red);
    GiveBackValueBeforeEdit();
    return;
  }
  said_.clear();
  SetBackground(Qt::white);
  const double before = value_;
  const QString textBefore = textInForce_;
  value_ = read;
  textInForce_ = text;
  Tell();
  if (Background() != QColor(Qt::red)) return;
  // The form's handler refused the value (it painted the box red): the forms keep the one
  // before, and what the form said of it is why the box refused it.
  value_ = before;
  textInForce_ = textBefore;
  holdsNumber_ = false;
  const std::string why = held_ ? held_->Text() : std::string();
  held_.reset();
  refusal_ = !why.empty() ? why
                          : TrimBlanks(text.toStdString()) + " was not taken: the value stays " +
                                Figure(editing_ ? valueBeforeEdit_ : before) + ".";
  GiveBackValueBeforeEdit();
}

void TNumberEdit::GiveBackValueBeforeEdit() {
  if (!editing_ || value_ == valueBeforeEdit_) return;
  value_ = valueBeforeEdit_;
  textInForce_ = textBeforeEdit_;
  Tell();
  // The box stays red whatever the forms painted while they took the value back, unless
  // they showed a value of their own in it.
  if (!holdsNumber_) SetBackground(Qt::red);
}

void TNumberEdit::Tell() {
  // What the forms said at the key before is dropped before they hear this value: a
  // notice they say once is said again now when this value still calls for it.
  if (editing_) held_.reset();
  auto held = std::make_unique<tHeldMessages>();
  {
    platform::ScopedMessageRoute route(*held);
    const bool telling = std::exchange(telling_, true);
    emit ValueEdited(value_);
    telling_ = telling;
  }
  // Text the form put in by itself is no edit that is left later: what it made the forms say is said now.
  if (!editing_) {
    held->Say();
    return;
  }
  held_ = std::move(held);
}

void TNumberEdit::Left() {
  // What the pictures said of the value in force and is still waiting is said with the rest.
  if (editing_ && platform::EditTakingPaintTexts() == paints_.get()) platform::HandPaintTextsTo(*paints_);
  const bool edited = editing_;
  EndEdit();
  std::unique_ptr<tHeldMessages> held = std::move(held_);
  const bool show = std::exchange(showWhenLeft_, false);
  if (!holdsNumber_) {
    SayRefusal();
    return;
  }
  if (show) ShowValue(value_, textInForce_);
  if (edited) {
    if (!held) held = std::make_unique<tHeldMessages>();
    platform::ScopedMessageRoute route(*held);
    emit EditEnded(value_);
  }
  if (held) held->Say();
}

bool TNumberEdit::event(QEvent* event) {
  if (event->type() != platform::MenuShortcutComing()) return QLineEdit::event(event);
  Left();
  return true;
}

void TNumberEdit::SayRefusal() {
  // Once for each text refused: leaving the box again with the same text adds nothing.
  if (const std::string refusal = UnsaidRefusal(); !refusal.empty()) platform::ShowMessage(refusal);
}

#include "moc_number_edit.cpp"
