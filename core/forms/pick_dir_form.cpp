/*
 * Fills a volume box and a folder tree and keeps PickedDirectory in step with the tree's current
 * folder. A volume chosen by the user moves the tree, and the tree's own change signal then
 * records the folder, so both ways of choosing end in DirectoryListBox1Change. filling_ mutes the
 * two handlers while the code positions the controls, and selected_ remembers whether the user has
 * made a choice since FormActivate.
 */
#include "core/forms/pick_dir_form.h"

#include <QDir>
#include <QGridLayout>
#include <QStorageInfo>
#include <QVBoxLayout>

#include "platform/messages.h"

TPickDir::TPickDir(QWidget* parent) : TDialogForm(parent) {
  setObjectName("PickDir");
  setWindowTitle("Pick a Directory");
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  resize(480, 384);
  SetMinimumSizeWarning(480, 384);

  // The drive box of other systems: here the mounted volumes.
  DriveComboBox1 = new QComboBox(this);
  DriveComboBox1->setObjectName("DriveComboBox1");
  // A root path already in the box is skipped, so a volume reported twice under one path gets one
  // entry.
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && volume.isReady() && DriveComboBox1->findText(volume.rootPath()) < 0)
      DriveComboBox1->addItem(volume.rootPath());
  auto* lookIn = new QLabel("Look &in:", this);
  lookIn->setBuddy(DriveComboBox1);

  folders_ = new QFileSystemModel(this);
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  folders_->setRootPath(QDir::rootPath());
  DirectoryListBox1 = new QTreeView(this);
  DirectoryListBox1->setObjectName("DirectoryListBox1");
  DirectoryListBox1->setModel(folders_);
  // Column 0 holds the folder's name; the model's further columns are hidden.
  for (int column = 1; column < folders_->columnCount(); ++column) DirectoryListBox1->hideColumn(column);
  DirectoryListBox1->setHeaderHidden(true);

  ResultLabel = new QLabel(this);
  ResultLabel->setObjectName("ResultLabel");
  PickButton = NewBoldButton("PickButton", "&Pick");
  CancelButton = NewButton("CancelButton", "Cancel");
  SetEscapeButton(CancelButton);

  auto* grid = new QGridLayout(this);
  grid->addWidget(lookIn, 0, 0);
  grid->addWidget(DriveComboBox1, 0, 1);
  grid->addWidget(DirectoryListBox1, 1, 0, 1, 2);
  grid->addWidget(ResultLabel, 2, 0, 1, 2);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(PickButton);
  buttons->addWidget(CancelButton);
  buttons->addStretch();
  grid->addLayout(buttons, 0, 2, 3, 1);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(1, 1);

  // Connected after the box is filled, because the first item added becomes current and would
  // already call the handler. The tree's selection model exists once setModel has run, so that
  // call has to come earlier too.
  connect(DriveComboBox1, &QComboBox::currentIndexChanged, this, &TPickDir::DriveComboBox1Change);
  connect(DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &TPickDir::DirectoryListBox1Change);
  connect(PickButton, &QPushButton::clicked, this, &TPickDir::PickButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TPickDir::CancelButtonClick);
}

QString TPickDir::Directory() const { return folders_->filePath(DirectoryListBox1->currentIndex()); }

// A path the model cannot find gives an invalid index, and the tree then stays where it was.
void TPickDir::SetDirectory(const QString& folder) {
  const QModelIndex index = folders_->index(folder);
  if (index.isValid()) DirectoryListBox1->setCurrentIndex(index);
}

// Positions the tree and the volume box without counting as a choice: filling_ has to be up before
// either current entry changes, since the signals arrive during those calls. A volume not in the
// list leaves the box as it is.
void TPickDir::MoveTreeTo(const QString& folder) {
  filling_ = true;
  SetDirectory(folder);
  DirectoryListBox1->scrollTo(DirectoryListBox1->currentIndex());
  const int volume = DriveComboBox1->findText(QStorageInfo(folder).rootPath());
  if (volume >= 0) DriveComboBox1->setCurrentIndex(volume);
  filling_ = false;
}

void TPickDir::FormActivate() {
  CentreOnScreen();
  if (StartDirectory.empty()) {
    const QString current = QDir::currentPath();
    MoveTreeTo(current);
    PickedDirectory = current.toStdString();
  } else {
    const QString start = QString::fromStdString(StartDirectory);
    // A start folder that does not exist leaves the tree alone, yet is still shown and stays the
    // result until another is chosen.
    if (QDir(start).exists()) MoveTreeTo(start);
    PickedDirectory = StartDirectory;
  }
  ResultLabel->setText(QString::fromStdString(PickedDirectory));
  selected_ = false;
}

void TPickDir::DriveComboBox1Change(int index) {
  if (!filling_ && index >= 0) SetDirectory(DriveComboBox1->itemText(index));
}

void TPickDir::DirectoryListBox1Change() {
  if (filling_) return;
  PickedDirectory = Directory().toStdString();
  ResultLabel->setText(QString::fromStdString(PickedDirectory));
  selected_ = true;
}

void TPickDir::PickButtonClick() {
  // With no choice made, PickedDirectory still holds the folder set by FormActivate. Yes accepts
  // that folder; No, the default, and Cancel return to the form.
  if (!selected_) {
    const auto answer = platform::AskQuestion(
        platform::Lines({"You have not selected a Directory.", "Are you sure this is what you want to do?"}),
        platform::Buttons::YesNoCancel, platform::Answer::No);
    if (answer != platform::Answer::Yes) return;
  }
  Accepted = true;
  CloseForm(QDialog::Accepted);
}

void TPickDir::CancelButtonClick() {
  Accepted = false;
  CloseForm(QDialog::Rejected);
}

#include "moc_pick_dir_form.cpp"
