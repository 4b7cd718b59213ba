/*
 * Builds the dialog for a graph's vertical scale and carries its two numbers between the caller's
 * fields and the edit boxes. FormActivate fills the boxes from Minimum and Maximum, and each
 * accepted edit is written back into those fields at once. The buttons only set Accepted and close
 * the form, so the caller has to test Accepted before using the numbers.
 */
#include "mainwindow/results/forms/graph_scale_form.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "core/formatting.h"
#include "core/text_routines.h"
#include "platform/messages.h"

TGetGraphScaleForm::TGetGraphScaleForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GetGraphScaleForm");
  MinimumLabel = new QLabel("Minimum", this);
  MinimumLabel->setObjectName("MinimumLabel");
  MaximumLabel = new QLabel("Maximum", this);
  MaximumLabel->setObjectName("MaximumLabel");
  OriginalMinimumLabel = new QLabel(this);
  OriginalMinimumLabel->setObjectName("OriginalMinimumLabel");
  OriginalMaximumLabel = new QLabel(this);
  OriginalMaximumLabel->setObjectName("OriginalMaximumLabel");
  MinimumEdit = new TNumberEdit(this);
  MinimumEdit->setObjectName("MinimumEdit");
  MaximumEdit = new TNumberEdit(this);
  MaximumEdit->setObjectName("MaximumEdit");
  MinimumLabel->setBuddy(MinimumEdit);
  MaximumLabel->setBuddy(MaximumEdit);
  AcceptButton = NewBoldButton("AcceptButton", "&Accept");
  SetEnterButton(AcceptButton);
  CancelButton = NewButton("CancelButton", "Cancel");
  HelpButton = NewButton("HelpButton", "&Help");
  SetEscapeButton(CancelButton);

  auto* grid = new QGridLayout(this);
  grid->addWidget(MinimumLabel, 0, 0);
  grid->addWidget(MinimumEdit, 0, 1);
  grid->addWidget(OriginalMinimumLabel, 1, 1);
  grid->addWidget(MaximumLabel, 2, 0);
  grid->addWidget(MaximumEdit, 2, 1);
  grid->addWidget(OriginalMaximumLabel, 3, 1);
  grid->setColumnStretch(1, 1);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* button : {AcceptButton, CancelButton, HelpButton}) buttons->addWidget(button);
  buttons->addStretch();
  // The button column spans all four rows, beside both edits and the original values under them.
  grid->addLayout(buttons, 0, 2, 4, 1);

  // The field follows the typing directly, so Accept has nothing left to collect.
  connect(MinimumEdit, &TNumberEdit::ValueEdited, this, [this](double value) { Minimum = value; });
  connect(MaximumEdit, &TNumberEdit::ValueEdited, this, [this](double value) { Maximum = value; });
  connect(AcceptButton, &QPushButton::clicked, this, [this] {
    Accepted = true;
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    // The fields are not put back to their original values; Accepted alone tells the caller to
    // ignore them.
    Accepted = false;
    CloseForm(QDialog::Rejected);
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { platform::ShowMessage("Help NYI"); });
  resize(360, 150);
}

void TGetGraphScaleForm::FormActivate() {
  CentreOnScreen();
  setWindowTitle(QString::fromStdString(CaptionText));
  // Set again at each activation, so that a form cancelled earlier starts afresh and the close
  // box, which runs neither button's handler, counts as accepting.
  Accepted = true;
  // The edit receives the full value together with its shorter text, while the label receives the
  // text only. The label is written nowhere else, so it keeps the original while the user types.
  const auto show = [](double value, TNumberEdit& edit, QLabel& label, const char* original) {
    const QString text = QString::fromStdString(TrimBlanks(FixedPointText(value, 8, 3)));
    edit.ShowValue(value, text);
    label.setText(original + text);
  };
  show(Minimum, *MinimumEdit, *OriginalMinimumLabel, "Original Minimum ");
  show(Maximum, *MaximumEdit, *OriginalMaximumLabel, "Original Maximum ");
}

#include "moc_graph_scale_form.cpp"
