// The sketch of the solved double A-arm test car in plan, rear and side views: the
// chassis outline lies on the pixels of the solved points as the box mapping puts them,
// the roll-centre mark sits where it was set, error texts, the roof rule, an empty
// sketch mode, an empty box and a point that is not a number. Pictures of the three
// views go under the build folder.

#include <QImage>
#include <QPainter>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "core/view_plots.h"
#include "platform/qt/painter_canvas.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/suspension/solver_fixture.h"
#include "views/sketch_settings.h"
#include "views/sketch_vehicle.h"
#include "views/solved_position_values.h"
#include "views/surface_sets.h"

using platform::RecordingCanvas;
using solver_testing::tSolvedCar;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

constexpr int kLeft = 20, kTop = 10, kWidth = 800, kHeight = 500;
constexpr double kViewScale = 0.01;  // 8 pixels per inch in an 800-pixel box

struct tView {
  const char* name;
  double rotation, elevation;
};
constexpr tView kRear{"rear", 0, 0}, kPlan{"plan", 0, 90}, kSide{"side", 90, 0};

class SketchVehicleTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(car.Solve(1.0, 1.5, 0));
    ViewPlots.Reset();
    tPlotBox& box = *ViewPlots.Box(1);
    box.LeftX = kLeft, box.TopY = kTop, box.RightX = kLeft + kWidth, box.BottomY = kTop + kHeight, box.InUse = true;
    SketchSettings.Reset();
    SketchSettings.Mode = 1;
    for (tSketchItem* item : {&SketchSettings.Ground, &SketchSettings.Tire, &SketchSettings.Rim,
                              &SketchSettings.Upright, &SketchSettings.Spring, &SketchSettings.Shock,
                              &SketchSettings.Bar, &SketchSettings.Chassis})
      *item = {1, 4};
    SketchSettings.Candy = 1;
  }
  void TearDown() override {
    SketchSettings.Reset();
    ViewPlots.Reset();
  }

  TSuspensionGeometryRecord& g() { return car.g(); }
  t3Dbody& Vehicle() { return *g().Model->pVehicle; }

  void SetView(const tView& view) {
    t3DviewPlotSettings settings = Vehicle().View;
    settings.RotPass = view.rotation, settings.ElevPass = view.elevation, settings.SpinPass = 0;
    settings.ViewCenterX = centre.X, settings.ViewCenterY = centre.Y, settings.ViewCenterZ = centre.Z;
    settings.ViewScale = kViewScale;
    settings.PassNplot = 1;
    Vehicle().Set3DviewPlot(settings);
  }

  // The canvas pixel of a current point, by the box mapping: the view's horizontal and
  // vertical (rear: Y, Z; plan: Y, -X; side: -X, Z) times width x scale about the box centre.
  platform::CanvasPoint Pixel(const tView& view, int n) {
    const tGeoPoint& p = g().CurrentPoints[static_cast<std::size_t>(n)];
    double h = p.Y - centre.Y, v = p.Z - centre.Z;
    if (view.elevation == 90) v = centre.X - p.X;
    if (view.rotation == 90) h = centre.X - p.X;
    const double f = kWidth * kViewScale;
    return {kLeft + kWidth / 2 + static_cast<int>(std::nearbyint(f * h)),
            kTop + kHeight / 2 - static_cast<int>(std::nearbyint(f * v))};
  }
  struct tSegment {
    platform::CanvasPoint a, b;
  };
  static tSegment Line(platform::CanvasPoint a, platform::CanvasPoint b) { return {a, b}; }
  // A line between the two pixels, drawn either way.
  static bool HasLine(const RecordingCanvas& canvas, const tSegment& s) {
    const auto text = [](platform::CanvasPoint p, platform::CanvasPoint q) {
      return "LineTo " + std::to_string(p.x) + "," + std::to_string(p.y) + "-" + std::to_string(q.x) + "," +
             std::to_string(q.y) + " ";
    };
    return std::any_of(canvas.calls.begin(), canvas.calls.end(), [&](const std::string& call) {
      return call.rfind(text(s.a, s.b), 0) == 0 || call.rfind(text(s.b, s.a), 0) == 0;
    });
  }

  void Sketch(platform::Canvas& canvas, const tRollCentreMark& mark = {}) {
    tSketchInput input{g(), solved, mark};
    SketchVehicle(input, 1, canvas);
  }

  platform::ScopedScriptedMessages script;
  tSolvedCar car{"double_aarm_front.gem"};
  tSolvedPositionValues solved;
  t3Dpoint centre{0, 0, 10, 0};
};

