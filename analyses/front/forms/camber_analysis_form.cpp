/*
 * Runs a dialog that shows a corner's camber, its ride and roll gains and estimates, with a front
 * view and up to three plots. FormActivate resets the choices and LoadCamberSide fills camber_
 * from Record; after that each handler writes one value into camber_, has the figures that depend
 * on it recomputed, then calls ShowGains for the labels and Redraw for the pictures. Ride and roll
 * can each be typed or scrolled, and camber_ holds the value both controls follow. Code that sets
 * controls turns events_ off first and then restores it, so that handlers do not answer to the
 * program's own changes. FormResize reads the scrub and range flags, so they must be set before it
 * runs.
 */
#include "analyses/front/forms/camber_analysis_form.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "tables/reports/paint_messages.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
// A value of the panel: "N/A" where the centre gives none.
QString Value(double v, int decimals) { return Q(ResultText(v, 8, decimals)); }

QScrollBar* NewBar(QWidget* parent, const char* name, Qt::Orientation orientation, const QRect& bounds) {
  auto* bar = new QScrollBar(orientation, parent);
  bar->setObjectName(name);
  // Positions are hundredths of the bar's maximum; BarPosition and the factor 0.01 in the two
  // scroll handlers rely on this range.
  bar->setRange(-100, 100);
  bar->setGeometry(bounds);
  return bar;
}

QCheckBox* NewCheck(QWidget* parent, const char* name, const QString& caption, const QRect& bounds) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setGeometry(bounds);
  return box;
}

// A scroll position of a value on a bar spanning -maximum to maximum (0 when there is no span).
int BarPosition(double value, double maximum) {
  // Written as a negated comparison so that a NaN maximum is caught along with 0. Otherwise 1 on a
  // maximum of 3 gives 33, and 4 on a maximum of 3 gives 133, held to 100; the clamp comes before
  // the cast to int.
  if (!(std::fabs(maximum) > 0.0)) return 0;
  return static_cast<int>(std::clamp(std::nearbyint(value * 100.0 / maximum), -100.0, 100.0));
}

}  // namespace

