/*
 * Runs the window that sorts stored positions, tabulates chosen variables and builds the array to
 * save or plot, and holds the check made before it opens. The buttons unlock in order: choosing a
 * sort variable enables Sort, a successful sort enables Table, and a built array enables Display
 * and Save As. The settings live in tables_, and the handlers of the setting controls write to it
 * only while formReady_ is true. Code that sets those controls itself clears the flag first and
 * must keep tables_ in step.
 */
#include "dataanalysis/forms/analysis_controls.h"
#include "dataanalysis/forms/sort_tables_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>
#include <algorithm>

#include "core/forms/cell_grid.h"
#include "core/forms/memo_lines.h"
#include "core/forms/number_edit.h"
#include "dataanalysis/curve_fit.h"
#include "dataanalysis/forms/contour_fit_form.h"
#include "geometry/geometry_record.h"
#include "mainwindow/results/iteration_displays.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

namespace {

using namespace analysis_controls;

// The opening size, and also the smallest size given to SetMinimumSizeWarning on activation.
constexpr int kFormWidth = 640, kFormHeight = 480;
constexpr int kHelpContext = 5440;
// A carpet needs a grid: the last stored position must be at least this.
constexpr int kFewestLastPoint = 2;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Shows a text without raising currentTextChanged, so no variable lookup follows; the signals are
// blocked until the function returns.
void ShowText(QComboBox* combo, const QString& text) {
  const QSignalBlocker quiet(combo);
  combo->setEditText(text);
}

}  // namespace

TSortTables::TSortTables(QWidget* parent) : TDialogForm(parent) {
  setObjectName("SortTables");
  setWindowTitle("Sort Tables for Display");
  resize(kFormWidth, kFormHeight);
  HelpContext = kHelpContext;
  KeepStateIn(FitPlacements.SortTables);

  DataNameLabel1 = NewLabel(this, "DataNameLabel1", "", {8, 8, 400, 17});
  DataNameLabel2 = NewLabel(this, "DataNameLabel2", "", {8, 26, 400, 17});
  NewLabel(this, "FirstSortLabel", "First sort variable", {8, 50, 120, 17});
  FirstSortComboBox = NewCombo(this, "FirstSortComboBox", {132, 46, 110, 24});
  SecondSortCheckBox = NewCheck(this, "SecondSortCheckBox", "T&wo sort variables", {8, 76, 140, 17});
  // The combo sits in a panel of its own, so one show or hide of the panel follows the check box.
  SecondVarPanel = new QWidget(this);
  SecondVarPanel->setObjectName("SecondVarPanel");
  SecondVarPanel->setGeometry(150, 72, 120, 28);
  SecondSortComboBox = NewCombo(SecondVarPanel, "SecondSortComboBox", {0, 2, 110, 24});
  IncreasingCheckBox = NewCheck(this, "IncreasingCheckBox", "&Increasing", {8, 102, 100, 17});
  DiscriminateCheckBox = NewCheck(this, "DiscriminateCheckBox", "Dis&criminate", {8, 126, 110, 17});
  DiscriminatePanel = new QWidget(this);
  DiscriminatePanel->setObjectName("DiscriminatePanel");
  DiscriminatePanel->setGeometry(120, 120, 300, 28);
  DiscrimComboBox = NewCombo(DiscriminatePanel, "DiscrimComboBox", {0, 2, 110, 24});
  MinValueEdit = new TNumberEdit(DiscriminatePanel);
  MinValueEdit->setObjectName("MinValueEdit");
  MinValueEdit->setGeometry(116, 2, 70, 24);
  MaxValueEdit = new TNumberEdit(DiscriminatePanel);
  MaxValueEdit->setObjectName("MaxValueEdit");
  MaxValueEdit->setGeometry(192, 2, 70, 24);
  ValidLabel = NewLabel(this, "ValidLabel", "", {8, 152, 200, 17});
  RSFButton = NewButton("RSFButton", "&RSF", "Standard Ride-and-Roll Sort");
  RSFButton->setGeometry(430, 46, 60, 25);
  HelpButton = NewButton("HelpButton", "&Help");
  HelpButton->setGeometry(430, 76, 60, 25);

  DefineTablePanel = new QWidget(this);
  DefineTablePanel->setObjectName("DefineTablePanel");
  TableVarListBox = new QListWidget(DefineTablePanel);
  TableVarListBox->setObjectName("TableVarListBox");
  TableVarListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
  SelectButton = NewButton("SelectButton", ">");
  // Moved into the panel so that the button hides, shows and is placed with it; the same holds for
  // Clear and All.
  SelectButton->setParent(DefineTablePanel);
  SelectMemo = new QPlainTextEdit(DefineTablePanel);
  SelectMemo->setObjectName("SelectMemo");
  ClearButton = NewButton("ClearButton", "&Clear");
  ClearButton->setParent(DefineTablePanel);
  AllButton = NewButton("AllButton", "All");
  AllButton->setParent(DefineTablePanel);

  // The grid keeps no copy of the table: these functions read tables_ when asked, so a change
  // there needs grid_->Refresh() to be seen.
  tCellGridSource source;
  source.Rows = [this] { return tables_.TableRows; };
  source.Columns = [this] { return static_cast<int>(tables_.TableColumns.size()); };
  source.Heading = [this](int column) { return tables_.ColumnNames[static_cast<std::size_t>(column - 1)]; };
  // The grid counts columns and rows from 1 and the table from 0, with the column as the first
  // index: column 2, row 3 reads Cells[1][2].
  source.Cell = [this](int column, int row) {
    return tables_.Cells[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(row - 1)];
  };
  grid_ = new TCellGridModel(std::move(source), this);
  tsTableGrid = NewCellGrid(this, "tsTableGrid", grid_, 18);

  ButtonPanel = new QWidget(this);
  ButtonPanel->setObjectName("ButtonPanel");
  DoneButton = NewBoldButton("DoneButton", "&Done");
  SortButton = NewButton("SortButton", "&Sort");
  TableButton = NewButton("TableButton", "&Table");
  DisplayButton = NewButton("DisplayButton", "Dis&play");
  SaveAsButton = NewButton("SaveAsButton", "Save &As");
  // Steps of 32 put the five buttons at 0, 32, 64, 96 and 128; the last ends at 153, inside the
  // 160 that ArrangeControls gives the panel.
  int top = 0;
  for (QPushButton* button : {DoneButton, SortButton, TableButton, DisplayButton, SaveAsButton}) {
    button->setParent(ButtonPanel);
    button->setGeometry(0, top, 80, 25);
    top += 32;
  }
  SetEscapeButton(DoneButton);
  ConnectControls();
  ArrangeControls();
}

