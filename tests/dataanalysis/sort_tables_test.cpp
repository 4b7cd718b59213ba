// The sorted tables of a computed file: the order of a sort both ways and on two keys, the
// band that keeps positions, the table's limits, the refusals, and the standard sort of
// the double A-arm car's ride x roll grid, whose display array feeds the contour plot.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/formatting.h"
#include "dataanalysis/contour_fit.h"
#include "dataanalysis/sort_tables.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"
#include "tests/support/temp_folder.h"

namespace {

// A source of the named elements, one point per row.
void Fill(tZepRealDataArray& data, const std::vector<std::string>& names, const std::vector<std::vector<double>>& rows) {
  data.InitVector(static_cast<std::int32_t>(names.size()) - 1, 4000, 20, true);
  for (std::size_t k = 0; k < names.size(); ++k) data.NameVariable(static_cast<std::int32_t>(k), names[k]);
  for (const auto& row : rows) data.StoreNextVector(row);
}

class SortTablesTest : public ::testing::Test {
protected:
  ~SortTablesTest() override { tables.Source.Done2(); }
  platform::ScopedScriptedMessages messages;
  tSortTables tables;
};

TEST_F(SortTablesTest, EqualKeysKeepTheOrderOfTheirPointsEitherWay) {
  // Points 3, 5 and 7 are in the band of Keep; their first values are 2, 1 and 2.
  std::vector<std::vector<double>> rows(8, {9.0, 0.0, 1.0});
  rows[5] = {1.0, 0.0, 0.0};
  rows[3] = {2.0, 0.0, 0.0};
  rows[7] = {2.0, 0.0, 0.0};
  Fill(tables.Source, {"First", "Second", "Keep"}, rows);
  tables.Reset();
  tables.FirstSortVar = 0;
  tables.Discriminate = true;
  tables.DiscrimVar = 2;  // the default band -0.001 to 0.001 keeps the zeros
  ASSERT_TRUE(tables.SortPoints());
  EXPECT_EQ(tables.SortIndex, (std::vector<std::int32_t>{5, 3, 7}));
  EXPECT_EQ(tables.ValidText, "3 points.");
  tables.Increasing = false;
  tables.SortPoints();
  EXPECT_EQ(tables.SortIndex, (std::vector<std::int32_t>{3, 7, 5}));
  // The bounds are inclusive.
  tables.DiscrimMin = 1.0;
  tables.DiscrimMax = 1.0;
  tables.SortPoints();
  EXPECT_EQ(tables.SortIndex.size(), 5u);
  tables.DiscrimMin = 5.0;
  tables.DiscrimMax = 6.0;
  tables.SortPoints();
  EXPECT_EQ(tables.ValidText, "No points");
}

TEST_F(SortTablesTest, TheSecondKeyOverridesAFirstDifferenceBelowAThousandthOfIt) {
  Fill(tables.Source, {"Ride", "Roll"}, {{1.0, 3.0}, {1.0, -3.0}, {1.002, -3.0}, {0.9995, 2.0}});
  tables.Reset();
  ASSERT_TRUE(tables.StandardSort());
  // Keys ride + roll / 1000: 1.003, 0.997, 0.999, 1.0015.
  EXPECT_EQ(tables.SortIndex, (std::vector<std::int32_t>{1, 2, 3, 0}));
}

TEST_F(SortTablesTest, TheTableShowsTenColumnsAndAHundredRowsWhileTheArrayKeepsAll) {
  std::vector<std::string> names;
  for (int k = 0; k < 12; ++k) names.push_back("V" + std::to_string(k));
  std::vector<std::vector<double>> rows;
  for (int p = 0; p < 150; ++p) {
    std::vector<double> row;
    for (int k = 0; k < 12; ++k) row.push_back(k == 3 ? 150.0 - p : p + k * 0.5);
    rows.push_back(row);
  }
  Fill(tables.Source, names, rows);
  tables.Reset();
  tables.FirstSortVar = 3;
  ASSERT_TRUE(tables.SortPoints());
  std::vector<std::string> selected{"Nothing"};
  selected.insert(selected.end(), names.begin(), names.end());
  ASSERT_TRUE(tables.CollectTableColumns(selected));
  EXPECT_EQ(tables.TableColumns.size(), 10u);
  EXPECT_EQ(tables.ColumnNames.front(), "V0");
  EXPECT_EQ(tables.TableRows, 100);
  EXPECT_EQ(tables.Cells[3][0], "   1.000");  // V3 increasing: its smallest value first
  EXPECT_EQ(tables.Cells[0][0], " 149.000");
  ASSERT_TRUE(tables.BuildSortedArray());
  EXPECT_EQ(tables.SortedArray.GetNumberPoints(), 149);
  // The sort variable moves to element 0; the others follow in their order.
  EXPECT_EQ(tables.SortedArray.GetVariableName(0), "V3");
  EXPECT_EQ(tables.SortedArray.GetVariableName(1), "V0");
  EXPECT_EQ(tables.SortedArray.GetVariableName(4), "V4");
  EXPECT_EQ(tables.SortedArray.GetVectorValue(0, 0), 1.0);
  EXPECT_EQ(tables.SortedArray.GetVectorValue(0, 1), 149.0);
}

TEST_F(SortTablesTest, RefusalsAreSaidAndChangeNothing) {
  Fill(tables.Source, {"Ride", "Roll"}, {{1.0, 0.0}, {2.0, 0.0}});
  tables.Reset();
  EXPECT_FALSE(tables.SortPoints());
  EXPECT_FALSE(tables.Sorted);
  EXPECT_FALSE(tables.BuildSortedArray());
  tables.FirstSortVar = tables.FindVariable("Nothing");
  EXPECT_EQ(tables.FirstSortVar, -1);
  tables.FirstSortVar = tables.FindVariable("Ride");
  ASSERT_TRUE(tables.SortPoints());
  EXPECT_FALSE(tables.CollectTableColumns({}));
  EXPECT_FALSE(tables.CollectTableColumns({"Nothing", "Else"}));
  EXPECT_EQ(messages->Messages(),
            (std::vector<std::string>{"Must choose a first sort variable.", "Must choose a first sort variable.",
                                      "You must select variables to place in table.",
                                      "You must define variables to go in table"}));
  // A source of more than 80 elements is beyond the display array.
  tSortTables wide;
  std::vector<std::string> names;
  for (int k = 0; k <= 80; ++k) names.push_back("W" + std::to_string(k));
  Fill(wide.Source, names, {std::vector<double>(81, 1.0)});
  wide.FirstSortVar = 0;
  wide.SortPoints();
  EXPECT_FALSE(wide.BuildSortedArray());
  EXPECT_FALSE(wide.SortedBuilt);
  EXPECT_EQ(messages->Messages().back(),
            "SortTable  SortedZEPnumV=80 limit 79\nNotify the programmer to increase the limit in SortTable");
  wide.Source.Done2();
}

TEST_F(SortTablesTest, TheDoubleAarmGridSortsToRideAndRollAndItsContourCellsShowTheStoredCamber) {
  struct tGridLimits : tMainWindowHooks {
    bool GetIterationLimits(int, TSuspensionGeometryRecord& g, int& order) override {
      g.Ride_Start = -1.0;
      g.Ride_Finish = 1.0;
      g.Ride_Delta = 1.0;
      g.Roll_Start = -2.0;
      g.Roll_Finish = 2.0;
      g.Roll_Delta = 2.0;
      order = -1;
      return true;
    }
  } limits;
  InstallSolver();
  MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem";
  ASSERT_TRUE(LoadGeometryFile(false, limits));
  auto& c = MainWindowState.Compute;
  c.CurrentCompute = c.DefaultCompute = c.CurrentCompCheck = 1;
  c.PreviousCompute = 1;
  c.CurrentCompute = 9;  // the ride x roll grid
  GEOiterateCompute(true, limits);
  auto& results = *MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry().tResults;
  // Nine grid positions and the static one the run ends with.
  ASSERT_EQ(results.GetNumberPoints(), 9);

  tables.Source = results;
  tables.Reset();
  ASSERT_TRUE(tables.StandardSort());
  ASSERT_TRUE(tables.BuildSortedArray());
  tZepRealDataArray& sorted = tables.SortedArray;
  EXPECT_EQ(sorted.GetVariableName(0), "Ride");
  EXPECT_EQ(sorted.GetVariableName(1), "Roll");
  for (std::int32_t p = 1; p <= 9; ++p) {
    const double ride0 = sorted.GetVectorValue(p - 1, 0), roll0 = sorted.GetVectorValue(p - 1, 1);
    const double ride = sorted.GetVectorValue(p, 0), roll = sorted.GetVectorValue(p, 1);
    EXPECT_TRUE(ride > ride0 + 0.5 || (std::abs(ride - ride0) < 1e-9 && roll >= roll0)) << p;
  }

  tContourFit contour;
  contour.Data = sorted;
  contour.Activate();
  contour.FitVariable = contour.FindVariable("Camber_R");
  ASSERT_GE(contour.FitVariable, 2);
  contour.ContourMode = true;
  platform::RecordingCanvas canvas(600, 400);
  contour.DrawPlot(600, 400, canvas);
  const auto texts = canvas.Texts();
  // Each grid point's cell shows the camber the solver stored at that ride and roll.
  for (std::int32_t p = 0; p <= results.GetNumberPoints(); ++p) {
    const std::string camber = RealToTrimmedText10(results.GetVectorValue(p, FindSortVariable(results, "Camber_R")));
    EXPECT_NE(std::find(texts.begin(), texts.end(), camber), texts.end()) << p << " " << camber;
  }
}

}  // namespace
