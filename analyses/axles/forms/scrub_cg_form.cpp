/*
 * Shows the static and computed places of the tyres, the centre of gravity and the Panhard rod,
 * and draws them with an adjustable sideways slide. Activation fills scrub_ from Record and writes
 * the result labels, which a later slide leaves alone. The slide edit, the scroll bar and the
 * button all go through ShowSlide, which keeps edit and bar in step and hands the amount to
 * SlideScrubCG. ready_ holds back the edit handlers and paint_ the drawing; both are false while
 * loading and after deactivation.
 */
#include "analyses/axles/forms/scrub_cg_form.h"

#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "analyses/axles/forms/axle_edits.h"
#include "analyses/axles/record_values.h"
#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"

namespace {

constexpr int kFormWidth = 800, kFormHeight = 640;
constexpr int kMinimumWidth = 640, kMinimumHeight = 480;
constexpr int kHelpTopic = 1264;
constexpr int kRow = 18, kNameWidth = 180, kValueWidth = 300;
constexpr int kSlideSteps = 200;  // the scroll bar's ends, in hundredths of a length unit

QString Vector10(const t3Dpoint& p) { return QString::fromStdString(axles::ResultVectorText10(p)); }
QString Real10(double v) { return QString::fromStdString(ResultText10(v)); }
// A point with no solved place.
QString NoPoint() { return QString::fromStdString(ResultText10(-99.0) + ResultText10(-99.0) + ResultText10(-99.0)); }

}  // namespace

TGeoScrubCGForm::TGeoScrubCGForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoScrubCGForm");
  HelpContext = kHelpTopic;
  setWindowTitle("Scrub and CG Analysis");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);

  DataPanel = NewPanel(this, "DataPanel", {8, 8, kNameWidth + kValueWidth + 40, 296});
  const auto row = [&](QWidget* panel, int n, const char* caption, const char* name) {
    NewLabel(panel, "", caption, {0, n * kRow, kNameWidth, kRow});
    return NewLabel(panel, name, "", {kNameWidth, n * kRow, kValueWidth, kRow}, tLabelFont::Fixed);
  };
  LeftStatLabel = row(DataPanel, 0, "Left Tire static", "LeftStatLabel");
  LeftDynLabel = row(DataPanel, 1, "Left Tire dynamic", "LeftDynLabel");
  RightStatLabel = row(DataPanel, 2, "Right Tire static", "RightStatLabel");
  RightDynLabel = row(DataPanel, 3, "Right Tire dynamic", "RightDynLabel");
  CGstatLabel = row(DataPanel, 4, "Center Gravity static", "CGstatLabel");
  CGdynLabel = row(DataPanel, 5, "Center gravity dynamic", "CGdynLabel");
  CGvalueLabel = row(DataPanel, 6, "CG shift", "CGvalueLabel");
  NewLabel(DataPanel, "", "Slide Lateral", {0, 7 * kRow + 6, kNameWidth, kRow});
  SlideEdit = NewEdit(DataPanel, "SlideEdit", {kNameWidth, 7 * kRow + 4, 72, 22});
  SlideScrollBar = new QScrollBar(Qt::Horizontal, DataPanel);
  SlideScrollBar->setObjectName("SlideScrollBar");
  SlideScrollBar->setRange(-kSlideSteps, kSlideSteps);
  SlideScrollBar->setGeometry(kNameWidth + 80, 7 * kRow + 6, 120, 18);
  SlideButton = new QPushButton("Slide to CG shift", DataPanel);
  SlideButton->setObjectName("SlideButton");
  SlideButton->setGeometry(kNameWidth + 208, 7 * kRow + 2, 130, 26);

  // The six rod rows have a panel of their own so that FormActivate can show or hide them in one
  // call. It starts at y 162 and is 112 high, which ends at 274, inside the 296 of DataPanel.
  PanhardPanel = NewPanel(DataPanel, "PanhardPanel", {0, 9 * kRow, kNameWidth + kValueWidth, 6 * kRow + 4});
  PanChaStatLabel = row(PanhardPanel, 0, "Panhard Rod chassis static", "PanChaStatLabel");
  PanChaDynLabel = row(PanhardPanel, 1, "Panhard Rod chassis dynamic", "PanChaDynLabel");
  RodValueLabel = row(PanhardPanel, 2, "Rod shoft", "RodValueLabel");
  PanAxleStatLabel = row(PanhardPanel, 3, "Panhard Rod axle static", "PanAxleStatLabel");
  PanAxleDybLabel = row(PanhardPanel, 4, "Panhard Rod axle dynamic", "PanAxleDybLabel");
  AxleValueLabel = row(PanhardPanel, 5, "Axle shift", "AxleValueLabel");

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    // The drawing uses unit_, which is set up in FormActivate and ended in FormDeactivate; paint_
    // confines painting to the time between.
    if (paint_) axles::DrawScrubCG(scrub_, unit_, canvas, canvas.Width(), canvas.Height());
  };

  ButtonPanel = NewPanel(this, "ButtonPanel", {kFormWidth - 96, 8, 89, 160});
  DoneButton = new QPushButton("&Done", ButtonPanel);
  DoneButton->setObjectName("DoneButton");
  DoneButton->setGeometry(0, 0, 89, 33);
  NewLabel(ButtonPanel, "", "&Multiple", {0, 40, 89, kRow});
  MultipleEdit = NewEdit(ButtonPanel, "MultipleEdit", {0, 60, 80, 22});
  HelpButton = new QPushButton("&Help", ButtonPanel);
  HelpButton->setObjectName("HelpButton");
  HelpButton->setGeometry(0, 92, 89, 33);
  SetCancelButton(DoneButton);
  SetEscapeButton(DoneButton);

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, &TGeoScrubCGForm::MultipleEditChange);
  connect(SlideEdit, &TNumberEdit::ValueEdited, this, &TGeoScrubCGForm::SlideEditChange);
  // valueChanged is also emitted when code moves the bar, which is why the form's own setValue
  // calls are wrapped in a QSignalBlocker.
  connect(SlideScrollBar, &QScrollBar::valueChanged, this, &TGeoScrubCGForm::SlideScrollBarChange);
  connect(SlideButton, &QPushButton::clicked, this, &TGeoScrubCGForm::SlideButtonClick);
}

