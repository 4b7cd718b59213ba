#include "tables/table_designs.h"

#include "mainwindow/results/table_commands.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

std::string N(int value) { return std::to_string(value); }

std::string FirstFileName() { return MainWindowState.nGeoFiles > 0 ? MainWindowState.GeoFile(1).GetFileName() : ""; }

std::string* TitleOf(int number) {
  if (number >= 1 && number <= 9) return &TableLayouts.UserTableTitles[number];
  if (number == kQuickTableNumber) return &TableLayouts.QuickTableTitle;
  return nullptr;
}

}  // namespace

TableLayout* TableDefinition(int number) {
  if (number == 0) return &TableLayouts.StandardTable;
  if (number >= 1 && number <= 9) return &TableLayouts.UserTables[number];
  if (number == kQuickTableNumber) return &TableLayouts.QuickTable;
  return nullptr;
}

// ---- the user-table file's design ----

void tTableTotalDesign::Activate(int openFiles) {
  KeepForCancel();
  Columns.Ready = false;
  ShownTableChanged = false;
  EditTable = LoadedTable = kNoTable;
  Columns.CurrentColumn = Columns.ColumnCount = 1;
  Columns.OpenFiles = openFiles;
  Columns.AxisChoice = 1;
  if (!UserTablesMode) {
    EditTable = kQuickTableNumber;
    LoadTableIntoGrid(false);
  }
  Columns.Ready = true;
}

std::string tTableTotalDesign::Caption() const {
  if (FileOpen())
    return (UserTablesMode ? "Design User Table " : "Design Quick-Table ") + Kind().File().GetFileName();
  return "Table Design based on " + FirstFileName();
}

bool tTableTotalDesign::FileOpen() const { return Kind().Open(); }

std::string tTableTotalDesign::FileMessage() const {
  return PanelShown() || FileOpen() ? "" : "Use the Files menu to Open an existing set of tables.";
}

std::string tTableTotalDesign::EditMessage() const {
  return PanelShown() ? "" : "Use the Files: Edit menu to select one table from the set of tables.";
}

std::string tTableTotalDesign::TableLabel() const {
  if (!UserTablesMode) return "Q Table";
  return EditTable == 0 ? "Current table" : "Table " + N(EditTable);
}

std::string tTableTotalDesign::TableTitle() const {
  if (EditTable == 0) return "Current table";
  const std::string* title = TitleOf(EditTable);
  return title ? *title : "";
}

std::string tTableTotalDesign::EditItemCaption(int n) const {
  return "Edit user &" + N(n) + ": " + TableLayouts.UserTableTitles[n];
}

void tTableTotalDesign::Edit(int n) {
  EditTable = n;
  LoadTableIntoGrid(false);
  Columns.Ready = true;
}

void tTableTotalDesign::LoadTableIntoGrid(bool keep) {
  if (!keep) {
    if (LoadedTable >= 1 && Columns.Changed) ImplementChanges(true);
    LoadedTable = EditTable;
    const TableLayout* table = TableDefinition(EditTable);
    Columns.Load(table ? *table : TableLayout{}, false);
  } else {
    Columns.Grow(true);
  }
}

void tTableTotalDesign::ImplementChanges(bool ask) {
  if (ask && !platform::AskYesNo("Do you want to IMPLEMENT the changes made to this table?")) return;
  if (Columns.Changed) {
    if (FileOpen()) Kind().File().SetModified(true);
    if (!UserTablesMode || LoadedTable + 100 == MainWindowState.Display.TableNumber) ShownTableChanged = true;
    Columns.Changed = false;
  }
  if (TableLayout* table = TableDefinition(LoadedTable)) *table = Columns.Working;
}

void tTableTotalDesign::TableTitleChange(const std::string& title) {
  if (!Columns.Ready) return;
  std::string* stored = !UserTablesMode                      ? TitleOf(kQuickTableNumber)
                        : EditTable >= 1 && EditTable <= 9 ? TitleOf(EditTable)
                                                           : nullptr;
  if (!stored) {
    platform::ShowMessage(platform::Lines({"Invalid EditTable=" + N(EditTable), "TableTotalDesignUnit  TableNameEditChange"}));
    return;
  }
  *stored = title;
  // A new title is a change of the set even when no column changed.
  if (FileOpen()) Kind().File().SetModified(true);
}

void tTableTotalDesign::CopyTable(int item) {
  if (!Columns.Ready || item < 0 || item > 9 || !TableDefinition(EditTable)) return;
  // The layout replaces the whole copy, pending column edits included: offering those
  // first would only let them overwrite the layout just chosen.
  InitializeTable(item, Columns.Working);
  Columns.CurrentColumn = 1;
  Columns.Grow(false);
  Columns.Changed = true;
}

void tTableTotalDesign::KeepForCancel() {
  kept_ = TableLayouts;
  keptModified_ = FileOpen() && Kind().File().Modified();
}

void tTableTotalDesign::Cancel() {
  TableLayouts = kept_;
  if (FileOpen()) Kind().File().SetModified(keptModified_);
  Columns.Changed = false;
  ShownTableChanged = false;
}

