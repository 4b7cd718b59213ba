// The shaded 3-D window's model: its view controls (scroll-bar folding, presets, the
// animation tick, the mouse pad's turns), its layouts, and the scene it paints (where a
// model point lands in a turned view, the axis triad, the labels of the rear view, the
// options given to the stores, merge, fade and pixel strips).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <utility>

#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/views/surface_fixtures.h"
#include "views/render_layout.h"
#include "views/render_scene.h"
#include "views/render_view.h"

using namespace surface_testing;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;

// The rear-view screen position (across, up) of a model point, written out from the turn
// the view's axis triad uses: spin about X, then rotation about Z, then elevation.
std::pair<double, double> RearScreenOf(const tRenderView& v, const t3Dpoint& p) {
  const double e = v.Elevation * kRadians, r = v.Rotation * kRadians, s = v.Spin * kRadians;
  const double dx = p.X - v.Xc, dy = p.Y - v.Yc, dz = p.Z - v.Zc;
  const double a = dz * std::cos(s) + dy * std::sin(s);
  const double b = dy * std::cos(s) - dz * std::sin(s);
  const double c = -dx * std::cos(r) - b * std::sin(r);
  return {b * std::cos(r) - dx * std::sin(r), a * std::cos(e) + c * std::sin(e)};
}

// A tiny square about a point, facing every way, so that it is drawn whatever the view.
void DefineMarker(t3DsurfaceDraw& store, const t3Dpoint& p, std::int32_t color) {
  const double h = 0.01;
  store.DefineElement(Panel({p.X, p.Y - h, p.Z - h, 0}, {p.X, p.Y + h, p.Z - h, 0}, {p.X, p.Y + h, p.Z + h, 0},
                            {p.X, p.Y - h, p.Z + h, 0}, {p.X - 1, p.Y, p.Z, 0}, color, "Marker"));
}

platform::CanvasPoint MiddleOf(const tRecordedPolygon& polygon) {
  int x = 0, y = 0;
  for (const auto& p : polygon.Points) x += p.x, y += p.y;
  const int n = static_cast<int>(polygon.Points.size());
  return {x / n, y / n};
}

class RenderSceneTest : public ::testing::Test {
protected:
  void SetUp() override {
    prime.Init("Prime3D", 100, 10);
    scene.Prime = &prime;
    scene.DrawingEnabled = true;
  }
  void TearDown() override {
    scene.Release();
    prime.Done();
  }
  t3DsurfaceDraw prime;
  tRenderScene scene;
};

}  // namespace

TEST(RenderView, ScrollBarsFoldTheAngleIntoOneTurnAndRunAgainstElevationAndSpin) {
  struct Case {
    double angle;
    bool reversed;
    int position;
  } cases[] = {{270, true, 90}, {270, false, -90}, {30, false, 30}, {-30, true, 30}, {180, false, 180},
               {181, false, -179}, {725.4, false, 5}, {359.6, false, 0}};
  for (const Case& c : cases) EXPECT_EQ(AngleScrollPosition(c.angle, c.reversed), c.position) << c.angle;
}

TEST(RenderView, AnimationBringsEachAngleBackByOneTurnOnceItReaches360) {
  tRenderView v;
  v.Elevation = 355;
  v.Rotation = 10;
  v.Spin = 359.9;
  AnimationStep(v);
  EXPECT_DOUBLE_EQ(v.Elevation, 0.0);
  EXPECT_DOUBLE_EQ(v.Rotation, 11.0);
  EXPECT_NEAR(v.Spin, 0.1, 1e-9);
}

TEST(RenderView, StandardPresetPutsScaleAndCentreBackInTheGeometrysUnits) {
  tRenderView v = DefaultRenderView(true);
  v.Scale = 5;
  v.Xc = v.Yc = 7;
  v.Spin = 12;
  ApplyPreset(v, kRenderPresets[0], true);
  EXPECT_DOUBLE_EQ(v.Scale, 0.031);
  EXPECT_DOUBLE_EQ(v.Zc, 300.0);
  EXPECT_DOUBLE_EQ(v.Xc, 0.0);
  EXPECT_DOUBLE_EQ(v.Spin, 0.0);
  ApplyPreset(v, kRenderPresets[4], true);  // offset: angles only
  EXPECT_DOUBLE_EQ(v.Elevation, 20.0);
  EXPECT_DOUBLE_EQ(v.Rotation, 30.0);
  EXPECT_DOUBLE_EQ(DefaultRenderView(false).PerspectiveDistance, 100.0);
  EXPECT_DOUBLE_EQ(DefaultRenderView(true).PerspectiveDistance, 2500.0);
}

