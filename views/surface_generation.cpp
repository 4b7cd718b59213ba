#include "views/surface_generation.h"

#include <cmath>
#include <string>

#include "core/formatting.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "views/member_surfaces.h"
#include "views/solid_problems.h"
#include "views/surface_preparation.h"
#include "views/surface_sets.h"

namespace {

constexpr const char* kFixtureWarning[] = {
    "Some of the fixture values (Wheel Offset, Wheel Spacer) have default values of -99.0",
    "Please enter proper values to properly produce Solid Model graphics."};

tSolidView ViewOf(const TSuspensionGeometryRecord& g) {
  const auto& v = g.View3D_Values;
  tSolidView view;
  view.Centre = {v[4], v[5], v[6], 0};
  view.Angles.Elevation = v[1], view.Angles.Rotation = v[2], view.Angles.Spin = v[3];
  return view;
}

void Trace(const std::string& text) {
  if (SolidModelState.SolidModelTrace) platform::ShowMessage(text);
}

// Fills one set and turns it into the record's view. A set that ran full since the model
// was prepared stays quiet: the user heard it once.
void Fill(TSuspensionGeometryRecord& g, tSurfaceSets& sets, tSurfaceSet which, t3DsurfaceDraw& store,
          void (*fill)(TSuspensionGeometryRecord&, t3DsurfaceDraw&), const char* closing) {
  const std::size_t k = static_cast<std::size_t>(which);
  store.Clear();
  if (sets.FullSaid[k]) store.KeepFullReportSaid();
  fill(g, store);
  if (store.FullReportSaid()) sets.FullSaid[k] = true;
  const auto& v = g.View3D_Values;
  if (closing != nullptr)
    Trace(std::string("O_RivUze  Show3dGeometry  finished  GenerateTireSurfaces(s)  ") + closing +
          "Generate Surface parts NumberElements is " + std::to_string(store.GetNumberElements()) +
          platform::kLineBreak + "About to Transform " + RealToText10(v[1]) + " " + RealToText10(v[2]) + " " +
          RealToText10(v[3]));
  store.TransformSurface(ViewOf(g));
}

// Fills the sets the present model generates.
void FillSets(TSuspensionGeometryRecord& g, tSurfaceSets& sets) {
  if (t3DsurfaceDraw* candy = GeneratedSet(g, tSurfaceSet::Candy)) {
    Trace("O_RivUze  about to GenerateSurfaces  CANDY-C");
    Fill(g, sets, tSurfaceSet::Candy, *candy, AddCandySurfaces, "CANDY-CCC");
  }
  if (t3DsurfaceDraw* prime = GeneratedSet(g, tSurfaceSet::Prime)) {
    Trace("O_RivUze  about to GenerateSurfaces  SURFER-C");
    if (std::fabs(g.Wheel_Offset_Loaded + 99.0) <= 0.001 && sets.FixtureWarning) {
      sets.FixtureWarning = false;
      platform::HoldNotice(platform::Lines({kFixtureWarning[0], kFixtureWarning[1]}));
    }
    Fill(g, sets, tSurfaceSet::Prime, *prime, AddMemberSurfaces, "SURFER-CCC");
  }
  if (t3DsurfaceDraw* tutor = GeneratedSet(g, tSurfaceSet::Tutor)) {
    Trace("O_RivUze  about to GenerateSurfaces  TUTOR-C");
    Fill(g, sets, tSurfaceSet::Tutor, *tutor, AddTutorSurfaces, nullptr);
  }
}

}  // namespace

void GenerateSurfaceSets(TSuspensionGeometryRecord& g) {
  if (!g.Model || FindSurfaceSets(g) == nullptr) return;
  tSurfaceSets& sets = SurfaceSetsOf(g);
  // A display runs after every computation (each step of an animation) and at every paint
  // of a picture that shows the model: the traces, the fixture warning and a full set's
  // notice that it gives are held for the window, which shows them in one box (a paint box
  // once its paint is over).
  platform::GatheredMessages said;
  {
    platform::ScopedMessageRoute route(said);
    FillSets(g, sets);
  }
  if (!said.Texts().empty()) platform::HoldNotice(platform::Lines(said.Texts()));
}

std::unique_ptr<t3DsurfaceDraw> MakeWorkingSurfaceSet(TSuspensionGeometryRecord& g, tSurfaceSet set) {
  if (!g.Model || set == tSurfaceSet::Tutor || !SurfaceSetWanted(g, set)) return nullptr;
  auto store = std::make_unique<t3DsurfaceDraw>();
  const bool members = set == tSurfaceSet::Prime;
  store->Init(members ? "Prime3D" : "Candy3D", members ? kPrimeElements : kCandyElements, kSurfaceSetLines);
  SetSurfaceSetOptions(*store, set);
  if (members) {
    GenerateMemberSurfaces(g, *store);
  } else {
    GenerateCandySurfaces(g, *store);
  }
  return store;
}
