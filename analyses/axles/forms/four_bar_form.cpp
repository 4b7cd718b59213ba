/*
 * Builds the dialog in code and keeps a single four-bar model, bar_, which the edits, the scroll
 * bar and the check box change and the labels and both paint boxes read. Activation renews the
 * model, loads Inputs and runs Recompute, then Simulate. After that a typed or scrolled angle
 * changes only Theta and runs Simulate, while the base option goes through both steps again.
 * ready_ is false while the form fills itself, and during that time the handlers and the painting
 * do nothing.
 */
#include "analyses/axles/forms/four_bar_form.h"

#include <cmath>
#include <numbers>
#include <QSignalBlocker>

#include "analyses/axles/forms/axle_edits.h"
#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"

namespace {

constexpr int kFormWidth = 760, kFormHeight = 560;
constexpr int kHelpTopic = 3730;
// Pixels. The data panel is 6 * 22 = 132 high from y = 8, so it ends at 140, and FormResize starts
// the paint boxes at a fixed 160: taller rows would mean moving them too.
constexpr int kRow = 22, kCaption = 90, kColumn = 170;

QString Text10(double value) { return QString::fromStdString(ResultText10(value)); }

// The scroll bar's position of a rotation in whole degrees: with the base link turned,
// the bar's zero stands 90 positions along.
int BarShift(const axles::tFourBar& bar) { return bar.Base ? 90 : 0; }
// Rounds to the nearest whole degree before shifting: -30.4 gives -30, or 60 with the base link
// turned, where the bar's range stands for rotations of -180 to 0.
int BarPosition(const axles::tFourBar& bar, double degrees) {
  return static_cast<int>(std::lround(degrees)) + BarShift(bar);
}

}  // namespace

