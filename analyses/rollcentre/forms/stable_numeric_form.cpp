/*
 * Builds the numeric roll-centre window and keeps its controls in step with the Analysis object,
 * which does the calculating and drawing. Activation initialises Analysis from Record, fills the
 * controls and runs the first analysis; button and edit handlers then change Analysis and call
 * DrawPlot, which asks the two paint boxes to repaint. Three flags steer this: userControl_
 * separates the user's edits from the form's own writes, paintEnabled_ holds painting back while
 * state changes, and initialised_ pairs Analysis.Init with Analysis.Done. Results return through
 * the label map, the memo and the point panels, and Accept hands them to Record before the form
 * closes.
 */
#include "analyses/rollcentre/forms/stable_numeric_form.h"

#include <QMouseEvent>
#include <QSignalBlocker>
#include <cmath>

#include "analyses/rollcentre/forms/rc_form_support.h"
#include "analyses/rollcentre/rc_explain.h"
#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"
#include "platform/qt/readable_colours.h"
#include "tables/reports/forms/report_controls.h"
#include "tables/reports/paint_messages.h"

namespace {

constexpr int kFormWidth = 1280, kFormHeight = 860;
constexpr int kMinimumWidth = 640, kMinimumHeight = 480;
// Top of the pictures: the upper panels start at 8 and are up to 256 high, so they end at 264 and
// leave a gap of 8.
constexpr int kPictureTop = 272;
// The movement panel ends at 530 + 385 = 915, and the view panel starts 8 further right at 923.
// Widening one means moving the other.
constexpr int kMovementLeft = 530, kMovementWidth = 385, kViewLeft = 923;
constexpr int kRow = 24;

// The labels of the range's summary, by control name, in rows of the movement panel.
constexpr const char* kSummaryRows[][4] = {
    {"DesiredSideLabel", "DesiredMomentUCGzeroLabel", "DesiredMomentUCGslopeLabel", "DesiredBestUCGLabel"},
    {"", "DesiredMomentFAPzeroLabel", "DesiredMomentFAPslopeLabel", "DesiredBestFAPLabel"},
    {"DesiredMinusLabel", "DesiredZeroLabel", "DesiredPlusLabel", "DesiredDifferLabel"}};

}  // namespace

