/*
 * Lets the user walk through folders, collects the files of the chosen one and lists what
 * ProcessVicinityFiles returns for them. The data moves in steps: a folder goes into folder_,
 * SelectFilesButtonClick turns folder_ into the entries of FilesListBox, and ProcessButtonClick
 * takes its files from those entries rather than from folder_. Moving to another folder with Enter
 * therefore leaves the file list as it was until files are selected again. A folder opened from
 * the list is also written to ToolsState, which outlives the window.
 */
#include "mainwindow/tools/forms/vicinity_form.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "mainwindow/tools/tools_state.h"
#include "mainwindow/tools/vicinity_check.h"
#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"

namespace {

constexpr int kMinimumWidth = 640, kMinimumHeight = 480;
constexpr const char* kUp = "..";

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The folders inside a folder, by name.
std::vector<std::string> SubFolders(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // An empty name stands for the current directory. With an error_code these calls report file
  // system errors instead of throwing: a folder that cannot be opened gives an empty list, and an
  // error on the way ends the walk with the names found so far.
  std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end;
  for (; !error && it != end; it.increment(error)) {
    // A separate code for each entry, so that one whose kind cannot be read is left out without
    // ending the walk.
    std::error_code kind;
    if (it->is_directory(kind) && !kind) names.push_back(it->path().filename().string());
  }
  // directory_iterator promises no order. The comparison is by character code, so "Zeta" comes
  // before "alpha".
  std::sort(names.begin(), names.end());
  return names;
}

// Gives the path reached by opening a list entry. "/cars" and "gt" give "/cars/gt", while "/" and
// "cars" give "/cars" without a doubled slash. For ".." the parent is taken: "/cars/gt" gives
// "/cars", and a bare "cars", whose parent is empty, stays as it is.
std::string Joined(const std::string& folder, const std::string& name) {
  if (name == kUp) {
    const std::filesystem::path parent = std::filesystem::path(folder).parent_path();
    return parent.empty() ? folder : parent.string();
  }
  return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

TVicinityForm::TVicinityForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("VicinityForm");
  setWindowTitle("Vicinity Check");
  resize(kMinimumWidth, kMinimumHeight);
  // Returns a plain QWidget*, so only the plain panels can be assigned from it directly; the other
  // widgets go into their typed pointers first and are named afterwards.
  const auto named = [](QWidget* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
  };
  DirListBox = new QListWidget(this);
  named(DirListBox, "DirListBox");
  DirectoryLabel = new QLabel(this);
  named(DirectoryLabel, "DirectoryLabel");
  FilesPanel = named(new QWidget(this), "FilesPanel");
  CountLabel = new QLabel(FilesPanel);
  named(CountLabel, "CountLabel");
  CountLabel->setGeometry(8, 8, 200, 16);
  FilesListBox = new QListWidget(FilesPanel);
  named(FilesListBox, "FilesListBox");
  ResultsPanel = named(new QWidget(this), "ResultsPanel");
  ProcessLabel = new QLabel(ResultsPanel);
  named(ProcessLabel, "ProcessLabel");
  ProcessLabel->setGeometry(8, 8, 200, 16);
  ResultsListBox = new QListWidget(ResultsPanel);
  named(ResultsListBox, "ResultsListBox");
  // The listing's columns line up in a font of one width.
  ResultsListBox->setFont(platform::FixedPitchFont());
  HighlightComboBox = new QComboBox(this);
  named(HighlightComboBox, "HighlightComboBox");
  for (const std::string& item : VicinityHighlightItems()) HighlightComboBox->addItem(Q(item));
  // QComboBox selects the first item added to it when it was empty; -1 takes that back, so the box
  // opens with nothing chosen.
  HighlightComboBox->setCurrentIndex(-1);
  PaintBox1 = new TPaintBox(this);
  named(PaintBox1, "PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) { PaintBox1Paint(canvas); };
  ButtonPanel = named(new QWidget(this), "ButtonPanel");
  QuitButton = NewBoldButton("QuitButton", "&Quit");
  SelectFilesButton = NewButton("SelectFilesButton", "&Select Files");
  ProcessButton = NewButton("ProcessButton", "&Process Points");
  PlotCheckBox = new QCheckBox("Plot Vicinity", ButtonPanel);
  named(PlotCheckBox, "PlotCheckBox");
  // The buttons land at y 8, 48 and 88, which leaves 128 for the check box.
  int y = 8;
  for (QPushButton* button : {QuitButton, SelectFilesButton, ProcessButton}) {
    button->setParent(ButtonPanel);
    button->setGeometry(8, y, 113, 25);
    y += 40;
  }
  PlotCheckBox->setGeometry(8, y, 113, 17);
  SetEscapeButton(QuitButton);

  // As a folder list does: a click only marks a folder, a double click or Enter opens it.
  connect(DirListBox, &QListWidget::itemDoubleClicked, this, &TVicinityForm::DirListBoxDblClick);
  // Routes the list's events through eventFilter before the list itself handles them.
  DirListBox->installEventFilter(this);
  connect(QuitButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(SelectFilesButton, &QPushButton::clicked, this, &TVicinityForm::SelectFilesButtonClick);
  connect(ProcessButton, &QPushButton::clicked, this, &TVicinityForm::ProcessButtonClick);
  // The activated signal comes from a choice by the user, even of the item already shown, so the
  // same text can be called up again; setCurrentIndex does not raise it.
  connect(HighlightComboBox, &QComboBox::activated, this, &TVicinityForm::HighlightComboBoxChange);
  connect(PlotCheckBox, &QCheckBox::clicked, PaintBox1, [this] { PaintBox1->update(); });
  FormResize();
}

void TVicinityForm::FormActivate() {
  // primaryScreen may return null; the window then stays where it is.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.left() + (area.width() - width()) / 2, std::max(0, (area.height() - height() - 40) / 2));
  }
  // The tool starts where the user last looked, or beside the car being worked on.
  ChooseFolder(VicinityStartFolder());
}

void TVicinityForm::FormResize() {
  const int w = width(), h = height();
  // c is the left edge of the right-hand column: 288 up to a width of 640, then a third of the
  // extra width is added, so 940 gives 388.
  const int c = std::max(288, 288 + (w - 640) / 3);
  ButtonPanel->setGeometry(w - 136, 8, 129, 160);
  DirectoryLabel->setGeometry(8, 132, c - 31, 16);
  DirListBox->setGeometry(8, 8, c - 31, 121);
  HighlightComboBox->setGeometry(c, 8, std::max(0, w - c - 151), 21);
  PaintBox1->setGeometry(c, 48, std::max(0, w - c - 151), 81);
  // The lower bound of 0 keeps a small window from producing negative sizes: a height of 200 would
  // otherwise give -7.
  FilesPanel->setGeometry(8, 160, c - 31, std::max(0, h - 207));
  FilesListBox->setGeometry(0, 32, FilesPanel->width(), std::max(0, FilesPanel->height() - 32));
  ResultsPanel->setGeometry(c, 160, std::max(0, w - c - 23), std::max(0, h - 207));
  ResultsListBox->setGeometry(0, 32, ResultsPanel->width(), std::max(0, ResultsPanel->height() - 32));
}

// Shows a folder without recording it in ToolsState; DirListBoxChange does that, so merely opening
// the window at its start folder does not count as a choice. Trimming matters because the parent
// of "/cars/gt/" is "/cars/gt", which would make ".." stay in place. The size test leaves the root
// "/" whole.
void TVicinityForm::ChooseFolder(const std::string& folder) {
  // Kept without a closing '/', so that ".." always reaches the folder above.
  folder_ = folder;
  while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
  DirectoryLabel->setText(Q(folder_));
  DirListBox->clear();
  DirListBox->addItem(kUp);
  for (const std::string& name : SubFolders(folder)) DirListBox->addItem(Q(name));
}

bool TVicinityForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == DirListBox && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      DirListBoxChange(DirListBox->currentItem());
      // Returning true ends the handling of the key here. Passed on, Enter could reach the dialog
      // and press its default button.
      return true;
    }
  }
  return TDialogForm::eventFilter(watched, event);
}

