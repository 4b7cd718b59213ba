// View > "&Define a view": the define-view dialog on a copy of the edited file.

#include "mainwindow/editing/define_view.h"
#include "mainwindow/editing/forms/define_view_form.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/forms/main_form_dialog_commands.h"
#include "platform/qt/modal.h"

void ConnectDefineViewCommand(TMainForm& form) {
  form.ConnectCommand("View3dDefineMenu", [&form] {
    View3dDefineMenuClick([&form](const TSuspensionGeometryRecord& record) {
      TGeoDefineViewForm dialog(&form);
      dialog.Record = record;
      platform::ShowModal(dialog);
      return dialog.Accepted;
    });
  });
}