// Creates the widgets once, with Qt parents that own them, then wires the signals and lays the
// form out. No analysis runs here: Analysis is first initialised in FormActivate, so handlers and
// paint callbacks must cope with a form that has no data yet.
TGeoRCstableNumericalForm::TGeoRCstableNumericalForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoRCstableNumericalForm");
  setWindowTitle("Stable Roll Center: Numeric method");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  Panels.Build(this, true, true);
  QFont fixed = platform::FixedPitchFont();
  fixed.setPointSize(8);
  // Labels given a name are also entered in labels_, the map through which ShowLabels delivers the
  // texts of the analysis. Captions pass an empty name and stay out of it, so they cannot be
  // overwritten that way.
  const auto label = [&](QWidget* parent, const char* name, const QString& caption, const QRect& bounds) {
    QLabel* l = NewLabel(parent, name, caption, bounds);
    l->setFont(fixed);
    if (*name) labels_[name] = l;
    return l;
  };

  // The ride range, the solver, the desired lengths and what the ranges summarise.
  MovementPanel = NewPanel(this, "MovementPanel", {kMovementLeft, 8, kMovementWidth, 256});
  label(MovementPanel, "", "Ride min", {0, 4, 56, 16});
  RideMinEdit = NewEdit(MovementPanel, "RideMinEdit", {56, 0, 60, 22});
  label(MovementPanel, "", "Ride max", {122, 4, 56, 16});
  RideMaxEdit = NewEdit(MovementPanel, "RideMaxEdit", {178, 0, 60, 22});
  label(MovementPanel, "", "Ride value", {244, 4, 66, 16});
  RideValueEdit = NewEdit(MovementPanel, "RideValueEdit", {312, 0, 70, 22});
  RideScrollBar = NewScrollBar(MovementPanel, "RideScrollBar", -200, 200, {0, kRow, kMovementWidth, 18});
  SolverRadioGroup = NewGroup(MovementPanel, "SolverRadioGroup", "Solver", {"&Jig simple", "&A-Arm solver", "&Movement"},
                              {0, kRow + 20, kMovementWidth, 40}, 3);
  // From here y is a running position that each row advances: it starts at 24 + 64 = 88, and the
  // rows below shift along when one above is made taller.
  int y = kRow + 64;
  CalculateRangeButton = PlaceButton(MovementPanel, NewButton("CalculateRangeButton", "Calculate &Range"), {0, y, 120, 24});
  AlteredRangeButton = PlaceButton(MovementPanel, NewButton("AlteredRangeButton", "&Altered Range"), {124, y, 110, 24});
  MovementTimerLabel = label(MovementPanel, "MovementTimerLabel", "", {240, y + 4, 140, 16});
  y += 26;
  label(MovementPanel, "", "Desired Upper A-arm length", {0, y, 200, 16});
  y += 16;
  // Takes the member pointers by reference, because it assigns the new widgets to them, and moves
  // y on by 26. The left row therefore lands at 130 and the right one at 156.
  const auto sideRow = [&](const char* caption, TNumberEdit*& edit, const char* editName, QLabel*& original,
                           const char* originalName, QPushButton*& solve, const char* solveName, const char* solveCaption) {
    label(MovementPanel, "", caption, {0, y + 4, 70, 16});
    edit = NewEdit(MovementPanel, editName, {72, y, 80, 22});
    original = label(MovementPanel, originalName, "", {156, y + 4, 90, 16});
    solve = PlaceButton(MovementPanel, NewButton(solveName, solveCaption), {250, y, 90, 24});
    y += 26;
  };
  sideRow("A-arm Left", DesiredUpperLengthLeftEdit, "DesiredUpperLengthLeftEdit", OriginalValueLeftLabel,
          "OriginalValueLeftLabel", DesiredSolveLeftButton, "DesiredSolveLeftButton", "Solve Left");
  sideRow("A-arm Right", DesiredUpperLengthRightEdit, "DesiredUpperLengthRightEdit", OriginalValueRightLabel,
          "OriginalValueRightLabel", DesiredSolveRightButton, "DesiredSolveRightButton", "Solve Right");
  // An empty name leaves its cell blank, which keeps the second row's labels under the matching
  // columns of the first. Four columns of 96 take 384 of the panel's 385.
  for (const auto& row : kSummaryRows) {
    for (int k = 0; k < 4; ++k)
      if (*row[k]) label(MovementPanel, row[k], "", {k * 96, y, 94, 14});
    y += 15;
  }
  ErrorLabel = label(MovementPanel, "ErrorLabel", "", {0, y, kMovementWidth, 14});
  platform::PaintText(*ErrorLabel, Qt::red);
  y += 15;
  // Shown and doing nothing, as this method has no use for them.
  UpperInnerScrollBar = NewScrollBar(MovementPanel, "UpperInnerScrollBar", -100, 100, {0, y, 120, 18});
  DerivativeButton = PlaceButton(MovementPanel, NewButton("DerivativeButton", "Derivative analysis"), {124, y, 120, 22});
  MovementCamberDerivTwoEdit = NewEdit(MovementPanel, "MovementCamberDerivTwoEdit", {248, y, 60, 22});
  MovementEstRedrawButton = PlaceButton(MovementPanel, NewButton("MovementEstRedrawButton", "ReDraw"), {312, y, 70, 22});

  // The views, the side, the debug level and the four-bar explanation.
  ViewPanel = NewPanel(this, "ViewPanel", {kViewLeft, 8, 166, 256});
  ViewRadioGroup = NewGroup(ViewPanel, "ViewRadioGroup", "View",
                            {"Results", "Chassis 4-bar", "Lower A-arm", "Lower Contact", "Upper Contact", "Desired"},
                            {0, 0, 166, 96}, 2);
  SideRadioGroup = NewGroup(ViewPanel, "SideRadioGroup", "Side", {"Both", "Left", "Right"}, {0, 100, 166, 44}, 3);
  AnalysisComboBox = new QComboBox(ViewPanel);
  AnalysisComboBox->setObjectName("AnalysisComboBox");
  AnalysisComboBox->addItems({"No debug", "Some", "More", "Debug"});
  AnalysisComboBox->setGeometry(0, 148, 166, 24);
  FourBarPanel = NewPanel(ViewPanel, "FourBarPanel", {0, 178, 166, 56});
  FourBarExplainEdit = new TNumberEdit(FourBarPanel, TNumberEdit::Kind::WholeNumber);
  FourBarExplainEdit->setObjectName("FourBarExplainEdit");
  FourBarExplainEdit->setGeometry(0, 0, 40, 24);
  FourBarNextButton = PlaceButton(FourBarPanel, NewButton("FourBarNextButton", "&Next"), {44, 0, 56, 24});
  FourBarRedrawButton = PlaceButton(FourBarPanel, NewButton("FourBarRedrawButton", "Redraw 4-bar"), {0, 28, 100, 24});

  // The graph's scale and the traces.
  MultiplePanel = NewPanel(this, "MultiplePanel", {0, 8, 84, 256});
  MultipleEdit = NewEdit(MultiplePanel, "MultipleEdit", {0, 0, 60, 22});
  WiderResultsCheckBox = NewCheckBox(MultiplePanel, "WiderResultsCheckBox", "Wider", {0, 26, 84, 20});
  TraceResultsCheckBox = NewCheckBox(MultiplePanel, "TraceResultsCheckBox", "Trace", {0, 48, 84, 20});
  RedrawButton = PlaceButton(MultiplePanel, NewButton("RedrawButton", "Redraw"), {0, 72, 80, 24});
  Form2Button = PlaceButton(MultiplePanel, NewButton("Form2Button", "Form = 2"), {0, 100, 80, 24});
  TraceNumbersCheckBox = NewCheckBox(MultiplePanel, "TraceNumbersCheckBox", "Trace 2", {0, 128, 84, 20});
  MultipleUseOrigCheckBox = NewCheckBox(MultiplePanel, "MultipleUseOrigCheckBox", "UseOrig", {0, 150, 84, 20});
  MultipleFormNumberLabel = label(MultiplePanel, "MultipleFormNumberLabel", "", {0, 174, 84, 16});

  ButtonPanel = NewPanel(this, "ButtonPanel", {0, 8, 89, 160});
  AcceptButton = PlaceButton(ButtonPanel, NewBoldButton("AcceptButton", "&Accept"), {0, 0, 89, 33});
  CancelButton = PlaceButton(ButtonPanel, NewButton("CancelButton", "Cancel"), {0, 40, 89, 33});
  PrintButton = PlaceButton(ButtonPanel, NewButton("PrintButton", "&Print"), {0, 80, 89, 33});
  HelpButton = PlaceButton(ButtonPanel, NewButton("HelpButton", "&Help"), {0, 120, 89, 33});
  SetEscapeButton(CancelButton);

  ResultsPaintBox = new TPaintBox(this);
  ResultsPaintBox->setObjectName("ResultsPaintBox");
  // Qt may ask for a repaint before the first activation or after deactivation, when Analysis
  // holds no initialised data, so both flags are tested before drawing. The last argument is false
  // for the screen and true when PrintButtonClick draws the same view.
  ResultsPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (!paintEnabled_ || !initialised_) return;
    tPaintMessages quiet;
    Analysis.DrawNumericView(canvas.Width(), canvas.Height(), canvas, false);
  };
  // Sends the picture's mouse events through eventFilter, where a button release moves the graph's
  // cursor.
  ResultsPaintBox->installEventFilter(this);
  DesiredPaintBox = new TPaintBox(this);
  DesiredPaintBox->setObjectName("DesiredPaintBox");
  DesiredPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (!paintEnabled_ || !initialised_) return;
    tPaintMessages quiet;
    Analysis.DrawNumericDesiredView(canvas.Width(), canvas.Height(), canvas, MemoShown);
  };
  Memo1 = NewReportMemo(this);
  Memo1->hide();
  EventTimer = new QTimer(this);
  EventTimer->setInterval(1000);
  EventTimer->start();

  // The timer ticks once a second for as long as the form exists, but it touches the label only
  // while a run is being timed. A finished run's text is therefore left standing.
  connect(EventTimer, &QTimer::timeout, this, [this] {
    if (Analysis.Elapsed.Running) MovementTimerLabel->setText(QString::fromStdString(Analysis.Elapsed.Seconds()));
  });
  connect(AcceptButton, &QPushButton::clicked, this, &TGeoRCstableNumericalForm::AcceptButtonClick);
  // Clears Accepted, the flag the opener reads, before closing, so a cancelled form never reports
  // revised pivots.
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Accepted = false;
    CloseForm();
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { platform::ShowMessage("Help NYI"); });
  connect(PrintButton, &QPushButton::clicked, this, &TGeoRCstableNumericalForm::PrintButtonClick);
  connect(SideRadioGroup, &TRadioGroup::Click, this, &TGeoRCstableNumericalForm::SideRadioGroupClick);
  connect(SolverRadioGroup, &TRadioGroup::Click, this, [this] {
    if (userControl_) Analysis.SolverOption = SolverRadioGroup->ItemIndex();
  });
  ConnectRideControls(this, Analysis, {RideMinEdit, RideMaxEdit, RideValueEdit, RideScrollBar}, userControl_);
  connect(CalculateRangeButton, &QPushButton::clicked, this, &TGeoRCstableNumericalForm::CalculateRangeButtonClick);
  connect(AlteredRangeButton, &QPushButton::clicked, this, &TGeoRCstableNumericalForm::AlteredRangeButtonClick);
  for (const auto& [edit, right] : {std::pair{&DesiredUpperLengthLeftEdit, false}, std::pair{&DesiredUpperLengthRightEdit, true}}) {
    // The edit's pointer is copied out of the member and captured by value, since the loop
    // variables are gone by the time the signal fires. The side is captured with an initialiser
    // because older C++ standards do not allow a structured binding to be captured directly.
    TNumberEdit* e = *edit;
    connect(e, &TNumberEdit::ValueEdited, this, [this, e, right = right](double value) {
      if (!userControl_) return;
      // A length that Analysis refuses turns the field red and ends the handler, so the desired
      // points on show stay as they were.
      if (!Analysis.SetDesiredUpperLength(right, value)) return e->SetBackground(Qt::red);
      ShowDesiredIfAltered();
    });
  }
  connect(DesiredSolveLeftButton, &QPushButton::clicked, this, [this] { DesiredSolveClick(false); });
  connect(DesiredSolveRightButton, &QPushButton::clicked, this, [this] { DesiredSolveClick(true); });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!userControl_) return;
    // Zero and negative scales are refused with a red field, and DrawMultiple keeps its last
    // accepted value.
    if (value <= 0.0) return MultipleEdit->SetBackground(Qt::red);
    Analysis.DrawMultiple = value;
    DrawPlot();
  });
  // Qt emits clicked for the user's action and not for setChecked, so clearing the boxes in
  // FormActivate does not run this handler or those of the other check boxes.
  connect(WiderResultsCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
    if (!userControl_) return;
    Analysis.WiderResults = checked;
    DrawPlot();
  });
  // The trace memo takes its place at the next layout of the form.
  connect(TraceResultsCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
    if (userControl_) Analysis.TraceResults = checked;
  });
  connect(TraceNumbersCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
    if (userControl_) Analysis.TraceTheory = checked;
  });
  connect(MultipleUseOrigCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
    if (userControl_) Analysis.UseOriginal = checked;
  });
  connect(RedrawButton, &QPushButton::clicked, this, [this] { DrawPlot(); });
  connect(Form2Button, &QPushButton::clicked, this, [this] {
    PrepareForm(2);
    CheckFormSize();
    Panels.ShowDynamicPoints(Analysis);
    Panels.ShowDesiredPoints(Analysis);
  });
  // This handler does not test userControl_. FormActivate relies on blocking the group's signals
  // instead when it sets the view back to Results.
  connect(ViewRadioGroup, &TRadioGroup::Click, this, [this] {
    Analysis.DrawOption = ViewRadioGroup->ItemIndex();
    DrawPlot();
  });
  connect(AnalysisComboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    // currentIndexChanged also fires when code changes the index, so a reset without blocked
    // signals would bring up this message.
    if (!userControl_) {
      platform::ShowMessage("UserControl is FALSE");
      return;
    }
    Analysis.DebugLevel = index;
    DrawPlot();
  });
  connect(FourBarExplainEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!userControl_) return;
    // Zero is accepted and means that no step is being explained; negative values are refused. The
    // cast below drops any fraction.
    if (value < 0.0) return FourBarExplainEdit->SetBackground(Qt::red);
    FourBarExplain = static_cast<int>(value);
    DrawPlot();
  });
  connect(FourBarNextButton, &QPushButton::clicked, this, [this] {
    if (!userControl_) return;
    ++FourBarExplain;
    FourBarExplainEdit->ShowValue(FourBarExplain, QString::fromStdString(" " + std::to_string(FourBarExplain)));
    // Running the current layout again is what opens the memo. In layout 2 the first Next takes
    // the step from 0 to 1, PrepareForm then places the memo and sets MemoShown, and DrawPlot
    // fills it with the report.
    PrepareForm(FormLayout);
    DrawPlot();
  });
  // Has to come after the widgets are created, since it moves, hides and shows several of them
  // through their member pointers.
  CheckFormSize();
}

