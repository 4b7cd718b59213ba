/*
 * Shows how a swaybar moves and what it carries between design and the solved position, and lets
 * the user try other bar dimensions. FormActivate resets the state, runs ComputeSwaybarLoad and
 * only then sets active_, so change handlers and paint boxes do nothing before there is a result.
 * Labels and drawings read the shared load_ result, and edits of the bar's dimensions change
 * load_.Rates and refresh the rates alone. The Forces button builds chain_ from Record, after
 * which the tire-load edits work from that stored chain. ArrangeSwaybarLoadForm places the
 * drawings and swaps the three-view drawing with the text listing.
 */
#include "analyses/bars/forms/swaybar_load_form.h"

#include <QSignalBlocker>

#include "analyses/bars/forms/bar_form_controls.h"
#include "core/forms/form_controls.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "views/display_panel_routing.h"
#include "views/springing_panels.h"

using namespace bars;

namespace {

// Starting size only: ArrangeSwaybarLoadForm works from the current width and height.
constexpr int kFormWidth = 1100, kFormHeight = 800;
// The controls are 21 high on a pitch of 23, which leaves 2 pixels between rows.
constexpr int kRow = 23, kCaption = 90, kEdit = 80;

QString Text(const std::string& s) { return QString::fromStdString(s); }
// Eight characters, three decimals.
QString Fixed83(double v) { return QString::number(v, 'f', 3).rightJustified(8); }

}  // namespace

