// From the screen back to the model: pixels and view coordinates agree with what the
// renderers paint, picking finds the front panel, the view solvers reproduce a drag, and
// the grid lies where the view puts the model's axes.

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <gtest/gtest.h>

#include "platform/qt/painter_canvas.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "surface_fixtures.h"
#include "views/surface_store.h"

using namespace surface_testing;
using platform::CanvasPoint;
using platform::RecordingCanvas;

namespace {

constexpr std::int32_t kRed = 0x0000FF, kBlue = 0xFF0000;

tSolidView View(double elevation, double rotation, double spin, t3Dpoint centre = {}) {
  tSolidView view;
  view.Centre = centre;
  view.Angles.Elevation = elevation;
  view.Angles.Rotation = rotation;
  view.Angles.Spin = spin;
  return view;
}

t3Dpoint Minus(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }

// A 300 x 200 box at Scale 4: 12 pixels a unit, centre pixel (150, 100).
struct SurfacePixels : ::testing::Test {
  void SetUp() override {
    store.Init("TestRender3D", 50, 10);
    store.SetViewPlot(0, 300, 0, 200);
  }
  platform::ScopedScriptedMessages messages;
  t3DsurfaceDraw store;
  const tSurfacePaintBox box{300, 200, 4.0};
};

TEST_F(SurfacePixels, APixelMapsToTheViewPointEachRendererPaintsThere) {
  // The view coordinates of pixel (230, 70) and the model point there (all angles 0, so
  // model = view + centre); a small square around it must be painted around that pixel.
  const CanvasPoint pixel{230, 70};
  const t3Dpoint centre{3, -2, 1};
  struct Case {
    tSurfaceRenderView view;
    std::function<bool(t3Dpoint&)> fromPixel;
  };
  const Case cases[] = {
      {tSurfaceRenderView::Rear, [&](t3Dpoint& v) { return store.PixelToYZ(box, pixel, v.Y, v.Z); }},
      {tSurfaceRenderView::Side, [&](t3Dpoint& v) { return store.PixelToXZ(box, pixel, v.X, v.Z); }},
      {tSurfaceRenderView::Plan,
       [&](t3Dpoint& v) { return store.PixelToXY(box, pixel, tPlanAxes::Normal, v.X, v.Y); }},
      {tSurfaceRenderView::PlanSwapped,
       [&](t3Dpoint& v) { return store.PixelToXY(box, pixel, tPlanAxes::Swapped, v.X, v.Y); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.view));
    t3Dpoint v{};
    ASSERT_TRUE(c.fromPixel(v));
    const double h = 0.2;
    const auto at = [&](double dx, double dy, double dz) {
      return t3Dpoint{centre.X + v.X + dx, centre.Y + v.Y + dy, centre.Z + v.Z + dz};
    };
    store.Clear();
    store.DefineElement(Panel(at(-h, -h, -h), at(h, h, -h), at(h, h, h), at(-h, -h, h), at(0, 0, 0), kRed));
    store.TransformSurface(View(0, 0, 0, centre));
    RecordingCanvas canvas(300, 200);
    switch (c.view) {
      case tSurfaceRenderView::Rear: store.RenderYZ(canvas, box.Scale); break;
      case tSurfaceRenderView::Side: store.RenderXZ(canvas, box.Scale); break;
      case tSurfaceRenderView::Plan: store.RenderXY(tPlanAxes::Normal, canvas, box.Scale); break;
      case tSurfaceRenderView::PlanSwapped: store.RenderXY(tPlanAxes::Swapped, canvas, box.Scale); break;
    }
    const std::vector<tRecordedPolygon> drawn = Polygons(canvas);
    ASSERT_EQ(drawn.size(), 1u);
    int x = 0, y = 0;
    for (const CanvasPoint& p : drawn[0].Points) x += p.x, y += p.y;
    EXPECT_NEAR(x / 4.0, pixel.x, 1.0);
    EXPECT_NEAR(y / 4.0, pixel.y, 1.0);
  }
}

// Where the store says a renderer draws a model point is where that renderer paints a
// panel's corners, in every view, turned and in perspective.
TEST_F(SurfacePixels, TheScreenPointOfAModelPointIsWhereEachRendererPaintsIt) {
  const t3Dpoint corners[] = {{-1, -2, 1}, {2, -1, 3}, {1, 3, 2}, {-2, 2, 0}};
  store.DefineElement(Panel(corners[0], corners[1], corners[2], corners[3], {0, 0, 1}, kRed));
  store.SetShowSide(kShowBothSides);
  for (const tSolidView& view : {View(0, 0, 0), View(25, -40, 10, {1, 0.5, -1}), View(90, 0, 0), View(0, 90, 0)}) {
    for (const bool perspective : {false, true}) {
      store.SetPerspective(perspective, 40.0);
      store.TransformSurface(view);
      for (const tSurfaceRenderView v :
           {tSurfaceRenderView::Rear, tSurfaceRenderView::Side, tSurfaceRenderView::Plan, tSurfaceRenderView::PlanSwapped}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(v)) + (perspective ? " perspective" : ""));
        RecordingCanvas canvas(300, 200);
        t3DsurfaceDraw* one = &store;
        RenderSurfaces({&one, 1}, v, canvas, box.Scale);
        const std::vector<tRecordedPolygon> drawn = Polygons(canvas);
        ASSERT_EQ(drawn.size(), 1u);
        for (std::size_t k = 0; k < 4; ++k) {
          const std::optional<tScreenPoint> at = store.ScreenPointOf(v, corners[k], view, box.Scale);
          ASSERT_TRUE(at.has_value());
          const bool painted = std::any_of(drawn[0].Points.begin(), drawn[0].Points.end(), [&](const CanvasPoint& p) {
            return std::fabs(p.x - at->X) <= 0.5 && std::fabs(p.y - at->Y) <= 0.5;
          });
          EXPECT_TRUE(painted) << k << ": " << at->X << "," << at->Y;
        }
      }
    }
  }
  // Without a view-plot box, or at the eye, a point has no place.
  EXPECT_FALSE(store.ScreenPointOf(tSurfaceRenderView::Rear, {45, 0, 0}, View(0, 0, 0), box.Scale).has_value());
  t3DsurfaceDraw unplaced;
  unplaced.Init("Unplaced", 1, 1);
  EXPECT_FALSE(unplaced.ScreenPointOf(tSurfaceRenderView::Rear, {}, View(0, 0, 0), box.Scale).has_value());
  unplaced.Done();
}

