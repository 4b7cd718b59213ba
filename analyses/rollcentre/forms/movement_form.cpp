/*
 * Runs an interactive window that calculates a suspension over a range of ride and draws it, with
 * the results graph, the point panels and a text memo. Each handler changes a setting or starts a
 * run on Analysis, then copies what it left back into the panels, labels and memo and asks the two
 * paint boxes to draw again. FormActivate must have initialised Analysis before anything is
 * painted, and FormDeactivate closes it again. Three flags steer all this: userControl_ tells the
 * user's changes from the program's own, paintEnabled_ holds back drawing, and initialised_ says
 * that Analysis may be used and must be closed. Once range results exist, CheckFormSize splits the
 * picture area between the vehicle and the graph.
 */
#include "analyses/rollcentre/forms/movement_form.h"

#include <QMouseEvent>
#include <QSignalBlocker>
#include <cmath>

#include "analyses/rollcentre/forms/rc_form_support.h"
#include "analyses/rollcentre/rc_explain.h"
#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "core/text_routines.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"
#include "platform/qt/readable_colours.h"
#include "tables/reports/forms/report_controls.h"
#include "tables/reports/paint_messages.h"

namespace {

constexpr int kFormWidth = 1500, kFormHeight = 950;
constexpr int kMinimumWidth = 640, kMinimumHeight = 480;
// The pictures start below the panels; the memo and the pictures share what is left.
constexpr int kPictureTop = 288, kPictureFoot = kPictureTop + 55;
// Panel widths. The panels built on them are kPictureTop - 16 = 272 high and start at 8, so they
// end at 280, 8 above the pictures.
constexpr int kMovementWidth = 420, kExplainWidth = 176, kViewWidth = 170;
constexpr int kRow = 24;
// The step the All button jumps to. DoExplainNumber calculates the range for steps 13 and 14, so
// All brings range results with it.
constexpr int kLastExplainStep = 14;
// The middle of the explain scroll bar's 0 to 20. FormActivate starts the bar here and the
// zero-movement button returns it here.
constexpr int kMiddlePosition = 10;

// The labels of the range's summary, by control name, in rows of the movement panel.
constexpr const char* kSummaryRows[][4] = {
    {"DesiredSideLabel", "DesiredMomentUCGzeroLabel", "DesiredMomentUCGslopeLabel", "DesiredBestUCGLabel"},
    {"", "DesiredMomentFAPzeroLabel", "DesiredMomentFAPslopeLabel", "DesiredBestFAPLabel"},
    {"DesiredMinusLabel", "DesiredZeroLabel", "DesiredPlusLabel", "DesiredDifferLabel"}};

}  // namespace