TGeoRCstableNumericalForm::~TGeoRCstableNumericalForm() {
  // FormDeactivate clears initialised_ after its own Done, so this call runs only for a form
  // destroyed while still active.
  if (initialised_) Analysis.Done();
}

QLabel* TGeoRCstableNumericalForm::LabelNamed(const std::string& name) const {
  const auto found = labels_.find(name);
  return found == labels_.end() ? nullptr : found->second;
}

// Acts on the release and then passes the event on, so the paint box still gets its normal
// handling. Only x is used, as the cursor moves along the graph's horizontal axis.
bool TGeoRCstableNumericalForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ResultsPaintBox && event->type() == QEvent::MouseButtonRelease)
    ResultsMouseUp(static_cast<QMouseEvent*>(event)->position().toPoint().x());
  return TDialogForm::eventFilter(watched, event);
}

// Brings the form back to its starting state each time it is shown. Both flags go down first, so
// that filling the controls neither counts as user input nor paints half-prepared data, and
// userControl_ comes back only at the very end.
void TGeoRCstableNumericalForm::FormActivate() {
  userControl_ = false;
  paintEnabled_ = false;
  Accepted = false;
  setWindowTitle(QString::fromStdString("Stable Roll Center: Numeric method analysis of " + Record.Description));
  platform::InOneBox([this] {
    SayIfNotDoubleAarm(Record);
    // An activation without a deactivation in between would otherwise call Init twice in a row;
    // this keeps one Done for each Init.
    if (initialised_) Analysis.Done();
    Analysis.Init(tRcForm::Numeric, Record);
    initialised_ = true;
    ResultsPaintBox->CanvasFont = DesiredPaintBox->CanvasFont = Font;
    {
      // The blockers last until the end of this inner block. Without them the combo box could show
      // its message and the scroll bar could send its value on while the form is still being
      // filled.
      const QSignalBlocker side(SideRadioGroup), view(ViewRadioGroup), solver(SolverRadioGroup),
          combo(AnalysisComboBox), ride(RideScrollBar);
      SideRadioGroup->SetItemIndex(0);
      ViewRadioGroup->SetItemIndex(0);
      SolverRadioGroup->SetItemIndex(1);
      AnalysisComboBox->setCurrentIndex(0);
      // The ride the analyses use, shown as it is.
      RideScrollBar->setRange(-200, 200);
      // The bar counts hundredths: 100 goes with the ride of 1.0 set below, and its ends, -200 and
      // 200, with the limits -2.0 and 2.0.
      RideScrollBar->setValue(100);
    }
    // Set directly because the scroll bar's signal was blocked and could not deliver the value.
    // Bar, edit and Analysis must agree on 1.0 here.
    Analysis.RideMovement = 1.0;
    RideMinEdit->ShowValue(-2.0, " -2.0");
    RideMaxEdit->ShowValue(2.0, "  2.0");
    RideValueEdit->ShowValue(1.0, QString::fromStdString(FixedPointText(1.0, 6, 2)));
    MultipleEdit->ShowValue(100.0, "  100");
    for (QCheckBox* box : {WiderResultsCheckBox, TraceResultsCheckBox, TraceNumbersCheckBox, MultipleUseOrigCheckBox})
      box->setChecked(false);
    FourBarExplain = 0;
    FourBarExplainEdit->ShowValue(0, " 0");
    MemoShown = false;
    CheckFormSize();
    PrepareForm(0);
    paintEnabled_ = true;
    // Must precede the rest of this block, which reads the lengths of both sides and fills the
    // panels from the results.
    Analysis.PerformAnalysis(Record);
    // A lower arm without front-view length cannot be turned to a ride.
    if (Analysis.Right.OrigLowerLength == 0.0 || Analysis.Left.OrigLowerLength == 0.0) {
      Analysis.AnalysisRefused = true;
      platform::ShowMessage("GeoRCstableNumericalUnit  The lower A-arm has no length in the front view: its ball "
                            "joint lies on its pivot axis. The ride range cannot be calculated.");
    }
    Panels.ShowStaticPoints(Analysis);
    Panels.ShowDerivatives(Analysis);
    for (const bool right : {true, false}) {
      tRcSide& s = Analysis.SideOf(right);
      // Remembers the length the analysis started from, before the user or a solve changes
      // DesiredUpperLength. Here s is a reference, so the value is stored in Analysis itself.
      s.DesiredBase = s.DesiredUpperLength;
      (right ? OriginalValueRightLabel : OriginalValueLeftLabel)->setText(QString::fromStdString(ResultText10(s.OrigUpperLength)));
      (right ? DesiredUpperLengthRightEdit : DesiredUpperLengthLeftEdit)
          ->ShowValue(s.DesiredUpperLength, QString::fromStdString(ResultText10(s.DesiredUpperLength)));
    }
  });
  userControl_ = true;
}

