#pragma once
// "Scrub and CG Analysis": the tyres' scrub in the computed position of a copy of the
// current file beside the centre of gravity's sideways shift, the Panhard rod's ends
// where the rear has one, and the computed picture slid sideways by a typed, scrolled
// or CG-restoring amount. The opener fills Record, the drawing font and a copy of the
// shared state text; the dialog keeps its window state in that copy only, so every
// opening starts from what the shared text held.

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <string>

#include "analyses/axles/scrub_cg.h"
#include "core/drawing_unit.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoScrubCGForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoScrubCGForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;      // the main window's drawing font

  QWidget *DataPanel, *PanhardPanel, *ButtonPanel;
  QLabel *LeftStatLabel, *LeftDynLabel, *RightStatLabel, *RightDynLabel, *CGstatLabel, *CGdynLabel, *CGvalueLabel;
  QLabel *PanChaStatLabel, *PanChaDynLabel, *RodValueLabel, *PanAxleStatLabel, *PanAxleDybLabel, *AxleValueLabel;
  TNumberEdit *SlideEdit, *MultipleEdit;
  QScrollBar* SlideScrollBar;
  QPushButton *SlideButton, *DoneButton, *HelpButton;
  TPaintBox* PaintBox1;

  const axles::tScrubCG& Scrub() const { return scrub_; }

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override;

private:
  void MultipleEditChange(double value);
  void SlideEditChange(double value);
  void SlideScrollBarChange(int position);
  void SlideButtonClick();
  void ShowSlide(double d, bool writeEdit, bool moveBar);

  axles::tScrubCG scrub_;
  tDrawingUnit unit_;
  bool ready_ = false, paint_ = false;
};
