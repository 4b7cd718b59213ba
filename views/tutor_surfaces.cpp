// The theory set ("Tutor3D"): camber and toe-steer indicators at each wheel, the kingpin
// and caster axes, and the construction lines of the instant centres, roll centre,
// Ackermann and side-view swing arms that the solver placed.

#include "geometry/display_options.h"
#include "geometry/point_access.h"
#include "suspension/corner_model.h"
#include "suspension/solver_model.h"
#include "views/member_shapes.h"
#include "views/member_surfaces.h"
#include "views/surface_generation.h"
#include "views/surface_sets.h"
#include "views/theory_lines.h"

using namespace member_shapes;

namespace {

constexpr std::size_t kPointTrace = 2;  // the record's marks: roll centre, instant centre, point

// The twin offset moves all three point indexes together: 0 reads the right wheel at 13, 10 and
// 11, and kLeft reads the same points of the left wheel.
tWheelPoints Wheel(const TSuspensionGeometryRecord& g, int twin) {
  return {Current(g, 13 + twin), Current(g, 10 + twin), Current(g, 11 + twin)};
}

bool Finite(const tWheelPoints& w) {
  return member_shapes::Finite(w.Contact) && member_shapes::Finite(w.HubCenter) &&
         member_shapes::Finite(w.HubExtension);
}

}  // namespace

// Appends to whatever the store already holds, so it can be combined with other sets; without a
// solved model it adds nothing. Each group is drawn only when its option equals kSolidLevel
// exactly.
void AddTutorSurfaces(TSuspensionGeometryRecord& g, t3DsurfaceDraw& store) {
  if (!g.Model) return;
  const TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  const tKinematicModel& m = *g.Model;
  const tWheelPoints right = Wheel(g, 0), left = Wheel(g, kLeft);
  // One wheel with a point that is not a number suppresses the camber and toe-steer indicators on
  // both sides; the groups further down do not depend on this flag.
  const bool wheels = Finite(right) && Finite(left);
  if (o.SketchOption_Camber == kSolidLevel && wheels) {
    const std::int32_t colour = StoreColor(o.SketchColor_Camber);
    CreateSurfaceCamberLabel(right, store, colour, kRightWheel, GetCamber(g.tSuspenRight));
    CreateSurfaceCamberLabel(left, store, colour, kLeftWheel, GetCamber(g.tSuspenLeft));
  }
  if (o.SketchOption_ToeSteer == kSolidLevel && wheels) {
    CreateSurfaceToeSteerLabel(right, store, StoreColor(o.SketchColor_ToeSteer));
    CreateSurfaceToeSteerLabel(left, store, StoreColor(o.SketchColor_ToeSteer));
  }
  if (o.SketchOption_IC == kSolidLevel) {
    // A part that does not exist needs no test here, as DefinePartLines returns on a null pointer.
    DefinePartLines(m.pICright.get(), 1, StoreColor(o.SketchColor_IC), store);
    DefinePartLines(m.pICleft.get(), 1, StoreColor(o.SketchColor_IC), store);
  }
  if (o.SketchOption_RC == kSolidLevel) DefinePartLines(m.pRollCtr.get(), 1, StoreColor(o.SketchColor_RC), store);
  if (!g.RearAxle_Type) {
    // Kingpin selects the front projection and caster the side one. Each pass also stores the axis
    // itself, so with both options on the axis lines are stored twice.
    for (const auto& [option, colour, view] : {std::tuple{o.SketchOption_Kingpin, o.SketchColor_Kingpin,
                                                          tKingpinView::Front},
                                               {o.SketchOption_Caster, o.SketchColor_Caster, tKingpinView::Side}}) {
      if (option != kSolidLevel) continue;
      // The hub's Y places the side-view projection in the wheel's plane; the front view ignores
      // it. The axis ends at 1.2 times the diameter passed, so a diameter of 25 gives a top at 30,
      // and the two sides can end at different heights.
      CreateSurfaceKingpinLabel(m.pKingpinR.get(), view, store, StoreColor(colour), right.HubCenter.Y,
                                g.Tire_Diameter_Loaded);
      CreateSurfaceKingpinLabel(m.pKingpinL.get(), view, store, StoreColor(colour), left.HubCenter.Y,
                                g.Tire_Diameter_Unload);
    }
  }
  if (o.SketchOption_Ack == kSolidLevel && !g.NoSteering_Type && m.pAckermann)
    DefinePartLines(m.pAckermann.get(), 1, StoreColor(o.SketchColor_Ack), store);
  if (o.SketchOption_SVSA == kSolidLevel) {
    DefinePartLines(m.pSVSAright.get(), 1, StoreColor(o.SketchColor_SVSA), store);
    DefinePartLines(m.pSVSAleft.get(), 1, StoreColor(o.SketchColor_SVSA), store);
  }
  // The traced point, tied to the origin by a line of the traces' width.
  const tModelPointList& traced = g.ModelPointLists[kPointTrace];
  // A negative selector means no point is chosen and must not reach the point lookup.
  if (traced.On && traced.Selector >= 0) {
    const t3Dpoint p = GetGeometryPoint(g, traced.Selector);
    if (member_shapes::Finite(p)) store.DefineSurfaceLine(o.RCwide, StoreColor(0), t3Dpoint{}, p);
  }
}

// Clearing first makes this set replace the store's contents; with no model the store is left
// cleared.
void GenerateTutorSurfaces(TSuspensionGeometryRecord& g, t3DsurfaceDraw& store) {
  store.Clear();
  AddTutorSurfaces(g, store);
}
