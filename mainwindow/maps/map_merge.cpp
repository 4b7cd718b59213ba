/*
 * Joins two tables side by side, row by row, matching them by point index alone. MergeOfOpenFiles
 * checks that both sources are open and builds the merge; ShowSources and BuildMergedTable then
 * work from the same lists of kept element numbers, so the counts shown agree with the table
 * saved. Save builds the table afresh on each call, passes it to the export dialog and reports the
 * outcome. The chosen points MapPoint and ZepPoint affect only the views, not what is saved.
 */
#include "mainwindow/maps/map_merge.h"

#include <algorithm>

#include "core/formatting.h"
#include "geometry/geometry_record.h"
#include "mainwindow/maps/data_export_hook.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

// Matched as prefixes, so a longer name that starts with one of these is left out too.
constexpr const char* kMapLeftOut[] = {"RPMcalc", "SumLong", "Nsteer", "TireSpin"};
constexpr const char* kResultLeftOut[] = {"Right", "Force_", "Third", "Viewing"};
// The largest pages a data array takes: a long lap of many kept names still fits.
constexpr std::int32_t kMergedPageSize = 16000, kMergedLastPage = MaximumLinkLimit;
// The SaveKind given to the export dialog for comma-separated text.
constexpr int kCommaSeparated = 2;

// rfind with position 0 can match only at the start of the name, and case counts: "Force_LF"
// begins with "Force_", but "TireForce_" and "force_LF" do not. N is deduced from the array, so a
// prefix can be added to a list without changing a count.
template <std::size_t N>
bool BeginsWithAny(const std::string& name, const char* const (&prefixes)[N]) {
  return std::any_of(std::begin(prefixes), std::end(prefixes),
                     [&](const char* prefix) { return name.rfind(prefix, 0) == 0; });
}

// The names of a source in element order, "" for an array that holds none.
std::vector<std::string> Names(const tZepRealDataArray& data) {
  std::vector<std::string> names;
  // An array without storage gives no names, so neither kept list nor memo asks it for an element.
  if (!data.pDataArray) return names;
  // GetVectorLength is the number of the last element, not a count, hence the <=: a length of 5
  // gives six names, 0 to 5.
  for (std::int32_t k = 0; k <= data.GetVectorLength(); ++k) names.push_back(data.GetVariableName(k));
  return names;
}

// Fills a source's view: its labels, the running count, and its memo at `point`.
void ShowSource(tZepRealDataArray& data, const std::string& label, int point, int kept, int& count,
                tMergeSourceView& view) {
  view.FileLabel = label;
  view.PointsLabel = std::to_string(data.GetNumberPoints());
  view.ValuesLabel = std::to_string(data.pDataArray ? data.GetVectorLength() : -1);
  // The caller passes the same count to both sources, so the second label includes the first
  // source's names.
  count += kept;
  view.RetainLabel = std::to_string(count);
  // The labels above are already refreshed here; only the memo keeps its earlier lines when the
  // point lies outside the source.
  if (point < 0 || point > data.GetNumberPoints()) return;
  // The memo lists the left-out names as well, so a user can see values that the merged table will
  // not hold.
  const std::vector<std::string> names = Names(data);
  view.Memo.clear();
  for (std::size_t k = 0; k < names.size(); ++k)
    view.Memo.push_back(RealToText10(data.GetVectorValue(point, static_cast<std::int32_t>(k))) + "  " + names[k]);
}

}  // namespace

bool MapChannelLeftOut(const std::string& name) { return BeginsWithAny(name, kMapLeftOut); }
bool ResultLeftOut(const std::string& name) { return BeginsWithAny(name, kResultLeftOut); }

tMapMerge::tMapMerge(const std::string& fileName, const tZepRealDataArray& results, const tZepRealDataArray& map)
    : fileName_(fileName), results_(results), map_(map) {}

// Gives element numbers in ascending order; BuildMergedTable uses them to name the columns and to
// pick the values, which keeps the two in step.
std::vector<int> tMapMerge::KeptMapChannels() const {
  std::vector<int> kept;
  const std::vector<std::string> names = Names(map_);
  for (std::size_t k = 0; k < names.size(); ++k)
    if (!MapChannelLeftOut(names[k])) kept.push_back(static_cast<int>(k));
  return kept;
}

std::vector<int> tMapMerge::KeptResults() const {
  std::vector<int> kept;
  const std::vector<std::string> names = Names(results_);
  for (std::size_t k = 0; k < names.size(); ++k)
    if (!ResultLeftOut(names[k])) kept.push_back(static_cast<int>(k));
  return kept;
}

int tMapMerge::KeptNames() const {
  return static_cast<int>(KeptMapChannels().size() + KeptResults().size());
}

