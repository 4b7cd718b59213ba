// The table of values and the data graphs as a user drives them: ride positions of the
// double A-arm car computed one by one fill one row each, whose camber is the stored
// result and whose comma-separated export reads back with the same numbers; a ride
// sweep from the Compute menu draws one point per position; the View menu's table
// commands and the user-table file.

#include <algorithm>
#include <cmath>
#include <sstream>
#include <QAction>
#include <QTableWidget>

#include "core/data_array.h"
#include "geometry/geometry_record.h"
#include "mainwindow/results/data_graphs.h"
#include "mainwindow/results/table_of_values.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/recording_canvas.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;
using testing_support::Type;

namespace {

constexpr int kRide = 0, kCamberRight = 3;
// Table 1's columns: 1 ride, 4 right camber.
constexpr int kRideColumn = 1, kCamberColumn = 4;

// The records of comma-separated text as a spreadsheet reads them: fields between double
// quotes may hold commas and line breaks, and a quote written twice is one quote.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
  std::vector<std::vector<std::string>> records(1);
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') field += c;
      else if (i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
      else quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      records.back().push_back(std::move(field));
      field.clear();
    } else if (c == '\n') {
      records.back().push_back(std::move(field));
      field.clear();
      records.emplace_back();
    } else if (c != '\r') {
      field += c;
    }
  }
  if (!field.empty() || !records.back().empty()) records.back().push_back(field);
  if (records.back().empty()) records.pop_back();
  return records;
}

class TableWindowTest : public MainWindowTest {
protected:
  std::unique_ptr<TMainForm> OpenCar() {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
    EXPECT_EQ(MainWindowState.nGeoFiles, 1);
    messages->log.clear();
    return window;
  }
  tZepRealDataArray& Results() { return *MainWindowState.GeoFile(1).Geometry().tResults; }
  double Stored(int point, int element) { return Results().GetVectorValue(point, element); }
};

TEST_F(TableWindowTest, EachComputedRidePositionAddsARowOfItsStoredResultsAndTheCsvReadsBackTheSame) {
  auto window = OpenCar();
  Run(*window, "ViewTable1");
  EXPECT_TRUE(MainWindowState.Display.TableShown);
  ASSERT_EQ(TableOfValues.Entries(), 1);
  std::vector<double> ride, camber;
  for (int k = 0; k < 9; ++k) {
    MainWindowState.Compute.Ride = -2.0 + 0.5 * k;
    Click(*window, "ComputeButton");
    const int last = Results().GetNumberPoints();
    ride.push_back(Stored(last, kRide));
    camber.push_back(Stored(last, kCamberRight));
  }
  ASSERT_EQ(TableOfValues.Entries(), 10);
  EXPECT_GT(std::fabs(camber.back() - camber.front()), 0.1);
  for (int k = 0; k < 9; ++k) {
    const int row = 9 - k;  // the newest entry is row 1
    EXPECT_NEAR(std::stod(TableOfValues.Cell(kRideColumn, row)), -2.0 + 0.5 * k, 5e-4) << k;
    EXPECT_NEAR(std::stod(TableOfValues.Cell(kCamberColumn, row)), camber[static_cast<std::size_t>(k)], 5e-4) << k;
  }
  // The grid shows the cells.
  auto* grid = qobject_cast<QTableWidget*>(window->ControlWidget("TableStringGrid"));
  ASSERT_NE(grid, nullptr);
  ASSERT_NE(grid->item(1, kCamberColumn), nullptr);
  EXPECT_EQ(grid->item(1, kCamberColumn)->text().toStdString(), TableOfValues.Cell(kCamberColumn, 1));

  // A heading with a quote and a comma stays one field.
  TableLayouts.StandardTable[kCamberColumn].Name = "Cam \"R\", x";
  GEOcomputeTable();
  const std::string file = folder.File("table.csv");
  ASSERT_EQ(SaveTableText(file, true, true), 12);
  const auto records = ReadCsv(testing_support::ReadWholeFile(file));
  ASSERT_EQ(records.size(), 12u);
  const std::vector<std::string>& heading = records[0];
  ASSERT_GT(heading.size(), static_cast<std::size_t>(kCamberColumn));
  // The units stand in the headings.
  EXPECT_EQ(heading[kCamberColumn], "Cam \"R\", x (deg)");
  EXPECT_EQ(heading[kRideColumn].substr(heading[kRideColumn].size() - 5), " (in)");
  // Oldest first: the entry of the table's restart, the nine positions, the entry added above.
  for (int k = 0; k < 9; ++k) {
    const std::vector<std::string>& fields = records[static_cast<std::size_t>(k) + 2];
    ASSERT_EQ(fields.size(), heading.size()) << k;
    EXPECT_NEAR(std::stod(fields[kRideColumn]), ride[static_cast<std::size_t>(k)], 5e-4) << k;
    EXPECT_NEAR(std::stod(fields[kCamberColumn]), camber[static_cast<std::size_t>(k)], 5e-4) << k;
  }
}

