/*
 * Lets the user choose a multiplier and an adder for one variable and shows a table of their
 * effect. Typed numbers and presets both end in the working pair multiplier_ and adder_, from
 * which RebuildTable makes the table. ready_ is false while the form fills its own edits, so that
 * this is not taken for typing. The form does not rescale the data itself: the Rescale button
 * copies the pair to Multiplier and Adder and sets Accepted.
 */
#include "dataanalysis/forms/rescale_form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/formatting.h"
#include "core/forms/combo_choice.h"
#include "core/forms/number_edit.h"
#include "dataanalysis/forms/analysis_controls.h"
#include "dataanalysis/zep_variable_changes.h"
#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"

namespace {

using namespace analysis_controls;

QString Q(const std::string& text) { return QString::fromStdString(text); }
QString Eight(double value) { return Q(FixedPointText(value, 8, 3)); }

}  // namespace

TRescaleForm::TRescaleForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("RescaleForm");
  setWindowTitle("Rescale");
  resize(400, 360);
  DataName1Label = NewLabel(this, "DataName1Label", "", {8, 8, 380, 17});
  DataName2Label = NewLabel(this, "DataName2Label", "", {8, 26, 380, 17});
  VarNameLabel = NewLabel(this, "VarNameLabel", "", {8, 48, 200, 17});
  NewLabel(this, "MultiplyLabel", "Multiply by", {8, 74, 80, 17});
  MultiplyEdit = NewEdit(this, "MultiplyEdit", {92, 70, 90, 24});
  NewLabel(this, "AddLabel", "then add", {196, 74, 60, 17});
  AddEdit = NewEdit(this, "AddEdit", {260, 70, 90, 24});
  RescaleComboBox = NewCombo(this, "RescaleComboBox", {8, 102, 200, 24}, "Choose a preset rescale");
  RescaleComboBox->lineEdit()->setObjectName("RescaleComboBoxEdit");
  for (const std::string& item : RescalePresets) RescaleComboBox->addItem(Q(item));
  RescaleMemo = new QPlainTextEdit(this);
  RescaleMemo->setObjectName("RescaleMemo");
  RescaleMemo->setReadOnly(true);
  RescaleMemo->setFont(platform::FixedPitchFont());
  RescaleMemo->setGeometry(8, 134, 384, 180);
  RescaleButton = NewBoldButton("RescaleButton", "&Rescale", "Rescale the variable");
  RescaleButton->setGeometry(8, 324, 80, 25);
  CancelButton = NewButton("CancelButton", "Cancel", "No change");
  CancelButton->setGeometry(96, 324, 80, 25);
  SetEscapeButton(CancelButton);

  connect(MultiplyEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    // The edit is filled by code as well as by the user, and only the user's entries may change
    // the working pair.
    if (!ready_) return;
    multiplier_ = value;
    RebuildTable();
  });
  connect(AddEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!ready_) return;
    adder_ = value;
    RebuildTable();
  });
  // A preset chosen from the list is taken at once; a typed name when the user leaves it.
  TakeChoiceOrTypedText(*RescaleComboBox, *this,
                        [this](const QString& text) { ApplyPreset(text.toStdString()); });
  connect(RescaleButton, &QPushButton::clicked, this, [this] {
    // The pair reaches these fields only here. After Cancel, Accepted is false and they are not
    // written.
    Multiplier = multiplier_;
    Adder = adder_;
    Accepted = true;
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Accepted = false;
    CloseForm();
  });
}

void TRescaleForm::FormActivate() {
  CentreOnScreen();
  DataName1Label->setText(Q(Data.GetDataName1()));
  DataName2Label->setText(Q(Data.GetDataName2()));
  // For an Element outside this range the title and the variable label are left as they were.
  if (Element >= 0 && Element <= Data.GetVectorLength()) {
    const std::string name = Data.GetVariableName(Element);
    setWindowTitle(Q("Rescale " + name));
    VarNameLabel->setText(Q("Variable " + name));
  }
  ready_ = false;
  Accepted = false;
  // Multiplying by 1 and adding 0 changes nothing, so each activation starts from an unscaled
  // variable and not from the last pair.
  multiplier_ = 1.0;
  adder_ = 0.0;
  ShowWorkingValues();
  ready_ = true;
}

void TRescaleForm::ShowWorkingValues() {
  // The previous state is restored afterwards. FormActivate calls this with ready_ false, and it
  // must stay false until activation ends.
  const bool ready = ready_;
  ready_ = false;
  MultiplyEdit->ShowValue(multiplier_, Eight(multiplier_));
  AddEdit->ShowValue(adder_, Eight(adder_));
  ready_ = ready;
  // Called directly because the edit handlers return early while ready_ is false and would leave
  // an old table on show.
  RebuildTable();
}

void TRescaleForm::RebuildTable() {
  std::string text;
  for (const std::string& line : RescaleTableLines(Data, Element, CursorPoint, multiplier_, adder_))
    text += line + "\n";
  RescaleMemo->setPlainText(Q(text));
}

// Takes a preset's name, whether picked or typed. On success the edits and the table are shown
// again from the pair. The "Unscale" test looks only at the start of the text, so "Unscale" later
// in a name does not count.
void TRescaleForm::ApplyPreset(const std::string& text) {
  if (ApplyRescalePreset(text, Data, Element, CursorPoint, multiplier_, adder_)) {
    ShowWorkingValues();
    return;
  }
  // Unscaling a channel whose kept factor is about 0 leaves everything as it is, quietly.
  if (text.rfind("Unscale", 0) == 0) return;
  platform::ShowMessage("Invalid item \"" + text + "\"");
}

#include "moc_rescale_form.cpp"
