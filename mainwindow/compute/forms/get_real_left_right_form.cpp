/*
 * Lets the user change a left and a right number in a dialog and tells the caller whether the
 * result was accepted. The caller sets the texts and both values first; activation then copies
 * them into the edits and labels. Typing writes straight into LeftValue and RightValue, while the
 * two buttons only set Accepted and close the form. A caller must therefore use the values only
 * when Accepted is true.
 */
#include "mainwindow/compute/forms/get_real_left_right_form.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "core/formatting.h"
#include "core/text_routines.h"

namespace {

// The formatted number is cut to eight characters before its blanks are trimmed, so a longer text
// loses its last characters instead of outgrowing the field.
QString ValueText(double value) { return QString::fromStdString(TrimBlanks(FixedPointText(value, 8, 3).substr(0, 8))); }

}  // namespace

TGetRealLeftRightForm::TGetRealLeftRightForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GetRealLeftRightForm");
  resize(400, 150);
  DescripLabel = new QLabel(this);
  DescripLabel->setObjectName("DescripLabel");
  DescripLabel->setGeometry(8, 8, 300, 17);
  auto* left = new QLabel("Left", this);
  left->setGeometry(8, 40, 40, 17);
  auto* right = new QLabel("Right", this);
  right->setGeometry(8, 72, 40, 17);
  ValueLeftEdit = new TNumberEdit(this);
  ValueLeftEdit->setObjectName("ValueLeftEdit");
  ValueLeftEdit->setGeometry(56, 36, 80, 21);
  ValueRightEdit = new TNumberEdit(this);
  ValueRightEdit->setObjectName("ValueRightEdit");
  ValueRightEdit->setGeometry(56, 68, 80, 21);
  OriginalLeftLabel = new QLabel(this);
  OriginalLeftLabel->setObjectName("OriginalLeftLabel");
  OriginalLeftLabel->setGeometry(144, 40, 150, 17);
  OriginalRightLabel = new QLabel(this);
  OriginalRightLabel->setObjectName("OriginalRightLabel");
  OriginalRightLabel->setGeometry(144, 72, 150, 17);
  UseButton = NewBoldButton("UseButton", "&Done", "Accept value");
  CancelButton = NewButton("CancelButton", "Cancel", "Return to original value");
  SetEscapeButton(CancelButton);
  connect(ValueLeftEdit, &TNumberEdit::ValueEdited, this, [this](double value) { LeftValue = value; });
  connect(ValueRightEdit, &TNumberEdit::ValueEdited, this, [this](double value) { RightValue = value; });
  connect(UseButton, &QPushButton::clicked, this, [this] {
    Accepted = true;
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Accepted = false;
    CloseForm(QDialog::Rejected);
  });
  FormResize();
}

void TGetRealLeftRightForm::FormActivate() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    // Centred with 40 pixels held back from the height: on a 1920 by 1080 screen the 400 by 150
    // form goes to 760, 445. The bound of 0 stops a form larger than the screen from getting a
    // negative position.
    move(std::max(0, (area.width() - width()) / 2), std::max(0, (area.height() - height() - 40) / 2));
  }
  setWindowTitle(QString::fromStdString(CaptionText));
  DescripLabel->setText(QString::fromStdString(DescripText));
  // Only Done takes the values: Cancel, Escape and the close box leave them as they were.
  Accepted = false;
  // The Original labels are written only here, so they go on showing the opening numbers while
  // typing changes the members.
  for (auto [edit, label, value] : {std::tuple{ValueLeftEdit, OriginalLeftLabel, LeftValue},
                                    {ValueRightEdit, OriginalRightLabel, RightValue}}) {
    const QString text = ValueText(value);
    edit->ShowValue(value, text);
    label->setText("Original " + text);
  }
}

void TGetRealLeftRightForm::FormResize() {
  UseButton->setGeometry(width() - 88, 36, 75, 25);
  CancelButton->setGeometry(width() - 88, 68, 75, 25);
}

#include "moc_get_real_left_right_form.cpp"