// Builds and connects the controls but computes nothing, because Record and Font are filled in
// after construction. The numbers first appear in FormActivate.
TGeoSwaybarLoadForm::TGeoSwaybarLoadForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoSwaybarLoadForm");
  setWindowTitle("Swaybar Load Analysis");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(640, 480);

  DataPanel = NewPanel(this, "DataPanel", {8, 8, 304, 306});
  int row = 0;
  // Puts a caption and its edit on the current row, then moves row on. The rows built by hand
  // below share the same counter, so the order of these statements is the order on screen.
  const auto edit = [&](const char* name, const char* caption) {
    NewLabel(DataPanel, "", caption, {0, row * kRow, kCaption, 21});
    TNumberEdit* e = NewEdit(DataPanel, name, {kCaption, row * kRow, kEdit, 21});
    ++row;
    return e;
  };
  SwaybarEdit = edit("SwaybarEdit", "Swaybar");
  NewLabel(DataPanel, "", "Twist", {0, row * kRow, kCaption, 21});
  // row++ stands in the last control of a row; the caption before it uses row unchanged. Moving
  // the increment to the caption would drop the value one row below its caption.
  TwistValueLabel = NewLabel(DataPanel, "TwistValueLabel", "", {kCaption, row++ * kRow, 200, 21}, tLabelFont::Fixed);
  OuterEdit = edit("OuterEdit", "&Outer diam");
  InnerEdit = edit("InnerEdit", "&Inner diam");
  ModulusEdit = edit("ModulusEdit", "Modulus");
  LengthEdit = edit("LengthEdit", "&Length");
  NewLabel(DataPanel, "", "&Arm lengths", {0, row * kRow, kCaption, 21});
  LeftArmEdit = NewEdit(DataPanel, "LeftArmEdit", {kCaption, row * kRow, kEdit, 21});
  RightArmEdit = NewEdit(DataPanel, "RightArmEdit", {kCaption + kEdit + 4, row++ * kRow, kEdit, 21});
  NewLabel(DataPanel, "", "Rate", {0, row * kRow, kCaption, 21});
  RateLabel = NewLabel(DataPanel, "RateLabel", "", {kCaption, row++ * kRow, kEdit, 21}, tLabelFont::Fixed);
  NewLabel(DataPanel, "", "Arm Rate", {0, row * kRow, kCaption, 21});
  LeftArmRateLabel = NewLabel(DataPanel, "LeftArmRateLabel", "", {kCaption, row * kRow, kEdit, 21}, tLabelFont::Fixed);
  RightArmRateLabel =
      NewLabel(DataPanel, "RightArmRateLabel", "", {kCaption + kEdit + 4, row++ * kRow, kEdit, 21}, tLabelFont::Fixed);
  ArmLengthLabel = NewLabel(DataPanel, "ArmLengthLabel", "", {0, row++ * kRow, 304, 21}, tLabelFont::Fixed);
  MomentLeftLabel = NewLabel(DataPanel, "MomentLeftLabel", "", {0, row++ * kRow, 304, 21}, tLabelFont::Fixed);
  MomentRightLabel = NewLabel(DataPanel, "MomentRightLabel", "", {0, row++ * kRow, 304, 21}, tLabelFont::Fixed);
  ComputeButton = new QPushButton("Co&mpute", DataPanel);
  ComputeButton->setObjectName("ComputeButton");
  // Twelve rows lie above, so the buttons start at 12 * 23 = 276 and end at 300, inside the
  // panel's height of 306. One more row would push them out.
  ComputeButton->setGeometry(0, row * kRow, 80, 24);
  ApplyButton = new QPushButton("A&pply", DataPanel);
  ApplyButton->setObjectName("ApplyButton");
  ApplyButton->setGeometry(88, row * kRow, 80, 24);

  ButtonPanel = NewPanel(this, "ButtonPanel", {kFormWidth - 88, 8, 84, 470});
  DoneButton = NewColumnButton(ButtonPanel, "DoneButton", "&Done", 0);
  HelpButton = NewColumnButton(ButtonPanel, "HelpButton", "&Help", 34);
  DebugCrossButton = NewColumnButton(ButtonPanel, "DebugCrossButton", "Cross Prod", 68);
  ForcesButton = NewColumnButton(ButtonPanel, "ForcesButton", "&Forces", 102);
  ForcesCheckBox = new QCheckBox("Forces", ButtonPanel);
  ForcesCheckBox->setObjectName("ForcesCheckBox");
  ForcesCheckBox->setGeometry(0, 136, 80, 22);
  VehicleCheckBox = new QCheckBox("&Vehicle", ButtonPanel);
  VehicleCheckBox->setObjectName("VehicleCheckBox");
  VehicleCheckBox->setGeometry(0, 162, 80, 22);
  NewScaleAndSide(ButtonPanel, 190, MultipleEdit, ShowSideRadioGroup);

  const auto box = [this](const char* name) {
    auto* b = new TPaintBox(this);
    b->setObjectName(name);
    return b;
  };
  BarOnePaintBox = box("BarOnePaintBox");
  BarTwoPaintBox = box("BarTwoPaintBox");
  Bar3ViewPaintBox = box("Bar3ViewPaintBox");
  BarFourPaintBox = box("BarFourPaintBox");
  // The paint handlers can be called before activation, when Record and load_ hold nothing to
  // draw, hence the test of active_ in each of the four. The first two draw from Record, the other
  // two from load_.
  BarOnePaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (!active_) return;
    canvas.Rectangle({0, 0, canvas.Width(), canvas.Height()});
    SketchSwaybarMotion(Record, SolvedValuesOfRecord(Record), 1, 1, canvas);
  };
  BarTwoPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (!active_) return;
    canvas.Rectangle({0, 0, canvas.Width(), canvas.Height()});
    SketchSwaybarLoads(Record, 1, 1, canvas);
  };
  Bar3ViewPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (active_) DrawSwaybarThreeViews(load_, side_, multiple_, views_, canvas);
  };
  BarFourPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (active_) DrawBarSection(load_.Rates, multiple_, section_, canvas);
  };
  // Fills the gap between the section drawing, which ends at 6 + 237 = 243, and the three-view
  // drawing, which starts at 320: this panel runs from 246 to 318.
  ForcesPanel = NewPanel(this, "ForcesPanel", {320, 246, 420, 72});
  const auto fixed = [this](const char* name, QRect bounds) {
    return NewLabel(ForcesPanel, name, "", bounds, tLabelFont::Fixed);
  };
  ForcesRightLabel = fixed("ForcesRightLabel", {0, 0, 136, 21});
  ForcesLeftLabel = fixed("ForcesLeftLabel", {140, 0, 136, 21});
  ForceRatioLabel = fixed("ForceRatioLabel", {280, 0, 136, 21});
  NewLabel(ForcesPanel, "", "Tire", {0, 24, 40, 21});
  RightTireEdit = NewEdit(ForcesPanel, "RightTireEdit", {40, 24, 80, 21});
  LeftTireEdit = NewEdit(ForcesPanel, "LeftTireEdit", {124, 24, 80, 21});
  RightDropLabel = fixed("RightDropLabel", {0, 48, 100, 21});
  LeftDropLabel = fixed("LeftDropLabel", {104, 48, 100, 21});
  RightTorqueLabel = fixed("RightTorqueLabel", {208, 48, 100, 21});
  LeftTorqueLabel = fixed("LeftTorqueLabel", {312, 48, 100, 21});
  Memo1 = NewReportMemo(this);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->hide();
  SetCancelButton(DoneButton);
  SetEscapeButton(DoneButton);

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, &TGeoSwaybarLoadForm::HelpButtonClick);
  connect(DebugCrossButton, &QPushButton::clicked, this, &TGeoSwaybarLoadForm::DebugCrossButtonClick);
  connect(ComputeButton, &QPushButton::clicked, this, &TGeoSwaybarLoadForm::ComputeButtonClick);
  connect(ForcesButton, &QPushButton::clicked, this, &TGeoSwaybarLoadForm::ForcesButtonClick);
  // The tire loads are kept in SwaybarTireLoads, which FormActivate shows but does not reset, so a
  // typed load is still there at the next activation.
  connect(RightTireEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (!active_) return;
    SwaybarTireLoads.Right = v;
    ShowTireLoads();
  });
  connect(LeftTireEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (!active_) return;
    SwaybarTireLoads.Left = v;
    ShowTireLoads();
  });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, &TGeoSwaybarLoadForm::MultipleEditChange);
  // The rate goes into Record and nothing is recomputed here. The force chain and the bar-rate
  // dialog receive it with Record when their buttons are pressed.
  connect(SwaybarEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (active_) Record.Swaybar_Rate = v;
  });
  // The handlers below hold a reference into load_, which lives as long as the form. FormActivate
  // assigns a new value to load_ in place, so the reference stays valid; making load_ a pointer to
  // a replaceable object would break it.
  auto& rates = load_.Rates;
  connect(OuterEdit, &TNumberEdit::ValueEdited, this, [this, &rates](double v) { RateEditChange(rates.Outer, v); });
  connect(InnerEdit, &TNumberEdit::ValueEdited, this, [this, &rates](double v) { RateEditChange(rates.Inner, v); });
  // The modulus is typed in millions and stored in full: 29.5 in the edit becomes 29500000 in
  // Rates.Modulus.
  connect(ModulusEdit, &TNumberEdit::ValueEdited, this,
          [this, &rates](double v) { RateEditChange(rates.Modulus, v * 1e6); });
  connect(LengthEdit, &TNumberEdit::ValueEdited, this, [this, &rates](double v) { RateEditChange(rates.Length, v); });
  connect(LeftArmEdit, &TNumberEdit::ValueEdited, this,
          [this, &rates](double v) { RateEditChange(rates.LeftArm, v); });
  connect(RightArmEdit, &TNumberEdit::ValueEdited, this,
          [this, &rates](double v) { RateEditChange(rates.RightArm, v); });
  // The side is picked by its index in the group and concerns only the drawing, so a repaint is
  // enough and nothing is solved again.
  connect(ShowSideRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!active_) return;
    side_ = ShowSideRadioGroup->ItemIndex();
    Bar3ViewPaintBox->Invalidate();
    BarFourPaintBox->Invalidate();
  });
  // ComputeSwaybarLoad reads this box itself, so a change of frame needs a new computation before
  // the redraw.
  connect(VehicleCheckBox, &QCheckBox::toggled, this, [this] {
    if (!active_) return;
    ComputeSwaybarLoad();
    RedrawAll();
  });
  // The memo and the three-view drawing share one rectangle; memoMode_ decides which is visible.
  // Showing the memo does not compute the forces, which is left to the Forces button.
  connect(ForcesCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    if (!active_) return;
    memoMode_ = on;
    ArrangeSwaybarLoadForm();
  });
}

