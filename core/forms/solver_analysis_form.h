#pragma once
// How a goal solver went: a graph of the error of every step on a logarithmic scale,
// a table of the values and errors of every step with the determinant in use, and
// the solver's listing. The form reads copies of the solver's data and changes
// nothing in the solver.
//   TSolverAnalysisForm form; form.Data = ...; platform::ShowModal(form);

#include <QLabel>
#include <QPlainTextEdit>

#include "core/forms/dialog_form.h"
#include "core/forms/paint_box.h"
#include "core/solver_analysis.h"

class TSolverAnalysisForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TSolverAnalysisForm(QWidget* parent = nullptr);

  tSolverAnalysisData Data;

  QLabel* StoreNumberLabel;
  QPushButton* ProcessButton;
  QPushButton* MessageButton;
  QPushButton* DoneButton;
  QPlainTextEdit* ValueMemo;
  TPaintBox* PaintBox1;

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void ProcessButtonClick();
  void MessageButtonClick();
};

// Makes the goal solvers show this form for their analysis; the program calls it at
// start-up (tests too).
void InstallSolverAnalysisForm();
