/*
 * Asks for a variable's two plot limits and hands the answer back through the request.
 * AskCustomLimitsDialog copies the request into a form on the stack, shows it modally and copies
 * the limits out again if Accepted is set. FormActivate fills the controls from the form's public
 * fields, so those must be set before it is shown. The "&Use" handler writes the edits back into
 * the same fields.
 */
#include "dataanalysis/forms/use_custom_form.h"

#include <QLabel>

#include "core/formatting.h"
#include "core/forms/number_edit.h"
#include "dataanalysis/forms/analysis_controls.h"
#include "platform/qt/modal.h"

namespace {

using namespace analysis_controls;

QString Text8(double value) { return QString::fromStdString(FixedPointText(value, 8, 3)); }

}  // namespace

TUseCustomForm::TUseCustomForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("UseCustomForm");
  setWindowTitle("Set Custom Limits");
  VariableLabel = NewLabel(this, "VariableLabel", "Variable:", {12, 10, 220, 17});
  NewLabel(this, "DataLabel", "Data", {90, 34, 70, 17});
  NewLabel(this, "CustomLabel", "Plot", {170, 34, 70, 17});
  NewLabel(this, "MinimumLabel", "Minimum", {12, 56, 70, 17});
  NewLabel(this, "MaximumLabel", "Maximum", {12, 86, 70, 17});
  MinValueLabel = NewLabel(this, "MinValueLabel", "", {90, 56, 70, 17});
  MaxValueLabel = NewLabel(this, "MaxValueLabel", "", {90, 86, 70, 17});
  MinimumEdit = NewEdit(this, "MinimumEdit", {170, 52, 80, 24});
  MinimumEdit->setToolTip("Set minimum plot value");
  MaximumEdit = NewEdit(this, "MaximumEdit", {170, 82, 80, 24});
  MaximumEdit->setToolTip("Select maximum plot value");
  UseButton = NewBoldButton("UseButton", "&Use", "Accept current values");
  UseButton->setGeometry(40, 120, 80, 25);
  CancelButton = NewButton("CancelButton", "Cancel", "Cancel choice of limits");
  CancelButton->setGeometry(140, 120, 80, 25);
  SetEscapeButton(CancelButton);
  setFixedSize(264, 156);

  connect(UseButton, &QPushButton::clicked, this, [this] {
    // A red edit keeps its limit: only what reads is taken.
    if (MinimumEdit->HoldsNumber()) CustomMinimum = MinimumEdit->Value();
    if (MaximumEdit->HoldsNumber()) CustomMaximum = MaximumEdit->Value();
    // Set before the form closes, because AskCustomLimitsDialog judges the outcome by this flag
    // and not by the dialog's result code.
    Accepted = true;
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CloseForm(); });
}

void TUseCustomForm::FormActivate() {
  CentreOnScreen();
  // Clears the answer of an earlier showing, so that a form shown twice does not report the first
  // "&Use" again.
  Accepted = false;
  VariableLabel->setText(QString::fromStdString(VariableText));
  MinValueLabel->setText(Text8(DataMinimum));
  MaxValueLabel->setText(Text8(DataMaximum));
  MinimumEdit->ShowValue(CustomMinimum, Text8(CustomMinimum));
  MaximumEdit->ShowValue(CustomMaximum, Text8(CustomMaximum));
}

bool AskCustomLimitsDialog(tCustomLimitsRequest& request) {
  TUseCustomForm form;
  form.VariableText = request.VariableText;
  form.DataMinimum = request.DataMinimum;
  form.DataMaximum = request.DataMaximum;
  form.CustomMinimum = request.CustomMinimum;
  form.CustomMaximum = request.CustomMaximum;
  platform::ShowModal(form);
  // On refusal the request is still as the caller filled it, since the form worked on its own
  // copies.
  if (!form.Accepted) return false;
  request.CustomMinimum = form.CustomMinimum;
  request.CustomMaximum = form.CustomMaximum;
  return true;
}

#include "moc_use_custom_form.cpp"
