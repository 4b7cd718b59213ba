// The geometry control dialog's part preview beside its buttons: the paint box of the
// picked part with the bars that turn it, the Plot button that starts it and the Home
// button that turns it back to the plain rear view.

#include <QPushButton>
#include <QScrollBar>

#include "mainwindow/controls/control_dialog_options.h"
#include "mainwindow/controls/forms/geometry2_control_form.h"
#include "mainwindow/controls/forms/geometry2_controls.h"

using namespace geometry2;

namespace {

// Places a paint box between three scroll bars and redraws the picked part as they move. A bar's
// value goes into an angle of Preview, RegenEdit regenerates the picture at the paint box's size,
// and OnPaint then puts it on the canvas. PreviewOn says that the user has asked for the preview,
// PreviewShown that the current page has room for it as well; PlacePreviewPanel derives the second
// from the first.
constexpr int kPanelSize = 185;
constexpr int kBarWidth = 16;
constexpr int kAngleLimit = 180;
constexpr int kMargin = 8;
// The pages the preview stands beside: Solid_Model, Tutorials and Eye-Candy.
bool PreviewPage(int page) { return page == 3 || page == 10 || page == 11; }

QScrollBar* NewAngleBar(QWidget* parent, const char* name, Qt::Orientation orientation) {
  auto* bar = new QScrollBar(orientation, parent);
  bar->setObjectName(name);
  bar->setRange(-kAngleLimit, kAngleLimit);
  bar->setValue(0);
  return bar;
}

}  // namespace

void TGeometry2controlForm::BuildPreviewPanel() {
  // A child of client_ rather than of one page, so the same panel can stand beside different
  // pages.
  PlotPanel = new QWidget(client_);
  PlotPanel->setObjectName("PlotPanel");
  PlotPanel->setFixedSize(kPanelSize, kPanelSize);
  ElevationScrollBar = NewAngleBar(PlotPanel, "ElevationScrollBar", Qt::Vertical);
  SpinAngleScrollBar = NewAngleBar(PlotPanel, "SpinAngleScrollBar", Qt::Vertical);
  RotationScrollBar = NewAngleBar(PlotPanel, "RotationScrollBar", Qt::Horizontal);
  PlotPaintBox = new TPaintBox(PlotPanel);
  PlotPaintBox->setObjectName("PlotPaintBox");
  // 185 less two bars of 16 leaves 153 for the paint box. It spans x from 16 to 169, where the
  // spin bar begins, and is 169 high, with the rotation bar below it.
  const int inner = kPanelSize - 2 * kBarWidth;
  ElevationScrollBar->setGeometry(0, 0, kBarWidth, kPanelSize - kBarWidth);
  PlotPaintBox->setGeometry(kBarWidth, 0, inner, kPanelSize - kBarWidth);
  SpinAngleScrollBar->setGeometry(kBarWidth + inner, 0, kBarWidth, kPanelSize - kBarWidth);
  RotationScrollBar->setGeometry(kBarWidth, kPanelSize - kBarWidth, inner, kBarWidth);
  PlotPanel->hide();

  PlotPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (Preview.PreviewShown) Preview.Paint(PreviewSources(), canvas, PlotPaintBox->width(), PlotPaintBox->height());
  };
  connect(ElevationScrollBar, &QScrollBar::valueChanged, this,
          [this](int position) { PreviewAngleChange(&tPartPreview::EditElevation, position); });
  connect(RotationScrollBar, &QScrollBar::valueChanged, this,
          [this](int position) { PreviewAngleChange(&tPartPreview::EditRotation, position); });
  connect(SpinAngleScrollBar, &QScrollBar::valueChanged, this,
          [this](int position) { PreviewAngleChange(&tPartPreview::EditSpin, position); });
  // PlotButton and HomeButton are not created here, so they must exist before this call.
  connect(PlotButton, &QPushButton::clicked, this, &TGeometry2controlForm::PlotButtonClick);
  connect(&Control<QPushButton>("HomeButton"), &QPushButton::clicked, this, &TGeometry2controlForm::HomeButtonClick);
}

// Returns the width the panel takes up: 185 + 8 = 193 when shown, 0 when hidden, so a caller can
// add it without a test.
int TGeometry2controlForm::PlacePreviewPanel(int left, int top) {
  Preview.PreviewShown = Preview.PreviewOn && PreviewPage(currentPage_);
  PlotPanel->setVisible(Preview.PreviewShown);
  if (!Preview.PreviewShown) return 0;
  PlotPanel->move(left, top);
  return kPanelSize + kMargin;
}

tPreviewSources TGeometry2controlForm::PreviewSources() const {
  // Hands out addresses of the options, not copies, so each drawing works from their current
  // values.
  return {GeometryRecord, &Working(), &Program(), &ControlDialogState.SolidModelSizes};
}

void TGeometry2controlForm::PlotButtonClick() {
  Preview.MakeStore(PlotPaintBox->width(), PlotPaintBox->height());
  // Set before SizeForPage, because PlacePreviewPanel shows the panel only when it finds PreviewOn
  // set.
  Preview.PreviewOn = true;
  SizeForPage();
  PlotPaintBox->update();
}

void TGeometry2controlForm::RegenEdit() {
  Preview.Regenerate(PreviewSources(), PlotPaintBox->width(), PlotPaintBox->height());
  PlotPaintBox->update();
}

// The pick is recorded even while the preview is hidden; only the drawing is skipped.
void TGeometry2controlForm::PickPreviewPart(int pick, bool right, bool left) {
  Preview.Pick(pick, right, left);
  if (Preview.PreviewShown) RegenEdit();
}

// One handler for the three bars: the member pointer names the angle to set. Positions run from
// -180 to 180, the range given by NewAngleBar.
void TGeometry2controlForm::PreviewAngleChange(double tPartPreview::*angle, int position) {
  if (!controlsReady_) return;
  Preview.*angle = position;
  RegenEdit();
}

void TGeometry2controlForm::HomeButtonClick() {
  // Each bar that moves would otherwise call PreviewAngleChange and regenerate the picture. With
  // the flag down, the single RegenEdit at the end does it once.
  SetControlsReady(false);
  Preview.EditElevation = Preview.EditRotation = Preview.EditSpin = 0.0;
  for (QScrollBar* bar : {ElevationScrollBar, RotationScrollBar, SpinAngleScrollBar}) bar->setValue(0);
  SetControlsReady(true);
  RegenEdit();
}
