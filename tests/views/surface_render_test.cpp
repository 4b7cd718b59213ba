// Turning, sorting and painting the polygon store: where the corners land, what is
// painted first, what is left out, how colours are shaded, and what a render refuses.

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <span>

#include "platform/qt/painter_canvas.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "surface_fixtures.h"
#include "tests/support/allocation_counter.h"
#include "views/surface_store.h"

using namespace surface_testing;
using platform::Color;
using platform::RecordingCanvas;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

tSolidView View(double elevation, double rotation, double spin, t3Dpoint centre = {}) {
  tSolidView view;
  view.Centre = centre;
  view.Angles.Elevation = elevation;
  view.Angles.Rotation = rotation;
  view.Angles.Spin = spin;
  return view;
}

// A store in a 200 x 200 box; at Scale 10 one model unit is 20 pixels from the centre (100, 100).
struct SurfaceRender : ::testing::Test {
  void SetUp() override {
    store.Init("Prime3D", 200, 20);
    store.SetViewPlot(0, 200, 0, 200);
  }
  void Paint(tSurfaceRenderView view) {
    switch (view) {
      case tSurfaceRenderView::Plan: store.RenderXY(tPlanAxes::Normal, canvas, 10); break;
      case tSurfaceRenderView::PlanSwapped: store.RenderXY(tPlanAxes::Swapped, canvas, 10); break;
      case tSurfaceRenderView::Side: store.RenderXZ(canvas, 10); break;
      case tSurfaceRenderView::Rear: store.RenderYZ(canvas, 10); break;
    }
  }
  platform::ScopedScriptedMessages messages;
  t3DsurfaceDraw store;
  RecordingCanvas canvas{200, 200};
};

TEST_F(SurfaceRender, CubeCornersLandWhereSpinThenRotationThenElevationPutThem) {
  // By hand, for a point (x, y, z) about the centre: spin 90 gives (x, -z, y), rotation 90
  // (y, -x, z), elevation 90 (z, y, -x); all three in that order (y, -x, z).
  struct Case {
    double elevation, rotation, spin;
    std::function<t3Dpoint(double, double, double)> turned;
  };
  const Case cases[] = {
      {0, 0, 90, [](double x, double y, double z) { return t3Dpoint{x, -z, y}; }},
      {0, 90, 0, [](double x, double y, double z) { return t3Dpoint{y, -x, z}; }},
      {90, 0, 0, [](double x, double y, double z) { return t3Dpoint{z, y, -x}; }},
      {90, 90, 90, [](double x, double y, double z) { return t3Dpoint{y, -x, z}; }},
      {0, 0, 30, [](double x, double y, double z) {
         return t3Dpoint{x, y * std::sqrt(0.75) - z * 0.5, z * std::sqrt(0.75) + y * 0.5};
       }},
  };
  const t3Dpoint centre{5, 5, 5};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.elevation) + " " + std::to_string(c.rotation) + " " + std::to_string(c.spin));
    store.Clear();
    DefineCube(store, {0, 0, 0}, 10, kRed);
    store.TransformSurface(View(c.elevation, c.rotation, c.spin, centre));
    for (const t3DsurfaceElement& face : std::span(store.Elements.data(), 6))
      for (int k = 0; k < kPanelCorners; ++k) {
        const t3Dpoint& p = face.Points[k];
        const t3Dpoint want = c.turned(p.X - 5, p.Y - 5, p.Z - 5);
        EXPECT_NEAR(face.View[k].X, want.X, 1e-12);
        EXPECT_NEAR(face.View[k].Y, want.Y, 1e-12);
        EXPECT_NEAR(face.View[k].Z, want.Z, 1e-12);
      }
  }
  // With all three turns the face toward the rear viewer (greatest view X) is Y+; its
  // corner (10, 10, 10) is at view (5, -5, 5), pixel (0, 0), and it is painted last.
  store.Clear();
  DefineCube(store, {0, 0, 0}, 10, kRed);
  store.Elements[3].Color1 = kGreen;  // Y+
  store.TransformSurface(View(90, 90, 90, centre));
  store.RenderYZ(canvas, 10);
  const std::vector<tRecordedPolygon> drawn = Polygons(canvas);
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.back().Brush, (Color{0, 255, 0}));
  std::vector<std::pair<int, int>> corners;
  for (const auto& p : drawn.back().Points) corners.push_back({p.x, p.y});
  std::sort(corners.begin(), corners.end());
  EXPECT_EQ(corners, (std::vector<std::pair<int, int>>{{0, 0}, {0, 200}, {200, 0}, {200, 200}}));
}

