/*
 * A shared base form builds the controls, lists the files and prints the list, and two derived
 * forms decide which buttons work. The caller sets the public folder and kind before showing the
 * form, because activation reads them, resets the controls and fills the list. Each listing is
 * made afresh from the current folder, kind, mask and notes switch. In the geometry form,
 * selecting a line remembers a file name, and Compare then loads that file and appends the
 * differences to the same list. The loaded file is held until the next comparison, deactivation or
 * destruction.
 */
#include "mainwindow/files/forms/file_preview_forms.h"

#include <algorithm>

#include "core/form_state_strings.h"
#include "core/forms/pick_dir_form.h"
#include "core/forms/print_text_form.h"
#include "core/program_options.h"
#include "geometry/compare_geometry.h"
#include "jigs/fixture_tool/forms/fixture_form_hooks.h"
#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"
#include "platform/qt/modal.h"

namespace {

// This is both the opening size and the limit given to the minimum size warning.
constexpr int kMinimumWidth = 640, kMinimumHeight = 480;
constexpr int kGeoPreviewHelpTopic = 326;

}  // namespace

// Pick, Compare and Help are created here but not connected; a derived form must connect or hide
// them. Every control has the form as its parent, so Qt deletes them with it. The title and the
// list wait for FormActivate, when the public fields are set and the derived Caption can be
// called.
TPreviewForm::TPreviewForm(tPreviewDialog dialog, QWidget* parent) : TDialogForm(parent), dialog_(dialog) {
  resize(kMinimumWidth, kMinimumHeight);
  DirectoryLabel = new QLabel(this);
  DirectoryLabel->setObjectName("DirectoryLabel");
  DirectoryLabel->setGeometry(8, 8, 500, 20);
  MaskLabel = new QLabel("Mask", this);
  MaskLabel->setGeometry(8, 30, 40, 20);
  MaskEdit = new QLineEdit("*", this);
  MaskEdit->setObjectName("MaskEdit");
  MaskEdit->setGeometry(48, 28, 120, 22);
  ShowNotesCheckBox = new QCheckBox("Show notes", this);
  ShowNotesCheckBox->setObjectName("ShowNotesCheckBox");
  ShowNotesCheckBox->setGeometry(180, 28, 120, 22);
  CompareLabel = new QLabel(this);
  CompareLabel->setObjectName("CompareLabel");
  CompareLabel->setGeometry(310, 30, 300, 20);
  PreviewListBox = new QListWidget(this);
  PreviewListBox->setObjectName("PreviewListBox");
  PreviewListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
  PreviewListBox->setFont(platform::FixedPitchFont());
  PrintMemo = new QPlainTextEdit(this);
  PrintMemo->setObjectName("PrintMemo");
  PrintMemo->hide();
  DoneButton = NewBoldButton("DoneButton", "&Done");
  RedoButton = NewButton("RedoButton", "&Redo");
  PrintButton = NewButton("PrintButton", "Print");
  PickButton = NewButton("PickButton", "&Pick Dir");
  CompareButton = NewButton("CompareButton", "&Compare");
  HelpButton = NewButton("HelpButton", "&Help");
  CountLabel = new QLabel(this);
  CountLabel->setObjectName("CountLabel");
  SetEscapeButton(DoneButton);
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(RedoButton, &QPushButton::clicked, this, [this] { ListFiles(); });
  connect(PrintButton, &QPushButton::clicked, this, [this] { PrintButtonClick(); });
  // The mask and the notes switch count from the next listing on.
  connect(ShowNotesCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    // While FormActivate sets the box itself, the change is not taken for the user's choice.
    if (!settingUp_) showNotes_ = on;
  });
}

std::vector<std::string> TPreviewForm::Lines() const {
  std::vector<std::string> lines;
  for (int row = 0; row < PreviewListBox->count(); ++row) lines.push_back(PreviewListBox->item(row)->text().toStdString());
  return lines;
}

