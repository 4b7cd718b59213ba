// The analysis window's menu rules over its menu tables: the menu level, the items of the
// variables, the sieve and the files, the form sizes, and the prepared plots.

#include <gmock/gmock.h>

#include <set>

#include "core/formatting.h"
#include "dataanalysis/zep_menu_table.h"
#include "dataanalysis/zep_menus.h"
#include "tests/dataanalysis/zep_fixture.h"

using ::testing::IsEmpty;
using zep_fixture::Logged;
using zep_fixture::ZepTest;

namespace {

// The number in a name is the variable's index: Names(8) gives Distance as 0 and CH1 to CH7. A
// caption with CH5 therefore proves that variable 5 was used.
std::vector<std::string> Names(int count) {
  std::vector<std::string> names{"Distance"};
  for (int k = 1; k < count; ++k) names.push_back("CH" + std::to_string(k));
  return names;
}

// Runs the menu rules on recording items instead of a real window. The rules write visibility,
// check marks and captions by item name, and the tests read them back through Item().
class ZepMenusTest : public ZepTest {
protected:
  // Every rule run as the window runs them after a command.
  void Prepare(const tWindowFacts& window = {1024, 740}) {
    PrepareVariableMenus(items);
    PrepareFileMenus(items, window);
    PrepareColorMenu(items);
  }
  // at() throws for a name that no rule has set, so a misspelled or forgotten item fails the test
  // instead of passing as hidden.
  const platform::RecordingMenuItem& Item(const std::string& name) { return items.All().at(name); }

