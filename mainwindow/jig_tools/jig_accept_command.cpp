#include "mainwindow/jig_tools/jig_accept_command.h"

#include <string>

#include "geometry/geometry_unit.h"
#include "jigs/editors/accept_link_jigs.h"
#include "mainwindow/editing/jig_edit_modes.h"
#include "platform/messages.h"

bool JigAcceptAvailable(int editNumber) { return editNumber >= 211 && editNumber <= 214; }

void JigAcceptButtonClick(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  const int n = st.EditNumber;
  if (!JigAcceptAvailable(n)) {
    platform::ShowMessage("The ACCEPT command has not been implemented for EditNumber = " + std::to_string(n));
    // Nothing moved: the jig drawings stand as they are.
    if (st.EditJigMode > 0) st.EditJigMode = 1;
    ColorJigNeedPanel();
    return;
  }
  if (st.nGeoFeature >= 1 && st.nGeoFeature <= st.nGeoFiles) {
    tGeometryUnit& file = st.GeoFile(st.nGeoFeature);
    TSuspensionGeometryRecord& g = file.Geometry();
    switch (n) {
      case 211: AcceptPushPull(g, st.Display.EditSides); break;
      case 212: AcceptBellCrank(g, st.Display.EditSides); break;
      case 213: AcceptDragLink(g, st.Display.EditSides); break;
      default: AcceptCrossTie(g); break;
    }
    // Accepted points are an edit of the file: Close and Quit offer to save it.
    file.AcceptEdit();
    file.DudiForRecompute();
    hooks.DisplaySuspension(false);
  }
  // The jig stays open for further moves, now with nothing waiting.
  SetEditJigMode(st.EditJigMode > 0 ? 1 : 0, hooks);
}
