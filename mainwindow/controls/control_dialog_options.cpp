#include "mainwindow/controls/control_dialog_options.h"

#include "core/geometry_definitions.h"
#include "core/small_dialogs.h"
#include "geometry/display_option_strings.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/controls/control_dialog_display.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/program_state.h"

tControlDialogState ControlDialogState;

namespace {

[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { ControlDialogState.Reset(); });

// A file's sets follow the solid-model switch and the Tutorials level, as when it was opened.
void FollowSolidModelSwitch(TSuspensionGeometryRecord& g, const TGeoDisplayOptionsRecord& o) {
  g.Prime3D_Wanted = g.Candy3D_Wanted = o.SkPrime >= 1;
  g.Tutor3D_Wanted = o.SkTutor >= 1;
}

constexpr std::size_t Pair(int n) { return static_cast<std::size_t>(n - 1); }

// The fields that only the program's options hold: the special displays, which the
// dialog's own controls set in place, and the solid model's rendering switches, which
// the dialog keeps aside for Cancel.
void KeepProgramOnlyFields(TGeoDisplayOptionsRecord& into, const TGeoDisplayOptionsRecord& program) {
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
  into.SolidSide = program.SolidSide;
  into.StripPixels = program.StripPixels;
  into.SolidHighlight = program.SolidHighlight;
  into.SolidHighlightName = program.SolidHighlightName;
}

// The sweeps the dialog edits: which axes, and each one's start, finish and step (the
// value of a position and the compute mode stay the program's).
void CopySweeps(const tIterationSettings& from, tIterationSettings& to) {
  to.RideActive = from.RideActive;
  to.RollActive = from.RollActive;
  to.SteerActive = from.SteerActive;
  for (std::size_t k = 0; k < 3; ++k) {
    to.Ride[k] = from.Ride[k];
    to.Roll[k] = from.Roll[k];
    to.Steer[k] = from.Steer[k];
  }
}

// The solid-model sizes into a file; the file changes only when they differ.
void GiveSolidModelSizes(tGeometryUnit& file, const tSketchTable& sizes) {
  TSuspensionGeometryRecord& g = file.Geometry();
  if (g.SKP == sizes) return;
  g.SKP = sizes;
  g.GeometryChanged = true;
}

}  // namespace

void LoadOptions() {
  tDisplayOptionSet& working = ControlDialogState.Working;
  const tFlagColor kingpin = working.Display.pKingpin;
  working.Display = DisplayOptions.GeoDisplayOptions;
  working.Display.pKingpin = kingpin;
  working.Forces = CurrentForceDisplay();
  CopySweeps(MainWindowState.Iteration, ControlDialogState.Iteration);
}

void UpdateOptions() {
  const tDisplayOptionSet& working = ControlDialogState.Working;
  TGeoDisplayOptionsRecord& program = DisplayOptions.GeoDisplayOptions;
  TGeoDisplayOptionsRecord next = working.Display;
  KeepProgramOnlyFields(next, program);
  next.pKingpin = program.pKingpin;
  program = next;
  ApplyForceDisplay(working.Forces);
  CopySweeps(ControlDialogState.Iteration, MainWindowState.Iteration);
  MainWindowSettings.GeoCombo[Pair(kCurrentCombination)] = EncodeGeoCombo(working);
  MainWindowSettings.GeoParms[Pair(kCurrentCombination)] = EncodeGeoParms(working);
}

bool RecallCombination(int n) {
  tOptionStringReport report;
  tDisplayOptionSet& working = ControlDialogState.Working;
  const bool first = DecodeGeoOptions(MainWindowSettings.GeoCombo[Pair(n)], working, report);
  const bool second = DecodeGeoOptions(MainWindowSettings.GeoParms[Pair(n)], working, report);
  report.Show();
  return first || second;
}

bool SaveCombination(int n) {
  std::string name = CombinationName(MainWindowSettings.GeoCombo[Pair(n)]);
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
  if (!name.empty()) item.Caption = "&" + std::to_string(n) + " " + name;
  return item;
}

tControlDialogAnswer RunControlDialogStartUp(const tControlDialogStart& /*start*/) {
  LoadOptions();
  RecallCombination(kCurrentCombination);
  UpdateOptions();
  ApplySketchSettings();
  ApplySpecialDisplays();
  return {};
}

void FinishGeometry2dialog(const tControlDialogOutcome& outcome, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  st.DudiRcOn = outcome.DudiRC;
  if (st.DudiRcOn) hooks.DudiRcAllFiles();
  st.TraceKind = outcome.DudiInsCen;
  if (st.TraceKind >= 1) hooks.SetTraceAllFiles(st.TraceKind);
  st.TracedPoint = outcome.TracePoint;
  if (outcome.TraceOn)
    for (int k = 1; k <= st.nGeoFiles; ++k) st.GeoFile(k).DudiPoint(outcome.TracePoint);
  // The special displays change in the program's options at once, whatever button
  // closes the dialog.
  const bool boxesChanged = ApplySpecialDisplays();
  if (outcome.SpecialDisplayChanged || boxesChanged) {
    hooks.PrepareMenus();
    hooks.PrepareForm(st.CurrentForm);
  }
  ApplySketchSettings();
  if (outcome.DefinitionNumber >= 1) {
    std::vector<std::string> lines;
    ShowGeometryDefinition(outcome.DefinitionNumber, lines);
    hooks.ShowNotes(lines);
  }
  if (outcome.Accepted) {
    const TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
    for (int k = 1; k <= st.nGeoFiles; ++k) GiveSolidModelSizes(st.GeoFile(k), ControlDialogState.SolidModelSizes);
    for (int k = 1; k <= st.nRearFiles; ++k) GiveSolidModelSizes(st.RearFile(k), ControlDialogState.SolidModelSizes);
    // A file keeps its own sketch system (and its unchanged state) unless the user
    // chose another here.
    if (o.Sketch != outcome.SketchWhenOpened || o.Vehicle != outcome.VehicleWhenOpened) {
      for (int k = 1; k <= st.nGeoFiles; ++k) st.GeoFile(k).SetSketchSystem(o.Sketch, o.Vehicle);
      for (int k = 1; k <= st.nRearFiles; ++k) st.RearFile(k).SetSketchSystem(o.Sketch, o.Vehicle);
    }
    st.Compute.ComputeForceVectors = DisplayOptions.ShowForces_Vectors;
    if (outcome.SolidModelChanged) {
      // The solid-model switch as the user left it reaches the files already open.
      for (int k = 1; k <= st.nGeoFiles; ++k) FollowSolidModelSwitch(st.GeoFile(k).Geometry(), o);
      for (int k = 1; k <= st.nRearFiles; ++k) FollowSolidModelSwitch(st.RearFile(k).Geometry(), o);
      DudiAllFilesForRecompute();
    }
  }
  // The fixture screen shows no computed car.
  constexpr int kFixtureScreen = 8;
  if (st.nGeoFiles >= 1 && st.CurrentForm != kFixtureScreen && GEOprepareCompute(hooks) &&
      st.Compute.CurrentCompute >= 0)
    GEOcomputeSuspension(st.Compute.CurrentCompute, "DoFeometry2dialog", hooks);
  st.PermitAutoPaint = true;
}
