#pragma once
// "Bell Crank analysis" (the older dialog): one side's crank as solved, balanced under a
// rod load of 1000 by three link solutions, turned into the frame of its axis by estimated
// or solved angles, the closed-form positions of M for a rod length and the crank placed
// again for a lengthened rod, with its picture (analyses/bellcrank/older_bell_crank.h).
// Every command is one action with at most one box. Nothing is handed back.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "analyses/bellcrank/older_bell_crank.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"

class TGeoBellCrankForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoBellCrankForm(QWidget* parent = nullptr);

  tOlderBellCrank Crank;  // its Record is handed in by the opener
  platform::Font Font;

  QPushButton *DoneButton, *ComputeRightButton, *ComputeLeftButton, *TransformButton, *SolverButton, *ForcesButton;
  QPushButton *RedoButton, *ZeroButton, *InitButton, *AttachButton;
  TNumberEdit *MultipleEdit, *AttachEdit, *RotXYEdit, *RotXZEdit, *RotYZEdit;
  QCheckBox* AttachCheckBox;
  QWidget *CheckPanel, *AttachPanel, *TransformPanel, *OriginalPanel, *ClosedFormPanel, *InitPanel, *ForcePanel;
  TPaintBox* PaintBox1;

  // The value label of that name (throws when there is none).
  QLabel* ValueLabel(const char* name) const;

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  // Runs a command as one action: what it says comes in one box; then the labels.
  void Run(const std::function<void()>& command, bool draw);
  void ShowResults();
  void ShowAngles(bool trimmed);
  bool activated_ = false;
};
