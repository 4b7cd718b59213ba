#pragma once
// "Spring attached to push/pull rod": the spring of a bell-crank car moved onto its push
// or pull rod, with the length changes and motion ratios of both sides over the solved
// ride and a picture of the crank, rod and spring (analyses/bellcrank/spring_on_rod.h).
// Computed once on opening; the controls change only what is shown. Nothing is handed back.

#include <QLabel>
#include <QPushButton>
#include <array>

#include "analyses/bellcrank/spring_on_rod.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"

class TGeoPivotSpringForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoPivotSpringForm(QWidget* parent = nullptr);

  // Handed in by the opener.
  TSuspensionGeometryRecord Record;
  platform::Font Font;

  std::array<tSpringOnRod, 2> Sides;
  tSpringOnRodView View;

  TRadioGroup *SideRadioGroup, *ViewRadioGroup;
  QLabel *ElevationLabel, *UtoRodLabel, *ChassisLabel, *Chassis2Label, *RodLabel, *Rod2Label;
  TNumberEdit *ElevationEdit, *MultipleEdit;
  QWidget* PlotPanel;
  QPushButton* DoneButton;
  TPaintBox* PaintBox1;

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void ShowLabels();
  void Redraw();
  bool ready_ = false;
};