void tTableTotalDesign::LeaveLoadedTable() {
  // Pending edits belong to the file being closed, which is offered for saving.
  if (Columns.Changed) ImplementChanges(true);
  Columns.Changed = false;
}

void tTableTotalDesign::DropLoadedTable() {
  // The tables were replaced: the copy of the old one must never be written over them.
  EditTable = LoadedTable = kNoTable;
}

void tTableTotalDesign::NewFile() {
  LeaveLoadedTable();
  // The tables of a file that stays open stay its own.
  if (!NewTableFileOf(Kind(), hooks_)) return;
  if (UserTablesMode) InitializeUserTables();
  else InitializeQuickTable();
  DropLoadedTable();
  if (!UserTablesMode) ReloadQuickTable();
  KeepForCancel();
}

void tTableTotalDesign::OpenFile(const std::string& name) {
  LeaveLoadedTable();
  MainWindowState.CurrentFileName = name;
  const bool read = LoadTableFileOf(Kind(), hooks_);
  if (!read) return;
  DropLoadedTable();
  if (!UserTablesMode) ReloadQuickTable();
  KeepForCancel();
}

void tTableTotalDesign::ReloadQuickTable() {
  // The quick table is the only one this mode edits, and there is no menu to pick it
  // again: the table just read or started is shown at once, and the copy of the old one
  // can never be written over it.
  EditTable = kQuickTableNumber;
  Columns.Changed = false;
  LoadTableIntoGrid(false);
}

void tTableTotalDesign::Save() {
  ImplementChanges(false);
  SaveTableFileOf(Kind(), hooks_);
  // What was saved stays saved; a save that failed leaves Cancel its old state.
  if (!Kind().File().Modified()) KeepForCancel();
}

void tTableTotalDesign::SaveAs(const std::string& name) {
  ImplementChanges(false);
  if (SaveTableFileAsOf(Kind(), name, hooks_)) KeepForCancel();
}

void tTableTotalDesign::Close() {
  if (!FileOpen()) return;
  // The pending edits are offered before the file goes, as New and Open offer them; the
  // edited table stays in the grid.
  LeaveLoadedTable();
  CloseTableFileCommandOf(Kind(), hooks_);
  KeepForCancel();
}

void tTableTotalDesign::Used(int n) {
  const std::string name = Kind().Recent().GetFilename(n);
  if (!name.empty()) OpenFile(name);
}

std::vector<std::string> tTableTotalDesign::PrintLines() const {
  std::vector<std::string> lines{EditTable < 1 ? "User table " + N(EditTable)
                                               : "User table " + N(EditTable) + " named " + TableTitle()};
  for (std::string& line : Columns.PrintLines()) lines.push_back(std::move(line));
  return lines;
}

// ---- one table ----

void tTableDesign::Activate(int number, int openFiles) {
  platform::ShowMessage(platform::Lines(
      {"This form should never be used.", "Use TableTotalDesignForm instead", "This form is GeoTable in TableDesignForm"}));
  Number = number;
  Accepted = SaveRequested = false;
  Columns = tTableColumnEditor{};
  Columns.ResultVariablesOnly = true;
  Columns.OpenFiles = openFiles;
  const bool user = number >= 1 && number <= 9;
  Columns.Load(user ? TableLayouts.UserTables[number] : TableLayouts.StandardTable, true);
  TitleEdit = number >= 1 && number <= 9 ? TableLayouts.UserTableTitles[number] : "";
  Columns.Ready = true;
}

std::string tTableDesign::Caption() const { return "Table Design based on " + FirstFileName(); }

std::string tTableDesign::FileNameText() const {
  if (!MainWindowState.Display.DesignTablesOpen) return "There is NO user table file open.";
  return "User table filename is " + TableFiles.DesignFile.GetFileName();
}

void tTableDesign::TableTitleChange(const std::string& title) {
  // Done gives the table its title; Cancel leaves the old one.
  TitleEdit = title;
}

void tTableDesign::CopyTable(int item) {
  if (!Columns.Ready || item < 0 || item > 9) return;
  InitializeTable(item, Columns.Working);
  Columns.Grow(true);
  Columns.Changed = true;
}

void tTableDesign::SaveButton() {
  if (!MainWindowState.Display.DesignTablesOpen) {
    platform::ShowMessage("Must Open a Geo Table file before saving.");
    return;
  }
  platform::ShowMessage(platform::Lines({"The User-Designed file " + TableFiles.DesignFile.GetFileName(),
                                         "will be saved after you leave this form.", "unless you CANCEL the changes."}));
  SaveRequested = true;
}

void tTableDesign::Done() {
  TableLayouts.StandardTable = Columns.Working;
  if (Number >= 1 && Number <= 9) {
    TableLayouts.UserTables[Number] = Columns.Working;
    TableLayouts.UserTableTitles[Number] = TitleEdit;
  }
  Accepted = true;
}

std::vector<std::string> tTableDesign::PrintLines() const {
  std::vector<std::string> lines{"User table " + N(Number) + (Number >= 1 ? " named " + TitleEdit : "")};
  for (std::string& line : Columns.PrintLines()) lines.push_back(std::move(line));
  return lines;
}