void TSortTables::ConnectControls() {
  // Ties a combo to the field of tables_ that holds its variable's index. The inner lambda copies
  // the member pointer and the flag because it outlives this function. The lookup runs at each
  // change of the text.
  const auto variable = [this](QComboBox* combo, std::int32_t tSortTables::*field, bool enablesSort) {
    connect(combo, &QComboBox::currentTextChanged, this, [this, field, enablesSort](const QString& text) {
      if (!formReady_) return;
      tables_.*field = tables_.FindVariable(text.toStdString());
      if (enablesSort) SortButton->setEnabled(true);
    });
  };
  variable(FirstSortComboBox, &tSortTables::FirstSortVar, true);
  variable(SecondSortComboBox, &tSortTables::SecondSortVar, true);
  // The band variable does not enable Sort by itself; a sort variable or the check box for two
  // variables does. Once enabled, Sort stays so until the next activation.
  variable(DiscrimComboBox, &tSortTables::DiscrimVar, false);
  connect(SecondSortCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    if (!formReady_) return;
    tables_.TwoSortVariables = on;
    SecondVarPanel->setVisible(on);
    SortButton->setEnabled(true);
  });
  connect(IncreasingCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    if (formReady_) tables_.Increasing = on;
  });
  connect(DiscriminateCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    if (!formReady_) return;
    tables_.Discriminate = on;
    DiscriminatePanel->setVisible(on);
  });
  // The limits are stored as they are edited, but take part only when the points are next sorted.
  connect(MinValueEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (formReady_) tables_.DiscrimMin = v;
  });
  connect(MaxValueEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (formReady_) tables_.DiscrimMax = v;
  });
  connect(SortButton, &QPushButton::clicked, this, &TSortTables::SortPoints);
  connect(RSFButton, &QPushButton::clicked, this, &TSortTables::RSFButtonClick);
  connect(SelectButton, &QPushButton::clicked, this, [this] { AppendNames(true); });
  connect(ClearButton, &QPushButton::clicked, this, [this] { SelectMemo->clear(); });
  // The list is cleared first, so each variable is listed once. The ">" button only appends, so
  // pressing it twice with the same selection lists those names twice.
  connect(AllButton, &QPushButton::clicked, this, [this] {
    formReady_ = false;
    SelectMemo->clear();
    AppendNames(false);
    formReady_ = true;
  });
  connect(TableButton, &QPushButton::clicked, this, &TSortTables::TableButtonClick);
  connect(SaveAsButton, &QPushButton::clicked, this, &TSortTables::SaveAsButtonClick);
  connect(DisplayButton, &QPushButton::clicked, this, &TSortTables::DisplayButtonClick);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
}