TEST_F(SurfacePixels, PixelToModelToPixelComesBackForAnyView) {
  for (const tSolidView& view : {View(0, 0, 0), View(30, -50, 15, {10, 2, 3}), View(-80, 170, 95, {-4, 0, 7})}) {
    for (const CanvasPoint pixel :
         {CanvasPoint{0, 0}, CanvasPoint{150, 100}, CanvasPoint{299, 13}, CanvasPoint{7, 200}}) {
      SCOPED_TRACE(std::to_string(pixel.x) + "," + std::to_string(pixel.y));
      t3Dpoint v{7.25, 0, 0};  // any depth
      ASSERT_TRUE(store.PixelToYZ(box, pixel, v.Y, v.Z));
      const t3Dpoint model = t3DsurfaceDraw::RotateFromView(v, view);
      const CanvasPoint back = store.PointToPixelYZ(model, box.Scale, view);
      EXPECT_LE(std::abs(back.x - pixel.x), 1);
      EXPECT_LE(std::abs(back.y - pixel.y), 1);
    }
  }
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(SurfacePixels, PixelsOutsideTheBoxOrAtAVanishingScaleMapToNothing) {
  double Y = -1, Z = -1, X = -1;
  ASSERT_TRUE(store.PixelToYZ(box, {150, 100}, Y, Z));
  EXPECT_EQ(Y, 0.0);
  EXPECT_EQ(Z, 0.0);
  Y = Z = -1;
  EXPECT_FALSE(store.PixelToYZ(box, {301, 100}, Y, Z));
  EXPECT_FALSE(store.PixelToXZ(box, {150, -1}, X, Z));
  EXPECT_FALSE(store.PixelToXY(tSurfacePaintBox{300, 200, 0.0}, {150, 100}, tPlanAxes::Normal, X, Y));
  EXPECT_EQ(Y, -1);
  EXPECT_EQ(Z, -1);
  EXPECT_EQ(X, -1);
  // Exchanged plan axes: further right is further back.
  double X1 = 0, X2 = 0;
  ASSERT_TRUE(store.PixelToXY(box, {160, 100}, tPlanAxes::Swapped, X1, Y));
  ASSERT_TRUE(store.PixelToXY(box, {170, 100}, tPlanAxes::Swapped, X2, Y));
  EXPECT_LT(X2, X1);
}

TEST_F(SurfacePixels, PickingFindsTheFrontPanelOfThePickedColour) {
  store.DefineElement(SquareAcrossX(0, 2, kRed, "Back"));
  store.DefineElement(SquareAcrossX(3, 1, kRed, "Front"));  // nearer the rear viewer
  t3DpanelDefinition aside = SquareAcrossX(1, 1, kBlue, "Aside");
  for (auto& p : aside.Corners) p.Y += 6;
  store.DefineElement(aside);
  store.TransformSurface(View(0, 0, 0));
  store.SetShadeLevel(100);  // what is painted plays no part
  store.SetShowSide(kShowLeftSide);

  struct Case {
    const char* what;
    CanvasPoint pick;
    std::int32_t color;
    std::int32_t index, count;
    std::string ID;
  };
  const Case cases[] = {
      {"two red squares", {150, 100}, kRed, 1, 2, "Front"},
      {"the big one alone", {172, 80}, kRed, 0, 1, "Back"},
      {"the blue one", {222, 100}, kBlue, 2, 1, "Aside"},
      {"another colour", {150, 100}, kBlue, -1, 0, "    "},
      {"nothing there", {20, 20}, kRed, -1, 0, "    "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const tPanelPick pick = store.FindPanelAtPixelYZ(box, c.pick, c.color);
    EXPECT_EQ(pick.Index, c.index);
    EXPECT_EQ(pick.Count, c.count);
    EXPECT_EQ(pick.ID, c.ID);
  }
  EXPECT_EQ(store.SortType, kSortRear);
}

// The colour a pick is given is the one on the screen: with the shading the windows use,
// every pixel of a turned, shaded solid names a panel under it, the one in front.
TEST_F(SurfacePixels, PickingWithShadingFindsThePanelUnderEveryPaintedPixel) {
  DefineCube(store, {-2, -2, -2}, 4, kRed);
  store.SetReflect(-50);
  store.TransformSurface(View(20, 30, 0));
  QImage image(box.Width, box.Height, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, box.Width, box.Height, &image);
    store.RenderYZ(canvas, box.Scale);
  }
  int painted = 0, found = 0;
  std::set<std::string> faces;
  for (int y = 0; y < box.Height; y += 3)
    for (int x = 0; x < box.Width; x += 3) {
      const platform::Color colour = platform::FromQColor(image.pixelColor(x, y));
      if (colour == platform::colors::White) continue;
      ++painted;
      EXPECT_NE(platform::ColorValue(colour), kRed);  // every face is shaded
      const tPanelPick pick = store.FindPanelAtPixelYZ(box, {x, y}, platform::ColorValue(colour));
      if (pick.Index < 0) continue;
      ++found;
      faces.insert(pick.ID);
    }
  ASSERT_GT(painted, 300);
  // Only the pixels on a panel's very edge, where its neighbour's colour was painted, miss.
  EXPECT_GT(found, painted * 95 / 100);
  EXPECT_EQ(faces.size(), 3u);  // three faces are seen from this view
}

TEST(SurfaceTurns, TurningToTheViewAndBackGivesThePoint) {
  const t3Dpoint p{12.5, -3.25, 8};
  for (const tSolidView& view : {View(0, 0, 0), View(30, -50, 15, {10, 2, 3}), View(370, -45.5, 181, {-1, 1, 0})}) {
    const t3Dpoint v = t3DsurfaceDraw::RotateToView(p, view);
    const t3Dpoint back = t3DsurfaceDraw::RotateFromView(v, view);
    EXPECT_NEAR(back.X, p.X, 1e-12);
    EXPECT_NEAR(back.Y, p.Y, 1e-12);
    EXPECT_NEAR(back.Z, p.Z, 1e-12);
    // A turn keeps distances from the centre.
    const t3Dpoint d = Minus(p, view.Centre);
    EXPECT_NEAR(std::hypot(v.X, v.Y, v.Z), std::hypot(d.X, d.Y, d.Z), 1e-12);
  }
}

TEST(SurfaceViewSolvers, TheModelMoveOfADragMovesThePictureByTheWantedAmount) {
  t3DsurfaceDraw store;
  const tSolidView view = View(30, -50, 15, {10, 2, 3});
  const t3Dpoint p{1, 2, 3}, move{1.5, -2, 0.7};
  const t3Dpoint p2{p.X + move.X, p.Y + move.Y, p.Z + move.Z};
  const t3Dpoint wanted = Minus(t3DsurfaceDraw::RotateToView(p2, view), t3DsurfaceDraw::RotateToView(p, view));
  platform::ScopedScriptedMessages messages;
  store.BuildTranslationMatrix(view);
  const t3Dpoint solved = store.SolveTrans3by3(wanted);
  EXPECT_NEAR(solved.X, move.X, 1e-9);
  EXPECT_NEAR(solved.Y, move.Y, 1e-9);
  EXPECT_NEAR(solved.Z, move.Z, 1e-9);
  EXPECT_TRUE(messages->log.empty());
}

TEST(SurfaceViewSolvers, TheAngleChangeOfADragTurnsTheViewAxesAsWanted) {
  // Turn the view by a small known change and watch the points one unit along its depth
  // (P1) and horizontal (P2) axes: the solver must give that change back.
  t3DsurfaceDraw store;
  const tSolidView view = View(20, 35, -10, {5, 1, 2});
  tSolidView turned = view;
  turned.Angles.Elevation += 0.3;
  turned.Angles.Rotation -= 0.4;
  turned.Angles.Spin += 0.25;
  const t3Dpoint P1 = t3DsurfaceDraw::RotateFromView({1, 0, 0}, view);
  const t3Dpoint P2 = t3DsurfaceDraw::RotateFromView({0, 1, 0}, view);
  const t3Dpoint d1 = Minus(t3DsurfaceDraw::RotateToView(P1, turned), {1, 0, 0});
  const t3Dpoint d2 = Minus(t3DsurfaceDraw::RotateToView(P2, turned), {0, 1, 0});
  platform::ScopedScriptedMessages messages;
  store.BuildAngleMatrix(view);
  const tViewAngles change = store.SolveAngle3by3({d2.Z, d1.Y, d1.Z});
  EXPECT_NEAR(change.Elevation, 0.3, 0.01);
  EXPECT_NEAR(change.Rotation, -0.4, 0.01);
  EXPECT_NEAR(change.Spin, 0.25, 0.01);
  EXPECT_TRUE(messages->log.empty());
}

TEST(SurfaceViewSolvers, AChangeThatCannotBeReachedIsReportedAndNothingMoves) {
  t3DsurfaceDraw store;  // no matrix built: every view change is out of reach
  platform::ScopedScriptedMessages messages;
  const t3Dpoint solved = store.SolveTrans3by3({1, 0, 0});
  EXPECT_EQ(solved.X, 0.0);
  EXPECT_EQ(solved.Y, 0.0);
  EXPECT_EQ(solved.Z, 0.0);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0],
            "ERROR Solve for Viewing translation\nDepth      1.000     0.000\nHoriz      0.000     0.000\n"
            "Vert=      0.000     0.000\nO_3surface  SolveTrans3by3");
}

