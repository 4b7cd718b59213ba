/*
 * Runs the steering-axis dialog: a text report, and a picture of one side over which a steered
 * wheel can be drawn. Setting up activates Analysis on Record, and the report and the drawings
 * then read from Analysis. The paint callback keeps the view it drew in view_, and the wheel is
 * later drawn with that same view, so a picture has to come before a wheel. Solving and sweeping
 * both end in the same pair of steps, the labels and then the wheel. A finished sweep leaves its
 * figures in array_, which can be handed to the results window.
 */
#include "analyses/steering/forms/steer_axis_form.h"

#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "core/forms/memo_lines.h"
#include "mainwindow/results/results_hand_over.h"
#include "platform/messages.h"

namespace {

constexpr int kPanelWidth = 75;

QString Text10(double value) { return QString::fromStdString(RealToText10(value)); }

}  // namespace

TSteerAxisForm::TSteerAxisForm(QWidget* parent) : TAnalysisFrameForm("TSteerAxisForm", parent) {
  setObjectName("SteerAxisForm");
  setWindowTitle("Steering Axis Analysis");
  // Made and initialised once, here; each sweep is given this same object, so whoever still holds
  // the pointer from an earlier hand-over looks at the array the next sweep writes to.
  array_ = std::make_shared<tZepRealDataArray>();
  InitSteerSweepArray(*array_);

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  // The steered wheel is drawn over the picture and stays until the picture is drawn again.
  PaintBox1->RetainPicture = true;
  // Besides drawing, this records the view in view_ and sets viewDrawn_. With the graph off or a
  // rear axle it returns first, so neither changes.
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    if (!GraphOn() || !Analysis.Front()) return;
    view_ = DrawSteerViews(Analysis, canvas, Flags());
    viewDrawn_ = true;
  };

  TierodCheckBox = new QCheckBox("&Tierod", this);
  TierodCheckBox->setObjectName("TierodCheckBox");
  AckermanCheckBox = new QCheckBox("Ackerman", this);
  AckermanCheckBox->setObjectName("AckermanCheckBox");
  for (QCheckBox* box : {TierodCheckBox, AckermanCheckBox}) {
    box->resize(kPanelWidth, 17);
    // Qt emits clicked for a user's click but not for setChecked, so clearing the boxes in
    // FormSetUp does not come through here.
    connect(box, &QCheckBox::clicked, this, [this] {
      if (Ready()) RedrawIfGraph();
    });
  }

  GraphPanel = NewPanel(this, "GraphPanel", {0, 260, kPanelWidth, 345});
  // The side choice moves into the panel, so its geometry from here on is relative to the panel
  // and not to the form.
  SideRadioGroup->setParent(GraphPanel);
  SideRadioGroup->setGeometry(0, 0, kPanelWidth, 56);
  SolveButton = NewButton("SolveButton", "&Solve", "Turn the wheel to the steer typed below");
  SolveButton->setParent(GraphPanel);
  SolveButton->setGeometry(0, 60, kPanelWidth, 25);
  SteerEdit = NewEdit(GraphPanel, "SteerEdit", {0, 88, kPanelWidth, 21});
  SteerEdit->setToolTip("The steered wheel's toe, degrees");
  IterateButton = NewButton("IterateButton", "&Iteration", "Sweep the right wheel's steer into the data analysis");
  IterateButton->setParent(GraphPanel);
  IterateButton->setGeometry(0, 116, kPanelWidth, 25);
  IterStartEdit = NewEdit(GraphPanel, "IterStartEdit", {0, 144, kPanelWidth, 21});
  IterFinishEdit = NewEdit(GraphPanel, "IterFinishEdit", {0, 168, kPanelWidth, 21});
  IterIncrementEdit = NewEdit(GraphPanel, "IterIncrementEdit", {0, 192, kPanelWidth, 21});
  IterStartEdit->setToolTip("The sweep's first steer");
  IterFinishEdit->setToolTip("The sweep's last steer");
  IterIncrementEdit->setToolTip("The sweep's step");
  ToesValueLabel = NewLabel(GraphPanel, "ToesValueLabel", "", {0, 218, kPanelWidth, 17}, tLabelFont::Fixed);
  HxValueLabel = NewLabel(GraphPanel, "HxValueLabel", "", {0, 238, kPanelWidth, 17}, tLabelFont::Fixed);
  KxValueLabel = NewLabel(GraphPanel, "KxValueLabel", "", {0, 258, kPanelWidth, 17}, tLabelFont::Fixed);
  ClearButton = NewButton("ClearButton", "&Clear", "The picture without the steered wheel");
  ClearButton->setParent(GraphPanel);
  ClearButton->setGeometry(0, 284, kPanelWidth, 25);

  connect(SolveButton, &QPushButton::clicked, this, &TSteerAxisForm::SolveButtonClick);
  // The typed steer is stored before the solve, and from there the edit and the Solve button share
  // one path.
  ConnectNumberEdit(SteerEdit, [this](double value) {
    Analysis.SteerInput = value;
    SolveButtonClick();
  });
  // The three range edits only store their number; nothing is swept until Iteration is pressed.
  ConnectNumberEdit(IterStartEdit, [this](double value) { Range.Start = value; });
  ConnectNumberEdit(IterFinishEdit, [this](double value) { Range.Finish = value; });
  ConnectNumberEdit(IterIncrementEdit, [this](double value) { Range.Increment = value; });
  connect(IterateButton, &QPushButton::clicked, this, &TSteerAxisForm::IterateButtonClick);
  // The wheel is not part of what OnPaint draws, so painting the picture afresh is enough to
  // remove it.
  connect(ClearButton, &QPushButton::clicked, this, [this] { RedrawIfGraph(); });
  StackColumn();
  ResizeForm();
}