TGeoRCmovementForm::TGeoRCmovementForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoRCmovementForm");
  setWindowTitle("Roll Center Movement analysis");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  Panels.Build(this, true, true);
  QFont fixed = platform::FixedPitchFont();
  fixed.setPointSize(8);
  // Builds a label in the fixed-pitch font. A named one is also entered in labels_, where
  // ShowLabels finds it by the name the analysis uses; a caption passes an empty name and is not
  // entered. Renaming a label here cuts it off from its text without any error.
  const auto label = [&](QWidget* parent, const char* name, const QString& caption, const QRect& bounds) {
    QLabel* l = NewLabel(parent, name, caption, bounds);
    l->setFont(fixed);
    if (*name) labels_[name] = l;
    return l;
  };

  // The ride range, the solver, the desired lengths, the derivatives and what the ranges summarise.
  MovementPanel = NewPanel(this, "MovementPanel", {8, 8, kMovementWidth, kPictureTop - 16});
  label(MovementPanel, "", "Ride min", {0, 4, 56, 16});
  RideMinEdit = NewEdit(MovementPanel, "RideMinEdit", {56, 0, 60, 22});
  label(MovementPanel, "", "Ride max", {122, 4, 56, 16});
  RideMaxEdit = NewEdit(MovementPanel, "RideMaxEdit", {178, 0, 60, 22});
  label(MovementPanel, "", "Ride value", {244, 4, 66, 16});
  RideValueEdit = NewEdit(MovementPanel, "RideValueEdit", {312, 0, 70, 22});
  RideScrollBar = NewScrollBar(MovementPanel, "RideScrollBar", -200, 200, {0, kRow, kMovementWidth, 18});
  SolverRadioGroup = NewGroup(MovementPanel, "SolverRadioGroup", "Solver", {"&Jig simple", "&A-Arm solver"},
                              {0, kRow + 20, kMovementWidth, 40}, 2);
  // y is the top of the current row and every block moves it on, so a row put in between shifts
  // all that follows: 88 here, 116 for the left side, 142 for the right, 168 for the scroll bar
  // below them.
  int y = kRow + 64;
  CalculateRangeButton =
      PlaceButton(MovementPanel, NewButton("CalculateRangeButton", "Calculate &Range"), {0, y, 120, 24});
  AlteredRangeButton = PlaceButton(MovementPanel, NewButton("AlteredRangeButton", "&Altered Range"), {124, y, 110, 24});
  MovementTimerLabel = label(MovementPanel, "MovementTimerLabel", "", {240, y + 4, 180, 16});
  y += 28;
  // Builds one side's row and stores its controls in the members for that side. It captures y by
  // reference and moves it down 26, so the order of the two calls decides which side stands on
  // top.
  const auto sideRow = [&](bool right) {
    label(MovementPanel, "", right ? "A-arm Right" : "A-arm Left", {0, y + 4, 70, 16});
    TNumberEdit* edit = NewEdit(MovementPanel, right ? "DesiredUpperLengthRightEdit" : "DesiredUpperLengthLeftEdit",
                                {72, y, 80, 22});
    // The filter lets eventFilter see clicks, double clicks and loss of focus in this edit, which
    // apply the length or offer the theoretical one. ValueEdited alone only stores what is typed.
    edit->installEventFilter(this);
    (right ? DesiredUpperLengthRightEdit : DesiredUpperLengthLeftEdit) = edit;
    (right ? OriginalValueRightLabel : OriginalValueLeftLabel) =
        label(MovementPanel, right ? "OriginalValueRightLabel" : "OriginalValueLeftLabel", "", {156, y + 4, 80, 16});
    (right ? DesiredSweepRightButton : DesiredSweepLeftButton) = PlaceButton(
        MovementPanel, NewButton(right ? "DesiredSweepRightButton" : "DesiredSweepLeftButton", "Sweep"), {240, y, 80, 24});
    (right ? DesiredSolveRightButton : DesiredSolveLeftButton) = PlaceButton(
        MovementPanel, NewButton(right ? "DesiredSolveRightButton" : "DesiredSolveLeftButton", "Solve"), {324, y, 80, 24});
    y += 26;
  };
  sideRow(false);
  sideRow(true);
  UpperInnerScrollBar = NewScrollBar(MovementPanel, "UpperInnerScrollBar", -100, 100, {0, y + 2, 150, 18});
  DerivativeButton = PlaceButton(MovementPanel, NewButton("DerivativeButton", "Derivative analysis"), {156, y, 130, 24});
  // Both labels are hidden at once, but they stay in labels_, so text addressed to them by name
  // still has somewhere to go.
  label(MovementPanel, "WantDerivLeftLabel", "", {290, y + 4, 64, 16})->hide();
  label(MovementPanel, "WantDerivRightLabel", "", {356, y + 4, 64, 16})->hide();
  y += 26;
  label(MovementPanel, "", "Camber deriv", {0, y + 4, 90, 16});
  MovementCamberDerivOneLabel = label(MovementPanel, "MovementCamberDerivOneLabel", "", {92, y + 4, 80, 16});
  MovementCamberDerivTwoEdit = NewEdit(MovementPanel, "MovementCamberDerivTwoEdit", {176, y, 60, 22});
  MovementEstRedrawButton =
      PlaceButton(MovementPanel, NewButton("MovementEstRedrawButton", "ReDraw"), {240, y, 80, 24});
  y += 28;
  // Four columns 104 apart. An empty name leaves its cell blank, so in the second row the first
  // label stands at x = 104, under the second column.
  for (const auto& row : kSummaryRows) {
    for (int k = 0; k < 4; ++k)
      if (*row[k]) label(MovementPanel, row[k], "", {k * 104, y, 102, 14});
    y += 15;
  }
  ErrorLabel = label(MovementPanel, "ErrorLabel", "", {0, y, kMovementWidth, 14});
  platform::PaintText(*ErrorLabel, Qt::red);

  // The explanation: its step, the range position over the picture and its labels.
  ExplainPanel = NewPanel(this, "ExplainPanel", {8, 8, kExplainWidth, kPictureTop - 16});
  ExplainNumberEdit = new TNumberEdit(ExplainPanel, TNumberEdit::Kind::WholeNumber);
  ExplainNumberEdit->setObjectName("ExplainNumberEdit");
  ExplainNumberEdit->setGeometry(0, 0, 40, 24);
  NextExplainButton = PlaceButton(ExplainPanel, NewButton("NextExplainButton", "&Next"), {44, 0, 50, 24});
  AllExplainButton = PlaceButton(ExplainPanel, NewButton("AllExplainButton", "All"), {98, 0, 50, 24});
  ExplainZeroMovementButton =
      PlaceButton(ExplainPanel, NewButton("ExplainZeroMovementButton", "Zero move."), {0, 28, 90, 24});
  // Positions 0 to 20 are passed on unchanged as indexes of the range results, so this range must
  // agree with the number of positions the analysis calculates.
  ExplainScrollBar = NewScrollBar(ExplainPanel, "ExplainScrollBar", 0, 20, {154, 28, 18, 200}, Qt::Vertical);
  CurrentRangeLabel = label(ExplainPanel, "CurrentRangeLabel", "", {0, 56, 150, 16});
  OffsetLabel = label(ExplainPanel, "OffsetLabel", "", {0, 74, 150, 16});
  ZeroLabel = label(ExplainPanel, "ZeroLabel", "", {0, 92, 150, 16});
  ExplainFormLabel = label(ExplainPanel, "ExplainFormLabel", "", {0, 110, 150, 16});
  label(ExplainPanel, "", "dLength", {0, 136, 56, 16});
  InsCenLengthEdit = NewEdit(ExplainPanel, "InsCenLengthEdit", {58, 132, 50, 22});
  InsCenLengthButton = PlaceButton(ExplainPanel, NewButton("InsCenLengthButton", "Draw"), {0, 158, 70, 24});
  ExplainWiderCheckBox = NewCheckBox(ExplainPanel, "ExplainWiderCheckBox", "Wider results", {0, 186, 150, 20});

  // The views, the side, the scales and what is shown.
  ViewPanel = NewPanel(this, "ViewPanel", {8, 8, kViewWidth, kPictureTop - 16});
  // The item's index becomes Analysis.DrawOption, and other code tests it by number: 0 to 3 are
  // the vehicle views, 4 to 7 the four-bar views, 9 the estimates. Adding or moving an item means
  // changing those tests too.
  ViewRadioGroup = NewGroup(ViewPanel, "ViewRadioGroup", "View",
                            {"Rear", "Side", "Plan", "3-View", "Chassis 4-bar", "Lower A-arm", "Lower Cp", "Upper CP",
                             "Camber", "Estimates"},
                            {0, 0, kViewWidth, 112}, 2);
  // The order counts here as well: SideRadioGroupClick takes index 1 as the left side.
  SideRadioGroup = NewGroup(ViewPanel, "SideRadioGroup", "Side", {"Both", "Left", "Right"}, {0, 114, kViewWidth, 40}, 3);
  DetailCheckBox = NewCheckBox(ViewPanel, "DetailCheckBox", "&Detail", {0, 156, 80, 20});
  CalculateCheckBox = NewCheckBox(ViewPanel, "CalculateCheckBox", "&Calculate", {84, 156, 86, 20});
  ShowNumbersCheckBox = NewCheckBox(ViewPanel, "ShowNumbersCheckBox", "Numbers", {0, 176, 80, 20});
  GraphicsWiderCheckBox = NewCheckBox(ViewPanel, "GraphicsWiderCheckBox", "Wider", {84, 176, 86, 20});
  MultipleEdit = NewEdit(ViewPanel, "MultipleEdit", {0, 198, 60, 22});
  ZoomButton = PlaceButton(ViewPanel, NewButton("ZoomButton", "&Zoom"), {64, 198, 60, 22});
  ResultsMultipleEdit = NewEdit(ViewPanel, "ResultsMultipleEdit", {128, 198, 42, 22});
  label(ViewPanel, "", "Error mult", {0, 226, 70, 16});
  ViewErrorEdit = NewEdit(ViewPanel, "ViewErrorEdit", {72, 222, 50, 22});

  ButtonPanel = NewPanel(this, "ButtonPanel", {8, 8, 89, 140});
  DoneButton = PlaceButton(ButtonPanel, NewBoldButton("DoneButton", "&Done"), {0, 0, 89, 33});
  HelpButton = PlaceButton(ButtonPanel, NewButton("HelpButton", "&Help"), {0, 40, 89, 33});
  AnalysisComboBox = new QComboBox(ButtonPanel);
  AnalysisComboBox->setObjectName("AnalysisComboBox");
  AnalysisComboBox->addItems({"No debug", "Some", "More", "Debug"});
  AnalysisComboBox->setGeometry(0, 80, 89, 24);
  SetEscapeButton(DoneButton);

  // The vehicle picture keeps what the scroll bar draws over it until it is drawn afresh.
  VehiclePaintBox = new TPaintBox(this);
  VehiclePaintBox->setObjectName("VehiclePaintBox");
  VehiclePaintBox->RetainPicture = true;
  VehiclePaintBox->OnPaint = [this](platform::Canvas& canvas) {
    // A paint can be asked for before the first activation or after the form is deactivated, when
    // Analysis is not initialised, so the flags are tested here as well as in DrawPlot.
    if (!paintEnabled_ || !initialised_) return;
    tPaintMessages quiet;
    Analysis.DrawMovementView(canvas.Width(), canvas.Height(), canvas, false);
  };
  ResultsPaintBox = new TPaintBox(this);
  ResultsPaintBox->setObjectName("ResultsPaintBox");
  ResultsPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (!paintEnabled_ || !initialised_ || !Analysis.HaveRangeResults) return;
    tPaintMessages quiet;
    Analysis.DrawResults(canvas.Width(), canvas.Height(), canvas);
  };
  // Lets eventFilter turn a mouse release on the graph into a cursor move.
  ResultsPaintBox->installEventFilter(this);
  Memo1 = NewReportMemo(this);
  Memo1->hide();
  EventTimer = new QTimer(this);
  // Ticks once a second for as long as the form exists; the label changes only while the
  // analysis's stopwatch is running.
  EventTimer->setInterval(1000);
  EventTimer->start();

  connect(EventTimer, &QTimer::timeout, this, [this] {
    if (Analysis.Elapsed.Running) MovementTimerLabel->setText(QString::fromStdString(Analysis.Elapsed.Seconds()));
  });
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [this] {
    if (platform::AskYesNo(platform::Lines({"Help NYI:  Temporary Print", "Do you want to Print this page?"})))
      DrawPrinter();
  });
  connect(SideRadioGroup, &TRadioGroup::Click, this, &TGeoRCmovementForm::SideRadioGroupClick);
  connect(DetailCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
    if (!userControl_) return;
    Analysis.ShowDetail = checked;
    DrawPlot();
  });
  // The calculation is not run again here: the box only shows or hides the memo, and CheckFormSize
  // gives the vehicle picture the freed or remaining height.
  connect(CalculateCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
    if (!userControl_) return;
    ShowCalculation = checked;
    CheckFormSize();
  });
  connect(ShowNumbersCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
    if (!userControl_) return;
    Analysis.ShowNumbers = checked;
    DrawPlot();
  });
  connect(ViewRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!userControl_) return;
    Analysis.DrawOption = ViewRadioGroup->ItemIndex();
    DrawPlot();
  });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!userControl_) return;
    // Zero or a negative multiple turns the edit red and leaves the last good value in use, so the
    // picture never gets a scale from this edit that is not positive.
    if (value <= 0.0) return MultipleEdit->SetBackground(Qt::red);
    Analysis.DrawMultiple = value;
    DrawPlot();
  });
  connect(ZoomButton, &QPushButton::clicked, this, [this] {
    if (!userControl_) return;
    // Two presses roughly double the scale: 100 becomes 141.4, then about 199.9.
    Analysis.DrawMultiple *= 1.414;
    MultipleEdit->ShowValue(Analysis.DrawMultiple, QString::fromStdString(R10(Analysis.DrawMultiple)));
    DrawPlot();
  });
  connect(ResultsMultipleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!userControl_) return;
    if (value <= 0.0) return ResultsMultipleEdit->SetBackground(Qt::red);
    Analysis.ResultsMultiple = value;
    DrawResultsGraph();
  });
  for (QCheckBox* box : {GraphicsWiderCheckBox, ExplainWiderCheckBox})
    connect(box, &QCheckBox::clicked, this, &TGeoRCmovementForm::WiderClick);
  connect(ViewErrorEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!userControl_) return;
    Analysis.ViewErrorMultiple = value;
    RedrawEstimates();
  });
  connect(AnalysisComboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    // currentIndexChanged is also emitted when the program changes the index, so without the
    // signal blocker in FormActivate, resetting the box on opening could bring up this message.
    if (!userControl_) {
      platform::ShowMessage("UserControl is FALSE");
      return;
    }
    Analysis.DebugLevel = index;
    DrawPlot();
  });
  connect(SolverRadioGroup, &TRadioGroup::Click, this, [this] {
    // Only stores the choice: nothing is recalculated or redrawn until the next run.
    if (userControl_) Analysis.SolverOption = SolverRadioGroup->ItemIndex();
  });
  ConnectRideControls(this, Analysis, {RideMinEdit, RideMaxEdit, RideValueEdit, RideScrollBar}, userControl_);
  connect(CalculateRangeButton, &QPushButton::clicked, this, &TGeoRCmovementForm::CalculateRangeButtonClick);
  connect(AlteredRangeButton, &QPushButton::clicked, this, &TGeoRCmovementForm::AlteredRangeButtonClick);
  for (const auto& [edit, right] : {std::pair{&DesiredUpperLengthLeftEdit, false}, std::pair{&DesiredUpperLengthRightEdit, true}}) {
    TNumberEdit* e = *edit;
    // e and right are copied into the lambda because it outlives the loop. A length the analysis
    // refuses turns the edit red; an accepted one is stored, and the desired points are refreshed
    // only if altered results exist. The analysis itself is run later, by ApplyDesiredLength.
    connect(e, &TNumberEdit::ValueEdited, this, [this, e, right = right](double value) {
      if (!userControl_) return;
      if (!Analysis.SetDesiredUpperLength(right, value)) return e->SetBackground(Qt::red);
      if (Analysis.HaveAlterResults) Panels.ShowDesiredPoints(Analysis);
    });
  }
  connect(UpperInnerScrollBar, &QScrollBar::valueChanged, this, &TGeoRCmovementForm::UpperInnerScrollBarChange);
  connect(DesiredSweepLeftButton, &QPushButton::clicked, this, [this] { DesiredSweepClick(false); });
  connect(DesiredSweepRightButton, &QPushButton::clicked, this, [this] { DesiredSweepClick(true); });
  connect(DesiredSolveLeftButton, &QPushButton::clicked, this, [this] { DesiredSolveClick(false); });
  connect(DesiredSolveRightButton, &QPushButton::clicked, this, [this] { DesiredSolveClick(true); });
  connect(DerivativeButton, &QPushButton::clicked, this, &TGeoRCmovementForm::DerivativeButtonClick);
  // The typed value waits in Analysis until the ReDraw button calls RedrawEstimates; the length
  // below waits for its Draw button in the same way.
  connect(MovementCamberDerivTwoEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (userControl_) Analysis.CamberDerivTwo = value;
  });
  connect(InsCenLengthEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (userControl_) Analysis.InsCenLength = value;
  });
  connect(MovementEstRedrawButton, &QPushButton::clicked, this, &TGeoRCmovementForm::RedrawEstimates);
  connect(InsCenLengthButton, &QPushButton::clicked, this, &TGeoRCmovementForm::RedrawEstimates);
  connect(ExplainScrollBar, &QScrollBar::valueChanged, this, &TGeoRCmovementForm::ExplainScrollBarChange);
  connect(ExplainNumberEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!userControl_) return;
    // The cast drops any fraction. The typed number needs no ShowExplainNumber, unlike the Next
    // and All buttons, which change the step behind the edit's back.
    Analysis.ExplainNumber = static_cast<int>(value);
    DoExplainNumber();
  });
  connect(NextExplainButton, &QPushButton::clicked, this, [this] {
    if (!userControl_) return;
    ++Analysis.ExplainNumber;
    ShowExplainNumber();
    DoExplainNumber();
  });
  connect(AllExplainButton, &QPushButton::clicked, this, [this] {
    if (!userControl_) return;
    Analysis.ExplainNumber = kLastExplainStep;
    ShowExplainNumber();
    DoExplainNumber();
  });
  connect(ExplainZeroMovementButton, &QPushButton::clicked, this, &TGeoRCmovementForm::ExplainZeroMovementButtonClick);
  // Places the panels before the first activation. With paintEnabled_ and initialised_ both false,
  // painting stays off afterwards.
  CheckFormSize();
}