void TGeoScrubCGForm::FormActivate() {
  ready_ = paint_ = false;
  setWindowTitle(QString::fromStdString("Scrub and CG Analysis of " + Record.Suspension_File_Name));
  // Paired with unit_.Done() in FormDeactivate.
  unit_.Init(Record.Metric_Units);
  PaintBox1->CanvasFont = Font;
  MultipleEdit->ShowValue(100, " 100");
  SlideEdit->ShowValue(0, " 0.000");
  {
    const QSignalBlocker block(SlideScrollBar);
    SlideScrollBar->setValue(0);
  }
  axles::LoadScrubCG(Record, scrub_);
  // A rear that did not close is reported, but the dialog still opens with the values that do not
  // depend on the axle.
  if (!scrub_.Closed) platform::ShowMessage(scrub_.NotClosed);
  // What the axle carries has no solved place when it did not close.
  const auto axle = [this](const t3Dpoint& p) { return scrub_.Closed ? Vector10(p) : NoPoint(); };
  LeftStatLabel->setText(Vector10(scrub_.StaticLeftC));
  // The computed tyre places and the rod's axle end go through axle(), which shows three -99.0
  // results when the rear did not close. The centre of gravity and the rod's chassis end are shown
  // either way.
  LeftDynLabel->setText(axle(scrub_.DynamicLeftC));
  RightStatLabel->setText(Vector10(scrub_.StaticRightC));
  RightDynLabel->setText(axle(scrub_.DynamicRightC));
  CGstatLabel->setText(Vector10(scrub_.StaticG));
  CGdynLabel->setText(Vector10(scrub_.DynamicG));
  CGvalueLabel->setText(Real10(scrub_.CGShift));
  PanhardPanel->setVisible(scrub_.Panhard);
  if (scrub_.Panhard) {
    PanChaStatLabel->setText(Vector10(scrub_.StaticI));
    PanChaDynLabel->setText(Vector10(scrub_.DynamicI));
    RodValueLabel->setText(Real10(scrub_.RodShift()));
    PanAxleStatLabel->setText(Vector10(scrub_.StaticJ));
    PanAxleDybLabel->setText(axle(scrub_.DynamicJ));
    // The shift is one number, so an unsolved one is shown as a single -99.0 result instead of
    // three.
    AxleValueLabel->setText(scrub_.Closed ? Real10(scrub_.AxleShift()) : QString::fromStdString(ResultText10(-99.0)));
  }
  FormResize();
  ready_ = paint_ = true;
  PaintBox1->Invalidate();
}

