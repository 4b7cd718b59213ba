// The force arrows of the roll-centre explanation on a recording canvas, and what its
// items draw on the solved test car.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "analyses/rollcentre/rc_demo.h"
#include "analyses/rollcentre/rc_demo_record.h"
#include "core/formatting.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/tables/reports/report_fixtures.h"

namespace {

using platform::CanvasPoint;
using platform::RecordingCanvas;
using report_testing::tSolvedTestCar;
using ::testing::Contains;
using ::testing::Not;

struct tLine {
  CanvasPoint from, to;
  int width = 0;
};
std::vector<tLine> Lines(const RecordingCanvas& c) {
  std::vector<tLine> lines;
  for (const std::string& call : c.CallsOf("LineTo")) {
    tLine l;
    int r = 0, g = 0, b = 0;
    if (std::sscanf(call.c_str(), "LineTo %d,%d-%d,%d pen=%d,%d,%d/%d", &l.from.x, &l.from.y, &l.to.x, &l.to.y, &r, &g,
                    &b, &l.width) == 8)
      lines.push_back(l);
  }
  return lines;
}
bool IsNumber(const std::string& text) {
  return !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos;
}
std::vector<std::string> Numbers(const RecordingCanvas& c) {
  std::vector<std::string> n;
  for (const std::string& t : c.Texts()) {
    if (IsNumber(t)) n.push_back(t);
  }
  return n;
}

tDrawVector View(double rotation = 0.0) {
  tDrawVector v;
  v.Init("O_RCdemo");
  v.SetView(800, 600, 0.0, 0.0, 0.0, 0.0, rotation, 0.0, 1.0, 10.0);
  return v;
}

TEST(RollCentreArrows, PointsProjectIntoTheFrontAndSideViews) {
  const tDrawVector front = View();
  EXPECT_EQ(front.PointToPixel({0.0, 10.0, 5.0, 0}), (CanvasPoint{480, 260}));
  const tDrawVector side = View(90.0);
  EXPECT_EQ(side.PointToPixel({10.0, 0.0, 5.0, 0}), (CanvasPoint{320, 260}));  // X to the left
  EXPECT_EQ(side.PointToPixel({0.0, 10.0, 0.0, 0}).x, 400);                   // Y along the view
}

TEST(RollCentreArrows, AnArrowsLengthFollowsItsForceAndItsHeadSitsOnThePoint) {
  platform::ScopedScriptedMessages messages;
  tDrawVector v = View();
  const t3Dpoint at{0.0, 10.0, 5.0, 0}, aim{0.0, 11.0, 5.0, 0};
  RecordingCanvas c(800, 600);
  v.DrawPixelVector(at, aim, 500.0, false, rc_colors::Red, c);
  ASSERT_FALSE(Lines(c).empty());
  const tLine shaft = Lines(c).front();
  EXPECT_EQ(shaft.from, (CanvasPoint{480, 260}));
  EXPECT_EQ(shaft.to, (CanvasPoint{480 + 40, 260}));  // 500 / 1000 x 10 units x 8 pixels
  EXPECT_THAT(c.Texts(), Contains("500"));
  // A force too small to see is drawn long enough to show, and labelled as it is.
  RecordingCanvas tiny(800, 600);
  v.DrawPixelVector(at, aim, 0.0001, false, rc_colors::Red, tiny);
  const tLine small = Lines(tiny).front();
  EXPECT_GT(small.to.x - small.from.x, 2);
  EXPECT_THAT(tiny.Texts(), Contains("0"));
  // Negate shows the force's other sign.
  RecordingCanvas negated(800, 600);
  v.DrawPixelVector(at, aim, 250.0, true, rc_colors::Red, negated);
  EXPECT_THAT(negated.Texts(), Contains("-250"));
  EXPECT_TRUE(messages->log.empty());
}

TEST(RollCentreArrows, ATailJustOffTheBoxIsPulledInWithAMark) {
  tDrawVector v = View();
  struct tCase {
    double y;
    int tail;
    bool mark;
  };
  for (const tCase& t : {tCase{-56.25, 100, true}, tCase{-125.0, -600, false}}) {
    RecordingCanvas c(800, 600);
    v.DrawPixelVector({0.0, t.y, 0.0, 0}, {0.0, t.y + 1.0, 0.0, 0}, 1000.0, false, rc_colors::Red, c);
    const auto lines = Lines(c);
    EXPECT_EQ(lines.front().from.x, t.tail) << t.y;
    const bool marked = std::any_of(lines.begin(), lines.end(), [](const tLine& l) {
      return l.width == 5 && l.from.x == 100 && l.to.x == 5;
    });
    EXPECT_EQ(marked, t.mark) << t.y;
  }
}

TEST(RollCentreArrows, MovingArrowsFollowTheirFactorAndAimOption) {
  tDrawVector v = View();
  RecordingCanvas c(800, 600);
  const t3Dpoint from{0.0, 0.0, 0.0, 0}, to{0.0, 10.0, 0.0, 0};
  v.MovePixelVector(from, {}, to, 1000.0, false, 3, rc_colors::Teal, 0.5, c);
  EXPECT_TRUE(v.IsMoving());
  const tLine l = Lines(c).front();
  EXPECT_EQ(l.from, (CanvasPoint{440, 300}));  // halfway
  EXPECT_EQ(l.to.x, l.from.x);
  EXPECT_GT(l.to.y, l.from.y);  // the shaft runs below the point: the arrow points down at it
}

TEST(RollCentreArrows, AFullAntiBarReachesTheTop) {
  tDrawVector v = View();
  RecordingCanvas c(800, 600);
  v.DrawAntiBar(true, rc_colors::Lime, 0.0, 20.0, 100.0, 50.0, 40.0, rc_colors::Yellow, c);
  const auto rects = c.CallsOf("Rectangle");
  ASSERT_EQ(rects.size(), 2u);
  int l1, t1, r1, b1, l2, t2, r2, b2;
  ASSERT_EQ(std::sscanf(rects[0].c_str(), "Rectangle %d,%d,%d,%d", &l1, &t1, &r1, &b1), 4);
  ASSERT_EQ(std::sscanf(rects[1].c_str(), "Rectangle %d,%d,%d,%d", &l2, &t2, &r2, &b2), 4);
  EXPECT_EQ(t1, v.PointToPixel({0.0, 0.0, 20.0, 0}).y);
  EXPECT_EQ(t2, t1);
  EXPECT_EQ(b2, v.PointToPixel({}).y);
  EXPECT_LE(r1, 800);
}

// The test car's explanation drawn item by item.
struct tDrawnCar {
  // raised: the lower front pivots 1 higher, so that the side-view links meet.
  explicit tDrawnCar(bool raised = false, const std::string& file = "double_aarm_front.gem") : car(file) {
    if (raised) car.g().Points[1].Z += 1.0, car.g().Points[101].Z += 1.0;
    car.Compute(0.0, 0.0);
    m.Init("GeoRCdemo", "car.gem");
    m.SetSolidAxle(car.g().RearAxle_Type);
  }
  RecordingCanvas Draw(int item, int values = 0, double loadFactor = 80.0) {
    DefineDemoModel(m, car.g(), loadFactor);
    const bool side = (item >= 40 && item <= 79) || (item >= 120 && item <= 135) || item >= 180;
    m.SetRCdemoPlotItemScale(false, side, 600, 800, 100.0, item);
    RecordingCanvas c(800, 600);
    double move = 0.0;
    m.DisplayRollCenterPlot(item, values, c, move, true, false);
    return c;
  }
  tSolvedTestCar car;
  tRollCenter m;
};

TEST(RollCentreItems, TheFirstCorneringItemShowsTheCarAlone) {
  tDrawnCar d;
  platform::ScopedScriptedMessages messages;
  const RecordingCanvas c = d.Draw(0);
  EXPECT_THAT(c.Texts(), Contains("Cornering or Lateral forces"));
  EXPECT_THAT(c.Texts(), Contains("Demonstrate Force-Based Roll Center"));
  EXPECT_THAT(c.Texts(), Contains("car.gem"));
  EXPECT_TRUE(Numbers(c).empty());              // no arrow
  EXPECT_EQ(c.CallsOf("Ellipse").size(), 1u);  // the centre of gravity's mark
  EXPECT_FALSE(c.CallsOf("Polygon").empty());   // tyres, uprights, chassis
  EXPECT_TRUE(messages->log.empty());
}

TEST(RollCentreItems, ValuesMinusOneDrawsEveryArrowWithoutLabels) {
  tDrawnCar d;
  platform::ScopedScriptedMessages messages;
  const RecordingCanvas labelled = d.Draw(18, 0), bare = d.Draw(18, -1);
  EXPECT_THAT(labelled.Texts(), Contains("ForceBased"));
  EXPECT_THAT(bare.Texts(), Not(Contains("ForceBased")));
  EXPECT_EQ(Numbers(bare), Numbers(labelled));  // the same arrows
  EXPECT_FALSE(Numbers(bare).empty());
  EXPECT_TRUE(messages->log.empty());
}

TEST(RollCentreItems, TheFirstRollResistanceItemHasALevelChassisAndUncompressedSprings) {
  tDrawnCar d;
  platform::ScopedScriptedMessages messages;
  const RecordingCanvas c = d.Draw(80);
  const CanvasPoint right = d.m.Vector.PointToPixel({d.m.CG.X, d.m.Right.Yc(), d.m.CG.Z, 0});
  const CanvasPoint left = d.m.Vector.PointToPixel({d.m.CG.X, d.m.Left.Yc(), d.m.CG.Z, 0});
  const auto lines = Lines(c);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const tLine& l) {
    return l.width == 3 && l.from == right && l.to == left;
  }));
  // Two red coils more than the same arrows of the cornering lesson's last item.
  const auto red = [](const RecordingCanvas& canvas) {
    int n = 0;
    for (const std::string& p : canvas.CallsOf("Polygon")) n += p.find("brush=255,0,0") != std::string::npos;
    return n;
  };
  EXPECT_EQ(red(c), red(d.Draw(19)) + 2);
}