// events_ starts false, so no analysis handler acts until FormActivate has filled the controls.
TCamberAnalysisForm::TCamberAnalysisForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("CamberAnalysisForm");
  HelpContext = 3730;
  resize(1000, 700);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(640, 480);

  DataPanel = NewPanel(this, "DataPanel", {8, 8, 569, 200});
  const char* rows[] = {"Half-Track", "Instant Center lateral", "Instant Center height", "Ride Camber", "Roll Camber",
                        "Current Camber", "Estimate Camber"};
  for (int i = 0; i < 7; ++i) NewLabel(DataPanel, "", rows[i], {4, 24 + 24 * i, 150, 16});
  // Columns start at 156 and 256 and rows lie 24 apart from 24, the same step as the captions:
  // column 1, row 3 stands at 256, 96, level with "Ride Camber".
  const auto value = [this](const char* name, int column, int row) {
    return NewLabel(DataPanel, name, "", {156 + 100 * column, 24 + 24 * row, 90, 16}, tLabelFont::Fixed);
  };
  HalfTrackValueLabel = value("HalfTrackValueLabel", 0, 0);
  InsCenYvalueLabel = value("InsCenYvalueLabel", 0, 1);
  InsCenZvalueLabel = value("InsCenZvalueLabel", 0, 2);
  RideCamberValueLabel = value("RideCamberValueLabel", 0, 3);
  RollCamberValueLabel = value("RollCamberValueLabel", 0, 4);
  CurrentValueLabel = value("CurrentValueLabel", 0, 5);
  EstimateValueLabel = value("EstimateValueLabel", 0, 6);
  // The compare column's head ends over the column's right edge and runs left into the
  // head room of the first column (which has none of its own), clear of the ride column.
  QLabel* compareHead = NewLabel(DataPanel, "", "Compare Instant Center", {256, 2, 98, 16});
  // The 4 is slack beyond the measured text. A head 144 wide starts at 202 and ends at 346, the
  // right edge of the compare column; one wider than 190 is stopped at 156 and runs past that edge
  // instead.
  const int headWidth = QFontMetrics(compareHead->font()).horizontalAdvance(compareHead->text()) + 4;
  compareHead->setGeometry(std::max(156, 256 + 90 - headWidth), 2, std::max(98, headWidth), 16);
  CompareICYEdit = NewEdit(DataPanel, "CompareICYEdit", {256, 22, 90, 21});
  CompareICZEdit = NewEdit(DataPanel, "CompareICZEdit", {256, 46, 90, 21});
  CompareRideValueLabel = value("CompareRideValueLabel", 1, 3);
  CompareRollValueLabel = value("CompareRollValueLabel", 1, 4);
  CompareValueLabel = value("CompareValueLabel", 1, 5);
  CompareEstimateLabel = value("CompareEstimateLabel", 1, 6);
  NewLabel(DataPanel, "", "Ride", {356, 2, 60, 16});
  NewLabel(DataPanel, "", "Roll", {440, 2, 60, 16});
  RideEdit = NewEdit(DataPanel, "RideEdit", {356, 22, 78, 21});
  RollEdit = NewEdit(DataPanel, "RollEdit", {440, 22, 78, 21});
  RideScrollBar = NewBar(DataPanel, "RideScrollBar", Qt::Vertical, {356, 48, 18, 140});
  RollScrollBar = NewBar(DataPanel, "RollScrollBar", Qt::Horizontal, {440, 48, 121, 18});
  RangeCheckBox = NewCheck(DataPanel, "RangeCheckBox", "Range", {440, 72, 80, 20});
  ReferenceRadioGroup = NewGroup(DataPanel, "ReferenceRadioGroup", "Reference", {"World", "Chassis"}, {440, 96, 110, 64});

  RangePanel = NewPanel(this, "RangePanel", {600, 8, 290, 200});
  NewLabel(RangePanel, "", "Ride and Roll Range", {4, 2, 200, 16});
  NewLabel(RangePanel, "", "Overall", {110, 20, 80, 16});
  NewLabel(RangePanel, "", "Highlight", {200, 20, 80, 16});
  const char* rangeRows[] = {"Ride Minimum", "Ride Maximum", "Roll Minimum", "Roll Maximum"};
  // Addresses of the members, so that one loop can create and store both columns. The arrays of
  // captions, fields and names must keep the same order.
  TNumberEdit** overall[] = {&RideMinEdit, &RideMaxEdit, &RollMinEdit, &RollMaxEdit};
  TNumberEdit** highlight[] = {&RideRangeMinEdit, &RideRangeMaxEdit, &RollRangeMinEdit, &RollRangeMaxEdit};
  const char* overallNames[] = {"RideMinEdit", "RideMaxEdit", "RollMinEdit", "RollMaxEdit"};
  const char* highlightNames[] = {"RideRangeMinEdit", "RideRangeMaxEdit", "RollRangeMinEdit", "RollRangeMaxEdit"};
  for (int i = 0; i < 4; ++i) {
    NewLabel(RangePanel, "", rangeRows[i], {4, 42 + 26 * i, 100, 16});
    *overall[i] = NewEdit(RangePanel, overallNames[i], {110, 40 + 26 * i, 80, 21});
    *highlight[i] = NewEdit(RangePanel, highlightNames[i], {200, 40 + 26 * i, 80, 21});
  }
  CamberRangeLabel = NewLabel(RangePanel, "CamberRangeLabel", "", {4, 150, 180, 16}, tLabelFont::Fixed);
  RangeDetailsButton = NewButton("RangeDetailsButton", "Details");
  RangeDetailsButton->setParent(RangePanel);
  RangeDetailsButton->setGeometry(200, 146, 75, 25);

  ButtonPanel = NewPanel(this, "ButtonPanel", {0, 8, 90, 260});
  DoneButton = NewBoldButton("DoneButton", "&Done");
  HelpButton = NewButton("HelpButton", "&Help");
  for (QPushButton* b : {DoneButton, HelpButton}) b->setParent(ButtonPanel);
  DoneButton->setGeometry(0, 0, 75, 25);
  // "Right" comes first here, so index 1 means left; LoadCamberSide tests for that index.
  SideRadioGroup = NewGroup(ButtonPanel, "SideRadioGroup", "Side", {"&Right", "&Left"}, {0, 30, 80, 64});
  NewLabel(ButtonPanel, "", "&Multiple", {0, 100, 75, 16});
  MultipleEdit = NewEdit(ButtonPanel, "MultipleEdit", {0, 118, 75, 21});
  ScrubCheckBox = NewCheck(ButtonPanel, "ScrubCheckBox", "Scrub", {0, 146, 75, 20});
  HelpButton->setGeometry(0, 172, 75, 25);
  SetEscapeButton(DoneButton);
  SetCancelButton(DoneButton);

  PaintBox1 = new TPaintBox(this);
  PaintBox2 = new TPaintBox(this);
  PaintBox3 = new TPaintBox(this);
  PaintBox4 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1"), PaintBox2->setObjectName("PaintBox2");
  PaintBox3->setObjectName("PaintBox3"), PaintBox4->setObjectName("PaintBox4");
  // What the wheel's drawing finds (a hub the steered wheel's toe cannot place) goes to
  // the trace: a paint shows no box.
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    // A named local, so that it lasts until DrawFrontView returns; an unnamed temporary would be
    // gone before the drawing began.
    tPaintMessages quiet;
    camber_.DrawFrontView(canvas, scale_);
  };
  PaintBox2->OnPaint = [this](platform::Canvas& canvas) { camber_.DrawRidePlot(canvas); };
  PaintBox3->OnPaint = [this](platform::Canvas& canvas) { camber_.DrawRollPlot(canvas); };
  PaintBox4->OnPaint = [this](platform::Canvas& canvas) { camber_.DrawFourthPlot(canvas); };

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Rejected); });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });
  connect(SideRadioGroup, &TRadioGroup::Click, this, [this] {
    if (events_) LoadCamberSide();
  });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double typed) {
    if (!events_) return;
    // The negated test turns away NaN as well as anything below 1. scale_ then keeps its last
    // accepted value: typing 0.5 after 100 marks the edit red and the picture stays at 100.
    if (!(typed >= 1.0)) return MultipleEdit->SetBackground(Qt::red);
    scale_ = typed;
    Redraw();
  });
  // One handler serves both coordinates through a pointer to member, captured by value since the
  // parameters end with this call. The coordinate is stored before the gains are computed from it,
  // and the range is renewed before ShowGains prints it.
  const auto compare = [this](TNumberEdit* edit, double tCamberAnalysis::* coordinate) {
    connect(edit, &TNumberEdit::ValueEdited, this, [this, coordinate](double typed) {
      if (!events_ || !camber_.Available) return;
      camber_.*coordinate = typed;
      camber_.ComputeCompareGains();
      if (camber_.RangeOn) camber_.ComputeCamberRange();
      ShowGains();
      Redraw();
    });
  };
  compare(CompareICYEdit, &tCamberAnalysis::CompareY);
  compare(CompareICZEdit, &tCamberAnalysis::CompareZ);
  // The typed value is stored as it stands, even beyond the bar's span; the bar then goes to its
  // nearest position, at most to its end.
  const auto position = [this](TNumberEdit* edit, double tCamberAnalysis::* value) {
    connect(edit, &TNumberEdit::ValueEdited, this, [this, value](double typed) {
      if (!events_ || !camber_.Available) return;
      camber_.*value = typed;
      SetScrollBars();
      Estimate();
    });
  };
  position(RideEdit, &tCamberAnalysis::Ride);
  position(RollEdit, &tCamberAnalysis::Roll);
  connect(RideScrollBar, &QScrollBar::valueChanged, this, [this](int at) {
    if (!events_ || !camber_.Available) return;
    // A vertical bar's value grows downwards, so the sign is turned to make up positive: at -50
    // with RideMax 3 the ride is 1.5.
    camber_.Ride = -at * camber_.RideMax * 0.01;
    RideEdit->ShowValue(camber_.Ride, Q(FixedPointText(camber_.Ride, 8, 3)));
    Estimate();
  });
  connect(RollScrollBar, &QScrollBar::valueChanged, this, [this](int at) {
    if (!events_ || !camber_.Available) return;
    // No change of sign here: right is positive, and 50 with RollMax 3 gives 1.5.
    camber_.Roll = at * camber_.RollMax * 0.01;
    RollEdit->ShowValue(camber_.Roll, Q(FixedPointText(camber_.Roll, 8, 3)));
    Estimate();
  });
  connect(ReferenceRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!events_) return;
    camber_.Reference = ReferenceRadioGroup->ItemIndex() == 1 ? tCamberReference::Chassis : tCamberReference::World;
    Estimate();
  });
  connect(ScrubCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    if (!events_) return;
    camber_.ScrubOn = on;
    // Comes after ScrubOn is stored, because FormResize reads it to choose two or three rows and
    // to show or hide PaintBox4.
    FormResize();
    Redraw();
  });
  connect(RangeCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    if (!events_) return;
    camber_.RangeOn = on;
    SetMinimumSizeWarning(on ? 912 : 640, 480);
    FormResize();
    if (on) {
      // The edits are filled on opening because LoadCamberSide skips them while the range is off.
      // ShowGains comes after the compute, as it prints RangeMin and RangeMax.
      ShowRangeEdits();
      camber_.ComputeCamberRange();
      ShowGains();
    }
    Redraw();
  });
  ConnectRangeEdit(RideMinEdit, &tCamberAnalysis::RideMin);
  ConnectRangeEdit(RideMaxEdit, &tCamberAnalysis::RideMax);
  ConnectRangeEdit(RollMinEdit, &tCamberAnalysis::RollMin);
  ConnectRangeEdit(RollMaxEdit, &tCamberAnalysis::RollMax);
  ConnectRangeEdit(RideRangeMinEdit, &tCamberAnalysis::HighRideMin);
  ConnectRangeEdit(RideRangeMaxEdit, &tCamberAnalysis::HighRideMax);
  ConnectRangeEdit(RollRangeMinEdit, &tCamberAnalysis::HighRollMin);
  ConnectRangeEdit(RollRangeMaxEdit, &tCamberAnalysis::HighRollMax);
  connect(RangeDetailsButton, &QPushButton::clicked, this, [this] {
    platform::ShowMessage("Range details" + std::string(platform::kLineBreak) + "Range min  " +
                          RealToText7(camber_.RangeMin) + platform::kLineBreak + "Range max  " +
                          RealToText7(camber_.RangeMax) + platform::kLineBreak + "Range span " +
                          RealToText7(camber_.RangeMax - camber_.RangeMin));
  });
  FormResize();
}