TGeoRCmovementForm::~TGeoRCmovementForm() {
  // FormDeactivate clears initialised_ after closing Analysis, so Done is called here only when
  // the form is destroyed while still active.
  if (initialised_) Analysis.Done();
}

// Gives nullptr for an unknown name, which ShowLabels relies on to pass over text that has no
// label on this form.
QLabel* TGeoRCmovementForm::LabelNamed(const std::string& name) const {
  const auto found = labels_.find(name);
  return found == labels_.end() ? nullptr : found->second;
}

bool TGeoRCmovementForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ResultsPaintBox && event->type() == QEvent::MouseButtonRelease) {
    // Only the x of the release matters. MoveCursor's text can hold several lines, and its line
    // breaks become two spaces because ErrorLabel is one line high.
    ErrorLabel->setText(
        QString::fromStdString(Analysis.MoveCursor(static_cast<QMouseEvent*>(event)->position().toPoint().x()))
            .replace('\n', "  "));
    DrawResultsGraph();
  }
  // A desired length is applied when its edit is clicked or left; a double click offers
  // the theoretical length.
  for (const bool right : {false, true}) {
    if (watched != (right ? DesiredUpperLengthRightEdit : DesiredUpperLengthLeftEdit)) continue;
    // Qt delivers a double click as press, release, double click, release, so the first release
    // has already applied the length in the edit before the theoretical one is offered.
    if (event->type() == QEvent::MouseButtonDblClick) AcceptTheoryLength(right);
    else if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::FocusOut) ApplyDesiredLength(right);
  }
  // The event always goes on to the base class, so the edits and the graph still handle their own
  // clicks and focus changes.
  return TDialogForm::eventFilter(watched, event);
}

