#pragma once
// Analysis > "4-bar linkage": one corner's A-arms as a four-bar linkage in the rear view,
// design and solved, with its two poles; the solved linkage shifted onto a chosen design
// point and turned to aim at another. Nothing is written back.

#include <QPushButton>

#include "analyses/rollcentre/rc_four_bar_linkage.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TFourBarForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TFourBarForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;
  tFourBarLinkage Linkage;

  QWidget *ButtonPanel, *DataPanel;
  QPushButton* DoneButton;
  TRadioGroup *SideRadioGroup, *ProblemRadioGroup, *MatchRadioGroup, *AimRadioGroup;
  TNumberEdit *YdrawEdit, *ZdrawEdit, *MultipleEdit, *YdynEdit, *ZdynEdit, *RotateEdit;
  TPaintBox* PaintBox1;

protected:
  void FormActivate() override;
  void FormResize() override { LayoutControls(); }

private:
  void LayoutControls();
  void ComputeFourBar();
  // An edit that sets a value and redraws.
  void ConnectEdit(TNumberEdit* edit, double tFourBarLinkage::*value, bool rotates = false);

  bool activated_ = false;
};
