#include "mainwindow/results/results_hand_over.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "core/data_array.h"
#include "core/question_help.h"
#include "geometry/geometry_record.h"
#include "mainwindow/results/table_of_values.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/open_map.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"
#include "platform/program_state.h"

namespace {

// The window of the layer above, installed for the run of the program.
tDataAnalysisWindow& InstalledWindow() {
  static tDataAnalysisWindow window;
  return window;
}

// What the last run of many positions left in a front file's results: the array, its
// last point, and the run's first and last positions, by which the array is known to
// begin with the run still.
struct tRunMark {
  std::weak_ptr<tZepRealDataArray> Results;
  std::int32_t Last = -1;
  std::vector<double> First, Final;
};

// The runs' marks of the front files 1 to 5; none at the start.
struct tRunResults {
  std::array<tRunMark, MaxGeoFiles> Files;
  void Reset() { Files = {}; }
};
tRunResults RunResults;
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { RunResults.Reset(); });

std::vector<double> PointOf(const tZepRealDataArray& results, std::int32_t point) {
  std::vector<double> values(static_cast<std::size_t>(results.GetVectorLength()) + 1, 0.0);
  if (!results.GetVector(point, values)) values.clear();
  return values;
}

// Bit for bit, so that a value that is not a number compares too.
bool SamePoint(const std::vector<double>& a, const std::vector<double>& b) {
  return !a.empty() && a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// File k's results as the window gets them: the run's positions while the results begin
// with them and hold more, otherwise all of them. The run's positions share the file's
// points, so what the window changes in them changes the file's; their extremes and
// means are their own.
std::shared_ptr<tZepRealDataArray> HandedResults(int k, const std::shared_ptr<tZepRealDataArray>& results) {
  const tRunMark& mark = RunResults.Files.at(static_cast<std::size_t>(k - 1));
  if (!results || mark.Results.lock() != results || mark.Last < 0 || results->GetNumberPoints() <= mark.Last ||
      !SamePoint(PointOf(*results, 0), mark.First) || !SamePoint(PointOf(*results, mark.Last), mark.Final))
    return results;
  auto run = std::make_shared<tZepRealDataArray>(*results);
  run->NumberPoints = mark.Last;
  if (run->bMinMaxInfo && run->pMinMaxInfo) {
    run->pMinMaxInfo = std::make_shared<tMinMaxInfo>(*run->pMinMaxInfo);
    const std::int32_t first = std::max(run->GetFirstPoint(), 0);
    std::vector<std::vector<double>> columns(static_cast<std::size_t>(run->GetVectorLength()) + 1);
    for (std::int32_t p = first; p <= mark.Last; ++p) {
      const std::vector<double> values = PointOf(*run, p);
      for (std::size_t e = 0; e < columns.size() && e < values.size(); ++e) columns[e].push_back(values[e]);
    }
    for (std::size_t e = 0; e < columns.size(); ++e)
      run->UpdateMinMaxInfoRun(static_cast<std::int32_t>(e), first, columns[e]);
  }
  return run;
}

}  // namespace

void NoteRunResults() {
  auto& st = MainWindowState;
  RunResults.Reset();
  for (int k = 1; k <= st.nGeoFiles && k <= MaxGeoFiles; ++k) {
    const auto& results = st.GeoFile(k).Geometry().tResults;
    if (!FileShown(k) || !results || results->GetNumberPoints() < 0) continue;
    tRunMark& mark = RunResults.Files[static_cast<std::size_t>(k - 1)];
    mark.Results = results;
    mark.Last = results->GetNumberPoints();
    mark.First = PointOf(*results, 0);
    mark.Final = PointOf(*results, mark.Last);
  }
}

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
    if (FileShown(k) && store && store->GetNumberPoints() >= 0) results.Arrays.push_back(HandedResults(k, store));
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
    handOver.Arrays.push_back(HandedResults(k, results));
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
