#pragma once
// The table dialog's model: whether the main window's table is shown, its size, whether
// its grid is cleared and which standard or user table fills it. The choices are the
// answer the main window reads on Done; the user-table file commands of its Files menu
// act at once on the open file, as the main window's own commands do.

#include <string>
#include <utility>
#include <vector>

#include "mainwindow/results/table_forms.h"
#include "mainwindow/state/main_window_hooks.h"

class tTableDialog {
public:
  explicit tTableDialog(tMainWindowHooks& hooks) : hooks_(hooks) {}

  tTableDialogRequest Answer;
  bool Ready = false;  // the change handlers act only while set

  // Takes what the window handed in and clears the choices.
  void Activate(const tTableDialogRequest& request);
  // The named user tables: their numbers and the items "3 Springs".
  std::vector<std::pair<int, std::string>> UserTableItems() const;
  static bool EditItemShown(int n);
  static std::string EditItemCaption(int n);

  void ShowTableChange(bool shown);
  void ClearTableChange(bool clear);
  void SizeChange(int item);
  void StandardChange(int item);
  // The user-table item chosen, by its text ("3 Springs").
  void UserChange(const std::string& itemText);

  void NewUserTables();
  // True when the file was read.
  bool OpenTableFile(const std::string& name);
  void Save();
  void SaveAs(const std::string& name);
  void Close();
  bool Used(int n);

private:
  tMainWindowHooks& hooks_;
};
