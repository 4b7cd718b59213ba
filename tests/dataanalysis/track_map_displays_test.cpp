#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "core/color_of_number.h"
#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "core/trace.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/track_map.h"
#include "dataanalysis/track_map_window_map.h"
#include "platform/program_state.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"

using platform::RecordingCanvas;
using platform::ScopedScriptedMessages;
namespace ch = map_channel;

namespace {

using tChannels = std::array<double, ch::FullLast + 1>;

bool Drew(const RecordingCanvas& canvas, const std::string& call) {
  return std::ranges::any_of(canvas.calls, [&](const std::string& c) { return c.starts_with(call); });
}
int Count(const RecordingCanvas& canvas, const std::string& part) {
  return static_cast<int>(std::ranges::count_if(canvas.calls, [&](const std::string& c) { return c.find(part) != std::string::npos; }));
}

// A map held in memory: one row of channels per point, named as a map file names them.
class MapInMemory {
 public:
  explicit MapInMemory(const std::vector<tChannels>& rows) {
    platform::ResetProgramState();
    map.Init(1);
    map.MapData.InitVector(ch::FullLast, (ch::FullLast + 1) * 720, 6, true);
    const char* names[] = {"Distance", "X-axis",  "Y-axis",  "Angle",   "Speed",   "LateralG", "Long_G",  "RPM",
                           "Steering", "Throttle", "LF_Trav", "RF_Trav", "LR_Trav", "RR_Trav",  "RPMcalc", "InGear",
                           "SumLong",  "Nsteer",  "TireSpin", "Brakes", "Vert_G",  "Banking"};
    for (int e = 0; e <= ch::FullLast; ++e) map.MapData.NameVariable(e, names[e]);
    for (const tChannels& row : rows) map.MapData.StoreNextVector(row);
    map.Vector.assign(ch::FullLast + 1, 0.0);
    map.VectorAllocated = true;
    map.HasDistance = true;
    map.Map_Points = static_cast<std::int32_t>(rows.size()) - 1;
    map.ThrottleMin = map.ThrottleMax = rows.front()[ch::Throttle];
    map.BrakesMin = map.BrakesMax = rows.front()[ch::Brakes];
    for (const tChannels& row : rows) {
      map.ThrottleMin = std::min(map.ThrottleMin, row[ch::Throttle]);
      map.ThrottleMax = std::max(map.ThrottleMax, row[ch::Throttle]);
      map.BrakesMin = std::min(map.BrakesMin, row[ch::Brakes]);
      map.BrakesMax = std::max(map.BrakesMax, row[ch::Brakes]);
    }
  }
  ~MapInMemory() {
    map.Done();
    platform::ResetProgramState();
  }
  MapInMemory(const MapInMemory&) = delete;
  MapInMemory& operator=(const MapInMemory&) = delete;

  TDrawMap map;
};

// A straight road along +X, a point every 10 units, heading 0 (along X).
std::vector<tChannels> StraightRoad(int points) {
  std::vector<tChannels> rows;
  for (int i = 0; i < points; ++i) {
    tChannels r{};
    r[ch::Distance] = 10.0 * i;
    r[ch::X] = 10.0 * i;
    rows.push_back(r);
  }
  return rows;
}

}  // namespace

// ---- the driver's view from the cockpit ----

TEST(CockpitView, RoadAheadIsSeenBelowTheHorizonByItsRangeAndHeadingLooksFivePointsAhead) {
  ScopedScriptedMessages script;
  std::vector<tChannels> rows = StraightRoad(8);
  // The last three points turn to 90 degrees: a heading taken from them looks along Y.
  for (int i = 5; i < 8; ++i) rows[static_cast<std::size_t>(i)][ch::Angle] = 90.0;
  MapInMemory m(rows);
  m.map.SetAnimationArea(20, 30, 1020, 330, 0);
  EXPECT_EQ(m.map.AnimWidth, 1000);
  EXPECT_EQ(m.map.AnimHeight, 300);

  // From point 3 the point five ahead lies beyond the map: the heading is point 3's own,
  // so point 4, 10 units ahead, is seen straight ahead: its cross line lies
  // Round(4 x atan(6/10) degrees) + 10 = 134 pixels below the top, its road edges
  // Round(4 x atan(12/10) degrees) = 201 pixels either side of the middle.
  RecordingCanvas ahead(1100, 400);
  m.map.DrawAnimationFrame(ahead, 30.0);
  EXPECT_TRUE(Drew(ahead, "LineTo 319,164-721,164 pen=255,0,0/1/"));

  // From point 2 the point five ahead (7) heads along Y: the road now lies off to the
  // side, 45 degrees from the view's middle, both edges at one place.
  RecordingCanvas turned(1100, 400);
  m.map.DrawAnimationFrame(turned, 20.0);
  EXPECT_FALSE(Drew(turned, "LineTo 319,164-721,164"));
  EXPECT_TRUE(Drew(turned, "LineTo 700,164-700,164 pen=255,0,0/1/"));
  EXPECT_TRUE(script->Texts().empty());
}