// Stops painting before Analysis is closed down, then clears initialised_ so that neither the
// destructor nor the next activation calls Done a second time.
void TGeoRCstableNumericalForm::FormDeactivate() {
  paintEnabled_ = false;
  if (initialised_) Analysis.Done();
  initialised_ = false;
}

// Fits the panels and pictures to the window's present size. The visible widgets depend on
// TraceResults and HaveRangeResults, so the range buttons call it again once their calculation is
// over.
void TGeoRCstableNumericalForm::CheckFormSize() {
  const bool was = paintEnabled_;
  paintEnabled_ = false;
  // Both panels keep a fixed distance from the right edge: at a width of 1280 the buttons start at
  // 1184 and the scale panel at 1097.
  ButtonPanel->move(width() - 96, 8);
  MultiplePanel->move(width() - 183, 8);
  Memo1->hide();
  // Halves the width after 31 is set aside for margins: 1280 gives (1280 - 31) / 2 = 624 in whole
  // numbers. The max calls stop a very small window from producing negative sizes.
  const int w = std::max(0, (width() - 31) / 2), h = RoundUpToEven(std::max(0, height() - 327));
  // The memo and the desired picture share the left half. TraceResults decides which one gets it,
  // and the other is hidden.
  QWidget* left = Analysis.TraceResults ? static_cast<QWidget*>(Memo1) : DesiredPaintBox;
  (Analysis.TraceResults ? static_cast<QWidget*>(DesiredPaintBox) : Memo1)->hide();
  left->setGeometry(8, kPictureTop, std::max(0, w - 8), h);
  left->show();
  ResultsPaintBox->setVisible(Analysis.HaveRangeResults);
  if (Analysis.HaveRangeResults) ResultsPaintBox->setGeometry(w + 8, kPictureTop, w, h);
  // Painting ends up enabled whenever Analysis is initialised, even if it was off on entry. A
  // caller that needs it off must switch it off again after this call.
  paintEnabled_ = was || initialised_;
}