TEST(RenderView, PadTurnMovesTheModelAQuarterDegreeAPixelDraggedAndAClickChangesNothing) {
  t3DsurfaceDraw store;
  store.Init("Pad", 10, 0);
  tRenderView v;
  v.Elevation = 20;
  v.Rotation = 30;
  const tMousePad pad;
  const tRenderView before = v;
  ApplyPadStep(v, store, pad, 2, {90, 30}, {90, 30});
  EXPECT_DOUBLE_EQ(v.Elevation, before.Elevation);
  EXPECT_DOUBLE_EQ(v.Rotation, before.Rotation);
  // A quarter of a degree a pixel, the same across as up and down: 80 pixels turn the
  // model by 20 degrees in all, and a drag of 3 right and 4 down by 1.25.
  const auto turned = [&](const tRenderView& after) {
    return std::hypot(after.Elevation - before.Elevation, after.Rotation - before.Rotation, after.Spin - before.Spin);
  };
  for (const platform::CanvasPoint to : {platform::CanvasPoint{170, 30}, platform::CanvasPoint{90, 110},
                                         platform::CanvasPoint{10, 30}, platform::CanvasPoint{90, -50}}) {
    tRenderView dragged = before;
    ApplyPadStep(dragged, store, pad, 2, {90, 30}, to);
    EXPECT_NEAR(turned(dragged), 20.0, 1e-9) << to.x << " " << to.y;
  }
  ApplyPadStep(v, store, pad, 2, {90, 30}, {93, 34});
  EXPECT_NEAR(turned(v), 1.25, 1e-9);
  // Zone 1 moves the centre, not the angles; zone 3 spins by the angle swept about its centre.
  tRenderView moved = before;
  ApplyPadStep(moved, store, pad, 1, {30, 30}, {20, 30});
  EXPECT_DOUBLE_EQ(moved.Elevation, before.Elevation);
  EXPECT_GT(std::hypot(moved.Xc - before.Xc, moved.Yc - before.Yc), 1.0);
  tRenderView spun = before;
  const platform::CanvasPoint c = pad.SpinCentre();
  const tPadStep step = ApplyPadStep(spun, store, pad, 3, {c.x + 20, c.y}, {c.x, c.y + 20});
  EXPECT_DOUBLE_EQ(step.LastAngle, 0.0);
  EXPECT_DOUBLE_EQ(step.CurrentAngle, 90.0);
  EXPECT_NEAR(std::hypot(std::hypot(spun.Elevation - 20, spun.Rotation - 30), spun.Spin), 90.0, 1e-9);
  store.Done();
}

TEST(RenderLayout, EachViewChoiceShowsItsBoxesInsideTheWindowWithoutOverlap) {
  struct Case {
    int viewChoice, layout;
    std::vector<tRenderBox> shown;
  } cases[] = {
      {0, 1, {tRenderBox::PlanYX, tRenderBox::Side, tRenderBox::Rear}},  // the panel takes the XY plan's place
      {0, 2, {tRenderBox::PlanXY, tRenderBox::Side, tRenderBox::Rear}},
      {1, 0, {tRenderBox::Rear}},
      {2, 0, {tRenderBox::Side}},
      {3, 0, {tRenderBox::PlanXY}},
      {5, 5, {}},
      {6, 6, {tRenderBox::Rear}},
  };
  for (const Case& c : cases) {
    const bool panel = c.layout != 0;
    const tRenderLayout out = ComputeRenderLayout({1000, 700, c.viewChoice, c.layout, panel});
    ASSERT_FALSE(out.Problem) << *out.Problem;
    std::vector<platform::CanvasRect> taken;
    if (panel) taken.push_back(out.ControlPanel);
    for (tRenderBox box : kRenderBoxes) {
      const bool wanted = std::find(c.shown.begin(), c.shown.end(), box) != c.shown.end();
      ASSERT_EQ(out.Box(box).has_value(), wanted) << c.viewChoice << " box " << static_cast<int>(box);
      if (wanted) taken.push_back(*out.Box(box));
    }
    for (std::size_t i = 0; i < taken.size(); ++i) {
      EXPECT_GE(taken[i].left, 0);
      EXPECT_LE(taken[i].right, 1000) << c.viewChoice;
      EXPECT_LE(taken[i].bottom, 700) << c.viewChoice;
      for (std::size_t j = i + 1; j < taken.size(); ++j) {
        const bool apart = taken[i].right <= taken[j].left || taken[j].right <= taken[i].left ||
                           taken[i].bottom <= taken[j].top || taken[j].bottom <= taken[i].top;
        EXPECT_TRUE(apart) << "view choice " << c.viewChoice << " rectangles " << i << " and " << j;
      }
    }
  }
}

