#include "mainwindow/controls/control_dialog_options.h"

#include "core/geometry_definitions.h"
#include "core/small_dialogs.h"
#include "geometry/combination_string.h"
#include "geometry/display_option_strings.h"
#include "geometry/geometry_record.h"
#include "geometry/part_display.h"
#include "geometry/table_layouts.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/controls/control_dialog_display.h"
#include "mainwindow/controls/control_dialog_more.h"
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
  to.Mode = from.Mode;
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
  file.AcceptEdit();
}

}  // namespace

void LoadOptions() {
  tDisplayOptionSet& working = ControlDialogState.Working;
  working.Display = DisplayOptions.GeoDisplayOptions;
  working.Forces = CurrentForceDisplay();
  CopySweeps(MainWindowState.Iteration, ControlDialogState.Iteration);
}

void UpdateOptions() {
  const tDisplayOptionSet& working = ControlDialogState.Working;
  TGeoDisplayOptionsRecord& program = DisplayOptions.GeoDisplayOptions;
  TGeoDisplayOptionsRecord next = working.Display;
  KeepProgramOnlyFields(next, program);
  program = next;
  ApplyForceDisplay(working.Forces);
  CopySweeps(ControlDialogState.Iteration, MainWindowState.Iteration);
  RenewCurrentStrings();
}

void RenewCurrentStrings() {
  tDisplayOptionSet current{DisplayOptions.GeoDisplayOptions, CurrentForceDisplay()};
  tIterationSettings sweeps = MainWindowState.Iteration;
  std::optional<platform::Font> font = ControlDialogState.DrawingFont;
  MainWindowSettings.GeoCombo[Pair(kCurrentCombination)] = EncodeGeoCombo(current);
  MainWindowSettings.GeoParms[Pair(kCurrentCombination)] = EncodeGeoParms(current);
  MainWindowSettings.GeoMore = EncodeMoreOptions({current, sweeps, font});
}

void ApplyDisplayOptions() {
  ApplySketchSettings();
  const bool drawAll = PartDisplayOptions.DrawAll;
  PartDisplayOptions = PartDisplayOf(DisplayOptions.GeoDisplayOptions);
  PartDisplayOptions.DrawAll = drawAll;
}

void DefaultDisplayOptions() {
  const tTableLayouts tables = TableLayouts;
  SetDefaultOptionsByType(0, true);
  TableLayouts = tables;
}

namespace {

// Pair n as the newer dialog reads it, into the working copy.
bool DecodePair(int n, tOptionStringReport& report) {
  tDisplayOptionSet& working = ControlDialogState.Working;
  const std::string& first = MainWindowSettings.GeoCombo[Pair(n)];
  const std::string& second = MainWindowSettings.GeoParms[Pair(n)];
  if (!IsOlderCombination(first)) {
    const bool read = DecodeGeoOptions(first, working, report);
    return DecodeGeoOptions(second, working, report) || read;
  }
  // The older dialog wrote its whole choice into the first string, sketch items packed
  // by 20 and the rim's own style under "sRim": read by the newer rules they would hide
  // the tires. The second string is older than it, so the first is read last.
  const bool read = DecodeGeoOptions(second, working, report);
  tGeometryDialogOptions older;
  older.Display = working.Display;
  const bool olderRead = DecodeComboString(first, older, report);
  working.Display = older.Display;
  return olderRead || read;
}

}  // namespace

bool RecallCombination(int n) {
  tOptionStringReport report;
  const bool read = DecodePair(n, report);
  report.Show();
  return read;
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
  // Whatever of the stored choices cannot be read keeps its start value, is said once
  // here (never at a paint) and is written back sound at the exit.
  tOptionStringReport report;
  DecodePair(kCurrentCombination, report);
  tControlDialogState& dialog = ControlDialogState;
  DecodeMoreOptions(MainWindowSettings.GeoMore, {dialog.Working, dialog.Iteration, dialog.DrawingFont}, report);
  UpdateOptions();
  ApplyDisplayOptions();
  ApplySpecialDisplays();
  MainWindowState.Compute.ComputeForceVectors = DisplayOptions.ShowForces_Vectors;
  report.Show();
  return {};
}

void FinishGeometry2dialog(const tControlDialogOutcome& outcome, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (!outcome.Accepted) {
    st.PermitAutoPaint = true;
    return;
  }
  st.DudiRcOn = outcome.DudiRC;
  if (st.DudiRcOn) hooks.DudiRcAllFiles();
  st.TraceKind = outcome.DudiInsCen;
  if (st.TraceKind >= 1) hooks.SetTraceAllFiles(st.TraceKind);
  st.TracedPoint = outcome.TracePoint;
  if (outcome.TraceOn) hooks.SetPointTraceAllFiles(outcome.TracePoint);
  // The special displays the dialog chose reach the main window's boxes.
  const bool boxesChanged = ApplySpecialDisplays();
  if (outcome.SpecialDisplayChanged || boxesChanged) {
    hooks.PrepareMenus();
    hooks.PrepareForm(st.CurrentForm);
  }
  ApplyDisplayOptions();
  if (outcome.DefinitionNumber >= 1) {
    std::vector<std::string> lines;
    ShowGeometryDefinition(outcome.DefinitionNumber, lines);
    hooks.ShowNotes(lines);
  }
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
  // The fixture screen shows no computed car.
  constexpr int kFixtureScreen = 8;
  if (st.nGeoFiles >= 1 && st.CurrentForm != kFixtureScreen && GEOprepareCompute(hooks) &&
      st.Compute.CurrentCompute >= 0)
    GEOcomputeSuspension(st.Compute.CurrentCompute, "DoFeometry2dialog", hooks);
  st.PermitAutoPaint = true;
}
