#pragma once
// The merge of the open track map with the current file's results: point j of the
// merged table holds the kept channels of map point j and then the kept results of
// result point j, for as many points as both have. Some map channels and some results
// are always left out. The user may look at any one point of each source before the
// table is saved as comma-separated text through the data export dialog. The sources
// are copies that share the points of the map and the file; the merge only reads them.

#include <memory>
#include <string>
#include <vector>

#include "core/data_array.h"

// The names a merge leaves out: those that begin with one of these.
bool MapChannelLeftOut(const std::string& name);
bool ResultLeftOut(const std::string& name);

// A data array holds at most 101 values a point: a merge of more kept names is refused.
inline constexpr int kMergeMaximumNames = 101;

// What one source shows: its file, its last point and element, the running count of
// kept names after it, and the values of its chosen point.
struct tMergeSourceView {
  std::string FileLabel, PointsLabel, ValuesLabel, RetainLabel;
  std::vector<std::string> Memo;
};

class tMapMerge {
public:
  tMapMerge(const std::string& fileName, const tZepRealDataArray& results, const tZepRealDataArray& map);

  std::string Caption() const { return "Merge Map and ZEP " + fileName_; }
  // The point shown of each source; a point outside the source leaves its memo as it was.
  int MapPoint = 0, ZepPoint = 0;
  tMergeSourceView MapView, ZepView;
  std::string SaveValuesLabel, SavePointsLabel;

  // Refreshes both views from the chosen points.
  void ShowSources();
  // The number of kept names of both sources.
  int KeptNames() const;
  // Builds the merged table (emptied first); false, said once, when it cannot hold the
  // kept names (none, or more than 101).
  bool BuildMergedTable(tZepRealDataArray& merged);
  // Builds the table and hands it to the export dialog as comma-separated text under
  // `fileName`; says whether the file was saved. False when nothing was written.
  bool Save(const std::string& fileName);

private:
  std::vector<int> KeptMapChannels() const;
  std::vector<int> KeptResults() const;

  std::string fileName_;
  tZepRealDataArray results_, map_;
};

// The merge of the current file's results with the open map; null, with the reason
// said, when no geometry file or no map is open.
std::unique_ptr<tMapMerge> MergeOfOpenFiles();