TEST(RollCentreItems, ARearSuspensionPutsTheOtherAxleAheadAndSaysSo) {
  tDrawnCar d;
  platform::ScopedScriptedMessages messages;
  d.car.g().CurrentPoints[199].X = -44.6;
  const RecordingCanvas c = d.Draw(121);
  EXPECT_THAT(c.Texts(), Contains("Rear suspension"));
  // The side view turns X to the left: a wheel at -X sits right of the car's own.
  const auto discs = c.CallsOf("Ellipse");
  ASSERT_GE(discs.size(), 4u);
  int l1, t1, r1, b1, l2, t2, r2, b2;
  ASSERT_EQ(std::sscanf(discs[0].c_str(), "Ellipse %d,%d,%d,%d", &l1, &t1, &r1, &b1), 4);
  ASSERT_EQ(std::sscanf(discs[3].c_str(), "Ellipse %d,%d,%d,%d", &l2, &t2, &r2, &b2), 4);
  EXPECT_GT(l2 + r2, l1 + r1);
  const RecordingCanvas front = tDrawnCar().Draw(121);
  EXPECT_THAT(front.Texts(), Contains("Front suspension"));
}

TEST(RollCentreItems, AZeroWheelbaseHidesTheCentreOfGravitysJackingAndTheAntiRatio) {
  for (const double wheelbase : {100.0, 0.0}) {
    tDrawnCar d(true);
    d.car.g().Wheelbase = wheelbase;
    platform::ScopedScriptedMessages messages;
    const bool shown = wheelbase > 0.0;
    EXPECT_EQ(::testing::Matches(Contains("Jacking-CG"))(d.Draw(48).Texts()), shown) << wheelbase;
    EXPECT_EQ(::testing::Matches(Contains("Anti-Ratio"))(d.Draw(57).Texts()), shown) << wheelbase;
  }
}

