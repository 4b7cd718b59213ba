#pragma once
// "Rear-axle Rotation Analysis": the drive line and torque arm of a solid rear axle in
// the computed position of the current file, and the housing wound up about its axle
// line by an angle or to a torque-arm length change, drawn in four views or over the
// file's shaded solid model. The opener fills Record (a copy) and File (the open file,
// whose solid model the dialog draws and whose renderer options it puts back).

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <array>

#include "analyses/axles/axle_rotation.h"
#include "core/drawing_unit.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class tGeometryUnit;

class TRearAxleRotationForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TRearAxleRotationForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  tGeometryUnit* File = nullptr;
  platform::Font Font;

  QWidget *StaticPanel, *DynamicPanel, *DrawPanel, *RotationPanel;
  QLabel *StaticIJlengthLabel, *StaticUVlengthLabel, *StaticPinionLabel;
  QLabel *DynamicIJlengthLabel, *DynamicIJdispLabel, *DynamicUVlengthLabel, *DynamicUVdispLabel, *DynamicPinionLabel;
  QPushButton *DoneButton, *HelpButton, *RotationButton, *SolveButton;
  TNumberEdit *MultipleEdit, *RotationEdit, *SolutionEdit;
  TRadioGroup* ViewRadioGroup;
  QCheckBox* SolidModelCheckBox;
  QScrollBar* RotationScrollBar;
  TPaintBox* PaintBox1;

  const axles::tAxleRotation& Axle() const { return axle_; }
  double RotationTarget() const { return rotationTarget_; }
  double LengthTarget() const { return lengthTarget_; }
  bool SolidModel() const { return solidModel_; }

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override;

private:
  // True when the solve closed and its placement is listed and drawn.
  bool Solve(axles::tAxleSolveMode mode);
  void ListMoved();
  void Redraw();
  void Paint(platform::Canvas& canvas);

  axles::tAxleRotation axle_;
  tDrawingUnit unit_;
  double rotationTarget_ = 0.0, lengthTarget_ = 0.0;
  bool solidModel_ = false;
  bool ready_ = false;
  bool modelMessageSaid_ = false;
  std::array<QLabel*, 15> static_{}, dynamic_{};  // I, J, K, U, V: X, Y, Z
};
