/*
 * Collects the table dialog's choices in Answer and passes the file commands straight to the main
 * window's table-file functions. Activate copies the request and resets the choices; the change
 * handlers then edit Answer while Ready is set. SelectedTable holds both kinds of choice in one
 * number: -1 for none, 1 to 9 for a standard table, 11 to 19 for a user table.
 */
#include "tables/table_dialog.h"

#include <array>

#include "core/text_routines.h"
#include "mainwindow/results/table_commands.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

constexpr std::array<int, 4> kSizeValues{100, 160, 240, 480};

bool DesignTablesOpen() { return MainWindowState.Display.DesignTablesOpen; }

}  // namespace

void tTableDialog::Activate(const tTableDialogRequest& request) {
  Ready = false;
  Answer = request;
  Answer.Accepted = false;
  // Codes 1 to 4 pick 100, 160, 240 or 480; any other is reported and TableSizeValue stays as
  // handed in.
  if (Answer.TableSizeCode >= 1 && Answer.TableSizeCode <= 4)
    Answer.TableSizeValue = kSizeValues[static_cast<std::size_t>(Answer.TableSizeCode - 1)];
  else
    platform::ShowMessage("GeoTableDialog has unknown Size " + std::to_string(Answer.TableSizeCode));
  Answer.ClearTable = false;
  Answer.SelectedTable = -1;
  Ready = true;
}

// Untitled tables are left out, so positions need not match table numbers: with titles on 1 and 3
// only, the second item is table 3. UserChange therefore reads the number from the text.
std::vector<std::pair<int, std::string>> tTableDialog::UserTableItems() const {
  std::vector<std::pair<int, std::string>> items;
  for (int n = 1; n <= 9; ++n)
    if (!TableLayouts.UserTableTitles[n].empty()) items.emplace_back(n, std::to_string(n) + " " + TableLayouts.UserTableTitles[n]);
  return items;
}

bool tTableDialog::EditItemShown(int n) { return !TableLayouts.UserTableTitles[n].empty(); }

std::string tTableDialog::EditItemCaption(int n) { return "&" + std::to_string(n) + " " + TableLayouts.UserTableTitles[n]; }

void tTableDialog::ShowTableChange(bool shown) {
  if (!Ready) return;
  Answer.ShowTable = shown;
  if (!shown) Answer.SelectedTable = -1;
}

void tTableDialog::ClearTableChange(bool clear) {
  if (Ready) Answer.ClearTable = clear;
}

void tTableDialog::SizeChange(int item) {
  if (!Ready) return;
  if (item < 0 || item > 3) {
    platform::ShowMessage("GeoTableDialog has unknown Size RadioGroup ItemIndex " + std::to_string(item));
    return;
  }
  Answer.TableSizeCode = item + 1;
  Answer.TableSizeValue = kSizeValues[static_cast<std::size_t>(item)];
}

void tTableDialog::StandardChange(int item) {
  if (!Ready || item < 0 || item > 8) return;
  Answer.SelectedTable = item + 1;
  Answer.ShowTable = Answer.ClearTable = true;
}

void tTableDialog::UserChange(const std::string& itemText) {
  if (!Ready) return;
  std::int32_t n = 0;
  const auto blank = itemText.find(' ');
  if (!TextToInteger(itemText.substr(0, blank), n) || n < 1 || n > 9) return;
  // "3 Springs" gives 3 and is stored as 13, apart from standard table 3.
  Answer.SelectedTable = 10 + n;
  Answer.ShowTable = Answer.ClearTable = true;
}

void tTableDialog::NewUserTables() { NewTableFileKeepingTables(hooks_); }

bool tTableDialog::OpenTableFile(const std::string& name) {
  // The load call takes only the hooks, so the name travels through MainWindowState and must be
  // set first.
  MainWindowState.CurrentFileName = name;
  LoadTableFile(hooks_);
  return DesignTablesOpen();
}

void tTableDialog::Save() { SaveTableFile(hooks_); }

void tTableDialog::SaveAs(const std::string& name) { SaveTableFileAs(name, hooks_); }

void tTableDialog::Close() { CloseTableFile(hooks_); }

bool tTableDialog::Used(int n) {
  const std::string name = MainWindowState.RecentFiles.Table.GetFilename(n);
  return !name.empty() && OpenTableFile(name);
}