// Expects Record and Font to be filled already. active_ is cleared first because the form can be
// activated again, and the values set below must not be taken for the user's edits.
void TGeoSwaybarLoadForm::FormActivate() {
  active_ = false;
  setWindowTitle(Text("Swaybar Load Analysis of " + Record.Suspension_File_Name));
  // Another attachment gives a warning, not a stop: the analysis goes on with the record as it is.
  if (Record.Attach_Swaybar != 3)
    platform::ShowMessage(platform::Lines(
        {"Attach_Swaybar is " + std::to_string(Record.Attach_Swaybar), "It should be 3 for Lower A-arm"}));
  // Both drawing units are set up for the record's units here and released in FormDeactivate; keep
  // the calls in pairs.
  views_.Init(Record.Metric_Units);
  section_.Init(Record.Metric_Units);
  for (TPaintBox* b : {BarOnePaintBox, BarTwoPaintBox, Bar3ViewPaintBox, BarFourPaintBox}) b->CanvasFont = Font;
  // Must come before the edits are filled, since they show the default diameters and modulus held
  // in the fresh Rates.
  load_ = {};
  OuterEdit->ShowValue(load_.Rates.Outer, Fixed83(load_.Rates.Outer));
  InnerEdit->ShowValue(load_.Rates.Inner, Fixed83(load_.Rates.Inner));
  ModulusEdit->ShowValue(load_.Rates.Modulus / 1e6, " 1.178");
  SwaybarEdit->ShowValue(Record.Swaybar_Rate, Text(RealToText10(Record.Swaybar_Rate)));
  multiple_ = 100.0;
  MultipleEdit->ShowValue(100, "  100");
  side_ = 0;
  memoMode_ = false;
  // Clearing the flag with the chain keeps ShowTireLoads from working out drops and torques from
  // an empty chain.
  forcesComputed_ = false;
  chain_ = {};
  RightTireEdit->ShowValue(SwaybarTireLoads.Right, QString::number(SwaybarTireLoads.Right));
  LeftTireEdit->ShowValue(SwaybarTireLoads.Left, QString::number(SwaybarTireLoads.Left));
  {
    // Blocks the signals while the controls go back to their defaults; the blockers release them
    // at the closing brace.
    const QSignalBlocker s(ShowSideRadioGroup), v(VehicleCheckBox), f(ForcesCheckBox);
    ShowSideRadioGroup->SetItemIndex(0);
    VehicleCheckBox->setChecked(false);
    ForcesCheckBox->setChecked(false);
  }
  // The bar-rate calculator belongs to the forces' area; without it the button says so.
  const bool calculator = AnalysisDialogInstalled("TGeoBarRateForm");
  ComputeButton->setEnabled(calculator);
  ComputeButton->setToolTip(calculator ? "" : "Needs the bar-rate calculator, not built yet.");
  ArrangeSwaybarLoadForm();
  // Runs after the vehicle box is cleared, as it reads that box, and before active_ is set, as it
  // writes to edits whose handlers would otherwise take the values as input.
  ComputeSwaybarLoad();
  active_ = true;
  RedrawAll();
}