// Loads Record into a fresh analysis and puts every control back to its opening value.
// userControl_ stays false until the end so that handlers set off by these changes return at once;
// otherwise they would draw or calculate from half-reset settings.
void TGeoRCmovementForm::FormActivate() {
  userControl_ = false;
  paintEnabled_ = false;
  setWindowTitle(QString::fromStdString("Roll Center Movement analysis of " + Record.Description));
  // What the opening has to say comes in one box.
  platform::InOneBox([this] {
    SayIfNotDoubleAarm(Record);
    // An analysis left open by an earlier activation is closed before Init starts the next one.
    if (initialised_) Analysis.Done();
    Analysis.Init(tRcForm::Movement, Record);
    initialised_ = true;
    VehiclePaintBox->CanvasFont = ResultsPaintBox->CanvasFont = Font;
    Analysis.CamberDrawing.Init(Analysis.Metric);
    Analysis.EstimateDrawing.Init(Analysis.Metric);
    {
      // These controls signal changes made by the program too, so they are blocked while they are
      // reset. The inner braces end the blocking before the analysis runs.
      const QSignalBlocker side(SideRadioGroup), view(ViewRadioGroup), solver(SolverRadioGroup),
          combo(AnalysisComboBox), ride(RideScrollBar), inner(UpperInnerScrollBar), explain(ExplainScrollBar);
      SideRadioGroup->SetItemIndex(0);
      ViewRadioGroup->SetItemIndex(0);
      SolverRadioGroup->SetItemIndex(1);
      AnalysisComboBox->setCurrentIndex(0);
      RideScrollBar->setRange(-200, 200);
      RideScrollBar->setValue(0);
      UpperInnerScrollBar->setValue(0);
      ExplainScrollBar->setValue(kMiddlePosition);
    }
    // setChecked does not emit clicked, the signal the handlers are connected to, so the boxes
    // need no blockers.
    for (QCheckBox* box : {DetailCheckBox, CalculateCheckBox, ShowNumbersCheckBox, GraphicsWiderCheckBox,
                           ExplainWiderCheckBox})
      box->setChecked(false);
    ShowCalculation = false;
    MultipleEdit->ShowValue(100.0, "  100");
    ResultsMultipleEdit->ShowValue(100.0, " 100");
    ViewErrorEdit->ShowValue(5.0, " 5");
    RideMinEdit->ShowValue(-2.0, " -2.0");
    RideMaxEdit->ShowValue(2.0, "  2.0");
    RideValueEdit->ShowValue(0.0, "  0.00");
    MovementCamberDerivTwoEdit->ShowValue(0.0, " 0.0");
    InsCenLengthEdit->ShowValue(0.0, " 0.0");
    ExplainNumberEdit->ShowValue(0, "  0");
    for (QLabel* l : {CurrentRangeLabel, OffsetLabel, ZeroLabel, ErrorLabel, MovementTimerLabel}) l->clear();
    // Clears the labels found by name prefix, so results of the previous car do not linger where
    // the new analysis writes nothing.
    for (const auto& [name, l] : labels_)
      if (name.starts_with("Desired")) l->clear();
    Memo1->clear();
    CheckFormSize();
    PrepareForm(0);
    paintEnabled_ = true;
    // The panels and labels below read what this run leaves in Analysis, so it has to come first.
    Analysis.PerformAnalysis(Record);
    Panels.ShowStaticPoints(Analysis);
    Panels.ShowDerivatives(Analysis);
    MovementCamberDerivOneLabel->setText(QString::fromStdString(ResultTrimmedText10(Analysis.Right.CamberDeriv)));
    Panels.ShowDynamicPoints(Analysis);
    DoExplainNumber();
    // Both derivative runs come before ShowLabels so that any label text they produce is shown.
    // The Derivative button repeats them with true and then shows the memo.
    Analysis.PureDerivatives(false);
    Analysis.DerivativeAnalysis(false);
    ShowLabels();
    for (const bool right : {true, false}) {
      tRcSide& s = Analysis.SideOf(right);
      // The scroll bar and the sweep move about the desired length from the start.
      s.DesiredBase = s.DesiredUpperLength;
      (right ? OriginalValueRightLabel : OriginalValueLeftLabel)->setText(QString::fromStdString(ResultText10(s.OrigUpperLength)));
      (right ? DesiredUpperLengthRightEdit : DesiredUpperLengthLeftEdit)
          ->ShowValue(s.DesiredUpperLength, QString::fromStdString(ResultText10(s.DesiredUpperLength)));
    }
  });
  // From here on, changes count as the user's.
  userControl_ = true;
}

