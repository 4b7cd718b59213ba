#pragma once
// "Live Axle Spring Displacement analysis": each wheel's travel and each spring's
// displacement in the computed position of a live rear axle, with the roll and ride the
// two spring displacements imply. The opener fills Record; nothing is handed back.

#include <QLabel>
#include <QPushButton>

#include "analyses/axles/live_axle.h"
#include "core/forms/dialog_form.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoLiveAxleDisplaceForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoLiveAxleDisplaceForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // handed over like every analysis; the form draws nothing

  QLabel *RideValueLabel, *RollValueLabel;
  QLabel *WheelTravelLeftLabel, *WheelTravelRightLabel, *TrackLeftLabel, *TrackRightLabel;
  QLabel *SpringLeftLabel, *SpringRightLabel, *SpringYleftLabel, *SpringYrightLabel;
  QLabel *SpringMoRatLeftLabel, *SpringMoRatRightLabel;
  QLabel *EstRollValueLabel, *ArctanRollLabel, *EstRideValueLabel;
  QPushButton *QuitButton, *HelpButton;

protected:
  void FormActivate() override;
  void FormResize() override;
};