void TGeoSwaybarLoadForm::FormDeactivate() {
  views_.Done();
  section_.Done();
}

// Fills load_ and shows every result that depends on the solve. The bars:: prefix is needed,
// because inside the class the plain name finds this method instead of the free function.
void TGeoSwaybarLoadForm::ComputeSwaybarLoad() {
  bars::ComputeSwaybarLoad(Record, VehicleCheckBox->isChecked(), load_);
  // A bar that does not close is reported, yet the labels are still filled from what load_ holds.
  // ForcesButtonClick tests Solved again before it goes further.
  if (!load_.Solved) platform::ShowMessage(load_.NotClosed);
  const tSwaybarSide& r = load_.Right;
  const tSwaybarSide& l = load_.Left;
  TwistValueLabel->setText(Text(ResultText10(load_.TotalTwist)));
  // The length and arm edits are refilled here, so switching the vehicle box replaces the text
  // typed in them.
  LengthEdit->ShowValue(load_.BarLength, Text(RealToText10(load_.BarLength)));
  // Each side shows its static arm, then its dynamic one. The average uses the static arms alone:
  // 10 on the left and 12 on the right give 11.
  ArmLengthLabel->setText(Text("Left" + ResultText10(l.StaticArm) + ResultText10(l.DynamicArm) + "  Right" +
                               ResultText10(r.StaticArm) + ResultText10(r.DynamicArm) + "  Average" +
                               ResultText10((l.StaticArm + r.StaticArm) / 2.0)));
  LeftArmEdit->ShowValue(l.StaticArm, Fixed83(l.StaticArm));
  RightArmEdit->ShowValue(r.StaticArm, Fixed83(r.StaticArm));
  MomentLeftLabel->setText(Text(ResultText10(l.StaticFactor) + ResultText10(l.DynamicFactor)));
  MomentRightLabel->setText(Text(ResultText10(r.StaticFactor) + ResultText10(r.DynamicFactor)));
  ShowRates();
}

