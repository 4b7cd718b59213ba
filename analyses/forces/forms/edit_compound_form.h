#pragma once
// "Compound Spring rates for ...": a spring's ten compound portions, simple rate and
// offset edited with a live force or rate plot and its cursor, checked, debugged and
// saved to a spring file, on the editor's copies (analyses/forces/compound_editor.h).
//   TEditCompoundForm form; form.Editor.Record = record; form.Editor.Spring = spring;
//   platform::ShowModal(form); if (form.Editor.Accepted) spring = form.Editor.Spring;

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "analyses/forces/compound_editor.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"

class TPaintBox;

class TEditCompoundForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TEditCompoundForm(QWidget* parent = nullptr);

  tCompoundEditor Editor;

  struct tPortionRow {
    QFrame* Panel;
    TNumberEdit *ZeroEdit, *TargetEdit, *ForceEdit;
    QLineEdit* NameEdit;
    QLabel* BaseLabel;
  };
  std::array<tPortionRow, kSpringPortionCount> Rows;
  QLineEdit* NameSpringEdit;
  TNumberEdit *SimpleRateEdit, *AdjustOffsetEdit, *MinRangeEdit, *MaxRangeEdit, *ValueEdit;
  QCheckBox *CompoundCheckBox, *VerifyCheckBox, *RateCheckBox;
  QLabel* OptionLabel;
  QPushButton *ValidateButton, *DebugButton, *SaveSpringButton, *AcceptButton, *CancelButton, *HelpButton;
  QFrame *ButtonPanel, *CompoundPanel, *PlotPanel;
  TPaintBox* PlotPaintBox;

  void FillCompoundForm();

protected:
  void FormActivate() override;
  void FormResize() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildRows();
  void BuildPlotPanel();
  void DrawCompoundPlot();

  bool handlersActive_ = false;
  bool plotEnabled_ = false;
};
