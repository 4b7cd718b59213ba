/*
 * Builds and runs an analysis dialog from a row of a frame table: the row decides which buttons,
 * side choice, scale edit, graph box and report memo exist, and code that touches an optional
 * control tests for it or runs only where it was made. The constructor makes the controls,
 * StackColumn sets their heights in the column, and ResizeForm places them for the current window
 * size. FormActivate resets the side, scale and graph on each activation. The ready_ flag ties
 * this together: while it is false the input handlers ignore changes, so filling a control does
 * not count as user input.
 */
#include "mainwindow/analysis_menu/forms/analysis_frame_form.h"

#include <memory>
#include <QFontDialog>
#include <QShowEvent>

#include "core/forms/form_controls.h"
#include "core/forms/print_text_form.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

namespace {

constexpr QColor kRed(255, 0, 0);
constexpr QColor kWhite(255, 255, 255);
constexpr int kColumnTop = 8, kColumnGap = 6;
constexpr int kButtonHeight = 25, kEditHeight = 21, kLabelHeight = 17, kSideHeight = 64;

// A class the table does not know gets a plain frame.
const tFrameClass& PlainFrame() {
  // Built on the first call and kept for the rest of the run, because the form stores a pointer to
  // it in frame_.
  static const tFrameClass plain = [] {
    tFrameClass frame;
    frame.Class = "";
    frame.CaptionPrefix = "Analysis of ";
    return frame;
  }();
  return plain;
}

// The Multiple edit's text after a step: the value right-aligned in four characters,
// cut to its first four.
QString StepText(int value) { return QString("%1").arg(value, 4).left(4); }

}  // namespace

TAnalysisFrameForm::TAnalysisFrameForm(const char* className, QWidget* parent) : TDialogForm(parent) {
  const tFrameClass* row = FindFrameClass(className);
  frame_ = row ? row : &PlainFrame();
  const tFrameClass& f = *frame_;
  resize(f.MinWidth, f.MinHeight);
  SetMinimumSizeWarning(f.MinWidth, f.MinHeight);
  HelpContext = f.Help == tHelpKind::Topic ? f.HelpContext : 0;
  // Only a class found in the table has its state kept or taken; the plain frame has an empty
  // class name and skips both.
  if (row) {
    if (f.StateKept) KeepStateIn(FrameFormState(f));
    else TakeStateFrom(FrameFormState(f));
  }
  QWidget* column = this;
  if (f.ColumnPanel) {
    ButtonPanel = NewPanel(this, f.ColumnPanel, {f.MinWidth - 88, kColumnTop, 80, 240});
    column = ButtonPanel;
  }
  MakeClosingButtons();
  // The closing buttons are made without a choice of parent, so they are moved into the panel
  // here. StackColumn stacks inside the panel only what has the panel as its parent.
  if (column != this)
    for (QPushButton* b : {DoneButton, AcceptButton, ComputeButton, CancelButton})
      if (b) b->setParent(column);
  if (f.Side != tSideChoice::None) {
    SideRadioGroup = NewGroup(column, "SideRadioGroup", "Side", {"&Right", "&Left"}, {0, 0, 80, kSideHeight});
    connect(SideRadioGroup, &TRadioGroup::Click, this, &TAnalysisFrameForm::SideRadioGroupClick);
  }
  if (f.Multiple != tMultipleKind::None) MakeMultiple(column);
  if (f.Help != tHelpKind::NoButton) {
    HelpButton = NewColumnButton("HelpButton", "&Help");
    if (column != this) HelpButton->setParent(column);
    connect(HelpButton, &QPushButton::clicked, this, &TAnalysisFrameForm::HelpButtonClick);
  }
  if (f.Graph) {
    GraphCheckBox = new QCheckBox("&Graph", this);
    GraphCheckBox->setObjectName("GraphCheckBox");
    GraphCheckBox->resize(80, kLabelHeight);
    // Qt's clicked signal comes from the user and not from setChecked, so the resets in
    // FormActivate and GraphCheckBoxClick do not call the handler again.
    connect(GraphCheckBox, &QCheckBox::clicked, this, &TAnalysisFrameForm::GraphCheckBoxClick);
  }
  // Either button needs the memo: one changes its font, the other hands it to the print dialog.
  if (f.Font || f.Print) Memo1 = NewReportMemo(this);
  if (f.Font) {
    FontButton = NewColumnButton("FontButton", "&Font");
    connect(FontButton, &QPushButton::clicked, this, &TAnalysisFrameForm::FontButtonClick);
  }
  if (f.Print) {
    PrintButton = NewColumnButton("PrintButton", "&Print");
    connect(PrintButton, &QPushButton::clicked, this, &TAnalysisFrameForm::PrintButtonClick);
  }
}