std::string TPreviewForm::Caption() const { return PreviewCaption(dialog_, PreviewKind); }

// The mask is read from its edit box at each call, so typing alone changes nothing until the files
// are listed again.
tPreviewListing TPreviewForm::Listing() const {
  return {dialog_, PreviewDir, PreviewKind, MaskEdit->text().toStdString(), showNotes_};
}

// Each activation starts over: the mask returns to "*", the notes switch to the default of the
// kind, and a name chosen for comparison is forgotten. Listing comes last because it uses all of
// these.
void TPreviewForm::FormActivate() {
  settingUp_ = true;
  CentreOnScreen();
  setWindowTitle(QString::fromStdString(Caption()));
  showNotes_ = PreviewShowsNotes(PreviewKind);
  ShowNotesCheckBox->setChecked(showNotes_);
  ShowNotesCheckBox->setVisible(showNotes_);
  MaskEdit->setText("*");
  CompareLabel->hide();
  compareName_.clear();
  PrintMemo->hide();
  DirectoryLabel->setText(QString::fromStdString("Directory " + PreviewDir));
  settingUp_ = false;
  FormResize();
  ListFiles();
}

// The buttons form a column at the right edge and the list takes the rest. At a width of 640 the
// column starts at 544 and the list ends at 529; six steps of 36 from 8 put the count label at
// 224. The list's size is kept from going below 0 in a very small window.
void TPreviewForm::FormResize() {
  const int left = width() - 96;
  int top = 8;
  for (QPushButton* button : {DoneButton, RedoButton, PrintButton, PickButton, CompareButton, HelpButton}) {
    button->setGeometry(left, top, 80, 28);
    top += 36;
  }
  CountLabel->setGeometry(left, top, 90, 20);
  PreviewListBox->setGeometry(8, 56, std::max(0, width() - 119), std::max(0, height() - 103));
}

void TPreviewForm::ListFiles() {
  int count = 0;
  const std::vector<std::string> lines = ListPreviewFiles(Listing(), count);
  PreviewListBox->clear();
  for (const std::string& line : lines) PreviewListBox->addItem(QString::fromStdString(line));
  CountLabel->setText(QString::fromStdString(std::to_string(count) + " files"));
}

void TPreviewForm::PrintButtonClick() {
  PrintMemo->setGeometry(8, 8, width() - 24, height() - 16);
  // A listing has at least its start line, so the list is empty only before the first one.
  if (PreviewListBox->count() == 0) {
    platform::ShowMessage(dialog_ == tPreviewDialog::Geometry ? "GeoPreview  No items in the ListBox"
                                                              : "Vemopreview  No items in the ListBox");
    return;
  }
  QStringList text;
  for (const std::string& line : Lines()) text << QString::fromStdString(line);
  PrintMemo->setPlainText(text.join('\n'));
  // The print form works on PrintMemo through a pointer, so the text is cleared only after the
  // modal call returns.
  TPrintText form(this);
  form.PassMemo = PrintMemo;
  platform::ShowModal(form);
  PrintMemo->clear();
}

TGeoPreviewForm::TGeoPreviewForm(QWidget* parent) : TPreviewForm(tPreviewDialog::Geometry, parent) {
  setObjectName("GeoPreviewForm");
  HelpContext = kGeoPreviewHelpTopic;
  // Both preview forms use this same state string, so they share what is remembered.
  KeepStateIn(FormStateString("GeoPreviewParms"));
  connect(PickButton, &QPushButton::clicked, this, [this] { PickButtonClick(); });
  connect(CompareButton, &QPushButton::clicked, this, [this] { CompareButtonClick(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kGeoPreviewHelpTopic); });
  // Following the selection rather than mouse clicks lets keyboard selection choose a file too.
  connect(PreviewListBox, &QListWidget::itemSelectionChanged, this, [this] { PreviewListBoxClick(); });
}

