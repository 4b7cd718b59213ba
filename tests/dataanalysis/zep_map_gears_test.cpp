// The track map's turns narrow the view to a turn of the demonstration course; the gears
// give the engine speed and gear at the cursor in the message panel.

#include <gmock/gmock.h>

#include "dataanalysis/zep_map_gears.h"
#include "tests/dataanalysis/zep_fixture.h"

using ::testing::ElementsAre;
using zep_fixture::Logged;
using zep_fixture::ZepTest;

namespace {

// StartOnDemoLap is called only by the test that needs a map. The other tests attach a file made
// by Logged and so begin without map or gears.
class ZepMapGearsTest : public ZepTest {
protected:
  // The demonstration lap attached as the feature file with its map.
  void StartOnDemoLap() {
    platform::ScopedScriptedMessages quiet({platform::Answer::Yes});
    map.Init(1);
    // ASSERT_TRUE returns from the enclosing function, which must be void. A failed read leaves
    // here with nothing attached.
    ASSERT_TRUE(map.ReadMapFile(std::string(ZARIRIZ_SAMPLES_SOURCE) + "/DemoRoadCourse.MAP"));
    NewAnalysisWindow();
    AnalysisState.Window.ProgramName = "ZEP_TVX3";
    // The feature file is the map's own MapData, so the distances read by Distance() and those
    // from GetTurn() belong to the same lap.
    AttachFile(map.MapData);
    AttachMap(map);
    StartAnalysisWindow();
    FinishAnalysisStartUp();
  }
  // Runs after every test of this fixture, so Done() must also accept a map on which Init() was
  // never called.
  ~ZepMapGearsTest() override { map.Done(); }
  double Distance(std::int32_t p) { return AnalysisState.Files.Feature()->GetVectorValue(p, 0); }
  TDrawMap map;
};

TEST_F(ZepMapGearsTest, ATurnOfTheMapSetsTheViewToItsStartAndEndDistances) {
  StartOnDemoLap();
  AnalysisState.Plot.GraphBy = AnalysisState.Range.XaxisVar = 0;
  double start = 0.0, end = 0.0;
  std::string name;
  ASSERT_TRUE(map.GetTurn(3, start, end, name));
  // Drops what the start-up logged, so that the later check for an empty log covers the selection
  // alone.
  messages->log.clear();
  SelectRangeFromMapTurn(3);
  const tAnalysisRange& range = AnalysisState.Range;
  // The range holds whole points while a turn begins and ends at any distance, so each end may be
  // off by up to one point's spacing.
  const double spacing = Distance(range.RangeStart + 1) - Distance(range.RangeStart);
  EXPECT_NEAR(Distance(range.RangeStart), start, spacing);
  EXPECT_NEAR(Distance(range.RangeFinish), end, spacing);
  EXPECT_LE(range.RangeStart, range.CursorPoint);
  EXPECT_LE(range.CursorPoint, range.RangeFinish);
  EXPECT_TRUE(messages->Messages().empty());

  // Refusals change nothing.
  const std::int32_t first = range.RangeStart, last = range.RangeFinish;
  SelectRangeFromMapTurn(9);
  // Turn 1 is asked for with time on the X axis, so this refusal comes from the axis and not from
  // the turn number.
  AnalysisState.Plot.GraphBy = GraphByTime;
  SelectRangeFromMapTurn(1);
  EXPECT_EQ(range.RangeStart, first);
  EXPECT_EQ(range.RangeFinish, last);
  EXPECT_THAT(messages->Messages(), ElementsAre("DERuvir  SelectRangeFromMapTurn invalid turn 9",
                                                "DERuvir  need X-axis to be distance."));
}

TEST_F(ZepMapGearsTest, WithoutAMapThereAreNoTurns) {
  auto file = Logged({"Distance", "Speed"}, 10, [](int k, int p) { return k == 0 ? p : 50.0; });
  Start({file.get()});
  SelectRangeFromMapTurn(1);
  tRecordedMenuItems items;
  EXPECT_FALSE(PrepareTurnPopup(items));
  EXPECT_THAT(messages->Messages(), ElementsAre("DERuvir  You must have a map to select a Turn.",
                                                "DERuvir  Range: Pick turn must have a map."));
}

TEST_F(ZepMapGearsTest, TheEngineSpeedAtTheCursorIsInTheMessagePanel) {
  auto file = Logged({"Distance", "Rpm", "SpeedMPH"}, 10, [](int k, int p) { return k == 0 ? p : k == 1 ? 0 : 60.0; });
  Start({file.get()});
  CalculateEngineSpeed();
  ShowMaxSpeedLines(3);
  EXPECT_EQ(AnalysisState.Gears.GearsSpeedChan, -1);  // without gears
  // Two calls without gears leave a single message: CalculateEngineSpeed asks for the gear file
  // and ShowMaxSpeedLines stays silent.
  EXPECT_THAT(messages->Messages(), ElementsAre("DERuvir  Must load Gear file to calculate RPM"));

  // 60 mph on a 25 in tire in a 1.00 gear with a 4.00 final drive.
  tGearData gears;
  gears.GearCount = 1;
  gears.GearRatio[1] = 1.0;
  gears.FinalDrive = 4.0;
  gears.TireDiameter = 25.0;
  gears.MaxRPM = 9000;
  AttachGears(gears);
  CalculateEngineSpeed();
  EXPECT_EQ(AnalysisState.Gears.GearsSpeedChan, 2);
  // 60 mph is 63360 in/min; divided by the circumference of 78.54 in, this is 806.7 wheel turns a
  // minute, and times 4.00 x 1.00 it gives 3227. The speed is 60 at every point, so the cursor's
  // place does not matter.
  EXPECT_EQ(AnalysisState.Window.StatusPanels[5], "Speed     60.000  RPM= 3227 in 1");
  ShowMaxSpeedLines(5);
  EXPECT_TRUE(AnalysisState.Gears.ShowMaxSpeed);
  ShowMaxSpeedLines(0);
  EXPECT_FALSE(AnalysisState.Gears.ShowMaxSpeed);
}

}  // namespace
