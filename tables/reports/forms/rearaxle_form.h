#pragma once
// "Rearaxle Analysis": the report of a solid rear axle in a copy of the current file at
// its last solved position beside its design position, in a memo with Font and Print, and
// the axle drawn in the chosen view at the chosen scale. Debug says the rear-axle
// solver's settings. The opener fills Record and the drawing font; nothing is handed
// back.

#include <QPushButton>

#include "core/drawing_unit.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "core/forms/up_down.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"
#include "tables/reports/forms/report_memo_form.h"
#include "tables/reports/rearaxle_report.h"

class TRearaxleForm : public TReportMemoForm {
  Q_OBJECT
public:
  explicit TRearaxleForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // the main window's drawing font
  int ScalePercent = 100;
  tRearaxleView View = tRearaxleView::Rear;

  TPaintBox* PaintBox1;
  QWidget* MultiplePanel;
  TNumberEdit* MultipleEdit;
  TUpDown* MultipleUpDown;
  TRadioGroup* DrawRadioGroup;
  QPushButton* DebugButton;

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override { ArrangeControls(); }
  void PerformAnalysis() override;

private:
  void ArrangeControls();
  void MultipleEditChange(double value);
  void MultipleUpDownClick(bool up);

  tDrawingUnit unit_;
  tRearaxleDrawing drawing_;
  bool ready_ = false;
};