// The flags go down first, so that a signal or paint arriving while things are being closed does
// nothing. Clearing initialised_ keeps the destructor and the next activation from calling Done a
// second time.
void TGeoRCmovementForm::FormDeactivate() {
  userControl_ = false;
  paintEnabled_ = false;
  if (initialised_) {
    Analysis.CamberDrawing.Done();
    Analysis.EstimateDrawing.Done();
    Analysis.Done();
  }
  initialised_ = false;
}

// Lays out the pictures from the window size, the memo setting and whether range results exist, so
// it must be called after any of these changes, and also after WiderResults changes.
void TGeoRCmovementForm::CheckFormSize() {
  const bool was = paintEnabled_;
  paintEnabled_ = false;
  // The button panel is 89 wide, so its right edge is 7 from the window's. The view panel, 170
  // wide, ends 6 to the left of it.
  ButtonPanel->move(width() - 96, 8);
  ViewPanel->move(width() - 272, 8);
  const int W = std::max(0, width() - 31);
  const bool range = Analysis.HaveRangeResults;
  // Without range results the picture takes the whole width; with them it gets four fifths, or
  // three fifths when the results are wide. At a window width of 1500, W is 1469 and the shares
  // are 1175 or 881 before rounding.
  const int vehicleWidth = !range ? W : RoundUpToEven((Analysis.WiderResults ? 3 : 4) * W / 5);
  // Leaves 55 free under the picture: a window 950 high gives 607, and 288 + 607 = 895. The limit
  // at zero keeps a very low window from giving a negative height.
  const int tall = RoundUpToEven(std::max(0, height() - kPictureFoot));
  if (ShowCalculation) {
    const int h = RoundUpToEven(std::max(0, (height() - kPictureFoot) / 2));
    VehiclePaintBox->setGeometry(8, kPictureTop, vehicleWidth, std::max(0, h - 8));
    // The memo's top, kPictureTop + h - 8, is the picture's bottom edge, so the two meet without
    // overlapping.
    Memo1->setGeometry(8, kPictureTop + h - 8, vehicleWidth, std::max(0, h - 8));
    Memo1->show();
  } else {
    Memo1->hide();
    VehiclePaintBox->setGeometry(8, kPictureTop, vehicleWidth, tall);
  }
  ResultsPaintBox->setVisible(range);
  if (range)
    ResultsPaintBox->setGeometry(vehicleWidth + 17, kPictureTop,
                                 RoundUpToEven(std::max(0, (Analysis.WiderResults ? 2 : 1) * W / 5 - 8)), tall);
  // Once the analysis is initialised, painting is on after this call even if the caller had
  // switched it off. A caller that needs it off must clear the flag again afterwards.
  paintEnabled_ = was || initialised_;
}

