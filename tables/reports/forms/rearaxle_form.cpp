/*
 * Pairs a text report with a drawing made from the same analysis. PerformAnalysis passes drawing_
 * to ProduceRearaxleReport, and the paint handler later draws from it with the current View and
 * ScalePercent. The controls change only those two members and ask for a repaint, so the report is
 * not run again for them. unit_ is opened in FormActivate and closed in FormDeactivate, and ready_
 * keeps painting between the two.
 */
#include "tables/reports/forms/rearaxle_form.h"

#include "platform/messages.h"
#include "tables/reports/forms/report_controls.h"
#include "tables/reports/forms/report_form_states.h"

namespace {

constexpr int kFormWidth = 640, kFormHeight = 480;
constexpr int kHelpContext = 3940;

// Pads to four places, so 100 becomes a blank and three digits, the same text that FormActivate
// shows; larger numbers are not cut.
QString PercentText(int percent) { return QString::asprintf("%4d", percent); }

}  // namespace

TRearaxleForm::TRearaxleForm(QWidget* parent)
    : TReportMemoForm("Close the report", "Print the report", 96, 127, parent) {
  setObjectName("RearaxleForm");
  setWindowTitle("Rearaxle Analysis");
  resize(kFormWidth, kFormHeight);
  HelpContext = kHelpContext;
  KeepStateIn(ReportFormStates.Rearaxle);
  SetMinimumSizeWarning(kFormWidth, kFormHeight);

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    // Both tests are needed: unit_ is open only while ready_ holds, and a record without a solid
    // axle has nothing to draw.
    if (ready_ && Record.RearAxle_Type)
      DrawRearaxleView(Record, drawing_, View, ScalePercent, unit_, canvas, canvas.Width(), canvas.Height());
  };
  MultiplePanel = NewPanel(this, "MultiplePanel", {kFormWidth - 96, 168, 89, 30});
  MultipleEdit = new TNumberEdit(MultiplePanel, TNumberEdit::Kind::WholeNumber);
  MultipleEdit->setObjectName("MultipleEdit");
  MultipleEdit->setGeometry(0, 4, 60, 22);
  // The lower limit keeps a typed scale above zero, and the upper one fits an int easily.
  MultipleEdit->SetWholeNumberRange(1, 100000);
  MultipleUpDown = new TUpDown(Qt::Vertical, MultiplePanel);
  MultipleUpDown->setObjectName("MultipleUpDown");
  MultipleUpDown->setGeometry(62, 2, 20, 26);
  DrawRadioGroup = NewGroup(this, "DrawRadioGroup", "Draw", {"Rear", "Right", "Left", "Plan"},
                            {kFormWidth - 96, 204, 89, 100});
  DebugButton = NewButton("DebugButton", "Debug", "The rear-axle solver's settings");
  DebugButton->setGeometry(kFormWidth - 96, 312, 89, 33);

  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, &TRearaxleForm::MultipleEditChange);
  connect(MultipleUpDown, &TUpDown::Click, this, &TRearaxleForm::MultipleUpDownClick);
  connect(DrawRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!ready_) return;
    // The cast takes the button's index as the view, so the captions must stay in the order of
    // tRearaxleView.
    View = static_cast<tRearaxleView>(DrawRadioGroup->ItemIndex());
    PaintBox1->update();
  });
  connect(DebugButton, &QPushButton::clicked, this,
          [this] { platform::ShowMessage(RearaxleDebugText(Record)); });
}

void TRearaxleForm::FormActivate() {
  ready_ = false;
  setWindowTitle(QString::fromStdString("Rearaxle Analysis of " + Record.Suspension_File_Name));
  unit_.Init(Record.Metric_Units);
  PaintBox1->CanvasFont = Font;
  View = tRearaxleView::Rear;
  // Matches the Rear view set just above; ready_ is still false, so the group's handler would do
  // nothing.
  DrawRadioGroup->SetItemIndex(0);
  ScalePercent = 100;
  MultipleEdit->ShowValue(100, " 100");
  DebugButton->setVisible(true);
  ArrangeControls();
  // Any other axle gets a message instead of a report, and the paint handler leaves the box
  // undrawn.
  if (Record.RearAxle_Type) {
    RunAnalysis();
  } else {
    platform::ShowMessage(kRearaxleNotSolid);
  }
  ready_ = true;
  PaintBox1->update();
}

// ready_ goes first, so that no paint can use unit_ once it is closed.
void TRearaxleForm::FormDeactivate() {
  ready_ = false;
  unit_.Done();
}

void TRearaxleForm::PerformAnalysis() { ShowReport(ProduceRearaxleReport(Record, drawing_)); }

// Replaces the base class layout, whose memo takes the form's full height. Here the memo ends at
// 225 and the drawing starts at 240; at 640 by 480 it is 513 by 193.
void TRearaxleForm::ArrangeControls() {
  for (QWidget* control : std::initializer_list<QWidget*>{DoneButton, FontButton, PrintButton, HelpButton,
                                                          MultiplePanel, DrawRadioGroup, DebugButton})
    control->move(width() - 96, control->y());
  Memo1->setGeometry(8, 8, width() - 127, 217);
  PaintBox1->setGeometry(8, 240, width() - 127, height() - 287);
  PaintBox1->update();
}

void TRearaxleForm::MultipleEditChange(double value) {
  if (!ready_) return;
  ScalePercent = static_cast<int>(value);
  PaintBox1->update();
}

// Steps from the current scale, typed or stepped, and writes the result back to the edit so that
// both agree.
void TRearaxleForm::MultipleUpDownClick(bool up) {
  if (!ready_) return;
  ScalePercent = up ? RearaxleScaleUp(ScalePercent) : RearaxleScaleDown(ScalePercent);
  MultipleEdit->ShowValue(ScalePercent, PercentText(ScalePercent));
  PaintBox1->update();
}

#include "moc_rearaxle_form.cpp"