TEST_F(SurfaceRender, APanelBehindAnotherIsPaintedFirstInEveryView) {
  struct Case {
    tSurfaceRenderView view;
    t3Dpoint towardViewer;  // the model axis along which the view's depth grows
  };
  for (const Case c : {Case{tSurfaceRenderView::Rear, {1, 0, 0}}, Case{tSurfaceRenderView::Side, {0, 1, 0}},
                       Case{tSurfaceRenderView::Plan, {0, 0, 1}}, Case{tSurfaceRenderView::PlanSwapped, {0, 0, 1}}}) {
    SCOPED_TRACE(static_cast<int>(c.view));
    canvas.calls.clear();
    store.Clear();
    // A square across the depth axis at depth d, drawn from both sides.
    const auto square = [&](double d, std::int32_t color) {
      const t3Dpoint& n = c.towardViewer;
      const t3Dpoint u{n.Y + n.Z, n.X, 0}, w{0, n.Z, n.X + n.Y};  // two axes across it
      const auto at = [&](double a, double b) {
        return t3Dpoint{d * n.X + a * u.X + b * w.X, d * n.Y + a * u.Y + b * w.Y, d * n.Z + a * u.Z + b * w.Z};
      };
      store.DefineElement(Panel(at(-1, -1), at(1, -1), at(1, 1), at(-1, 1), at(0, 0), color));
    };
    square(2, kRed);    // near, defined first
    square(-2, kBlue);  // far
    square(0, kGreen);
    store.TransformSurface(View(0, 0, 0));
    Paint(c.view);
    EXPECT_EQ(BrushesOf(canvas), (std::vector<Color>{{0, 0, 255}, {0, 255, 0}, {255, 0, 0}}));
  }
}

TEST_F(SurfaceRender, EqualDepthsKeepTheOrderOfDefinitionToSixByteRealPrecision) {
  store.DefineElement(SquareAcrossX(1 + 1e-13, 1, kRed));  // nearer only beyond that precision
  store.DefineElement(SquareAcrossX(1, 1, kGreen));
  store.DefineElement(SquareAcrossX(1, 1, kBlue));
  store.TransformSurface(View(0, 0, 0));
  store.RenderYZ(canvas, 10);
  EXPECT_EQ(BrushesOf(canvas), (std::vector<Color>{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}));
}

// Stores turned into one view paint as one picture: a nearer panel of any store hides a
// farther one of any other, each store keeps its own shading, and equal depths keep the
// order of the stores.
TEST_F(SurfaceRender, StoresPaintedTogetherShareOneDepthOrder) {
  t3DsurfaceDraw other;
  other.Init("Candy3D", 20, 5);
  other.SetViewPlot(0, 200, 0, 200);
  store.DefineElement(SquareAcrossX(3, 1, kRed, "Near"));
  store.DefineElement(SquareAcrossX(-3, 1, kRed, "Far"));
  store.DefineElement(SquareAcrossX(0, 1, kRed, "Tie"));
  other.DefineElement(SquareAcrossX(1, 1, kGreen, "Between"));
  other.DefineElement(SquareAcrossX(0, 1, kBlue, "Tie"));
  other.DefineSurfaceLine(1, kBlue, {5, 0, 0}, {5, 1, 1});
  other.SetShadeLevel(-50);  // the other store darkens its colours by half
  for (t3DsurfaceDraw* s : {&store, &other}) s->TransformSurface(View(0, 0, 0));
  t3DsurfaceDraw* stores[] = {&store, &other};
  RenderSurfaces(stores, tSurfaceRenderView::Rear, canvas, 10);
  EXPECT_EQ(BrushesOf(canvas), (std::vector<Color>{{255, 0, 0}, {255, 0, 0}, {0, 0, 127}, {0, 127, 0}, {255, 0, 0}}));
  ASSERT_EQ(canvas.CallsOf("LineTo").size(), 1u);
  EXPECT_EQ(canvas.calls.back().rfind("LineTo", 0), 0u);  // the lines come last, on top
  EXPECT_EQ(store.GetRenderCount(), 1);
  EXPECT_EQ(other.GetRenderCount(), 1);
  EXPECT_EQ(store.GetPanelsDrawn() + other.GetPanelsDrawn(), 5);
  other.Done();
}