TGeo4barForm::TGeo4barForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("Geo4barForm");
  setWindowTitle("4-Bar Analysis");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(640, 480);
  HelpContext = kHelpTopic;

  DataPanel = NewPanel(this, "DataPanel", {8, 8, kCaption + 2 * kColumn + 8, 6 * kRow});
  NewLabel(DataPanel, "", "Horizontal Instant Center", {kCaption, 0, kColumn, kRow});
  NewLabel(DataPanel, "", "Vertical Instant Center", {kCaption + kColumn, 0, kColumn, kRow});
  const char* rows[3] = {"Static", "Dynamic", "Simulation"};
  std::array<QLabel*, 6> values{};
  // The order is the loop's index 2 * r + k: Dynamic is row 1 and vertical is column 1, so
  // DynamicVertLabel is 3. The assignments after the loop rely on the same order.
  const char* names[6] = {"StaticHorizLabel", "StaticVertLabel",    "DynamicHorizLabel",
                          "DynamicVertLabel", "SimulateHorizLabel", "SimulateVertLabel"};
  for (int r = 0; r < 3; ++r) {
    NewLabel(DataPanel, "", rows[r], {0, (r + 1) * kRow, kCaption, kRow});
    for (int k = 0; k < 2; ++k)
      values[2 * r + k] = NewLabel(DataPanel, names[2 * r + k], "",
                                   {kCaption + k * kColumn, (r + 1) * kRow, kColumn - 8, kRow}, tLabelFont::Fixed);
  }
  StaticHorizLabel = values[0], StaticVertLabel = values[1], DynamicHorizLabel = values[2];
  DynamicVertLabel = values[3], SimulateHorizLabel = values[4], SimulateVertLabel = values[5];
  NewLabel(DataPanel, "", "Rotation angle", {0, 4 * kRow + 4, kCaption, kRow});
  SimulateEdit = NewEdit(DataPanel, "SimulateEdit", {kCaption, 4 * kRow + 4, 70, kRow});
  SimulateScrollBar = new QScrollBar(Qt::Horizontal, DataPanel);
  SimulateScrollBar->setObjectName("SimulateScrollBar");
  // One position is one degree. setValue clamps to this range, so a typed rotation beyond it
  // leaves the bar at its end while Theta takes the full value.
  SimulateScrollBar->setRange(-90, 90);
  SimulateScrollBar->setGeometry(kCaption + 78, 4 * kRow + 4, 2 * kColumn - 86, kRow);

  ButtonPanel = NewPanel(this, "ButtonPanel", {kFormWidth - 96, 8, 89, 150});
  DoneButton = new QPushButton("&Done", ButtonPanel);
  DoneButton->setObjectName("DoneButton");
  DoneButton->setGeometry(0, 0, 80, 25);
  BaseCheckBox = new QCheckBox("&Base", ButtonPanel);
  BaseCheckBox->setObjectName("BaseCheckBox");
  BaseCheckBox->setGeometry(0, 32, 80, 22);
  NewLabel(ButtonPanel, "", "&Multiple", {0, 58, 80, 18});
  MultipleEdit = NewEdit(ButtonPanel, "MultipleEdit", {0, 78, 80, 22});
  HelpButton = new QPushButton("&Help", ButtonPanel);
  HelpButton->setObjectName("HelpButton");
  HelpButton->setGeometry(0, 108, 80, 25);
  SetCancelButton(DoneButton);
  SetEscapeButton(DoneButton);

  OrigPaintBox = new TPaintBox(this);
  OrigPaintBox->setObjectName("OrigPaintBox");
  AnalPaintBox = new TPaintBox(this);
  AnalPaintBox->setObjectName("AnalPaintBox");
  // The view is captured by value, since the loop's pair is gone when the box paints. Its number
  // also picks the drawing unit, so it must stay below 2.
  for (const auto& [box, view] :
       {std::pair{OrigPaintBox, axles::tFourBarView::Linkage}, std::pair{AnalPaintBox, axles::tFourBarView::Analysis}})
    box->OnPaint = [this, shown = view](platform::Canvas& canvas) {
      if (ready_)
        axles::DrawFourBarView(bar_, shown, units_[static_cast<std::size_t>(shown)], canvas, canvas.Width(),
                               canvas.Height());
    };

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { platform::ShowMessage("Help NYI"); });
  // clicked is not emitted by setChecked, so clearing the box in FormActivate does not reach this
  // handler.
  connect(BaseCheckBox, &QCheckBox::clicked, this, &TGeo4barForm::BaseCheckBoxClick);
  connect(SimulateEdit, &TNumberEdit::ValueEdited, this, &TGeo4barForm::SimulateEditChange);
  // valueChanged also comes from setValue in code, which is why the bar's signals are blocked
  // wherever the form moves it.
  connect(SimulateScrollBar, &QScrollBar::valueChanged, this, &TGeo4barForm::SimulateScrollBarChange);
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, &TGeo4barForm::MultipleEditChange);
}

void TGeo4barForm::FormActivate() {
  ready_ = false;
  OrigPaintBox->CanvasFont = AnalPaintBox->CanvasFont = Font;
  BaseCheckBox->setChecked(false);
  bar_ = {};
  axles::SetFourBarInputs(bar_, Inputs);
  // This only shows 100. Nothing here passes it to bar_.Multiple, so the model's own starting
  // scale has to agree with it.
  MultipleEdit->ShowValue(100, "  100.0");
  for (auto& unit : units_) unit.Init(false);
  FormResize();
  Recompute();
  Simulate();
  // Set only now, so that the handlers and Simulate's repaint stay idle during the filling and
  // both boxes are painted once from a finished model.
  ready_ = true;
  OrigPaintBox->Invalidate();
  AnalPaintBox->Invalidate();
}

void TGeo4barForm::FormDeactivate() {
  // Cleared before the units are released, so that a late paint cannot draw with them.
  ready_ = false;
  for (auto& unit : units_) unit.Done();
}

