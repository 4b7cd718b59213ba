#pragma once
// "GeoFAPanalysisForm": the kinematic and the force-based application point of one corner
// side by side, with slopes, inclines, heights, anti percentages and a scaled diagram.
// The opener sets Input before showing it; the form holds no geometry and changes nothing
// outside itself.
//   TGeoFAPanalysisForm form; form.Input = ...; platform::ShowModal(form);

#include <map>
#include <string>
#include <QLabel>
#include <QPushButton>

#include "analyses/forces/application_points.h"
#include "core/forms/dialog_form.h"
#include "core/forms/paint_box.h"

class TGeoFAPanalysisForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoFAPanalysisForm(QWidget* parent = nullptr);

  tApplicationPointInput Input;
  std::map<std::string, QLabel*> Labels;  // ICxLabel ... FantiLabel by name
  TPaintBox* PaintBox1;
  QPushButton *DoneButton, *DaxButton;

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void ShowResults();
  tApplicationPointResults results_;
  bool paintReady_ = false;
};
