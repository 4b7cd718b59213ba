#pragma once
// "Swaybar Load Analysis": the U-bar of a copy of the current file between design and
// the solved position: its blades' lengths and levers, the torsional rate of the bar
// from its diameters, modulus and length with the rate at each blade, the swaybar
// special displays, a three-view drawing with the levers' table (in the track's or the
// vehicle's frame) and the bar's section. The opener fills Record and the drawing font;
// nothing is handed back.

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "analyses/bars/force_chain.h"
#include "analyses/bars/swaybar_load.h"
#include "core/drawing_unit.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoSwaybarLoadForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoSwaybarLoadForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // the main window's drawing font

  QWidget *DataPanel, *ButtonPanel;
  QPushButton *DoneButton, *HelpButton, *DebugCrossButton, *ForcesButton, *ComputeButton, *ApplyButton;
  TNumberEdit *MultipleEdit, *SwaybarEdit, *OuterEdit, *InnerEdit, *ModulusEdit, *LengthEdit, *LeftArmEdit,
      *RightArmEdit;
  QLabel *TwistValueLabel, *RateLabel, *LeftArmRateLabel, *RightArmRateLabel, *ArmLengthLabel, *MomentLeftLabel,
      *MomentRightLabel;
  TRadioGroup* ShowSideRadioGroup;
  QCheckBox *ForcesCheckBox, *VehicleCheckBox;
  TPaintBox *BarOnePaintBox, *BarTwoPaintBox, *Bar3ViewPaintBox, *BarFourPaintBox;
  QWidget* ForcesPanel;
  QLabel *ForcesRightLabel, *ForcesLeftLabel, *ForceRatioLabel, *RightDropLabel, *LeftDropLabel, *RightTorqueLabel,
      *LeftTorqueLabel;
  TNumberEdit *RightTireEdit, *LeftTireEdit;
  QPlainTextEdit* Memo1;
  QListWidget* ListBox1;

  const bars::tSwaybarLoad& Load() const { return load_; }
  const bars::tForceChain& Chain() const { return chain_; }
  bool ForcesComputed() const { return forcesComputed_; }
  double Multiple() const { return multiple_; }

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override { ArrangeSwaybarLoadForm(); }

private:
  void ArrangeSwaybarLoadForm();
  void ComputeSwaybarLoad();
  void ShowRates();
  void HelpButtonClick();
  void DebugCrossButtonClick();
  void ComputeButtonClick();
  void RateEditChange(double& value, double taken);
  void MultipleEditChange(double value);
  void RedrawAll();
  void ForcesButtonClick();
  void ShowTireLoads();

  bars::tSwaybarLoad load_;
  bars::tForceChain chain_;
  bool forcesComputed_ = false;
  tDrawingUnit views_, section_;
  double multiple_ = 100.0;
  int side_ = 0;
  bool active_ = false, memoMode_ = false;
};
