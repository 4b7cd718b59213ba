/*
 * Lays out the export dialog by hand and passes edits between its controls and the Export model.
 * Activation opens the model and fills the controls from it, and deactivation closes it again.
 * While filling_ is set, the handlers for the name box and the grid ignore the change signals that
 * filling raises, so shown values are not taken for typing. Times, grid cells and the file name
 * reach Export as they are edited, but the notes are copied only when output is written.
 */
#include "dataanalysis/forms/save_matb_form.h"

#include <QFileDialog>
#include <QHeaderView>
#include <algorithm>

#include "core/forms/refused_boxes.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"
#include "platform/qt/control_fitting.h"
#include "platform/qt/modal.h"
#include "platform/qt/readable_colours.h"

namespace {

constexpr int kHelpTopic = 1815;
// Both the opening size and the smallest size. The margins subtracted in FormResize are measured
// against it, so a change here or in the constructor's rectangles has to be matched there.
constexpr int kMinimumWidth = 616, kMinimumHeight = 480;

QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption, QRect at) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setGeometry(at);
  return label;
}

// The default type suits plain text; the time boxes name TNumberEdit instead, so that the caller
// gets the right pointer type without a cast.
template <class Edit = QLineEdit>
Edit* NewEdit(QWidget* parent, const char* name, QRect at) {
  auto* edit = new Edit(parent);
  edit->setObjectName(name);
  edit->setGeometry(at);
  return edit;
}

QPlainTextEdit* NewMemo(QWidget* parent, const char* name, QRect at) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(name);
  memo->setGeometry(at);
  return memo;
}

// White while the text is valid, red when it is not.
void Colour(QLineEdit* edit, bool valid) { platform::PaintBackground(*edit, valid ? Qt::white : Qt::red); }

// An empty memo gives no lines at all, where splitting the empty text would give one empty line.
// Blank lines inside the text are kept: "a", a blank line and "b" give three entries.
std::vector<std::string> MemoLines(const QPlainTextEdit* memo) {
  std::vector<std::string> lines;
  const QString text = memo->toPlainText();
  if (text.isEmpty()) return lines;
  for (const QString& line : text.split('\n')) lines.push_back(line.toStdString());
  return lines;
}

}  // namespace

