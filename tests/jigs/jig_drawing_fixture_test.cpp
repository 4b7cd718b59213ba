// The upright in its fixture on a recording canvas: both views stay inside the picture
// with their marks at one scale and the right side up, the kingpin values follow the
// joints, and the assembly's picture shows only the side's own fixture.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geometry/geometry_record.h"
#include "jigs/jig_drawing_fixture.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/jigs/jig_drawing_canvas.h"

using namespace jig_drawing_tests;

namespace {

constexpr int kWidth = 400, kHeight = 300;

// An upright on its jig: hub at the origin, the ball joints 10 apart with 0.5 of caster
// lean and 1 of kingpin lean, a 24 tire on a 10 rim.
tJigUprightPlotRecord Upright() {
  tJigUprightPlotRecord r;
  r.P = {0.0, 0.0, 0.0};
  r.B = {0.0, -4.0, -5.0};
  r.E = {0.5, -5.0, 5.0};
  r.S = {-4.0, -4.5, -3.0};
  r.TireDiameter = 24.0;
  r.RimWidth = 10.0;
  r.WheelOffset = 2.0;
  r.WheelSpacer = 0.5;
  return r;
}

tFixtureView View(bool side) {
  tFixtureView view;
  view.SideView = side;
  view.Dimensions = true;
  view.Values = true;
  view.TirePercent = 30.0;
  view.HubDepth = 1.0;
  return view;
}

bool TextStarts(const platform::RecordingCanvas& canvas, const std::string& start) {
  for (const std::string& t : canvas.Texts())
    if (t.rfind(start, 0) == 0) return true;
  return false;
}

bool TextEnds(const platform::RecordingCanvas& canvas, const std::string& end) {
  for (const std::string& t : canvas.Texts())
    if (t.ends_with(end)) return true;
  return false;
}

TEST(FixtureDrawing, TheSideViewStaysInsideWithItsMarksAtOneScaleAndTheCasterOfTheJoints) {
  platform::ScopedScriptedMessages messages;
  platform::RecordingCanvas canvas(kWidth, kHeight);
  DrawJigFixture(Upright(), View(true), kWidth, kHeight, canvas);
  EXPECT_TRUE(messages->log.empty());
  EXPECT_TRUE(InsideCanvas(canvas, kWidth, kHeight));
  for (const char* text : {"Upright or Spindle", "Side View", "Hub", "B", "E", "S", "KPI distance"})
    EXPECT_TRUE(HasText(canvas, text)) << text;
  EXPECT_TRUE(TextStarts(canvas, "Caster 2.86"));  // atan(0.5 / 10)
  const auto marks = CircleCentres(canvas, 10);
  ASSERT_EQ(marks.size(), 4u);
  const tPixel hub = marks[0], B = marks[1], E = marks[2], S = marks[3];
  EXPECT_LT(E.y, hub.y);
  EXPECT_GT(B.y, hub.y);
  EXPECT_LT(E.x, B.x) << "rearward (X) runs to the left in the side view";
  EXPECT_GT(S.x, hub.x);
  // One scale: E is 5 above the hub, B 5 below, S 4 ahead of it.
  EXPECT_NEAR(hub.y - E.y, B.y - hub.y, 1);
  EXPECT_NEAR((S.x - hub.x) / 4.0, (B.y - hub.y) / 5.0, 0.5);
}

TEST(FixtureDrawing, TheFrontOrRearViewIsTitledBySideAndDrawsTheJointsAcrossAtTheirPlaces) {
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "left" : "right");
    tFixtureView view = View(false);
    view.Left = left;
    platform::RecordingCanvas canvas(kWidth, kHeight);
    DrawJigFixture(Upright(), view, kWidth, kHeight, canvas);
    EXPECT_TRUE(InsideCanvas(canvas, kWidth, kHeight));
    EXPECT_TRUE(HasText(canvas, left ? "Front View: Left" : "Rear View"));
    EXPECT_FALSE(HasText(canvas, "Plan View"));
    EXPECT_TRUE(TextStarts(canvas, "KPI 5.71"));  // atan(1 / 10), outward lean positive
    for (const char* label : {"Rim Width", "Back Distance", "Offset", "Spacer", "Lower BJ B", "Upper BJ E"})
      EXPECT_TRUE(TextEnds(canvas, std::string(" ") + label)) << label;
    const auto marks = CircleCentres(canvas, 10);
    ASSERT_GE(marks.size(), 3u);
    const tPixel B = marks[0], E = marks[1], S = marks[2];
    EXPECT_GT(B.x, E.x) << "B lies 1 further towards +Y than E";
    EXPECT_NEAR(B.y - E.y, 10.0 * (B.x - E.x), 10.0);
    EXPECT_LT(S.y, B.y);
  }
}

TEST(FixtureDrawing, TwoViewsPutThePlanViewInTheRightHalf) {
  tFixtureView view = View(false);
  view.TwoViews = true;
  platform::RecordingCanvas canvas(kWidth, kHeight);
  DrawJigFixture(Upright(), view, kWidth, kHeight, canvas);
  const tPixel title = TextAt(canvas, "Plan View");
  EXPECT_GT(title.x, kWidth / 2);
  // Each joint is marked in both views, the plan's copy 2 cx to the right.
  const auto marks = CircleCentres(canvas, 10);
  ASSERT_GE(marks.size(), 6u);
  EXPECT_GT(marks[marks.size() - 1].x, kWidth / 2);
}

TEST(FixtureDrawing, TheAssemblyShowsOnlyTheSidesOwnFixtureWithItsLegend) {
  TSuspensionGeometryRecord g;
  const tJigUprightPlotRecord r = Upright();
  g.RightFix.JigP = r.P;
  g.RightFix.JigB = r.B;
  g.RightFix.JigE = r.E;
  g.RightFix.JigS = r.S;
  g.RightFix.TireDiameter = r.TireDiameter;
  g.RightFix.RimWidth = r.RimWidth;
  g.RightFix.WheelOffset = r.WheelOffset;
  g.RightFix.WheelSpacer = r.WheelSpacer;
  g.Have_RightFix = true;
  for (int side : {0, 1, 2}) {
    SCOPED_TRACE(side);
    platform::RecordingCanvas canvas(kWidth, kHeight);
    DrawAssembleFixture(g, side, kWidth, kHeight, canvas);
    if (side == 2) {
      EXPECT_TRUE(canvas.calls.empty()) << "the left side has no fixture";
      continue;
    }
    for (const char* text : {"Constraints", "Free", "Lower", "Upper", "Tierod", "Camber", "Toesteer", "Htrack"})
      EXPECT_TRUE(HasText(canvas, text)) << text;
    EXPECT_FALSE(HasText(canvas, "Upright or Spindle"));
  }
}

}  // namespace