// The chassis outline runs through the solved lower-arm pivots 1 and 3 of both sides,
// and the roll-centre mark is a square about its place, in each view.
TEST_F(SketchVehicleTest, ChassisAndMarkLieOnTheMappedPixels) {
  centre.X = g().CurrentPoints[2].X;
  for (const tView& view : {kRear, kPlan, kSide}) {
    SCOPED_TRACE(view.name);
    SetView(view);
    RecordingCanvas canvas(kLeft + kWidth + 20, kTop + kHeight + 20);
    tRollCentreMark mark{true, 0.0, 3.0, g().Current_Ride, false};
    Sketch(canvas, mark);
    EXPECT_TRUE(HasLine(canvas, Line(Pixel(view, 1), Pixel(view, 3))));
    EXPECT_TRUE(HasLine(canvas, Line(Pixel(view, 101), Pixel(view, 103))));
    if (view.rotation == 0 && view.elevation == 0) {
      // The corner (Y + 1, Z + 1) of the square: 8 pixels right of and above the mark.
      const int x = kLeft + kWidth / 2, y = kTop + kHeight / 2 - static_cast<int>(std::nearbyint(8 * (3.0 - 10)));
      EXPECT_TRUE(HasLine(canvas, Line({x + 8, y - 8}, {x - 8, y - 8})));
    }
    EXPECT_GT(canvas.CallsOf("LineTo").size(), 40u);
  }
}

TEST_F(SketchVehicleTest, PicturesOfThreeViews) {
  centre.X = g().CurrentPoints[2].X;
  const std::filesystem::path folder = std::filesystem::path(ZARIRIZ_TEST_OUTPUT) / "views2d";
  std::filesystem::create_directories(folder);
  for (const tView& view : {kPlan, kRear, kSide}) {
    SetView(view);
    QImage image(kLeft + kWidth + 20, kTop + kHeight + 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      platform::PainterCanvas canvas(painter, image.width(), image.height(), &image);
      Sketch(canvas);
    }
    const std::string file = (folder / (std::string("sketch_vehicle_") + view.name + ".png")).string();
    ASSERT_TRUE(image.save(QString::fromStdString(file)));
    // The pivot of the right lower arm is drawn in the chassis colour (red, number 4).
    const platform::CanvasPoint p = Pixel(view, 1);
    EXPECT_EQ(image.pixelColor(p.x, p.y), QColor(255, 0, 0)) << view.name;
  }
}

