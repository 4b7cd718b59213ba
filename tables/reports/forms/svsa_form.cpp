/*
 * Builds the side-view swing-arm window and turns its controls into settings of Analysis, which
 * the paint box and the printer both draw from. FormActivate relies on Record and Font being
 * filled: it resets the controls and hands Record to Analysis. From then on a choice of side,
 * board or reference stores its setting and computes again, while the plane, the multiple and the
 * check box store theirs and just redraw. Until Analysis is valid nothing is drawn, printed or
 * said.
 */
#include "tables/reports/forms/svsa_form.h"

#include "platform/messages.h"
#include "tables/reports/forms/report_controls.h"
#include "tables/reports/forms/report_form_states.h"
#include "tables/reports/forms/report_picture_print.h"
#include "tables/reports/svsa_views.h"

namespace {

constexpr int kFormWidth = 640, kFormHeight = 576;

// A button press is one action: its blocks of text are shown together, in one box.
void ShowInOneBox(const std::vector<std::string>& blocks) {
  // With no blocks no box opens. A blank line is put in once there is text before it, so "A" and
  // "B" come out a blank line apart and an empty first block adds no gap.
  if (blocks.empty()) return;
  std::string text;
  for (const std::string& block : blocks) text += (text.empty() ? "" : "\n\n") + block;
  platform::ShowMessage(text);
}
constexpr int kHelpContext = 3750;

}  // namespace

TSVSAanalysisForm::TSVSAanalysisForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("SVSAanalysisForm");
  setWindowTitle("Side-View Swing-Arm Analysis");
  resize(kFormWidth, kFormHeight);
  HelpContext = kHelpContext;
  KeepStateIn(ReportFormStates.Svsa);
  SetMinimumSizeWarning(kFormWidth, kFormHeight);

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    // Reads Analysis at each paint and keeps no picture, so a changed setting needs just an
    // update() to show.
    if (Analysis.Valid()) DrawSVSAViews(Analysis, canvas, canvas.Width(), canvas.Height());
  };

  ButtonPanel = new QWidget(this);
  ButtonPanel->setObjectName("ButtonPanel");
  ButtonPanel->resize(105, 520);
  DoneButton = NewBoldButton("DoneButton", "&Done");
  SideRadioGroup = NewGroup(ButtonPanel, "SideRadioGroup", "Side", {"&Right", "&Left"}, {0, 44, 97, 64});
  SideRadioGroup->setProperty(kHelpContextProperty, 3752);
  PrintButton = NewButton("PrintButton", "&Print");
  HelpButton = NewButton("HelpButton", "&Help");
  InOutRadioGroup = NewGroup(ButtonPanel, "InOutRadioGroup", "In-Out", {"&Out-Board", "&In-Board"}, {0, 188, 97, 64});
  RefRadioGroup = NewGroup(ButtonPanel, "RefRadioGroup", "Reference", {"CG", "Wbase"}, {0, 256, 97, 64});
  PlaneLabel = NewLabel(ButtonPanel, "PlaneLabel", "Pl&ane", {0, 326, 50, 20});
  PlaneEdit = NewEdit(ButtonPanel, "PlaneEdit", {50, 324, 47, 22});
  PlaneEdit->setProperty(kHelpContextProperty, 3751);
  PlaneLabel->setBuddy(PlaneEdit);
  MultipleLabel = NewLabel(ButtonPanel, "MultipleLabel", "&Multiple", {0, 354, 50, 20});
  MultipleEdit = NewEdit(ButtonPanel, "MultipleEdit", {50, 352, 47, 22});
  MultipleLabel->setBuddy(MultipleEdit);
  DetailButton = NewButton("DetailButton", "&Details");
  BirdcageButton = NewButton("BirdcageButton", "&Birdcage");
  DudiVureCheckBox = new QCheckBox("Vida Vire", ButtonPanel);
  DudiVureCheckBox->setObjectName("DudiVureCheckBox");
  DudiVureCheckBox->setGeometry(0, 468, 97, 20);
  const std::pair<QPushButton*, int> buttons[] = {
      {DoneButton, 4}, {PrintButton, 112}, {HelpButton, 148}, {DetailButton, 384}, {BirdcageButton, 424}};
  for (auto [button, top] : buttons) {
    button->setParent(ButtonPanel);
    // Comes after setParent, which moves a widget to its new parent's corner; the tops count from
    // the panel. They fit between the groups: Side ends at 44 + 64 = 108, Print runs from 112 to
    // 145 and Help from 148 to 181, above In-Out at 188.
    button->setGeometry(0, top, 97, 33);
  }
  SetEscapeButton(DoneButton);

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
  connect(SideRadioGroup, &TRadioGroup::Click, this, &TSVSAanalysisForm::SideRadioGroupClick);
  connect(InOutRadioGroup, &TRadioGroup::Click, this, &TSVSAanalysisForm::InOutRadioGroupClick);
  connect(RefRadioGroup, &TRadioGroup::Click, this, &TSVSAanalysisForm::RefRadioGroupClick);
  connect(PlaneEdit, &TNumberEdit::ValueEdited, this, &TSVSAanalysisForm::PlaneEditChange);
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, &TSVSAanalysisForm::MultipleEditChange);
  // clicked, unlike toggled, stays silent when FormActivate calls setChecked.
  connect(DudiVureCheckBox, &QCheckBox::clicked, this, &TSVSAanalysisForm::DudiVureCheckBoxClick);
  connect(PrintButton, &QPushButton::clicked, this, &TSVSAanalysisForm::PrintButtonClick);
  connect(DetailButton, &QPushButton::clicked, this, &TSVSAanalysisForm::DetailButtonClick);
  connect(BirdcageButton, &QPushButton::clicked, this, &TSVSAanalysisForm::BirdcageButtonClick);
}

