/*
 * Turns a chosen menu item into a listing of one open file. The choice lives in two shared
 * numbers, nGeoReportFile for the file and nGeoReport for the listing: RunListingCommand sets them
 * and ProduceReports acts on them. With two or more files open, the file number is cleared first,
 * so nothing is listed until PickReportFile fills it in and calls ProduceReports again.
 */
#include "mainwindow/reports/report_listings.h"

#include <algorithm>
#include <string>

#include "core/trace.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

constexpr int kMemoScreen = 6, kListScreen = 5;
constexpr int kVehicleDynamics = 0;

// ListingCommands hands this table out in the order written here, and FindListingCommand searches
// it by name, so the names must stay unique and match the callers' spelling.
constexpr tListingCommand kCommands[] = {
    {"ReportsPointsVemo", kPointsListing, tReportFileRule::Points},
    {"ReportsPointsUser", kUserPointsListing, tReportFileRule::Points},
    {"ReportsSolvedVemo", 2, tReportFileRule::Current},
    {"ReportsSolvedUser", 12, tReportFileRule::Current},
    {"ReportsVehicleVemo", 13, tReportFileRule::Current},
    {"ReportsVehicleUser", 14, tReportFileRule::Current},
    {"ReportsMovementMenu", 15, tReportFileRule::Current},
    {"ReportsProblem", 3, tReportFileRule::Current},
    {"ReportsResults", kResultsListing, tReportFileRule::Current},
    {"ReportsProcess", 5, tReportFileRule::Current},
    {"ReportsForces", 6, tReportFileRule::Current},
    {"ReportsExternal", 7, tReportFileRule::Current},
    {"ReportsValues", 8, tReportFileRule::Current},
    {"ReportsVehDyn", kVehicleDynamics, tReportFileRule::Current},
    {"EditReasonableness", kReasonablenessListing, tReportFileRule::Current},
};

bool IsPointsListing(int n) { return n == kPointsListing || n == kUserPointsListing; }

// Together with the points listings 1 and 11 this covers 1 to 9 and 11 to 15. Number 10 belongs to
// neither group and ends in the "is not defined" message.
bool IsListScreenListing(int n) { return (n >= 2 && n <= 9) || (n >= 12 && n <= 15); }

}  // namespace

std::span<const tListingCommand> ListingCommands() { return kCommands; }

// The match is exact, including upper and lower case. The result points into the constant table,
// so it stays valid and is not to be freed; an unknown name gives null.
const tListingCommand* FindListingCommand(std::string_view item) {
  const auto found = std::ranges::find_if(kCommands, [item](const tListingCommand& c) { return c.Item == item; });
  return found == std::end(kCommands) ? nullptr : &*found;
}

bool RunListingCommand(const tListingCommand& command, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  const bool pick = st.nGeoFiles >= 2;
  // 0 marks a file not picked yet, which ProduceReports takes as nothing to do.
  if (pick) st.nGeoReportFile = 0;
  else if (command.Rule == tReportFileRule::Points) st.nGeoReportFile = 1;
  // A pick left unanswered (or of a file closed since) falls back on the current file.
  else if (st.nGeoReportFile < 1 || st.nGeoReportFile > st.nGeoFiles) st.nGeoReportFile = st.nGeoFeature;
  Trace("RazOvuva  ShowSuspension/File# " + std::to_string(st.nGeoReportFile).substr(0, 2));
  // The screen is laid out even when the file is still to be picked.
  hooks.PrepareForm(IsPointsListing(command.Number) ? kMemoScreen : kListScreen);
  // Vehicle Dynamics lists nothing; a pick after it repeats the listing last requested.
  if (command.Number == kVehicleDynamics) return pick;
  // Recorded before the pick, because PickReportFile supplies only the file. With three files open
  // and the results listing chosen, the state is file 0 and listing 4, so the next call returns at
  // once; picking 2 then lists results for file 2.
  st.nGeoReport = command.Number;
  ProduceReports(hooks);
  return pick;
}

void ProduceReports(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (st.nGeoReportFile < 1 || st.nGeoReport < 1) return;
  // A file picked before it was closed is no longer there to list.
  if (st.nGeoReportFile > std::min(st.nGeoFiles, MaxGeoFiles) || !st.GeoFile(st.nGeoReportFile).InUse()) return;
  const tGeometryUnit& file = st.GeoFile(st.nGeoReportFile);
  const int n = st.nGeoReport;
  tListingLines lines;
  if (IsPointsListing(n)) {
    // Listing 11 shows the points in the absolute frame, listing 1 in the relative one.
    file.ShowPoints(lines, n == kUserPointsListing ? tPointFrame::Absolute : tPointFrame::Relative);
    hooks.ShowPackageMemo(lines);
  } else if (IsListScreenListing(n)) {
    file.ShowSuspension(n, lines);
    hooks.ShowListing(lines);
  } else {
    platform::ShowMessage(
        platform::Lines({"RazOvuva  ProduceReports", "nGeoReport=" + std::to_string(n) + " is not defined."}));
  }
}

void PickReportFile(int file, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  // Tested before anything is stored, so a refused number leaves the earlier choice of file in
  // place.
  if (file > st.nGeoFiles) {
    platform::ShowMessage("RazOvuva:  PickFilePopupCase" + std::to_string(file) +
                          "  invalid nGeoFiles=" + std::to_string(st.nGeoFiles));
    return;
  }
  st.nGeoReportFile = file;
  ProduceReports(hooks);
}

void ReportsTracePaintClick(tMainWindowHooks& hooks) {
  const auto& st = MainWindowState;
  // With tracing off the memo is left as it was and only the message appears.
  if (!st.TraceOn) {
    platform::ShowMessage("RazOvuva  DoTracePaint is false");
    return;
  }
  hooks.ShowPackageMemo(st.TraceList);
}