tSteerViewFlags TSteerAxisForm::Flags() const {
  return {RightSide(), TierodCheckBox->isChecked(), AckermanCheckBox->isChecked()};
}

void TSteerAxisForm::FormSetUp() {
  TierodCheckBox->setChecked(false);
  AckermanCheckBox->setChecked(false);
  AckermanCheckBox->setVisible(true);
  PaintBox1->CanvasFont = Font;
  // view_ may still hold the picture of an earlier opening; until the next paint no wheel may be
  // drawn with it.
  viewDrawn_ = false;
  // Back to the defaults of the range type. The texts shown below are fixed strings, so a change
  // of those defaults needs the same change there.
  Range = {};
  SteerEdit->ShowValue(0.0, "  0.0");
  IterStartEdit->ShowValue(Range.Start, " -10.0");
  IterFinishEdit->ShowValue(Range.Finish, "  10.0");
  IterIncrementEdit->ShowValue(Range.Increment, " 0.50");
  for (QLabel* label : {ToesValueLabel, HxValueLabel, KxValueLabel}) label->clear();
  platform::InOneBox([this] { Analysis.Activate(Record); });
  const bool front = Analysis.Front();
  // Set on every opening and in both directions, so a front axle opened after a rear one gets its
  // controls back.
  for (QWidget* control : std::initializer_list<QWidget*>{SolveButton, SteerEdit, IterateButton})
    control->setEnabled(front);
  if (!front) {
    Memo1->clear();
    platform::ShowMessage("Steering Axis Analysis does not apply to rearaxle suspensions.");
    return;
  }
  ResizeForm();
  ShowReport();
  RedrawIfGraph();
}

void TSteerAxisForm::FormRelease() { Analysis.Deactivate(); }

void TSteerAxisForm::ShowReport() { SetMemoLines(*Memo1, Analysis.Report()); }

// Analyses again before showing, whereas ShowReport alone only copies the present report into the
// memo.
void TSteerAxisForm::WriteReport() {
  if (!Analysis.Front()) return;
  platform::InOneBox([this] { Analysis.PerformAnalysis(); });
  ShowReport();
}

void TSteerAxisForm::RedrawIfGraph() {
  if (GraphOn() && Analysis.Front()) PaintBox1->Invalidate();
}

void TSteerAxisForm::SolveButtonClick() {
  if (!Analysis.Front()) return;
  Analysis.Solve(RightSide());
  ShowWheelLabels();
  DrawWheelOver();
}

void TSteerAxisForm::ShowWheelLabels() {
  const tSteeredWheel& w = Analysis.Wheel();
  // A solve that did not converge shows the mark, not the place it stopped at.
  const double no = -99.0;
  // The toe is shown whether or not the solve converged; only the two X figures give way to -99.
  ToesValueLabel->setText(Text10(w.Toe));
  HxValueLabel->setText(Text10(w.Converged ? w.H.X : no));
  KxValueLabel->setText(Text10(w.Converged ? w.K.X : no));
}

void TSteerAxisForm::DrawWheelOver() {
  if (!GraphOn() || !Analysis.Front()) return;
  PaintBox1->DrawOver([this](platform::Canvas& canvas) {
    // Tested inside the callback, at the moment of drawing, because view_ means nothing before
    // OnPaint has filled it.
    if (viewDrawn_) DrawSteeredWheel(Analysis, view_, canvas);
  });
}

void TSteerAxisForm::IterateButtonClick() {
  if (!Ready() || !Analysis.Front()) return;
  // The callback shows the wheel the same way a solve does, so labels and picture follow the
  // sweep. A false result ends the matter without the question below.
  const bool swept = RunSteerSweep(Analysis, Range, Record.Metric_Units, *array_, [this] {
    ShowWheelLabels();
    DrawWheelOver();
  });
  if (!swept) return;
  if (platform::AskYesNo("Do you want Zep (Graphical Analysis program)?")) ShowZep();
}

void TSteerAxisForm::ShowZep() {
  tResultsHandOver handOver;
  handOver.Arrays.push_back(array_);
  // The window keeps the start mode it had: the sweep is none of the file's runs.
  handOver.KeepStartMode = true;
  ShowInZep(handOver);
}

#include "moc_steer_axis_form.cpp"
