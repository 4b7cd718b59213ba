#include "mainwindow/results/results_hand_over.h"

#include <string>

#include "core/data_array.h"
#include "geometry/geometry_record.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"

namespace {

// The window of the layer above, installed for the run of the program.
tDataAnalysisWindow& InstalledWindow() {
  static tDataAnalysisWindow window;
  return window;
}

}  // namespace

tDataAnalysisWindow InstallDataAnalysisWindow(tDataAnalysisWindow window) {
  std::swap(InstalledWindow(), window);
  return window;
}

bool DataAnalysisWindowInstalled() { return static_cast<bool>(InstalledWindow()); }

int ZepStartMode(int computeMode) {
  switch (computeMode) {
    case 2: return 0;
    case 3: return 1;
    case 4: return 2;
    default: return -2;
  }
}

bool CollectResultsForZep(tResultsHandOver& results) {
  auto& st = MainWindowState;
  results = {};
  if (st.nGeoFiles < 1) {
    platform::ShowMessage("RazOvuva  You must open a file before doing ZEP");
    return false;
  }
  for (int k = 1; k <= st.nGeoFiles; ++k) {
    const auto& store = st.GeoFile(k).Geometry().tResults;
    if (FileShown(k) && store && store->GetNumberPoints() >= 0) results.Arrays.push_back(store);
  }
  if (results.Arrays.empty()) {
    platform::ShowMessage(platform::Lines(
        {"There are " + std::to_string(st.nGeoFiles) + " files.", "None of them have more than 2 records."}));
    return false;
  }
  results.StartMode = ZepStartMode(st.Compute.CurrentCompute);
  return true;
}

void ShowResultsInZep() {
  if (!DataAnalysisWindowInstalled()) {
    platform::ShowMessage("The data-analysis window is not part of this program yet.");
    return;
  }
  tResultsHandOver results;
  if (!CollectResultsForZep(results)) return;
  InstalledWindow()(results, MainWindowSettings.ZEPmenu);
}

void OfferResultsToZep() {
  if (!DataAnalysisWindowInstalled()) return;
  if (platform::AskQuestion("Do you want Zep (Graphical Analysis program)?", platform::Buttons::YesNoHelp,
                            platform::Answer::No) == platform::Answer::Yes)
    ShowResultsInZep();
}