void tMapMerge::ShowSources() {
  // Starts at -1 so that each label gives the last element number the merged table has reached: 10
  // kept channels show 9, and 5 kept results after them show 14.
  int count = -1;
  ShowSource(map_, map_.GetDataName1() + " " + map_.GetDataName2(), MapPoint,
             static_cast<int>(KeptMapChannels().size()), count, MapView);
  ShowSource(results_, fileName_, ZepPoint, static_cast<int>(KeptResults().size()), count, ZepView);
}

bool tMapMerge::BuildMergedTable(tZepRealDataArray& merged) {
  const std::vector<int> mapKept = KeptMapChannels(), resultKept = KeptResults();
  const int names = static_cast<int>(mapKept.size() + resultKept.size());
  // Checked before merged is touched, so a refusal leaves the caller's array as it was. 60
  // channels with 41 results make 101 and pass; one more is refused.
  if (names < 1 || names > kMergeMaximumNames) {
    platform::ShowMessage(
        names < 1 ? "GeoMapMergeUnit:  The map and the results have no values to merge. No file was saved."
                  : platform::Lines({"GeoMapMergeUnit:  The map and the results keep " + std::to_string(names) +
                                         " values, more than the " + std::to_string(kMergeMaximumNames) +
                                         " a data array holds for a point.",
                                     "No file was saved."}),
        platform::MessageKind::Warning);
    return false;
  }
  merged.Done2();
  // Takes the last element number, so 12 names are set up as 11.
  merged.InitVector(names - 1, kMergedPageSize, kMergedLastPage, false);
  // Runs on through both loops, placing the results directly after the channels. The row filled
  // below must keep this order.
  std::int32_t e = 0;
  for (int k : mapKept) merged.NameVariable(e++, map_.GetVariableName(k));
  for (int k : resultKept) merged.NameVariable(e++, results_.GetVariableName(k));
  SaveValuesLabel = std::to_string(merged.GetVectorLength());
  // Both are last point numbers. With 100 and 80 the table gets points 0 to 80; a negative last
  // stores no rows.
  const int last = std::min(map_.GetNumberPoints(), results_.GetNumberPoints());
  // Sized for a whole source point, left-out elements included, because the kept numbers index
  // into the full vector.
  std::vector<double> mapRow(static_cast<std::size_t>(map_.pDataArray ? map_.GetVectorLength() + 1 : 0));
  std::vector<double> resultRow(static_cast<std::size_t>(results_.pDataArray ? results_.GetVectorLength() + 1 : 0));
  std::vector<double> row(static_cast<std::size_t>(names));
  for (int j = 0; j <= last; ++j) {
    map_.GetVector(j, mapRow);
    results_.GetVector(j, resultRow);
    std::size_t at = 0;
    for (int k : mapKept) row[at++] = mapRow[static_cast<std::size_t>(k)];
    for (int k : resultKept) row[at++] = resultRow[static_cast<std::size_t>(k)];
    merged.StoreNextVector(row);
  }
  SavePointsLabel = std::to_string(merged.GetNumberPoints());
  return true;
}

bool tMapMerge::Save(const std::string& fileName) {
  tZepRealDataArray merged;
  if (!BuildMergedTable(merged)) return false;
  tDataExportRequest request;
  request.FileName = fileName;
  request.SaveKind = kCommaSeparated;
  request.Data = merged;
  const bool shown = ShowDataExportDialog(request);
  // Released only after the dialog has returned, since the request was given this table to write.
  merged.Done2();
  if (shown && request.FileSaved)
    platform::ShowMessage("GeoMapMergeUnit:  " + request.FileName + " was successfully saved");
  else
    platform::ShowMessage("GeoMapMergeUnit:  No file \"" + request.FileName + "\" was saved.");
  // A dialog that was not shown and one that ended without saving both count as not saved.
  return shown && request.FileSaved;
}

std::unique_ptr<tMapMerge> MergeOfOpenFiles() {
  auto& st = MainWindowState;
  // nGeoFeature numbers the files from 1, so it must lie between 1 and nGeoFiles before GeoFile is
  // called with it.
  if (st.nGeoFiles < 1 || st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) {
    platform::ShowMessage("RazOvuva  You must open a Geometry file before merging data");
    return nullptr;
  }
  if (!st.MapOpen || !st.Map) {
    platform::ShowMessage("RazOvuva  You must open a Map file before merging data");
    return nullptr;
  }
  const TSuspensionGeometryRecord& g = st.GeoFile(st.nGeoFeature).Geometry();
  // Stands in for a file that has no results yet, so the merge can still be made and its views
  // shown.
  const tZepRealDataArray noResults;
  return std::make_unique<tMapMerge>(g.Suspension_File_Name, g.tResults ? *g.tResults : noResults,
                                     st.Map->MapData());
}
