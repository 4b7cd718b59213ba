// The Compute menu's commands that open a dialog of their own on the open files: the
// rotation point, the force control, the vehicle dynamics and the front and rear
// clearances. The model side of each is in its mainwindow/ file of the same name.

#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/compute/clear_front_rear.h"
#include "mainwindow/compute/force_control.h"
#include "mainwindow/compute/forms/clear_front_rear_form.h"
#include "mainwindow/compute/forms/force_control_form.h"
#include "mainwindow/compute/forms/vehicle_dynamics_form.h"
#include "mainwindow/compute/vehicle_dynamics_settings.h"
#include "mainwindow/editing/forms/rotation_point_form.h"
#include "mainwindow/editing/rotation_point.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/forms/main_form_dialog_commands.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/qt/modal.h"

// Each command hands its model-side click function a callback that does the Qt part: build the
// dialog on the stack, fill its fields, run it modally, then copy the answers out. The fields must
// be set before ShowModal and read before the callback returns, since the dialog is destroyed
// there.
void ConnectComputeDialogCommands(TMainForm& form) {
  form.ConnectCommand("ComputeRotationPointMenu", [&form] {
    ComputeRotationPointMenuClick(
        form, [&form](TSuspensionGeometryRecord& record, double ride, double roll, double pitch) {
          TRotationPointForm dialog(&form);
          dialog.Record = record;
          dialog.Ride = ride;
          dialog.Roll = roll;
          dialog.Pitch = pitch;
          platform::ShowModal(dialog);
          // The dialog edits its own copy, so the caller's record changes only on acceptance.
          if (dialog.Accepted) record = dialog.Record;
          return dialog.Accepted;
        });
  });
  form.ConnectCommand("ComputeForceMenu", [&form] {
    ComputeForceMenuClick(form, [&form](tGeometryUnit& file, bool& vectors) {
      TForceControlForm dialog(&form);
      // The dialog gets the address of the caller's unit and not a copy, so anything it writes
      // through File stays even when Accepted is false.
      dialog.File = &file;
      platform::ShowModal(dialog);
      // Passed back whether or not the dialog was accepted; the return value alone tells the two
      // apart.
      vectors = dialog.ForcePossible;
      return dialog.Accepted;
    });
  });
  form.ConnectCommand("ComputeVehicleDynamicsMenu", [&form] {
    ComputeVehicleDynamicsMenuClick(form, [&form] {
      auto& st = MainWindowState;
      TGeoVehDynForm dialog(&form);
      // File numbers count from 1 and slots from 0, so file 3 goes to slot 2. With two front files
      // and one rear file, front slots 0 and 1 and rear slot 0 are set, and the other slots stay
      // as the dialog's constructor left them.
      for (int k = 1; k <= MaxGeoFiles; ++k) {
        const auto slot = static_cast<std::size_t>(k - 1);
        if (k <= st.nGeoFiles) dialog.FrontRecords[slot] = &st.GeoFile(k).Geometry();
        if (k <= st.nRearFiles) dialog.RearRecords[slot] = &st.RearFile(k).Geometry();
      }
      // This is the front count; the rear files are known to the dialog only by the RearRecords
      // slots filled above.
      dialog.FileCount = st.nGeoFiles;
      dialog.Metric = ProgramOptions.MetricSetting;
      platform::ShowModal(dialog);
    });
  });
  form.ConnectCommand("ComputeClearFrontRearMenu", [&form] {
    ComputeClearFrontRearMenuClick(form, [&form](const TSuspensionGeometryRecord& front,
                                                 const TSuspensionGeometryRecord& rear, int mask,
                                                 tClearanceAnswer& answer) {
      TGeoClearFrontRearForm dialog(&form);
      dialog.FrontRecord = front;
      dialog.RearRecord = rear;
      dialog.Mask = mask;
      platform::ShowModal(dialog);
      // Copied out on a refusal too, so the caller has to look at the returned Accepted before
      // using it.
      answer = dialog.Answer;
      return dialog.Accepted;
    });
  });
}
