#pragma once
// "Caster and Kingpin Gain": the lower A-arm swung through its range, the upper arm
// following at the design ball-joint distance; the arms in a side or rear view and caster
// or kingpin inclination plotted against the lower-arm angle. Nothing reaches the file.

#include <QLabel>
#include <QScrollBar>

#include "analyses/front/caster_gain.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"

class TGeoCasterGainForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoCasterGainForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  int ViewChoice = 0;  // 0 caster and side view, 1 kingpin and rear view

  QWidget *LowerPanel, *ButtonPanel;
  TNumberEdit *LowerEdit, *LowerMinEdit, *LowerMaxEdit, *MultipleEdit;
  QScrollBar* LowerScrollBar;
  QLabel *UpperBJLabel, *LowerBJLabel;
  TRadioGroup *ViewRadioGroup, *SideRadioGroup;
  TPaintBox *PaintBox1, *PaintBox2;
  QPushButton *DoneButton, *HelpButton;

  const tCasterGain& Gain() const { return gain_; }

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void LoadSide();
  void ShowLower();  // the dynamic labels and the scroll bar
  void Redraw();

  tCasterGain gain_{};
  double multiple_ = 100.0;
  bool ready_ = false, events_ = false;
};
