/*
 * Computes a live axle's drive angles once per activation and shows them in a plan view above a
 * side view. FormActivate loads and solves drive_ from Record, and both paint handlers then draw
 * from that one result, so changing the scale or the details only redraws. While ready_ is false,
 * nothing is painted and edits are ignored. The four-bar dialog and the help texts are fed from
 * the same drive_.
 */
#include "analyses/axles/forms/drive_angle_form.h"

#include "analyses/axles/forms/four_bar_form.h"
#include "core/forms/form_controls.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

namespace {

constexpr int kFormWidth = 800, kFormHeight = 600;

}  // namespace

TDriveAngleAnalysisForm::TDriveAngleAnalysisForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("DriveAngleAnalysisForm");
  setWindowTitle("Drive Angle Analysis");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(640, 480);
  HelpContext = 3730;

  PlanViewPaintBox = new TPaintBox(this);
  PlanViewPaintBox->setObjectName("PlanViewPaintBox");
  SideViewPaintBox = new TPaintBox(this);
  SideViewPaintBox->setObjectName("SideViewPaintBox");
  // Each view has its own drawing unit, 1 for the plan and 0 for the side, so neither drawing
  // works on the other's unit.
  PlanViewPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (ready_) axles::DrawDrivePlanView(drive_, units_[1], canvas, canvas.Width(), canvas.Height());
  };
  SideViewPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (ready_) axles::DrawDriveSideView(drive_, units_[0], canvas, canvas.Width(), canvas.Height());
  };

  ButtonPanel = NewPanel(this, "ButtonPanel", {kFormWidth - 96, 8, 89, 200});
  DoneButton = new QPushButton("&Done", ButtonPanel);
  DoneButton->setObjectName("DoneButton");
  DoneButton->setGeometry(0, 0, 80, 25);
  NewLabel(ButtonPanel, "", "&Multiple", {0, 32, 80, 18});
  MultipleEdit = NewEdit(ButtonPanel, "MultipleEdit", {0, 52, 80, 22});
  DetailCheckBox = new QCheckBox("&Details", ButtonPanel);
  DetailCheckBox->setObjectName("DetailCheckBox");
  DetailCheckBox->setGeometry(0, 82, 80, 22);
  FourBarButton = new QPushButton("&4-bar", ButtonPanel);
  FourBarButton->setObjectName("FourBarButton");
  FourBarButton->setGeometry(0, 112, 80, 25);
  HelpButton = new QPushButton("&Help", ButtonPanel);
  HelpButton->setObjectName("HelpButton");
  HelpButton->setGeometry(0, 144, 80, 25);
  SetCancelButton(DoneButton);
  SetEscapeButton(DoneButton);

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, &TDriveAngleAnalysisForm::MultipleEditChange);
  connect(DetailCheckBox, &QCheckBox::clicked, this, [this] {
    if (!ready_) return;
    drive_.Details = DetailCheckBox->isChecked();
    Redraw();
  });
  connect(FourBarButton, &QPushButton::clicked, this, &TDriveAngleAnalysisForm::FourBarButtonClick);
  connect(HelpButton, &QPushButton::clicked, this, &TDriveAngleAnalysisForm::HelpButtonClick);
}

void TDriveAngleAnalysisForm::FormActivate() {
  ready_ = false;
  setWindowTitle(QString::fromStdString("Drive Angle Analysis of " + Record.Suspension_File_Name));
  PlanViewPaintBox->CanvasFont = SideViewPaintBox->CanvasFont = Font;
  // Clears the figures of an earlier activation, and with them the options. Details is therefore
  // read back from its check box, while the scale returns to its default of 100, which the edit is
  // set to show.
  drive_ = {};
  drive_.Details = DetailCheckBox->isChecked();
  MultipleEdit->ShowValue(100, "  100.0");
  for (auto& unit : units_) unit.Init(Record.Metric_Units);
  axles::LoadDriveAngle(Record, drive_);
  // Works on what LoadDriveAngle has just put into drive_, so the two calls cannot be swapped.
  axles::ComputeDriveAngle(drive_);
  // Said while ready_ is still false, so the views stay blank behind the message. An axle that did
  // not close is still drawn afterwards.
  if (!drive_.Closed) platform::ShowMessage(drive_.NotClosed);
  // The constructor gives the paint boxes no geometry; this call places them before the first
  // drawing.
  FormResize();
  ready_ = true;
  Redraw();
}

void TDriveAngleAnalysisForm::FormDeactivate() {
  // Stops painting before the units are closed.
  ready_ = false;
  for (auto& unit : units_) unit.Done();
}

void TDriveAngleAnalysisForm::Redraw() {
  SideViewPaintBox->Invalidate();
  PlanViewPaintBox->Invalidate();
}

// A scale below 1 percent is refused like a text.
void TDriveAngleAnalysisForm::MultipleEditChange(double value) {
  if (!ready_) return;
  // Written as a negated comparison so that NaN is refused too, which value < 1.0 would let
  // through. After a refusal, say of 0.5, the views keep the last good scale.
  if (!(value >= 1.0)) {
    MultipleEdit->SetBackground(Qt::red);
    return;
  }
  drive_.Multiple = value;
  Redraw();
}

void TDriveAngleAnalysisForm::FourBarButtonClick() {
  // Lives for this call only and gets its inputs before it is shown; nothing is read back from it.
  TGeo4barForm fourBar(this);
  fourBar.Inputs = axles::FourBarInputs(drive_);
  fourBar.Font = PlanViewPaintBox->CanvasFont;
  platform::ShowModal(fourBar);
}

void TDriveAngleAnalysisForm::HelpButtonClick() {
  platform::InOneBox([this] {
    // Built from drive_ at each click, so the texts go with the axle now loaded.
    for (const auto& text : axles::DriveAngleHelpTexts(drive_)) platform::ShowMessage(text);
  });
}

void TDriveAngleAnalysisForm::FormResize() {
  ButtonPanel->move(width() - 96, ButtonPanel->y());
  // The plan view stops 8 short of the button panel. That panel ends at 208, so the side view,
  // starting at 216, can run beneath it and use nearly the full width.
  PlanViewPaintBox->setGeometry(8, 8, std::max(0, width() - 112), 200);
  SideViewPaintBox->setGeometry(8, 216, std::max(0, width() - 31), std::max(0, height() - 264));
}

#include "moc_drive_angle_form.cpp"
