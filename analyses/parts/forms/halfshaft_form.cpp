/*
 * Shows a record's halfshaft angles as memo text and as a drawing of one side, with a flag found
 * at set-up deciding whether report, graph and painting go ahead.
 */
#include "analyses/parts/forms/halfshaft_form.h"

#include "core/forms/memo_lines.h"
#include "platform/messages.h"

THalfshaftForm::THalfshaftForm(QWidget* parent) : TAnalysisFrameForm("THalfshaftForm", parent) {
  setObjectName("HalfshaftForm");
  setWindowTitle("Halfshaft Angle Analysis");
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    // Side and Multiple are read at paint time, so a change of either needs a repaint but no new
    // report.
    if (GraphOn() && hasHalfshaft_) DrawHalfshaft(Record, report_, RightSide(), Multiple(), canvas);
  };
  StackColumn();
  ResizeForm();
}

void THalfshaftForm::FormSetUp() {
  PaintBox1->CanvasFont = Font;
  hasHalfshaft_ = HasHalfshafts(Record);
  report_ = {};
  if (hasHalfshaft_)
    WriteReport();
  else
    platform::ShowMessage("Halfshaft Analysis only applies to suspensions with Halfshafts.");
}

void THalfshaftForm::WriteReport() {
  if (!hasHalfshaft_) return;
  report_ = HalfshaftReport(Record);
  SetMemoLines(*Memo1, report_.Lines);
  DrawViews();
}

// Besides answering, this tells the user why the graph is refused.
bool THalfshaftForm::GraphApplies() {
  if (!hasHalfshaft_) platform::ShowMessage("This suspension does not have a Halfshaft.");
  return hasHalfshaft_;
}

#include "moc_halfshaft_form.cpp"
