/*
 * Solves the rear files and puts them on the rear paint box or a printed page. A car-wide solve
 * runs the front files first and then the rear ones, gathering their messages so that one box or
 * one question follows. Painting is indirect: DisplayRearSuspension raises the state flags that
 * RearPaintReady tests and asks the window to paint, and DrawRearPicture does the drawing.
 * PermitAutoPaint and RearDisplayReady in MainWindowState are therefore shared by these steps, and
 * a path that lowers PermitAutoPaint must raise it again.
 */
#include "mainwindow/compute/rear_compute.h"

#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "core/formatting.h"
#include "core/trace.h"
#include "core/view_plots.h"
#include "geometry/compute_request.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/compute/iteration_limits.h"
#include "mainwindow/compute/steering_limit.h"
#include "mainwindow/state/delay_timer.h"
#include "platform/canvas.h"
#include "platform/messages.h"

namespace {

constexpr int kSolvedModel = 99;
constexpr int kComputeScreen = 4;
constexpr int kKeyboardMode = 1;

std::string N(int value) { return std::to_string(value); }

// Codes 2 to 9 sweep over ranges: they need iteration values written to the file beforehand and
// are not drawn after the solve. Code 1 or 10 counts as a single position.
bool IsSweepCode(int m) { return m >= 2 && m <= 9; }

// Computes rear file k; whatever it reported is shown once, headed by the file. True
// when the file reported a problem.
bool ComputeRearFile(int k, const tComputeRequest& request) {
  tGeometryUnit& file = MainWindowState.RearFile(k);
  platform::InOneBox([&] { file.ComputeSuspension(request); }, "Rear file " + N(k) + "  " + file.GetFileName());
  return file.GetProblemFlag();
}

// Local time; the eight characters and the closing null fit in the 16 bytes.
std::string ClockTime() {
  const std::time_t now = std::time(nullptr);
  char text[16];
  std::strftime(text, sizeof text, "%H:%M:%S", std::localtime(&now));
  return text;
}

}  // namespace

bool GEOcomputeRearSuspension(int m, const std::string& /*caller*/, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (st.nRearFiles < 1) return false;
  bool problem = false;
  st.PermitAutoPaint = false;
  Trace("GEO_EXEC GEOcomputeRearSuspension/" + N(m).substr(0, 2));
  if (st.TraceOn)
    st.TraceList.push_back("GEOcomputeRearSuspension( " + N(m) + " ) about to do Set3d and ComputeSuspension");
  ClearHeldSteering();
  const auto t0 = std::chrono::steady_clock::now();
  // Read once before the loop, so the files solved in this pass share one view even if solving has
  // side effects on the window.
  const std::array<double, 7> view = MainViewValues();
  for (int k = 1; k <= st.nRearFiles; ++k) {
    if (!FileShown(k)) continue;
    tGeometryUnit& file = st.RearFile(k);
    if (IsSweepCode(m)) {
      // A rear file sweeps over the ranges of the front file with its number; without
      // one the settings in force serve (and the missing file is reported).
      GetIterationValues(k);
      WriteIterationValues(file);
    }
    // The view goes in before the solve, because ComputeRearFile works on the file as it then
    // stands.
    file.Set3d(view[0], view[1], view[2], view[3], view[4], view[5], view[6]);
    tComputeRequest request;
    request.nCompute = m;
    request.MotionRatio = st.DoMotionRatio;
    request.StoreResults = true;
    request.DrawAtEnd = false;
    request.FirstLoadMessage = false;
    // The call stands to the left of the ||. The other way round, a problem in file 1 would
    // short-circuit the test and leave file 2 unsolved.
    problem = ComputeRearFile(k, request) || problem;
  }
  ++st.ComputeCount;
  if (st.Redraw.ViewFollowsPosition) {
    st.Redraw.ViewRideOffset = st.Compute.Ride;
    st.Redraw.ViewRollOffset = st.Compute.Roll;
  } else {
    st.Redraw.ViewRideOffset = st.Redraw.ViewRollOffset = 0.0;
  }
  if (!IsSweepCode(m)) {
    if (st.TraceOn) st.TraceList.push_back("GEOcomputeSuspension( " + N(m) + " ) about to do GEOdisplaySuspension");
    DisplayRearSuspension(hooks);
  }
  // A declined or failed computation must not leave the boxes unable to paint.
  st.PermitAutoPaint = true;
  // For a single position this span includes the drawing as well as the solving, since
  // DisplayRearSuspension has already run.
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  hooks.SetStatusText("Calculation time: " + ClockTime() + " E.T. " + FixedPointText(seconds, 9, 2) + " secs." +
                      HeldSteeringNote());
  return problem;
}

bool ComputeCarInForce(const std::string& caller, tMainWindowHooks& hooks) {
  auto& c = MainWindowState.Compute;
  // The mode is tested after the preparation, which may change it; a negative mode means that none
  // is chosen.
  if (!GEOprepareCompute(hooks) || c.CurrentCompute < 0) return false;
  SolveCarInForce(caller, hooks);
  return true;
}

