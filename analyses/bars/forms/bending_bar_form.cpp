/*
 * Shows the bending bar's figures in one panel per side and draws the bar in a rear and a plan
 * view. The constructor only builds the controls; FormActivate analyses Record, fills the labels
 * and then sets active_, which lets the views paint and the scale be changed. Both views draw from
 * the same bar_ and multiple_, so a new scale needs only a repaint and no new analysis.
 * ArrangeBendingControls places everything again whenever the form is resized.
 */
#include "analyses/bars/forms/bending_bar_form.h"

#include "core/forms/form_controls.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"

using namespace bars;

namespace {

constexpr int kFormWidth = 1000, kFormHeight = 720;
// The panel must hold a caption and three columns, 4 + 110 + 3 x 90 = 384 wide, and a last row
// that ends at 4 + 6 x 22 + 20 = 156.
constexpr int kPanelWidth = 401, kPanelHeight = 168;
constexpr int kRow = 20, kCaptionWidth = 110, kColumn = 90;

constexpr const char* kRowCaptions[6] = {"Suspension", "dynamic", "Chassis or Bar", "dynamic", "Length of link",
                                         "dynamic"};
// Runs parallel to kRowCaptions. ShowSide fills the labels by these same positions, so a change of
// order has to be made in all three places.
constexpr const char* kRowNames[6] = {"StaticCrank", "DynamicCrank", "StaticBar", "DynamicBar", "StaticLength",
                                      "DynamicLength"};

QString Text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TGeoBendingBarForm::TGeoBendingBarForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoBendingBarForm");
  setWindowTitle("Bending Bar Anti-Roll analysis");
  resize(kFormWidth, kFormHeight);
  HelpContext = 1228;
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(640, 480);

  // Both panels are made at the same spot and are only parted by ArrangeBendingControls.
  auto makePanel = [this](const char* name, const char* title, std::array<QLabel*, 7>& labels, QLabel*& delta) {
    QWidget* panel = NewPanel(this, name, {8, 8, kPanelWidth, kPanelHeight});
    // The labels' object names start with what is left of the panel's name: "RightDataPanel" gives
    // "Right", and its first row becomes "RightStaticCrankLabel".
    const QString side = QString(name).remove("DataPanel");
    NewLabel(panel, "", title, {4, 2, kCaptionWidth, kRow});
    const char* columns[3] = {"X-axis fore-aft", "Y-axis lateral", "Z-axis vertical"};
    for (int c = 0; c < 3; ++c) NewLabel(panel, "", columns[c], {4 + kCaptionWidth + c * kColumn, 2, kColumn, kRow});
    for (int k = 0; k < 6; ++k) {
      const int top = 4 + (k + 1) * 22;
      NewLabel(panel, "", kRowCaptions[k], {4, top, kCaptionWidth, kRow});
      // The four point rows span all three columns, since one label holds X, Y and Z. The two
      // length rows take one column, which leaves room for the difference beside the last.
      labels[static_cast<std::size_t>(k)] = NewLabel(panel, side + kRowNames[k] + "Label", "",
                                                     {4 + kCaptionWidth, top, k < 4 ? 3 * kColumn : kColumn, kRow},
                                                     tLabelFont::Fixed);
    }
    // Sits in the second column of the last row, next to the dynamic length, and is also kept as
    // entry 6 for ShowSide.
    delta = NewLabel(panel, side + "DeltaLabel", "", {4 + kCaptionWidth + kColumn, 4 + 6 * 22, kColumn, kRow},
                     tLabelFont::Fixed);
    labels[6] = delta;
    return panel;
  };
  RightDataPanel = makePanel("RightDataPanel", "Right", right_, RightDeltaLabel);
  LeftDataPanel = makePanel("LeftDataPanel", "Left", left_, LeftDeltaLabel);

  ButtonPanel = NewPanel(this, "ButtonPanel", {kFormWidth - 88, 8, 84, 150});
  DoneButton = new QPushButton("&Done", ButtonPanel);
  DoneButton->setObjectName("DoneButton");
  DoneButton->setGeometry(0, 0, 80, 30);
  NewLabel(ButtonPanel, "MultipleLabel", "&Multiple", {0, 40, 80, 18});
  MultipleEdit = NewEdit(ButtonPanel, "MultipleEdit", {0, 60, 80, 22});
  HelpButton = new QPushButton("&Help", ButtonPanel);
  HelpButton->setObjectName("HelpButton");
  HelpButton->setGeometry(0, 96, 80, 30);

