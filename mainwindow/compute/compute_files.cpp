/*
 * Solves the open front files for a compute code and turns the solved files into pictures, a table
 * and a status line. A keyboard compute or the return from a sweep first runs GEOprepareCompute,
 * which writes the position into the file records, and then SolveFrontFiles, which gives each
 * shown file the view and a request. Drawing runs the other way round: GEOdisplaySuspension sets
 * the flags and asks the window to paint, and the Draw... routines answer from the paint boxes.
 * All of it shares MainWindowState, where files count from 1. PermitAutoPaint is closed when a
 * solve starts, and a sweep leaves it closed until a later redraw opens it.
 */
#include "mainwindow/compute/compute_files.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>

#include "core/data_array.h"
#include "core/formatting.h"
#include "core/program_options.h"
#include "core/trace.h"
#include "core/view_plots.h"
#include "geometry/compute_request.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit_hooks.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/compute/design_drawing.h"
#include "mainwindow/compute/iteration_limits.h"
#include "mainwindow/compute/path_files.h"
#include "mainwindow/compute/rear_compute.h"
#include "mainwindow/compute/spring_derivatives.h"
#include "mainwindow/compute/steering_limit.h"
#include "mainwindow/results/data_graphs.h"
#include "mainwindow/results/iteration_displays.h"
#include "mainwindow/results/results_hand_over.h"
#include "mainwindow/results/table_of_values.h"
#include "mainwindow/state/delay_timer.h"
#include "mainwindow/state/program_settings.h"
#include "platform/canvas.h"
#include "platform/messages.h"

namespace {

constexpr int kSolvedModel = 99;

std::string N(int value) { return std::to_string(value); }

// Sweep codes get their iteration values before the solve and skip the redraw after it. The range
// is taken whole, 6 included; the runs 31 to 33 lie outside it and are redrawn like a single
// position.
bool IsSweepCode(int c) { return c >= 2 && c <= 9; }

bool Shown(int n) { return FileShown(n); }

// The drawing routines leave out a file whose LoadStats has any other value, so a file that has
// not been solved never reaches the 3-D drawing.
bool Solved(int n) { return MainWindowState.GeoFile(n).Geometry().LoadStats == kSolvedModel; }

// The seven view values every file is given before it is computed or drawn.
std::array<double, 7> ViewValues(double elevation, double rotation, double spin) {
  const auto& st = MainWindowState;
  const auto& v = st.View;
  // The offsets are the ones the last solve left, zero unless the view follows the position.
  // ViewScale is a percentage: 150 is handed over as 1.5.
  return {elevation, rotation, spin + st.Redraw.ViewRollOffset, v.ViewXcenter, v.ViewYcenter,
          v.ViewZcenter + st.Redraw.ViewRideOffset, v.ViewScale * 0.01};
}

std::string ClockTime() {
  const std::time_t now = std::time(nullptr);
  // Eight characters and the terminator have to fit.
  char text[16];
  std::strftime(text, sizeof text, "%H:%M:%S", std::localtime(&now));
  return text;
}

}  // namespace

// DelayExec holds the number of the run in progress, 0 for none. It is cleared before the
// question, so the run ends unless the answer is Yes: with 2 the box asks about the map run, Yes
// puts the 2 back and No leaves 0.
void AskAfterProblem(const std::vector<std::string>& said) {
  auto& st = MainWindowState;
  const int kept = st.DelayExec;
  st.DelayExec = 0;
  if (kept == 0) return;
  static const char* const kRuns[] = {"path run", "map run", "animation", "Vehicle Dynamics animation"};
  // Keeps the index into kRuns in range. An unknown number is reported and the run is not resumed,
  // since DelayExec is already 0.
  if (kept < 1 || kept > 4) {
    platform::ShowMessage("Problem encountered in GEOcomputeSuspension: DelayExec=" + N(kept));
    return;
  }
  const std::string run = kRuns[kept - 1];
  std::vector<std::string> lines = said;
  lines.insert(lines.end(),
               {"Problem encountered during suspension computation.", "Do you want to continue the " + run + "?"});
  if (platform::AskYesNo(platform::Lines(lines))) st.DelayExec = kept;
}

