/*
 * Moves the constants and notes held in the global Constants into a grid and a memo, and writes
 * them back. FormActivate fills the widgets and takes a snapshot. StoreEdits rebuilds Constants
 * from the widgets and must run before anything compares, saves or prints, since those steps work
 * on Constants and not on the cells. OfferToSave then compares Constants with the snapshot, which
 * moves forward only after a successful save. The flag cellsLoaded_ keeps both cell handling and
 * storing idle until the grid has been filled.
 */
#include "dataanalysis/forms/edit_constants_form.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <algorithm>

#include "core/constants_list.h"
#include "core/forms/print_text_form.h"
#include "core/text_routines.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "platform/qt/readable_colours.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

bool ReadsAsNumber(const QString& text, double& value) { return TextToReal(text.toStdString(), value); }

// A list line's name and value: the text before and after its "|". The blanks the list
// puts between name and bar are not part of the name, or every opening of the editor
// would lengthen it.
bool SplitConstant(const std::string& line, std::string& name, std::string& value) {
  const std::size_t bar = line.find('|');
  // Name and value stay untouched here; FormActivate relies on that to carry the previous row's
  // pair forward.
  if (bar == std::string::npos) return false;
  name = line.substr(0, bar);
  // "Mass   |12.5" gives "Mass" and "12.5". For a name of blanks only, find_last_not_of returns
  // npos, which plus 1 wraps to 0, so the whole name is erased.
  name.erase(name.find_last_not_of(' ') + 1);
  value = line.substr(bar + 1);
  return true;
}

}  // namespace

TEditConsForm::TEditConsForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("EditConsForm");
  resize(640, 480);
  auto* gridLabel = new QLabel("&Constants", this);
  gridLabel->setObjectName("ConstantsLabel");
  gridLabel->setGeometry(8, 4, 120, 17);
  tsConstantGrid = new QTableWidget(0, 2, this);
  tsConstantGrid->setObjectName("tsConstantGrid");
  tsConstantGrid->setGeometry(8, 24, 320, height() - 62);
  tsConstantGrid->setHorizontalHeaderLabels({"Constant name", "Value"});
  tsConstantGrid->setColumnWidth(0, 180);
  tsConstantGrid->setColumnWidth(1, 90);
  tsConstantGrid->verticalHeader()->setDefaultSectionSize(18);
  gridLabel->setBuddy(tsConstantGrid);
  auto* notesLabel = new QLabel("&Notes", this);
  notesLabel->setObjectName("NotesLabel");
  notesLabel->setGeometry(340, 4, 120, 17);
  NotesMemo = new QPlainTextEdit(this);
  NotesMemo->setObjectName("NotesMemo");
  NotesMemo->setGeometry(340, 24, width() - 340 - 20 - 87, height() - 62);
  notesLabel->setBuddy(NotesMemo);
  ButtonPanel = new QWidget(this);
  ButtonPanel->setObjectName("ButtonPanel");
  QuitButton = NewButton("QuitButton", "&Quit");
  HelpButton = NewButton("HelpButton", "&Help", "Explain the Constants editor");
  PrintButton = NewButton("PrintButton", "&Print", "Print the current Constants");
  SaveButton = NewButton("SaveButton", "&Save");
  int top = 0;
  // The tops are 0, 32 and 64, which leaves top at 96 as the panel's height.
  for (QPushButton* b : {HelpButton, PrintButton, SaveButton}) {
    b->setParent(ButtonPanel);
    b->setGeometry(0, top, 75, 25);
    top += 32;
  }
  ButtonPanel->resize(75, top);
  SetEscapeButton(QuitButton);
  connect(QuitButton, &QPushButton::clicked, this, [this] {
    if (OfferToSave()) CloseForm();
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { platform::ShowMessage("Help not implemented yet"); });
  connect(PrintButton, &QPushButton::clicked, this, [this] { PrintButtonClick(); });
  connect(SaveButton, &QPushButton::clicked, this, [this] { SaveButtonClick(); });
  connect(tsConstantGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { CellEdited(item); });
  // Gives the button panel and the Quit button their first position; nothing above places them.
  FormResize();
}

