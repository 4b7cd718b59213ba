#pragma once
// "Live Axle Roll Axis analysis": the roll axis of a live rear axle in the computed
// position of a copy of the current file, from its lower links to its lateral locator,
// with its slope and its height over the contact points, in plan and side views. The
// opener fills Record and the drawing font; nothing is handed back.

#include <array>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "analyses/axles/roll_axis.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoRollAxisForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoRollAxisForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // the main window's drawing font

  QWidget *DataPanel, *GraphicsPanel;
  QLabel *UpperGroupLabel, *UpperPointLabel;
  QLabel *RollAxisSlopeLabel, *RollAxisPerCntLabel, *RollAxisIntersectLabel;
  QCheckBox *ICCheckBox, *DudiBrevonCheckBox;
  TNumberEdit* MultipleEdit;
  TPaintBox *PlanPaintBox, *SidePaintBox;
  QPushButton *DoneButton, *PrintButton, *HelpButton;

  const axles::tRollAxis& Axis() const { return axis_; }

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void Compute();
  void Redraw();
  void OptionClick();
  void MultipleEditChange(double value);

  axles::tRollAxis axis_;
  bool ready_ = false;
  // Rows of X, Y, Z labels: lower left chassis and axle, lower right chassis and axle,
  // lower point, upper left chassis and axle, upper right chassis and axle, upper point.
  std::array<std::array<QLabel*, 3>, 10> rows_{};
  std::array<QLabel*, 2> upperCaptions_{};  // "Left" and "Right" of the upper group
};