QPushButton* TAnalysisFrameForm::NewColumnButton(const char* objectName, const QString& caption) {
  QPushButton* button = NewButton(objectName, caption);
  button->resize(75, kButtonHeight);
  return button;
}

// A Done form gets that one button and returns early. The other two kinds add Cancel, and Escape
// is tied to Done or Cancel, both of which close without writing back.
void TAnalysisFrameForm::MakeClosingButtons() {
  switch (frame_->Closing) {
    case tClosingButtons::Done:
      DoneButton = NewColumnButton("DoneButton", "&Done");
      connect(DoneButton, &QPushButton::clicked, this, [this] { Close(false); });
      SetEscapeButton(DoneButton);
      return;
    case tClosingButtons::AcceptCancel:
      AcceptButton = NewColumnButton("AcceptButton", "&Accept");
      connect(AcceptButton, &QPushButton::clicked, this, [this] { Close(true); });
      break;
    case tClosingButtons::ComputeCancel:
      ComputeButton = NewColumnButton("ComputeButton", "Co&mpute");
      connect(ComputeButton, &QPushButton::clicked, this, [this] { Close(true); });
      break;
  }
  CancelButton = NewColumnButton("CancelButton", "Cancel");
  connect(CancelButton, &QPushButton::clicked, this, [this] { Close(false); });
  SetEscapeButton(CancelButton);
}

void TAnalysisFrameForm::MakeMultiple(QWidget* parent) {
  const tFrameClass& f = *frame_;
  if (f.UpDown) {
    MultiplePanel = NewPanel(parent, "MultiplePanel", {0, 0, 80, 46});
    parent = MultiplePanel;
  }
  MultipleLabel = NewLabel(parent, "MultipleLabel", "Multiple", {0, 0, 75, kLabelHeight});
  const auto kind = f.Multiple == tMultipleKind::Real ? TNumberEdit::Kind::Real : TNumberEdit::Kind::WholeNumber;
  MultipleEdit = new TNumberEdit(parent, kind);
  MultipleEdit->setObjectName("MultipleEdit");
  // With the arrows the edit is 56 wide; they start at 58 and are 17 wide, so the pair ends at 75,
  // level with the label.
  MultipleEdit->setGeometry(0, kLabelHeight + 2, f.UpDown ? 56 : 75, kEditHeight);
  MultipleLabel->setBuddy(MultipleEdit);
  // Out of range reads like no number: red, and the value in use stays.
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!MultipleInRange(frame_->MultipleRange, value)) MultipleEdit->SetBackground(kRed);
  });
  // Qt runs slots in the order they were connected, so the range check above colours the edit
  // before the value is offered here.
  ConnectNumberEdit(MultipleEdit, [this](double value) { MultipleEditTaken(value); });
  if (f.UpDown) {
    MultipleUpDown = new TUpDown(Qt::Vertical, MultiplePanel);
    MultipleUpDown->setObjectName("MultipleUpDown");
    MultipleUpDown->setGeometry(58, kLabelHeight + 2, 17, kEditHeight);
    connect(MultipleUpDown, &TUpDown::Click, this, &TAnalysisFrameForm::MultipleUpDownClick);
  }
}

