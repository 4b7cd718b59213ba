#include "mainwindow/results/results_hand_over.h"

#include <string>

#include "core/data_array.h"
#include "core/question_help.h"
#include "geometry/geometry_record.h"
#include "mainwindow/results/table_of_values.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/open_map.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"

namespace {

// The window of the layer above, installed for the run of the program.
tDataAnalysisWindow& InstalledWindow() {
  static tDataAnalysisWindow window;
  return window;
}

}  // namespace

void ShowInZep(const tResultsHandOver& handOver) {
  if (!DataAnalysisWindowInstalled()) {
    platform::ShowMessage("The data-analysis window is not part of this program yet.");
    return;
  }
  InstalledWindow()(handOver, MainWindowSettings.ZEPmenu);
}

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
  ShowInZep(results);
}

void OfferResultsToZep() {
  if (!DataAnalysisWindowInstalled()) return;
  if (platform::AskWithHelp("Do you want Zep (Graphical Analysis program)?", kDataAnalysisHandOverHelp,
                            platform::Answer::No) == platform::Answer::Yes)
    ShowResultsInZep();
}

void ReportZepAnalysis() {
  auto& st = MainWindowState;
  if (st.nGeoFiles < 1) {
    platform::ShowMessage("RazOvuva  You must open a file before doing ZEP");
    return;
  }
  const auto& first = st.GeoFile(1).Geometry().tResults;
  const int points = first ? first->GetNumberPoints() + 1 : 0;
  if (points < 2) {
    platform::ShowMessage(platform::Lines({"RazOvuva  You must have 2 or more points to do ZEP",
                                           "Current ZEP file has " + std::to_string(points) + " points."}));
    return;
  }
  const bool withMap = st.MapOpen && st.Map && platform::AskYesNo("Do you want to attach the map?");
  tResultsHandOver handOver;
  for (int k = 1; k <= st.nGeoFiles; ++k) {
    const auto& results = st.GeoFile(k).Geometry().tResults;
    // A file without a solved position has nothing to plot.
    if (!results || results->GetNumberPoints() < 0) continue;
    // Map points lie a tenth of a second apart.
    if (withMap) results->SetTimeInterval(0.1);
    handOver.Arrays.push_back(results);
  }
  if (withMap) handOver.Map = st.Map.get();
  ShowInZep(handOver);
}

void ZepAnalyseMap() {
  auto& st = MainWindowState;
  if (!st.MapOpen || !st.Map) {
    platform::ShowMessage("RazOvuva  You must open a map file before doing ZEP");
    return;
  }
  tZepRealDataArray& channels = st.Map->MapData();
  if (channels.GetNumberPoints() + 1 < 2) {
    platform::ShowMessage("RazOvuva  You must have 2 or more points to do ZEP");
    return;
  }
  tResultsHandOver handOver;
  // The window shares the map's points, as it shares every caller's.
  handOver.Arrays.push_back(std::make_shared<tZepRealDataArray>(channels));
  handOver.Map = st.Map.get();
  handOver.KeepStartMode = true;
  ShowInZep(handOver);
}

void ZepPlotTable() {
  if (TableOfValues.Entries() < 2) return;
  auto table = std::make_shared<tZepRealDataArray>(TableDataArray());
  if (table->GetNumberPoints() + 1 < 2) {
    platform::ShowMessage("RazOvuva  Need more items in the table.");
    return;
  }
  tResultsHandOver handOver;
  handOver.Arrays.push_back(table);
  ShowInZep(handOver);
  table->Done2();
}
