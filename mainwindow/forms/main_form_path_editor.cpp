// Reports > Load Path file > Edit: the path editor, once a layer above has installed it.

#include "mainwindow/forms/main_form.h"
#include "mainwindow/path_editor_hook.h"

void TMainForm::ConnectPathEditorCommands() {
  if (PathEditorInstalled()) ConnectCommand("ReportEditPathMenu", [this] { EditPathFile(*this); });
}
