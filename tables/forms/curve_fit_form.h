#pragma once
// The curve fit of a graph's text: one column fitted against the first with any of a
// linear, quadratic, cubic and constant term, the data and the fit drawn in blue and red.
// The lines belong to the opener; every opening reads them again and fits the linear term.
//   TGeoCurveFitForm form(lines); platform::ShowModal(form);

#include <vector>
#include <string>

#include "core/forms/dialog_form.h"
#include "tables/curve_fit.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class TPaintBox;
class TRadioGroup;

class TGeoCurveFitForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoCurveFitForm(std::vector<std::string> tableLines, QWidget* parent = nullptr);

  tCurveFit Fit;
  int LineWidth = 3;

  QWidget *ProblemPanel, *DataPanel;
  TRadioGroup *XvarRadioGroup, *YvarRadioGroup, *LineWidthRadioGroup;
  QLabel *CurveFitLabel, *MeanLabel, *StDevLabel, *RsquareLabel, *CrudR2Label, *CrudYLabel, *CrudFLabel;
  QCheckBox *ConstantCheckBox, *LinearCheckBox, *QuadCheckBox, *CubicCheckBox;
  QPlainTextEdit *ValueMemo, *MatrixMemo;
  TPaintBox* PaintBox1;
  QPushButton* DoneButton;

protected:
  void FormActivate() override;
  void FormResize() override { ArrangeControls(); }

private:
  void PerformCurveFit();
  void ShowResults();
  void FillYItems();
  void ArrangeControls();

  bool formReady_ = false;
};
