// The solid model of the corner laid over the fixture drawings: the tire, the upright as
// its fixture holds it and the two A-arms, placed where the last solve put the wheel.

#include <algorithm>

#include "core/geometry_math.h"
#include "geometry/sketch_parameters.h"
#include "jigs/fixture_tool/fixture_tool.h"
#include "jigs/fixture_tool/fixture_upright_solid.h"

namespace {

// A point of the processed side in true car coordinates.
t3Dpoint TrueSide(const t3Dpoint& p, int side) { return {p.X, side == 2 ? -p.Y : p.Y, p.Z, p.ID}; }

}  // namespace

void tFixtureTool::UtilitySolidModel() {
  SolidModelShown = !SolidModelShown;
  if (!SolidModelShown) return;
  BuildSolidModel();
  AlignSolidModel();
}

void tFixtureTool::BuildSolidModel() {
  if (!SolidModel) SolidModel = MakeFixtureSolidModel();
  if (!SolidModel || !PartsCreated) return;
  // The solid sizes of the right tire, each raised to its minimum, on a copy of the car.
  TSuspensionGeometryRecord copy = Geometry;
  const std::array<double, 11> sizes = GetTireSolidDimensions(copy, 1);
  const auto& fix = Geometry.FIXcoords[SideX];
  BuildUprightSolid({.TireDiameter = TireDiameter,
                     .Offset = Offset,
                     .Spacer = Spacer,
                     .FlangeDepth = sizes[3],
                     .BrakeDisc = sizes[1],
                     .RimWidth = RimWidth},
                    fix[1], fix[2], fix[3], SideX, SolidUpright);
  const tFixtureSuspensionPoints& p = SuspensionPoints;
  tFixtureSolidCorner corner;
  corner.Geometry = &Geometry;
  corner.Side = SideX;
  corner.HalfTrack = Track / 2.0;
  corner.TireDiameter = TireDiameter;
  corner.RimWidth = RimWidth;
  corner.AspectRatio = AspectRatio;
  corner.Offset = Offset;
  corner.Spacer = Spacer;
  corner.LoadedRadius = GeoMath::PointDistance(p.K, p.N);
  corner.A = TrueSide(p.A, SideX), corner.B = TrueSide(p.B, SideX), corner.C = TrueSide(p.C, SideX);
  corner.D = TrueSide(p.D, SideX), corner.E = TrueSide(p.E, SideX), corner.F = TrueSide(p.F, SideX);
  SolidModel->Build(corner, SolidUpright);
  SolidModelBuilt = true;
}

void tFixtureTool::AlignSolidModel() {
  if (!SolidModelBuilt || !SolidModel || !UprightPartsReady()) return;
  tFixtureSolidPlace place;
  t3Dpoint wheel[3];
  for (int n = 0; n < 3; ++n) {
    Tire.GetPointLocation3(n, wheel[n]);
    wheel[n] = TrueSide(wheel[n], SideX);
  }
  place.Hub = wheel[0], place.Axis = wheel[1], place.Ground = wheel[2];
  const tFixtureSuspensionPoints& p = SuspensionPoints;
  place.A = TrueSide(p.A, SideX), place.B = TrueSide(p.B, SideX), place.C = TrueSide(p.C, SideX);
  place.D = TrueSide(p.D, SideX), place.E = TrueSide(p.E, SideX), place.F = TrueSide(p.F, SideX);
  SolidModel->Align(place);
}

tFixtureSolidView tFixtureTool::SolidModelView() const {
  const tFixtureDrawing& d = Drawing;
  const int plot = static_cast<int>(0.8 * std::min(d.CellWidth, d.CellHeight));
  tFixtureSolidView view;
  view.Centre = d.DrawingOrigin;
  view.Scale = d.CellWidth > 0 ? plot / d.PlotRange * 100.0 / d.CellWidth : 0.0;
  const int h = (d.ViewHeight - d.BottomMargin - d.TextBand) / 4;
  view.Rear = {0, d.CellWidth, d.View2.y - h, d.View2.y + h};
  view.Plan = {0, d.CellWidth, d.TextBand + d.View1.y - h, d.TextBand + d.View1.y + h};
  view.Side = {d.CellWidth, d.ViewWidth, d.View3.y - h, d.View3.y + h};
  return view;
}

void tFixtureTool::DrawSolidModel(platform::Canvas& canvas) {
  // Entering the fixture's points shows the fixture alone.
  if (!SolidModelBuilt || !SolidModel || Mode == 1) return;
  SolidModel->Draw(canvas, SolidModelView());
}

void tFixtureTool::ReleaseSolidModel() {
  SolidModel.reset();
  SolidModelBuilt = false;
}
