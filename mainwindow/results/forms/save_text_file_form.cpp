/*
 * Shows text lines in an editable memo, converts their separators on request and writes the result
 * to a file. FormActivate copies Lines into the memo, and from then on the memo is the only
 * working copy: converting, counting and saving all read it through MemoLines. Each change of the
 * memo's text renews the two separator counts. The last file name and the form's window state are
 * kept in function statics, so they outlive the form and are shared by all its instances.
 */
#include "mainwindow/results/forms/save_text_file_form.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QMenuBar>

#include "mainwindow/results/save_text.h"
#include "platform/qt/modal.h"

namespace {

constexpr int kHelpTopic = 1671;

// The file chosen last, offered again at the next save; and the form's window state.
std::string& ChosenFileName() {
  // Returned by reference, so that SaveButtonClick can assign to it; it is empty until the first
  // file is chosen in this run of the program.
  static std::string name;
  return name;
}
std::string& FormState() {
  static std::string state;
  return state;
}

}  // namespace

TSaveTextFileForm::TSaveTextFileForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("SaveTextFileForm");
  setWindowTitle("Save Text File");
  HelpContext = kHelpTopic;
  // The string handed over is a static, so it is still there when the form has gone and the next
  // one is made.
  KeepStateIn(FormState());

  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName("MainMenu1");
  QMenu* format = MainMenu1->addMenu("&Format");
  FormatCommaMenu = format->addAction("Insert &Commas");
  FormatCommaMenu->setObjectName("FormatCommaMenu");
  FormatTabMenu = format->addAction("Insert &Tabs");
  FormatTabMenu->setObjectName("FormatTabMenu");
  QMenu* save = MainMenu1->addMenu("&Save text file");
  // The file kinds are chosen in the save dialog; these items are the menu's titles only.
  for (const char* caption : {"&Blank Separated file", "&Comma Separated file", "&Excel file"})
    save->addAction(caption)->setEnabled(false);
  HelpHelpMenu = MainMenu1->addMenu("&Help")->addAction("&Help");
  HelpHelpMenu->setObjectName("HelpHelpMenu");
  DoneDoneMenu = MainMenu1->addMenu("&Done")->addAction("&Done");
  DoneDoneMenu->setObjectName("DoneDoneMenu");

  // Everything below the menu bar sits in this panel, so FormResize can place the controls from
  // the panel's own corner, whatever the menu's height.
  ClientPanel = new QWidget(this);
  Memo1 = new QPlainTextEdit(ClientPanel);
  Memo1->setObjectName("Memo1");
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  CountCommaLabel = new QLabel(ClientPanel);
  CountCommaLabel->setObjectName("CountCommaLabel");
  CountTabLabel = new QLabel(ClientPanel);
  CountTabLabel->setObjectName("CountTabLabel");
  DoneButton = new QPushButton("&Done", ClientPanel);
  DoneButton->setObjectName("DoneButton");
  FontButton = new QPushButton("&Font", ClientPanel);
  FontButton->setObjectName("FontButton");
  SaveButton = new QPushButton("&Save", ClientPanel);
  SaveButton->setObjectName("SaveButton");
  HelpButton = new QPushButton("&Help", ClientPanel);
  HelpButton->setObjectName("HelpButton");
  SetEscapeButton(DoneButton);
  // One dialog is made with the form and used for every save.
  SaveDialog1 = new QFileDialog(this);
  SaveDialog1->setObjectName("SaveDialog1");

  connect(FormatCommaMenu, &QAction::triggered, this, [this] { InsertSeparatorsClick(','); });
  connect(FormatTabMenu, &QAction::triggered, this, [this] { InsertSeparatorsClick('\t'); });
  connect(HelpHelpMenu, &QAction::triggered, this, [] { ShowHelpTopic(kHelpTopic); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
  connect(DoneDoneMenu, &QAction::triggered, this, [this] { CloseForm(QDialog::Accepted); });
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(SaveButton, &QPushButton::clicked, this, [this] { SaveButtonClick(); });
  connect(FontButton, &QPushButton::clicked, this, [this] { FontButtonClick(); });
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { CountSeparators(); });
  resize(640, 480);
}