bool AskIterationLimits(int mode, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (st.nGeoFiles < 1) {
    platform::ShowMessage("You must OPEN a geometry file before doing Compute.");
    return false;
  }
  TSuspensionGeometryRecord record = st.GeoFile(1).Geometry();
  // Stays -1 unless the dialog reports a change of order. The menus are then prepared again even
  // if the dialog was cancelled.
  int orderChanged = -1;
  const bool accepted = hooks.GetIterationLimits(mode, record, orderChanged);
  if (accepted) {
    st.GeoFile(1).Geometry() = record;
    // New limits are an edit of file 1; the same limits again change nothing.
    st.GeoFile(1).MarkChangedByContent();
    GetIterationValues(1);
  }
  if (orderChanged >= 0) hooks.PrepareMenus();
  return accepted;
}

void GEOcomputeSuspension(int c, const std::string& caller, tMainWindowHooks& hooks) {
  if (SolveFrontFiles(c, caller, hooks)) AskAfterProblem();
}

// Solves the shown files one after another; a problem in one is remembered and does not stop the
// rest. False also comes back when no file is open, so it does not prove that anything was solved.
bool SolveFrontFiles(int c, const std::string& /*caller*/, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (st.nGeoFiles <= 0) {
    platform::ShowMessage("You must OPEN a geometry file before doing Compute.");
    return false;
  }
  // Closed before the first file is touched, because a message box during the solve can let the
  // window repaint while some files are still unsolved.
  st.PermitAutoPaint = false;
  Trace("GEO_EXEC GEOcomputeSuspension/" + N(c).substr(0, 2));
  if (st.TraceOn)
    st.TraceList.push_back("GEOcomputeSuspension( " + N(c) + " ) about to do Set3d and ComputeSuspension");
  bool problem = false;
  // Emptied before the files are solved, because the status line at the end adds the note for this
  // run.
  ClearHeldSteering();
  const auto t0 = std::chrono::steady_clock::now();
  // Read once, so all files of the run get the same view. It still carries the offsets of the
  // previous position; the new ones are set after the loop.
  const std::array<double, 7> view = MainViewValues();
  const std::string firstLoad = "Load first file about to Compute\nRazOvuva  GEOkeyboardCompute\nRazOvuva  FirstLoadMessage ";
  for (int p = 1; p <= st.nGeoFiles; ++p) {
    if (!Shown(p)) continue;
    // A problem message of a file must not drive the animation.
    const int delay = st.DelayExec;
    st.DelayExec = 0;
    if (IsSweepCode(c)) SetIterationValues(p);
    tGeometryUnit& file = st.GeoFile(p);
    file.Set3d(view[0], view[1], view[2], view[3], view[4], view[5], view[6]);
    st.OddPrimeSurfaceCount = 2;
    if (st.FirstLoadDebug) platform::ShowMessage(firstLoad + "3-A");
    tComputeRequest request;
    request.nCompute = c;
    request.MotionRatio = st.DoMotionRatio;
    request.StoreResults = true;
    request.DrawAtEnd = false;
    request.FirstLoadMessage = st.FirstLoadDebug;
    request.Path = OpenPath();
    // Beside a rear, whose reports are headed by its file, a front file heads its own.
    if (st.nRearFiles >= 1)
      platform::InOneBox([&] { file.ComputeSuspension(request); }, "Front file " + N(p) + "  " + file.GetFileName());
    else
      file.ComputeSuspension(request);
    if (file.GetProblemFlag()) problem = true;
    // Restored for AskAfterProblem, which would ask nothing if it found 0 here.
    st.DelayExec = delay;
  }
  if (st.FirstLoadDebug) platform::ShowMessage(firstLoad + "3-B");
  if (st.Display.TableShown) {
    GEOcomputeTable();
    hooks.ShowTableOfValues();
  }
  ++st.ComputeCount;
  // Set before the redraw below, which reads the offsets through MainViewValues. With Ride 1.5 and
  // a roll of 2 in the current file, the picture's centre is raised by 1.5 and its spin turned by
  // 2.
  if (st.Redraw.ViewFollowsPosition) {
    st.Redraw.ViewRideOffset = st.Compute.Ride;
    st.Redraw.ViewRollOffset = st.GeoFile(st.nGeoFeature).Geometry().Current_Roll;
  } else {
    st.Redraw.ViewRideOffset = st.Redraw.ViewRollOffset = 0.0;
  }
  if (!IsSweepCode(c)) {
    if (st.TraceOn) st.TraceList.push_back("GEOcomputeSuspension( " + N(c) + " ) about to do GEOdisplaySuspension");
    st.DisplaySuspTrace = 3;
    GEOdisplaySuspension(true, hooks);
    // While the data graphs' own sweep runs they would paint empty here; the sweep draws
    // them once at its end.
    if (st.CurrentDataPanels > 0 && DataGraphs.Permitted) hooks.DrawDataGraphs();
  }
  // The time includes the table and the redraw, not the solve alone. The steady clock keeps it
  // right if the system clock is changed meanwhile.
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  hooks.SetStatusText("Calculation time: " + ClockTime() + " E.T. " + FixedPointText(seconds, 9, 2) + " secs." +
                      HeldSteeringNote());
  return problem;
}

