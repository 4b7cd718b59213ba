/*
 * Moves display options between the program's record, the dialog's working copy and the stored
 * combination strings. LoadOptions fills the working copy, RecallCombination decodes a stored pair
 * of strings over it, and UpdateOptions writes it back to the program and into the current
 * combination. SaveCombination and CombinationItem serve the numbered combinations, and
 * FinishGeometry2dialog carries the outcome of a closed dialog to the open files and the
 * computation.
 */
#include "mainwindow/control_dialog_options.h"

#include "core/small_dialogs.h"
#include "geometry/display_option_strings.h"
#include "mainwindow/compute_files.h"
#include "mainwindow/compute_modes.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/program_settings.h"
#include "platform/program_state.h"

tControlDialogState ControlDialogState;

namespace {

// Nothing reads this constant; initialising it is what registers the reset, hence maybe_unused.
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { ControlDialogState.Reset(); });

// Combinations count from 1 and their strings from 0, so combination 1 is element 0. An n of 0
// would wrap to a huge index.
constexpr std::size_t Pair(int n) { return static_cast<std::size_t>(n - 1); }

// The fields that only the program's options hold: the special displays, which the
// dialog's own controls set in place, and the solid model's rendering switches, which
// the dialog keeps aside for Cancel.
void KeepProgramOnlyFields(TGeoDisplayOptionsRecord& into, const TGeoDisplayOptionsRecord& program) {
  // UpdateOptions replaces the whole program record, so a field missing from this list is
  // overwritten with the working copy's value.
  into.SdispB = program.SdispB;
  into.Sdisp1 = program.Sdisp1;
  into.Sdisp2 = program.Sdisp2;
  into.Sdisp3 = program.Sdisp3;
  into.Detail = program.Detail;
  into.Cutaway = program.Cutaway;
  into.Shading = program.Shading;
  into.Perspec = program.Perspec;
  into.Panels = program.Panels;
  into.NoColor = program.NoColor;
  into.NoTire = program.NoTire;
  into.Circum = program.Circum;
  into.Grid = program.Grid;
  into.Size = program.Size;
}

}  // namespace

void LoadOptions() {
  tDisplayOptionSet& working = ControlDialogState.Working;
  // The copy below replaces the whole record, so the working pKingpin is put back afterwards.
  // UpdateOptions likewise keeps the program's, and neither function carries it across.
  const tFlagColor kingpin = working.Display.pKingpin;
  working.Display = DisplayOptions.GeoDisplayOptions;
  working.Display.pKingpin = kingpin;
  working.Forces = CurrentForceDisplay();
}

void UpdateOptions() {
  const tDisplayOptionSet& working = ControlDialogState.Working;
  TGeoDisplayOptionsRecord& program = DisplayOptions.GeoDisplayOptions;
  // Built aside, because the program's own fields must be read before the assignment replaces
  // them.
  TGeoDisplayOptionsRecord next = working.Display;
  KeepProgramOnlyFields(next, program);
  next.pKingpin = program.pKingpin;
  program = next;
  ApplyForceDisplay(working.Forces);
  MainWindowSettings.GeoCombo[Pair(kCurrentCombination)] = EncodeGeoCombo(working);
  MainWindowSettings.GeoParms[Pair(kCurrentCombination)] = EncodeGeoParms(working);
}

bool RecallCombination(int n) {
  tOptionStringReport report;
  tDisplayOptionSet& working = ControlDialogState.Working;
  const bool first = DecodeGeoOptions(MainWindowSettings.GeoCombo[Pair(n)], working, report);
  // Both strings are decoded before the results are combined; joining the calls with || would skip
  // this one whenever the first succeeded.
  const bool second = DecodeGeoOptions(MainWindowSettings.GeoParms[Pair(n)], working, report);
  report.Show();
  return first || second;
}

bool SaveCombination(int n) {
  std::string name = CombinationName(MainWindowSettings.GeoCombo[Pair(n)]);
  // A refused prompt returns before either string is written, so the stored combination stays
  // whole.
  if (!InputNameDialog("Save Geometry Combination #" + std::to_string(n), "", name)) return false;
  const tDisplayOptionSet& working = ControlDialogState.Working;
  MainWindowSettings.GeoCombo[Pair(n)] = NamedCombination(name, EncodeGeoCombo(working));
  MainWindowSettings.GeoParms[Pair(n)] = NamedCombination(name, EncodeGeoParms(working));
  return true;
}

tCombinationItem CombinationItem(int n) {
  const std::string& stored = MainWindowSettings.GeoCombo[Pair(n)];
  tCombinationItem item;
  if (stored.empty()) return item;
  item.Visible = true;
  const std::string name = CombinationName(stored);
  // Combination 3 named "Front" gets the caption "&3 Front"; a stored one without a name is
  // visible but keeps the default caption.
  if (!name.empty()) item.Caption = "&" + std::to_string(n) + " " + name;
  return item;
}

tControlDialogAnswer RunControlDialogStartUp(const tControlDialogStart& /*start*/) {
  LoadOptions();
  // The recall must come between the other two calls: UpdateOptions re-encodes the current
  // combination, so running it first would overwrite the strings still to be recalled.
  RecallCombination(kCurrentCombination);
  UpdateOptions();
  return {};
}

void FinishGeometry2dialog(const tControlDialogOutcome& outcome, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  st.DudiRcOn = outcome.DudiRC;
  if (st.DudiRcOn) hooks.DudiRcAllFiles();
  st.TraceKind = outcome.DudiInsCen;
  // A kind of 0 or below is recorded in the state but not passed on to the files.
  if (st.TraceKind >= 1) hooks.SetTraceAllFiles(st.TraceKind);
  if (outcome.SpecialDisplayChanged) {
    hooks.PrepareMenus();
    hooks.PrepareForm(st.CurrentForm);
  }
  if (outcome.Accepted) {
    const TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
    // A file keeps its own sketch system (and its unchanged state) unless the user
    // chose another here.
    if (o.Sketch != outcome.SketchWhenOpened || o.Vehicle != outcome.VehicleWhenOpened) {
      for (int k = 1; k <= st.nGeoFiles; ++k) st.GeoFile(k).SetSketchSystem(o.Sketch, o.Vehicle);
      for (int k = 1; k <= st.nRearFiles; ++k) st.RearFile(k).SetSketchSystem(o.Sketch, o.Vehicle);
    }
    st.Compute.ComputeForceVectors = DisplayOptions.ShowForces_Vectors;
    if (outcome.SolidModelChanged) DudiAllFilesForRecompute();
  }
  // The fixture screen shows no computed car.
  constexpr int kFixtureScreen = 8;
  // Outside the Accepted block, so it runs after a cancelled dialog too. The tests go left to
  // right: preparation starts only with a file open and off the fixture screen, and CurrentCompute
  // is read only once it has succeeded.
  if (st.nGeoFiles >= 1 && st.CurrentForm != kFixtureScreen && GEOprepareCompute(hooks) &&
      st.Compute.CurrentCompute >= 0)
    GEOcomputeSuspension(st.Compute.CurrentCompute, "DoFeometry2dialog", hooks);
  st.PermitAutoPaint = true;
}