TEST(RollCentreItems, TheBroomsForcesFollowTheLoadFactor) {
  tDrawnCar d;
  platform::ScopedScriptedMessages messages;
  ASSERT_NEAR(d.car.g().RightContactPoint.Y, 27.75, 1e-3);
  const RecordingCanvas leaning = d.Draw(92, 0, 80.0);
  EXPECT_THAT(Numbers(leaning), Contains("1281"));
  EXPECT_THAT(Numbers(leaning), Contains("800"));
  const RecordingCanvas flat = d.Draw(92, 0, 0.0);
  EXPECT_THAT(Numbers(flat), Contains("0"));
  EXPECT_THAT(Numbers(flat), Not(Contains("800")));
}

// The 3-D items: the four views of the axle, closer to the right instant centre from view 2 on,
// with the shortest segment between the right tie rod and the instant axis where it exists.
TEST(RollCentreItems, TheThreeDViewsZoomOnTheRightCornerAndJoinItsTieRodToTheInstantAxis) {
  tDrawnCar d(true);
  platform::ScopedScriptedMessages messages;
  const tRcDemoSide& r = d.m.Right;
  d.Draw(30);
  ASSERT_TRUE(r.DistanceOK);
  double planScale[5] = {};
  int placed = 0;  // views whose box holds the whole segment
  for (int item = 30; item <= 33; ++item) {
    const RecordingCanvas c = d.Draw(item);
    planScale[item - 29] = d.m.Drawing.PlanBox.ScaleH;
    EXPECT_THAT(c.Texts(), Contains("O_RCdemo"));
    // The segment, width 8, between the two nearest points as each view that holds it maps them.
    int wide = 0;
    for (const tLine& l : Lines(c)) wide += l.width == 8;
    EXPECT_GE(wide, 1) << item;
    const auto lines = Lines(c);
    using tView = tDrawingUnit::tView;
    for (tView view : {tView::Plan, tView::Rear, tView::Side}) {
      const tBoxPixel near = d.m.Drawing.MapPoint(view, r.TieRodNear), axis = d.m.Drawing.MapPoint(view, r.AxisNear);
      if (!near.Inside || !axis.Inside) continue;
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const tLine& l) {
        return l.width == 8 && l.from == near.Pixel && l.to == axis.Pixel;
      })) << item;
      ++placed;
    }
    // Every view is centred 12 above the ground.
    EXPECT_EQ(d.m.Drawing.RearBox.OriginV, 12.0) << item;
  }
  EXPECT_GE(placed, 1);
  EXPECT_NEAR(planScale[2], 2.0 * planScale[1], 1e-9);
  EXPECT_NEAR(planScale[3], 6.0 * planScale[1], 1e-9);
  EXPECT_NEAR(planScale[4], planScale[3], 1e-9);
  EXPECT_EQ(d.m.Drawing.PlanBox.OriginH, r.FrontIC.Y + 20.0);
  EXPECT_TRUE(messages->log.empty());
}