// Starts afresh at each activation: the earlier sort, the chosen names and the button states are
// dropped. The flag is raised again only at the end, when controls and tables_ are both settled.
void TSortTables::FormActivate() {
  formReady_ = false;
  tables_.Source = Source;
  CentreOnScreen();
  SetMinimumSizeWarning(kFormWidth, kFormHeight);
  const std::string name = Source.GetDataName1();
  setWindowTitle(Q("Sort Tables of " + name));
  DataNameLabel1->setText(Q(name));
  DataNameLabel2->setText(Q(Source.GetDataName2()));
  // Source is handed over before the reset. The handlers are mute here, so the values put into the
  // controls below do not reach tables_ and have to agree with what Reset leaves there.
  tables_.Reset();
  SecondSortCheckBox->setChecked(false);
  SecondVarPanel->hide();
  IncreasingCheckBox->setChecked(true);
  DiscriminateCheckBox->setChecked(false);
  MinValueEdit->ShowValue(-0.001, "-0.001");
  MaxValueEdit->ShowValue(0.001, " 0.001");
  DiscriminatePanel->hide();
  DefineTablePanel->hide();
  tsTableGrid->hide();
  for (QComboBox* combo : {FirstSortComboBox, SecondSortComboBox, DiscrimComboBox}) {
    const QSignalBlocker quiet(combo);
    combo->clear();
  }
  TableVarListBox->clear();
  SelectMemo->clear();
  for (QPushButton* button : {SortButton, TableButton, DisplayButton, SaveAsButton}) button->setEnabled(false);
  // The last index is included, so a vector length of 5 gives six names, 0 to 5. The combos and
  // the list box are filled in the same order.
  for (std::int32_t k = 0; k <= Source.GetVectorLength(); ++k) {
    const QString variable = Q(Source.GetVariableName(k));
    for (QComboBox* combo : {FirstSortComboBox, SecondSortComboBox, DiscrimComboBox}) {
      const QSignalBlocker quiet(combo);
      combo->addItem(variable);
    }
    TableVarListBox->addItem(variable);
  }
  // Qt selects the first item added to an empty combo; the text is emptied so that no variable
  // appears chosen before the user picks one.
  for (QComboBox* combo : {FirstSortComboBox, SecondSortComboBox, DiscrimComboBox}) ShowText(combo, "");
  ArrangeControls();
  formReady_ = true;
}

// A refused sort changes nothing on the form. A sort that leaves no points still shows its text in
// ValidLabel, but does not open the panel for choosing table variables.
void TSortTables::SortPoints() {
  if (!tables_.SortPoints()) return;
  TableButton->setEnabled(true);
  ValidLabel->setText(Q(tables_.ValidText));
  if (!tables_.SortIndex.empty()) DefineTablePanel->show();
}

// Sets up the sort by Ride, then Roll, and runs it at once. The handlers are mute meanwhile, so
// each setting is written both to tables_ and to its control.
void TSortTables::RSFButtonClick() {
  formReady_ = false;
  tables_.FirstSortVar = tables_.FindVariable("Ride");
  // A negative index means that the file has no such variable; the combo then keeps its text.
  if (tables_.FirstSortVar >= 0) ShowText(FirstSortComboBox, "Ride");
  tables_.TwoSortVariables = true;
  SecondSortCheckBox->setChecked(true);
  SecondVarPanel->show();
  tables_.SecondSortVar = tables_.FindVariable("Roll");
  if (tables_.SecondSortVar >= 0) ShowText(SecondSortComboBox, "Roll");
  SortButton->setEnabled(true);
  SortPoints();
  AppendNames(false);
  formReady_ = true;
}

// Names are added in the order of the list box, not in the order they were selected: picking the
// fifth and then the second appends the second first.
void TSortTables::AppendNames(bool selectedOnly) {
  for (int i = 0; i < TableVarListBox->count(); ++i) {
    QListWidgetItem* item = TableVarListBox->item(i);
    if (!selectedOnly || item->isSelected()) SelectMemo->appendPlainText(item->text());
  }
}

