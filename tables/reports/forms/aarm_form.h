#pragma once
// "A-Arm analysis": one A-arm of a copy of the current file as a triangle: its points,
// the lengths of its legs and axis, the perpendicular and the check lengths of the arm
// flattened into its plane, which the picture draws. The arm is picked in the group; Print
// puts the picture on a printer page. The opener fills Record and the drawing font;
// nothing is handed back.

#include <QLabel>
#include <QPushButton>

#include "core/forms/dialog_form.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"
#include "tables/reports/aarm_analysis.h"

class TGeoAarmForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoAarmForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // the main window's drawing font
  tAarmAnalysis Analysis;

  TPaintBox* PaintBox1;
  TRadioGroup* AarmRadioGroup;
  QWidget* AarmPanel;
  QLabel *TitleLabel, *TitleAxisLabel;
  QLabel *ForewardLabel, *ForeValueLabel, *BallJointLabel, *BallValueLabel, *RearwardLabel, *RearValueLabel;
  QLabel *SecondBJLabel, *SecondBJvalueLabel, *InstantCenterLabel, *InstanceCenterValueLabel;
  QWidget* LengthPanel;
  QLabel *ForewardLengthLabel, *RearwardLengthLabel, *CrossLengthLabel, *PerpLengthLabel;
  QLabel *CheckForewardLabel, *CheckRearwardLabel, *CheckCrossLabel;
  QWidget* ButtonPanel;
  QPushButton *DoneButton, *PrintButton, *HelpButton;

protected:
  void FormActivate() override;
  void FormResize() override { ResizeForm(); }

private:
  void ResizeForm();
  void ShowTexts();
  void AarmRadioGroupClick();
  void PrintButtonClick();

  bool ready_ = false;
};