// An empty memo gives no lines at all, where split would give one empty line. A line break at the
// end does count: "a" followed by a break gives two lines, "a" and an empty one.
std::vector<std::string> TSaveTextFileForm::MemoLines() const {
  std::vector<std::string> lines;
  const QString text = Memo1->toPlainText();
  if (text.isEmpty()) return lines;
  for (const QString& line : text.split('\n')) lines.push_back(line.toStdString());
  return lines;
}

void TSaveTextFileForm::FormActivate() {
  CentreOnScreen();
  QStringList text;
  for (const std::string& line : Lines) text << QString::fromStdString(line);
  // Replaces whatever the memo held; Lines itself is only read.
  Memo1->setPlainText(text.join('\n'));
  CountSeparators();
}

// Places the controls by hand from the form's current size. For a width of 640 the Done button
// runs from 552 to 627, Font starts at 464, and the count labels end at 448, just left of it. The
// lower limits of 0 keep a very small window from giving negative sizes.
void TSaveTextFileForm::FormResize() {
  const int menu = MainMenu1->sizeHint().height();
  MainMenu1->setGeometry(0, 0, width(), menu);
  ClientPanel->setGeometry(0, menu, width(), std::max(0, height() - menu));
  const int w = ClientPanel->width(), h = ClientPanel->height();
  DoneButton->setGeometry(w - 88, 8, 75, 25);
  HelpButton->setGeometry(w - 88, 48, 75, 25);
  FontButton->setGeometry(w - 176, 8, 75, 25);
  SaveButton->setGeometry(w - 176, 48, 75, 25);
  CountCommaLabel->setGeometry(8, 12, std::max(0, w - 200), 17);
  CountTabLabel->setGeometry(8, 52, std::max(0, w - 200), 17);
  Memo1->setGeometry(8, 88, std::max(0, w - 31), std::max(0, h - 100));
}

// Works on the memo as it stands, so edits made by hand are kept and a second conversion starts
// from the result of the first. Setting the whole text also clears the memo's undo history, so the
// user cannot undo a conversion there.
void TSaveTextFileForm::InsertSeparatorsClick(char separator) {
  QStringList text;
  for (const std::string& line : MemoLines()) text << QString::fromStdString(InsertSeparators(line, separator));
  Memo1->setPlainText(text.join('\n'));
  CountSeparators();
}

// Reads the whole memo each time, also at every key typed, as it is connected to textChanged.
void TSaveTextFileForm::CountSeparators() {
  const std::vector<std::string> lines = MemoLines();
  CountCommaLabel->setText(QString::fromStdString(CommaCountText(lines)));
  CountTabLabel->setText(QString::fromStdString(TabCountText(lines)));
}

void TSaveTextFileForm::SaveButtonClick() {
  QFileDialog& dialog = *SaveDialog1;
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setWindowTitle("Save an ASCII file");
  // A name typed without an extension, such as run1, becomes run1.BSV.
  dialog.setDefaultSuffix("BSV");
  dialog.setNameFilters(
      {"ASCII files (*.BSV *.bsv)", "ASCII files (*.CSV *.csv)", "ASCII files (*.TXT *.txt)", "All files (*)"});
  if (!ChosenFileName().empty()) dialog.selectFile(QString::fromStdString(ChosenFileName()));
  // The list is tested before its first entry is taken, as front() on an empty list is undefined.
  if (platform::ShowModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  // The name is remembered before the file is written, so the next save offers it whatever becomes
  // of this one.
  ChosenFileName() = dialog.selectedFiles().front().toStdString();
  SaveTextFile(ChosenFileName(), MemoLines());
}

// Changes only how the memo looks; the saved file is plain text. The dialog lives on the stack and
// is gone when the method returns, although the form is its parent.
void TSaveTextFileForm::FontButtonClick() {
  QFontDialog dialog(Memo1->font(), this);
  dialog.setObjectName("FontDialog");
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  if (platform::ShowModal(dialog) == QDialog::Accepted) Memo1->setFont(dialog.currentFont());
}

#include "moc_save_text_file_form.cpp"
