// The jig edit modes of the Parts menu and the assemble panels of a jig edit: each mode
// command opens the edit panel on the part's jig points (making the missing jigs), the
// front modes with the assemble panel filled; the panels' boxes and buttons are made
// once beside the window's radio groups and follow AssemblePanelState.

#include "mainwindow/editing/assemble_panels.h"
#include "mainwindow/forms/assemble_panel_widgets.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/jig_tools/forms/jig_ass_rear_form.h"
#include "mainwindow/jig_tools/jig_assemble_commands.h"
#include "platform/qt/modal.h"

void TMainForm::ConnectAssembleCommands() {
  assemblePanel_ = new TAssemblePanelWidgets(*this);
  const struct {
    const char* item;
    int editNumber;
  } modes[] = {{"EditPartsJigUpright", 203},     {"EditPartsJigLower", 201},      {"EditPartsJigUpper", 202},
               {"EditPartsJigPushPullRod", 211}, {"EditPartsJigBellCrank", 212},  {"EditPartsJigDragLink", 213},
               {"EditPartsJigCrossTie", 214},    {"EditPartsJigPitmanArm", 215},  {"EditPartsJigRearaxle", 221},
               {"EditPartsJigRearLinks", 222},   {"EditPartsSetupUpright", 208}, {"EditPartsSetupLower", 206},
               {"EditPartsSetupUpper", 207}};
  for (const auto& mode : modes) ConnectCommand(mode.item, [this, n = mode.editNumber] { OpenJigEditMode(n, *this); });
  ConnectCommand("EditPartsJigAssembleRear", [this] {
    EditPartsJigAssembleRearClick(
        [this](TSuspensionGeometryRecord& record, int editNumber, int& jigMode) {
          TGeoEditJigAssRearForm form(this);
          form.GeometryRecord = record;
          form.EditNumber = editNumber;
          form.State = jigMode;
          platform::ShowModal(form);
          if (!form.Accepted) return false;
          record = form.GeometryRecord;
          jigMode = form.State;
          return true;
        },
        *this);
  });
}
