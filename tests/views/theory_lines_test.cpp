// Theory lines and the wheel indicators: the lines land where the worked examples put
// them, point along the solved kingpin and wheel axes of the double A-arm test car, draw
// wide only while highlighted and nothing where they have no direction; the pixel
// stripping keeps one pixel in four.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <limits>
#include <numbers>

#include "geometry/display_options.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/suspension/solver_fixture.h"
#include "views/theory_lines.h"

using solver_testing::tSolvedCar;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kColor = 0x0000FF;

void ExpectPoint(const t3Dpoint& p, double x, double y, double z, double tolerance = 1e-12) {
  EXPECT_NEAR(p.X, x, tolerance);
  EXPECT_NEAR(p.Y, y, tolerance);
  EXPECT_NEAR(p.Z, z, tolerance);
}

struct TheoryLines : ::testing::Test {
  void SetUp() override { store.Init("Tutor3D", 10, 100); }
  const t3DsurfaceLine& Line(std::int32_t i) const { return store.Lines[static_cast<std::size_t>(i)]; }

  platform::ScopedScriptedMessages messages;
  t3DsurfaceDraw store;
};

// A kingpin part as the model draws it: points 0 and 1 on the axis, 2 where it meets the ground.
std::unique_ptr<t3Dpart> KingpinPart(const t3Dpoint& A, const t3Dpoint& B, const t3Dpoint& G) {
  auto part = std::make_unique<t3Dpart>();
  part->Init("KingpinR", 2, 3);
  part->Define3LocalPoint(0, A, 0);
  part->Define3LocalPoint(1, B, 0);
  part->Define3LocalPoint(2, G, 0);
  return part;
}

TEST_F(TheoryLines, CamberLinesRiseFromTheContactPointAsTheWorkedExampleDrawsThem) {
  const tWheelPoints wheel{{0, 30, 0}, {0, 29, 12}, {0, 25, 12}};
  CreateSurfaceCamberLabel(wheel, store, kColor, kRightWheel, 2.0);
  ASSERT_EQ(store.GetNumberLines(), 2);
  for (int i = 0; i < 3; ++i) ExpectPoint(Line(i).A, 0, 30, 0);
  ExpectPoint(Line(0).B, 0, 30, 36);
  ExpectPoint(Line(1).B, 0, 27, 36);
  ExpectPoint(Line(2).B, 0, 30 + 30 * std::sin(2.0 * std::numbers::pi / 180.0), 30);
  EXPECT_NEAR(Line(2).B.Y, 31.047, 5e-4);
  // The left wheel mirrors only the camber line's lateral offset.
  CreateSurfaceCamberLabel(wheel, store, kColor, kLeftWheel, 2.0);
  ExpectPoint(Line(3).B, 0, 30, 36);
  ExpectPoint(Line(4).B, 0, 27, 36);
  EXPECT_NEAR(Line(5).B.Y, 30 - 1.047, 5e-4);
}

TEST_F(TheoryLines, ToeSteerLinesRunForwardStraightAndAlongTheWheelsHeading) {
  CreateSurfaceToeSteerLabel({{0, 30, 0}, {0, 29, 12}, {0, 25, 12}}, store, kColor);
  CreateSurfaceToeSteerLabel({{0, 30, 0}, {0, 29, 12}, {0.2, 25, 12}}, store, kColor);
  ASSERT_EQ(store.GetNumberLines(), 3);
  ExpectPoint(Line(0).B, -24, 30, 0);
  ExpectPoint(Line(1).B, -24, 30, 0);
  ExpectPoint(Line(3).B, -24, 28.8, 0);
  // A wheel turned square has no heading: only the straight-ahead line.
  CreateSurfaceToeSteerLabel({{0, 30, 0}, {0, 29, 12}, {4, 29, 12}}, store, kColor);
  EXPECT_EQ(store.GetNumberLines(), 4);
}

TEST_F(TheoryLines, KingpinLinesFollowTheAxisToTheTopHeightAndItsProjection) {
  const auto kingpin = KingpinPart({0, 25, 10}, {1, 24, 14}, {-0.5, 25.5, 0});
  CreateSurfaceKingpinLabel(kingpin.get(), tKingpinView::Front, store, kColor, 0.0, 24.0);
  CreateSurfaceKingpinLabel(kingpin.get(), tKingpinView::Side, store, kColor, 40.0, 24.0);
  ASSERT_EQ(store.GetNumberLines(), 3);
  ExpectPoint(Line(0).A, -0.5, 25.5, 0);
  ExpectPoint(Line(0).B, 4.7, 20.3, 28.8, 1e-9);
  ExpectPoint(Line(1).A, 0, 25.5, 0);
  ExpectPoint(Line(1).B, 0, 20.3, 28.8, 1e-9);
  ExpectPoint(Line(3).A, -0.5, 40, 0);
  ExpectPoint(Line(3).B, 4.7, 40, 28.8, 1e-9);
  // A level axis never reaches the top height: nothing.
  const auto level = KingpinPart({0, 25, 10}, {1, 24, 10}, {-0.5, 25.5, 0});
  CreateSurfaceKingpinLabel(level.get(), tKingpinView::Front, store, kColor, 0.0, 24.0);
  CreateSurfaceKingpinLabel(nullptr, tKingpinView::Front, store, kColor, 0.0, 24.0);
  EXPECT_EQ(store.GetNumberLines(), 3);
}

