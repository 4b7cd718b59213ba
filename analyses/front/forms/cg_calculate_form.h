#pragma once
// "CG calculation": the centre of gravity in plan from four typed corner weights,
// half-tracks and the wheelbase, with the axle and side weights and shares and a plan
// view of the four tires. The file gives only the starting values; nothing goes back.

#include <QLabel>

#include "analyses/front/cg_calculation.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TCGcalculateForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TCGcalculateForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;

  tCgInputs Inputs;
  double CgX = 0.0, CgY = 0.0;

  QWidget *DataPanel, *ButtonPanel;
  TNumberEdit *FrontLeftWeightEdit, *FrontRightWeightEdit, *RearLeftWeightEdit, *RearRightWeightEdit;
  TNumberEdit *FrontLeftHtrackEdit, *FrontRightHtrackEdit, *RearLeftHtrackEdit, *RearRightHtrackEdit;
  TNumberEdit* WheelbaseEdit;
  QLabel *FrontWeightLabel, *FrontPctLabel, *RearWeightLabel, *RearPctLabel;
  QLabel *LeftWeightLabel, *RightWeightLabel, *LeftPctLabel, *RightPctLabel;
  QLabel *TotalPoundsLabel, *CGXvalueLabel, *CGYvalueLabel;
  TPaintBox* PaintBox1;
  QPushButton *DoneButton, *HelpButton;
  TNumberEdit* MultipleEdit;

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void Compute();

  double multiple_ = 100.0;
  bool events_ = false;
};
