#include "mainwindow/compute/solved_vehicle_drawing.h"

#include <array>
#include <utility>

#include "core/view_plots.h"
#include "geometry/geometry_unit_hooks.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/canvas.h"
#include "views/sketch_settings.h"
#include "views/solid_model_install.h"
#include "views/solved_vehicle_display.h"

namespace {

// Colour numbers of files 1 to 5 in the stand-in sketch: blue, red, green, purple and
// teal, each readable on the white box (aqua, the fifth before, was not).
constexpr std::array<std::int32_t, 5> kFileColours{1, 4, 2, 5, 9};

// The user's sketch, or the stand-in line sketch when none is chosen.
tSketchSettings SketchFor(int fileNumber) {
  if (SketchSettings.Mode >= 1) return SketchSettings;
  tSketchSettings s;
  s.Mode = 1;
  const std::int32_t colour = StandInSketchColour(fileNumber);
  for (tSketchItem* item : {&s.Ground, &s.Tire, &s.Upright, &s.Steering, &s.DragLink, &s.RearAxle, &s.TruckArm,
                            &s.Panhard, &s.Spring, &s.Shock, &s.Bar})
    *item = {1, colour};
  return s;
}

// The request's switches are the drawing's: the first, values shown; the second, the
// box cleared by a primary drawing; the switch, a primary drawing; the view mode, the
// file's number.
void DrawSolvedVehicle(TSuspensionGeometryRecord& g, const tShow3dRequest& request, platform::Canvas& canvas) {
  // A picture's first file starts the count of the files its boxes hold, whatever
  // repaints came before.
  if (request.Switch) ViewPlots.ClearViewPlotCounts();
  const tSketchSettings kept = std::exchange(SketchSettings, SketchFor(request.ViewMode));
  const tSolidModelDrawing drawing{request.FirstSwitch, request.SecondSwitch, request.ViewMode, request.Switch,
                                   request.Width,       request.Height,       &canvas,
                                   request.FilesInPicture};
  Show3dGeometry(g, drawing, {MainWindowState.Display.LabelColor, false});
  SketchSettings = kept;
}

}  // namespace

std::int32_t StandInSketchColour(int fileNumber) {
  return kFileColours[static_cast<std::size_t>((fileNumber >= 1 ? fileNumber - 1 : 0) % 5)];
}

void InstallSolvedVehicleDrawing() {
  InstallShow3dHook(DrawSolvedVehicle);
  InstallSolidModel();
}