void TGeoSwaybarLoadForm::ShowRates() {
  RateLabel->setText(Text(RateText(load_.Rates.Rate)));
  LeftArmRateLabel->setText(Text(RateText(load_.Rates.LeftRate)));
  RightArmRateLabel->setText(Text(RateText(load_.Rates.RightRate)));
}

// value refers to a field of load_.Rates, so the new number must be stored before ComputeBarRates
// reads the whole set. The bar is not solved again; the three rates and the section drawing follow
// the edit.
void TGeoSwaybarLoadForm::RateEditChange(double& value, double taken) {
  if (!active_) return;
  value = taken;
  ComputeBarRates(load_.Rates);
  ShowRates();
  BarFourPaintBox->Invalidate();
}

void TGeoSwaybarLoadForm::MultipleEditChange(double value) {
  // TakeScale decides whether the number can serve as a scale. When it refuses, multiple_ keeps
  // its last accepted value and the drawings stay as they are.
  if (!active_ || !TakeScale(*MultipleEdit, value)) return;
  multiple_ = value;
  Bar3ViewPaintBox->Invalidate();
  BarFourPaintBox->Invalidate();
}

void TGeoSwaybarLoadForm::HelpButtonClick() {
  const tSwaybarSide& r = load_.Right;
  const tSwaybarSide& l = load_.Left;
  // The jig angles as a debugging aid: one box.
  platform::InOneBox([&] {
    platform::ShowMessage(platform::Lines({"Help is NYI or Not-Yet-Implemented",
                                           "The following calculates Jig angles as a debugging aid"}));
    double factor = 0.0;
    // Each call names the side to be measured first and the opposite side second: static right,
    // static left, then the same for the dynamic points. The value in factor is not used
    // afterwards.
    GetJigAngle(r.StaticBar, l.StaticBar, r.StaticBlade, l.StaticBlade, r.StaticAttach, factor, true);
    GetJigAngle(l.StaticBar, r.StaticBar, l.StaticBlade, r.StaticBlade, l.StaticAttach, factor, true);
    GetJigAngle(r.DynamicBar, l.DynamicBar, r.DynamicBlade, l.DynamicBlade, r.DynamicAttach, factor, true);
    GetJigAngle(l.DynamicBar, r.DynamicBar, l.DynamicBlade, r.DynamicBlade, l.DynamicAttach, factor, true);
    // Takes the static and the dynamic points together, again once from each side.
    GetDynamicJigAngle(r.StaticBar, l.StaticBar, r.StaticBlade, l.StaticBlade, r.DynamicBar, l.DynamicBar,
                       r.DynamicBlade, l.DynamicBlade, true);
    GetDynamicJigAngle(l.StaticBar, r.StaticBar, l.StaticBlade, r.StaticBlade, l.DynamicBar, r.DynamicBar,
                       l.DynamicBlade, r.DynamicBlade, true);
  });
}