void TSortTables::BuildArray() {
  if (!tables_.BuildSortedArray()) return;
  DisplayButton->setEnabled(true);
  SaveAsButton->setEnabled(true);
}

// The columns come from the lines of the memo, which the user may also edit by hand. The grid is
// refreshed even when no columns were collected, so that it does not go on showing an earlier
// table.
void TSortTables::TableButtonClick() {
  if (tables_.CollectTableColumns(MemoLines(*SelectMemo))) {
    tsTableGrid->show();
    for (int c = 0; c < static_cast<int>(tables_.TableColumns.size()); ++c) tsTableGrid->setColumnWidth(c, 100);
  }
  grid_->Refresh();
  BuildArray();
}

void TSortTables::SaveAsButtonClick() {
  // The array is built again before saving; SortedBuilt then tells whether there is one to write,
  // and without it no file dialog appears.
  BuildArray();
  if (!tables_.SortedBuilt) return;
  QFileDialog dialog(this, "Save a Sorted Display Vemo file", QString(), "*.VMD files (*.VMD)");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without a suffix gets this one: "run7" becomes "run7.VMD".
  dialog.setDefaultSuffix("VMD");
  if (platform::ShowModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  std::vector<std::string> memo;
  tables_.SaveSortedArray(dialog.selectedFiles().first().toStdString(), memo);
  for (const std::string& line : memo) SelectMemo->appendPlainText(Q(line));
}

void TSortTables::DisplayButtonClick() {
  if (!tables_.SortedBuilt || !DisplayButton->isEnabled()) {
    platform::ShowMessage("SortTable: You must create a table before Displaying.");
    return;
  }
  MainWindowState.FitFormsToMain = false;
  // The plot window lives on the stack; ShowModal returns only after it is closed, so it lasts as
  // long as it is shown.
  TContourFitForm form;
  form.Data = tables_.SortedArray;
  platform::ShowModal(form);
}

// Places what depends on the window's size; called from the constructor, on activation and at each
// resize. At 640 by 480 the buttons start at 544, the lower panels are 480 - 247 = 233 high and
// the grid is 640 - 328 = 312 wide, ending 12 short of the edge.
void TSortTables::ArrangeControls() {
  const int W = width(), H = height();
  ButtonPanel->setGeometry(W - 96, 8, 80, 5 * 32);
  // The lower bounds keep sizes from turning negative in a small window. At the least height of 60
  // the memo ends at 8 + 20 = 28, just above the buttons at 30.
  const int panelHeight = std::max(H - 247, 60);
  DefineTablePanel->setGeometry(8, 180, 300, panelHeight);
  TableVarListBox->setGeometry(0, 8, 120, std::max(panelHeight - 16, 20));
  SelectButton->setGeometry(128, 8, 32, 25);
  SelectMemo->setGeometry(168, 8, 120, std::max(panelHeight - 56, 20));
  ClearButton->setGeometry(168, std::max(panelHeight - 40, 30), 56, 25);
  AllButton->setGeometry(232, std::max(panelHeight - 40, 30), 56, 25);
  tsTableGrid->setGeometry(316, 180, std::max(W - 328, 40), panelHeight);
}

void DoCarpetPlots() {
  auto& st = MainWindowState;
  // The current file is numbered from 1, so 0 or a number past the count means that there is none.
  // This must be settled before GeoFile is called with it.
  if (st.nGeoFiles < 1 || st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) {
    platform::ShowMessage("RazOvuva  You must open a file before doing Carpet Plot Display");
    return;
  }
  const auto& results = st.GeoFile(st.nGeoFeature).Geometry().tResults;
  // Despite its name, GetNumberPoints gives the index of the last point, counted from 0: 2 means
  // three positions and is enough, 1 is refused. A file without results counts as -1 and is
  // refused by the same test.
  const std::int32_t last = results ? results->GetNumberPoints() : -1;
  if (last < kFewestLastPoint) {
    platform::ShowMessage("RazOvuva  DoCarpetPlots can not be done because GetLastPoint is " + std::to_string(last));
    return;
  }
  st.FitFormsToMain = false;
  TSortTables form;
  form.Source = *results;
  platform::ShowModal(form);
}

// Only registers the call; the checks on the open file are made when the hook runs.
void InstallSortTables() { InstallCarpetPlots([] { DoCarpetPlots(); }); }

#include "moc_sort_tables_form.cpp"
