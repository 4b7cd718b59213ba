/*
 * Links the fixture points stored in the file with the nine coordinate boxes. Filling the panel
 * reads one side, while a typed coordinate is written to every edited side, applied to the car and
 * then redrawn. The edit button makes sure a fixture exists and prepares it before handing over to
 * the general edit panel. The edited sides and the display switch come from the main window's
 * shared state.
 */
#include "mainwindow/editing/fixture_edit_panel.h"

#include <cstddef>

#include "core/text_routines.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/fixture_panel.h"
#include "mainwindow/state/edit_file_guard.h"
#include "platform/messages.h"

namespace {

constexpr int kFixtureEditNumber = 14;

// Refers into the current file, so callers check that a file is open first.
TSuspensionGeometryRecord& Current() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry(); }
int EditSides() { return MainWindowState.Display.EditSides; }

// Returns a reference, so the same helper serves for showing a coordinate and for storing one.
double& Coordinate(tGeoPoint& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }
// Fixture point `row` (E, B, S) of side 1 right or 2 left.
tGeoPoint& FixturePoint(TSuspensionGeometryRecord& g, int side, int row) { return g.FIXcoords[side][row]; }

}  // namespace

void PrepareEditFixture(tMainWindowHooks& hooks) {
  if (!VerifyEditFileOpen()) return;
  TSuspensionGeometryRecord& g = Current();
  // With both sides edited (0) the right side is shown, as it is for 1.
  const int side = EditSides() == 2 ? 2 : 1;
  // Fixture rows count from 1. Refilling a box also marks it valid, which clears the mark of an
  // earlier unreadable text.
  for (int row = 1; row <= 3; ++row)
    for (int axis = 0; axis < 3; ++axis)
      FixturePanelState.Point(row, axis) = {EditValueText(Coordinate(FixturePoint(g, side, row), axis), 3), true};
  const tFixtureValues& v = MainWindowState.Fixture;
  FixturePanelState.Box(tFixtureBox::Lbj) = {EditValueText(v.Lbj, 3), true};
  FixturePanelState.Box(tFixtureBox::Caster) = {EditValueText(v.Caster, 3), true};
  hooks.ShowFixturePanel();
}

void EditFixtureEditChange(int row, int axis, const std::string& text, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (!st.EditsLive) return;
  tFixtureBoxText& box = FixturePanelState.Point(row, axis);
  // Stored before it is read as a number, so an unreadable entry stays in the box as typed.
  box.Text = text;
  double read = 0.0;
  box.Valid = TextToReal(text, read);
  if (box.Valid && VerifyEditFileOpen()) {
    // Holds back redraws until the car has taken the new point; the single redraw comes at the
    // end, once the switch is on again.
    st.Fixture.DisplayEnabled = false;
    TSuspensionGeometryRecord& g = Current();
    // With EditSides 0 both conditions hold and both sides take the number; 1 writes only the
    // right side and 2 only the left.
    if (EditSides() != 2) Coordinate(FixturePoint(g, 1, row), axis) = read;
    if (EditSides() != 1) Coordinate(FixturePoint(g, 2, row), axis) = read;
    // Applies the stored fixture points, so the new coordinate has to be in the record by now.
    ImplementFixtureChange(hooks);
    st.GeoFile(st.nGeoFeature).AcceptEdit();
    st.Fixture.DisplayEnabled = true;
    UpdateFixtureDisplay(hooks);
  }
  hooks.ShowFixturePanel();
}

void EditFixtureButtonClick(tMainWindowHooks& hooks) {
  platform::ShowMessage(platform::Lines({"RazOvuva  EditFixtureButtonClick  THIS SHOULD NOT BE NECESSARY",
                                         "All of the variables can be changed from the Fixture form.",
                                         "The Edit: Fixture capability may be eliminated in the future."}));
  if (MainWindowState.nGeoFiles < 1) return platform::ShowMessage("File is not Open");
  // When a fixture is missing, this call builds it and still gives false, so the click ends there
  // and the button must be pressed again to reach the edit panel.
  if (!VerifyFixtureReady(hooks)) return;
  PrepareFixtureChange(hooks);
  EditFeatureFile(hooks);
  SetEditNumber(kFixtureEditNumber, hooks);
  hooks.PrepareEditPanel();
}