// Chooses which controls layout n shows. A number outside 0 to 2 is reported and leaves the
// current layout unchanged; 0 and 1 hide the memo and four-bar controls and differ only in how
// Panels places the points.
void TGeoRCstableNumericalForm::PrepareForm(int n) {
  if (n < 0 || n > 2) {
    platform::ShowMessage("PrepareForm( " + std::to_string(n) + " ) is not defined.");
    return;
  }
  FormLayout = n;
  MultipleFormNumberLabel->setText(QString::fromStdString("Form " + std::to_string(n)));
  Panels.Place(n, Analysis.ShowLeft(), Analysis.ShowRight());
  MovementPanel->show();
  if (n < 2) {
    FourBarPanel->hide();
    Memo1->hide();
    return;
  }
  Memo1->setVisible(Analysis.TraceResults);
  FourBarPanel->show();
  if (FourBarExplain > 0) {
    const int w = std::max(0, (width() - 31) / 2), h = RoundUpToEven(std::max(0, height() - 327));
    Memo1->setGeometry(8, kPictureTop, std::max(0, w - 16), h);
    Memo1->show();
    // Nothing but the next activation resets this flag. Until then, each DrawPlot with a linkage
    // in view rewrites the memo with its report.
    MemoShown = true;
  }
}

// Copies the analysis texts to the labels of the same name. Names without a label on this form are
// skipped, and labels without a new text keep the old one.
void TGeoRCstableNumericalForm::ShowLabels() {
  for (const auto& [name, text] : Analysis.Labels)
    if (QLabel* l = LabelNamed(name)) l->setText(QString::fromStdString(text));
}

