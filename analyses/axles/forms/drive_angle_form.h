#pragma once
// "Drive Angle Analysis": the drive angles, fore-aft estimates, axle spin and rear steer
// of a live rear axle in a copy of the current file, in side and plan views, with the
// right side's links handed to the four-bar dialog. The opener fills Record and the
// drawing font; nothing is handed back.

#include <array>
#include <QCheckBox>
#include <QPushButton>

#include "analyses/axles/drive_angle.h"
#include "core/drawing_unit.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TDriveAngleAnalysisForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TDriveAngleAnalysisForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // the main window's drawing font

  QWidget* ButtonPanel;
  TPaintBox *SideViewPaintBox, *PlanViewPaintBox;
  TNumberEdit* MultipleEdit;
  QCheckBox* DetailCheckBox;
  QPushButton *DoneButton, *FourBarButton, *HelpButton;

  const axles::tDriveAngle& Drive() const { return drive_; }

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override;

private:
  void Redraw();
  void MultipleEditChange(double value);
  void FourBarButtonClick();
  void HelpButtonClick();

  axles::tDriveAngle drive_;
  std::array<tDrawingUnit, 2> units_;  // side, plan
  bool ready_ = false;
};
