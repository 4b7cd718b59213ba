#pragma once
// The number edit of every dialog: on each change, a text that reads as a number the box
// can hold becomes the value and the edit turns white; any other text turns it red. What
// a box can hold: a finite number of at most kLargestNumber either way, narrowed by the
// range of its quantity (a rate above 0, a scale of at least 1, a minimum not above its
// maximum); a form that refuses a value it was given paints the box red in its handler,
// and what it said of it is the box's refusal.
// A user's edit begins with the first key after the box was left or filled and ends when
// the box is left (Enter, or the focus going elsewhere); a text the form puts in itself
// (ShowValue, or a text it writes) is no edit. While the box is red, the value in force is
// the one it held before the edit: what the prefixes of the text told the forms is taken
// back, so that nothing refused reaches the car. What the forms say while they follow an
// edit is held back and said once when the box is left, when the value then in force made
// them say it (what a key made them say is dropped at the next key: a text made only when
// it is read, as a notice said once is, was then never read); what the pictures say while
// they draw the value in force is held with it; a red box says instead,
// once, why its text was refused. A value a form
// shows back in the box while the user types in it waits until the box is left. A box
// whose range the form does not give takes the one its object name stands for
// (QuantityOfBox). A button that takes or applies the form's values waits while a box is
// red (core/forms/refused_boxes.h). A shortcut of the window's menus pressed in the box
// ends the edit as leaving the box does, before its item runs.

#include <QColor>
#include <QLineEdit>
#include <climits>
#include <memory>
#include <string>
#include <vector>

// Beyond this no quantity of the program lies; a larger figure is a slip of the keys.
inline constexpr double kLargestNumber = 1e6;

// The values a box can hold, with the name its refusal gives the quantity.
struct tNumberRange {
  double Minimum = -kLargestNumber, Maximum = kLargestNumber;
  bool AboveMinimum = false;  // the minimum itself is refused: a rate, a diameter, a scale
  std::string What;           // "The spring rate"; empty: "The value"
  bool BelowMaximum = false;  // the maximum itself is refused: a wheel's angle

  bool operator==(const tNumberRange&) const = default;
};
// Above 0: a rate, a length that must exist, a scale in per cent.
tNumberRange PositiveNumber(std::string what = {});
// At least `minimum`.
tNumberRange NumberAtLeast(double minimum, std::string what = {});
// A wheel's camber or toe in degrees: short of 90 either way, where the wheel lies flat
// and no hub centre places it.
inline constexpr double kWheelAngleLimit = 90.0;
tNumberRange WheelAngle(std::string what);
// Whether a box of this range holds a wheel's camber or toe.
bool IsWheelAngle(const tNumberRange& range);
// The range a box of that object name takes by itself: the quantities that many dialogs
// share under one name (the views' scale, "MultipleEdit", is a per cent above 0).
tNumberRange QuantityOfBox(const std::string& objectName);

class TNumberEdit : public QLineEdit {
  Q_OBJECT
public:
  enum class Kind { Real, WholeNumber };

  explicit TNumberEdit(QWidget* parent = nullptr, Kind kind = Kind::Real);
  ~TNumberEdit() override;

  // The box takes whole numbers within these bounds only.
  void SetWholeNumberRange(int minimum, int maximum);
  // The range of the box's quantity; the text shown is judged again.
  void SetRange(const tNumberRange& range);
  // The range the box judges by: the one given, or the one its object name stands for.
  const tNumberRange& Range() const { return range_; }
  // This box holds the minimum and `maximum` the maximum of one range: neither takes a
  // value that puts the minimum above the maximum (with `strict`, nor on it: a range
  // that must not be empty).
  void PairWithMaximum(TNumberEdit* maximum, bool strict = false);
  // The box also takes a mixed fraction ("1 3/8"), as a designer writes inches.
  void AcceptFractions() { fractions_ = true; }

  // Shows a text for a value without counting it as an edit. Shown back by a form while
  // the user types in the box, the value is in force and the text waits until it is left.
  void ShowValue(double value, const QString& text);

  // The value in force: the last the forms were told and took.
  double Value() const { return value_; }
  // The text the value in force was read from (or shown with).
  const QString& TextInForce() const { return textInForce_; }
  bool HoldsNumber() const { return holdsNumber_; }
  // Why the text shown was refused; empty while the box holds its number.
  const std::string& Refusal() const { return refusal_; }
  // The refusal when it has not been said yet, which it now counts as said; else empty.
  std::string UnsaidRefusal();
  QColor Background() const;
  void SetBackground(const QColor& color);

signals:
  // The value in force changed: the user typed a text the box can hold, or a refused
  // text gave the value back that the box held before the edit.
  void ValueEdited(double value);
  // A user's edit began with this key, before its text is judged: what the forms hold now
  // is what they held before the edit.
  void EditBegan();
  // A user's edit ended with the box holding a number, the value in force (Enter, or the
  // focus going elsewhere): what a form does once an edit is done. What it says then is
  // said in the one box of the edit, with what the forms said while it lasted. Leaving a
  // box nobody typed into, or one whose text was refused, is no such end.
  void EditEnded(double value);

protected:
  // A shortcut of the window's menus is about to run its item: the edit ends first, as
  // leaving the box ends it (platform/qt/menu_shortcuts.h).
  bool event(QEvent* event) override;

private:
  class tHeldMessages;
  class tPaintsOfEdit;

  void TextChanged(const QString& text);
  // Tells the forms the value in force, holding back what they say while an edit lasts.
  void Tell();
  // A red box: the forms get the value back that the box held before the edit.
  void GiveBackValueBeforeEdit();
  void Left();
  void BeginEdit();
  void EndEdit();
  // Why the box cannot hold the text; empty when it can (the value is then in `read`).
  std::string Judge(const std::string& typed, double& read) const;
  std::string OutOfRange(const std::string& typed, double value) const;
  void SayRefusal();

  Kind kind_;
  tNumberRange range_;
  TNumberEdit* minimumOf_ = nullptr;  // the pair's maximum box, when this is its minimum
  TNumberEdit* maximumOf_ = nullptr;  // the pair's minimum box, when this is its maximum
  bool strictPair_ = false;
  double value_ = 0.0;
  QString textInForce_;
  bool holdsNumber_ = true;
  bool filling_ = false;
  bool fractions_ = false;
  bool ranged_ = false;   // a range was given: the object name no longer chooses one
  bool editing_ = false;  // a user's edit is under way
  bool typed_ = false;    // the change being judged is the user's
  bool telling_ = false;  // the forms are being told the value in force
  bool showWhenLeft_ = false;  // a form showed the value while it was typed
  double valueBeforeEdit_ = 0.0;
  QString textBeforeEdit_;
  std::string refusal_, said_;
  std::unique_ptr<tHeldMessages> held_;  // what the forms said at the value in force
  std::unique_ptr<tPaintsOfEdit> paints_;  // takes what the pictures say while an edit lasts
};