void TGeoScrubCGForm::FormDeactivate() {
  // Both flags drop before unit_ is ended, so that a late paint or edit does not use it.
  ready_ = paint_ = false;
  unit_.Done();
}

void TGeoScrubCGForm::FormResize() {
  ButtonPanel->move(width() - 96, ButtonPanel->y());
  // The picture takes what is left below the data panel: at 800 by 640 it is 769 by 281 and ends
  // at y 593. The limits at zero avoid negative sizes in a small window.
  PaintBox1->setGeometry(8, 312, std::max(0, width() - 31), std::max(0, height() - 359));
}

void TGeoScrubCGForm::MultipleEditChange(double value) {
  // ready_ is tested first, so TakeTypedValue is not called while the form loads. The condition
  // handed to it is a value of at least 1; when it returns false, the last accepted scale stays in
  // force.
  if (!ready_ || !TakeTypedValue(*MultipleEdit, value >= 1.0)) return;
  scrub_.Multiple = value;
  PaintBox1->Invalidate();
}

// The edit, the bar and the button each set the slide; the dialog's own writes into
// the other two are no edits of the user's.
void TGeoScrubCGForm::ShowSlide(double d, bool writeEdit, bool moveBar) {
  // While this is false, SlideEditChange and SlideScrollBarChange return at once, so writing into
  // one control cannot call back into this method.
  ready_ = false;
  if (writeEdit) SlideEdit->ShowValue(d, QString::fromStdString(RealToText7(d)));
  if (moveBar) {
    const QSignalBlocker block(SlideScrollBar);
    // The bar counts hundredths and stops at 200 either way. A slide of 1.234 puts it at 123 and
    // one of 3.5 at its end, yet the picture is slid by the full 1.234 or 3.5, since d itself is
    // passed on below.
    const long position = std::lround(100.0 * d);
    SlideScrollBar->setValue(static_cast<int>(std::clamp<long>(position, -kSlideSteps, kSlideSteps)));
  }
  ready_ = true;
  // d is the whole slide as the controls state it, not a step from the previous one.
  axles::SlideScrubCG(scrub_, d);
  PaintBox1->Invalidate();
}

void TGeoScrubCGForm::SlideEditChange(double value) {
  if (!ready_) return;
  // The edit is not rewritten here, as that would replace the text while the user is typing it.
  ShowSlide(value, false, true);
}

void TGeoScrubCGForm::SlideScrollBarChange(int position) {
  if (!ready_) return;
  // Position 150 means a slide of 1.5. The bar is already in place, so only the edit is written.
  ShowSlide(position * 0.01, true, false);
}

void TGeoScrubCGForm::SlideButtonClick() {
  if (!ready_) return;
  // The slide is the opposite of the shift: a shift of 0.75 gives -0.75 in the edit and moves the
  // bar to -75.
  ShowSlide(-scrub_.CGShift, true, true);
}

#include "moc_scrub_cg_form.cpp"