TSaveMatb::TSaveMatb(QWidget* parent) : TDialogForm(parent) {
  setObjectName("SaveMatb");
  setWindowTitle("Save file");
  HelpContext = kHelpTopic;
  resize(kMinimumWidth, kMinimumHeight);
  FileMemo = NewMemo(this, "FileMemo", {8, 8, 466, 88});
  FileMemo->setReadOnly(true);
  NewLabel(this, "NameFileLabel", "&Name file", {8, 104, 64, 20});
  NameFileEdit = NewEdit(this, "NameFileEdit", {72, 102, 394, 24});
  NewLabel(this, "DescriptionLabel", "Description", {8, 132, 64, 20});
  NameFileDescripEdit = NewEdit(this, "NameFileDescripEdit", {72, 130, 394, 24});
  tsNameGrid = new QTableWidget(this);
  tsNameGrid->setObjectName("tsNameGrid");
  tsNameGrid->setGeometry(8, 160, 458, 121);
  tsNameGrid->setColumnCount(4);
  tsNameGrid->verticalHeader()->setDefaultSectionSize(18);
  // The two name columns take 150 pixels each and the two number columns 60 each.
  for (int c = 0; c < 4; ++c) tsNameGrid->setColumnWidth(c, c < 2 ? 150 : 60);
  NewLabel(this, "StartTimeLabel", "&Start time", {474, 160, 120, 16});
  StartTimeEdit = NewEdit<TNumberEdit>(this, "StartTimeEdit", {474, 176, 120, 24});
  NewLabel(this, "FinishTimeLabel", "&Finish time", {474, 204, 120, 16});
  FinishTimeEdit = NewEdit<TNumberEdit>(this, "FinishTimeEdit", {474, 220, 120, 24});
  MaximumTimeLabel = NewLabel(this, "MaximumTimeLabel", "", {474, 248, 140, 20});
  NotesMemo = NewMemo(this, "NotesMemo", {8, 289, 585, 120});
  NotesMemo->setToolTip("Notes written beside the export file");
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setGeometry(8, 424, 585, 16);
  ProgressBar1->setRange(0, 100);
  SaveButton = NewBoldButton("SaveButton", "Save");
  auto* help = NewButton("HelpButton", "&Help");
  OpenNameButton = NewButton("OpenNameButton", "&Open Name file", "Read the output names from a .nam file");
  SaveNameButton = NewButton("SaveNameButton", "&Save Name file", "Keep the output names in a .nam file");
  QuitButton = NewButton("QuitButton", "&Quit");
  CancelButton = NewButton("CancelButton", "Cancel");
  const std::pair<QPushButton*, QRect> buttons[] = {
      {SaveButton, {480, 8, 64, 25}},  {help, {480, 40, 64, 25}},   {OpenNameButton, {480, 72, 64, 25}},
      {SaveNameButton, {480, 104, 64, 25}}, {QuitButton, {544, 8, 64, 25}}, {CancelButton, {544, 40, 64, 25}}};
  for (const auto& [button, at] : buttons) button->setGeometry(at);
  SetEscapeButton(CancelButton);
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);

  // The handlers are wrapped in lambdas, which drops the checked argument of clicked; with this
  // form as context, Qt ends the connections when the form is destroyed.
  connect(SaveButton, &QPushButton::clicked, this, [this] { SaveButtonClick(); });
  connect(QuitButton, &QPushButton::clicked, this, [this] { QuitButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
  connect(OpenNameButton, &QPushButton::clicked, this, [this] { OpenNameButtonClick(); });
  connect(SaveNameButton, &QPushButton::clicked, this, [this] { SaveNameButtonClick(); });
  connect(NameFileEdit, &QLineEdit::textChanged, this, [this] { NameFileEditChange(); });
  // The boxes judge the times typed; a refused text gives back the time before the typing.
  connect(StartTimeEdit, &TNumberEdit::ValueEdited, this, [this](double time) { Export.StartTime = time; });
  connect(FinishTimeEdit, &TNumberEdit::ValueEdited, this, [this](double time) { Export.FinishTime = time; });
  connect(tsNameGrid, &QTableWidget::cellChanged, this, [this](int row, int column) { tsNameGridCellEdit(row, column); });
  // The callback holds this form's pointer, which stays valid because Export is a member and goes
  // with the form.
  Export.Progress = [this](std::int64_t done, std::int64_t total) {
    // The model counts in 64 bits but the bar takes an int, so both numbers are capped at
    // 2147483647 instead of wrapping to a negative value. A total of 0 makes the range 0 to 0,
    // which Qt draws as a busy bar.
    ProgressBar1->setRange(0, static_cast<int>(std::min<std::int64_t>(total, INT32_MAX)));
    ProgressBar1->setValue(static_cast<int>(std::min<std::int64_t>(done, INT32_MAX)));
  };
}

// Export.Open has to come first, because the captions, times and cells shown below are read from
// the model after it.
void TSaveMatb::FormActivate() {
  CentreOnScreen();
  deactivated_ = false;
  Export.Open();
  filling_ = true;
  setWindowTitle(QString::fromStdString(Export.Caption));
  NameFileEdit->setText(QString::fromStdString(Export.OutputFileName));
  // The change handler is mute while filling, so the colour is set here from the model's own
  // verdict on the name.
  Colour(NameFileEdit, Export.OutputFileNameValid);
  SaveButton->setText(QString::fromStdString(SaveButtonCaption(Export.SaveKind)));
  StartTimeEdit->ShowValue(Export.StartTime, QString::fromStdString(Export.StartTimeText));
  FinishTimeEdit->ShowValue(Export.FinishTime, QString::fromStdString(Export.FinishTimeText));
  MaximumTimeLabel->setText(QString::fromStdString(Export.MaximumTimeText));
  NotesMemo->clear();
  NameFileDescripEdit->clear();
  tsNameGrid->setHorizontalHeaderLabels({"Variable name", QString::fromStdString(OutputNameHeading(Export.SaveKind)),
                                         "Multiple", "Additive"});
  filling_ = false;
  ShowFileMemo();
  ShowGrid();
}

// A second deactivation without an activation between them does nothing, so Export.Close runs once
// for each time the form was opened.
void TSaveMatb::FormDeactivate() {
  if (deactivated_) return;
  deactivated_ = true;
  Export.Close();
}

// Repeats the constructor's layout for the present width. At 616 the right-hand columns come out
// at 616 - 136 = 480 and 616 - 72 = 544, the file memo at 480 - 14 = 466 wide and the notes at 616
// - 31 = 585, the same numbers as there.
void TSaveMatb::FormResize() {
  const int w = width(), h = height();
  // The name file's buttons stand below the column of Save and Help as wide as their
  // captions need, within the window's edge; the file's texts take the room before them.
  int names = 64;
  for (const QPushButton* b : {OpenNameButton, SaveNameButton})
    names = std::max(names, platform::TextControlNeed(*b).width());
  // Captions needing up to 128 pixels leave the column at w - 136; wider ones push it left. With w
  // = 616 and a need of 150 the column is min(480, 458) = 458, and the memo and name boxes shrink
  // with it.
  const int column = std::min(w - 136, w - 8 - names);
  for (QPushButton* b : {QuitButton, CancelButton}) b->move(w - 72, b->y());
  for (const char* name : {"SaveButton", "HelpButton"})
    if (auto* b = findChild<QPushButton*>(name)) b->move(w - 136, b->y());
  for (QPushButton* b : {OpenNameButton, SaveNameButton}) b->setGeometry(column, b->y(), names, b->height());
  FileMemo->resize(column - 14, FileMemo->height());
  NotesMemo->resize(w - 31, NotesMemo->height());
  NameFileEdit->resize(column - 86, NameFileEdit->height());
  NameFileDescripEdit->resize(column - 86, NameFileDescripEdit->height());
  tsNameGrid->resize(w - 158, h - 359);
  // The time column stands right of the grid, so it moves with the width as the grid grows.
  for (const char* name : {"StartTimeLabel", "StartTimeEdit", "FinishTimeLabel", "FinishTimeEdit", "MaximumTimeLabel"})
    if (auto* control = findChild<QWidget*>(name)) control->move(w - 142, control->y());
  ProgressBar1->setGeometry(ProgressBar1->x(), h - 56, w - 31, ProgressBar1->height());
}

// Fills the table from Export.Cells, which must hold a row of four texts for each channel, as the
// indexing is unchecked. setItem raises cellChanged, hence the flag; it is cleared at the end, so
// a caller that is still filling must set it again.
void TSaveMatb::ShowGrid() {
  filling_ = true;
  tsNameGrid->setRowCount(Export.NumberChannels);
  for (int r = 0; r < Export.NumberChannels; ++r)
    for (int c = 0; c < 4; ++c) {
      const auto& text = Export.Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      // The table owns the new item and deletes the one it replaces.
      tsNameGrid->setItem(r, c, new QTableWidgetItem(QString::fromStdString(text)));
    }
  filling_ = false;
}

void TSaveMatb::ShowFileMemo() {
  QStringList lines;
  for (const std::string& line : Export.FileMemo) lines << QString::fromStdString(line);
  FileMemo->setPlainText(lines.join('\n'));
}

// Takes a cell edit to the model, which may refuse it.
void TSaveMatb::tsNameGridCellEdit(int row, int column) {
  if (filling_) return;
  QTableWidgetItem* item = tsNameGrid->item(row, column);
  // Qt returns null for a cell that has never been given an item.
  if (!item) return;
  // EditCell counts rows and columns from 1, while the table and Export.Cells count from 0: the
  // "Multiple" cell of the first channel is (0, 2) here and (1, 3) there. An accepted edit leaves
  // the cell's text as typed.
  if (!Export.EditCell(row + 1, column + 1, item->text().toStdString())) {
    // A refused edit shows the cell as it stands.
    filling_ = true;
    // Putting the old text back raises cellChanged again; without the flag this handler would call
    // itself.
    item->setText(QString::fromStdString(Export.Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]));
    filling_ = false;
  }
}

