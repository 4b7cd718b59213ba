/*
 * Shows the WTCC report and drawing and passes the height actions to Analysis. Typing a height,
 * scrolling, Compute and Solve go through Run, which acts first and then refreshes memo, height
 * edit and drawing from what Analysis holds. Two flags guard this: ready_ lets the paint box draw,
 * handlersActive_ lets edits and scrolling act. unit_ is set up in FormActivate and given up in
 * FormDeactivate, so drawing has to stay between the two.
 */
#include "tables/reports/forms/wtcc_form.h"

#include "core/formatting.h"
#include "core/forms/memo_lines.h"
#include "platform/messages.h"
#include "tables/reports/forms/report_controls.h"
#include "tables/reports/forms/report_form_states.h"

namespace {

constexpr int kFormWidth = 640, kFormHeight = 480;

}  // namespace

TGeoWTCCForm::TGeoWTCCForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoWTCCForm");
  setWindowTitle("WTCC Analysis");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(ReportFormStates.Wtcc);
  SetMinimumSizeWarning(kFormWidth, kFormHeight);

  Memo1 = NewReportMemo(this);
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    if (ready_) DrawWTCCViews(Analysis, unit_, canvas, canvas.Width(), canvas.Height());
  };
  DoneButton = NewBoldButton("DoneButton", "&Done");
  DoneButton->setGeometry(kFormWidth - 88, 8, 80, 33);
  MultiplePanel = NewPanel(this, "MultiplePanel", {kFormWidth - 88, 48, 80, 44});
  NewLabel(MultiplePanel, "MultipleLabel", "Multiple", {0, 0, 80, 18});
  MultipleEdit = NewEdit(MultiplePanel, "MultipleEdit", {0, 20, 80, 22});
  IndepPanel = NewPanel(this, "IndepPanel", {kFormWidth - 96, 100, 88, 110});
  ZEdit = NewEdit(IndepPanel, "ZEdit", {0, 0, 88, 22});
  ZEdit->setToolTip("The height of the dynamic C");
  ComputeButton = NewButton("ComputeButton", "Co&mpute", "Solve both uprights at this height");
  SolveButton = NewButton("SolveButton", "Solve", "Find the height that keeps the upper ball joints apart as designed");
  ComputeButton->setParent(IndepPanel);
  SolveButton->setParent(IndepPanel);
  ComputeButton->setGeometry(0, 30, 88, 33);
  SolveButton->setGeometry(0, 70, 88, 33);
  ScrollBar1 = new QScrollBar(Qt::Vertical, this);
  ScrollBar1->setObjectName("ScrollBar1");
  ScrollBar1->setRange(-100, 100);
  ScrollBar1->setGeometry(kFormWidth - 88, 216, 20, 200);
  SetEscapeButton(DoneButton);

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!handlersActive_) return;
    // A drawing smaller than a hundredth of its fitted size shows nothing to read.
    if (!(value >= 1.0)) {
      // The negated test sends a NaN here as well, and ScalePercent keeps its last accepted value.
      MultipleEdit->SetBackground(Qt::red);
      return;
    }
    Analysis.ScalePercent = value;
    RedrawWTCC();
  });
  connect(ZEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!handlersActive_) return;
    Run([this, value] {
      if (Analysis.Solid()) {
        platform::ShowMessage(kWtccIndependentOnly);
      } else {
        Analysis.SetHeight(value);
      }
    });
  });
  connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int position) {
    // setValue gives off valueChanged too, so without the flag the reset to 0 in FormActivate
    // could scroll the analysis before it has the new Record.
    if (handlersActive_) Run([this, position] { Analysis.ScrollTo(position); });
  });
  connect(ComputeButton, &QPushButton::clicked, this, [this] { Run([this] { Analysis.ComputeBothSides(); }); });
  connect(SolveButton, &QPushButton::clicked, this, [this] { Run([this] { Analysis.SolveCHeight(); }); });
}

void TGeoWTCCForm::FormActivate() {
  handlersActive_ = ready_ = false;
  setWindowTitle(QString::fromStdString("WTCC Analysis of " + Record.Suspension_File_Name));
  unit_.Init(Record.Metric_Units);
  PaintBox1->CanvasFont = Font;
  MultipleEdit->ShowValue(100.0, " 100.0");
  ScrollBar1->setValue(0);
  ArrangeControls();
  platform::InOneBox([this] { Analysis.Activate(Record); });
  SetMemoLines(*Memo1, Analysis.Lines);
  ShowHeight();
  // Raised before RedrawWTCC, which does nothing while it is false; handlersActive_ waits until
  // the controls are all set.
  ready_ = true;
  RedrawWTCC();
  IndepPanel->setVisible(!Analysis.Solid());
  ScrollBar1->setVisible(!Analysis.Solid());
  handlersActive_ = true;
}

void TGeoWTCCForm::FormDeactivate() {
  // The flags drop before Done, so a later paint finds ready_ false and leaves unit_ alone.
  handlersActive_ = ready_ = false;
  unit_.Done();
}

void TGeoWTCCForm::ArrangeControls() {
  for (QWidget* control : std::initializer_list<QWidget*>{DoneButton, MultiplePanel, ScrollBar1})
    control->move(width() - 88, control->y());
  IndepPanel->move(width() - 96, IndepPanel->y());
  // In a form of 640 by 480 the memo ends at x 537, short of the panel at 544; it runs down to y
  // 225, and the paint box from 240 to 433.
  Memo1->setGeometry(8, 8, width() - 111, 217);
  PaintBox1->setGeometry(8, 240, width() - 111, height() - 287);
}

template <class Action>
void TGeoWTCCForm::Run(Action&& action) {
  // Forgets the height of the action before, so that an action which leaves none does not get an
  // old value written into the edit.
  Analysis.ShownHeight.reset();
  platform::InOneBox(action);
  SetMemoLines(*Memo1, Analysis.Lines);
  ShowHeight();
  RedrawWTCC();
}

void TGeoWTCCForm::ShowHeight() {
  // With no height left by the action, the edit keeps its text.
  if (!Analysis.ShownHeight) return;
  const double z = *Analysis.ShownHeight;
  ZEdit->ShowValue(z, QString::fromStdString(RealToText15(z)));
}

void TGeoWTCCForm::RedrawWTCC() {
  if (ready_) PaintBox1->update();
}

#include "moc_wtcc_form.cpp"