// With UpOnChange set, each valid edit is taken at once. Otherwise it is marked pending and taken
// when editing ends: type 150 and leave, and 150 is taken once; leaving again does nothing. Both
// handlers outlive this call, hence the shared flag.
void TAnalysisFrameForm::ConnectNumberEdit(TNumberEdit* edit, std::function<void(double)> take) {
  // A change typed but not yet taken, so that leaving the edit takes it once.
  auto pending = std::make_shared<bool>(false);
  connect(edit, &TNumberEdit::ValueEdited, this, [this, take, pending](double value) {
    if (!ready_) return;
    *pending = !MainWindowSettings.UpOnChange;
    if (!*pending) take(value);
  });
  connect(edit, &TNumberEdit::EditEnded, this, [this, edit, take, pending] {
    // Text that is not a number leaves the change pending, so a later end of editing can still
    // take it.
    if (!ready_ || !*pending || !edit->HoldsNumber()) return;
    *pending = false;
    take(edit->Value());
  });
}

// Sets only the vertical places, which ResizeForm then keeps for column controls. A 25-high button
// at 8 puts the next control at 8 + 25 + 6 = 39. Hidden controls still take up their room.
void TAnalysisFrameForm::StackColumn() {
  const tFrameClass& f = *frame_;
  int top = kColumnTop;
  if (ButtonPanel) {
    int inner = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{DoneButton, AcceptButton, ComputeButton, CancelButton,
                                                      SideRadioGroup, MultipleLabel, MultipleEdit, HelpButton}) {
      if (!w || w->parentWidget() != ButtonPanel) continue;
      w->move(0, inner);
      inner += w->height() + kColumnGap;
    }
    // The height includes the gap after the last control, so what follows the panel needs no gap
    // added.
    ButtonPanel->resize(ButtonPanel->width(), inner);
    top += inner;
  }
  for (const tColumnControl& c : f.Column) {
    QWidget* w = findChild<QWidget*>(c.Control);
    if (!w || w == ButtonPanel || w->parentWidget() != this) continue;
    w->move(w->x(), top);
    top += w->height() + kColumnGap;
  }
}

void TAnalysisFrameForm::ResizeForm() {
  const tFrameLayoutState state{graphOn_, DrawMode(), LayoutCheck()};
  for (const tPlacedControl& p : FrameLayout(*frame_, width(), height(), state)) {
    QWidget* w = findChild<QWidget*>(QString::fromStdString(p.Control));
    if (!w) continue;
    if (p.Place && p.Resize) {
      w->setGeometry(p.Left, p.Top, p.Width, p.Height);
    } else if (p.Place) {
      // A column control keeps its place down the column; a moved control its size.
      w->move(p.Left, p.Column ? w->y() : p.Top);
    }
    if (p.Show != tFrameShow::Keep) w->setVisible(p.Show == tFrameShow::Show);
  }
  // Comes last, so that it finds the table's controls already placed.
  LayOutMore();
}

// Lists the names that ResizeForm would pass over in silence because no such control exists.
std::vector<std::string> TAnalysisFrameForm::MissingLayoutControls() const {
  std::vector<std::string> missing;
  for (const std::string& name : FrameControlNames(*frame_))
    if (!findChild<QWidget*>(QString::fromStdString(name))) missing.push_back(name);
  return missing;
}

void TAnalysisFrameForm::showEvent(QShowEvent* event) {
  // A spontaneous show comes from the window system, for example on restoring a minimised window,
  // and must not move the form or stop its input.
  if (!event->spontaneous()) {
    // Centred first: a stored size and place, read next, take precedence.
    CentreOnScreen();
    ready_ = false;
  }
  TDialogForm::showEvent(event);
}

