#pragma once
// "4-Bar Analysis": one side of a live axle in side view as a four-bar linkage, its
// instant centres static and current, and a simulation turning one link through an
// angle with the instant centres it passes. The drive angle dialog fills Inputs (X and Z
// of static A, E, T, S, then current A, E, T, S) and the font; nothing is handed back.

#include <array>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "analyses/axles/four_bar.h"
#include "core/drawing_unit.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "platform/canvas.h"

class TGeo4barForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeo4barForm(QWidget* parent = nullptr);

  std::array<double, 16> Inputs{};
  platform::Font Font;

  QWidget *DataPanel, *ButtonPanel;
  QLabel *StaticHorizLabel, *StaticVertLabel, *DynamicHorizLabel, *DynamicVertLabel, *SimulateHorizLabel,
      *SimulateVertLabel;
  TNumberEdit *SimulateEdit, *MultipleEdit;
  QScrollBar* SimulateScrollBar;
  QCheckBox* BaseCheckBox;
  TPaintBox *OrigPaintBox, *AnalPaintBox;
  QPushButton *DoneButton, *HelpButton;

  const axles::tFourBar& Bar() const { return bar_; }

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override;

private:
  void Recompute();
  void Simulate();
  void ShowRotation(double degrees);
  void BaseCheckBoxClick();
  void SimulateEditChange(double value);
  void SimulateScrollBarChange(int position);
  void MultipleEditChange(double value);

  axles::tFourBar bar_;
  std::array<tDrawingUnit, 2> units_;
  bool ready_ = false;
};