void TGeoRCstableNumericalForm::ShowMemo() {
  // An empty memo leaves the lines already on show in place.
  if (!Analysis.Memo.empty()) ShowLines(*Memo1, Analysis.Memo);
}

void TGeoRCstableNumericalForm::ShowDesiredIfAltered() {
  if (Analysis.HaveAlterResults) Panels.ShowDesiredPoints(Analysis);
}

// update() only queues a repaint, so the drawing itself happens later in the OnPaint callbacks.
// The four-bar report, in contrast, is written to the memo at once.
void TGeoRCstableNumericalForm::DrawPlot() {
  if (!paintEnabled_ || !initialised_) return;
  ResultsPaintBox->update();
  DesiredPaintBox->update();
  // The detail report of the linkage shown, while the memo is the four-bar's.
  const int project = Analysis.NumericReportProject();
  // A negative project means that the chosen view has no linkage to report on. This test must come
  // before the cast to an unsigned index below.
  if (!MemoShown || project < 0) return;
  std::vector<std::string> lines;
  Analysis.FourBars[static_cast<std::size_t>(project)].Show4barDetails(lines, FourBarReportGoal(tRcForm::Numeric, 0.0));
  ShowLines(*Memo1, lines);
}

// The order after the run matters: CheckFormSize reveals the results box once there are results,
// DrawPlot repaints it, and ShowMemo comes last because DrawPlot may have put the four-bar report
// in the same memo.
void TGeoRCstableNumericalForm::CalculateRangeButtonClick() {
  platform::InOneBox([this] {
    if (Analysis.HaveRangeResults)
      platform::ShowMessage(platform::Lines({"HaveRangeResults is TRUE", "The Range calculations have already been done."}));
    Analysis.BeginRun();
    Analysis.DoRangeCalculation(false);
  });
  CheckFormSize();
  DrawPlot();
  ShowMemo();
}