  // Keeps its items from one Prepare() to the next within a test, so a rule must also clear what
  // it set before, such as a check mark.
  tRecordedMenuItems items;
};

TEST_F(ZepMenusTest, EveryItemTheRulesSetIsInTheMenuTables) {
  std::set<std::string> table;
  for (const auto menus : {ZepMenuTable(), ZepPopupMenuTable()})
    for (const tMenuEntry& entry : menus) {
      // Entries without a name cannot be looked up, and a second one would be counted as a
      // duplicate.
      if (!*entry.Name) continue;
      // Names must be unique across both tables together, because the rules address an item by its
      // name alone.
      EXPECT_TRUE(table.insert(entry.Name).second) << "twice: " << entry.Name;
    }
  // Twelve variables, three files, both menu levels and colouring by variable bring in items that
  // a plain start may leave unset. An item missing from the tables is found only if some rule sets
  // it here.
  auto file = Logged(Names(12), 3, [](int, int p) { return p; });
  Start({file.get(), file.get(), file.get()});
  AnalysisState.Window.FullMenu = AnalysisState.Window.ExtraMenu = true;
  AnalysisState.Settings.ColorByVariable = 2;
  Prepare();
  // Prepare() does not cover the prepared plots, so their nine items are set separately.
  for (std::int32_t n = 1; n <= 9; ++n) SetPreparedPlotItem("T|x", n, items);
  std::vector<std::string> unknown;
  for (const auto& [name, item] : items.All())
    if (!table.contains(name)) unknown.push_back(name);
  EXPECT_THAT(unknown, IsEmpty());
}

TEST_F(ZepMenusTest, TheQuickMenuHidesTheFullMenusAndTheVariableItems) {
  auto file = Logged(Names(12), 3, [](int, int p) { return p; });
  Start({file.get()});
  Prepare();
  for (const char* menu : {"EditMenu", "DataMenu", "PlotMenu", "ExportMenu", "JunkMenu"})
    EXPECT_FALSE(Item(menu).Visible()) << menu;
  // Variable 1 exists, so it is the menu level that hides its item here.
  EXPECT_FALSE(Item("View01").Visible());
  EXPECT_FALSE(Item("YaxisZoomVertical").Visible());
  AnalysisState.Window.FullMenu = true;
  Prepare();
  for (const char* menu : {"EditMenu", "DataMenu", "PlotMenu", "ExportMenu"}) EXPECT_TRUE(Item(menu).Visible()) << menu;
  // FullMenu alone does not bring up this menu.
  EXPECT_FALSE(Item("JunkMenu").Visible());
  EXPECT_TRUE(Item("YaxisZoomVertical").Visible());
  EXPECT_TRUE(Item("UtilityFullMenuFullMenu").Checked());
}

TEST_F(ZepMenusTest, VariableItemsNameTheirVariableAndExistOnlyForVariablesThereAre) {
  auto eight = Logged(Names(8), 3, [](int, int p) { return p; });
  Start({eight.get()});
  AnalysisState.Window.FullMenu = true;
  Prepare();
  EXPECT_TRUE(Item("View07").Visible());
  EXPECT_FALSE(Item("View08").Visible());  // variables 0 to 7
  EXPECT_FALSE(Item("ViewFeature").Visible());
  EXPECT_EQ(Item("View05").Caption(), "&5 Graph by CH5");
  EXPECT_EQ(Item("View00").Caption(), "&0 Graph by Distance");
  EXPECT_EQ(Item("ViewSieveVar3").Caption(), "&3 CH3");
  EXPECT_TRUE(Item("ViewGraphPoints").Checked());

  // With more than ten variables some have no numbered item, and ViewFeature appears. The feature
  // variable 4 does have one, so the item is shown but disabled.
  auto twelve = Logged(Names(12), 3, [](int, int p) { return p; });
  Start({twelve.get()});
  AnalysisState.Window.FullMenu = true;
  AnalysisState.Variables.FeatureVar = 4;
  // Variable 0 is a real choice for the sieve and not a mark for "none": its own item is checked
  // and ViewSieveNo is not.
  AnalysisState.Plot.SieveVar = 0;
  Prepare();
  EXPECT_TRUE(Item("ViewFeature").Visible());
  EXPECT_EQ(Item("ViewFeature").Caption(), "F&eature: CH4");
  EXPECT_FALSE(Item("ViewFeature").Enabled());  // variables 0 to 9 have their own items
  EXPECT_TRUE(Item("ViewSieveVar0").Checked());
  for (int k = 1; k <= 9; ++k) EXPECT_FALSE(Item("ViewSieveVar" + std::to_string(k)).Checked()) << k;
  EXPECT_FALSE(Item("ViewSieveNo").Checked());
  EXPECT_TRUE(Item("ViewSieveAbove").Checked());
}

TEST_F(ZepMenusTest, FileItemsFollowTheAttachedFiles) {
  auto file = Logged(Names(3), 3, [](int, int p) { return p; });
  file->data.SetDataNames("Lap3.vmd", "Warm-up", "", "");
  Start({file.get()});
  AnalysisState.Window.FullMenu = true;
  Prepare();
  // With a single file there is nothing to choose between, so the choosing items are hidden and
  // each export offers its "One" item in place of the numbered ones.
  EXPECT_FALSE(Item("FilesFeatureFile").Visible());
  EXPECT_FALSE(Item("FilesSelect1").Visible());
  EXPECT_TRUE(Item("ExportASCIIblankOne").Visible());
  EXPECT_FALSE(Item("ExportASCIIblankFiles").Visible());
  // The same file is attached three times, so the captions share their names and differ only by
  // the number of the place.
  Start({file.get(), file.get(), file.get()});
  AnalysisState.Window.FullMenu = true;
  Prepare();
  EXPECT_TRUE(Item("FilesFeatureFile").Visible());
  EXPECT_TRUE(Item("FeatureFile3").Visible());
  EXPECT_FALSE(Item("FeatureFile4").Visible());
  EXPECT_TRUE(Item("FeatureFile1").Checked());
  EXPECT_EQ(Item("CompareFile2").Caption(), "&2 Lap3.vmd | Warm-up");
  // File 1 is the feature file after the start, and the comparison begins with file 2.
  EXPECT_TRUE(Item("CompareFile2").Checked());
  EXPECT_FALSE(Item("ExportMATLABone").Visible());
  EXPECT_TRUE(Item("ExportMATLABfile3").Visible());
  EXPECT_FALSE(Item("ExportMATLABfile4").Visible());
}

TEST_F(ZepMenusTest, OneFileHasItsSingleItemsAndEveryFileItemCarriesItsNames) {
  auto file = Logged(Names(3), 3, [](int, int p) { return p; });
  file->data.SetDataNames("Lap3.vmd", "Warm-up", "", "");
  Start({file.get()});
  Prepare();
  EXPECT_TRUE(Item("FilesNameOne").Visible());
  EXPECT_FALSE(Item("FilesName").Visible());
  EXPECT_FALSE(Item("FilesClosePick").Visible());
  EXPECT_FALSE(Item("FilesAdjust").Visible());
  Start({file.get(), file.get(), file.get()});
  Prepare();
  EXPECT_FALSE(Item("FilesNameOne").Visible());
  // Each family name is completed with the place number, as in FilesName3. Only the names passed
  // to SetDataNames appear in the caption; its empty ones leave no separator behind.
  for (const char* family : {"FilesName", "FilesClose", "FilesAdjust", "RangeCompareFile", "FilesSelect"}) {
    EXPECT_EQ(Item(family + std::string("3")).Caption(), "&3 Lap3.vmd | Warm-up") << family;
  }
  EXPECT_FALSE(Item("FilesName4").Visible());
  EXPECT_TRUE(Item("FilesClosePick").Visible());
}

TEST_F(ZepMenusTest, TheLapItemsNameTheOutInFastestAndNextFastestLaps) {
  auto file = Logged(Names(2), 601, [](int, int p) { return p; });  // 60 s at 0.1 s
  // The lap numbers in the captions leave out the out lap. In the second case the times between
  // out and in are 62.5, 61, 61 and 65, so the fastest is lap 2, the third entry of the table. In
  // the third case lap 10 is the fastest although the numbered items end at 9.
  const struct {
    const char* name;
    std::vector<double> times;  // lap 1 is the out lap
    const char* fastest;        // empty: hidden
    const char* next;
    int lastLapShown;  // the highest of lap items 1 to 9 shown
    bool in;
  } kCases[] = {
      {"out and in only", {50.0, 40.0}, "", "", 0, true},
      {"equal fastest: the earlier first", {70.0, 62.5, 61.0, 61.0, 65.0, 80.0}, "&Fastest lap 2   1:01.000",
       "Ne&xt fastest 3   1:01.000", 4, true},
      {"twelve laps", {70, 66, 65, 64, 63, 62, 61, 60, 59, 58, 57.5, 90}, "&Fastest lap 10     57.500",
       "Ne&xt fastest 9     58.000", 9, false},
  };
  for (const auto& c : kCases) {
    file->data.pLap_Times = std::make_shared<tLapTimeTable>();
    // The table is indexed from 1, so times[0], the out lap, becomes entry 1.
    for (std::size_t k = 0; k < c.times.size(); ++k) (*file->data.pLap_Times)[k + 1] = c.times[k];
    file->data.Number_Lap_Times = static_cast<std::int32_t>(c.times.size());
    Start({file.get()});
    // Starts each case with empty items, so that a caption or visibility from the case before
    // cannot satisfy a check.
    items = {};
    Prepare();
    EXPECT_EQ(Item("RangeLapRun").Caption(), "&Run     59.900") << c.name;
    EXPECT_EQ(Item("RangeLapOut").Caption(), "&Out " + SecondsToTimeText(c.times[0])) << c.name;
    EXPECT_EQ(Item("RangeLapFastest").Visible(), *c.fastest != 0) << c.name;
    if (*c.fastest) {
      // The captions are compared only where the items are shown; for hidden ones their text is
      // left open.
      EXPECT_EQ(Item("RangeLapFastest").Caption(), c.fastest) << c.name;
      EXPECT_EQ(Item("RangeLapNextFast").Caption(), c.next) << c.name;
    }
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(Item("RangeLap" + std::to_string(k)).Visible(), k <= c.lastLapShown) << c.name << k;
    EXPECT_EQ(Item("RangeLapIn").Visible(), c.in) << c.name;
    // LapCount includes the out and in laps: 6 in the second case, where only four numbered items
    // are shown.
    EXPECT_EQ(AnalysisState.Laps.LapCount, static_cast<std::int32_t>(c.times.size()));
    EXPECT_TRUE(Item("RangeLaps").Visible());  // a file with lap times offers its laps
  }
  file->data.pLap_Times.reset();
  file->data.Number_Lap_Times = 0;
}

TEST_F(ZepMenusTest, FormSizesAndLayoutItemsAreCheckedByTheWindow) {
  auto file = Logged(Names(3), 3, [](int, int p) { return p; });
  Start({file.get()});
  Prepare({640, 480});
  EXPECT_TRUE(Item("JunkFormSize640").Checked());
  EXPECT_EQ(Item("JunkFormSizeShowSize").Caption(), "&Show size 640 by 480");
  // A width of 700 fits no 640 item. The items still hold the check mark from the previous call,
  // so the rule has to remove it.
  Prepare({700, 480});
  EXPECT_FALSE(Item("JunkFormSize640").Checked());
  EXPECT_TRUE(Item("ScreenLayoutFull").Checked());
  EXPECT_TRUE(Item("UtilityDividerNine").Checked());
  EXPECT_TRUE(Item("UtilityBackgroundWhite").Checked());
}

TEST_F(ZepMenusTest, PreparedPlotsNameTheirItemsAndOutliveTheWindow) {
  auto file = Logged(Names(3), 3, [](int, int p) { return p; });
  Start({file.get()});
  // Gives the stored plot something to recognise: CH1 in band 2 must appear as "CH1/Loc=2" in its
  // text.
  AnalysisState.Variables.Record(1)->Plot_Selection = 2;
  StorePreparedPlot(3, "Brakes");
  EXPECT_EQ(PreparedPlotTitle(3), "Brakes");
  // One call names both the item that shows the plot and the item that replaces it.
  SetPreparedPlotItem(AnalysisState.PreparedPlots.PreparedPlot[3], 3, items);
  EXPECT_EQ(Item("PlotPrepared3").Caption(), "&3 Brakes");
  EXPECT_EQ(Item("PlotReplace3").Caption(), "&3 Brakes");
  EXPECT_TRUE(Item("PlotPrepared3").Visible());
  // An empty text means that nothing is stored under the number, and the item is hidden.
  SetPreparedPlotItem("", 4, items);
  EXPECT_FALSE(Item("PlotPrepared4").Visible());
  // A plot stored without a title keeps its item's caption.
  StorePreparedPlot(5, "");
  EXPECT_EQ(PreparedPlotTitle(5), "");
  // The text stored for plot 5 has no title, so no caption is written. The recording item never
  // had one, hence the empty caption expected here.
  SetPreparedPlotItem(AnalysisState.PreparedPlots.PreparedPlot[5], 5, items);
  EXPECT_EQ(Item("PlotPrepared5").Caption(), "");
  // A new window resets the analysis but must leave the prepared plots alone, both title and
  // contents.
  NewAnalysisWindow();
  EXPECT_EQ(PreparedPlotTitle(3), "Brakes");
  EXPECT_NE(AnalysisState.PreparedPlots.PreparedPlot[3].find("CH1/Loc=2"), std::string::npos);
}

}  // namespace