TEST_F(TheoryLines, AnIndicatorIsWideOnlyWhileItsKeywordIsHighlightedInAnyCase) {
  DisplayOptions.GeoDisplayOptions.HighWidth = 4;
  const tWheelPoints wheel{{0, 30, 0}, {0, 29, 12}, {0, 25, 12}};
  const auto kingpin = KingpinPart({0, 25, 10}, {1, 24, 14}, {-0.5, 25.5, 0});
  struct Case {
    const char* highlight;
    std::vector<std::int32_t> widths;  // camber 3, toe 2, kingpin 2
  };
  for (const Case& c : {Case{"camber", {4, 4, 1, 1, 1, 1, 1}}, Case{"ToeSteer", {1, 1, 1, 4, 4, 1, 1}},
                        Case{"KINGPIN", {1, 1, 1, 1, 1, 4, 4}}, Case{"Kingpin2", {1, 1, 1, 1, 1, 1, 1}}}) {
    SCOPED_TRACE(c.highlight);
    DisplayOptions.GeoDisplayOptions.Highlight = c.highlight;
    store.Clear();
    CreateSurfaceCamberLabel(wheel, store, kColor, kRightWheel, -1.0);
    CreateSurfaceToeSteerLabel(wheel, store, kColor);
    CreateSurfaceKingpinLabel(kingpin.get(), tKingpinView::Front, store, kColor, 0.0, 24.0);
    std::vector<std::int32_t> widths;
    for (std::int32_t i = 0; i <= store.GetNumberLines(); ++i) widths.push_back(Line(i).PenWidth);
    EXPECT_EQ(widths, c.widths);
  }
}

TEST_F(TheoryLines, PointsThatAreNotNumbersDrawNothing) {
  CreateSurfaceCamberLabel({{0, 30, kNaN}, {0, 29, 12}, {}}, store, kColor, kRightWheel, 1.0);
  CreateSurfaceCamberLabel({{0, 30, 0}, {0, 29, 12}, {}}, store, kColor, kRightWheel, kNaN);
  CreateSurfaceToeSteerLabel({{0, 30, 0}, {0, 29, 12}, {kNaN, 25, 12}}, store, kColor);
  const auto kingpin = KingpinPart({0, 25, 10}, {1, 24, 14}, {-0.5, 25.5, 0});
  kingpin->CurrentPoints[2].Y = kNaN;
  CreateSurfaceKingpinLabel(kingpin.get(), tKingpinView::Front, store, kColor, 0.0, 24.0);
  EXPECT_EQ(store.GetNumberLines(), -1);
  EXPECT_THAT(messages->Messages(), ::testing::IsEmpty());
}

TEST_F(TheoryLines, PartLinesAreCopiedInLineOrderAndAFullStoreDropsTheRest) {
  t3Dpart part;
  part.Init("IC-Right", 3, 4);
  for (int n = 0; n <= 4; ++n) part.DefineLocalPoint(n, n, 2.0 * n, 3.0 * n);
  for (const auto& [a, b] : {std::pair{0, 1}, {1, 2}, {4, 3}, {2, 0}}) part.DefineLine(a, b);
  DefinePartLines(&part, 2, kColor, store);
  ASSERT_EQ(store.GetNumberLines(), 3);
  ExpectPoint(Line(2).A, 4, 8, 12);
  ExpectPoint(Line(2).B, 3, 6, 9);
  EXPECT_EQ(Line(3).PenWidth, 2);
  EXPECT_EQ(Line(3).Color, kColor);
  DefinePartLines(nullptr, 1, kColor, store);
  t3DsurfaceDraw small;
  small.Init("Tutor3D", 0, 1);
  DefinePartLines(&part, 1, kColor, small);
  EXPECT_EQ(small.GetNumberLines(), 1);
}