TEST(RenderLayout, UnknownLayoutOrViewChoiceIsSaid) {
  // "&4 Views" and then "&Use scroll bars": a control panel with nowhere to go.
  EXPECT_EQ(ComputeRenderLayout({1000, 700, 0, 0, true}).Problem, "DavOraviv3aForm  ResizeForm  Unknown Layout=0");
  EXPECT_EQ(ComputeRenderLayout({1000, 700, 4, 1, true}).Problem,
            "DavOraviv3aForm  ResizeForm  unknown ViewChoice=4");
}

TEST_F(RenderSceneTest, AModelPointLandsWhereTheTurnedViewPutsIt) {
  const t3Dpoint P{10, 20, 5, 0};
  DefineMarker(prime, P, 255);
  scene.Create();
  scene.View.Elevation = 20;
  scene.View.Rotation = 30;
  scene.View.Spin = 10;
  scene.Options.Shade = false;
  scene.Transform();
  platform::RecordingCanvas canvas(400, 300);
  scene.PaintViewBox(tRenderBox::Rear, canvas, 400, 300);
  const auto polygons = Polygons(canvas);
  ASSERT_EQ(polygons.size(), 1u);
  const double f = 400 * scene.View.Scale / 100;
  const auto [across, up] = RearScreenOf(scene.View, P);
  const platform::CanvasPoint at = MiddleOf(polygons[0]);
  EXPECT_NEAR(at.x, 200 + f * across, 1.5);
  EXPECT_NEAR(at.y, 150 - f * up, 1.5);
}

TEST_F(RenderSceneTest, RearBoxCaptionsTheFilesItShowsAndTheTriadPointsYRightZUp) {
  DefineMarker(prime, {0, 0, 12, 0}, 255);
  scene.Create();
  scene.Transform();
  platform::RecordingCanvas canvas(400, 300);
  scene.PaintViewBox(tRenderBox::Rear, canvas, 400, 300);
  EXPECT_THAT(canvas.Texts(), ElementsAre("Rear view", "Front", "3=YZ", "X", "Y", "Z"));
  // With no rear file, Show Rear has nothing to show; with Show Front off the front goes too.
  scene.Options.ShowRear = true;
  scene.Options.ShowFront = false;
  platform::RecordingCanvas second(400, 300);
  scene.PaintViewBox(tRenderBox::Rear, second, 400, 300);
  EXPECT_THAT(second.Texts(), Not(Contains("Front")));
  EXPECT_THAT(second.Texts(), Not(Contains("Rear")));
  EXPECT_TRUE(Polygons(second).empty());

  // The triad starts at (s/2, height - s/2), s six text heights: Y goes right, Z up, X
  // (into the screen) has no length.
  const int t = canvas.TextHeight("X"), s = 6 * t;
  const std::string from = std::to_string(s / 2) + "," + std::to_string(300 - s / 2);
  const auto lines = canvas.CallsOf("LineTo");
  ASSERT_GE(lines.size(), 3u);
  const std::size_t n = lines.size();
  EXPECT_THAT(lines[n - 3], HasSubstr(from + "-" + from));
  EXPECT_THAT(lines[n - 2], HasSubstr(from + "-" + std::to_string(s / 2 + s - t) + "," + std::to_string(300 - s / 2)));
  EXPECT_THAT(lines[n - 1], HasSubstr(from + "-" + std::to_string(s / 2) + "," + std::to_string(300 - s / 2 - (s - t))));
}

