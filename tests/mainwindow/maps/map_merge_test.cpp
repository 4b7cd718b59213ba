// The merge of a track map with computed results: which names are kept, how many rows
// the merged table has, what the chosen points show, and the refusals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/maps/data_export_hook.h"
#include "mainwindow/maps/map_merge.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"

using platform::ScopedScriptedMessages;

namespace {

// An array of the named channels; point p holds 100 × p + the channel's index.
tZepRealDataArray Source(const std::vector<std::string>& names, int points) {
  tZepRealDataArray data;
  data.InitVector(static_cast<std::int32_t>(names.size()) - 1, 8000, 20, false);
  for (std::size_t k = 0; k < names.size(); ++k) data.NameVariable(static_cast<std::int32_t>(k), names[k]);
  std::vector<double> row(names.size());
  for (int p = 0; p < points; ++p) {
    for (std::size_t k = 0; k < row.size(); ++k) row[k] = 100.0 * p + static_cast<double>(k);
    data.StoreNextVector(row);
  }
  return data;
}

const std::vector<std::string> kMapNames = {"Distance", "RPMcalc", "Speed", "SumLong2", "Nsteer", "TireSpin", "LF_Trav"};
const std::vector<std::string> kResultNames = {"Camber_R", "Right_Lo", "Force_1", "Third_Sp", "Viewing", "ToeSteer"};

// The export dialog as the merge sees it: it keeps what it was handed and answers saved.
class MapMergeTest : public ::testing::Test {
protected:
  MapMergeTest()
      : previous_(InstallDataExportDialog([this](tDataExportRequest& request) {
          ++shown;
          handed = request.Data;
          kind = request.SaveKind;
          request.FileSaved = saved;
        })) {}
  ~MapMergeTest() override { InstallDataExportDialog(previous_); }

  ScopedScriptedMessages messages;
  tZepRealDataArray handed;
  int shown = 0, kind = -1;
  bool saved = true;

private:
  tDataExportDialog previous_;
};

std::vector<std::string> NamesOf(const tZepRealDataArray& data) {
  std::vector<std::string> names;
  for (std::int32_t k = 0; k <= data.GetVectorLength(); ++k) names.push_back(data.GetVariableName(k));
  return names;
}

}  // namespace

TEST_F(MapMergeTest, TwentyMapPointsWithFiftyResultsGiveTwentyRowsOfTheKeptNames) {
  tMapMerge merge("front.gem", Source(kResultNames, 50), Source(kMapNames, 20));
  EXPECT_EQ(merge.Caption(), "Merge Map and ZEP front.gem");
  ASSERT_TRUE(merge.Save("/tmp/merged.csv"));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(NamesOf(handed), (std::vector<std::string>{"Distance", "Speed", "LF_Trav", "Camber_R", "ToeSteer"}));
  ASSERT_EQ(handed.GetNumberPoints(), 19);
  // Point j joins map point j and result point j.
  std::vector<double> row(5);
  handed.GetVector(19, row);
  EXPECT_EQ(row, (std::vector<double>{1900.0, 1902.0, 1906.0, 1900.0, 1905.0}));
  EXPECT_EQ(merge.SaveValuesLabel, "4");
  EXPECT_EQ(merge.SavePointsLabel, "19");
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"GeoMapMergeUnit:  /tmp/merged.csv was successfully saved"});
}

TEST_F(MapMergeTest, TheViewsCountTheKeptNamesAndShowTheChosenPoints) {
  tMapMerge merge("front.gem", Source(kResultNames, 50), Source(kMapNames, 20));
  merge.ShowSources();
  EXPECT_EQ(merge.MapView.PointsLabel, "19");
  EXPECT_EQ(merge.MapView.ValuesLabel, "6");
  EXPECT_EQ(merge.MapView.RetainLabel, "2");  // three kept map channels, counted from -1
  EXPECT_EQ(merge.ZepView.RetainLabel, "4");  // the merged table's last element
  EXPECT_EQ(merge.ZepView.FileLabel, "front.gem");
  ASSERT_EQ(merge.MapView.Memo.size(), kMapNames.size());  // every channel, kept or not
  EXPECT_EQ(merge.MapView.Memo[1], "     1.000  RPMcalc");
  merge.ZepPoint = 49;
  merge.MapPoint = 20;  // beyond the map: its memo stays as it was
  merge.ShowSources();
  EXPECT_EQ(merge.ZepView.Memo[5], "  4905.000  ToeSteer");
  EXPECT_EQ(merge.MapView.Memo[1], "     1.000  RPMcalc");
  EXPECT_EQ(merge.ZepView.RetainLabel, "4");
}

TEST_F(MapMergeTest, AnEmptySourceGivesNoRowsAndAnUnsavedFileIsSaidSo) {
  saved = false;
  tMapMerge merge("front.gem", Source(kResultNames, 0), Source(kMapNames, 20));
  EXPECT_FALSE(merge.Save("lap.csv"));
  EXPECT_EQ(handed.GetNumberPoints(), -1);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"GeoMapMergeUnit:  No file \"lap.csv\" was saved."});
}

TEST_F(MapMergeTest, MoreThan101KeptNamesAreRefusedWithAMessage) {
  std::vector<std::string> results;
  for (int k = 0; k < 80; ++k) results.push_back("R" + std::to_string(k));
  std::vector<std::string> map;
  for (int k = 0; k < 22; ++k) map.push_back("M" + std::to_string(k));
  tMapMerge merge("front.gem", Source(results, 5), Source(map, 5));
  EXPECT_EQ(merge.KeptNames(), 102);
  EXPECT_FALSE(merge.Save("lap.csv"));
  EXPECT_EQ(shown, 0);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_NE(messages->Messages()[0].find("102 values"), std::string::npos);
  map.pop_back();  // 101 fit
  tMapMerge fits("front.gem", Source(results, 5), Source(map, 5));
  EXPECT_TRUE(fits.Save("lap.csv"));
  EXPECT_EQ(handed.GetVectorLength(), 100);
}

TEST_F(MapMergeTest, TheOpenerNeedsAGeometryFileAndAMap) {
  EXPECT_EQ(MergeOfOpenFiles(), nullptr);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"RazOvuva  You must open a Geometry file before merging data"});
}