TEST(SurfaceSortKey, RoundsToFortySignificantBitsWithHalvesAwayFromZero) {
  struct Case {
    double key, rounded;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {1 + 0x1p-41, 1},                   // below half of the last kept bit
      {1 + 0x1p-40, 1 + 0x1p-39},         // a half rounds up
      {-(1 + 0x1p-40), -(1 + 0x1p-39)},   // and away from zero below 0
      {2 - 0x1p-41, 2},                   // a carry into the exponent
      {0x1p-130, 0},                      // too small for the exponent
      {0x1p127, inf},                     // too large
      {kNaN, -inf},
      {-inf, -inf},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundSortKey(c.key), c.rounded) << c.key;
}

TEST_F(SurfaceRender, ARenderSortsOnlyWhenItsViewDiffersFromTheLastSort) {
  DefineCube(store, {0, 0, 0}, 2, kRed);
  store.TransformSurface(View(10, 20, 30));
  store.RenderXY(tPlanAxes::Normal, canvas, 10);
  EXPECT_EQ(store.SortType, kSortPlan);
  store.RenderYZ(canvas, 10);
  store.RenderYZ(canvas, 10);
  EXPECT_EQ(store.GetSortCount(), 2);
  EXPECT_EQ(store.SortType, kSortRear);
  EXPECT_EQ(store.GetRenderCount(), 3);
  store.TransformSurface(View(10, 20, 31));
  EXPECT_EQ(store.SortType, -1);
  EXPECT_EQ(store.GetPanelsDrawn(), 0);
  store.RenderYZ(canvas, 10);
  EXPECT_EQ(store.GetSortCount(), 3);
  EXPECT_EQ(store.GetPanelsDrawn(), 3);  // three faces of a turned cube face the viewer
}

TEST_F(SurfaceRender, AnEmptyStoreDrawsOnlyItsLines) {
  store.DefineSurfaceLine(3, kBlue, {0, 1, 1}, {0, -1, -1});
  store.TransformSurface(View(0, 0, 0));
  store.RenderYZ(canvas, 10);
  EXPECT_EQ(canvas.CallsOf("LineTo"), (std::vector<std::string>{"LineTo 120,80-80,120 pen=0,0,255/3/Solid"}));
  EXPECT_EQ(store.GetRenderCount(), 0);
  EXPECT_EQ(store.GetSortCount(), 0);
  EXPECT_TRUE(messages->log.empty());
  EXPECT_EQ(canvas.pen.width, 1);
  EXPECT_EQ(canvas.brush.color, platform::colors::White);
}