// The triad names the axes as its box draws them, in every box of every View preset and
// with Swap XY off and on: each axis line points where the box draws the car's axis (in
// proportion to the others), the box's code names the axes it lays across and up, and
// the grid of a square view crosses at the drawn origin.
TEST_F(RenderSceneTest, EveryBoxsTriadAndGridFollowTheAxesAsTheBoxDrawsThem) {
  constexpr int kWidth = 400, kHeight = 300;
  constexpr double kReach = 40.0;  // of each axis marker from the origin
  const char* kAxes = "XYZ";
  scene.Create();
  scene.Options.Shade = false;
  scene.Options.ShowGrid = true;
  // Where the box draws a small cube about p: the middle of its painted corners.
  const auto drawn = [&](tRenderBox box, const t3Dpoint& p) {
    prime.Clear();
    DefineCube(prime, {p.X - 1, p.Y - 1, p.Z - 1, 0}, 2, 255);
    scene.Transform();
    platform::RecordingCanvas canvas(kWidth, kHeight);
    scene.DrawChassisPart(ViewCodeOf(box), kWidth, canvas, kHeight);
    double x = 0, y = 0, n = 0;
    for (const tRecordedPolygon& polygon : Polygons(canvas))
      for (const platform::CanvasPoint& c : polygon.Points) x += c.x, y += c.y, ++n;
    EXPECT_GT(n, 0);
    return std::pair{x / n, y / n};
  };
  const auto ends = [](const std::string& line) {  // "LineTo x0,y0-x1,y1 pen=..."
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::sscanf(line.c_str(), "LineTo %d,%d-%d,%d", &x0, &y0, &x1, &y1);
    return std::array<int, 4>{x0, y0, x1, y1};
  };
  for (const tRenderPreset& preset : kRenderPresets)
    for (const bool swap : {false, true})
      for (const tRenderBox box : kRenderBoxes) {
        const std::int32_t code = ViewCodeOf(box);
        const std::string what =
            std::string(preset.MenuName) + (swap ? " swapped, code " : ", code ") + std::to_string(code);
        scene.View = DefaultRenderView(false);
        ApplyPreset(scene.View, preset, false);
        scene.View.Xc = 10, scene.View.Yc = -6;  // the origin off the box's middle every way
        scene.Options.SwapXY = swap;
        const auto origin = drawn(box, {0, 0, 0, 0});
        std::array<std::pair<double, double>, 3> axes{};  // as drawn: right and up
        for (std::size_t k = 0; k < 3; ++k) {
          const auto at = drawn(box, {k == 0 ? kReach : 0, k == 1 ? kReach : 0, k == 2 ? kReach : 0, 0});
          axes[k] = {at.first - origin.first, origin.second - at.second};
        }
        // The box painted whole, its cube at the origin.
        prime.Clear();
        DefineCube(prime, {-1, -1, -1, 0}, 2, 255);
        scene.Transform();
        platform::RecordingCanvas canvas(kWidth, kHeight);
        scene.PaintViewBox(box, canvas, kWidth, kHeight);
        const auto lines = canvas.CallsOf("LineTo");
        ASSERT_GE(lines.size(), 3u) << what;
        std::array<std::pair<double, double>, 3> triad{};
        for (std::size_t k = 0; k < 3; ++k) {
          const auto e = ends(lines[lines.size() - 3 + k]);
          triad[k] = {e[2] - e[0], e[1] - e[3]};
        }
        double longestDrawn = 0, longestTriad = 0;
        for (std::size_t k = 0; k < 3; ++k) {
          longestDrawn = std::max(longestDrawn, std::hypot(axes[k].first, axes[k].second));
          longestTriad = std::max(longestTriad, std::hypot(triad[k].first, triad[k].second));
        }
        ASSERT_GT(longestDrawn, 50) << what;
        for (std::size_t k = 0; k < 3; ++k) {
          const double f = longestTriad / longestDrawn;
          EXPECT_NEAR(triad[k].first, f * axes[k].first, 0.06 * longestTriad + 1.5) << what << " " << kAxes[k];
          EXPECT_NEAR(triad[k].second, f * axes[k].second, 0.06 * longestTriad + 1.5) << what << " " << kAxes[k];
        }
        if (preset.Elevation != 0 || preset.Rotation != 0) continue;
        // A square view lays one axis across and one up: the code names them in that order.
        std::string named = std::to_string(code) + "=";
        for (const bool across : {true, false}) {
          std::size_t most = 0;
          for (std::size_t k = 1; k < 3; ++k)
            if (std::fabs(across ? axes[k].first : axes[k].second) >
                std::fabs(across ? axes[most].first : axes[most].second))
              most = k;
          named += kAxes[most];
        }
        EXPECT_THAT(canvas.Texts(), Contains(named)) << what;
        // The grid's zero lines, drawn first, cross where the origin is drawn.
        const auto vertical = ends(lines[0]), horizontal = ends(lines[1]);
        EXPECT_NEAR(vertical[0], origin.first, 2.0) << what;
        EXPECT_NEAR(horizontal[1], origin.second, 2.0) << what;
      }
}