void TVicinityForm::DirListBoxChange(QListWidgetItem* item) {
  // currentItem is null when the list has no current entry; Enter then does nothing.
  if (!item) return;
  // The list is filled anew below: the item's name is taken first.
  const std::string name = item->text().toStdString();
  ChooseFolder(Joined(folder_, name));
  // Taken from folder_ after ChooseFolder, so the remembered path is the trimmed one.
  ToolsState.VicinityFolder = folder_;
}

// Refilling the list deletes its items, so item must not be used after the first call. The order
// also matters for the files: they are looked up in folder_, which by then is the newly opened
// folder.
void TVicinityForm::DirListBoxDblClick(QListWidgetItem* item) {
  DirListBoxChange(item);
  SelectFilesButtonClick();
}

void TVicinityForm::SelectFilesButtonClick() {
  FilesListBox->clear();
  const std::vector<std::string> files = SelectVicinityFiles(folder_);
  for (const std::string& file : files) FilesListBox->addItem(Q(file));
  CountLabel->setText(Q("Selected " + std::to_string(files.size()) + " files."));
}

void TVicinityForm::ProcessButtonClick() {
  // Emptied before the check, so old results do not stay on show when there is nothing to process.
  ResultsListBox->clear();
  if (FilesListBox->count() == 0) {
    platform::ShowMessage("FilesListBox has no entries.");
    return;
  }
  std::vector<std::string> files;
  for (int i = 0; i < FilesListBox->count(); ++i) files.push_back(FilesListBox->item(i)->text().toStdString());
  // The callback keeps the count label up to date, while the listing reaches the results box only
  // after the whole call has returned.
  const std::vector<std::string> listing = ProcessVicinityFiles(
      files, [this](int done) { ProcessLabel->setText(Q("Processed " + std::to_string(done) + " files.")); });
  for (const std::string& line : listing) ResultsListBox->addItem(Q(line));
}

void TVicinityForm::HighlightComboBoxChange(int index) {
  if (index < 0) return;
  const std::string said = VicinityHighlightText(HighlightComboBox->itemText(index).toStdString());
  // An empty text means there is nothing to say about the item, and no message box appears.
  if (!said.empty()) platform::ShowMessage(said);
}

void TVicinityForm::PaintBox1Paint(platform::Canvas& canvas) {
  canvas.brush.color = {255, 0, 0};
  canvas.pen.color = {0, 0, 255};
  canvas.Rectangle({0, 0, PaintBox1->width(), PaintBox1->height()});
}

#include "moc_vicinity_form.cpp"
