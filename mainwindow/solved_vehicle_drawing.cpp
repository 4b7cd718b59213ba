#include "mainwindow/solved_vehicle_drawing.h"

#include <array>
#include <utility>

#include "body/vehicle_assembly.h"
#include "core/view_plots.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit_hooks.h"
#include "platform/canvas.h"
#include "suspension/solver_model.h"
#include "views/sketch_settings.h"
#include "views/sketch_vehicle.h"
#include "views/solved_position_values.h"

namespace {

// Colour numbers of files 1 to 5 in the stand-in sketch.
constexpr std::array<std::int32_t, 5> kFileColours{1, 4, 2, 5, 3};

// The user's sketch, or the stand-in line sketch when none is chosen.
tSketchSettings SketchFor(int fileNumber) {
  if (SketchSettings.Mode >= 1) return SketchSettings;
  tSketchSettings s;
  s.Mode = 1;
  const std::int32_t colour = kFileColours[static_cast<std::size_t>((fileNumber >= 1 ? fileNumber - 1 : 0) % 5)];
  for (tSketchItem* item : {&s.Ground, &s.Tire, &s.Upright, &s.Steering, &s.DragLink, &s.RearAxle, &s.TruckArm,
                            &s.Panhard, &s.Spring, &s.Shock, &s.Bar})
    *item = {1, colour};
  return s;
}

void DrawSolvedVehicle(TSuspensionGeometryRecord& g, const tShow3dRequest& request, platform::Canvas& canvas) {
  if (request.Switch) {
    canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
    canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
  }
  const int width = request.Width > 0 ? request.Width : canvas.Width();
  const int height = request.Height > 0 ? request.Height : canvas.Height();
  tPlotBox& box = *ViewPlots.Box(1);
  box.LeftX = 0, box.TopY = 0, box.RightX = width, box.BottomY = height, box.InUse = true;
  box.InnerLeft = 0, box.InnerTop = 0, box.InnerRight = width, box.InnerBottom = height;
  if (g.Model && g.Model->pVehicle) {
    t3DviewPlotSettings view = g.Model->pVehicle->View;
    const auto& v = g.View3D_Values;
    view.ElevPass = v[1], view.RotPass = v[2], view.SpinPass = v[3];
    view.ViewCenterX = v[4], view.ViewCenterY = v[5], view.ViewCenterZ = v[6];
    view.ViewScale = v[7];
    view.PassNplot = 1;
    g.Model->pVehicle->Set3DviewPlot(view);
  }
  const tSketchSettings kept = std::exchange(SketchSettings, SketchFor(request.ViewMode));
  tSolvedPositionValues solved;
  tSketchInput input{g, solved, {}};
  SketchVehicle(input, 1, canvas);
  SketchSettings = kept;
}

}  // namespace

void InstallSolvedVehicleDrawing() { InstallShow3dHook(DrawSolvedVehicle); }