TEST_F(RenderSceneTest, MergedFilesAreDrawnOnceThroughTheDemonstrationStore) {
  DefineCube(prime, {0, -1, 11, 0}, 2, 255);
  scene.Create();
  scene.Transform();
  platform::RecordingCanvas plain(400, 300);
  scene.PaintViewBox(tRenderBox::Rear, plain, 400, 300);
  const std::size_t drawn = Polygons(plain).size();
  ASSERT_GT(drawn, 0u);
  scene.Options.MergeFiles = true;
  scene.RebuildDemonstration();
  EXPECT_EQ(scene.Demonstration()->GetNumberElements(), prime.GetNumberElements());
  scene.Transform();
  platform::RecordingCanvas merged(400, 300);
  scene.PaintViewBox(tRenderBox::Rear, merged, 400, 300);
  EXPECT_EQ(Polygons(merged).size(), drawn);
  EXPECT_THAT(merged.Texts(), Not(Contains("Front")));
}

TEST_F(RenderSceneTest, OptionsReachTheStoresTheyAreMeantFor) {
  scene.Create();
  scene.ApplyBrush(kBrushItems[2]);  // cross: the demonstration store alone
  EXPECT_EQ(scene.Demonstration()->BrushStyle, 6);
  EXPECT_EQ(prime.BrushStyle, 0);
  scene.ApplyBrush(kBrushItems[0]);  // solid: both
  EXPECT_EQ(scene.Demonstration()->BrushStyle, 0);
  scene.Options.DimName = "UPPER";
  scene.ApplyDim(true);
  for (const t3DsurfaceDraw* store : {&prime, scene.Demonstration(), scene.Edit()}) {
    EXPECT_EQ(store->DimMode, 1);
    EXPECT_EQ(store->DimNames[0], "UPPER");
  }
  scene.ApplyReflect(-80);
  EXPECT_EQ(scene.Edit()->Reflect, -80);
  scene.Options.OutlineOnly = true;
  scene.ApplyColourFill(tSurfaceTargets::PrimeAndDemo);
  EXPECT_FALSE(prime.ColorFill);
  EXPECT_TRUE(scene.Edit()->ColorFill);
}

TEST_F(RenderSceneTest, FadeRunsThroughTheLevelsToAHundredAndThenBackToNone) {
  scene.Create();
  scene.Options.Fade = true;
  for (int tick = 1; tick <= 100; ++tick) ASSERT_TRUE(scene.FadeTick());
  EXPECT_EQ(scene.Demonstration()->ShadeLevel, 100);
  EXPECT_TRUE(scene.FadeTick());
  EXPECT_EQ(scene.Demonstration()->ShadeLevel, 0);
  EXPECT_FALSE(scene.Options.Fade);
  EXPECT_FALSE(scene.FadeTick());
}

TEST(RenderStrip, EveryNthColumnIsWhitenedOrKeptByMode) {
  const auto columns = [](std::int32_t mode) {
    platform::RecordingCanvas canvas(10, 8);
    StripPixelOverlay(3, mode, 10, 8, canvas);
    std::vector<int> xs;
    for (const std::string& call : canvas.CallsOf("FillRect")) xs.push_back(std::stoi(call.substr(9)));
    return xs;
  };
  EXPECT_THAT(columns(1), ElementsAre(0, 3, 6, 9));
  EXPECT_THAT(columns(2), ElementsAre(1, 2, 4, 5, 7, 8, 10));
}

TEST(RenderScene, CountsShowTheLastElementAndTheFourEventCounters) {
  t3DsurfaceDraw store;
  store.Init("Counts", 10, 0);
  store.DefineElement(SquareAcrossX(0, 1, 255));
  EXPECT_EQ(tRenderScene::CountsText(store), "0:   0:   0:   0*   0");
  store.Done();
}

// A view box is painted again at every repaint: what a paint finds wrong is said once.
TEST_F(RenderSceneTest, AnUndefinedViewIsSaidOnceHoweverOftenItIsPainted) {
  platform::ScopedScriptedMessages messages;
  scene.Create();
  platform::RecordingCanvas canvas(400, 300);
  for (int paint = 0; paint < 3; ++paint) scene.DrawChassisPart(5, 400, canvas, 300);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"DrawChassisPart( 5 ) undefined."});
}