// Arranges the upper panels for layout 0, 1 or 2. Any other number is reported and leaves the
// present layout as it was.
void TGeoRCmovementForm::PrepareForm(int n) {
  if (n < 0 || n > 2) {
    platform::ShowMessage("PrepareForm( " + std::to_string(n) + " ) is not defined.");
    return;
  }
  FormLayout = n;
  ExplainFormLabel->setText(QString::fromStdString("Form " + std::to_string(n)));
  // Layouts 0 and 1: the point panels of the sides shown, the explanation after them;
  // layout 2: the dynamic panels, the movement panel and the explanation.
  const int x = Panels.Place(n, Analysis.ShowLeft(), Analysis.ShowRight());
  MovementPanel->setVisible(n == 2);
  // In layout 2 the movement panel takes the place after the point panels, and the explanation
  // moves right by its width and a gap: x + 420 + 15.
  if (n == 2) {
    MovementPanel->move(x, 8);
    ExplainPanel->move(x + MovementPanel->width() + 15, 8);
  } else {
    ExplainPanel->move(x, 8);
  }
}

// Needed after the program changes the step number; the edit is written quietly so that
// DoExplainNumber is not started from here as well.
void TGeoRCmovementForm::ShowExplainNumber() {
  Quietly([this] {
    ExplainNumberEdit->ShowValue(Analysis.ExplainNumber,
                                 QString::fromStdString(" " + std::to_string(Analysis.ExplainNumber)));
  });
}

// Carries out the current step. ExplainStep gets a copy of the layout, and the panels are moved
// only if it comes back different. After All, for instance, the number is 14: the range is
// calculated if it is missing, then both the dynamic and the desired points are shown.
void TGeoRCmovementForm::DoExplainNumber() {
  platform::InOneBox([this] {
    int layout = FormLayout;
    if (ExplainStep(Analysis, layout) && layout != FormLayout) PrepareForm(layout);
    // The box follows the analysis, since a step may set the detail by itself.
    Quietly([this] { DetailCheckBox->setChecked(Analysis.ShowDetail); });
    const int n = Analysis.ExplainNumber;
    if ((n == 13 || n == 14) && !Analysis.HaveRangeResults) CalculateRange();
    if (n > 0) Panels.ShowDynamicPoints(Analysis);
    if (n > 7) Panels.ShowDesiredPoints(Analysis);
    // -1 means that no range position is drawn over the picture. The picture is about to be drawn
    // afresh, and an old index would make the next scroll take away a suspension that is no longer
    // there.
    Analysis.CurrentRangeIter = -1;
    DrawPlot();
  });
}

// Only asks for a repaint; the drawing is done by the paint box's OnPaint. Anything drawn over the
// picture before is lost with it.
void TGeoRCmovementForm::DrawPlot() {
  if (!paintEnabled_ || !initialised_) return;
  VehiclePaintBox->Invalidate();
}

void TGeoRCmovementForm::DrawResultsGraph() {
  if (paintEnabled_ && initialised_ && Analysis.HaveRangeResults) ResultsPaintBox->Invalidate();
}

