#pragma once
// "Solid-Axle Steering Analysis": a solid axle steering at both ends, in the solved
// position of a copy of the current file. The kingpin, arm and rack points of each end
// are edited here, the rack moved, the tie-link choice and its proportion set; the
// static, solved and steered axle is drawn in a view that turns. Accept writes the
// edited points and the tie-link choice into Record and sets Accepted; the opener hands
// the record back only then.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <array>

#include "analyses/axles/solid_steer.h"
#include "analyses/axles/solid_steer_view.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoSolidSteerForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoSolidSteerForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;
  bool Accepted = false;

  QWidget *DataLeftPanel, *DataRightPanel, *SteeringPanel, *TieLinkPanel, *VehiclePanel, *VehicleViewingPanel;
  QWidget* MultiplePanel;
  QPushButton *AcceptButton, *CancelButton, *HelpButton;
  QPushButton *LeftDefaultButton, *RightDefaultButton, *VerifyLeftButton, *VerifyRightButton;
  TNumberEdit *SteeringEdit, *TieLinkProporEdit, *MultipleEdit, *FocusEdit;
  QScrollBar *SteeringScrollBar, *TieLinkProporScrollBar;
  TRadioGroup* TieLinkRadioGroup;
  TPaintBox* VehiclePaintBox;
  TNumberEdit *ViewingElevationEdit, *ViewingRotationEdit, *VehicleScaleEdit;
  QScrollBar *ViewingElevationScrollBar, *ViewingRotationScrollBar;
  QLabel* VehicleScaleLabel;
  QComboBox* VehicleViewComboBox;
  QCheckBox *Plan_CheckBox, *VehicleLocusCheckBox, *VehicleTextCheckBox;

  const axles::tSolidSteer& Steer() const { return steer_; }
  const axles::tSteerView& View() const { return view_; }

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override;

private:
  void BuildSide(int side, QWidget* panel);
  void BuildViewing();
  void Connect();
  void ShowLabels();
  void ShowPoints(int side);
  void Steered();  // the steering computed again and drawn
  void ViewComboChange();
  void Verify(int side);
  void ShowHelp();

  axles::tSolidSteer steer_;
  axles::tSteerView view_;
  bool ready_ = false;
  // The edits of a side: P, Q, S, T by X, Y, Z.
  std::array<std::array<TNumberEdit*, 12>, 2> pointEdits_{};
};