// What is left out of the rear view of two squares facing the viewer, the right one at
// Y = 3 (red) and the left one at Y = -3 (green), and a line.
TEST_F(SurfaceRender, PanelsAreLeftOutByOptionsSidesCutawayAndBadData) {
  struct Case {
    const char* what;
    std::function<void(t3DsurfaceDraw&)> change;
    int polygons, outlines;
  };
  const auto both = [](t3DsurfaceDraw&) {};
  const Case cases[] = {
      {"nothing", both, 2, 0},
      {"shade level 100", [](t3DsurfaceDraw& s) { s.SetShadeLevel(100); }, 0, 0},
      {"right side only", [](t3DsurfaceDraw& s) { s.SetShowSide(kShowRightSide); }, 1, 0},
      {"left side only", [](t3DsurfaceDraw& s) { s.SetShowSide(kShowLeftSide); }, 1, 0},
      {"outlines only", [](t3DsurfaceDraw& s) { s.SetColorFill(false); }, 0, 2},
      {"a system colour", [](t3DsurfaceDraw& s) { s.Elements[0].Color1 = s.Elements[0].Color2 = -16; }, 1, 1},
      {"seen from inside", [](t3DsurfaceDraw& s) { s.Elements[0].DrawOption = kDrawInnerSide; }, 1, 0},
      {"seen from outside", [](t3DsurfaceDraw& s) { s.Elements[0].DrawOption = kDrawOuterSide; }, 2, 0},
      {"tire cut away", [](t3DsurfaceDraw& s) {
         s.Elements[0].IDsurface = "TireRight";  // its centre lies 1 behind it
         s.Elements[1].IDsurface = "TireLeft";
         s.Elements[1].Points[kCentrePoint].X = 5;  // its centre lies before it
         s.SetCutawayTire(true);
         s.SetFillTires(false);
       }, 0, 1},
      {"a corner that is not a number", [](t3DsurfaceDraw& s) { s.Elements[0].Points[2].Y = kNaN; }, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t3DsurfaceDraw s;
    s.Init("Prime3D", 5, 5);
    s.SetViewPlot(0, 200, 0, 200);
    t3DpanelDefinition right = SquareAcrossX(0, 1, kRed), left = SquareAcrossX(0, 1, kGreen);
    for (auto& p : right.Corners) p.Y += 3;
    for (auto& p : left.Corners) p.Y -= 3;
    s.DefineElement(right);
    s.DefineElement(left);
    s.DefineSurfaceLine(1, 0, {0, 0, 4}, {0, 0, -4});
    c.change(s);
    RecordingCanvas picture(200, 200);
    s.TransformSurface(View(0, 0, 0));
    s.RenderYZ(picture, 10);
    EXPECT_EQ(picture.CallsOf("Polygon").size(), static_cast<std::size_t>(c.polygons));
    EXPECT_EQ(picture.CallsOf("Polyline").size(), static_cast<std::size_t>(c.outlines));
    EXPECT_EQ(picture.CallsOf("LineTo").size(), 1u);  // the line is drawn whatever happens to panels
  }
}

TEST_F(SurfaceRender, PanelsWithoutAreaOrNumbersAreSkippedAndNeverUpsetTheSort) {
  // Panels that are points, lines or have a corner that is not a number among good
  // squares and triangles.
  for (int i = 0; i < 150; ++i) {
    t3DpanelDefinition panel = SquareAcrossX(i % 7 - 3.0, 1, kRed);
    if (i % 3 == 1) panel.Corners = {t3Dpoint{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    if (i % 6 == 2) panel.Corners[3] = panel.Corners[2];  // a triangle: kept
    if (i % 6 == 5) panel.Corners[1] = {kNaN, 0, 0};
    if (i % 9 == 0) panel.Corners = {t3Dpoint{0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {0, 3, 3}};
    store.DefineElement(panel);
  }
  store.TransformSurface(View(0, 0, 0));
  store.RenderYZ(canvas, 10);
  // Of 150: 50 points, 25 with a corner that is not a number, 17 on a line.
  EXPECT_EQ(canvas.CallsOf("Polygon").size(), 58u);
  EXPECT_EQ(store.GetPanelsDrawn(), 58);
  for (const auto& call : canvas.calls) EXPECT_EQ(call.find("nan"), std::string::npos) << call;

  // A view that is not a number leaves nothing to draw, and says nothing.
  canvas.calls.clear();
  store.TransformSurface(View(kNaN, 0, 0));
  store.RenderYZ(canvas, 10);
  EXPECT_TRUE(canvas.CallsOf("Polygon").empty());
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(SurfaceRender, ARenderWithoutABoxOrScaleDrawsNothingAndSaysWhyOnce) {
  store.DefineElement(SquareAcrossX(0, 1, kRed));
  store.DefineSurfaceLine(1, 0, {0, 0, 0}, {0, 1, 1});
  store.TransformSurface(View(0, 0, 0));
  struct Case {
    const char* what;
    std::array<std::int32_t, 4> box;
    double scale;
    std::string message;
  };
  const Case cases[] = {
      {"no box", {-1, -1, -1, -1}, 10,
       "O_3surface  RenderYZ  needs SetViewPlot\nName is Prime3D\nX view plot -1 -1\nY view plot -1 -1"},
      {"an empty box", {50, 50, 0, 200}, 10,
       "O_3surface  RenderYZ  has an empty view plot\nName is Prime3D\nX view plot 50 50\nY view plot 0 200"},
      {"scale 0", {0, 200, 0, 200}, 0, "O_3surface  RenderYZ  draws nothing at Scale=0.000\nName is Prime3D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages->log.clear();
    canvas.calls.clear();
    store.SetViewPlot(c.box[0], c.box[1], c.box[2], c.box[3]);
    store.RenderYZ(canvas, c.scale);
    store.RenderYZ(canvas, c.scale);
    EXPECT_EQ(messages->Messages(), std::vector<std::string>{c.message});
    EXPECT_TRUE(canvas.calls.empty());
  }
  // A render that succeeds in between lets the next refusal speak again.
  messages->log.clear();
  store.RenderYZ(canvas, 10);
  store.RenderYZ(canvas, 10);
  store.RenderYZ(canvas, 0);
  EXPECT_EQ(messages->Messages().size(), 1u);
}

TEST_F(SurfaceRender, AStaleTransformIsSaidOncePerRenderAndDrawnAsItWas) {
  store.DefineElement(SquareAcrossX(0, 1, kRed));
  store.DefineSurfaceLine(1, 0, {0, 0, 0}, {0, 1, 1});
  store.TransformSurface(View(0, 0, 0));
  store.DefineElement(SquareAcrossX(1, 2, kGreen));  // not yet turned
  store.RenderYZ(canvas, 10);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"O_3surface NeedTransform for Prime3D"});
  EXPECT_EQ(canvas.CallsOf("Polygon").size(), 2u);  // the new panel where its empty view copies put it
}

TEST_F(SurfaceRender, AnUnknownDrawOptionIsSaidOncePerRender) {
  for (int i = 0; i < 3; ++i) store.DefineElement(SquareAcrossX(i, 1, kRed));
  store.Elements[0].DrawOption = store.Elements[2].DrawOption = 7;
  store.TransformSurface(View(0, 0, 0));
  store.RenderXZ(canvas, 10);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"RenderXZ has DrawOption=7"});
}

TEST(SurfaceShading, ShadeColorMovesEachChannelTowardWhiteOrBlackAndFadesUndimmedParts) {
  t3DsurfaceDraw store;
  store.Init("Prime3D", 1, -1);
  const auto rgb = [](int r, int g, int b) { return b * 65536 + g * 256 + r; };
  EXPECT_EQ(store.ShadeColor(rgb(255, 0, 0), 50, "Tire"), rgb(255, 127, 127));
  EXPECT_EQ(store.ShadeColor(rgb(255, 0, 0), -50, "Tire"), rgb(127, 0, 0));
  EXPECT_EQ(store.ShadeColor(rgb(10, 100, 200), 100, "Tire"), rgb(255, 255, 255));
  store.SetDimParts(1, "AarmLower", "", "");
  EXPECT_EQ(store.ShadeColor(rgb(255, 0, 0), 50, "AarmLowerRight"), rgb(255, 127, 127));
  EXPECT_EQ(store.ShadeColor(rgb(255, 0, 0), 50, "TireRight"), rgb(255, 223, 223));  // (c + 765) div 4
}

TEST_F(SurfaceRender, ReflectShadesPanelsByHowSquarelyTheyFaceTheView) {
  // In the side view the depth is view Y: one square faces it, one is seen edge-on.
  store.DefineElement(Panel({-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {0, -1, 0}, kRed));
  store.DefineElement(Panel({0, -1, -1}, {0, 1, -1}, {0, 1, 1}, {0, -1, 1}, {-1, 0, 0}, kRed));
  store.SetReflect(50);
  store.TransformSurface(View(0, 0, 0));
  store.RenderXZ(canvas, 10);
  EXPECT_EQ(BrushesOf(canvas), (std::vector<Color>{{255, 0, 0}, {255, 127, 127}}));
}

TEST_F(SurfaceRender, PerspectiveDoublesThePlaceOfAPointHalfWayToTheEye) {
  const auto cornerPixel = [&](bool perspective) {
    store.Clear();
    store.DefineElement(SquareAcrossX(50, 2, kRed));
    store.SetPerspective(perspective, 100);
    store.TransformSurface(View(0, 0, 0));
    canvas.calls.clear();
    store.RenderYZ(canvas, 10);
    return Polygons(canvas).at(0).Points.at(1);
  };
  EXPECT_EQ(cornerPixel(false), (platform::CanvasPoint{140, 140}));  // 2 units: 40 pixels
  EXPECT_EQ(cornerPixel(true), (platform::CanvasPoint{180, 180}));
  // A panel at or behind the eye has no place on the screen.
  store.Clear();
  store.DefineElement(SquareAcrossX(100, 2, kRed));
  store.TransformSurface(View(0, 0, 0));
  canvas.calls.clear();
  store.RenderYZ(canvas, 10);
  EXPECT_TRUE(canvas.CallsOf("Polygon").empty());
}

TEST_F(SurfaceRender, ReferenceArrowsRunFromThePlaneThroughTheInnerPoint) {
  store.DefineElement(SquareAcrossX(0, 1, kRed));  // inner point 1 behind its middle
  store.SetShowPerpendicular(true);
  store.TransformSurface(View(0, 90, 0));  // the side of it: the arrow runs across the screen
  store.RenderYZ(canvas, 10);
  EXPECT_EQ(canvas.CallsOf("LineTo"),
            (std::vector<std::string>{"LineTo 100,100-120,100 pen=255,0,0/5/Solid",
                                      "LineTo 120,100-140,100 pen=255,0,0/3/Solid"}));
  EXPECT_EQ(canvas.Texts(), std::vector<std::string>{"0"});
}

// Filling, turning, sorting and painting a built store: no memory is taken per frame.
class CountingCanvas : public platform::Canvas {
public:
  int polygons = 0;
  void Polyline(std::span<const platform::CanvasPoint>) override {}
  void Polygon(std::span<const platform::CanvasPoint>) override { ++polygons; }
  void Rectangle(const platform::CanvasRect&) override {}
  void FillRect(const platform::CanvasRect&) override {}
  void FrameRect(const platform::CanvasRect&) override {}
  void Ellipse(const platform::CanvasRect&) override {}
  void Arc(const platform::CanvasRect&, platform::CanvasPoint, platform::CanvasPoint) override {}
  void TextOut(int, int, const std::string&) override {}
  int TextWidth(const std::string&) override { return 0; }
  int TextHeight(const std::string&) override { return 0; }
  Color Pixel(int, int) override { return {}; }
  void SetPixel(int, int, Color) override {}
  void FloodFill(int, int) override {}
  int Width() const override { return 200; }
  int Height() const override { return 200; }

protected:
  void DrawLine(platform::CanvasPoint, platform::CanvasPoint) override {}
};

TEST_F(SurfaceRender, AFrameTakesNoMemory) {
  for (int i = 0; i < 30; ++i) DefineCube(store, {i * 1.0, 0, 0}, 0.8, kRed + i);
  store.DefineSurfaceLine(2, kBlue, {0, 0, 0}, {30, 0, 0});
  store.SetReflect(40);
  store.SetShowPerpendicular(true);
  CountingCanvas counting;
  const long allocations = testing_support::CountAllocations([&] {
    for (double angle = 0; angle < 90; angle += 30) {
      store.TransformSurface(View(angle, angle / 2, 10));
      store.RenderYZ(counting, 5);
      store.RenderXY(tPlanAxes::Swapped, counting, 5);
    }
  });
  EXPECT_EQ(allocations, 0);
  EXPECT_GT(counting.polygons, 0);
}

// A shaded torus under the build folder for review; its hole shows the white page.
TEST(SurfacePicture, AShadedTorusIsPaintedWithItsHoleOpen) {
  t3DsurfaceDraw store;
  store.Init("Picture", 4000, 10);
  constexpr int kAround = 48, kTube = 24;
  constexpr double kR = 10, kr = 4, kTurn = 2 * std::numbers::pi;
  const auto at = [](int i, int j) {
    const double u = kTurn * i / kAround, v = kTurn * j / kTube;
    return t3Dpoint{(kR + kr * std::cos(v)) * std::cos(u), (kR + kr * std::cos(v)) * std::sin(u), kr * std::sin(v)};
  };
  for (int i = 0; i < kAround; ++i)
    for (int j = 0; j < kTube; ++j) {
      const double u = kTurn * (i + 0.5) / kAround;
      const t3Dpoint ring{kR * std::cos(u), kR * std::sin(u), 0};  // inside the tube
      const std::int32_t color = (i / 4) % 2 ? kRed : kBlue;
      store.DefineElement(
          Panel(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), ring, color, "Torus", kDrawOuterSide));
    }
  store.SetReflect(60);
  constexpr int kSize = 400;
  store.SetViewPlot(0, kSize, 0, kSize);
  store.TransformSurface(View(60, 20, 0));
  const double scale = 0.9 * store.ComputeFitScale(kFitRearView, kSize, kSize);
  QImage image(kSize, kSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, kSize, kSize, &image);
    store.RenderYZ(canvas, scale);
  }
  const std::filesystem::path folder = std::filesystem::path(ZARIRIZ_TEST_OUTPUT) / "solid_model";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(image.save(QString::fromStdString((folder / "shaded_torus.png").string())));
  EXPECT_EQ(image.pixelColor(kSize / 2, kSize / 2), QColor(Qt::white));  // the hole
  EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));                 // beyond the rim
  const QColor tube = image.pixelColor(kSize / 2, kSize / 2 + 100);      // the near side of the ring
  EXPECT_NE(tube, QColor(Qt::white));
  EXPECT_GT(store.GetPanelsDrawn(), kAround * kTube / 3);
  EXPECT_LT(store.GetPanelsDrawn(), kAround * kTube);  // the back of the tube is not painted
}

}  // namespace
