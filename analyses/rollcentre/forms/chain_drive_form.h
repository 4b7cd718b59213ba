#pragma once
// The chain drive of the N-line analysis, opened by its Explain button: the solved hub
// swung about the side-view swing arm by a ride typed or scrolled, and the chain run,
// chain length and wheel-sprocket turn of both hub positions. Nothing is written back.

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "analyses/rollcentre/rc_chain_drive.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TChainDriveForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TChainDriveForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;
  tChainDrive Chain;

  QWidget *DataPanel, *ButtonPanel;
  QLabel *SideLabel, *TireCircumLabel, *DriveCircumLabel, *ChainCircumLabel, *GearRotateLabel;
  TNumberEdit *SVSAxEdit, *SVSAzEdit, *TireRadiusEdit, *ChainDriveXEdit, *ChainDriveZEdit;
  TNumberEdit *ChainDriveRadiusEdit, *WheelGearRadiusEdit, *RideEdit, *MultipleEdit;
  QScrollBar* RideScrollBar;
  QPushButton *DoneButton, *HelpButton;
  TRadioGroup* SideRadioGroup;
  TPaintBox* PaintBox1;

protected:
  void FormActivate() override;
  void FormResize() override { LayoutControls(); }

private:
  void LayoutControls();
  void LoadSide();
  void ComputeChain();
  void ShowRide();

  bool activated_ = false;
};