// Ties an edit to one limit of the range. RideMax and RollMax are also the spans of the scroll
// bars, so the bars are set again: when RollMax goes from 3 to 6 with a roll of 1.5, the bar moves
// from 50 to 25 and the roll itself stays.
void TCamberAnalysisForm::ConnectRangeEdit(TNumberEdit* edit, double tCamberAnalysis::* value) {
  connect(edit, &TNumberEdit::ValueEdited, this, [this, value](double typed) {
    if (!events_ || !camber_.Available) return;
    camber_.*value = typed;
    camber_.ComputeCamberRange();
    SetScrollBars();
    ShowGains();
    Redraw();
  });
}

// Puts the form back to its opening state at each activation: multiple 100, scrub and range off,
// right side, world reference. With events_ off the handlers ignore these settings, so the
// matching fields are set by hand beside the controls.
void TCamberAnalysisForm::FormActivate() {
  events_ = false;
  setWindowTitle(Q("Camber Analysis of " + Record.Suspension_File_Name));
  for (TPaintBox* box : {PaintBox1, PaintBox2, PaintBox3, PaintBox4}) box->CanvasFont = Font;
  scale_ = 100.0;
  MultipleEdit->ShowValue(100.0, "  100.0");
  ScrubCheckBox->setChecked(false);
  RangeCheckBox->setChecked(false);
  // The toggled handlers return early here and would leave the flags of the last session standing.
  // They must be cleared before LoadCamberSide and FormResize, which both read them.
  camber_.ScrubOn = camber_.RangeOn = false;
  SetMinimumSizeWarning(640, 480);
  SideRadioGroup->SetItemIndex(0);
  ReferenceRadioGroup->SetItemIndex(0);
  camber_.Reference = tCamberReference::World;
  // It finds events_ off and leaves it off, so the handlers stay quiet until the last line.
  LoadCamberSide();
  FormResize();
  events_ = true;
}

