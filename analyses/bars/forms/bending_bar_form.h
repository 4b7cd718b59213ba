#pragma once
// "Bending Bar Anti-Roll analysis": the bending bar between the bell cranks of a copy of
// the current file, each side's link at design and at the solved position, the bar ends
// held by links of unchanged length, the bar's length and deflection, with rear and plan
// views. The opener fills Record and the drawing font; nothing is handed back.

#include <QLabel>
#include <QPushButton>
#include <array>

#include "analyses/bars/bending_bar.h"
#include "core/drawing_unit.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoBendingBarForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoBendingBarForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // the main window's drawing font

  QWidget *ButtonPanel, *RightDataPanel, *LeftDataPanel;
  QLabel *RightDeltaLabel, *LeftDeltaLabel;
  TNumberEdit* MultipleEdit;
  TPaintBox *RearViewPaintBox, *PlanViewPaintBox;
  QPushButton *DoneButton, *HelpButton;

  const bars::tBendingBar& Bar() const { return bar_; }
  double Multiple() const { return multiple_; }

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override { ArrangeBendingControls(); }

private:
  void ArrangeBendingControls();
  void ShowSide(const bars::tBendingSide& side, const std::array<QLabel*, 7>& labels);
  void MultipleEditChange(double value);

  bars::tBendingBar bar_;
  tDrawingUnit rear_, plan_;
  double multiple_ = 100.0;
  bool active_ = false;
  // Per side: static and dynamic crank point, static and dynamic bar point, static and
  // dynamic length, and their difference.
  std::array<QLabel*, 7> right_{}, left_{};
};
