/*
 * Draws a solved model into a given canvas under a temporary look and view, and converts model
 * points to pixels of that picture. The look lives in the geometry's own surface set and the view
 * in its record, so both are saved before drawing and put back afterwards.
 */
#include "views/solid_sketch.h"

#include "body/vehicle_assembly.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "suspension/solver_model.h"
#include "views/surface_sets.h"
#include "views/surface_store.h"

namespace {

constexpr int kSolvedModel = 99;

}  // namespace

bool SolidModelReady(const tGeometryUnit& file, bool say) {
  // InUse is asked first, so the geometry of an unused file is not read.
  if (file.InUse() && file.Geometry().LoadStats == kSolvedModel) return true;
  if (say) platform::ShowMessage("O_Geomty  Show3dsuspension has LoadStats<99");
  return false;
}

void DrawSolidModelLooking(tGeometryUnit& file, const tSolidSketchView& view, const tSolidModelLook& look,
                           platform::Canvas& canvas) {
  if (!SolidModelReady(file, false)) return;
  TSuspensionGeometryRecord& g = file.Geometry();
  const auto keptView = g.View3D_Values;
  // Without a prime set the look is skipped, but the model is still drawn.
  t3DsurfaceDraw* prime = SurfaceSetsOf(g).Prime.get();
  std::int32_t dimMode = 0;
  std::string dim1, dim2, dim3;
  std::int32_t side = 0;
  bool fillTires = true;
  if (prime) {
    prime->GetDimParts(dimMode, dim1, dim2, dim3);
    side = prime->GetShowSide();
    fillTires = prime->GetFillTires();
    // An option the look leaves unset falls back to the value just saved.
    prime->SetDimParts(1, look.Unfaded[0], look.Unfaded[1], look.Unfaded[2]);
    prime->SetShowSide(look.Side.value_or(side));
    prime->SetFillTires(look.FillTires.value_or(fillTires));
  }
  file.Show3dsuspension({.Width = canvas.Width(), .Height = canvas.Height()},
                        {view.Elevation, view.Rotation, view.Spin, view.Centre.X, view.Centre.Y, view.Centre.Z,
                         view.Scale},
                        canvas);
  if (prime) {
    prime->SetDimParts(dimMode, dim1, dim2, dim3);
    prime->SetShowSide(side);
    prime->SetFillTires(fillTires);
  }
  g.View3D_Values = keptView;
}

void DrawFadedSolidModel(tGeometryUnit& file, const tSolidSketchView& view, platform::Canvas& canvas) {
  // Every panel faded but the kept part's, so that the calculator's own lines stand out.
  DrawSolidModelLooking(file, view, {{view.Keep, "", ""}, view.Side, false}, canvas);
}

bool SolidModelPixel(const tGeometryUnit& file, const t3Dpoint& p, int& x, int& y) {
  const TSuspensionGeometryRecord& g = file.Geometry();
  // On each refusal x and y keep the caller's values, so the result must be checked before they
  // are used.
  if (!g.Model || !g.Model->pVehicle) return false;
  const t3Dbody& body = *g.Model->pVehicle;
  const tPlotFrame frame = body.PlotFrame();
  if (!frame.InUse) return false;
  std::int32_t px = 0, py = 0;
  body.PointToPixel(p, px, py);
  // Body pixels count from the plot frame's corner: with Left at 40, a px of 100 becomes 140.
  x = frame.Left + px;
  y = frame.Top + py;
  return true;
}
