/*
 * Keeps four linked number edits in step around one tShimEntry, which holds the figures while the
 * form is open. FormActivate loads Value and Size into the entry, a typed number goes through it,
 * and the figures that follow from it are shown in the other edits. FormDeactivate copies the
 * entry back to Value and Size without looking at Accepted, so a caller must test Accepted before
 * using Value.
 */
#include "analyses/setup/forms/shim_form.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace {

constexpr int kWidth = 488, kHeight = 192;

TNumberEdit* NumberEdit(QWidget* parent, const char* name, const char* hint, int top) {
  auto* edit = new TNumberEdit(parent);
  edit->setObjectName(name);
  edit->setToolTip(hint);
  edit->setGeometry(136, top, 80, 21);
  return edit;
}

// The label takes its height from the edit, so the edit must have its geometry first: an edit at
// 36 gets its label at 38. Being the buddy, the edit receives the focus from the caption's
// shortcut letter.
void Caption(QWidget* parent, const char* text, QWidget* buddy) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(buddy);
  label->setGeometry(8, buddy->y() + 2, 120, 17);
}

}  // namespace

TGetShimForm::TGetShimForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GetShimForm");
  HelpContext = 1952;
  resize(kWidth, kHeight);
  SetMinimumSizeWarning(kWidth, kHeight);
  DescripLabel = new QLabel(this);
  DescripLabel->setObjectName("DescripLabel");
  DescripLabel->setGeometry(8, 8, 360, 17);
  ValueEdit = NumberEdit(this, "ValueEdit", "Total value", 36);
  ShimsEdit = NumberEdit(this, "ShimsEdit", "Number of shims or turns", 68);
  SizeEdit = NumberEdit(this, "SizeEdit", "Set shim width or thread size", 100);
  ThreadsEdit = NumberEdit(this, "ThreadsEdit", "", 132);
  Caption(this, "&Value", ValueEdit);
  Caption(this, "&Shims", ShimsEdit);
  Caption(this, "Shim Si&ze", SizeEdit);
  Caption(this, "&Threads per inch", ThreadsEdit);
  OriginalLabel = new QLabel(this);
  OriginalLabel->setObjectName("OriginalLabel");
  OriginalLabel->setGeometry(224, 40, 150, 17);
  DoneButton = NewBoldButton("DoneButton", "&Done", "Implement value");
  CancelButton = NewButton("CancelButton", "Cancel", "Leave form without implementation");
  HelpButton = NewButton("HelpButton", "&Help");
  HelpButton->setGeometry(kWidth - 88, 132, 75, 25);
  SetEscapeButton(CancelButton);
  // Each edit derives the others; the ones rewritten are shown without counting as edits.
  connect(ValueEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (entry_.TypeValue(v)) Show(ShimsEdit, entry_.ShimCount);
  });
  connect(ShimsEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (entry_.TypeShims(v)) Show(ValueEdit, entry_.Value);
  });
  connect(SizeEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    // A new size leaves the number of shims alone and changes the total value. ThreadsEdit is
    // rewritten only if the entry has a thread count for this size.
    if (!entry_.TypeSize(v)) return;
    Show(ValueEdit, entry_.Value);
    if (entry_.HasThreads()) Show(ThreadsEdit, entry_.Threads());
  });
  connect(ThreadsEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    // A refused thread count turns the field red and leaves the size and value edits as they were.
    if (!entry_.TypeThreads(v)) {
      ThreadsEdit->SetBackground(Qt::red);
      return;
    }
    Show(SizeEdit, entry_.Size);
    Show(ValueEdit, entry_.Value);
  });
  connect(DoneButton, &QPushButton::clicked, this, [this] {
    Accepted = true;
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Accepted = false;
    CloseForm(QDialog::Rejected);
  });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });
  // Done and Cancel get their first positions from this call, since the constructor sets none for
  // them.
  FormResize();
}

void TGetShimForm::Show(TNumberEdit* edit, double value) {
  edit->ShowValue(value, QString::fromStdString(ShimText(value)));
}

void TGetShimForm::ShowAll() {
  Show(ValueEdit, entry_.Value);
  Show(SizeEdit, entry_.Size);
  if (entry_.HasThreads()) Show(ThreadsEdit, entry_.Threads());
  Show(ShimsEdit, entry_.ShimCount);
}

void TGetShimForm::FormActivate() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    // On a screen of 1920 by 1080 a form of 488 by 192 lands at 716, 424. The limit at 0 keeps the
    // top left corner visible on a screen smaller than the form.
    move(std::max(0, (area.width() - width()) / 2), std::max(0, (area.height() - height() - 40) / 2));
  }
  setWindowTitle(QString::fromStdString(CaptionText));
  DescripLabel->setText(QString::fromStdString(PromptText));
  // Closing by the frame keeps the value; only Cancel discards it.
  Accepted = true;
  // The text is cut to 17 characters; "Original " uses 9 of them, which leaves 8 for the number.
  OriginalLabel->setText(QString::fromStdString(("Original " + ShimText(Value)).substr(0, 17)));
  entry_.Open(Value, Size);
  ShowAll();
}

void TGetShimForm::FormDeactivate() {
  Value = entry_.Value;
  Size = entry_.Size;
}

void TGetShimForm::FormResize() {
  DoneButton->setGeometry(width() - 88, 36, 75, 25);
  CancelButton->setGeometry(width() - 88, 68, 75, 25);
}

#include "moc_shim_form.cpp"
