#pragma once
// "Torque Arm Analysis": a torque-arm solid rear axle in the computed position of a copy
// of the current file, the slide of its upper links' chassis ends and what that slide
// does to the links, in plan and side views. The opener fills Record and the drawing
// font; nothing is handed back.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "analyses/axles/torque_arm.h"
#include "core/drawing_unit.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoTorqueArmForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoTorqueArmForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;

  QWidget *DataPanel, *MultiplePanel;
  QLabel *RideValueLabel, *RollValueLabel, *SteerChangeLabel, *RotateValueLabel, *SlideValueLabel;
  QLabel *LeftCheckLabel, *RightCheckLabel, *LeftDiagLabel, *RightDiagLabel, *MovementValueLabel;
  TPaintBox *PlanPaintBox, *SidePaintBox;
  QPushButton *DoneButton, *HelpButton;
  TNumberEdit* MultipleEdit;
  QCheckBox* DiagonalCheckBox;

  const axles::tTorqueArm& Arm() const { return arm_; }

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override;

private:
  void Redraw();

  axles::tTorqueArm arm_;
  std::array<tDrawingUnit, 2> units_;
  bool ready_ = false, paint_ = false;
};