TEST(CockpitView, DistanceOffTheMapLooksFromTheFirstPointAndTheRoadEndsAtTheLastPoint) {
  ScopedScriptedMessages script;
  MapInMemory m(StraightRoad(4));
  m.map.SetAnimationArea(0, 0, 400, 300, 20);
  RecordingCanvas canvas(400, 300);
  m.map.DrawAnimationFrame(canvas, -50.0);
  // Background, sky and nose sit in the area; the car's nose ends 20 up from the bottom.
  EXPECT_TRUE(Drew(canvas, "Rectangle 0,0,400,300 pen=255,0,0 brush=128,128,128"));
  EXPECT_TRUE(Drew(canvas, "LineTo 180,280-190,280"));
  // Points 1 to 3 only: three red cross lines (ground y 134, 77 and 55 at 10, 20, 30
  // units), the nearest clamped to the area's width.
  EXPECT_EQ(Count(canvas, "pen=255,0,0/1/Solid"), 3);
  EXPECT_TRUE(Drew(canvas, "LineTo 0,134-380,134"));
  EXPECT_TRUE(Drew(canvas, "LineTo 66,77-314,77"));
  EXPECT_TRUE(Drew(canvas, "LineTo 103,55-277,55"));
  // From the third point on, the verges between two cross lines are filled lime.
  EXPECT_EQ(Count(canvas, "brush=0,255,0"), 2);
}

// ---- the channel bars ----

TEST(ChannelBars, BarsStandWhereTheValuesPutThem) {
  ScopedScriptedMessages script;
  std::vector<tChannels> rows = StraightRoad(2);
  rows[1][ch::LongG] = 2.0;
  rows[1][ch::LateralG] = -1.0;
  rows[1][ch::Throttle] = 0.5;
  rows[0][ch::Throttle] = 1.0;
  rows[1][ch::LFTravel] = 1.5;
  MapInMemory m(rows);
  RecordingCanvas canvas(200, 200);
  tMapCornerScales corners;
  corners.LFfactor = 2.0;
  corners.LFoffset = 0.5;
  m.map.DrawChannelBars(1, 200, corners, 1.0, 200, canvas);
  // Long_G 2 fills half the box height below the middle, in red for braking.
  EXPECT_TRUE(Drew(canvas, "Rectangle 2,100,20,200 pen=255,0,0 brush=255,0,0"));
  // Throttle halfway between its least (0.5) and greatest (1.0): an empty bar.
  EXPECT_TRUE(Drew(canvas, "Rectangle 180,50,198,150 pen=0,128,0 brush=255,255,255"));
  EXPECT_TRUE(Drew(canvas, "Rectangle 180,150,198,150 pen=0,128,0 brush=0,128,0"));
  // Lateral -1 reaches a quarter of the width left of the middle.
  EXPECT_TRUE(Drew(canvas, "Rectangle 50,163,100,183 pen=0,0,128"));
  // The travel is shown as factor x (travel - offset).
  EXPECT_TRUE(Drew(canvas, "TextOut 2,2 'LF 2.0"));
}

TEST(ChannelBars, SteadyThrottleDrawsNoThrottleBarAndAPointOffTheMapNothing) {
  ScopedScriptedMessages script;
  MapInMemory m(StraightRoad(3));
  RecordingCanvas canvas(200, 200);
  m.map.DrawChannelBars(1, 200, {}, 1.0, 200, canvas);
  EXPECT_FALSE(Drew(canvas, "Rectangle 180,"));
  EXPECT_FALSE(canvas.calls.empty());
  for (int point : {-1, 3}) {
    RecordingCanvas outside(200, 200);
    m.map.DrawChannelBars(point, 200, {}, 1.0, 200, outside);
    EXPECT_TRUE(outside.calls.empty()) << point;
  }
}

