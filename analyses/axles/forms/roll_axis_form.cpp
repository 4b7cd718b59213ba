/*
 * Builds the dialog's controls in code and shows a roll axis that the axles routines compute into
 * axis_. Activation loads Record into axis_, computes it, writes the labels and sets ready_ last;
 * the paint, option and scale handlers do nothing until then. An option click recomputes and
 * repaints, while a new scale only repaints. If the record has no solid rear axle, activation
 * returns early with ready_ still false, so both views draw nothing and the options have no
 * effect.
 */
#include "analyses/axles/forms/roll_axis_form.h"

#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"

namespace {

constexpr int kFormWidth = 700, kFormHeight = 640;
constexpr int kHelpTopic = 3960, kIcHelpTopic = 4160;
constexpr int kRow = 18, kCaption = 110, kColumn = 90;
// These values index rows_, and the constructor's names and lines arrays follow the same order. A
// row added or moved here must be added or moved in both arrays too.
enum Row {
  LowerLeftChassis,
  LowerLeftAxle,
  LowerRightChassis,
  LowerRightAxle,
  LowerPoint,
  UpperLeftChassis,
  UpperLeftAxle,
  UpperRightChassis,
  UpperRightAxle,
  UpperPoint
};

// Turns a line number into panel pixels: Line(13, kCaption, kColumn + 30) is x 110, y 13 * 18 =
// 234, 120 wide and 18 high.
QRect Line(int row, int x, int width) { return {x, row * kRow, width, kRow}; }

}  // namespace

