/*
 * Shows a record's driveshaft angles as memo text and as a sketch, both taken from one stored
 * report that is built only when set-up finds a driveshaft.
 */
#include "analyses/parts/forms/driveshaft_form.h"

#include "core/forms/memo_lines.h"
#include "platform/messages.h"

TDriveshaftForm::TDriveshaftForm(QWidget* parent) : TAnalysisFrameForm("TDriveshaftForm", parent) {
  setObjectName("DriveshaftForm");
  setWindowTitle("Driveshaft Angle Analysis");
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    // The cast drops a fractional part of the Multiple before the sketch gets it.
    if (GraphOn() && hasDriveshaft_) DrawDriveshaft(Record, report_, static_cast<long long>(Multiple()), canvas);
  };
  StackColumn();
  ResizeForm();
}

void TDriveshaftForm::FormSetUp() {
  PaintBox1->CanvasFont = Font;
  hasDriveshaft_ = HasDriveshaft(Record);
  // Emptied first, so Report() keeps nothing from an earlier record when the message branch runs.
  report_ = {};
  if (hasDriveshaft_)
    WriteReport();
  else
    platform::ShowMessage("Driveshaft Analysis only applies to suspensions with Driveshafts.");
}

void TDriveshaftForm::WriteReport() {
  if (!hasDriveshaft_) return;
  report_ = DriveshaftReport(Record);
  SetMemoLines(*Memo1, report_.Lines);
  DrawViews();
}

#include "moc_driveshaft_form.cpp"
