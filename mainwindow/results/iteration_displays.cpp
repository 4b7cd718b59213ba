/*
 * Holds two installable displays and offers them after an iteration, followed by the hand-over of
 * the results. An empty slot means that its question is skipped.
 */
#include "mainwindow/results/iteration_displays.h"

#include <utility>

#include "core/data_array.h"
#include "core/question_help.h"
#include "geometry/geometry_record.h"
#include "mainwindow/results/results_hand_over.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

// A carpet needs a grid: fewer positions draw nothing worth a window.
constexpr int kFewestCarpetPositions = 3;

tCarpetPlots& InstalledCarpetPlots() {
  // Created at the first call, so an install made during static initialisation finds it ready
  // whatever the order of the source files.
  static tCarpetPlots plots;
  return plots;
}

tIterationReports& InstalledReports() {
  static tIterationReports reports;
  return reports;
}

bool IsGridMode(int mode) { return mode >= 7 && mode <= 9; }

int StoredPositionsOfCurrentFile() {
  auto& st = MainWindowState;
  if (st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) return 0;
  const auto& results = st.GeoFile(st.nGeoFeature).Geometry().tResults;
  // One is added to the number the results give, so 2 there means three positions, just enough for
  // a carpet. A file without results counts as 0.
  return results ? results->GetNumberPoints() + 1 : 0;
}

}  // namespace

tCarpetPlots InstallCarpetPlots(tCarpetPlots plots) {
  // After the swap the parameter holds the display that was installed before, which goes back to
  // the caller.
  std::swap(InstalledCarpetPlots(), plots);
  return plots;
}

bool CarpetPlotsInstalled() { return static_cast<bool>(InstalledCarpetPlots()); }

void ShowCarpetPlots() {
  if (InstalledCarpetPlots()) InstalledCarpetPlots()();
}

tIterationReports InstallIterationReports(tIterationReports reports) {
  std::swap(InstalledReports(), reports);
  return reports;
}

void OfferIterationDisplays(int mode) {
  auto& st = MainWindowState;
  if (IsGridMode(mode) && InstalledCarpetPlots() && platform::AskYesNo("Do you want to do Display (carpet plots)?") &&
      StoredPositionsOfCurrentFile() >= kFewestCarpetPositions) {
    st.FitFormsToMain = true;
    InstalledCarpetPlots()();
  }
  if (InstalledReports() &&
      platform::AskWithHelp("Do you want to produce Reports (like the DOS Display program)?", kRunReportsHelp,
                            platform::Answer::No) == platform::Answer::Yes)
    InstalledReports()(mode);
  OfferResultsToZep();
  // Set whatever was answered above.
  st.FitFormsToMain = true;
}