void TEditConsForm::FormActivate() {
  setWindowTitle(Q("Edit Constants " + Constants.ConstantsFileName));
  SetMinimumSizeWarning(640, 480);
  // Filling the grid with setItem emits itemChanged, so CellEdited has to ignore those signals
  // until the rows are complete.
  cellsLoaded_ = false;
  NotesMemo->clear();
  for (const std::string& note : Constants.ConstantNotes) NotesMemo->appendPlainText(Q(note));
  const std::vector<std::string>& list = Constants.ConstantList;
  const int count = static_cast<int>(std::min<std::size_t>(list.size(), MaxConstantRows));
  beyondGrid_.assign(list.begin() + count, list.end());
  // A fresh grid every time: rows of an earlier opening must not come back as constants.
  tsConstantGrid->clearContents();
  // Ten blank rows are left for new constants as far as the limit allows: 30 constants give 40
  // rows, 95 give 100, and 120 give 100 with the last 20 kept in beyondGrid_.
  tsConstantGrid->setRowCount(std::min(count + 10, MaxConstantRows));
  // One entry per grid row is required, because CellEdited and StoreEdits index it by row with
  // at().
  lastGood_.assign(static_cast<std::size_t>(tsConstantGrid->rowCount()), "");
  std::string name, value;
  for (int r = 0; r < tsConstantGrid->rowCount(); ++r) {
    // A line without a bar repeats the row before it.
    if (r >= count || !SplitConstant(list[static_cast<std::size_t>(r)], name, value)) {
      // Rows past the list are blank, and so is a first line without a bar, which has no row
      // before it to repeat.
      if (r >= count || r == 0) name.clear(), value.clear();
    }
    tsConstantGrid->setItem(r, 0, new QTableWidgetItem(Q(name)));
    tsConstantGrid->setItem(r, 1, new QTableWidgetItem(Q(value)));
    double read = 0.0;
    if (TextToReal(value, read)) lastGood_[static_cast<std::size_t>(r)] = value;
  }
  cellsLoaded_ = true;
  RememberSaved();
}

void TEditConsForm::RememberSaved() {
  savedList_ = Constants.ConstantList;
  savedNotes_ = Constants.ConstantNotes;
}

// Answering No also returns true: the file is not written, but the edits stay in Constants because
// StoreEdits has already put them there.
bool TEditConsForm::OfferToSave() {
  StoreEdits();
  if (Constants.ConstantList == savedList_ && Constants.ConstantNotes == savedNotes_) return true;
  return AskToSave() != platform::Answer::Cancel;
}

platform::Answer TEditConsForm::AskToSave() {
  const std::string& name = Constants.ConstantsFileName;
  const platform::Answer answer = platform::AskQuestion("Save Constants file \"" + name + "\"",
                                                        platform::Buttons::YesNoCancel, platform::Answer::Cancel);
  if (answer != platform::Answer::Yes) return answer;
  // A failed save is reported as Cancel so that OfferToSave keeps the form open, and the snapshot
  // stays old so the changes still count as unsaved.
  if (!SaveConstantsFile(name)) return platform::Answer::Cancel;
  RememberSaved();
  return answer;
}

void TEditConsForm::FormDeactivate() { StoreEdits(); }

// The 87 is a 75 wide button plus a margin of 12. At 640 by 480 the memo becomes 193 wide and 418
// high; the lower bound of 40 keeps sizes positive in a small window. The grid's width is fixed.
void TEditConsForm::FormResize() {
  ButtonPanel->move(width() - 87, 24);
  QuitButton->setGeometry(width() - 87, height() - 40, 75, 25);
  tsConstantGrid->resize(tsConstantGrid->width(), std::max(height() - 62, 40));
  NotesMemo->setGeometry(NotesMemo->x(), NotesMemo->y(), std::max(width() - NotesMemo->x() - 20 - 87, 40),
                         std::max(height() - 62, 40));
}

