#pragma once
// The rotation-point dialog: the chassis rotation point (point 97) edited beside the
// keyboard ride, roll and pitch, with a rear view of where the lower A-arms' front pivots
// go about the file's point and about the edited one (mainwindow/editing/rotation_point.h does
// the work). "Co&mpute" writes the edited point into the form's record; Cancel does not.
//   TRotationPointForm form; form.Record = copy; form.Ride = ...; platform::ShowModal(form);
//   if (form.Accepted) ... form.Record ...

#include <QLabel>
#include <QPushButton>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/up_down.h"
#include "geometry/geometry_record.h"
#include "mainwindow/editing/rotation_point.h"

class TPaintBox;

class TRotationPointForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TRotationPointForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  double Ride = 0.0, Roll = 0.0, Pitch = 0.0;
  bool Accepted = false;
  const tRotationPointAnalysis& Analysis() const { return analysis_; }

  QWidget* InputPanel;
  TNumberEdit* RotateXEdit;
  TNumberEdit* RotateYEdit;
  TNumberEdit* RotateZEdit;
  QLabel* AdjustXLabel;
  QLabel* AdjustYLabel;
  QLabel* AdjustZLabel;
  QWidget* RideRollPanel;
  TNumberEdit* RideEdit;
  TUpDown* RideUpDown;
  TNumberEdit* RollEdit;
  TUpDown* RollUpDown;
  TNumberEdit* PitchEdit;
  QLabel* EffectiveRideLabel;
  TPaintBox* PaintBox1;
  QPushButton* ComputeButton;
  QPushButton* CancelButton;
  QPushButton* HelpButton;

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  TNumberEdit* NewEdit(QWidget* panel, const char* objectName, const QString& caption, int left, int top,
                       double tRotationPointAnalysis::*value);
  QLabel* NewLabel(QWidget* panel, const char* objectName, int left, int top);
  void UpDownClick(TNumberEdit* edit, double tRotationPointAnalysis::*value, double step, bool up);
  void UpdateRotation();

  tRotationPointAnalysis analysis_;
  double rideStep_ = 0.1;
  bool ready_ = false;
};