TGeoRollAxisForm::TGeoRollAxisForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoRollAxisForm");
  setWindowTitle("Live Axle Roll Axis analysis");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(640, 480);
  HelpContext = kHelpTopic;

  // Sixteen rows of height, 0 to 15; the last one holds the two check boxes.
  DataPanel = NewPanel(this, "DataPanel", {8, 8, kCaption + 3 * kColumn + 8, 16 * kRow});
  const char* columns[3] = {"X-axis fore-aft", "Y-axis lateral", "Z-axis vertical"};
  for (int k = 0; k < 3; ++k) NewLabel(DataPanel, "", columns[k], Line(0, kCaption + k * kColumn, kColumn));
  NewLabel(DataPanel, "", "Lower Links", Line(1, 0, kCaption));
  UpperGroupLabel = NewLabel(DataPanel, "UpperGroupLabel", "", Line(7, 0, kCaption));
  // Each row's place in the panel: lower rows from 2, upper rows from 8.
  const int lines[10] = {2, 3, 4, 5, 6, 8, 9, 10, 11, 12};
  const char* names[10] = {"LowerLeftChassis", "LowerLeftAxle", "LowerRightChassis", "LowerRightAxle", "LowerPoint",
                           "UpperLeftChassis", "UpperLeftAxle", "UpperRightChassis", "UpperRightAxle", "UpperPoint"};
  for (int r = 0; r < 10; ++r)
    for (int k = 0; k < 3; ++k)
      rows_[r][k] = NewLabel(DataPanel, QString(names[r]) + "XYZ"[k] + "Label", "",
                             Line(lines[r], kCaption + k * kColumn, kColumn - 6), tLabelFont::Fixed);
  NewLabel(DataPanel, "", "Left", Line(2, 0, kCaption));
  NewLabel(DataPanel, "", "Right", Line(4, 0, kCaption));
  NewLabel(DataPanel, "", "Instant Center", Line(6, 0, kCaption));
  // Kept in a member, unlike the lower captions, because FormActivate hides them when the locator
  // is a single link.
  upperCaptions_ = {NewLabel(DataPanel, "", "Left", Line(8, 0, kCaption)),
                    NewLabel(DataPanel, "", "Right", Line(10, 0, kCaption))};
  UpperPointLabel = NewLabel(DataPanel, "UpperPointLabel", "", Line(12, 0, kCaption));
  NewLabel(DataPanel, "", "Roll Axis", Line(13, 0, kCaption));
  RollAxisSlopeLabel =
      NewLabel(DataPanel, "RollAxisSlopeLabel", "", Line(13, kCaption, kColumn + 30), tLabelFont::Fixed);
  RollAxisPerCntLabel =
      NewLabel(DataPanel, "RollAxisPerCntLabel", "", Line(13, kCaption + kColumn + 36, kColumn), tLabelFont::Fixed);
  RollAxisIntersectLabel =
      NewLabel(DataPanel, "RollAxisIntersectLabel", "", Line(14, kCaption, 3 * kColumn + 8), tLabelFont::Fixed);
  ICCheckBox = new QCheckBox("&IC option", DataPanel);
  ICCheckBox->setObjectName("ICCheckBox");
  ICCheckBox->setGeometry(Line(15, 0, kCaption));
  ICCheckBox->setProperty(kHelpContextProperty, kIcHelpTopic);
  DudiBrevonCheckBox = new QCheckBox("Dudi Brevon", DataPanel);
  DudiBrevonCheckBox->setObjectName("DudiBrevonCheckBox");
  DudiBrevonCheckBox->setGeometry(Line(15, kCaption, kCaption));

  DoneButton = NewButton("DoneButton", "&Done");
  DoneButton->setGeometry(kFormWidth - 88, 8, 75, 25);
  PrintButton = NewButton("PrintButton", "Print");
  PrintButton->setGeometry(kFormWidth - 88, 40, 75, 25);
  GraphicsPanel = NewPanel(this, "GraphicsPanel", {kFormWidth - 88, 72, 80, 100});
  NewLabel(GraphicsPanel, "", "Scale", {0, 0, 75, 18});
  MultipleEdit = new TNumberEdit(GraphicsPanel, TNumberEdit::Kind::WholeNumber);
  MultipleEdit->setObjectName("MultipleEdit");
  MultipleEdit->setGeometry(0, 20, 75, 22);
  HelpButton = new QPushButton("&Help", GraphicsPanel);
  HelpButton->setObjectName("HelpButton");
  HelpButton->setGeometry(0, 50, 75, 25);
  SetCancelButton(DoneButton);
  SetEscapeButton(DoneButton);

  PlanPaintBox = new TPaintBox(this);
  PlanPaintBox->setObjectName("PlanPaintBox");
  SidePaintBox = new TPaintBox(this);
  SidePaintBox->setObjectName("SidePaintBox");
  // Both views take their scale from the plan box.
  for (const auto& [box, view] :
       {std::pair{PlanPaintBox, axles::tRollAxisView::Plan}, std::pair{SidePaintBox, axles::tRollAxisView::Side}})
    box->OnPaint = [this, shown = view](platform::Canvas& canvas) {
      // FormResize gives both boxes the same size, so the plan box's width and height suit the
      // side view as well.
      if (ready_) axles::DrawRollAxisView(axis_, shown, canvas, PlanPaintBox->width(), PlanPaintBox->height());
    };

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(PrintButton, &QPushButton::clicked, this, [] { platform::ShowMessage("Print NYI"); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
  // clicked, unlike toggled, is not emitted by setChecked, so FormActivate can clear the boxes
  // without starting a computation.
  connect(ICCheckBox, &QCheckBox::clicked, this, &TGeoRollAxisForm::OptionClick);
  connect(DudiBrevonCheckBox, &QCheckBox::clicked, this, &TGeoRollAxisForm::OptionClick);
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, &TGeoRollAxisForm::MultipleEditChange);
}

void TGeoRollAxisForm::FormActivate() {
  ready_ = false;
  setWindowTitle(QString::fromStdString("Live Axle Roll Axis analysis of " + Record.Suspension_File_Name));
  // Drops what an earlier activation left before the new record is loaded into it.
  axis_ = {};
  axles::LoadRollAxis(Record, axis_);
  ICCheckBox->setChecked(false);
  DudiBrevonCheckBox->setChecked(false);
  const bool links = axis_.Locator == axles::tLateralLocator::UpperLinks;
  // Any locator other than upper links or a Watts link is captioned as a Panhard rod, here and in
  // the point's caption below.
  UpperGroupLabel->setText(links                                            ? "Upper Links"
                           : axis_.Locator == axles::tLateralLocator::Watts ? "Watts Link"
                                                                            : "Panhard rod");
  UpperPointLabel->setText(links                                            ? "Instant Center"
                           : axis_.Locator == axles::tLateralLocator::Watts ? "Attach-Point"
                                                                            : "Mid-Point");
  // A single lateral link needs two rows only, and Compute puts its ends in the left pair. The
  // right pair and the Left and Right captions are therefore hidden.
  upperCaptions_[0]->setVisible(links);
  upperCaptions_[1]->setVisible(links);
  for (const int r : {UpperRightChassis, UpperRightAxle})
    for (QLabel* label : rows_[r]) label->setVisible(links);
  PlanPaintBox->CanvasFont = SidePaintBox->CanvasFont = Font;
  FormResize();
  // Only a solid axle has a roll axis of its links: any other suspension is refused and
  // nothing is computed.
  if (!Record.RearAxle_Type) {
    platform::ShowMessage("Can only do Force calculations for solid rear axle suspensions.");
    return;
  }
  // An axle that did not close gives a message but does not stop the activation: the computation
  // still runs and its results are shown.
  if (!axis_.Solved) platform::ShowMessage(axis_.NotClosed);
  Compute();
  axis_.Multiple = 100;
  // ready_ is still false here, so this write cannot reach MultipleEditChange's assignment; the
  // line above sets the scale directly, and the two must state the same number.
  MultipleEdit->ShowValue(100, " 100");
  ready_ = true;
  Redraw();
}

