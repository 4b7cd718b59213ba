/*
 * Joins the report and table items to the windows that are installed, leaving out those whose
 * window is missing. Without the table windows only the two New items get a table command, and
 * that one starts a table file; with them, each View item and its Table menu twin run the same
 * function.
 */
#include "mainwindow/forms/main_form_table_forms.h"

#include <string>

#include "mainwindow/forms/main_form.h"
#include "mainwindow/results/iteration_displays.h"
#include "mainwindow/results/table_commands.h"
#include "mainwindow/results/table_forms.h"

void ConnectTableFormCommands(TMainForm& form) {
  const tTableWindows& installed = InstalledTableWindows();
  if (installed.VerifyComputations) form.ConnectCommand("ReportsVerifyResults", installed.VerifyComputations);
  if (installed.VerifyPoints) form.ConnectCommand("ReportsVerifyPoints", installed.VerifyPoints);
  if (CarpetPlotsInstalled()) form.ConnectCommand("ReportsDisplay", [] { ShowCarpetPlots(); });
  if (!TableWindowsInstalled()) {
    for (const char* name : {"ViewTableDesignNew", "TableDesignNewMenu"})
      form.ConnectCommand(name, [&form] { NewTableFile(form); });
    // Leaving here keeps the New items on NewTableFile; further down the same names are joined to
    // NewUserTables.
    return;
  }
  // The View menu's items and their twins in the Table menu.
  for (const char* name : {"ViewTableDialog", "TableDialogMenu"}) form.ConnectCommand(name, [&form] { DoTableDialog(form); });
  for (const char* name : {"ViewTableDesignTotalEdit", "TableDesignTotalEdit"})
    form.ConnectCommand(name, [&form] { EditUserTables(form); });
  for (const char* name : {"ViewTableDesignNew", "TableDesignNewMenu"})
    form.ConnectCommand(name, [&form] { NewUserTables(form); });
  // Zero stands for the current table; the numbered items below pass 1 to 9.
  for (const char* name : {"ViewTableEditCurrent", "TableDesignEditCurrentMenu"})
    form.ConnectCommand(name, [&form] { DefineUserTable(0, form); });
  for (int n = 1; n <= 9; ++n) {
    // For n = 3 the names are "ViewTableEdit3" and "TableDesignEdit3menu".
    const std::string number = std::to_string(n);
    for (const std::string& name : {"ViewTableEdit" + number, "TableDesignEdit" + number + "menu"})
      form.ConnectCommand(name, [&form, n] { DefineUserTable(n, form); });
  }
}