void GEOdisplaySuspension(bool all, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  // Both early returns come before any flag is changed, so PermitAutoPaint stays as the caller
  // left it, closed after a solve.
  if (st.nGeoFileX != st.nGeoFiles) {
    platform::ShowMessage(platform::Lines(
        {"RazOvuva  GEOdisplaySuspension timing error", "nGeoFiles " + N(st.nGeoFiles), "nGeoFileX " + N(st.nGeoFileX),
         "DisplaySuspTrace " + N(st.DisplaySuspTrace),
         std::string("PermitAutoPaint is ") + (st.PermitAutoPaint ? "TRUE " : "false")}));
    return;
  }
  if (st.nGeoFiles <= 0) {
    platform::ShowMessage(platform::Lines({"You must OPEN a geometry file before doing Display.",
                                           "DisplaySuspTrace = " + N(st.DisplaySuspTrace),
                                           "nGeoFiles is " + N(st.nGeoFiles), "nGeoFileX is " + N(st.nGeoFileX),
                                           "GEOdisplaySuspension"}));
    return;
  }
  st.DisplayDone = false;
  ViewPlots.ClearViewPlotCounts();
  // Must be set before PaintFiles, because DrawMainPicture chooses between all files and the
  // current one by it.
  st.Redraw.DrawAll = all;
  if (st.TraceOn)
    for (int n : DrawingOrder()) st.TraceList.push_back("GEOdisplaySuspension( true) with nGeo=" + N(n));
  // The paint boxes draw from here on; the window paints them before this returns.
  st.PermitAutoPaint = true;
  hooks.PaintFiles();
  st.DisplayDone = true;
}

void GEOkeyboardCompute(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  auto& c = st.Compute;
  st.PermitAutoPaint = false;
  hooks.PrepareForm(4);
  // Leaving an edit number or a jig edit is the editor's; the keyboard position
  // stands for the whole car.
  st.EditNumber = 0;
  st.EditJigMode = 0;
  // A negative check value means no mode is in force yet, so ride and roll becomes the mode and
  // its panel is laid out before the values are prepared.
  if (c.CurrentCompCheck < 0) {
    c.CurrentCompute = c.DefaultCompute = 1;
    hooks.PreparePanel(1, false);
  }
  if (GEOprepareCompute(hooks)) {
    st.OddPrimeSurfaceCount = 3;
    // The rear of a whole car stands at the same keyboard position; what either axle
    // could not reach is said in one box.
    if (c.CurrentCompute >= 0) SolveCarInForce("GEOkeyboardCompute", hooks);
    if (st.FirstLoadDebug)
      platform::ShowMessage("Load first file about to Compute\nRazOvuva  GEOkeyboardCompute\nRazOvuva  FirstLoadMessage 4");
  }
  // A declined value computes nothing: the picture may show the files as they stand.
  st.PermitAutoPaint = true;
}

