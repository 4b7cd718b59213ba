/*
 * Builds a report dialog whose controls are made once in the constructor, while its text is
 * computed at activation. Record therefore has to be filled before the dialog is shown, since the
 * title, the analysis and the memo lines are taken from it then. Resizing keeps the button column
 * at the right edge and gives the memo the rest.
 */
#include "analyses/axles/forms/absorb_twist_form.h"

#include "analyses/axles/bearing_twist.h"
#include "core/forms/form_controls.h"
#include "core/forms/memo_lines.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"

namespace {

constexpr int kFormWidth = 640, kFormHeight = 480;

}  // namespace

TGeoSolidAbsorbTwistForm::TGeoSolidAbsorbTwistForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoSolidAbsorbTwistForm");
  setWindowTitle("Solid-Axle Absorb Twist Analysis");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kFormWidth, kFormHeight);

  DoneButton = NewButton("DoneButton", "&Done");
  DoneButton->setGeometry(kFormWidth - 96, 8, 89, 33);
  HelpButton = NewButton("HelpButton", "&Help");
  HelpButton->setGeometry(kFormWidth - 96, 48, 89, 33);
  Memo1 = NewReportMemo(this);
  Memo1->setGeometry(8, 8, kFormWidth - 112, kFormHeight - 16);
  // The scale and the focus of views to come; the report does not read them.
  MultiplePanel = NewPanel(this, "MultiplePanel", {kFormWidth - 96, 88, 89, 96});
  NewLabel(MultiplePanel, "", "Multiple", {0, 0, 80, 18});
  MultipleEdit = NewEdit(MultiplePanel, "MultipleEdit", {0, 20, 80, 22});
  MultipleEdit->ShowValue(100.0, "100");
  NewLabel(MultiplePanel, "", "Focus", {0, 48, 80, 18});
  FocusEdit = NewEdit(MultiplePanel, "FocusEdit", {0, 68, 80, 22});
  FocusEdit->ShowValue(0.0, "0");
  SetCancelButton(DoneButton);
  SetEscapeButton(DoneButton);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { platform::ShowMessage("Help NYI"); });
}

void TGeoSolidAbsorbTwistForm::FormActivate() {
  setWindowTitle(QString::fromStdString("Solid-Axle Absorb Twist Analysis of " + Record.Suspension_File_Name));
  SetMemoLines(*Memo1, axles::BearingTwistLines(Record, axles::AnalyseBearingTwist(Record)));
}

void TGeoSolidAbsorbTwistForm::FormResize() {
  // The casts give the list a single element type, QWidget*, which the loop needs to deduce it.
  // Only x changes, so the column keeps its vertical layout.
  for (QWidget* control : {static_cast<QWidget*>(DoneButton), static_cast<QWidget*>(HelpButton), MultiplePanel})
    control->move(width() - 96, control->y());
  // The memo starts at 8 and ends 8 short of the column: at width 640 it is 528 wide and ends at
  // 536, with the column at 544.
  Memo1->resize(width() - 112, height() - 16);
}

#include "moc_absorb_twist_form.cpp"