// ---- the G box ----

TEST(GBox, WithoutAccelerationEachPredictedCornerMovesByItsConstantTermAndTravelsByThemselves) {
  ScopedScriptedMessages script;
  std::vector<tChannels> rows = StraightRoad(1);
  rows[0][ch::LFTravel] = 0.4;  // 0.1 above its static travel
  MapInMemory m(rows);
  m.map.MapHeight = 400;  // 100 pixels per unit of travel
  RecordingCanvas canvas(400, 400);
  tMapCornerScales corners;
  corners.LFoffset = 0.3;
  m.map.DrawVehicleGBox(canvas, 0, 0, 400, 400, 0, corners, 1.0, true, {255, 0, 0}, {255, 255, 255});
  // The car: LF (300, 150), RF (334, 200), RR (100, 250), LR (66, 200), lime 3 wide.
  EXPECT_TRUE(Drew(canvas, "LineTo 300,150-334,200 pen=0,255,0/3/"));
  // Predicted: LF 16, RF 23, RR 20, LR 21 pixels down, navy 1 wide.
  EXPECT_TRUE(Drew(canvas, "LineTo 300,166-334,223 pen=0,0,128/1/"));
  EXPECT_TRUE(Drew(canvas, "LineTo 334,223-100,270 pen=0,0,128/1/"));
  EXPECT_TRUE(Drew(canvas, "LineTo 100,270-66,221 pen=0,0,128/1/"));
  // Actual: LF 10 down, the others at their offsets; the travel colour 3 wide.
  EXPECT_TRUE(Drew(canvas, "LineTo 300,160-334,200 pen=255,255,255/3/"));
  EXPECT_TRUE(Drew(canvas, "LineTo 300,150-300,160 pen=255,255,255/1/"));
}

// ---- the driver activity map ----

TEST(ActivityColours, ThresholdsBelongToTheStrongerActivity) {
  const tChannelSettings& s = AnalysisState.Settings;
  const platform::Color white{255, 255, 255};
  EXPECT_EQ(DampActivityColor(s.DampBrakeValue, false, white), ColorOfNumber(s.DampBrakeHardColor));
  EXPECT_EQ(DampActivityColor(s.DampCoastValue, false, white), ColorOfNumber(s.DampBrakeSoftColor));
  EXPECT_EQ(DampActivityColor(-s.DampAccelValue, false, white), ColorOfNumber(s.DampCoastColor));
  EXPECT_EQ(DampActivityColor(-s.DampAccelValue - 0.01, false, white), ColorOfNumber(s.DampAccelHardColor));
  EXPECT_EQ(DampActivityColor(0.0, true, white), (platform::Color{192, 192, 192}));
  // Never the background's colour.
  EXPECT_EQ(DampActivityColor(0.0, false, ColorOfNumber(s.DampCoastColor)), platform::colors::Black);

  const struct {
    double total;
    int grade;
  } grades[] = {{1.05, 1}, {1.0, 2}, {0.999, 3}, {0.95, 3}, {0.9, 4}, {0.85, 5}};
  for (const auto& g : grades) EXPECT_EQ(DampGradeColor(g.total), GradeColorOfNumber(g.grade)) << g.total;
  EXPECT_EQ(DampGradeColor(0.8), ColorOfNumber(s.DampLateralColor));
}