void TGeoRCstableNumericalForm::AlteredRangeButtonClick() {
  // Painting stays off during the run, so a repaint cannot draw results that are only partly
  // recalculated.
  paintEnabled_ = false;
  platform::InOneBox([this] { Analysis.AlteredRange(); });
  paintEnabled_ = true;
  CheckFormSize();
  DrawPlot();
  Panels.ShowDesiredPoints(Analysis);
  ShowLabels();
  ShowMemo();
  MovementTimerLabel->setText(QString::fromStdString("Alter " + Analysis.Elapsed.Stop()));
}

// Only a successful solve changes the length field and the desired points. Labels, memo and
// pictures are refreshed either way, so what a failed search reports is shown too.
void TGeoRCstableNumericalForm::DesiredSolveClick(bool right) {
  if (!userControl_) return;
  bool accepted = false;
  platform::InOneBox([&] { accepted = Analysis.SolveDesiredLength(right); });
  if (accepted) {
    const double length = Analysis.SideOf(right).DesiredUpperLength;
    // The field shows the length as formatted text. Writing it quietly keeps the edit's handler
    // from storing that value back as if the user had typed it.
    Quietly([&] {
      (right ? DesiredUpperLengthRightEdit : DesiredUpperLengthLeftEdit)
          ->ShowValue(length, QString::fromStdString(RealToText7(length)));
    });
    ShowDesiredIfAltered();
  }
  ShowLabels();
  ShowMemo();
  DrawPlot();
}

