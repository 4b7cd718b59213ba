#pragma once
// "WTCC Analysis": the H-beam analysis of a copy of the current file: the report of its
// link lengths static and dynamic in the memo and its links in four views. For an
// independent suspension the height of the dynamic C is typed or scrolled, Compute solves
// both uprights there and Solve searches the height that keeps the upper ball joints
// their design distance apart. The opener fills Record; nothing is handed back.

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/drawing_unit.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"
#include "tables/reports/wtcc_analysis.h"

class TGeoWTCCForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoWTCCForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // the main window's drawing font
  tWtccAnalysis Analysis;

  QPlainTextEdit* Memo1;
  TPaintBox* PaintBox1;
  QPushButton* DoneButton;
  QWidget* MultiplePanel;
  TNumberEdit* MultipleEdit;
  QWidget* IndepPanel;
  TNumberEdit* ZEdit;
  QPushButton *ComputeButton, *SolveButton;
  QScrollBar* ScrollBar1;

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override { ArrangeControls(); }

private:
  void ArrangeControls();
  // Runs an action of the analysis (its messages in one box), then shows the report, the
  // height it leaves and the drawing.
  template <class Action>
  void Run(Action&& action);
  void RedrawWTCC();
  // The height edit shows the height the last action left, without counting as an edit.
  void ShowHeight();

  tDrawingUnit unit_;
  bool handlersActive_ = false, ready_ = false;
};
