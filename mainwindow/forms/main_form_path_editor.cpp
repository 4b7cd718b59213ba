#include "mainwindow/forms/main_form_path_editor.h"

#include "mainwindow/forms/main_form.h"
#include "mainwindow/path_editor_hook.h"

void ConnectPathEditorCommand(TMainForm& form) {
  if (PathEditorInstalled()) form.ConnectCommand("ReportEditPathMenu", [&form] { EditPathFile(form); });
}