TEST(ActivityMap, DefaultBandsFillEachStretchInTheActivityColourAndLeaveFullThrottleEmpty) {
  ScopedScriptedMessages script;
  std::vector<tChannels> rows = StraightRoad(4);
  // Point 1 brakes hard at part throttle; point 2 at full throttle; point 3 coasts.
  const double throttle[] = {0.0, 0.5, 1.0, 0.25};
  const double longG[] = {0.0, 0.6, -0.1, 0.0};
  for (std::size_t i = 0; i < 4; ++i) {
    rows[i][ch::Throttle] = throttle[i];
    rows[i][ch::LongG] = longG[i];
  }
  MapInMemory m(rows);
  RecordingCanvas canvas(300, 300);
  m.map.DrawAnnotatedMap(canvas, 0, 0, 300, 300, 0.0, 30.0, m.map.MapData, 0, platform::colors::White);
  EXPECT_TRUE(m.map.ThirdViewShown);
  // The 30 units of road widen to 60 across a 300-pixel box: 5 pixels a unit.
  EXPECT_DOUBLE_EQ(m.map.ThirdScale, 5.0);
  const std::string brakeHard = platform::ToString(ColorOfNumber(AnalysisState.Settings.DampBrakeHardColor));
  const std::string coast = platform::ToString(ColorOfNumber(AnalysisState.Settings.DampCoastColor));
  // Band segments 100 units (500 pixels) wide: points 1 and 3, not point 2 at full throttle.
  EXPECT_TRUE(Drew(canvas, "Polygon 125,-100 125,400 75,400 75,-100 pen=" + brakeHard + " brush=" + brakeHard));
  EXPECT_TRUE(Drew(canvas, "Polygon 225,-100 225,400 175,400 175,-100 pen=" + coast));
  EXPECT_FALSE(Drew(canvas, "Polygon 175,-100 175,400 125,400 125,-100"));
  // Throttle areas from the centre line out to W x Thr, in the throttle colour.
  const std::string thr = platform::ToString(ColorOfNumber(AnalysisState.Settings.DampThrottleColor));
  EXPECT_TRUE(Drew(canvas, "LineTo 175,150-175,-100 pen=" + thr));
}

TEST(ActivityMap, GearsOutsideTheRangeAreSaidOnceToTheTraceAndNarrowWindowsDrawAtAFixedScale) {
  ScopedScriptedMessages script;
  std::vector<tChannels> rows = StraightRoad(3);
  for (auto& r : rows) {
    r[ch::X] = 0.0;  // a map that never moves: nothing to fit
    r[ch::InGear] = 11.0;
  }
  MapInMemory m(rows);
  m.map.SetDampOption(24);
  StartTrace();
  RecordingCanvas canvas(200, 200);
  m.map.DrawAnnotatedMap(canvas, 0, 0, 200, 200, 0.0, 20.0, m.map.MapData, 0, platform::colors::White);
  EXPECT_DOUBLE_EQ(m.map.ThirdScale, 0.001);
  EXPECT_TRUE(script->Texts().empty());
  // Each said once to the trace for the drawing, though every point has the wrong gear.
  int gear = 0, divide = 0;
  for (int i = 0; i < kTraceRingSize; ++i) {
    gear += TraceRingEntry(i).starts_with("OOP_Maps has Car_In_Gear=11");
    divide += TraceRingEntry(i).starts_with("OOP_Maps Y about to divide by zero");
  }
  EXPECT_EQ(gear, 1);
  EXPECT_EQ(divide, 1);
  // The gear draws in the no-gear colour.
  const std::string none = platform::ToString(ColorOfNumber(AnalysisState.Settings.GearColorNone));
  EXPECT_TRUE(Drew(canvas, "LineTo 100,0-100,0 pen=" + none));
}

TEST(ActivityMap, DirectionTicksTurnWithTheView) {
  ScopedScriptedMessages script;
  std::vector<tChannels> rows = StraightRoad(2);
  rows[1][ch::LongG] = -1.0;  // accelerating: the tick points along the track
  MapInMemory m(rows);
  const auto tick = [&](RecordingCanvas& canvas) {
    m.map.DrawAnnotatedMap(canvas, 0, 0, 300, 300, 0.0, 10.0, m.map.MapData, 0, platform::colors::White);
    // The last green line is point 1's tick.
    const std::vector<std::string> lines = canvas.CallsOf("LineTo");
    auto it = std::ranges::find_if(lines.rbegin(), lines.rend(),
                                   [](const std::string& c) { return c.find("pen=0,128,0/1") != std::string::npos; });
    return it == lines.rend() ? std::string() : *it;
  };
  m.map.SetDampOption(15);
  RecordingCanvas plain(300, 300);
  const std::string straight = tick(plain);
  ASSERT_FALSE(straight.empty());
  // Three quarter turns: the track runs down the screen, and so does the tick.
  for (int i = 0; i < 3; ++i) m.map.SetDampOption(13);
  EXPECT_DOUBLE_EQ(m.map.ViewRotation, -90.0);
  RecordingCanvas rotated(300, 300);
  const std::string turned = tick(rotated);
  // Along X the tick is horizontal (one y); along -Y it is vertical (one x).
  int x1, y1, x2, y2;
  ASSERT_EQ(std::sscanf(straight.c_str(), "LineTo %d,%d-%d,%d", &x1, &y1, &x2, &y2), 4);
  EXPECT_EQ(y1, y2);
  EXPECT_NE(x1, x2);
  ASSERT_EQ(std::sscanf(turned.c_str(), "LineTo %d,%d-%d,%d", &x1, &y1, &x2, &y2), 4);
  EXPECT_EQ(x1, x2);
  EXPECT_NE(y1, y2);
}

