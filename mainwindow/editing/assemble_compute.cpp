/*
 * Answers the Compute buttons of the front and rear assemble panels and asks for the upper arm's
 * constraint. Each button checks for live handlers and a valid current file, then gives that
 * file's own geometry record to the solver. Only an accepted result refreshes the panel and sets
 * jig mode 3, in that order.
 */
#include "mainwindow/editing/assemble_compute.h"

#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "jigs/assembly/assembly_hooks.h"
#include "jigs/assembly/front_assembly.h"
#include "jigs/assembly/rear_assembly.h"
#include "jigs/jig_assembly_settings.h"
#include "mainwindow/editing/assemble_panels.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/jig_edit_modes.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"

void AssembleComputeButtonClick(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (!st.EditsLive || st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) return;
  // A reference into the open file, not a copy: what the solver writes is at once the file's
  // geometry.
  TSuspensionGeometryRecord& g = st.GeoFile(st.nGeoFeature).Geometry();
  const tFrontAssemblyOptions options{ProgramOptions.UseNewSteer, MainWindowSettings.Theight};
  tFrontAssemblyOutcome outcome;
  if (!AssembleDoubleAAcompute(g, false, st.Display.EditSides, options, &outcome))
    return;
  UpdateAssembleDoubleAAPanel();
  const auto& s = AssembleSettings;
  // A MacPherson front keeps its upper choice in a setting of its own, so the test below must look
  // at the one that matches the file.
  const int upperOption = g.MacPherson_Type ? s.AssembleMacOption : s.AssembleUpperOption;
  // The edited arm was moved by the solve: its rows and drawings show the new jig.
  if ((st.EditNumber == 201 && s.AssembleLowerOption >= 1) || (st.EditNumber == 202 && upperOption >= 1)) {
    PrepareEditPanel(hooks);
    DrawJigPanels(hooks);
  }
  SetEditJigMode(3, hooks);
  // EditSides 2 reads the left verdict; any other value, both sides included, reads the right one.
  const tFrontAssemblyVerdict& verdict = st.Display.EditSides == 2 ? outcome.Left : outcome.Right;
  hooks.SetStatusText(verdict.Verdict);
}

void AssembleRearComputeButtonClick(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (!st.EditsLive || st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) return;
  TSuspensionGeometryRecord& g = st.GeoFile(st.nGeoFeature).Geometry();
  // Declared outside the lambda, which can hand its result back only through this variable.
  bool accepted = false;
  // The solve's complaints and the chassis mounts it slid are said together at the end.
  platform::InOneBox([&] { accepted = AssembleRearaxleCompute(g, false); });
  if (!accepted) return;
  ColorAssemblePanel();
  SetEditJigMode(3, hooks);
}

void AskUpperConstraint() {
  const auto& ask = InstalledAssemblyHooks().UpperConstraint;
  if (!ask) return;
  // The dialog fills this local request, so a cancelled one is dropped without touching the
  // settings.
  tUpperConstraintRequest request;
  ask(request);
  if (request.Accepted) SetAssembleUpperConstraint(request.Kind, request.CamberShim, request.CasterSlug);
}