void TAnalysisFrameForm::FormActivate() {
  const tFrameClass& f = *frame_;
  ready_ = false;
  setWindowTitle(QString::fromStdString(f.CaptionPrefix + CaptionFileName()));
  Accepted = false;
  multiple_ = 100.0;
  if (MultipleEdit) MultipleEdit->ShowValue(multiple_, f.MultipleText);
  rightSide_ = true;
  if (SideRadioGroup) {
    SideRadioGroup->SetItemIndex(0);
    SideRadioGroup->setVisible(f.Side == tSideChoice::Shown ||
                               (f.Side == tSideChoice::AsymmetricOnly && Record.Want_Asymmetric));
  }
  graphOn_ = false;
  if (GraphCheckBox) GraphCheckBox->setChecked(false);
  // Needs graphOn_ already reset, as the layout depends on it, and runs before FormSetUp so that
  // this finds the controls in place.
  ResizeForm();
  if (f.FittedNotice && TookFittedBounds()) platform::ShowMessage(f.FittedNotice);
  FormSetUp();
  ready_ = true;
}

void TAnalysisFrameForm::FormDeactivate() {
  ready_ = false;
  FormRelease();
}

void TAnalysisFrameForm::MultipleEditTaken(double value) {
  if (!MultipleInRange(frame_->MultipleRange, value)) return;
  multiple_ = value;
  MultipleEdit->SetBackground(kWhite);
  DrawViews();
}

void TAnalysisFrameForm::MultipleUpDownClick(bool up) {
  if (!ready_) return;
  // Steps from the value in use, not from the text in the edit, and drops the fraction: 42.7 steps
  // from 42.
  const int stepped = SteppedMultiple(static_cast<int>(multiple_), up);
  // A scale below 1 per cent draws nothing: the step is refused (and named where the
  // form says so), the scale in use stays.
  if (stepped < 1) {
    if (frame_->ZeroTest) platform::ShowMessage("Multiple is " + std::to_string(stepped));
    return;
  }
  multiple_ = stepped;
  // The text is cut to four characters, so 12345 shows as "1234"; with ready_ off, that shortened
  // text can't be taken back as the scale.
  ready_ = false;
  MultipleEdit->ShowValue(multiple_, StepText(stepped));
  ready_ = true;
  DrawViews();
}

void TAnalysisFrameForm::SideRadioGroupClick() {
  if (!ready_) return;
  const bool right = SideRadioGroup->ItemIndex() == 0;
  if (right == rightSide_) return;
  if (frame_->SideConfirms && !ConfirmSideChange()) {
    // Puts the old side back without the handler treating it as another change.
    ready_ = false;
    SideRadioGroup->SetItemIndex(rightSide_ ? 0 : 1);
    ready_ = true;
    return;
  }
  rightSide_ = right;
  if (frame_->SideRelayout) ResizeForm();
  SideChanged();
}

void TAnalysisFrameForm::GraphCheckBoxClick() {
  if (!ready_) return;
  if (!GraphApplies()) {
    GraphCheckBox->setChecked(graphOn_);
    return;
  }
  graphOn_ = GraphCheckBox->isChecked();
  ResizeForm();
  DrawViews();
}

void TAnalysisFrameForm::FontButtonClick() {
  if (!Memo1) return;
  QFontDialog dialog(Memo1->font(), this);
  dialog.setObjectName("FontDialog");
  if (platform::ShowModal(dialog) != QDialog::Accepted) return;
  Memo1->setFont(dialog.currentFont());
  // The report is written again after the font change, not just redrawn.
  WriteReport();
}

void TAnalysisFrameForm::PrintButtonClick() {
  TPrintText form(this);
  form.PassMemo = Memo1;
  platform::ShowModal(form);
}

void TAnalysisFrameForm::HelpButtonClick() {
  BeforeHelp();
  switch (frame_->Help) {
    case tHelpKind::Topic: ShowHelpTopic(frame_->HelpContext); return;
    case tHelpKind::NotBuilt:
      resize(640, 480);
      ResizeForm();
      platform::ShowMessage("Help: NYI");
      return;
    case tHelpKind::NoButton: return;
  }
}

void TAnalysisFrameForm::Close(bool accepted) {
  // Only an accepted close writes back, and it does so before the form closes.
  if (accepted) WriteBack();
  Accepted = accepted;
  CloseForm(accepted ? QDialog::Accepted : QDialog::Rejected);
}

#include "moc_analysis_frame_form.cpp"