// Runs the iteration in CurrentCompute, then solves again in the mode before it. The sweep is not
// passed through GEOprepareCompute, so PreviousCompute still names the last prepared mode: from
// mode 1 a ride iteration sets 2, sweeps, and goes back to 1. Without interactive, neither the
// limits dialog nor the offer of displays appears.
void GEOiterateCompute(bool interactive, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  auto& c = st.Compute;
  bool run = false;
  // Compute > Iterations runs the sweep the geometry control dialog chose.
  if (c.CurrentCompute == -1) c.CurrentCompute = st.Iteration.Mode;
  const int mode = c.CurrentCompute;
  if ((mode >= 2 && mode <= 5) || (mode >= 7 && mode <= 9)) {
    run = !interactive || AskIterationLimits(mode, hooks);
  } else if (mode == 31) {
    run = true;
  } else if (mode == 32) {
    run = st.PathOpen;
    if (!run) platform::ShowMessage("You must open a Path file before doing Path analysis.");
  } else if (mode == 33) {
    run = st.MapOpen;
    if (!run) platform::ShowMessage("You must open a Map file before doing Map analysis.");
  } else {
    platform::ShowMessage(platform::Lines({"RazOvuva  GEOiterateCompute with CurrentCompute=" + N(mode),
                                           "You must specify an Iteration before using this command."}));
  }
  // The bar goes once the sweep is over or not run, and the drawing takes its band back.
  if (!run) {
    HideAnimationProgress(hooks);
    // The mode must go back even when nothing ran, or the next compute would meet the refused
    // iteration again. The files are only redrawn here, not solved.
    c.CurrentCompute = c.PreviousCompute;
    st.DisplaySuspTrace = 2;
    if (GEOprepareCompute(hooks)) GEOdisplaySuspension(true, hooks);
    return;
  }
  // Old results go from hidden files too, although only shown files are swept afterwards. A file
  // without a result store is passed over.
  for (int p = 1; p <= st.nGeoFiles; ++p)
    if (auto& results = st.GeoFile(p).Geometry().tResults) results->ClearData();
  // The solver sweeps in the order the settings keep.
  ProgramOptions.IterationOrder = MainWindowSettings.IterZero;
  if (c.CurrentCompute == 31) {
    GEOcomputeSuspension(31, "GEOiterateCompute  CurrentCompute=31 (Derivative)", hooks);
    NoteRunResults();
    GEOderivative();
  } else {
    GEOcomputeSuspension(c.CurrentCompute, "GEOiterateCompute", hooks);
    NoteRunResults();
    if (interactive) OfferIterationDisplays(c.CurrentCompute);
    st.FitFormsToMain = true;
    // The data graphs draw the positions of a single sweep, not the keyboard position after it.
    if (c.CurrentCompute >= 2 && c.CurrentCompute <= 4 && st.nGeoFeature >= 1 && st.nGeoFeature <= st.nGeoFiles)
      if (const auto& results = st.GeoFile(st.nGeoFeature).Geometry().tResults)
        st.CurrentDataLast = results->GetNumberPoints();
  }
  HideAnimationProgress(hooks);
  c.CurrentCompute = c.PreviousCompute;
  // After a sweep this solve is also what redraws and opens painting again. It is left out when an
  // extreme value is declined or the mode is still -1.
  if (GEOprepareCompute(hooks) && c.CurrentCompute >= 0)
    GEOcomputeSuspension(c.CurrentCompute, "GEOiterateCompute back to Keyboard", hooks);
}

std::array<double, 7> MainViewValues() {
  const auto& v = MainWindowState.View;
  return ViewValues(v.Elevation, v.Rotation, v.Spin);
}

void DudiAllFilesForRecompute() {
  for (int p = 1; p <= MainWindowState.nGeoFiles; ++p) MainWindowState.GeoFile(p).DudiForRecompute();
}

void ClearResultArrays() {
  auto& st = MainWindowState;
  if (st.nGeoFiles < 1) {
    platform::ShowMessage("RazOvuva  You must open a file before clearing Zep");
    return;
  }
  for (int k = 1; k <= st.nGeoFiles; ++k)
    if (auto& results = st.GeoFile(k).Geometry().tResults) results->ClearData();
}

void DisplayForces(platform::Canvas& canvas) {
  auto& st = MainWindowState;
  // Cannot fail when called from DrawMainPicture, which gets that far only with a solved file.
  if (st.nGeoFiles <= 0) {
    platform::ShowMessage("You must OPEN a suspension file before computing forces");
    return;
  }
  tGeometryUnit& file = st.GeoFile(st.nGeoFeature);
  file.ComputeForces(&canvas);
  file.ComputeForcesFinish(&canvas);
}