  RearViewPaintBox = new TPaintBox(this);
  RearViewPaintBox->setObjectName("RearViewPaintBox");
  RearViewPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (active_) DrawBendingRearView(bar_, multiple_, rear_, canvas);
  };
  PlanViewPaintBox = new TPaintBox(this);
  PlanViewPaintBox->setObjectName("PlanViewPaintBox");
  PlanViewPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (active_) DrawBendingPlanView(bar_, multiple_, plan_, canvas);
  };
  SetCancelButton(DoneButton);
  SetEscapeButton(DoneButton);

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, &TGeoBendingBarForm::MultipleEditChange);
}

void TGeoBendingBarForm::FormActivate() {
  // Until this is set again at the end, the views paint nothing and MultipleEditChange returns at
  // once, so a half-filled bar_ is not drawn, even while the message below is up.
  active_ = false;
  setWindowTitle(Text("Bending Bar Analysis of " + Record.Suspension_File_Name));
  rear_.Init(Record.Metric_Units);
  plan_.Init(Record.Metric_Units);
  RearViewPaintBox->CanvasFont = PlanViewPaintBox->CanvasFont = Font;
  multiple_ = 100.0;
  // The text must agree with multiple_, because an edit made during activation would not be taken.
  MultipleEdit->ShowValue(100, "  100");
  ArrangeBendingControls();
  bar_ = AnalyseBendingBar(Record);
  ShowSide(bar_.Right, right_);
  ShowSide(bar_.Left, left_);
  // A bar that cannot be placed is said once, here, and its views stay empty.
  if (!bar_.Drawable) platform::ShowMessage(bar_.Problem);
  active_ = true;
  PlanViewPaintBox->Invalidate();
  RearViewPaintBox->Invalidate();
}

void TGeoBendingBarForm::FormDeactivate() {
  rear_.Done();
  plan_.Done();
}

void TGeoBendingBarForm::ShowSide(const tBendingSide& side, const std::array<QLabel*, 7>& labels) {
  const t3Dpoint* points[4] = {&side.StaticCrank, &side.DynamicCrank, &side.StaticBar, &side.DynamicBar};
  for (int k = 0; k < 4; ++k) {
    const t3Dpoint& p = *points[k];
    // The three coordinates are joined without a separator; the number texts' own width and the
    // fixed font keep them under the column headings.
    labels[static_cast<std::size_t>(k)]->setText(Text(ResultText10(p.X) + ResultText10(p.Y) + ResultText10(p.Z)));
  }
  labels[4]->setText(Text(RealToText10(side.StaticLength)));
  labels[5]->setText(Text(ResultText10(side.DynamicLength)));
  labels[6]->setText(Text(ResultText10(side.Difference)));
}

// Any number is a scale, as the drawing takes it; a text that is not one only turns red.
void TGeoBendingBarForm::MultipleEditChange(double value) {
  if (!active_) return;
  multiple_ = value;
  RearViewPaintBox->Invalidate();
  PlanViewPaintBox->Invalidate();
}

void TGeoBendingBarForm::ArrangeBendingControls() {
  const int w = width(), h = height();
  // Moved first, because its left edge decides below whether the data panels fit side by side.
  ButtonPanel->move(w - 88, ButtonPanel->y());
  int top = 0;
  // The two panels need 802, so they stand side by side once the form is wider than 922. The views
  // then start at 8 + 168 + 8 = 184; stacked, the second panel ends at 352 and the views start at
  // 368.
  if (RightDataPanel->width() + LeftDataPanel->width() < ButtonPanel->x() - 32) {
    LeftDataPanel->move(8, 8);
    RightDataPanel->move(LeftDataPanel->width() + 16, 8);
    top = 184;
  } else {
    RightDataPanel->move(8, 8);
    LeftDataPanel->move(8, RightDataPanel->height() + 16);
    top = 368;
  }
  // At 1000 x 720 each view is 477 wide and 488 high, the second running from 500 to 977. The
  // floor of zero keeps a small window from giving negative sizes.
  const int v = std::max(0, w / 2 - 23), viewHeight = std::max(0, h - top - 48);
  RearViewPaintBox->setGeometry(8, top, v, viewHeight);
  PlanViewPaintBox->setGeometry(v + 23, top, v, viewHeight);
}

#include "moc_bending_bar_form.cpp"