void SolveCarInForce(const std::string& caller, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  auto& c = st.Compute;
  bool problem = false;
  platform::GatheredMessages said;
  {
    // The route lasts to the end of this block, so the gathered messages are shown below with
    // normal routing back in force.
    const platform::ScopedMessageRoute route(said);
    // The rear box is drawn once, after its own files are solved: the front's redraw
    // passes it by.
    const bool rearReady = st.RearDisplayReady;
    if (!IsSweepCode(c.CurrentCompute)) st.RearDisplayReady = false;
    problem = SolveFrontFiles(c.CurrentCompute, caller, hooks);
    // The mode is read again through the reference, so a front solve that made it negative stops
    // the rear solve.
    if (c.CurrentCompute >= 0) problem = GEOcomputeRearSuspension(c.CurrentCompute, caller, hooks) || problem;
    // The rear solve raises the flag itself when it draws. If it returned early, a box that was
    // ready before gets its readiness back; one that was not ready stays so.
    st.RearDisplayReady = st.RearDisplayReady || rearReady;
  }
  const int run = st.DelayExec;
  // A problem outside a run takes the path below and is simply shown.
  if (problem && run != kNoAnimation) {
    // A failed position of a run is one box: what went wrong and whether to go on.
    AskAfterProblem(said.Texts());
    return;
  }
  // The box must not drive the animation while it waits.
  st.DelayExec = kNoAnimation;
  said.ShowGathered();
  st.DelayExec = run;
}

void ComputeRearAfterLoad(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  auto& c = st.Compute;
  // Lowered first, so RearPaintReady refuses to paint the newly loaded files until
  // DisplayRearSuspension raises the flag again.
  st.RearDisplayReady = false;
  st.PermitAutoPaint = false;
  hooks.PrepareForm(kComputeScreen);
  c.CurrentCompute = c.DefaultCompute = kKeyboardMode;
  hooks.PreparePanel(kKeyboardMode, false);
  if (GEOprepareCompute(hooks) && c.CurrentCompute >= 0)
    GEOcomputeRearSuspension(c.CurrentCompute, "GEOkeyboardCompute", hooks);
  // Needed for the case where the preparation declines, since nothing else here would then let the
  // boxes paint again.
  st.PermitAutoPaint = true;
}

void DisplayRearSuspension(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (st.nRearFiles < 1) return;
  st.DisplayDone = false;
  ViewPlots.ClearViewPlotCounts();
  if (st.TraceOn)
    for (int k = 1; k <= st.nRearFiles; ++k) st.TraceList.push_back("GEOdisplaySuspension( true) with nRear=" + N(k));
  // The rear paint box draws from here on; the window paints it before this returns.
  st.PermitAutoPaint = true;
  // Both flags are set before the paint request, because a window that asks RearPaintReady during
  // it would otherwise be refused.
  st.RearDisplayReady = true;
  hooks.PaintRearFiles();
  st.DisplayDone = true;
}

bool RearPaintReady() {
  const auto& st = MainWindowState;
  return st.AllowAutoPaint && st.PermitAutoPaint && st.RearDisplayReady;
}

void DrawRearPicture(platform::Canvas& canvas) {
  auto& st = MainWindowState;
  const std::array<double, 7> view = MainViewValues();
  bool first = true;
  int files = 0;
  // Counted ahead of the drawing, because the first request must already carry the total. With
  // files 1 and 3 shown and solved and file 2 hidden, the total is 2 while the view modes stay 1
  // and 3.
  for (int k = 1; k <= st.nRearFiles; ++k) files += FileShown(k) && st.RearFile(k).Geometry().LoadStats == kSolvedModel;
  for (int k = 1; k <= st.nRearFiles; ++k) {
    tGeometryUnit& file = st.RearFile(k);
    if (!FileShown(k) || file.Geometry().LoadStats != kSolvedModel) continue;
    file.Show3dsuspension({.ViewMode = k, .Switch = first, .FirstSwitch = true, .SecondSwitch = true,
                           .Width = canvas.Width(), .Height = canvas.Height(), .FilesInPicture = files},
                          view, canvas);
    // Cleared after a file has really been drawn: if file 1 is skipped, file 2 still goes out as
    // the first of the picture.
    first = false;
  }
}

bool PrintRearDisplay(platform::Canvas& canvas) {
  auto& st = MainWindowState;
  if (st.nRearFiles < 1) {
    platform::ShowMessage("You must OPEN a geometry file before printing Rear Display.");
    return false;
  }
  // RearPaintReady is false while the page is drawn, so the rear box does not paint into the same
  // view plot counts.
  st.PermitAutoPaint = false;
  ViewPlots.ClearViewPlotCounts();
  if (st.TraceOn)
    for (int k = 1; k <= st.nRearFiles; ++k)
      if (FileShown(k)) st.TraceList.push_back("GEOdisplaySuspension( true) with nRear=" + N(k));
  DrawRearPicture(canvas);
  st.PermitAutoPaint = true;
  return true;
}

void VehicleDynamicsFrontRear() { platform::ShowMessage("Compute: Vehicle Dynamics - front and rear"); }