void TGeoRCmovementForm::DrawPrinterPicture(platform::Canvas& canvas, int width, int height) {
  tPaintMessages quiet;
  // The last argument is true for the printer and false on screen; otherwise both use the same
  // drawing routine.
  Analysis.DrawMovementView(width, height, canvas, true);
}

void TGeoRCmovementForm::DrawPrinter() {
  const bool was = paintEnabled_;
  // While printing, painting on screen is allowed only if Detail is on. The former state is put
  // back afterwards, before the picture is drawn again.
  paintEnabled_ = Analysis.ShowDetail;
  PrintRollCentrePicture(this, *Memo1, ShowCalculation, Font,
                         [this](platform::Canvas& canvas, int w, int h) { DrawPrinterPicture(canvas, w, h); });
  paintEnabled_ = was;
  DrawPlot();
}

void TGeoRCmovementForm::ShowLabels() {
  // A label the analysis does not name keeps the text it had.
  for (const auto& [name, text] : Analysis.Labels)
    if (QLabel* l = LabelNamed(name)) l->setText(QString::fromStdString(text));
}

void TGeoRCmovementForm::ShowMemo() { ShowLines(*Memo1, Analysis.Memo); }

// Shows the position number with the right side's height at that position, and the original height
// beside it. A negative index means no position is drawn, and it must be caught before it is used
// as an index.
void TGeoRCmovementForm::ShowRangeLabels() {
  const int i = Analysis.CurrentRangeIter;
  if (i < 0) return;
  CurrentRangeLabel->setText(QString::fromStdString(
      std::to_string(i) + ResultText10(Analysis.Right.RangeKineUCG[static_cast<std::size_t>(i)].Z)));
  ZeroLabel->setText(QString::fromStdString(ResultText10(Analysis.Right.OrigKineUCG.Z)));
  OffsetLabel->setText(QString::fromStdString(Analysis.OffsetText));
}

// Runs the range and shows it. Its callers wrap it in InOneBox, so it does not do so itself.
// CheckFormSize comes before the drawing because new range results make room for the graph and
// bring it into view.
void TGeoRCmovementForm::CalculateRange() {
  Analysis.BeginRun();
  Analysis.DoRangeCalculation(false);
  CheckFormSize();
  DrawPlot();
  DrawResultsGraph();
}

void TGeoRCmovementForm::CalculateRangeButtonClick() {
  platform::InOneBox([this] {
    // Existing results give a notice but do not stop the run: the range is calculated again in
    // either case.
    if (Analysis.HaveRangeResults)
      platform::ShowMessage(platform::Lines({"HaveRangeResults is TRUE", "The Range calculations have already been done."}));
    CalculateRange();
  });
  ShowMemo();
}

void TGeoRCmovementForm::AlteredRangeButtonClick() {
  // Nothing is painted from results that are half replaced while the altered range is being
  // calculated.
  paintEnabled_ = false;
  platform::InOneBox([this] { Analysis.AlteredRange(); });
  paintEnabled_ = true;
  CheckFormSize();
  DrawPlot();
  DrawResultsGraph();
  Panels.ShowDesiredPoints(Analysis);
  ShowLabels();
  ShowMemo();
  MovementTimerLabel->setText(QString::fromStdString("Alter " + Analysis.Elapsed.Stop()));
}

void TGeoRCmovementForm::ExplainScrollBarChange(int position) {
  if (!userControl_) return;
  platform::InOneBox([&] {
    if (!Analysis.HaveRangeResults) {
      // With no upper arms to turn, the scroll bar is quietly ignored instead of starting a range
      // calculation.
      if (!Analysis.UpperArmsToTurn()) return;
      platform::ShowMessage(
          platform::Lines({"Must do Range Calculations to show movement.", "This will now be done."}));
      CalculateRange();
    }
    // Tested again because the calculation just made may have ended without results, and
    // everything below indexes into them.
    if (!Analysis.HaveRangeResults) return;
    Analysis.SetRangePosition(position);
    ErrorLabel->setText("ScrollBar");
    // The vehicle views: the position drawn before taken away, the new one drawn over the
    // picture; the four-bar views: the linkage stepped to the position.
    if (!Analysis.ShowDetail && Analysis.DrawOption < 4) {
      VehiclePaintBox->DrawOver([&](platform::Canvas& canvas) {
        // CurrentRangeIter is read as the position to take away, and -1 means there is none.
        // Taking the old one away must come before drawing the new one.
        if (Analysis.CurrentRangeIter >= 0) Analysis.DrawSuspension(Analysis.CurrentRangeIter, true, canvas);
        Analysis.DrawSuspension(position, false, canvas);
      });
    } else if (!Analysis.ShowDetail && Analysis.DrawOption <= 7) {
      VehiclePaintBox->DrawOver([&](platform::Canvas& canvas) {
        tPaintMessages quiet;
        Analysis.RedrawFourBarAt(position, canvas, canvas.Width(), canvas.Height());
      });
    }
    // The labels and the graph follow the bar in every view. With Detail on, or in the camber and
    // estimate views (8 and 9), neither branch above applies and the vehicle picture stays as it
    // is.
    ShowRangeLabels();
    DrawResultsGraph();
  });
}

void TGeoRCmovementForm::ExplainZeroMovementButtonClick() {
  if (!userControl_) return;
  platform::InOneBox([this] {
    VehiclePaintBox->DrawOver([this](platform::Canvas& canvas) {
      if (Analysis.CurrentRangeIter >= 0) Analysis.DrawSuspension(Analysis.CurrentRangeIter, true, canvas);
      Analysis.DrawSuspension(kMiddlePosition, false, canvas);
    });
  });
  // userControl_ is still true here, so without the blocker moving the bar would call
  // ExplainScrollBarChange and draw the position a second time.
  const QSignalBlocker quiet(ExplainScrollBar);
  ExplainScrollBar->setValue(kMiddlePosition);
  if (Analysis.HaveRangeResults) ShowRangeLabels();
}