TEST(SurfaceGrid, TheZeroLinesCrossAtTheModelOriginAndTheLinesCarryModelUnits) {
  const t3DsurfaceDraw store;
  RecordingCanvas canvas(200, 200);
  // 20 pixels a unit, lines every unit, the view centre at the model origin.
  store.DrawGrid({3, 1, {}}, View(0, 0, 0), {200, 200, 10}, canvas);
  const std::vector<std::string> lines = canvas.CallsOf("LineTo");
  ASSERT_EQ(lines.size(), 2u + 11 + 11);
  EXPECT_EQ(lines[0], "LineTo 100,0-100,200 pen=0,0,0/3/Dot");
  EXPECT_EQ(lines[1], "LineTo 0,100-200,100 pen=0,0,0/3/Dot");
  EXPECT_EQ(lines[2], "LineTo 0,0-0,200 pen=0,0,0/1/Dot");
  const auto texts = canvas.CallsOf("TextOut");
  // Y grows to the right, Z upward: 5 units at the right edge and at the top.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "TextOut 200,185 '5' font=0,0,0"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "TextOut 2,0 '5' font=0,0,0"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "TextOut 2,200 '-5' font=0,0,0"), texts.end());
  EXPECT_EQ(canvas.pen.style, platform::PenStyle::Solid);

  // Nine pixels between lines is too close: only the zero lines and their "0".
  RecordingCanvas close(200, 200);
  store.DrawGrid({3, 1, {}}, View(0, 0, 0), {200, 200, 4.5}, close);
  EXPECT_EQ(close.CallsOf("LineTo").size(), 2u);
  EXPECT_EQ(close.Texts(), std::vector<std::string>{"0"});
}