// Loads the chosen side and shows its values in the labels, edits and bars. It serves both the
// activation, with events off, and a click on the side group, with events on, so it restores the
// state it found rather than switching events on.
void TCamberAnalysisForm::LoadCamberSide() {
  const bool events = events_;
  events_ = false;
  platform::InOneBox([this] { camber_.LoadCamberSide(Record, SideRadioGroup->ItemIndex() == 1); });
  const tCamberAnalysis& c = camber_;
  // The distance from the centre line without its sign, so both sides read as a positive
  // half-track. -99.0 is the mark for no value, which Value turns into the text for a missing
  // figure.
  HalfTrackValueLabel->setText(Value(c.Available ? std::fabs(c.P.Y) : -99.0, 3));
  InsCenYvalueLabel->setText(Value(c.Available ? c.IC.Y : -99.0, 3));
  InsCenZvalueLabel->setText(Value(c.Available ? c.IC.Z : -99.0, 1));
  CompareICYEdit->ShowValue(c.CompareY, Q(FixedPointText(c.CompareY, 8, 3)));
  CompareICZEdit->ShowValue(c.CompareZ, Q(FixedPointText(c.CompareZ, 8, 1)));
  RideEdit->ShowValue(c.Ride, Q(FixedPointText(c.Ride, 8, 3)));
  RollEdit->ShowValue(c.Roll, Q(FixedPointText(c.Roll, 8, 3)));
  // With no analysis there is nothing to type into or scroll. ButtonPanel stays enabled, so the
  // other side can still be chosen and the form closed.
  for (QWidget* w : {static_cast<QWidget*>(DataPanel), static_cast<QWidget*>(RangePanel)}) w->setEnabled(c.Available);
  if (c.RangeOn) ShowRangeEdits();
  SetScrollBars();
  ShowGains();
  events_ = events;
  Redraw();
}

