#pragma once
// "Special Force Computations": the pivot-force workbench (analyses/bellcrank/force_workbench.h).
// The fifteen points and the input force in edits, the bearing models in the "&Forces"
// menu, the side in the "&Side" menu, the solver's listing in the memo and the solver box,
// in which a drag moves Q and solves again at every move. Nothing is handed back.

#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

#include "analyses/bellcrank/force_workbench.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"

class TGeoForceSpecialForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoForceSpecialForm(QWidget* parent = nullptr);

  tForceSpecial Special;  // its Record is handed in by the opener

  QMenuBar* MainMenu;
  QWidget *Client, *InputPanel, *SolverPanel, *ButtonPanel;
  // The forty-five coordinate edits: point n (0 centre, 1..12 links, 13..14 input), axis.
  std::array<std::array<TNumberEdit*, 3>, 15> PointEdits{};
  TNumberEdit *InputForceEdit, *SolverScaleEdit;
  TRadioGroup *ProblemRadioGroup, *SolverRadioGroup;
  TPaintBox* SolverPaintBox;
  QPushButton *ComputeButton, *PrintButton, *DoneButton, *RedrawButton;
  QPlainTextEdit* Memo1;
  QLabel* CrapLabel;

  // Every coordinate and the input force written into their edits.
  void ShowAllValues();

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildMenus();
  void Compute();
  void SetUp(bool staticPoints, int method);
  void ChooseSide(bool right);
  bool ready_ = false, shown_ = false;
};
