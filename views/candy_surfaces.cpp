// The eye-candy set ("Candy3D"): frame and roll cage, body, the other axle's tires, the
// driver's helmet and the ground, each while its sketch item is at the solid-model level.

#include "geometry/display_options.h"
#include "suspension/solver_model.h"
#include "views/formula_body.h"
#include "views/member_shapes.h"
#include "views/member_surfaces.h"
#include "views/solid_driver.h"
#include "views/solid_tire.h"
#include "views/stock_car_body.h"
#include "views/stock_car_frame.h"
#include "views/surface_generation.h"
#include "views/surface_sets.h"

using namespace member_shapes;

// Surfaces are added to whatever the store already holds, so a caller that wants only this set
// must clear it first, as GenerateCandySurfaces does. A record without a model adds nothing. The
// detail level comes from the record's own surface sets when it has them, otherwise from the
// display options.
void AddCandySurfaces(TSuspensionGeometryRecord& g, t3DsurfaceDraw& store) {
  if (!g.Model) return;
  const TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  const tSurfaceSets* sets = FindSurfaceSets(g);
  const std::int32_t detail = sets ? sets->DetailLevel : o.Detail;
  const tSolidParts& s = g.Model->Solids;
  const int car = o.Vehicle;
  const bool frame = o.SketchOption_Chassis == kSolidLevel, cage = o.SketchOption_Rollcage == kSolidLevel;
  // One call draws frame and cage together, with a flag for each, so either can be shown alone.
  // Vehicle 1 gets neither, even with both items at the solid level.
  if ((frame || cage) && car >= 2) {
    const tStockCarFrameSurface surface{frame, StoreColor(o.SketchColor_Chassis), cage,
                                        StoreColor(o.SketchColor_Rollcage), Size(g, kRollCage), detail};
    CreateSurfaceStockCarFrame(surface, s.SurfaceFrame.get(), store);
  }
  if (o.SketchOption_Roof == kSolidLevel) {
    const std::int32_t colour = StoreColor(o.SketchColor_Roof);
    // The vehicle number picks the shell: 1 the formula car, 2 to 4 the stock car, 5 the sports
    // racer. Vehicle 6 would get a frame above but no body here.
    if (car == 1) CreateSurfaceFormulaBody(kFormulaCar, colour, detail, s.SurfaceBody.get(), store);
    if (car >= 2 && car <= 4) CreateSurfaceStockCarBody(colour, detail, s.SurfaceBody.get(), store);
    if (car == 5) CreateSurfaceFormulaBody(kSportsRacer, colour, detail, s.SurfaceBody.get(), store);
  }
  if (o.SketchOption_Otires == kSolidLevel) {
    const tTireColors colors = TireColors(o);
    // The right tire takes the loaded wheel's offset and spacer, the left tire the unloaded
    // wheel's.
    CreateSurfaceTire(colors, g.Wheel_Offset_Loaded, g.Wheel_Spacer_Loaded, 6, kRightSide, detail, {}, "Tire*Right",
                      s.SurfaceCandyTireRight.get(), store);
    CreateSurfaceTire(colors, g.Wheel_Offset_Unload, g.Wheel_Spacer_Unload, 6, kLeftSide, detail, {}, "Tire*Left",
                      s.SurfaceCandyTireLeft.get(), store);
  }
  const tDriverPlace place{car, g.Tire_Diameter_Loaded, g.Wheelbase, g.Track_Loaded};
  if (o.SketchOption_Helmet == kSolidLevel) CreateSurfaceHelmet(place, o.Detail, StoreColor(o.SketchColor_Helmet), store);
  if (o.SketchOption_Ground == kSolidLevel)
    CreateSurfaceGround(StoreColor(o.SketchColor_Ground), detail, store, 0.5 * g.Track_Loaded, 0.5 * g.Track_Unload);
}

void GenerateCandySurfaces(TSuspensionGeometryRecord& g, t3DsurfaceDraw& store) {
  // Clearing comes before the model check inside AddCandySurfaces, so a record without a model
  // leaves an empty store, not the previous picture.
  store.Clear();
  AddCandySurfaces(g, store);
}