TEST(RollCentreItems, AThreeDViewDrawsNoSegmentFromCentresThatWereNotFound) {
  tDrawnCar d;  // parallel side-view links: no side-view centre, so no tie-rod distance
  platform::ScopedScriptedMessages messages;
  const RecordingCanvas c = d.Draw(30);
  ASSERT_FALSE(d.m.Right.SideViewOK);
  for (const tLine& l : Lines(c)) EXPECT_NE(l.width, 8);
  EXPECT_FALSE(c.CallsOf("Polygon").empty() && Lines(c).empty());  // the tyres and links are there
}

TEST(RollCentreItems, AnUnknownItemIsSaidAndNothingDrawn) {
  tDrawnCar d;
  platform::ScopedScriptedMessages messages;
  const RecordingCanvas c = d.Draw(20);
  EXPECT_TRUE(c.calls.empty() || c.CallsOf("LineTo").empty());
  ASSERT_EQ(messages->log.size(), 1u);
  EXPECT_EQ(messages->log[0].text, "O_RCdemo  DisplayRollCenterPlot  has unknown ExplainItem 20");
}

}  // namespace

namespace {

TEST(RollCentreItems, LoadTransferIsTheForceTimesTheCentreOfGravitysHeightOverTheTrackOrWheelbase) {
  tDrawnCar d;
  platform::ScopedScriptedMessages messages;
  const TSuspensionGeometryRecord& g = d.car.g();
  const double cgHeight = g.CurrentPoints[199].Z, track = g.RightContactPoint.Y - g.LeftContactPoint.Y;
  const RecordingCanvas lateral = d.Draw(166);
  EXPECT_THAT(lateral.Texts(), Contains("Lateral Load Transfer"));
  EXPECT_THAT(lateral.Texts(), Contains(RealToText10(1000.0 * cgHeight / track)));
  EXPECT_THAT(lateral.Texts(), Contains(RealToText10(-1000.0 * cgHeight / track)));
  const RecordingCanvas longitudinal = d.Draw(186);
  EXPECT_THAT(longitudinal.Texts(), Contains(RealToText10(1000.0 * cgHeight / g.Wheelbase)));
  // The anti-roll lesson's last step splits the overturning moment between the jacking
  // and the rest; on a symmetric car both sides' force application points share a height.
  const RecordingCanvas anti = d.Draw(154);
  EXPECT_THAT(anti.Texts(), Contains("Moment Pct"));
  const double arm = cgHeight - d.m.Right.FAP2dHeight;
  EXPECT_THAT(anti.Texts(), Contains(RealToText10(arm * 1000.0)));  // the two torques together
  EXPECT_TRUE(messages->log.empty()) << messages->log.front().text;
}

}  // namespace