// Whichever cell of the row changed, the value cell is the one judged. After 9.81 is overtyped
// with unreadable text, the cell turns red and lastGood_ still holds 9.81.
void TEditConsForm::CellEdited(QTableWidgetItem* item) {
  if (!cellsLoaded_ || !item) return;
  QTableWidgetItem* valueCell = tsConstantGrid->item(item->row(), 1);
  if (!valueCell) return;
  double value = 0.0;
  const bool valid = ReadsAsNumber(valueCell->text(), value);
  if (valid) lastGood_.at(static_cast<std::size_t>(item->row())) = valueCell->text().toStdString();
  // Setting the colours emits itemChanged again, which would call this method recursively without
  // the blocker.
  const QSignalBlocker quiet(tsConstantGrid);
  valueCell->setBackground(valid ? Qt::white : Qt::red);
  valueCell->setForeground(platform::TextColourOn(valid ? Qt::white : Qt::red));
}

void TEditConsForm::TakeNotesFromMemo() {
  Constants.ConstantNotes.clear();
  const QString text = NotesMemo->toPlainText();
  // Splitting an empty text yields one empty string, which would be stored as a note.
  if (text.isEmpty()) return;
  for (const QString& line : text.split('\n')) Constants.ConstantNotes.push_back(line.toStdString());
}

void TEditConsForm::StoreEdits() {
  // Storing from an unfilled grid would replace the constants with nothing.
  if (!cellsLoaded_) return;
  TakeNotesFromMemo();
  ClearConstantsList();
  // A row takes the place of an earlier row of the same name only: "Mass" must not
  // overwrite "MassFront", as a match on the beginning of the line would.
  std::vector<std::string> names;
  for (int r = 0; r < tsConstantGrid->rowCount(); ++r) {
    const QTableWidgetItem* nameCell = tsConstantGrid->item(r, 0);
    const QTableWidgetItem* valueCell = tsConstantGrid->item(r, 1);
    if (!nameCell || !valueCell || nameCell->text().isEmpty()) continue;
    // A mistyped value leaves the constant at the value it had.
    double value = 0.0;
    // The cell is tried first and the remembered text only when it does not read; value holds
    // whichever succeeded.
    if (!ReadsAsNumber(valueCell->text(), value) && !TextToReal(lastGood_.at(static_cast<std::size_t>(r)), value))
      continue;
    const std::string name = nameCell->text().toStdString();
    const auto same = std::find(names.begin(), names.end(), name);
    if (same != names.end()) {
      // The index works because names and ConstantList grow together from empty. Rows Mass 1, Drag
      // 2, Mass 3 become Mass 3, Drag 2: the later value wins at the earlier position.
      Constants.ConstantList[static_cast<std::size_t>(same - names.begin())] = ConstantLine(name, value);
      continue;
    }
    names.push_back(name);
    Constants.ConstantList.push_back(ConstantLine(name, value));
  }
  // What the grid could not show stays as it was.
  Constants.ConstantList.insert(Constants.ConstantList.end(), beyondGrid_.begin(), beyondGrid_.end());
}

void TEditConsForm::SaveButtonClick() {
  StoreEdits();
  // The answer is not needed, as the form stays open whatever it is.
  AskToSave();
}

void TEditConsForm::PrintButtonClick() {
  // The memo is borrowed for the printed listing, so its notes must be in Constants before it is
  // cleared; they are put back from there after the dialog.
  StoreEdits();
  std::vector<std::string> lines;
  ShowConstantsList(lines);
  NotesMemo->clear();
  for (const std::string& line : lines) NotesMemo->appendPlainText(Q(line));
  TPrintText dialog(this);
  dialog.PassMemo = NotesMemo;
  platform::ShowModal(dialog);
  NotesMemo->clear();
  for (const std::string& note : Constants.ConstantNotes) NotesMemo->appendPlainText(Q(note));
}

#include "moc_edit_constants_form.cpp"
