/*
 * Offers the possible uses of a dragged range as check boxes and turns them into result flags.
 * Activation fills the controls from the caller's range and from the shared AnalysisState.Files,
 * typing changes only working copies of the adjustments, and Accept writes the checked ones back
 * to the shared state. The caller must set the input fields before the form is shown, since
 * activation reads them.
 */
#include "dataanalysis/forms/mouse_act_form.h"

#include <QCheckBox>
#include <QLabel>
#include <algorithm>

#include "core/formatting.h"
#include "core/forms/number_edit.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/forms/analysis_controls.h"
#include "platform/qt/modal.h"

namespace {

using namespace analysis_controls;

QString Q(const std::string& text) { return QString::fromStdString(text); }
// Files count from 1. The widget arrays count from 0 and go through this, while the per-file
// arrays are indexed by the file number itself.
std::size_t Slot(std::int32_t file) { return static_cast<std::size_t>(file - 1); }

}  // namespace

TMouseActForm::TMouseActForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("MouseActForm");
  setWindowTitle("Mouse Action");
  XaxisRangeCheckBox = NewCheck(this, "XaxisRangeCheckBox", "&X-axis range", {12, 10, 300, 20});
  XaxisLabel = NewLabel(this, "XaxisLabel", "", {32, 32, 280, 17});
  YaxisRangeCheckBox = NewCheck(this, "YaxisRangeCheckBox", "&Y-axis range", {12, 54, 300, 20});
  // Rows are 28 apart, so the fifth file's box starts at 84 + 4 * 28 = 196 and ends at 216, just
  // above the next check box at 226.
  for (std::int32_t k = 1; k <= MaxAnalysisFiles; ++k) {
    const int top = 84 + (k - 1) * 28;
    const std::string box = "File" + std::to_string(k) + "CheckBox", edit = "Adjust" + std::to_string(k) + "Edit";
    FileCheckBoxes[Slot(k)] = NewCheck(this, box.c_str(), "", {12, top, 220, 20});
    AdjustEdits[Slot(k)] = NewEdit(this, edit.c_str(), {236, top - 2, 90, 24});
  }
  AllButFeatureCheckBox = NewCheck(this, "AllButFeatureCheckBox", "All &But feature file", {12, 226, 300, 20});
  NoteCheckBox = NewCheck(this, "NoteCheckBox", "Enter a &Note", {12, 252, 300, 20});
  DoneButton = NewBoldButton("DoneButton", "&Accept");
  DoneButton->setGeometry(60, 286, 90, 25);
  CancelButton = NewButton("CancelButton", "Cancel");
  CancelButton->setGeometry(180, 286, 90, 25);
  // Esc accepts what is checked, as the dialog always has.
  SetEscapeButton(DoneButton);
  setFixedSize(340, 322);

  // Checks the box of each attached file but the feature file, whose own box keeps its state.
  connect(AllButFeatureCheckBox, &QCheckBox::clicked, this, [this] {
    const tAnalysisFiles& files = AnalysisState.Files;
    for (std::int32_t k = 1; k <= std::min(files.FileCount, MaxAnalysisFiles); ++k)
      if (k != files.FeatureFile) FileCheckBoxes[Slot(k)]->setChecked(true);
  });
  // Typing in a file's edit checks its box; a number becomes its working adjustment.
  for (std::int32_t k = 1; k <= MaxAnalysisFiles; ++k) {
    TNumberEdit* edit = AdjustEdits[Slot(k)];
    // The signal also comes when the program sets the text, so without the ready_ test filling the
    // edits on activation could check the boxes.
    connect(edit, &QLineEdit::textChanged, this, [this, k] {
      if (ready_) FileCheckBoxes[Slot(k)]->setChecked(true);
    });
    connect(edit, &TNumberEdit::ValueEdited, this, [this, k](double value) {
      if (ready_) adjustments_[k] = value;
    });
  }
  connect(DoneButton, &QPushButton::clicked, this, [this] {
    XaxisRange = XaxisRangeCheckBox->isChecked();
    YaxisRange = YaxisRangeCheckBox->isChecked();
    tAnalysisFiles& files = AnalysisState.Files;
    for (std::int32_t k = 1; k <= MaxAnalysisFiles; ++k) {
      // Boxes of files that are not attached are hidden, and the count test keeps them out of the
      // result. An adjustment is stored only for a checked file, so a number typed and then
      // unchecked is dropped.
      FileAdjusted[k] = k <= files.FileCount && FileCheckBoxes[Slot(k)]->isChecked();
      if (FileAdjusted[k]) files.FileAdjust[k] = adjustments_[k];
    }
    EnterNote = NoteCheckBox->isChecked();
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    ClearResults();
    CloseForm();
  });
}

void TMouseActForm::ClearResults() {
  XaxisRange = YaxisRange = EnterNote = false;
  FileAdjusted = {};
}

// Fills the dialog afresh for each showing. ready_ stays false until the controls are filled, so
// the edit handlers ignore the program's own changes.
void TMouseActForm::FormActivate() {
  CentreOnScreen();
  ClearResults();
  ready_ = false;
  XaxisRangeCheckBox->setText(Q("&X-axis range from point " + std::to_string(StartPoint) + " to " +
                                std::to_string(EndPoint)));
  XaxisLabel->setText(Q("Distance " + RealToText10(StartX) + " to " + RealToText10(EndX)));
  YaxisRangeCheckBox->setText(Q("&Y-axis range for " + VariableName));
  const tAnalysisFiles& files = AnalysisState.Files;
  for (std::int32_t k = 1; k <= MaxAnalysisFiles; ++k) {
    QCheckBox* box = FileCheckBoxes[Slot(k)];
    TNumberEdit* edit = AdjustEdits[Slot(k)];
    const bool attached = files.FileCount >= k;
    box->setChecked(false);
    box->setVisible(attached);
    edit->setVisible(attached);
    if (!attached) continue;
    // The working copy keeps the stored number, not the one read back from its text, so accepting
    // a checked file without typing leaves its adjustment unchanged.
    adjustments_[k] = files.FileAdjust[k];
    const std::string text = RealToText10(adjustments_[k]);
    box->setText(Q("File &" + std::to_string(k) + " adjustment " + text));
    edit->ShowValue(adjustments_[k], Q(text));
  }
  AllButFeatureCheckBox->setText(Q("All &But feature file #" + std::to_string(files.FeatureFile)));
  ready_ = true;
}

// The answer comes from the result flags and not from how the form closed: Accept with nothing
// checked returns false, just as Cancel does. The choice's FileAdjust holds only flags, as the new
// values are already in AnalysisState.Files. The name is cut to its first 8 bytes.
bool AskMouseActionDialog(const tMouseActionRequest& request, tMouseActionChoice& choice) {
  TMouseActForm form;
  form.StartPoint = request.Point1;
  form.EndPoint = request.Point2;
  form.StartX = request.Distance1;
  form.EndX = request.Distance2;
  form.VariableName = request.Name.substr(0, 8);
  platform::ShowModal(form);
  choice.XaxisRange = form.XaxisRange;
  choice.YaxisRange = form.YaxisRange;
  choice.FileAdjust = form.FileAdjusted;
  choice.Note = form.EnterNote;
  return form.XaxisRange || form.YaxisRange || form.EnterNote ||
         std::any_of(form.FileAdjusted.begin(), form.FileAdjusted.end(), [](bool b) { return b; });
}

#include "moc_mouse_act_form.cpp"
