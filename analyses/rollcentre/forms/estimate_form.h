#pragma once
// Analysis > Roll Centers ... > "4-bar Estimates of Camber and Scrub": after a ride sweep,
// a variable (camber, scrub, instant-centre length or incline of either side) is set
// beside a line, a parabola and two estimates integrated from the instant-centre length
// or the incline; their coefficients may be edited, and the RMS errors and a plot of the
// variable, the estimates and their errors show how well each fits. Nothing is written back.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "analyses/rollcentre/rc_derivative_estimates.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoRCestimateForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoRCestimateForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;
  tDerivativeEstimates Estimates;

  QWidget *EstimatePanel, *ResultsPanel, *MultiplePanel, *ButtonPanel;
  QComboBox* VariableComboBox;
  QLabel *VectorZeroValueLabel, *VectorMinValueLabel, *VectorMaxValueLabel, *OtherVariableLabel, *RideDeltaLabel,
      *HintsLabel;
  TNumberEdit *ConstantEdit, *FirstDerivEdit, *SecondDerivEdit, *ICconstantEdit, *ICderivEdit;
  QScrollBar* DerivScrollBar;
  QLabel *VariationLabel, *Results1Label, *Results2Label, *Results3Label, *Results4Label, *nCountLabel;
  TNumberEdit *MultipleEdit, *ErrorMultEdit;
  QCheckBox *DebugCheckBox, *EstimateOnlyCheckBox;
  TPaintBox* EstimatePaintBox;
  QPushButton *DoneButton, *HelpButton, *PrintButton;

protected:
  void FormActivate() override;
  void FormResize() override { LayoutControls(); }

private:
  void LayoutControls();
  void DisplayVectorData();
  void ShowResults();

  bool activated_ = false;
};
