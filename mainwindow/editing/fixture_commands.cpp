/*
 * Starts fixture builds from the menus, shows the last computation's listing and switches the
 * fixture method. A full build checks the file, the suspension type and the symmetry, stores an
 * undo copy, then loads the panel, computes and fills the point boxes, in that order. The numbered
 * rotation commands take a shorter path that computes with whatever values the panel already
 * holds. All of them work through the main window's shared state, chiefly the edited sides, the
 * display switch and the method number.
 */
#include "mainwindow/editing/fixture_commands.h"

#include <string>

#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "jigs/fixture_computation.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/editing/fixture_edit_panel.h"
#include "mainwindow/editing/fixture_panel.h"
#include "mainwindow/editing/undo_points.h"
#include "mainwindow/state/edit_file_guard.h"
#include "platform/messages.h"

namespace {

constexpr int kRetiredFixtureMethod = 1;

// Indexed by side, so the order must stay both, right, left, and the side passed in must be 0 to
// 2.
const char* const kBuildCallers[] = {"BuildFixtureBothMenuClick", "BuildFixtureRightMenuClick",
                                     "BuildFixtureLeftClick"};

}  // namespace

bool FixtureCommandsReady() { return MainWindowState.FixtureMethod != kFinalFixtureMethod; }

// Also called by VerifyFixtureReady when the edited sides have no fixture yet. Every refusal
// returns before the undo copy, the screen change and the new EditSides.
void DoFixture(int side, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (!VerifyEditFileOpen()) {
    if (side == 0) return UpdateFixtureSymmetry("DoFixtureBoth");
    return platform::ShowMessage(side == 1 ? "RazOvuva  DoFixtureRight not verified"
                                           : "RazOvuva  DoFixtureLeft not verified");
  }
  tGeometryUnit& file = st.GeoFile(st.nGeoFeature);
  const TSuspensionGeometryRecord& g = file.Geometry();
  if (g.RearAxle_Type || g.FiveLink_Type)
    return platform::ShowMessage("Fixture only works with Double A-arm suspensions.");
  // Here the symmetry is only tested. A build of both sides ends by copying right onto left, which
  // would overwrite a differing left side.
  if (side == 0 && !file.VerifySymmetric(false, false)) return UpdateFixtureSymmetry("DoFixtureBoth");
  // Must precede SetFixturePanel and the computation, since both write into the file's record.
  StoreUndoPoints(st.nGeoFeature, kFixtureUndoCode);
  // While this is false UpdateFixtureDisplay returns at once, so nothing is redrawn from
  // half-loaded values. No return lies between here and the line that switches it on again.
  st.Fixture.DisplayEnabled = false;
  hooks.PrepareForm(kFixtureScreen);
  // Set before SetFixturePanel, which takes the sides to mark as built from EditSides and not from
  // its own argument.
  st.Display.EditSides = side;
  FixturePanelState.Symmetric = side == 0;
  SetFixturePanel(side, hooks);
  // Stores the fixture points and draws them, but does not apply them to the car.
  RunFixtureComputation({side, true, false, true, kBuildCallers[side]}, hooks);
  // After the computation, so that the left side receives the right side's new results.
  if (side == 0) file.VerifySymmetric(false, true);
  st.Fixture.DisplayEnabled = true;
  // Last, because the boxes are filled from the fixture points that the computation has just
  // stored.
  PrepareEditFixture(hooks);
}

void BuildFixtureMenuClick(int side, tMainWindowHooks& hooks) {
  // The final method's form is opened by the main window; this is the old method's panel.
  if (!FixtureCommandsReady()) return;
  StartFixtureMode(hooks);
  DoFixture(side, hooks);
}

void BuildFixtureRightChoiceClick(int choice, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (!VerifyEditFileOpen()) return;
  const std::string what = choice == 1 ? "does not work properly in Geo_Fix" : "NYI";
  platform::ShowMessage("RazOvuva:  BuildFixtureRight2menuClick:  Rotate=" + std::to_string(choice) + " " + what);
  StoreUndoPoints(st.nGeoFeature, kFixtureUndoCode);
  hooks.PrepareForm(kFixtureScreen);
  st.Display.EditSides = 1;
  st.Fixture.DisplayEnabled = true;
  // Must be set before the run, which copies the rotation choice out of the shared values as it
  // starts.
  st.Fixture.RotateChoice = choice;
  RunFixtureComputation({1, true, false, true, "BuildFixtureRight" + std::to_string(choice) + "menuClick"}, hooks);
}

void ReportsFixtureClick(tMainWindowHooks& hooks) {
  if (!FixtureRun.HaveFixture) return platform::ShowMessage("There is no fixture computed yet: use Build > Fixture first.");
  hooks.ShowPackageMemo(FixtureRun.FixtureListing);
}

void BuildFixtureOptionClick(int method, tMainWindowHooks& hooks) {
  // The retired method is replaced before it is stored, so choosing 1 leaves FixtureMethod at 2.
  if (method == kRetiredFixtureMethod) {
    platform::ShowMessage(platform::Lines(
        {"This option was removed March 31, 2002.", "Use the Final option for the best features."}));
    method = kFinalFixtureMethod;
  }
  MainWindowState.FixtureMethod = method;
  hooks.PrepareMenus();
}