TEST_F(TableWindowTest, TheTableMenusCommaSeparatedItemIsEnabledWithAFileAndSavesThroughItsDialog) {
  auto window = OpenCar();
  Run(*window, "ViewTable1");
  QAction* item = window->Command("TableSaveASCIIcommaMenu");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());
  const std::string file = folder.File("saved.csv");
  messages->answers = {platform::Answer::Yes, platform::Answer::No};  // oldest first, every column
  RunWithFile(*window, "TableSaveASCIIcommaMenu", file);
  const auto records = ReadCsv(testing_support::ReadWholeFile(file));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0][kCamberColumn], TableHeading(kCamberColumn));
  EXPECT_EQ(messages->Messages().back(), platform::Lines({"Saved Table as " + file, "with 2 lines."}));
}

TEST_F(TableWindowTest, ARideSweepDrawsOnePointPerPositionAtThePixelOfTheGraphsScale) {
  auto window = OpenCar();
  Run(*window, "ViewScreenData");
  ASSERT_EQ(MainWindowState.CurrentDataPanels, 1);
  MainWindowState.DataGraphVariables[0] = kCamberRight;
  {
    ScopedFormScript script([](QDialog& form) {
      Type(form, "RideStartEdit", "-2");
      Type(form, "RideFinishEdit", "2");
      Type(form, "RideDeltaEdit", "0.5");
      Click(form, "ComputeButton");
    });
    Run(*window, "ComputeRideMenu");
  }
  ASSERT_EQ(MainWindowState.CurrentDataLast, 8);
  // One graph is shown: it can be printed, the second cannot.
  EXPECT_TRUE(window->Command("GraphPrint1menu")->isEnabled());
  EXPECT_FALSE(window->Command("GraphPrint2menu")->isEnabled());
  EXPECT_FALSE(DataGraphPrintable(2));
  EXPECT_EQ(messages->Messages().back(), "You must create a Data2 variable before printing.");

  struct CurveCanvas : platform::RecordingCanvas {
    CurveCanvas() : RecordingCanvas(300, 150) {}
    std::vector<std::vector<platform::CanvasPoint>> curves;
    void Polyline(std::span<const platform::CanvasPoint> points) override {
      curves.emplace_back(points.begin(), points.end());
    }
  } canvas;
  DrawDataGraph(1, canvas);
  ASSERT_EQ(canvas.curves.size(), 1u);
  ASSERT_EQ(canvas.curves[0].size(), 9u);
  double yMin = 1e9, yMax = -1e9;
  for (int k = 0; k <= 8; ++k) {
    yMin = std::min(yMin, Stored(k, kCamberRight));
    yMax = std::max(yMax, Stored(k, kCamberRight));
  }
  const int my = 2 * canvas.TextHeight("X") + 5;
  for (int k = 0; k <= 8; ++k) {
    const platform::CanvasPoint expected{
        static_cast<int>(std::lround(10 + (Stored(k, kRide) + 2.0) * (300 - 20) / 4.0)),
        static_cast<int>(std::lround(my + (yMax - Stored(k, kCamberRight)) * (150 - 2 * my) / (yMax - yMin)))};
    EXPECT_EQ(canvas.curves[0][static_cast<std::size_t>(k)], expected) << k;
  }
}

