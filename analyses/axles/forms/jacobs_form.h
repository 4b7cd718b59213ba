#pragma once
// "Jacob's Ladder Analysis": the rocker of a solid rear axle's lateral location turned
// about its moved pivot axis, in a copy of the current file at its computed position,
// with the search for the axis movement at which both rods fit. The opener fills Record
// and the drawing font; nothing is handed back.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <array>

#include "analyses/axles/jacobs_ladder.h"
#include "core/drawing_unit.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoJacobsForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoJacobsForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // the main window's drawing font

  QWidget* DataPanel;
  QCheckBox* MumfordCheckBox;
  TPaintBox* RearPaintBox;
  TPaintBox* PlanPaintBox;
  QPushButton* DoneButton;
  QPushButton* HelpButton;
  QWidget* MultiplePanel;
  TNumberEdit* MultipleEdit;
  QScrollBar* MoveScrollBar;
  QPushButton* Comp3Button;
  QPushButton* SolveButton;

  const axles::tJacobsLadder& Ladder() const { return ladder_; }

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override { ArrangeControls(); }

private:
  void ArrangeControls();
  void ListPoints();
  void Compute();
  void Redraw();
  void MumfordCheckBoxClick();
  void MoveScrollBarChange(int position);
  void Comp3ButtonClick();
  void SolveButtonClick();
  void MultipleEditChange(double value);

  axles::tJacobsLadder ladder_;
  tDrawingUnit rearUnit_, planUnit_;
  bool ready_ = false, paint_ = false;
  // Per point: the static and the dynamic X, Y, Z labels.
  std::array<std::array<QLabel*, 6>, 6> coordinates_{};
  std::array<QLabel*, 6> distances_{};
};