void TGeoRCstableNumericalForm::SideRadioGroupClick() {
  if (!userControl_) return;
  Analysis.ShowSide = SideRadioGroup->ItemIndex();
  // Index 0 is both sides, 1 left and 2 right, so this is true for Left alone and false for Both
  // as well as Right.
  Analysis.LeftSideChosen = Analysis.ShowSide == 1;
  PrepareForm(FormLayout);
  ShowDesiredIfAltered();
  if (Analysis.HaveRangeResults) DrawPlot();
}

void TGeoRCstableNumericalForm::ResultsMouseUp(int x) {
  // The cursor's note goes beside the graph, not into a box.
  ErrorLabel->setText(QString::fromStdString(Analysis.MoveCursor(x)).replace('\n', "  "));
  DrawPlot();
}

void TGeoRCstableNumericalForm::AcceptButtonClick() {
  // With no solved length on either side there is nothing to offer: the form stays open
  // for the Solve its message names, with the ranges already calculated.
  const bool nothingToOffer = !RevisedUpperPivots(Analysis, true).Valid && !RevisedUpperPivots(Analysis, false).Valid;
  Accepted = AcceptIntoRecord(Analysis, Record);
  if (nothingToOffer) return;
  CloseForm(Accepted ? QDialog::Accepted : QDialog::Rejected);
}

// Screen painting is held back while Analysis draws for the printer, then put back as it was. The
// redraw follows only if painting was on, as DrawPlot would do nothing otherwise.
void TGeoRCstableNumericalForm::PrintButtonClick() {
  const bool was = paintEnabled_;
  paintEnabled_ = false;
  PrintRollCentrePicture(this, *Memo1, MemoShown, Font, [this](platform::Canvas& canvas, int w, int h) {
    Analysis.DrawNumericView(w, h, canvas, true);
  });
  paintEnabled_ = was;
  if (was) DrawPlot();
}

#include "moc_stable_numeric_form.cpp"
