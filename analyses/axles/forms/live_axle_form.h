#pragma once
// "Live Axle analysis": how the two spring forces of a live rear axle are shared between
// its tyres, with the Panhard rod line's height over each contact point. Every value is
// taken from the computed rear file and can be edited; each edit recomputes at once.
// The opener fills Record; nothing is handed back.

#include <array>
#include <QLabel>
#include <QPushButton>

#include "analyses/axles/live_axle.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoLiveAxleForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoLiveAxleForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // handed over like every analysis; the form draws nothing

  TNumberEdit *LeftTrackEdit, *RightTrackEdit, *LeftSpanEdit, *RightSpanEdit, *LeftRateEdit, *RightRateEdit;
  TNumberEdit *LeftMratioEdit, *RightMratioEdit, *LeftSpringEdit, *RightSpringEdit;
  QLabel *LeftRadiusLabel, *RightRadiusLabel, *LeftSpForceLabel, *RightSpForceLabel, *LeftWheelLabel, *RightWheelLabel;
  QLabel *TermTrackLRLabel, *TermTrackRRLabel, *TermSpanLLabel, *TermSpanRLabel, *TermForceLLabel, *TermForceRLabel,
      *StoreLRLabel, *StoreRRLabel, *TermICLLabel, *TermICRLabel;
  QPushButton *VerifyButton, *DebugButton, *DoneButton;

  const axles::tLiveAxleValues& Values() const { return values_; }

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void Compute();
  void ShowForces();
  void EditChange(double axles::tLiveAxleValues::*value, double entered);
  void VerifyButtonClick();

  axles::tLiveAxleValues values_;
  bool loading_ = true;
};
