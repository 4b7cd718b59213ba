/*
 * Lays the open files side by side, one column per file, with file 1 as the reference. Both
 * commands gather one value per file for a quantity, file n in slot n - 1, and ComparisonLine
 * turns that row into text and a differs flag. CompareResults prints every row, while
 * ComparePoints uses the flag to drop the points that agree. The finished lines go to the list
 * screen in one call.
 */
#include "mainwindow/reports/compare_reports.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/data_array.h"
#include "core/formatting.h"
#include "core/trace.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/point_names.h"
#include "mainwindow/reports/report_listings.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

constexpr std::size_t kLabelWidth = 10;
// Inclusive: the scan covers points 0 to 199.
constexpr int kLastComparedPoint = 199;
// Printed and compared like an ordinary value: with 2.0 in file 1 and no result in file 2, the
// line ends with a difference of 101.
constexpr double kNoValue = -99.0;

// The loops over files and the size of the value rows both use this capped count, so slot n - 1
// exists for each file visited.
int OpenFiles() { return std::min(MainWindowState.nGeoFiles, MaxGeoFiles); }

const TSuspensionGeometryRecord& Record(int n) { return MainWindowState.GeoFile(n).Geometry(); }

std::vector<std::string> Head(const std::string& title) {
  std::vector<std::string> lines{title};
  for (int n = 1; n <= OpenFiles(); ++n)
    lines.push_back("File " + std::to_string(n) + " is " + Record(n).Suspension_File_Name);
  std::string heading = "              File 1";
  for (int n = 2; n <= OpenFiles(); ++n) heading += "    File " + std::to_string(n);
  lines.push_back(heading);
  return lines;
}

// Element k of the file's last stored result; the no-value mark when the file holds no
// result (none stored yet, or fewer elements than file 1).
double LastResult(const TSuspensionGeometryRecord& g, int k) {
  if (!g.tResults) return kNoValue;
  tZepRealDataArray& results = *g.tResults;
  const int last = results.GetNumberPoints();
  // Element k equal to GetVectorLength is accepted, so that length is the highest index and not a
  // count. CompareResults runs its loop to the same inclusive end.
  if (last < 0 || k > results.GetVectorLength()) return kNoValue;
  return results.GetVectorValue(last, k);
}

}  // namespace

// A label longer than the column is kept whole. For values 1.0, 1.5 and 0.2 the differences are
// -0.5 and 0.8, so the line ends with " differ" and 0.8.
std::string ComparisonLine(const std::string& label, std::span<const double> values, bool& differs) {
  std::string line = label;
  if (line.size() < kLabelWidth) line.resize(kLabelWidth, ' ');
  differs = false;
  if (values.empty()) return line;
  line += RealToText10(values[0]);
  double largest = 0.0;
  for (std::size_t n = 1; n < values.size(); ++n) {
    line += RealToText10(values[n]) + " ";
    const double difference = values[0] - values[n];
    // A value that is not a number differs from every value, itself included.
    if (!(std::fabs(difference) <= kCompareTolerance)) {
      // Sizes are compared without sign, but the signed difference is kept. A difference that is
      // not a number replaces whatever was held and then stays, since no later number compares
      // greater than it.
      if (!differs || std::fabs(difference) > std::fabs(largest) || std::isnan(difference)) largest = difference;
      differs = true;
    }
  }
  if (differs) line += " differ" + RealToText15(largest);
  return line;
}

void CompareResults(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  Trace("RazOvuva  CompareResults");
  hooks.PrepareForm(5);
  if (st.nGeoFiles < 2) {
    platform::ShowMessage("RazOvuva  Only one file open: Use standard Results report.");
    // Only the listing is chosen here. The file is the one nGeoReportFile already holds, and
    // ProduceReports lists nothing if that is below 1.
    st.nGeoReport = kResultsListing;
    ProduceReports(hooks);
    return;
  }
  std::vector<std::string> lines = Head("Compare results:");
  const auto& reference = Record(1).tResults;
  // File 1 supplies the element names and so the number of rows. Without a result there, last is
  // -1, the loop does not run and only the heading lines are shown.
  const int last = reference ? reference->GetVectorLength() : -1;
  std::vector<double> values(static_cast<std::size_t>(OpenFiles()));
  for (int k = 0; k <= last; ++k) {
    for (int n = 1; n <= OpenFiles(); ++n) values[static_cast<std::size_t>(n - 1)] = LastResult(Record(n), k);
    bool differs = false;
    lines.push_back(ComparisonLine(reference->GetVariableName(k), values, differs));
  }
  hooks.ShowListing(lines);
}

void ComparePoints(bool dynamic, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  Trace("RazOvuva  ComparePoints");
  if (st.nGeoFiles < 2) {
    platform::ShowMessage("RazOvuva  Only one file open: Nothing to compare.");
    return;
  }
  std::vector<std::string> lines = Head(dynamic ? "Compare Dynamic Points:" : "Compare Points:");
  const tGeometryUnit& first = st.GeoFile(1);
  int differences = 0;
  std::vector<double> values(static_cast<std::size_t>(OpenFiles()));
  for (int k = 0; k <= kLastComparedPoint; ++k) {
    // Stands before the test for used points, so both side headings appear even when no point
    // follows them.
    if (k == 0 || k == kLeftTwinOffset) {
      lines.emplace_back(" ");
      lines.emplace_back(k == 0 ? "RIGHT side:" : "LEFT side:");
    }
    // File 1 alone decides: a point used only in another file is not listed.
    if (!first.IsPointUsed(k)) continue;
    static constexpr const char* kLabels[] = {"   X-fore", "   Y-width", "   Z-hght"};
    // The block is held back until all three axes are compared. One differing axis then brings in
    // all three lines, so the point can be read whole.
    std::vector<std::string> block{"Point " + std::to_string(k) + "  " + GetPointDescription(k)};
    bool anyDiffers = false;
    for (int axis = 0; axis < 3; ++axis) {
      for (int n = 1; n <= OpenFiles(); ++n) {
        const TSuspensionGeometryRecord& g = Record(n);
        const tGeoPoint& p = (dynamic ? g.CurrentPoints : g.Points)[static_cast<std::size_t>(k)];
        values[static_cast<std::size_t>(n - 1)] = axis == 0 ? p.X : axis == 1 ? p.Y : p.Z;
      }
      bool differs = false;
      block.push_back(ComparisonLine(kLabels[axis], values, differs));
      anyDiffers = anyDiffers || differs;
    }
    if (!anyDiffers) continue;
    lines.insert(lines.end(), block.begin(), block.end());
    // Counts points, not axes: a point that differs in X and Z adds one.
    ++differences;
  }
  lines.emplace_back(" ");
  lines.push_back(differences != 0 ? std::to_string(differences) + " differences" : "NO differences");
  lines.emplace_back("The end");
  hooks.ShowListing(lines);
}
