#pragma once
// Analysis > Roll Centers ... > "Center of Pressure Variation": each tyre's centre of
// pressure shifted in X, Y and Z from the solved contact point, and the kinematic roll
// centre under the centre of gravity it gives beside the unshifted one, drawn in a rear
// view. Nothing is written back.

#include <map>
#include <string>
#include <QLabel>
#include <QPushButton>

#include "analyses/rollcentre/rc_variation.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoRCvariationForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoRCvariationForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;
  tRcVariation Variation;

  QWidget *DataPanel, *ButtonPanel;
  QPushButton *DoneButton, *HelpButton;
  TNumberEdit* MultipleEdit;
  TPaintBox* PaintBox1;

  QLabel* LabelNamed(const std::string& name) const;
  TNumberEdit* EditNamed(const std::string& name) const;

protected:
  void FormActivate() override;
  void FormResize() override { LayoutControls(); }

private:
  void LayoutControls();
  void ComputeVariation();

  std::map<std::string, QLabel*> labels_;
  std::map<std::string, TNumberEdit*> edits_;
  bool userControl_ = false;
  bool loaded_ = false;
};