TEST(SurfaceGrid, TheGridPointAndTheViewMoveTheZeroLines) {
  const t3DsurfaceDraw store;
  struct Case {
    std::int32_t nView;
    tSolidView view;
    std::string vertical, horizontal;
  };
  // With the grid point (1, 2, 3) the zero lines cross where each view draws the model
  // point (-1, -2, -3), at 20 pixels a unit from the centre pixel (100, 100).
  const Case cases[] = {
      {1, View(0, 0, 0), "LineTo 60,0-60,200", "LineTo 0,80-200,80"},     // plan: Y right, X down
      {2, View(0, 0, 0), "LineTo 120,0-120,200", "LineTo 0,160-200,160"},  // side: X left, Z up
      {3, View(0, 0, 0), "LineTo 60,0-60,200", "LineTo 0,160-200,160"},    // rear: Y right, Z up
      {4, View(0, 0, 0), "LineTo 120,0-120,200", "LineTo 0,60-200,60"},    // plan, axes exchanged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nView);
    RecordingCanvas canvas(200, 200);
    store.DrawGrid({c.nView, 1, {1, 2, 3}}, c.view, {200, 200, 10}, canvas);
    const auto lines = canvas.CallsOf("LineTo");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, c.vertical.size()), c.vertical);
    EXPECT_EQ(lines[1].substr(0, c.horizontal.size()), c.horizontal);
  }
  platform::ScopedScriptedMessages messages;
  RecordingCanvas canvas(200, 200);
  store.DrawGrid({5, 1, {}}, View(0, 0, 0), {200, 200, 10}, canvas);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"O_3surface  DrawGrid has unknown nView=5"});
  EXPECT_TRUE(canvas.calls.empty());
}

}  // namespace