TEST_F(TableWindowTest, TheViewMenusTableCommands) {
  auto window = OpenCar();
  // A standard table chosen while the table is hidden shows it with one entry.
  Run(*window, "ViewTable2");
  EXPECT_TRUE(MainWindowState.Display.TableShown);
  EXPECT_EQ(MainWindowState.Display.TableNumber, 2);
  EXPECT_EQ(TableOfValues.Entries(), 1);
  EXPECT_EQ(TableOfValues.Cell(0, 0), "Table #2");
  EXPECT_TRUE(window->Command("ViewTable2")->isChecked());
  Run(*window, "ViewTableSizeLarge");
  EXPECT_EQ(MainWindowState.Display.TableHeight, 240);
  Run(*window, "ViewTableHide");
  EXPECT_FALSE(MainWindowState.Display.TableShown);
  EXPECT_EQ(MainWindowState.Display.TableNumber, 0);

  // The user-table file: Save waits for one; Save As appends the extension.
  EXPECT_FALSE(window->Command("ViewTableDesignSave")->isEnabled());
  Run(*window, "ViewTableDesignNew");
  EXPECT_TRUE(MainWindowState.Display.DesignTablesOpen);
  RunWithFile(*window, "ViewTableDesignSaveAs", folder.File("mine"));
  EXPECT_TRUE(testing_support::ReadWholeFile(folder.File("mine.tbl")).starts_with("VEMO_TBL_FILE_01"));
  EXPECT_EQ(MainWindowState.RecentFiles.Table.GetFilename(1), folder.File("mine.tbl"));
  Run(*window, "ViewTableDesignClose");
  EXPECT_FALSE(MainWindowState.Display.DesignTablesOpen);
  Run(*window, "ViewTableDesignFile4");  // an empty entry does nothing
  EXPECT_FALSE(MainWindowState.Display.DesignTablesOpen);
  Run(*window, "ViewTableDesignFile1");
  EXPECT_TRUE(MainWindowState.Display.DesignTablesOpen);

  // Items waiting for windows not built yet are disabled and say why.
  for (const char* name : {"ViewTableZEPplot", "ViewTableDialog", "ViewTableEdit1", "ViewTableDesignTotalEdit"}) {
    QAction* item = window->Command(name);
    ASSERT_NE(item, nullptr) << name;
    EXPECT_FALSE(item->isEnabled()) << name;
    EXPECT_FALSE(item->toolTip().isEmpty()) << name;
  }
}

}  // namespace

// Straight ahead a car has no Ackermann, whatever toe its ride gives the wheels: the table
// and the results listing say N/A, never a percentage divided by almost nothing; steered,
// it is a percentage again.
TEST_F(TableWindowTest, StraightAheadTheAckermannIsNotAvailableAndSteeredItIsAPercentage) {
  constexpr int kAckermannColumn = 7;
  auto window = OpenCar();
  Run(*window, "ViewTable1");
  const auto ackermann = [&](double ride, double steer) {
    MainWindowState.Compute.Ride = ride;
    MainWindowState.Compute.Steer = steer;
    Click(*window, "ComputeButton");
    return TableOfValues.Cell(kAckermannColumn, 1);
  };
  for (const double ride : {0.0, 1.0, -2.0}) {
    EXPECT_EQ(ackermann(ride, 0.0), "       N/A") << ride;
    tListingLines listing;
    MainWindowState.GeoFile(1).ShowSuspension(4, listing);
    const auto line =
        std::ranges::find_if(listing, [](const std::string& l) { return l.find("Ackerman") != std::string::npos; });
    ASSERT_NE(line, listing.end());
    EXPECT_TRUE(line->ends_with("N/A")) << *line;
  }
  const double steered = std::stod(ackermann(1.0, 1.0));
  EXPECT_LT(std::fabs(steered), 1000.0);
  EXPECT_TRUE(messages->log.empty());
}
