/*
 * Looks a Reports menu item up by its text in one table of dialog rows, and answers from that row
 * whether the item can open, why it waits, or what came of opening it. The opening itself is left
 * to OpenAnalysisRow, which gets the row and the hooks; only an accepted limits dialog needs a
 * step afterwards, marking the current file changed. A second table, joined to the first by item
 * text, supplies the waiting tips.
 */
#include "mainwindow/reports/report_openers.h"

#include <algorithm>
#include <iterator>

#include "geometry/geometry_record.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

// One constant serves the row, the waiting name and the test after opening, so the three texts
// cannot drift apart.
constexpr const char* kLimits = "ReportsLimits";

const tAnalysisRow kRows[] = {
    {.Item = "ReportsTransformPoint",
     .Dialog = "TGeoTransformPointsForm",
     .HandOver = kRecord,
     .NoFile = "RazOvuva  You must open a file before doing Transform Points"},
    {.Item = "ReportsVicinity",
     .Dialog = "TVicinityForm",
     .HandOver = 0,
     .NoFile = "RazOvuva  You must open a file before doing Vicinity Check",
     .FitOff = false},
    {.Item = kLimits,
     .Dialog = "TGeoIndepLimitsForm",
     .HandOver = kRecord,
     .NoFile = "RazOvuva  You must open a file before Calculating Limits",
     .Checks = {tAnalysisCheck::DoubleAarm, tAnalysisCheck::None},
     .Refusals = {"Limits only available for Double A-arm suspensions", ""},
     .Accept = true},
    {.Item = "ReportsJigCoords",
     .Dialog = "TGeoTestCoordsForm",
     .HandOver = kRecord,
     .NoFile = "RazOvuva  You must open a file before Testing Jig Coordinates"},
    {.Item = "ReportsOldDisplay",
     .Dialog = "TGeoDisplayForm",
     .HandOver = kRecord,
     .NoFile = "RazOvuva  You must open a file before doing A-Arm Analysis",
     .Option = -1},
};

// What each dialog is named by in the tip of its waiting item.
struct tWaitingName {
  const char* Item;
  const char* Name;
};
// An item here must match one in kRows letter for letter; a row without a partner would wait with
// an empty tip.
constexpr tWaitingName kWaitingNames[] = {
    {"ReportsTransformPoint", "transform-points tool"},
    {"ReportsVicinity", "vicinity check"},
    {kLimits, "limits-of-suspension-travel dialog"},
    {"ReportsJigCoords", "jig rotations test"},
    {"ReportsOldDisplay", "display dialog"},
};

// The pointer goes into the static table, so it stays valid and must not be freed; null means no
// row has exactly this text.
const tAnalysisRow* FindRow(std::string_view item) {
  const auto found = std::ranges::find_if(kRows, [item](const tAnalysisRow& row) { return row.Item == item; });
  return found == std::end(kRows) ? nullptr : &*found;
}

}  // namespace

std::span<const tAnalysisRow> ReportOpenerRows() { return kRows; }

bool ReportOpenerReady(std::string_view item) {
  const tAnalysisRow* row = FindRow(item);
  return row && AnalysisDialogInstalled(row->Dialog);
}

// An empty answer also comes back for an item in neither table, so it does not prove the item
// ready.
std::string ReportOpenerReason(std::string_view item) {
  if (ReportOpenerReady(item)) return "";
  for (const tWaitingName& waiting : kWaitingNames)
    if (waiting.Item == item) return "Needs the " + std::string(waiting.Name) + ", not built yet.";
  return "";
}

tOpenResult OpenReportDialog(std::string_view item, tMainWindowHooks& hooks) {
  const tAnalysisRow* row = FindRow(item);
  if (!row) return tOpenResult::Refused;
  auto& st = MainWindowState;
  const tOpenResult result = OpenAnalysisRow(*row, hooks);
  // The limits hand their record back as it stands: nothing is computed, but the file
  // now differs from what it holds on disk.
  if (result == tOpenResult::Accepted && item == kLimits) st.GeoFile(st.nGeoFeature).MarkChangedByContent();
  return result;
}

void ReportsVerifySymmetryClick() { platform::ShowMessage("Reports: Verify Symmetry"); }

void ReportsRotateLowerAarmClick() {
  platform::ShowMessage(
      platform::Lines({"Reports: Rotate Lower A-arm not available.", "This is a Vererodevo debugging option."}));
}