// Recomputes axis_ in place from what it already holds, then rewrites the labels. It does not
// reload Record, so the options set by OptionClick stay in force.
void TGeoRollAxisForm::Compute() {
  axles::ComputeRollAxis(axis_);
  const auto show = [this](int row, const t3Dpoint& p) {
    const double v[3] = {p.X, p.Y, p.Z};
    // A coordinate marked as having no value goes through a different formatter from an ordinary
    // number. The test is made per coordinate, so one point can mix both.
    for (int k = 0; k < 3; ++k) rows_[row][k]->setText(QString::fromStdString(IsNoValue(v[k]) ? ResultText(v[k], 8, 3) : BoxText(v[k])));
  };
  const auto& a = axis_;
  show(LowerLeftChassis, a.LowerLeft[0]);
  show(LowerLeftAxle, a.LowerLeft[1]);
  show(LowerRightChassis, a.LowerRight[0]);
  show(LowerRightAxle, a.LowerRight[1]);
  // A point that was not found keeps the text of the last one that was.
  if (a.LowerValid) show(LowerPoint, a.Lower);
  if (a.UpperValid) show(UpperPoint, a.Upper);
  const bool links = a.Locator == axles::tLateralLocator::UpperLinks;
  // Without upper links, the two ends of the locator link take the upper left rows. The upper
  // right rows are still written below, but FormActivate has hidden them.
  show(UpperLeftChassis, links ? a.UpperLeft[0] : a.LocatorLink[0]);
  show(UpperLeftAxle, links ? a.UpperLeft[1] : a.LocatorLink[1]);
  show(UpperRightChassis, a.UpperRight[0]);
  show(UpperRightAxle, a.UpperRight[1]);
  const auto texts = axles::RollAxisTexts(a);
  RollAxisSlopeLabel->setText(QString::fromStdString(texts[0]));
  RollAxisPerCntLabel->setText(QString::fromStdString(texts[1]));
  RollAxisIntersectLabel->setText(QString::fromStdString(texts[2]));
}

void TGeoRollAxisForm::Redraw() {
  PlanPaintBox->Invalidate();
  SidePaintBox->Invalidate();
}

// Serves both check boxes: it reads the two states afresh, so it need not know which one was
// clicked.
void TGeoRollAxisForm::OptionClick() {
  if (!ready_) return;
  axis_.IcOption = ICCheckBox->isChecked();
  axis_.DudiBrevon = DudiBrevonCheckBox->isChecked();
  Compute();
  Redraw();
}

// The scale affects the drawing and none of the labels, so nothing is recomputed.
void TGeoRollAxisForm::MultipleEditChange(double value) {
  if (!ready_) return;
  axis_.Multiple = value;
  Redraw();
}

void TGeoRollAxisForm::FormResize() {
  // The casts give the braced list one element type, without which the loop would not compile.
  // Only x changes, so the controls follow the right edge.
  for (QWidget* control : {static_cast<QWidget*>(DoneButton), static_cast<QWidget*>(PrintButton), GraphicsPanel})
    control->move(width() - 88, control->y());
  // The two views share the height left below the data panel. At 700 by 640, h is (640 - 374) / 2
  // = 133 and w is 669: the plan view covers 312 to 445 and the side view starts at 461, leaving a
  // gap of 16. The limits at zero keep a small window from giving negative sizes.
  const int h = std::max(0, (height() - 374) / 2), w = std::max(0, width() - 31);
  PlanPaintBox->setGeometry(8, 312, w, h);
  SidePaintBox->setGeometry(8, h + 328, w, h);
}

#include "moc_roll_axis_form.cpp"
