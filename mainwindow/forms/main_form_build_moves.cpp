// Build > "&Move points": the move-points dialog on a copy of the edited file.

#include "mainwindow/editing/forms/move_points_form.h"
#include "mainwindow/editing/move_points.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/forms/main_form_dialog_commands.h"
#include "platform/qt/modal.h"

void ConnectBuildMoveCommands(TMainForm& form) {
  form.ConnectCommand("BuildMovePoints", [&form] {
    BuildMovePointsClick(form, [&form](TSuspensionGeometryRecord& record) {
      TGeoMovePointsForm dialog(&form);
      dialog.Record = record;
      platform::ShowModal(dialog);
      if (dialog.Accepted) record = dialog.Record;
      return dialog.Accepted;
    });
  });
}
