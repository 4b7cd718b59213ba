#pragma once
// "Set Iterative limits": the dialog shown before an iteration from the Compute menu
// runs. It edits the sweep ranges of a copy of file 1's record for the compute mode,
// shows the number of values of each sweep and the total, and sets the program's
// iteration order. A step of 0 typed into a row is refused in its box. Compute accepts
// (refused, with the reason, while the limits give no positions or more than the results
// store holds); Cancel declines.
//   TGetIterForm form; form.Mode = 2; form.Record = record;
//   platform::ShowModal(form); if (form.Accepted) record = form.Record;

#include <QLabel>
#include <array>
#include <limits>
#include <memory>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/iteration_limits.h"

class TGetIterForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGetIterForm(QWidget* parent = nullptr);
  ~TGetIterForm() override;

  // In: the compute mode of the iteration (2 to 5, 7 to 9) and the record; out: the
  // record with the ranges as edited, whether Compute was pressed, and the order chosen
  // here (-1 when it was not touched).
  int Mode = 2;
  TSuspensionGeometryRecord Record;
  bool Accepted = false;
  int OrderChanged = -1;

  QPushButton* ComputeButton;
  QPushButton* CancelButton;
  QPushButton* HelpButton;
  QLabel* FileLabel;
  QLabel* StatusBar1;
  TRadioGroup* IterOrderRadioGroup;

protected:
  void FormActivate() override;

private:
  struct tIterationRow {
    QWidget* panel;
    TNumberEdit *start, *finish, *step;
    QLabel* count;
  };
  struct tValueRow {
    QWidget* panel;
    TNumberEdit* value;
  };
  void BuildRows();
  void LimitEditChange(tSweepMotion motion, tLimitEdit edit);
  void ValueEditChange(tSweepMotion motion);
  // Writes the limits' texts into the edits, except the one being typed in.
  void ShowLimits(tSweepMotion typingMotion, tLimitEdit typing);
  void ShowTotal();
  void ComputeButtonClick();

  std::array<tIterationRow, 3> rows_{};
  std::array<tValueRow, 3> values_{};
  std::unique_ptr<tIterationLimits> limits_;
  bool live_ = false;  // the edits' handlers act only while it is on
  int orderBefore_ = 0;  // the iteration order as the form found it
  // The step each row's box held when the user's edit of it began (none before one).
  static constexpr double kNoStep = std::numeric_limits<double>::quiet_NaN();
  std::array<double, 3> stepBeforeEdit_{kNoStep, kNoStep, kNoStep};
};
