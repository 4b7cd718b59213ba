#pragma once
// The number edit of every dialog: on each change, a text that reads as a number
// becomes the value and the edit turns white; any other text turns it red and the
// value keeps its last good number. Texts the form puts in itself (ShowValue) are
// not edits.

#include <QColor>
#include <QLineEdit>
#include <climits>

class TNumberEdit : public QLineEdit {
  Q_OBJECT
public:
  enum class Kind { Real, WholeNumber };

  explicit TNumberEdit(QWidget* parent = nullptr, Kind kind = Kind::Real);

  // Whole numbers outside these bounds read as not a number.
  void SetWholeNumberRange(int minimum, int maximum);

  // Shows a text for a value without counting it as an edit.
  void ShowValue(double value, const QString& text);

  double Value() const { return value_; }
  bool HoldsNumber() const { return holdsNumber_; }
  QColor Background() const;
  void SetBackground(const QColor& color);

signals:
  // The user changed the text to one that reads as a number.
  void ValueEdited(double value);

private:
  void TextChanged(const QString& text);

  Kind kind_;
  int minimum_ = INT_MIN, maximum_ = INT_MAX;
  double value_ = 0.0;
  bool holdsNumber_ = true;
  bool filling_ = false;
};
