#pragma once
// The number edit of every dialog: on each change, a text that reads as a number the box
// can hold becomes the value and the edit turns white; any other text turns it red and the
// value keeps its last good number, so that nothing refused reaches the car. What a box
// can hold: a finite number of at most kLargestNumber either way, narrowed by the range of
// its quantity (a rate above 0, a scale of at least 1, a minimum not above its maximum).
// Leaving a red box (Enter, or the focus going elsewhere) says once why its text was
// refused. Texts the form puts in itself (ShowValue) are not edits. A box whose range the
// form does not give takes the one its object name stands for (QuantityOfBox).

#include <QColor>
#include <QLineEdit>
#include <climits>
#include <string>

// Beyond this no quantity of the program lies; a larger figure is a slip of the keys.
inline constexpr double kLargestNumber = 1e6;

// The values a box can hold, with the name its refusal gives the quantity.
struct tNumberRange {
  double Minimum = -kLargestNumber, Maximum = kLargestNumber;
  bool AboveMinimum = false;  // the minimum itself is refused: a rate, a diameter, a scale
  std::string What;           // "The spring rate"; empty: "The value"
};
// Above 0: a rate, a length that must exist, a scale in per cent.
tNumberRange PositiveNumber(std::string what = {});
// At least `minimum`.
tNumberRange NumberAtLeast(double minimum, std::string what = {});
// The range a box of that object name takes by itself: the quantities that many dialogs
// share under one name (the views' scale, "MultipleEdit", is a per cent above 0).
tNumberRange QuantityOfBox(const std::string& objectName);

class TNumberEdit : public QLineEdit {
  Q_OBJECT
public:
  enum class Kind { Real, WholeNumber };

  explicit TNumberEdit(QWidget* parent = nullptr, Kind kind = Kind::Real);

  // Whole numbers outside these bounds are refused.
  void SetWholeNumberRange(int minimum, int maximum);
  // The range of the box's quantity; the text shown is judged again.
  void SetRange(const tNumberRange& range);
  // This box holds the minimum and `maximum` the maximum of one range: neither takes a
  // value that puts the minimum above the maximum (with `strict`, nor on it: a range
  // that must not be empty).
  void PairWithMaximum(TNumberEdit* maximum, bool strict = false);
  // The box also takes a mixed fraction ("1 3/8"), as a designer writes inches.
  void AcceptFractions() { fractions_ = true; }

  // Shows a text for a value without counting it as an edit.
  void ShowValue(double value, const QString& text);

  double Value() const { return value_; }
  bool HoldsNumber() const { return holdsNumber_; }
  // Why the text shown was refused; empty while the box holds its number.
  const std::string& Refusal() const { return refusal_; }
  QColor Background() const;
  void SetBackground(const QColor& color);

signals:
  // The user changed the text to one the box can hold.
  void ValueEdited(double value);

private:
  void TextChanged(const QString& text);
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
  bool holdsNumber_ = true;
  bool filling_ = false;
  bool fractions_ = false;
  bool ranged_ = false;  // a range was given: the object name no longer chooses one
  std::string refusal_, said_;
};