// Runs at each change of the text, so the colour follows the typing; the model keeps the name and
// returns whether it is valid.
void TSaveMatb::NameFileEditChange() {
  if (filling_) return;
  Colour(NameFileEdit, Export.TypeFileName(NameFileEdit->text().toStdString()));
}

// The notes have no change handler, so they must be copied before the model writes. The file memo
// is shown again whatever the result.
bool TSaveMatb::WriteOutput() {
  Export.NotesMemo = MemoLines(NotesMemo);
  const bool wrote = Export.WriteOutput();
  ShowFileMemo();
  return wrote;
}

void TSaveMatb::SaveButtonClick() {
  // A time the box refused is named before anything is written; the form stays open.
  if (RefusedBoxesKeepOpen(*this)) return;
  WriteOutput();
  CloseForm(QDialog::Accepted);
}

void TSaveMatb::QuitButtonClick() {
  // The times are checked here too, because a Yes below writes with them.
  if (RefusedBoxesKeepOpen(*this)) return;
  if (Export.OutputPending &&
      platform::AskQuestion("Do you want to save an Output file", platform::Buttons::YesNoCancel,
                            platform::Answer::Cancel) == platform::Answer::Yes)
    WriteOutput();
  CloseForm(QDialog::Accepted);
}

std::string TSaveMatb::PickNameFile(bool save) {
  QFileDialog dialog(this, save ? "Save a Name file" : "Open a Name file");
  dialog.setObjectName(save ? "SaveDialog1" : "OpenDialog1");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Opening demands a file that exists; saving leaves the mode alone so that a new name can be
  // typed.
  if (!save) dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter("Name files (*.nam *.NAM)");
  // Added when the typed name has no suffix: "wing" comes back as "wing.NAM".
  dialog.setDefaultSuffix("NAM");
  dialog.setDirectory(QString::fromStdString(MainWindowState.ProgramDir));
  // The test for an empty list guards the call of first() below, which needs at least one entry.
  if (platform::ShowModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
  return dialog.selectedFiles().first().toStdString();
}

// A cancelled dialog leaves the model and the grid untouched. After a file is read, the
// description and the whole grid are shown again from the model.
void TSaveMatb::OpenNameButtonClick() {
  const std::string path = PickNameFile(false);
  if (path.empty()) return;
  Export.OpenNameFile(path);
  NameFileDescripEdit->setText(QString::fromStdString(Export.NameFileDescription));
  ShowGrid();
}

void TSaveMatb::SaveNameButtonClick() {
  const std::string path = PickNameFile(true);
  if (!path.empty()) Export.SaveNameFile(path);
}

#include "moc_save_matb_form.cpp"
