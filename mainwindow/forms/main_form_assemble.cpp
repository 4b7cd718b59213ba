// The jig edit modes of the Parts menu and the assemble panels of a jig edit: each mode
// command opens the edit panel on the part's jig points (making the missing jigs), the
// front modes with the assemble panel filled; the panels' boxes and buttons are made
// once beside the window's radio groups and follow AssemblePanelState.

#include "mainwindow/editing/assemble_panels.h"
#include "mainwindow/forms/assemble_panel_widgets.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/jig_tools/forms/jig_ass_rear_form.h"
#include "mainwindow/jig_tools/forms/jig_assemble_form.h"
#include "mainwindow/jig_tools/jig_assemble_commands.h"
#include "mainwindow/jig_tools/jig_edit_commands.h"
#include "platform/qt/modal.h"

void TMainForm::ConnectAssembleCommands() {
  assemblePanel_ = new TAssemblePanelWidgets(*this);
  for (const tJigScreenItem& screen : JigScreenItems())
    ConnectCommand(screen.Item, [this, open = screen.Open] { open(*this); });
  const struct {
    const char* item;
    void (*run)(tMainWindowHooks&);
  } jigResets[] = {{"EditPartsJigReset", JigResetDoubleAarmClick},
                   {"EditPartsJigAbandonBellCrank", JigResetBellCrankClick},
                   {"EditPartsReJig", ReCreateJigsClick}};
  for (const auto& command : jigResets) ConnectCommand(command.item, [this, run = command.run] { run(*this); });
  ConnectCommand("EditPartsJigAssembleRear", [this] {
    EditPartsJigAssembleRearClick(
        [this](tJigAssembleRequest& request) {
          TGeoEditJigAssRearForm form(this);
          form.GeometryRecord = request.Record;
          form.EditNumber = request.EditNumber;
          form.State = request.JigMode;
          form.Font = DrawingFont();
          platform::ShowModal(form);
          if (!form.Accepted) return false;
          request.Record = form.GeometryRecord;
          request.JigMode = form.State;
          return true;
        },
        *this);
  });
  const auto front = [this](tJigAssembleRequest& request) {
    TGeoEditJigAssembleForm form(this);
    form.GeometryRecord = request.Record;
    form.EditNumber = request.EditNumber;
    form.EditJigMode = request.JigMode;
    form.AssembleSide = request.Side;
    form.SwapGraphics = request.SwapGraphics;
    form.PlotFont = DrawingFont();
    platform::ShowModal(form);
    if (!form.Accepted) return false;
    request.Record = form.GeometryRecord;
    request.JigMode = form.EditJigMode;
    return true;
  };
  for (const auto& [item, side] : {std::pair{"EditPartsJigAssembleBoth", 0}, std::pair{"EditPartsJigAssembleRight", 1},
                                   std::pair{"EditPartsJigAssembleLeft", 2}})
    ConnectCommand(item, [this, front, s = side] { JigAssembleDialog(s, front, *this); });
}
