#pragma once
// "Hub center analysis": one corner's hub centre H, hub extension K and tire contact N
// against the wheel values a user measures. Typing a point gives the wheel values;
// typing a wheel value rebuilds H and K. Works on copies of the three points; Accept
// says that changes are not taken over, and nothing reaches the file.

#include <QLabel>

#include "analyses/front/hub_centre.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoHubCenterForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoHubCenterForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;
  bool Accepted = false;
  tHubCentre Hub;

  TNumberEdit *PointHxEdit, *PointHyEdit, *PointHzEdit, *PointKxEdit, *PointKyEdit, *PointKzEdit;
  TNumberEdit *PointNxEdit, *PointNyEdit, *PointNzEdit;
  TNumberEdit *CamberEdit, *ToesteerDegreesEdit, *ToesteerSpanEdit, *TrackEdit;
  TNumberEdit *TireDiameterEdit, *TireRadiusEdit, *TireRolloutEdit;
  QLabel* ToesteerUnitsLabel;
  TPaintBox* PaintBox1;
  QPushButton *AcceptButton, *CancelButton, *HelpButton;
  TRadioGroup* SideRadioGroup;

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void LoadSide();
  void ShowPoints();
  // The wheel values in their edits, all but the one being typed.
  void ShowWheelValues(const TNumberEdit* typed);
  void PointTyped();
  void WheelValueTyped(const TNumberEdit* typed);

  tSaidOnce contactHeight_;
  bool events_ = false;
};
