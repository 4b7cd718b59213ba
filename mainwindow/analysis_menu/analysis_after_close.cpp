#include "mainwindow/analysis_menu/analysis_after_close.h"

#include <string>

#include "core/formatting.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/compute/data_iteration.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

constexpr int kPointD = 4, kPointF = 6, kPointP = 29, kPointQ = 30;

const tGeoPoint& At(const tPointTable& points, int n) { return points[static_cast<std::size_t>(n)]; }

TSuspensionGeometryRecord& Current() {
  auto& st = MainWindowState;
  return st.GeoFile(st.nGeoFeature).Geometry();
}

// The tie rod changed the toe: every file solved again, and the
// bump steer (toe steer right and left) in the data graphs, offered when none is shown.
void TieRodAccepted(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  bool showBumpSteer = false;
  if (st.CurrentDataPanels <= 0) {
    showBumpSteer = platform::AskYesNo("Do you want to View Bump Steer?");
    if (showBumpSteer) {
      st.CurrentDataPanels = 2;
      hooks.PrepareForm(st.CurrentForm);
      hooks.PrepareMenus();
      st.DataGraphVariables[0] = kToeSteerRight;
      st.DataGraphVariables[1] = kToeSteerLeft;
    }
  }
  DudiAllFilesForRecompute();
  DoComputeButton(hooks);
  if (showBumpSteer) {
    GEOdisplaySuspension(true, hooks);
    hooks.DrawDataGraphs();
    ComputeDataIteration(hooks);
  } else if (st.CurrentDataPanels >= 1) {
    ComputeDataIteration(hooks);
  }
}

// Which upper A-arm pivots the solver moved, before and after, then the files solved.
void StableRcAccepted(const tAnalysisRow& row, const tKeptPoints& kept, tMainWindowHooks& hooks) {
  const TSuspensionGeometryRecord& g = Current();
  const std::string method = std::string(row.Item).find("Numeric") != std::string::npos ? "Numeric" : "Geometry";
  platform::ShowMessage(platform::Lines({"ACCEPT stable roll center: " + method + " method",
                                         "Original D upperF" + VectorToText10(kept.D),
                                         "Revised  D upperF" + VectorToText10(At(g.Points, kPointD)),
                                         "Original F upperR" + VectorToText10(kept.F),
                                         "Revised  F upperR" + VectorToText10(At(g.Points, kPointF))}));
  RecomputeAll(hooks);
}

std::string Coordinates(const tGeoPoint& p) { return RealToText10(p.X) + RealToText10(p.Y) + RealToText10(p.Z); }

// The pivot axis as stored and as the solve just placed it.
void BellCrankAxisAccepted(tMainWindowHooks& hooks) {
  RecomputeAll(hooks);
  const TSuspensionGeometryRecord& g = Current();
  platform::ShowMessage(platform::Lines({"RazOvuva  Accept AnalysisBellCrankAxis change",
                                         "Point P" + Coordinates(At(g.Points, kPointP)),
                                         "Point Q" + Coordinates(At(g.Points, kPointQ)),
                                         "CuCar P" + Coordinates(At(g.CurrentPoints, kPointP)),
                                         "CuCar Q" + Coordinates(At(g.CurrentPoints, kPointQ))}));
}

}  // namespace

tKeptPoints KeepPoints(const TSuspensionGeometryRecord& record) {
  return {At(record.Points, kPointD), At(record.Points, kPointF)};
}

void RunAfterClose(const tAnalysisRow& row, const tKeptPoints& kept, tMainWindowHooks& hooks) {
  switch (row.After) {
    case tAfterClose::None: return;
    case tAfterClose::TieRod: return TieRodAccepted(hooks);
    case tAfterClose::StableRc: return StableRcAccepted(row, kept, hooks);
    case tAfterClose::NeedSolve:
      hooks.SetNeedSolve(true);
      hooks.SetNeedDataUpdate(true);
      return;
    case tAfterClose::BellCrankAxis: return BellCrankAxisAccepted(hooks);
    case tAfterClose::RecomputeAll: return RecomputeAll(hooks);
    case tAfterClose::PartEdited:
      // The changed part solved in the mode in force, as the Compute button solves it; with
      // no mode chosen yet the next Compute does.
      if (MainWindowState.Compute.CurrentCompute > 0) DoComputeButton(hooks);
      return;
  }
}