void TSVSAanalysisForm::FormActivate() {
  // Still true from an earlier activation; lowered so that a Click or edit given off while the
  // controls are reset returns before it touches Analysis.
  ready_ = false;
  setWindowTitle(QString::fromStdString("Side-View Swing-Arm Analysis of " + Record.Suspension_File_Name));
  PaintBox1->CanvasFont = Font;
  SideRadioGroup->SetItemIndex(0);
  InOutRadioGroup->SetItemIndex(Record.RearAxle_Type ? 1 : 0);
  RefRadioGroup->SetItemIndex(0);
  PlaneEdit->ShowValue(0.0, "  0.0");
  MultipleEdit->ShowValue(100.0, " 100.0");
  DudiVureCheckBox->setChecked(false);
  BirdcageButton->setVisible(true);
  DudiVureCheckBox->setVisible(true);
  ArrangeControls();
  Analysis.Activate(Record);
  RedrawSVSA();
  ready_ = true;
}

void TSVSAanalysisForm::ArrangeControls() {
  // At a width of 640 the panel starts at 528 and the paint box spans 8 to 505, which leaves 23
  // pixels between them.
  ButtonPanel->move(width() - 112, 8);
  PaintBox1->setGeometry(8, 8, width() - 143, height() - 55);
}

void TSVSAanalysisForm::RedrawSVSA() {
  if (Analysis.Valid()) PaintBox1->update();
}

// For the settings that need the figures worked out again; Compute goes first because the paint
// reads what it leaves in Analysis.
void TSVSAanalysisForm::Recompute() {
  if (!Analysis.Valid()) return;
  Analysis.Compute();
  RedrawSVSA();
}

void TSVSAanalysisForm::SideRadioGroupClick() {
  if (!ready_) return;
  Analysis.Settings.RightSide = SideRadioGroup->ItemIndex() == 0;
  Recompute();
}

void TSVSAanalysisForm::InOutRadioGroupClick() {
  if (!ready_) return;
  Analysis.Settings.InBoard = InOutRadioGroup->ItemIndex() > 0;
  Recompute();
}

void TSVSAanalysisForm::RefRadioGroupClick() {
  if (!ready_) return;
  Analysis.Settings.WheelbaseReference = RefRadioGroup->ItemIndex() > 0;
  Recompute();
}

void TSVSAanalysisForm::PlaneEditChange(double value) {
  if (!ready_) return;
  Analysis.Settings.Plane = value;
  // Marks the plane as typed, so a typed 0 differs from the 0.0 that FormActivate merely shows.
  Analysis.Settings.PlaneSet = true;
  RedrawSVSA();
}

void TSVSAanalysisForm::MultipleEditChange(double value) {
  if (!ready_) return;
  // A drawing smaller than a hundredth of its fitted size shows nothing to read.
  if (value < 1.0) {
    // The last accepted scale stays in force: after 100, typing 0.5 turns the edit red and the
    // drawing keeps 100.
    MultipleEdit->SetBackground(Qt::red);
    return;
  }
  Analysis.Settings.ScalePercent = value;
  RedrawSVSA();
}

void TSVSAanalysisForm::DudiVureCheckBoxClick() {
  if (!ready_ || !Analysis.Valid()) return;
  Analysis.Settings.VidaVire = DudiVureCheckBox->isChecked();
  RedrawSVSA();
}

void TSVSAanalysisForm::PrintButtonClick() {
  if (!Analysis.Valid()) return;
  // W and H are the frame PrintPicture leaves above its foot line, not the paint box's size, so
  // the views are laid out anew for the page.
  PrintPicture(this, Font, [this](platform::Canvas& canvas, int W, int H) { DrawSVSAViews(Analysis, canvas, W, H); });
  RedrawSVSA();
}

void TSVSAanalysisForm::DetailButtonClick() {
  if (!Analysis.Valid()) return;
  ShowInOneBox(Analysis.Details());
}

void TSVSAanalysisForm::BirdcageButtonClick() {
  // The index is told for a solid axle alone; for another suspension the press does nothing.
  if (!Analysis.Valid() || !Analysis.SolidAxle()) return;
  ShowInOneBox(Analysis.BirdcageIndex());
}

#include "moc_svsa_form.cpp"
