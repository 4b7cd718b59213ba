#pragma once
// "Solid-Axle Twist and Bend Analysis": a four-link solid rear axle in the solved
// position of a copy of the current file against its design, its ends' rotations and
// its bend, in plan, a magnified plan (on forms wide enough), side and magnified side
// views. The opener fills Record and the drawing font; nothing is handed back.

#include <QLabel>
#include <QPushButton>
#include <array>

#include "analyses/axles/twist_bend.h"
#include "core/drawing_unit.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoSolidTwistBendForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoSolidTwistBendForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;

  QWidget *DataPanel, *MultiplePanel;
  TNumberEdit *MultipleEdit, *FocusEdit;
  QLabel* PerpPointLabel;
  TPaintBox *PlanPaintBox, *FocusPaintBox, *SidePaintBox, *SmagPaintBox;
  QPushButton *DoneButton, *HelpButton;

  const axles::tTwistBend& Axle() const { return axle_; }
  bool FocusShown() const { return focusShown_; }

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override;

private:
  axles::tTwistBend axle_;
  std::array<tDrawingUnit, 4> units_;  // plan, focus, side, magnified side
  bool ready_ = false, viewsReady_ = false, focusShown_ = false;
};