// Writes labels and computes nothing, so callers must bring camber_ up to date first. It can be
// called with no analysis: the gains and estimates then show the mark for no value.
void TCamberAnalysisForm::ShowGains() {
  const tCamberAnalysis& c = camber_;
  const bool on = c.Available;
  RideCamberValueLabel->setText(Value(on ? c.Gains.RideCamber : -99.0, 3));
  RollCamberValueLabel->setText(Value(on ? c.Gains.RollCamber : -99.0, 3));
  CurrentValueLabel->setText(Value(on ? c.Camber : -99.0, 3));
  // Both columns carry the same current camber; they differ in the gains and the estimates.
  CompareValueLabel->setText(Value(on ? c.Camber : -99.0, 3));
  CompareRideValueLabel->setText(Value(on ? c.Compare.RideCamber : -99.0, 3));
  CompareRollValueLabel->setText(Value(on ? c.Compare.RollCamber : -99.0, 3));
  EstimateValueLabel->setText(Value(on ? c.Estimate : -99.0, 3));
  CompareEstimateLabel->setText(Value(on ? c.CompareEstimate : -99.0, 3));
  CamberRangeLabel->setText(Q(RealToText7(c.RangeMin) + " " + RealToText7(c.RangeMax)));
}

// setValue emits valueChanged at once, and with events_ on the handlers would write the rounded
// position back. A typed roll of 1.234 on a maximum of 3 sets the bar to 41, which would come back
// as 1.23.
void TCamberAnalysisForm::SetScrollBars() {
  const bool events = events_;
  events_ = false;
  // A maximum of 0 gives the bar nothing to span.
  RideScrollBar->setEnabled(camber_.Available && std::fabs(camber_.RideMax) > 0.0);
  RollScrollBar->setEnabled(camber_.Available && std::fabs(camber_.RollMax) > 0.0);
  // The minus matches the one in the ride handler; if one changes, so must the other, or the bar
  // would jump to the opposite ride when next moved.
  RideScrollBar->setValue(BarPosition(-camber_.Ride, camber_.RideMax));
  RollScrollBar->setValue(BarPosition(camber_.Roll, camber_.RollMax));
  events_ = events;
}

