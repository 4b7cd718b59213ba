/*
 * Gives the menu item ReportEditPathMenu its command when a path editor is installed.
 */
#include "mainwindow/forms/main_form_path_editor.h"

#include "mainwindow/files/path_editor_hook.h"
#include "mainwindow/forms/main_form.h"

void ConnectPathEditorCommand(TMainForm& form) {
  if (PathEditorInstalled()) form.ConnectCommand("ReportEditPathMenu", [&form] { EditPathFile(form); });
}
