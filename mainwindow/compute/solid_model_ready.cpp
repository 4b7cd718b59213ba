#include "mainwindow/compute/solid_model_ready.h"

#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/rear_compute.h"
#include "mainwindow/state/main_window_state.h"
#include "views/surface_generation.h"
#include "views/surface_sets.h"

namespace {

constexpr int kKeyboardMode = 1;

// The modes that solve the one position the files hold (editing, the keyboard, the
// solve-for modes); a sweep or a run in force gives way to the keyboard position.
bool OnePosition(int mode) {
  return mode == 0 || mode == 1 || (mode >= 10 && mode <= 30) || (mode >= 41 && mode <= 43);
}

bool NeedsSolving(const TSuspensionGeometryRecord& g) {
  return g.Prime3D_Wanted && (g.NeedsPrepare || !g.Model || GeneratedSet(g, tSurfaceSet::Prime) == nullptr);
}

// Solves the files again when its solid model is switched on and not made yet,
// the model made anew (its sets come with a new model).
template <class Solve>
void SolveIfNeeded(tGeometryUnit& file, Solve solve) {
  if (!NeedsSolving(file.Geometry())) return;
  file.DudiForRecompute();
  solve();
}

void FillIfEmpty(TSuspensionGeometryRecord& g) {
  if (const t3DsurfaceDraw* members = GeneratedSet(g, tSurfaceSet::Prime); members && members->GetNumberElements() < 0)
    GenerateSurfaceSets(g);
}

}  // namespace

void ReadySolidModels(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) return;
  tGeometryUnit& front = st.GeoFile(st.nGeoFeature);
  tGeometryUnit* rear =
      st.nRearFeature >= 1 && st.nRearFeature <= st.nRearFiles ? &st.RearFile(st.nRearFeature) : nullptr;
  const int mode = OnePosition(st.Compute.CurrentCompute) ? st.Compute.CurrentCompute : kKeyboardMode;
  SolveIfNeeded(front, [&] { GEOcomputeSuspension(mode, "ReadySolidModels", hooks); });
  if (rear) SolveIfNeeded(*rear, [&] { GEOcomputeRearSuspension(mode, "ReadySolidModels", hooks); });
  FillIfEmpty(front.Geometry());
  if (rear) FillIfEmpty(rear->Geometry());
}