void TGeoSwaybarLoadForm::DebugCrossButtonClick() {
  platform::InOneBox([this] {
    for (const std::string& text : EffectTexts(load_)) platform::ShowMessage(text);
  });
}

// The dialog gets the record as it stands now, with any rate typed in this form. Nothing is read
// back from it.
void TGeoSwaybarLoadForm::ComputeButtonClick() {
  tAnalysisRequest request;
  request.Record = Record;
  request.Font = Font;
  ShowAnalysisDialog("TGeoBarRateForm", request);
}

// The chain works on the solved points as the solve left them, in the track's frame,
// whatever the vehicle box shows: the frame in which the arms and the bar agree.
void TGeoSwaybarLoadForm::ForcesButtonClick() {
  // Cleared before the test below, so that an unsolved bar does not leave an earlier listing on
  // view.
  Memo1->clear();
  // No forces run through a bar that has no solved place.
  if (!load_.Solved) {
    platform::ShowMessage(load_.NotClosed);
    return;
  }
  platform::InOneBox([this] { ComputeForceChain(Record, chain_); });
  for (const std::string& line : chain_.Listing) Memo1->appendPlainText(Text(line));
  // Joins two numbers and cuts the result at 20 characters to fit one label; anything longer loses
  // its end.
  const auto two = [](double a, double b) { return Text((RealToText10(a) + RealToText10(b)).substr(0, 20)); };
  ForcesRightLabel->setText(two(chain_.Right.MotionRatio, chain_.Right.BarReaction));
  ForcesLeftLabel->setText(two(chain_.Left.MotionRatio, chain_.Left.BarReaction));
  ForceRatioLabel->setText(two(chain_.ForceRatio, chain_.InverseRatio));
  // Must be set before ShowTireLoads, which returns at once while it is false.
  forcesComputed_ = true;
  ShowTireLoads();
}

// Works from the stored chain, so a new tire load costs two short calculations and no new chain.
// Loads typed before the Forces button was pressed are picked up by the call at the end of
// ForcesButtonClick.
void TGeoSwaybarLoadForm::ShowTireLoads() {
  if (!forcesComputed_) return;
  const tTireLoadResult right = TireLoadResult(chain_.Right, SwaybarTireLoads.Right);
  const tTireLoadResult left = TireLoadResult(chain_.Left, SwaybarTireLoads.Left);
  RightDropLabel->setText(Text(RealToText10(right.Drop)));
  RightTorqueLabel->setText(Text(RealToText10(right.Torque)));
  LeftDropLabel->setText(Text(RealToText10(left.Drop)));
  LeftTorqueLabel->setText(Text(RealToText10(left.Torque)));
}

void TGeoSwaybarLoadForm::RedrawAll() {
  for (TPaintBox* b : {BarOnePaintBox, BarTwoPaintBox, Bar3ViewPaintBox, BarFourPaintBox}) b->Invalidate();
}

// Runs on resize, on activation and when the Forces box changes. At 1100 by 800 the two right-hand
// drawings are 361 high, at tops 8 and 392, and the three-view area is 733 by 433.
void TGeoSwaybarLoadForm::ArrangeSwaybarLoadForm() {
  const int w = width(), h = height();
  ButtonPanel->move(w - 88, ButtonPanel->y());
  BarOnePaintBox->setGeometry(w - 344, 8, 241, std::max(0, h / 2 - 39));
  BarTwoPaintBox->setGeometry(w - 344, h / 2 - 8, 241, std::max(0, h / 2 - 39));
  const QRect three(8, 320, std::max(0, w - 367), std::max(0, h - 367));
  Bar3ViewPaintBox->setGeometry(three);
  // A narrow form would give a negative width: at 640, 640 - 687 is -47, which std::max turns into
  // 0, and the section drawing disappears.
  BarFourPaintBox->setGeometry(320, 6, std::max(0, w - 687), 237);
  Memo1->setGeometry(three);
  Memo1->setVisible(memoMode_);
  Bar3ViewPaintBox->setVisible(!memoMode_);
  ListBox1->hide();
}

#include "moc_swaybar_load_form.cpp"