// The body and the members are one picture: where the body is nearer to the viewer than
// a member, no pixel of the member shows, and a member nearer than the body shows over it.
TEST_F(SketchVehicleTest, TheBodyHidesTheMembersBehindItAndNotThoseInFront) {
  SketchSettings.Reset();
  SketchSettings.Mode = 1;
  constexpr std::int32_t kBody = 0x0000FF, kBehind = 0xFF0000, kInFront = 0x00FF00;
  tSurfaceSets& sets = SurfaceSetsOf(g());
  sets.Candy = std::make_unique<t3DsurfaceDraw>();
  sets.Prime = std::make_unique<t3DsurfaceDraw>();
  sets.Candy->Init("Candy3D", 10, 0);
  sets.Prime->Init("Prime3D", 10, 0);
  sets.CandyGenerated = sets.PrimeGenerated = true;
  // Rear view: the viewer looks along -X, so a larger X is nearer. A wide body panel at
  // X = 5 between a member at X = 0 and a member at X = 10 beside the body's edge.
  const auto square = [](double x, double y, double z, double half, std::int32_t colour) {
    t3DpanelDefinition panel;
    panel.Corners = {t3Dpoint{x, y - half, z - half}, {x, y + half, z - half}, {x, y + half, z + half},
                     {x, y - half, z + half}};
    panel.Inner = panel.Centre = {x - 1, y, z};
    panel.ComputePlanePoint = true;
    panel.Color1 = panel.Color2 = colour;
    return panel;
  };
  sets.Prime->DefineElement(square(0, 0, 10, 6, kBehind));
  sets.Prime->DefineElement(square(10, 10, 10, 6, kInFront));
  sets.Candy->DefineElement(square(5, 0, 10, 12, kBody));
  auto& v = g().View3D_Values;
  v[1] = v[2] = v[3] = 0.0, v[4] = v[5] = 0.0, v[6] = 10.0, v[7] = kViewScale;
  for (t3DsurfaceDraw* set : {sets.Candy.get(), sets.Prime.get()}) set->TransformSurface({{0, 0, 10, 0}, {}});

  QImage image(kLeft + kWidth + 20, kTop + kHeight + 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, image.width(), image.height(), &image);
    Sketch(canvas);
  }
  // 8 pixels an inch about the box centre: the body spans Y -12 to 12, the front member
  // Y 4 to 16, the member behind Y -6 to 6.
  const int cx = kLeft + kWidth / 2, cy = kTop + kHeight / 2;
  const auto at = [&](double y, double z) { return image.pixelColor(cx + int(8 * y), cy - int(8 * (z - 10))); };
  int behind = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) behind += image.pixelColor(x, y) == platform::ToQColor(platform::ColorFromValue(kBehind));
  EXPECT_EQ(behind, 0);
  EXPECT_EQ(at(0, 10), platform::ToQColor(platform::ColorFromValue(kBody)));
  EXPECT_EQ(at(-10, 0), platform::ToQColor(platform::ColorFromValue(kBody)));
  EXPECT_EQ(at(8, 12), platform::ToQColor(platform::ColorFromValue(kInFront)));
  EXPECT_EQ(at(14, 10), platform::ToQColor(platform::ColorFromValue(kInFront)));
}

// The ground line at X = 0, Z = 0 reaches three quarters of each side's track from the
// centre plane: +-41.625 for the 55.5 tracks of the test car, and each end follows its
// own side's track.
TEST_F(SketchVehicleTest, GroundLineReachesThreeQuartersOfEachTrack) {
  SetView(kRear);
  const auto groundPixel = [&](double y) {
    const double f = kWidth * kViewScale;
    return platform::CanvasPoint{kLeft + kWidth / 2 + static_cast<int>(std::nearbyint(f * (y - centre.Y))),
                                 kTop + kHeight / 2 - static_cast<int>(std::nearbyint(f * (0 - centre.Z)))};
  };
  for (const auto& [right, left] : {std::pair{55.5, 55.5}, {60.0, 50.0}}) {
    g().Track_Loaded = right, g().Track_Unload = left;
    RecordingCanvas canvas(kLeft + kWidth + 20, kTop + kHeight + 20);
    Sketch(canvas);
    EXPECT_TRUE(HasLine(canvas, Line(groundPixel(-0.75 * left), groundPixel(0.75 * right)))) << right << " " << left;
  }
}

TEST_F(SketchVehicleTest, ModeZeroLeavesTheCanvasUntouched) {
  SetView(kRear);
  SketchSettings.Mode = 0;
  RecordingCanvas canvas;
  Sketch(canvas);
  EXPECT_THAT(canvas.calls, IsEmpty());
}

struct tErrorCase {
  int right, left;
  std::vector<std::string> texts;
  std::vector<int> ys;
};

