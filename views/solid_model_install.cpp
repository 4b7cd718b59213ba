/*
 * Gathers the solid model's preparation, alignment, release and drawing routines in one hook table
 * and hands it to the solver in a single call. The render window's surface source and the
 * fixture's solid are set separately, since they lie outside that table.
 */
#include "views/solid_model_install.h"

#include "suspension/solver_hooks.h"
#include "views/solid_alignment.h"
#include "views/solved_vehicle_display.h"
#include "views/fixture_solid_model.h"
#include "views/render_window_state.h"
#include "views/surface_preparation.h"
#include "views/surface_sets.h"

void InstallSolidModel() {
  tSolidModelHooks hooks;
  hooks.PrepareSurfaceSets = PrepareSurfaceSets;
  hooks.FollowPosition = AlignSolidParts;
  hooks.ReleaseSolids = ReleaseSolidParts;
  hooks.Show3dGeometry = [](TSuspensionGeometryRecord& g, const tSolidModelDrawing& drawing) {
    Show3dGeometry(g, drawing);
  };
  InstallSolidModelHooks(hooks);
  // The shaded 3-D window draws the members' set that the last solution filled.
  RenderWindowState.PrimeSurfaceOf = [](const TSuspensionGeometryRecord& g) {
    return GeneratedSet(g, tSurfaceSet::Prime);
  };
  InstallFixtureSolid();
}
