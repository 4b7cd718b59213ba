/*
 * Turns Edit menu choices into edit numbers for the panel, and finds where the marked point stands
 * in the main picture. ChooseEditNumber leads from a menu entry to a rebuilt panel, and
 * EditCloseEditClick ends that edit through DoEditCompute. DudiPointPixel takes the row code kept
 * in EditPanelState and projects that point with the main window's current view. Its result is the
 * tip that DrawDudiArrow expects.
 */
#include "mainwindow/editing/edit_menu_commands.h"

#include <array>

#include "geometry/geometry_record.h"
#include "geometry/point_names.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/edit_computations.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"
#include "views/surface_set_hooks.h"
#include "views/surface_sets.h"
#include "views/surface_store.h"

namespace {

constexpr tEditMenuChoice kChoices[] = {
    {"EditSuspension", 1, 602}, {"EditMounts", 23, 0},     {"EditSteering", 2, 603},   {"EditPitSteer", 25, 626},
    {"EditAuxiliary", 3, 604},  {"EditSwaybar", 4, 605},   {"EditThirdSpring", 10, 606}, {"EditPivot", 5, 607},
    {"EditMonoshock", 19, 608}, {"EditHalfshaft", 6, 610}, {"EditClearance", 8, 611}, {"EditSketch", 7, 612},
    {"EditOrigin", 9, 641},     {"EditRotation", 18, 642}, {"EditNotes", 40, 644}};

constexpr tEditHelpItem kHelpItems[] = {
    {"EditCoordinate", "", 665},
    {"EditMeasureGeneral", "Help: Measure: General", 670},
    {"EditMeasureOrigin", "Help: Measure: Origin", 671},
    {"EditMeasureTrack", "Help: Measure: Track", 672},
    {"EditMeasureToesteer", "Help: Measure: Toesteer", 673},
    {"HelpMeasureAxisPoints", "Help: Measure: Axis points", 674},
    {"EditMeasureBallJoints", "Help: Measure: Ball Joints", 675},
    {"EditMeasureSpindle", "Help: Measure: Spindle", 676},
    {"EditAccuracy", "Help: Accuracy", 662}};

constexpr double kDudiScale = 0.8;

}  // namespace

std::span<const tEditMenuChoice> EditMenuChoices() { return kChoices; }
std::span<const tEditHelpItem> EditHelpItems() { return kHelpItems; }

void ChooseEditNumber(int n, tMainWindowHooks& hooks) {
  if (MainWindowState.nGeoFiles <= 0) {
    platform::ShowMessage("There are no files Open");
    return;
  }
  // The choice and the panel's rebuild say what they find wrong in one box.
  platform::InOneBox([&] {
    // The file is put into editing first, then the number is chosen, and the panel is built last
    // because its layout depends on that number.
    EditFeatureFile(hooks);
    SetEditNumber(n, hooks);
    hooks.PrepareEditPanel();
  });
}

void EditCloseEditClick(tMainWindowHooks& hooks) {
  const int n = MainWindowState.EditNumber;
  // Zero or a negative number means that no edit is open, so nothing is recomputed.
  if (n <= 0) {
    platform::ShowMessage("No reason to Close Edit form because EditNumber is " + std::to_string(n));
    return;
  }
  DoEditCompute(true, hooks);
}

std::optional<platform::CanvasPoint> DudiPointPixel() {
  auto& st = MainWindowState;
  const int code = EditPanelState.DudiVariable;
  // A negative code means that no row has been marked yet, while 0 is a valid point index.
  if (code < 0) {
    platform::ShowMessage(
        "To Dudi a point you must go to the Edit menu, select an editing screen,\r\n"
        "then double click on the variable label you want to identify.\r\n"
        "Example: go to Edit: Suspension and then double click on \"B Lower ball joint\".");
    return std::nullopt;
  }
  // File numbers start at 1, so with three files open only 1 to 3 may reach GeoFile.
  if (st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) return std::nullopt;
  // Codes past the points (side values, fixture and jig points) name no solved point.
  if (code > MaxPointNumber) return std::nullopt;
  const TSuspensionGeometryRecord& g = st.GeoFile(st.nGeoFeature).Geometry();
  t3DsurfaceDraw* prime = GeneratedSet(g, tSurfaceSet::Prime);
  if (!prime) return std::nullopt;
  // The tests above leave only codes from 0 to MaxPointNumber, which is what makes the cast and
  // the index valid.
  const tGeoPoint& p = g.CurrentPoints[static_cast<std::size_t>(code)];
  const tView3d& v = st.View;
  const tSolidView view{{v.ViewXcenter, v.ViewYcenter, v.ViewZcenter, 0}, {v.Rotation, v.Elevation, v.Spin}};
  return prime->PointToPixelYZ({p.X, p.Y, p.Z, 0}, kDudiScale, view);
}

// With the tip at (100, 60) the stroke runs from (100, 0) down to the tip, and the head's two
// sides end at (95, 52) and (105, 52). The canvas pen is left at width 1, with its other settings
// kept.
void DrawDudiArrow(platform::Canvas& canvas, platform::CanvasPoint tip) {
  platform::Pen pen = canvas.pen;
  pen.width = 5;
  canvas.pen = pen;
  canvas.MoveTo(tip.x, 0);
  canvas.LineTo(tip.x, tip.y);
  canvas.LineTo(tip.x - 5, tip.y - 8);
  canvas.MoveTo(tip.x, tip.y);
  canvas.LineTo(tip.x + 5, tip.y - 8);
  pen.width = 1;
  canvas.pen = pen;
}
