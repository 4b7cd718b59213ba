#pragma once
// Analysis > Roll Centers ... > "Debug Desired A-arm length": the design and solved points
// of both corners as the roll-centre analysis takes them (inner points, instant centres,
// roll centres under the centre of gravity, upper arm lengths), for checking. It draws
// nothing and hands nothing back.

#include <QPushButton>

#include "analyses/rollcentre/forms/rc_point_panels.h"
#include "analyses/rollcentre/rc_analysis.h"
#include "core/forms/dialog_form.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoRCdebugDesiredForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoRCdebugDesiredForm(QWidget* parent = nullptr);
  ~TGeoRCdebugDesiredForm() override;

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // handed over; this form draws nothing
  tRcAnalysis Analysis;
  tRcPointPanels Panels;

  QWidget* ButtonPanel;
  QPushButton *AcceptButton, *CancelButton, *HelpButton, *PrintButton;
  TRadioGroup* SideRadioGroup;

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override { ButtonPanel->move(width() - 96, 8); }

private:
  bool initialised_ = false;
};