TEST(ActivityOptions, CodesChangeTheirOptionAndModesTravelBetweenMaps) {
  ScopedScriptedMessages script;
  TDrawMap map;
  map.Init(1);
  map.SetDampOption(33);
  EXPECT_DOUBLE_EQ(map.DampWidth, 300.0);
  map.SetDampOption(36);
  EXPECT_DOUBLE_EQ(map.DampWidth, -300.0);
  map.SetDampOption(22);
  map.SetDampOption(42);
  map.SetDampOption(51);
  map.SetDampOption(44);
  map.SetDampOption(7);  // not a code: nothing changes
  std::int32_t lateral = -1, steer = -1, nsteer = -1, legend = -1;
  map.GetDampOptions(lateral, steer, nsteer, legend);
  EXPECT_EQ((std::array{lateral, steer, nsteer, legend}), (std::array{2, 2, 1, 2}));

  TDrawMap other;
  other.Init(1);
  AnalysisState.Settings.DampSteerSign = 1.0;
  other.SetDampOptions(lateral, 0, 7, 1);  // an Nsteer flag of 7 leaves it
  EXPECT_TRUE(other.ShowLateralG);
  EXPECT_DOUBLE_EQ(other.LateralSign, -1.0);
  EXPECT_FALSE(other.ShowSteering);
  EXPECT_FALSE(other.ShowNsteer);
  EXPECT_EQ(other.LegendMode, 1);
  platform::ResetProgramState();
}

TEST(TurnMenu, ShowsOneItemPerTurnAndHidesTheRest) {
  TDrawMap map;
  map.Init(1);
  std::array<platform::RecordingMenuItem, 20> items;
  std::vector<platform::MenuItem*> menu;
  for (auto& item : items) menu.push_back(&item);
  EXPECT_FALSE(map.PickTurn(menu));
  map.NumberTurns = 3;
  map.Turns[1].Name = "Hairpin";
  map.Turns[2].StartDistance = 100.0;
  map.Turns[2].EndDistance = 250.5;
  map.Turns[3].Name = "Esses";
  ASSERT_TRUE(map.PickTurn(menu));
  EXPECT_EQ(items[0].Caption(), "&1 Hairpin");
  EXPECT_EQ(items[1].Caption(), "Turn &2 " + RealToText10(100.0) + " " + RealToText10(250.5));
  for (int n = 1; n <= 20; ++n) EXPECT_EQ(items[static_cast<std::size_t>(n - 1)].Visible(), n <= 3) << n;
  // A menu shorter than 20 items takes what it has.
  std::vector<platform::MenuItem*> shortMenu(menu.begin(), menu.begin() + 2);
  EXPECT_TRUE(map.PickTurn(shortMenu));
}

// ---- the sub-map box of the main window ----

TEST(SubMapBox, DrawsAroundTheCursorInItsOwnBoxAndPicksThePointUnderAClick) {
  ScopedScriptedMessages script;
  MapInMemory m(StraightRoad(6));
  tTrackMapWindowMap window(m.map, false);
  RecordingCanvas mapBox(100, 75), subBox(200, 160);
  EXPECT_EQ(window.PickSubMapPoint(100, 80), -1);  // nothing drawn yet
  window.DisplayMap(mapBox, 100, 75);  // 5/3 pixels a unit; the sub-map five times that
  window.DrawSubMap(subBox, 200, 160, 2);
  EXPECT_TRUE(Drew(subBox, "Rectangle 0,0,200,160"));
  // The sub-map centres on point 2; a click at its centre picks it, one beside it the next.
  EXPECT_EQ(window.PickSubMapPoint(100, 80), 2);
  const TDrawMap& drawn = window.Map();
  const int step = RoundPixel(10.0 * drawn.SubScale);
  EXPECT_EQ(window.PickSubMapPoint(100 + step, 80), 3);
  // The map box's cursor is left as it was.
  EXPECT_FALSE(drawn.MapCursorShown);
  EXPECT_TRUE(script->Texts().empty());
}
