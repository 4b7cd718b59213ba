/*
 * Reaches the surface sets held by a geometry record and draws them. Both drawing calls go through
 * GeneratedSet, so a set that does not exist, or that the present model does not fill, is left out
 * silently. The grid takes its angles and centre from the record, while the painting uses the view
 * copies already in the stores, which must have been turned beforehand.
 */
#include "views/surface_sets.h"

#include "core/color_of_number.h"
#include "geometry/geometry_record.h"

tSurfaceSets& SurfaceSetsOf(TSuspensionGeometryRecord& g) {
  if (!g.SurfaceSets.Sets) g.SurfaceSets.Sets = std::make_shared<tSurfaceSets>();
  return *g.SurfaceSets.Sets;
}

const tSurfaceSets* FindSurfaceSets(const TSuspensionGeometryRecord& g) { return g.SurfaceSets.Sets.get(); }

t3DsurfaceDraw* GeneratedSet(const TSuspensionGeometryRecord& g, tSurfaceSet set) {
  const tSurfaceSets* sets = FindSurfaceSets(g);
  if (sets == nullptr) return nullptr;
  switch (set) {
    // The pointer alone is not enough: a set made for an earlier model stays allocated, and only
    // the flag tells that its contents belong to the present one.
    case tSurfaceSet::Prime: return sets->PrimeGenerated ? sets->Prime.get() : nullptr;
    case tSurfaceSet::Candy: return sets->CandyGenerated ? sets->Candy.get() : nullptr;
    case tSurfaceSet::Tutor: return sets->TutorGenerated ? sets->Tutor.get() : nullptr;
  }
  return nullptr;
}

std::int32_t StoreColor(std::int32_t colourNumber) { return platform::ColorValue(ColorOfNumber(colourNumber)); }

bool SurfaceSetIsMade(const TSuspensionGeometryRecord& g, tSurfaceSet set) { return GeneratedSet(g, set) != nullptr; }

namespace {

tSolidView ViewOf(const TSuspensionGeometryRecord& g) {
  const auto& v = g.View3D_Values;
  tSolidView view;
  view.Centre = {v[4], v[5], v[6], 0};
  view.Angles.Elevation = v[1], view.Angles.Rotation = v[2], view.Angles.Spin = v[3];
  return view;
}

}  // namespace

void DrawSurfaceSetGrid(const TSuspensionGeometryRecord& g, tSurfaceSet set, const tSurfaceView& view,
                        std::int32_t gridSize, platform::Canvas& canvas) {
  const t3DsurfaceDraw* store = GeneratedSet(g, set);
  if (store == nullptr) return;
  tGridSpec grid;
  grid.nView = 3;
  grid.GridStep = gridSize;
  // Only the size of the box is passed on here; its left and top edges are dropped.
  const tSurfacePaintBox box{view.Right - view.Left, view.Bottom - view.Top, view.ScaleFactor};
  store->DrawGrid(grid, ViewOf(g), box, canvas);
}

void RenderSurfaceSets(const TSuspensionGeometryRecord& g, std::span<const tSurfaceSet> sets,
                       const tSurfaceView& view, platform::Canvas& canvas) {
  std::array<t3DsurfaceDraw*, 3> stores{};
  std::size_t count = 0;
  for (const tSurfaceSet set : sets) {
    t3DsurfaceDraw* store = GeneratedSet(g, set);
    if (store == nullptr || count == stores.size()) continue;
    // The order is both x bounds, then both y bounds, unlike the left, top, right, bottom of the
    // view. The const record does not prevent this change, since the store is reached through a
    // pointer.
    store->SetViewPlot(view.Left, view.Right, view.Top, view.Bottom);
    stores[count++] = store;
  }
  if (count > 0) RenderSurfaces(std::span(stores.data(), count), tSurfaceRenderView::Rear, canvas, view.ScaleFactor);
}
