#pragma once
// The form that asks about one asymmetric element of a symmetric file: the
// question, and the right and left values side by side, with Yes (make the left
// side match the right), No and Cancel.

#include <QDialog>

#include "geometry/asymmetry_question.h"

class QLabel;
class QTableWidget;

class TAsymmetryForm : public QDialog {
  Q_OBJECT
public:
  explicit TAsymmetryForm(const tAsymmetryQuestion& question, QWidget* parent = nullptr);

  // The answer after the form closed: Yes, No, or Cancel (also for the close box).
  platform::Answer Answer() const { return answer_; }

private:
  void Finish(platform::Answer answer);

  platform::Answer answer_ = platform::Answer::Cancel;
};

// Shows the form modally and returns its answer.
platform::Answer AskAsymmetryWithForm(const tAsymmetryQuestion& question);
