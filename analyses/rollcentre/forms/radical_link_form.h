#pragma once
// Analysis > "Radical Nick-Link": the distance between the right and the left bell crank's
// N points at the solved position against the design, with both bell-crank systems drawn
// in a rear view. Nothing is written back.

#include <QLabel>
#include <QPushButton>

#include "analyses/rollcentre/rc_radical_link.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoRadicalLinkForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoRadicalLinkForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;
  tRadicalLink Link;

  QLabel *DistanceLabel, *DistOrigLabel, *DifferenceLabel;
  QPushButton *DoneButton, *HelpButton;
  TNumberEdit* MultipleEdit;
  TPaintBox* PaintBox1;

protected:
  void FormActivate() override;
  void FormResize() override { LayoutControls(); }

private:
  void LayoutControls();

  bool activated_ = false, loaded_ = false;
};