// The rotation shown in the edit and on the bar without running their handlers.
void TGeo4barForm::ShowRotation(double degrees) {
  SimulateEdit->ShowValue(degrees, QString::fromStdString(RealToText7(degrees)));
  // Unblocked, the bar would send its whole degrees back through SimulateScrollBarChange, and a
  // start angle of 12.6 would turn into 13 in both the edit and Theta.
  const QSignalBlocker block(SimulateScrollBar);
  SimulateScrollBar->setValue(BarPosition(bar_, degrees));
}

// Each distance is taken from point A of its own position, static or current. The simulation row
// is not touched and the rotation shown goes back to the start angle, so callers run Simulate
// next.
void TGeo4barForm::Recompute() {
  axles::RecomputeFourBar(bar_);
  ShowRotation(bar_.StartAngle);
  const t3Dpoint& a = bar_.FrameStatic[axles::tFourBar::A];
  const t3Dpoint& current = bar_.FrameCurrent[axles::tFourBar::A];
  StaticHorizLabel->setText(Text10(axles::CentreDistance(a, bar_.FrameStaticHoriz)));
  StaticVertLabel->setText(Text10(axles::CentreDistance(a, bar_.FrameStaticVert)));
  DynamicHorizLabel->setText(Text10(axles::CentreDistance(current, bar_.FrameDynamicHoriz)));
  DynamicVertLabel->setText(Text10(axles::CentreDistance(current, bar_.FrameDynamicVert)));
}

void TGeo4barForm::Simulate() {
  axles::SimulateFourBar(bar_);
  SimulateHorizLabel->setText(Text10(axles::CentreDistance(bar_.Sim[0], bar_.SimHoriz)));
  SimulateVertLabel->setText(Text10(axles::CentreDistance(bar_.Sim[0], bar_.SimVert)));
  if (ready_) AnalPaintBox->Invalidate();
}

// Base has to be stored before Recompute, because showing the rotation reads it for the bar's
// shift.
void TGeo4barForm::BaseCheckBoxClick() {
  if (!ready_) return;
  bar_.Base = BaseCheckBox->isChecked();
  Recompute();
  Simulate();
}

void TGeo4barForm::SimulateEditChange(double value) {
  if (!ready_) return;
  // The shown angle and Theta have opposite signs: 30 degrees is stored as about -0.5236 radians.
  bar_.Theta = -value * std::numbers::pi / 180.0;
  {
    const QSignalBlocker block(SimulateScrollBar);
    SimulateScrollBar->setValue(BarPosition(bar_, value));
  }
  Simulate();
}

void TGeo4barForm::SimulateScrollBarChange(int position) {
  if (!ready_) return;
  // Undoes the shift of BarPosition: with the base link turned, position 60 is -30 degrees and
  // Theta about 0.5236.
  const double v = position - BarShift(bar_);
  bar_.Theta = -v * std::numbers::pi / 180.0;
  SimulateEdit->ShowValue(v, QString::fromStdString(RealToText7(v)));
  Simulate();
}

// A scale below 1 percent is refused like a text.
void TGeo4barForm::MultipleEditChange(double value) {
  // The comparison is false for a NaN too. The scale affects the drawing alone, so nothing is
  // computed again.
  if (!ready_ || !TakeTypedValue(*MultipleEdit, value >= 1.0)) return;
  bar_.Multiple = value;
  OrigPaintBox->Invalidate();
  AnalPaintBox->Invalidate();
}

void TGeo4barForm::FormResize() {
  ButtonPanel->move(width() - 96, ButtonPanel->y());
  // At 760 by 560 each box is 364 wide and 352 high, the second starting at x = 380, 8 past the
  // first. The lower bound of 0 keeps a very small window from giving negative sizes.
  const int w = std::max(0, (width() - 31) / 2), h = std::max(0, height() - 208);
  OrigPaintBox->setGeometry(8, 160, w, h);
  AnalPaintBox->setGeometry(w + 16, 160, w, h);
}

#include "moc_four_bar_form.cpp"