TGeoPreviewForm::~TGeoPreviewForm() { ReleaseCompareFile(); }

// The caller's file is named only when there is a record to compare with; the flag alone is not
// enough.
std::string TGeoPreviewForm::Caption() const {
  if (CompareEnabled && CompareRecord) return "Geometry File Preview of " + CompareRecord->Suspension_File_Name;
  return TPreviewForm::Caption();
}

void TGeoPreviewForm::FormActivate() {
  CompareButton->setVisible(CompareEnabled && CompareRecord);
  TPreviewForm::FormActivate();
}

void TGeoPreviewForm::FormDeactivate() { ReleaseCompareFile(); }

void TGeoPreviewForm::PickButtonClick() {
  TPickDir picker(this);
  picker.StartDirectory = PreviewDir;
  platform::ShowModal(picker);
  // A cancelled pick leaves the folder and the list as they are. After an accepted one only the
  // files are listed again, without a new activation, so the mask and the notes switch stay as the
  // user set them.
  if (!picker.Accepted) return;
  PreviewDir = picker.PickedDirectory;
  DirectoryLabel->setText(QString::fromStdString("Directory " + PreviewDir));
  ListFiles();
}

// With several lines selected, the last one visited that holds a name wins. A line such as
// "front.gem" followed by its date gives "front.gem"; lines without a name are passed over and
// leave the earlier choice standing.
void TGeoPreviewForm::PreviewListBoxClick() {
  for (const QListWidgetItem* item : PreviewListBox->selectedItems()) {
    const std::string name = CompareNameOfLine(item->text().toStdString());
    if (name.empty()) continue;
    compareName_ = name;
    CompareLabel->setText(QString::fromStdString("Compare " + name));
    CompareLabel->show();
  }
}

void TGeoPreviewForm::CompareButtonClick() {
  // The previous file must be released before Init uses the same unit again.
  ReleaseCompareFile();
  if (compareName_.empty() || !CompareRecord) return;
  compareFile_.Init(ProgramOptions.MetricSetting);
  // Set before the read, so that a file that fails to load is still released by Done later.
  compareLoaded_ = true;
  // The listed name is read from the folder listed, not from wherever the program runs.
  if (!compareFile_.ReadGeometryFile(PreviewDir + "/" + compareName_, false)) return;
  tCompareList list;
  CompareFiles(*CompareRecord, compareFile_.Geometry(), &list, true);
  // The differences go below the listing, where they can be printed with it; the next listing
  // clears them.
  for (const std::string& line : list) PreviewListBox->addItem(QString::fromStdString(line));
}

// The flag pairs each Init with one Done, so deactivation followed by destruction releases the
// file once.
void TGeoPreviewForm::ReleaseCompareFile() {
  if (compareLoaded_) compareFile_.Done();
  compareLoaded_ = false;
}

TVemoPreviewForm::TVemoPreviewForm(QWidget* parent) : TPreviewForm(tPreviewDialog::Vemo, parent) {
  setObjectName("VemoPreviewForm");
  KeepStateIn(FormStateString("GeoPreviewParms"));
}

void TVemoPreviewForm::FormActivate() {
  // This form gives these buttons no handlers, so they are hidden before the base shows its list.
  for (QPushButton* button : {PickButton, CompareButton, HelpButton}) button->hide();
  TPreviewForm::FormActivate();
}

void InstallFixturePreviewForm() {
  // The hook captures nothing and builds a new form for each call; the form lives on the stack
  // until its modal call ends. CompareRecord stays null, so the Compare button is hidden.
  InstallFixtureFormHooks({.PreviewFiles = [](QWidget* parent, const std::string& folder, const std::string& kind) {
    TGeoPreviewForm form(parent);
    form.PreviewDir = folder;
    form.PreviewKind = kind;
    form.CompareEnabled = false;
    platform::ShowModal(form);
  }});
}

#include "moc_file_preview_forms.cpp"