// Pairs each edit with the same field that ConnectRangeEdit ties it to in the constructor, so a
// new limit needs an entry in both places.
void TCamberAnalysisForm::ShowRangeEdits() {
  const bool events = events_;
  events_ = false;
  const std::pair<TNumberEdit*, double> edits[] = {
      {RideMinEdit, camber_.RideMin},         {RideMaxEdit, camber_.RideMax},
      {RollMinEdit, camber_.RollMin},         {RollMaxEdit, camber_.RollMax},
      {RideRangeMinEdit, camber_.HighRideMin}, {RideRangeMaxEdit, camber_.HighRideMax},
      {RollRangeMinEdit, camber_.HighRollMin}, {RollRangeMaxEdit, camber_.HighRollMax}};
  for (const auto& [edit, v] : edits) edit->ShowValue(v, Q(FixedPointText(v, 7, 1)));
  events_ = events;
}

// The common path for a change of ride, roll or reference. The estimates are renewed first because
// both the labels and the pictures read them from camber_.
void TCamberAnalysisForm::Estimate() {
  camber_.UpdateCamberEstimates();
  ShowGains();
  Redraw();
}

// update() posts a repaint for later rather than painting now, so a handler may call this more
// than once and finish its changes before the boxes draw.
void TCamberAnalysisForm::Redraw() {
  for (TPaintBox* box : {PaintBox1, PaintBox2, PaintBox3, PaintBox4}) box->update();
}

// Front view on the left over about two thirds of the width, plots stacked on the right. It reads
// ScrubOn and RangeOn, so it has to be called whenever one of them changes, not just on a new
// size.
void TCamberAnalysisForm::FormResize() {
  const int W = width(), H = height();
  const int k = (W - 31) / 3;
  const bool fourth = camber_.ScrubOn || camber_.RangeOn;
  // The height below 216, less a margin at the foot, is shared among the rows: at 700 high, two
  // rows get 218 each and three get 145. Each plot is 8 lower than its share, so the last one ends
  // level with the front view.
  const int c = fourth ? 3 : 2, d = std::max(0, (H - 263) / c);
  PaintBox1->setGeometry(8, 216, std::max(0, 2 * k - 16), c * d);
  // At a width of 1000, k is 323: the front view is 630 wide and ends at 638, and the plots start
  // at 654 and are 325 wide.
  const int right = 2 * k + 8, wide = std::max(0, W - 21 - right), high = std::max(0, d - 8);
  PaintBox2->setGeometry(right, 216, wide, high);
  PaintBox3->setGeometry(right, d + 224, wide, high);
  PaintBox4->setGeometry(right, 2 * d + 224, wide, high);
  PaintBox4->setVisible(fourth);
  ButtonPanel->move(W - 96, 8);
  // 521 is 640 less 119, so the panel stops shrinking at a form width of 640. At 660 it is 541,
  // and from 688 on it stays at 569.
  const int panel = W <= 640 ? 521 : std::min(W - 119, 569);
  DataPanel->resize(panel, DataPanel->height());
  // The bar starts at 440, so this leaves 8 at the panel's right edge: 121 wide on a panel of 569,
  // 73 on one of 521.
  RollScrollBar->resize(std::max(20, panel - 448), RollScrollBar->height());
  RangePanel->move(panel + 24, DataPanel->y());
  RangePanel->setVisible(camber_.RangeOn);
}

#include "moc_camber_analysis_form.cpp"