TEST_F(SketchVehicleTest, ErrorTextsOfTheLastSolution) {
  SetView(kRear);
  SketchSettings.Mode = 1;
  const std::vector<tErrorCase> cases{
      {3, 5, {"ERROR 3 Right: no reach", "ERROR 5 Left:  locked"}, {2, -1}},  // -1: one text height + 4 below the top
      {0, 5, {"ERROR Left 5  locked"}, {2}},
      {0, 0, {}, {}},
  };
  for (const tErrorCase& c : cases) {
    g().ErrorCodeRight = c.right, g().ErrorCodeLeft = c.left;
    g().ErrorMessageRight = "no reach", g().ErrorMessageLeft = "locked";
    RecordingCanvas canvas(kLeft + kWidth, kTop + kHeight);
    Sketch(canvas);
    std::vector<std::string> errors;
    for (const std::string& text : canvas.Texts())
      if (text.rfind("ERROR", 0) == 0) errors.push_back(text);
    EXPECT_EQ(errors, c.texts);
    const int x = kLeft + kWidth / 2 - canvas.TextWidth("Error X");
    for (int y : c.ys) {
      if (y < 0) y = canvas.TextHeight("X") + 4;
      EXPECT_THAT(canvas.calls, Contains(HasSubstr("TextOut " + std::to_string(x) + "," + std::to_string(y) + " '")));
    }
  }
}

// A corner that did not close: one plain line names it above the picture, and what it
// carries (tire, upright, spring and damper) is drawn red, the rest as before.
TEST_F(SketchVehicleTest, ACornerThatDidNotCloseIsNamedAndDrawnInTheFailureColour) {
  SetView(kRear);
  for (tSketchItem* item : {&SketchSettings.Ground, &SketchSettings.Tire, &SketchSettings.Rim, &SketchSettings.Upright,
                            &SketchSettings.Spring, &SketchSettings.Shock, &SketchSettings.Bar, &SketchSettings.Chassis})
    *item = {1, 1};
  const auto redCalls = [&](RecordingCanvas& canvas) {
    return std::count_if(canvas.calls.begin(), canvas.calls.end(),
                         [](const std::string& call) { return call.find("pen=255,0,0") != std::string::npos; });
  };
  RecordingCanvas closed(kLeft + kWidth, kTop + kHeight);
  Sketch(closed);
  EXPECT_EQ(redCalls(closed), 0);

  EXPECT_TRUE(car.Solve(0, 0, 4.8));
  RecordingCanvas open(kLeft + kWidth, kTop + kHeight);
  Sketch(open);
  EXPECT_THAT(open.Texts(), Contains("Left tie rod cannot reach at steer 4.800"));
  EXPECT_GT(redCalls(open), 0);
}

TEST_F(SketchVehicleTest, LineRoofIsTheBodysOutlineAtEveryPaintWithoutAWord) {
  SetView(kRear);
  SketchSettings.Roof = {0, 6};
  RecordingCanvas without;
  Sketch(without);
  SketchSettings.Roof = {2, 6};
  platform::ScopedScriptedMessages roofScript;
  RecordingCanvas first, second;
  Sketch(first);
  Sketch(second);
  // A paint changes no setting and shows no box; the outline is there every time.
  EXPECT_EQ(SketchSettings.Roof.Level, 2);
  EXPECT_THAT(roofScript->Texts(), IsEmpty());
  EXPECT_GT(first.calls.size(), without.calls.size());
  EXPECT_EQ(first.calls, second.calls);
}

TEST_F(SketchVehicleTest, EmptyBoxesAndPointsThatAreNoNumbersDrawNothingWild) {
  SetView(kRear);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  RecordingCanvas whole(kLeft + kWidth, kTop + kHeight);
  Sketch(whole);
  g().CurrentPoints[1] = {nan, nan, nan};
  g().CurrentPoints[10] = {nan, 0, 0};
  RecordingCanvas holed(kLeft + kWidth, kTop + kHeight);
  Sketch(holed);
  EXPECT_LT(holed.calls.size(), whole.calls.size());
  EXPECT_GT(holed.CallsOf("LineTo").size(), 0u);
  for (const std::string& call : holed.CallsOf("LineTo")) EXPECT_THAT(call, ::testing::Not(HasSubstr("1000000000")));

  tPlotBox& box = *ViewPlots.Box(1);
  box.RightX = box.LeftX, box.BottomY = box.TopY;
  RecordingCanvas empty;
  Sketch(empty);
  ViewPlots.Box(1)->InUse = false;
  Sketch(empty);
  EXPECT_THAT(empty.CallsOf("TextOut"), IsEmpty());
}

}  // namespace