void TGeoRCmovementForm::UpperInnerScrollBarChange(int position) {
  if (!userControl_) return;
  bool right = true;
  platform::InOneBox([&] {
    Analysis.BeginRun();
    // The analysis decides which side the bar moves and returns it, so that the right edit is
    // updated once the box is closed.
    right = Analysis.UpperInnerScroll(position);
  });
  ShowDesiredLength(right);
  CheckFormSize();
  DrawPlot();
  DrawResultsGraph();
  ShowLabels();
}

void TGeoRCmovementForm::ShowDesiredLength(bool right) {
  const double length = Analysis.SideOf(right).DesiredUpperLength;
  TNumberEdit* edit = right ? DesiredUpperLengthRightEdit : DesiredUpperLengthLeftEdit;
  // Written quietly, so that a length found by the analysis is not taken for one typed by the
  // user.
  Quietly([&] { edit->ShowValue(length, QString::fromStdString(RealToText7(length))); });
}

// Called on each click in the edit and whenever it loses focus, so it runs even if the length has
// not changed.
void TGeoRCmovementForm::ApplyDesiredLength(bool right) {
  if (!userControl_ || !initialised_) return;
  platform::InOneBox([&] {
    Analysis.BeginRun();
    Analysis.ApplyDesiredLength(right);
  });
  ShowMemo();
  DrawPlot();
}

void TGeoRCmovementForm::DesiredSolveClick(bool right) {
  RunDesiredSearch(right, [this, right] { return Analysis.SolveDesiredLength(right); });
}

void TGeoRCmovementForm::DesiredSweepClick(bool right) {
  // Tested here as well as in RunDesiredSearch; otherwise the timer label would be rewritten even
  // though no sweep had run.
  if (!userControl_) return;
  RunDesiredSearch(right, [this, right] { return Analysis.SweepDesiredLength(right); });
  MovementTimerLabel->setText(QString::fromStdString(Analysis.Elapsed.PrevText));
}

// The search runs inside one message box and returns whether its length was accepted. Only then
// are the edit and the desired points updated; labels, memo and pictures are refreshed in either
// case, so a search that was not accepted still shows what it wrote.
void TGeoRCmovementForm::RunDesiredSearch(bool right, const std::function<bool()>& search) {
  if (!userControl_) return;
  bool accepted = false;
  platform::InOneBox([&] { accepted = search(); });
  if (accepted) {
    ShowDesiredLength(right);
    if (Analysis.HaveAlterResults) Panels.ShowDesiredPoints(Analysis);
  }
  ShowLabels();
  ShowMemo();
  DrawPlot();
  DrawResultsGraph();
}

void TGeoRCmovementForm::AcceptTheoryLength(bool right) {
  if (!userControl_ || !initialised_) return;
  bool accepted = false;
  platform::InOneBox([&] { accepted = Analysis.AcceptTheoryLength(right); });
  // A length that was not accepted leaves the edit, the memo and the picture untouched.
  if (!accepted) return;
  ShowDesiredLength(right);
  ShowMemo();
  DrawPlot();
}

// Switches the memo on first, ticking the Calculate box to match, because the report would
// otherwise be written to a hidden memo. The memo is cleared once, before both runs, so that it
// holds the report of this press alone.
void TGeoRCmovementForm::DerivativeButtonClick() {
  ShowCalculation = true;
  Quietly([this] { CalculateCheckBox->setChecked(true); });
  CheckFormSize();
  Analysis.Memo.clear();
  platform::InOneBox([this] {
    Analysis.PureDerivatives(true);
    Analysis.DerivativeAnalysis(true);
  });
  ShowMemo();
}

// Draws over the kept picture instead of asking for a new one, so the next DrawPlot wipes the
// result. View 9 gets the movement estimates, every other view the camber estimate.
void TGeoRCmovementForm::RedrawEstimates() {
  if (!paintEnabled_ || !initialised_) return;
  VehiclePaintBox->DrawOver([this](platform::Canvas& canvas) {
    tPaintMessages quiet;
    if (Analysis.DrawOption == 9) Analysis.DrawMovementEstimates(canvas.Width(), canvas.Height(), canvas);
    else Analysis.DrawCamberEstimate(canvas.Width(), canvas.Height(), canvas);
  });
}

void TGeoRCmovementForm::SideRadioGroupClick() {
  if (!userControl_) return;
  Analysis.ShowSide = SideRadioGroup->ItemIndex();
  // Index 0 is Both, 1 Left and 2 Right, so Both counts as the left side not being chosen.
  Analysis.LeftSideChosen = Analysis.ShowSide == 1;
  // The layout number stays the same, but the panels must be placed again because the sides shown
  // decide which of them take up room.
  PrepareForm(FormLayout);
  if (Analysis.HaveAlterResults) Panels.ShowDesiredPoints(Analysis);
  DrawPlot();
  DrawResultsGraph();
}

// Two boxes in different panels control the one setting, so a click on either sets both. It moves
// the split between vehicle and graph from 4:1 to 3:2, which shows only when there are range
// results.
void TGeoRCmovementForm::WiderClick(bool checked) {
  if (!userControl_) return;
  Analysis.WiderResults = checked;
  Quietly([&] {
    for (QCheckBox* box : {GraphicsWiderCheckBox, ExplainWiderCheckBox}) {
      const QSignalBlocker quiet(box);
      box->setChecked(checked);
    }
  });
  CheckFormSize();
  DrawPlot();
  DrawResultsGraph();
}

#include "moc_movement_form.cpp"
