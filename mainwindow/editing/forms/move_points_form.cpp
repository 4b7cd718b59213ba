/*
 * Collects a shift along three axes, a roll angle and a side in move_, and applies them to the
 * form's Record through MovePoints. The caller fills Record before showing the form, and
 * FormActivate then resets the inputs and flags. Process changes Record at once and lists the
 * result, while Accept and Cancel only set Accepted and close. A caller must therefore keep Record
 * only when Accepted is true, since Cancel does not roll it back.
 */
#include "mainwindow/editing/forms/move_points_form.h"

#include "core/forms/memo_lines.h"
#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"

namespace {

constexpr int kHelp = 5300;
constexpr int kMinimumWidth = 640, kMinimumHeight = 480;
constexpr const char* kZeroText = " 0.000";

}  // namespace

TGeoMovePointsForm::TGeoMovePointsForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoMovePointsForm");
  setWindowTitle("GeoMovePointsForm");
  resize(kMinimumWidth, kMinimumHeight);
  HelpContext = kHelp;
  XaxisEdit = NewEdit("XaxisEdit", "&X-axis (fore-aft)", 8, &tPointMove::dX);
  YaxisEdit = NewEdit("YaxisEdit", "&Y-axis (lateral)", 36, &tPointMove::dY);
  ZaxisEdit = NewEdit("ZaxisEdit", "&Z-axis (vertical)", 64, &tPointMove::dZ);
  RollAngleEdit = NewEdit("RollAngleEdit", "Roll angle", 92, &tPointMove::RollDegrees);
  // The button order must match the values of tMoveSide, because the item index is cast straight
  // to it.
  SideRadioGroup = new TRadioGroup("Side", {"&Both sides", "&Right only", "&Left side"}, Qt::Vertical, this);
  SideRadioGroup->setObjectName("SideRadioGroup");
  SideRadioGroup->setGeometry(264, 4, 160, 108);
  connect(SideRadioGroup, &TRadioGroup::Click, this, [this] {
    // Despite its name, editGuard_ is true while edits count; FormActivate turns it off while it
    // fills the controls itself.
    if (!editGuard_) return;
    move_.Side = static_cast<tMoveSide>(SideRadioGroup->ItemIndex());
    changed_ = true;
  });
  ProcessButton = NewBoldButton("ProcessButton", "&Process", "Move the points by the values shown");
  ProcessButton->setGeometry(440, 8, 100, 25);
  CountLabel = new QLabel(this);
  CountLabel->setObjectName("CountLabel");
  CountLabel->setGeometry(440, 44, 150, 17);
  AcceptButton = NewBoldButton("AcceptButton", "&Accept", "Keep the moved points");
  CancelButton = NewButton("CancelButton", "Cancel", "Leave the points as they were");
  HelpButton = NewButton("HelpButton", "&Help");
  SetEscapeButton(CancelButton);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setFont(platform::FixedPitchFont());
  connect(ProcessButton, &QPushButton::clicked, this, [this] { ProcessButtonClick(); });
  connect(AcceptButton, &QPushButton::clicked, this, [this] { AcceptButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Accepted = false;
    CloseForm(QDialog::Rejected);
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelp); });
  // The Accept, Cancel and Help buttons and the memo get their positions only in FormResize, so it
  // is run once here.
  FormResize();
}

// The pointer to member ties the box to one field of move_, so a single handler serves all four
// boxes.
TNumberEdit* TGeoMovePointsForm::NewEdit(const char* objectName, const QString& caption, int top,
                                         double tPointMove::*value) {
  auto* edit = new TNumberEdit(this);
  edit->setObjectName(objectName);
  edit->setGeometry(136, top, 100, 21);
  auto* label = new QLabel(caption, this);
  // Two pixels down centres the 17-pixel label on the 21-pixel box: for top 36 the label spans 38
  // to 55 and the box 36 to 57.
  label->setGeometry(8, top + 2, 124, 17);
  label->setBuddy(edit);
  connect(edit, &TNumberEdit::ValueEdited, this, [this, value](double v) {
    if (!editGuard_) return;
    move_.*value = v;
    changed_ = true;
  });
  return edit;
}

void TGeoMovePointsForm::FormActivate() {
  CentreOnScreen();
  editGuard_ = false;
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  // Reset directly, because with the guard off the handlers would not carry the zeros below into
  // move_.
  move_ = {};
  SideRadioGroup->SetItemIndex(0);
  setWindowTitle(QString::fromStdString("Move points for " + Record.Suspension_File_Name));
  for (TNumberEdit* edit : {XaxisEdit, YaxisEdit, ZaxisEdit, RollAngleEdit}) edit->ShowValue(0.0, kZeroText);
  changed_ = false;
  processed_ = false;
  Accepted = false;
  // Turned on last, so that none of the resets above can count as a change by the user.
  editGuard_ = true;
}

void TGeoMovePointsForm::FormResize() {
  // Keeps the 75-pixel buttons 13 pixels from the right edge. At 640 by 480 they start at 552, and
  // the memo is 609 wide and 305 high.
  const int left = width() - 88;
  AcceptButton->setGeometry(left, 72, 75, 25);
  CancelButton->setGeometry(left, 100, 75, 25);
  HelpButton->setGeometry(left, 8, 75, 25);
  Memo1->setGeometry(8, 128, width() - 31, height() - 175);
}

void TGeoMovePointsForm::ProcessButtonClick() {
  // Each run starts from the Record the last one left, so a shift of 1.0 processed twice moves the
  // points by 2.0. The first run needs no question.
  if (processed_ &&
      !platform::AskYesNo(platform::Lines({"You have already processed this data once.",
                                           "Additional processing will produce cumulative changes.", " ",
                                           "If you do NOT want cumulative changes, click on NO below.",
                                           "Then click on CANCEL to leave the form"})))
    return;
  const tMovedPoints moved = MovePoints(Record, move_);
  SetMemoLines(*Memo1, moved.Lines);
  CountLabel->setText(QString("Moved %1 points").arg(moved.Count));
  // The values shown are now in Record, so Accept has nothing to warn about until another one is
  // edited.
  changed_ = false;
  processed_ = true;
}

void TGeoMovePointsForm::AcceptButtonClick() {
  // changed_ means edited since the last Process. Answering no leaves the form open with the
  // values still in place.
  if (changed_ && !platform::AskYesNo(platform::Lines({"You have changed values without Processing the moves.",
                                                       "Are you sure you want to ignore these changes?"})))
    return;
  Accepted = true;
  CloseForm(QDialog::Accepted);
}

#include "moc_move_points_form.cpp"
