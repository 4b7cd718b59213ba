#pragma once
// Analysis > Roll Centers ... > "Explain Roll Center Stability": after a ride sweep, a
// slider moves both sides, one side or the two in roll along the sweep, and the rear
// view shows each side's force application point, the kinematic roll centre and the
// change in moment arm as bars. Nothing is written back.

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "analyses/rollcentre/rc_stability_demo.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoRCstableDemoForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoRCstableDemoForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;
  tStabilityDemo Demo;

  QWidget *DataPanel, *ButtonPanel;
  QLabel *NumberPointsLabel, *MaximumLabel, *MinimumLabel, *MaxLeftLabel, *MaxRightLabel, *ZeroLeftLabel,
      *ZeroRightLabel, *MinLeftLabel, *MinRightLabel;
  TRadioGroup* OptionRadioGroup;
  QScrollBar* RideScrollBar;
  QPushButton *DoneButton, *HelpButton;
  TNumberEdit *MultipleEdit, *BarScaleEdit;
  TPaintBox* PaintBox1;

protected:
  void FormActivate() override;
  void FormResize() override { LayoutControls(); }

private:
  void LayoutControls();

  bool userControl_ = false;
};
