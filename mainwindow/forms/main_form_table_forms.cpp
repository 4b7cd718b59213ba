#include "mainwindow/forms/main_form_table_forms.h"

#include <string>

#include "mainwindow/forms/main_form.h"
#include "mainwindow/table_commands.h"
#include "mainwindow/table_forms.h"

void ConnectTableFormCommands(TMainForm& form) {
  if (!TableWindowsInstalled()) {
    form.ConnectCommand("ViewTableDesignNew", [&form] { NewTableFile(form); });
    return;
  }
  form.ConnectCommand("ViewTableDialog", [&form] { DoTableDialog(form); });
  form.ConnectCommand("ViewTableDesignTotalEdit", [&form] { EditUserTables(form); });
  form.ConnectCommand("ViewTableDesignNew", [&form] { NewUserTables(form); });
  form.ConnectCommand("ViewTableEditCurrent", [&form] { DefineUserTable(0, form); });
  for (int n = 1; n <= 9; ++n)
    form.ConnectCommand("ViewTableEdit" + std::to_string(n), [&form, n] { DefineUserTable(n, form); });
}