// The indicators of the solved double A-arm car, rolled and steered: the kingpin line
// runs through the solved ball joints, the camber line leans by the solved camber, and
// the heading line stands square to the solved spin axis in plan view.
TEST(TheoryLinesOnTheTestCar, IndicatorsPointAlongTheSolvedKingpinAndWheelAxes) {
  tSolvedCar car("double_aarm_front.gem");
  ASSERT_FALSE(car.Solve(0.5, 2.0, 1.0));
  TSuspensionGeometryRecord& g = car.g();
  t3DsurfaceDraw store;
  store.Init("Tutor3D", 10, 100);
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right ? "right" : "left");
    store.Clear();
    const tVehicleSuspension& corner = right ? g.tSuspenRight : g.tSuspenLeft;
    const t3Dpart* kingpin = right ? g.Model->pKingpinR.get() : g.Model->pKingpinL.get();
    const auto solved = [&](int n) {
      const tGeoPoint& p = g.CurrentPoints[static_cast<std::size_t>(right ? n : n + 100)];
      return t3Dpoint{p.X, p.Y, p.Z, 0};
    };
    const t3Dpoint lower = solved(2), upper = solved(5);  // the ball joints B and E
    CreateSurfaceKingpinLabel(kingpin, tKingpinView::Front, store, kColor, 0.0, g.Tire_Diameter_Loaded);
    ASSERT_EQ(store.GetNumberLines(), 1);
    const t3DsurfaceLine& axis = store.Lines[0];
    EXPECT_NEAR(axis.A.Z, 0.0, 1e-9);
    EXPECT_NEAR(axis.B.Z, 1.2 * g.Tire_Diameter_Loaded, 1e-9);
    // Both ball joints lie on the drawn axis (extended): their offsets from its ground
    // end are parallel to it.
    const auto across = [&](const t3Dpoint& p) {
      const double ux = axis.B.X - axis.A.X, uy = axis.B.Y - axis.A.Y, uz = axis.B.Z - axis.A.Z;
      const double vx = p.X - axis.A.X, vy = p.Y - axis.A.Y, vz = p.Z - axis.A.Z;
      const double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
      return std::sqrt(cx * cx + cy * cy + cz * cz) / std::sqrt(ux * ux + uy * uy + uz * uz);
    };
    EXPECT_LT(across(lower), 1e-9);
    EXPECT_LT(across(upper), 1e-9);

    const tWheelPoints wheel{corner.ContactPoint, corner.HubCenter, corner.HubExtension};
    store.Clear();
    CreateSurfaceCamberLabel(wheel, store, kColor, right ? kRightWheel : kLeftWheel, corner.Camber);
    ASSERT_EQ(store.GetNumberLines(), 2);
    // The wheel's plane and the camber line lean the same way by the camber (outward
    // positive: toward +Y on the right, -Y on the left).
    const double outward = right ? 1.0 : -1.0;
    const auto lean = [&](const t3DsurfaceLine& l) {
      return std::atan2(outward * (l.B.Y - l.A.Y), l.B.Z - l.A.Z) * 180.0 / std::numbers::pi;
    };
    EXPECT_GT(std::fabs(corner.Camber), 0.3);
    EXPECT_NEAR(lean(store.Lines[1]), corner.Camber, 0.05);
    EXPECT_NEAR(lean(store.Lines[2]), corner.Camber, 0.05);

    store.Clear();
    CreateSurfaceToeSteerLabel(wheel, store, kColor);
    ASSERT_EQ(store.GetNumberLines(), 1);
    const t3DsurfaceLine& heading = store.Lines[1];
    const double hx = heading.B.X - heading.A.X, hy = heading.B.Y - heading.A.Y;
    const double sx = corner.HubExtension.X - corner.HubCenter.X, sy = corner.HubExtension.Y - corner.HubCenter.Y;
    EXPECT_NEAR((hx * sx + hy * sy) / (std::hypot(hx, hy) * std::hypot(sx, sy)), 0.0, 1e-12);
    // Steered, the heading turns away from straight ahead by the wheel's steer angle.
    const double turned = std::atan2(std::fabs(hy), std::fabs(hx)) * 180.0 / std::numbers::pi;
    EXPECT_GT(turned, 0.5);
    EXPECT_NEAR(turned, std::fabs(corner.ToeSteer), 0.05);
  }
}

TEST(StripCanvasPixels, KeepsThePixelsOnTheStepsGridAndWhitensTheRest) {
  QImage image(6, 6, QImage::Format_RGB32);
  for (const auto& [step, kept] : {std::pair{2, 9}, {1, 36}, {0, 36}}) {
    SCOPED_TRACE(step);
    image.fill(Qt::black);
    {
      QPainter painter(&image);
      platform::PainterCanvas canvas(painter, 6, 6, &image);
      canvas.brush.color = {1, 2, 3};
      StripCanvasPixels(step, 4, 4, canvas);
      EXPECT_EQ(canvas.brush.color, (platform::Color{1, 2, 3}));
    }
    int black = 0;
    for (int x = 0; x < 6; ++x)
      for (int y = 0; y < 6; ++y) {
        const bool isBlack = image.pixelColor(x, y) == QColor(Qt::black);
        black += isBlack;
        const bool inside = x <= 4 && y <= 4;
        const bool onGrid = step <= 1 || (x % step == 0 && y % step == 0);
        EXPECT_EQ(isBlack, !inside || onGrid) << x << "," << y;
      }
    EXPECT_EQ(black, kept + (step > 1 ? 11 : 0));
  }
}

}  // namespace