std::vector<int> DrawingOrder() {
  const auto& st = MainWindowState;
  std::vector<int> order;
  for (int i = 1; i <= st.nGeoFiles; ++i) {
    int n = i;
    // The current file moves to the front and those before it shift back by one. With four files
    // and nGeoFeature 3 the order is 3, 1, 2, 4, so each file still appears once.
    if (st.SingleFileDisplay) n = i == 1 ? st.nGeoFeature : (i <= st.nGeoFeature ? i - 1 : i);
    order.push_back(n);
  }
  return order;
}

void DrawMainPicture(platform::Canvas& canvas) {
  auto& st = MainWindowState;
  const std::vector<int> order = DrawingOrder();
  bool anySolved = false;
  // One solved file is enough to leave the design positions; shown files that are not solved are
  // then missing from the picture.
  for (int n : order) anySolved = anySolved || (Shown(n) && Solved(n));
  if (!anySolved) {
    // Before the first computation the files are seen at their design positions.
    DrawOpenFilesAtDesignPosition(canvas);
    return;
  }
  const int w = canvas.Width(), h = canvas.Height();
  if (!st.Redraw.DrawAll) {
    st.GeoFile(st.nGeoFeature).DisplaySuspension(w, h, canvas);
    return;
  }
  const std::array<double, 7> view = MainViewValues();
  bool first = true;
  // Counts only the files drawn below, so that each is told how many share the picture.
  const int files = static_cast<int>(std::count_if(order.begin(), order.end(), [](int n) { return Shown(n) && Solved(n); }));
  for (int n : order) {
    if (!Shown(n) || !Solved(n)) continue;
    // Switch is true for the first file actually drawn, whatever its number, so a hidden file at
    // the head of the order does not use it up.
    st.GeoFile(n).Show3dsuspension({.ViewMode = n, .Switch = first, .FirstSwitch = true, .SecondSwitch = true,
                                    .Width = w, .Height = h, .FilesInPicture = files},
                                   view, canvas);
    first = false;
  }
  // Comes last so that the forces lie on top of the drawn files.
  if (st.Compute.ComputeForceVectors) DisplayForces(canvas);
}

void DrawEditView(bool plan, platform::Canvas& canvas) {
  auto& st = MainWindowState;
  // Mode 0 is editing; in other modes the box is left untouched.
  if (!st.ExtraEditViews || st.Compute.CurrentCompute != 0) return;
  // Plan looks from an elevation of 90 degrees, side from a rotation of 90. Centre, scale and the
  // position offsets are still those of the main view.
  const std::array<double, 7> view = plan ? ViewValues(90.0, 0.0, 0.0) : ViewValues(0.0, 90.0, 0.0);
  for (int n : DrawingOrder()) {
    if (!Shown(n) || !Solved(n)) continue;
    st.GeoFile(n).Show3dsuspension({.ViewMode = n, .Switch = n == 1, .FirstSwitch = true, .SecondSwitch = true,
                                    .Width = canvas.Width(), .Height = canvas.Height()},
                                   view, canvas);
  }
}

void DrawSpecialDisplayBox(int k, platform::Canvas& canvas) {
  auto& st = MainWindowState;
  if (k < 1 || k > 3 || !st.SpecialDisplaysOn || st.MapOpen || st.Compute.CurrentCompute == 0) return;
  // Boxes count from 1 and the array from 0. Zero or less means that no display is chosen for the
  // box.
  const int number = st.Redraw.SpecialDisplay[static_cast<std::size_t>(k - 1)];
  if (number <= 0) return;
  // Counts drawn files, not file numbers: with file 1 hidden, files 2 and 3 are passes 1 and 2,
  // while OpenFiles still says 3.
  int pass = 0;
  for (int n : DrawingOrder()) {
    if (!Shown(n) || !Solved(n)) continue;
    st.GeoFile(n).SpecialDisplay({.Number = number, .Pass = ++pass, .OpenFiles = st.nGeoFiles}, canvas);
  }
}
