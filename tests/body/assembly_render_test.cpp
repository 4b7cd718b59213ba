// The small vehicle and every sketch drawn offscreen in the top, rear, side and a
// turned view; the pictures go under the build folder for review, and sample pixels
// show that each drawing lies where the projection puts it.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <array>
#include <functional>

#include "assembly_fixtures.h"
#include "body/vehicle_assembly.h"
#include "core/color_of_number.h"
#include "geometry/part_display.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"

using body_testing::kA;
using body_testing::kB;
using body_testing::kE;
using body_testing::kH;
using body_testing::kK;
using body_testing::kU;
using body_testing::kV;
using body_testing::Left;
using body_testing::SetBox;
using body_testing::tSmallVehicle;

namespace {

constexpr int kWidth = 640, kHeight = 480;

QImage Render(const std::function<void(platform::Canvas&)>& draw, const std::string& file) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, kWidth, kHeight, &image);
    draw(canvas);
  }
  QDir().mkpath(ZARIRIZ_TEST_OUTPUT);
  image.save(QString(ZARIRIZ_TEST_OUTPUT) + "/" + QString::fromStdString(file));
  return image;
}

// True when the pixel or one of its eight neighbours has the colour number's colour.
bool ColourNear(const QImage& image, int x, int y, int colour) {
  const QColor wanted = platform::ToQColor(ColorOfNumber(colour));
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (image.valid(x + dx, y + dy) && image.pixelColor(x + dx, y + dy) == wanted) return true;
  return false;
}

// A line's midpoint, as the assembly projects its ends.
std::pair<int, int> Midpoint(const t3Dbody& body, const t3Dpoint& a, const t3Dpoint& b) {
  std::int32_t xa = 0, ya = 0, xb = 0, yb = 0;
  body.PointToPixel(a, xa, ya);
  body.PointToPixel(b, xb, yb);
  return {(xa + xb) / 2, (ya + yb) / 2};
}

std::pair<int, int> Pixel(const t3Dbody& body, const t3Dpoint& p) {
  std::int32_t x = 0, y = 0;
  body.PointToPixel(p, x, y);
  return {x, y};
}

class AssemblyRender : public ::testing::Test {
protected:
  void SetUp() override {
    SetBox(1, 0, 0, kWidth, kHeight);
    body.View.ViewScale = 0.015;  // 9.6 pixels per inch
    body.View.ViewCenterZ = 10;
    body.View.LineStyle = 2;
    PartDisplayOptions[tPartKind::LowerAarm] = {kPartLinesOnly, 4};
    PartDisplayOptions[tPartKind::UpperAarm] = {kPartLinesOnly, 1};
    PartDisplayOptions[tPartKind::Upright] = {kPartLinesOnly, 2};
    PartDisplayOptions[tPartKind::Spring] = {kPartLinesOnly, 13};
    PartDisplayOptions[tPartKind::Steering] = {kPartLinesOnly, 5};
  }
  QImage DrawVehicle(double rotation, double elevation, double spin, const std::string& file) {
    body.View.RotPass = rotation;
    body.View.ElevPass = elevation;
    body.View.SpinPass = spin;
    return Render(
        [&](platform::Canvas& canvas) {
          for (std::int32_t n = 0; n <= body.NumberParts; ++n) Draw3DviewPlot(body, n, canvas);
          body.DrawAxisTriad(canvas);
          body.DrawViewDirections(canvas);
        },
        file);
  }
  // Each arm, the upright's kingpin line and the spring in their colours at their midpoints.
  void ExpectMembersInPlace(const QImage& image) {
    const struct {
      t3Dpoint a, b;
      int colour;
    } members[] = {{kA, kB, 4}, {Left(kA), Left(kB), 4}, {body_testing::kD, kE, 1}, {Left(kB), Left(kE), 2},
                   {kU, kV, 13}};
    for (const auto& m : members) {
      const auto [x, y] = Midpoint(body, m.a, m.b);
      EXPECT_TRUE(ColourNear(image, x, y, m.colour)) << "colour " << m.colour << " at " << x << "," << y;
    }
  }
  tSmallVehicle vehicle;
  t3Dbody& body = vehicle.body;
  platform::ScopedScriptedMessages messages;
};

}  // namespace

TEST_F(AssemblyRender, VehicleInRearTopSideAndTurnedViews) {
  const QImage rear = DrawVehicle(0, 0, 0, "assembly_rear_view.png");
  ExpectMembersInPlace(rear);
  // The chassis frame (black, three pixels wide) across the lower pivots.
  const auto [cx, cy] = Midpoint(body, kA, Left(kA));
  EXPECT_TRUE(ColourNear(rear, cx, cy, 15));

  const QImage top = DrawVehicle(0, 90, 0, "assembly_top_view.png");
  ExpectMembersInPlace(top);
  // In the top view the front lies up: the lower arm's front pivot above its rear one.
  EXPECT_LT(Pixel(body, kA).second, Pixel(body, body_testing::kC).second);

  const QImage side = DrawVehicle(90, 0, 0, "assembly_side_view.png");
  const auto [sx, sy] = Midpoint(body, kU, kV);
  EXPECT_TRUE(ColourNear(side, sx, sy, 13));
  const auto [ux, uy] = Midpoint(body, body_testing::kD, kE);
  EXPECT_TRUE(ColourNear(side, ux, uy, 1));

  ExpectMembersInPlace(DrawVehicle(35, 25, 10, "assembly_turned_view.png"));
  EXPECT_TRUE(messages->Texts().empty());
}

TEST_F(AssemblyRender, EverySketchInTheRearView) {
  body.View.ViewCenterZ = 18;  // the helmet in sight
  tWheelSketch right;
  right.HubCenter = kH;
  right.HubExtend = kK;
  right.Contact = {0, 25.5, 0, 0};
  right.RimWidth = 10;
  right.Aspect = 55;
  right.WheelOffset = 1.5;
  right.WheelSpacer = 1.0;
  tWheelSketch left = right;
  left.HubCenter = Left(kH);
  left.HubExtend = Left(kK);
  left.Contact = Left(right.Contact);
  tChassisSketch car;
  car.DrawType = 1;
  car.DrawHelmet = true;
  car.Track = 52;
  car.TireDiameter = 24;
  car.RimWidth = 10;
  car.RoofColour = 6;
  car.HelmetColour = 4;
  const t3Dpoint arbX{0, 8, 3, 0}, arbY{0, 14, 4, 0};
  const QImage image = Render(
      [&](platform::Canvas& canvas) {
        body.SketchCenterLine(7, canvas, 40, 40);
        body.SketchTire(right, 15, 22, false, canvas);
        body.SketchTire(left, 15, 22, false, canvas);
        body.SketchChassis(car, canvas);
        body.SketchQuad(kA, body_testing::kC, Left(body_testing::kC), Left(kA), 15, canvas);
        body.SketchSideMarker(right, 9, canvas);
        body.SketchBracket(right, kB, kE, body_testing::kS, 2, canvas);
        body.SketchRod(kU, kV, 1, 11, canvas);
        body.SketchMember(kU, kV, 4.0, kMemberCoilSpring, 13, false, canvas);
        body.SketchMember(Left(kU), Left(kV), 0.75, kMemberDamper, 12, true, canvas);
        body.SketchMember(arbX, arbY, 1.0, kMemberBar, 3, false, canvas);
        body.SketchMember(Left(arbX), Left(arbY), 1.0, kMemberDotted, 3, false, canvas);
        body.SketchMember({0, -6, 12, 0}, {0, 6, 12, 0}, 1.0, kMemberBox, 10, false, canvas);
        body.SketchSquare(5, canvas, 0, 0, 18, 1.0);
        body.SketchPointToGround({0, -20, 2, 0}, 1, canvas);
        body.SketchLinkBar(true, 1, {{0, 4, 22, 0}, {0, -4, 21, 0}, {0, 0, 23, 0}, {0, 10, 14, 0}, {0, -10, 14, 0},
                                     {0, 0, 16, 0}},
                           1.0, 9, canvas);
        body.SketchText({0, 0, 26, 0}, "Sketches", canvas);
        body.SketchVectors({0, 26, 0, 0}, {0, 26, -1, 0}, 250, 0, 4, canvas);
        body.SketchVectors({0, -26, 0, 0}, {0, -26, -1, 0}, 300, 13, 2, canvas);
        body.SketchMoment({0, 0, 6, 0}, {0, -1, 6, 0}, {3.0, 1.5, true}, 1200, 0, 4, canvas);
        body.SketchCenterDudi({0, 12, 0, 0}, 10, canvas);
      },
      "assembly_sketches_rear.png");
  // The tire's rear outline starts at its lower outer corner (25.5 + 5, 0).
  const auto [tx, ty] = Pixel(body, {0, 30.5, 0, 0});
  EXPECT_TRUE(ColourNear(image, tx, ty, 15));
  // The coil spring's strokes cross its axis; the filled damper body is maroon inside.
  const auto [cx, cy] = Midpoint(body, kU, kV);
  EXPECT_TRUE(ColourNear(image, cx, cy, 13));
  const auto [dx, dy] = Midpoint(body, Left(kU), Left(kV));
  EXPECT_TRUE(ColourNear(image, dx, dy, 12));
  // The square about (0, 18) and the centre mark's cross at Y = 12.
  const auto [qx, qy] = Pixel(body, {0, 1, 19, 0});
  EXPECT_TRUE(ColourNear(image, qx, qy, 5));
  const auto [mx, my] = Pixel(body, {0, 12, 0, 0});
  EXPECT_TRUE(ColourNear(image, mx + 5, my, 15));
  // The force arrow: its head at the contact point, its shaft above on the line of action.
  const auto [fx, fy] = Pixel(body, {0, 26, 2, 0});
  EXPECT_TRUE(ColourNear(image, fx, fy, 4));
  // The helmet's outline ends 6 inches either side of the car's centre line.
  const auto [hx, hy] = Pixel(body, {0, 6, 1.5 * (3 + 24) - 9, 0});
  EXPECT_TRUE(ColourNear(image, hx, hy, 4));
}

TEST_F(AssemblyRender, SolidAxleSketchesInTheSideAndRearViews) {
  const t3Dpoint lower{2, 24, 6, 0}, upper{-1, 24, 16, 0}, centre{0, 24, 10, 0};
  const QImage side = Render(
      [&](platform::Canvas& canvas) {
        body.View.RotPass = 90;
        body.SketchAxleBracket(lower, upper, centre, 2.0, 4, canvas);
        body.SketchWattsLink({-8, 0, 4, 0}, {8, 0, 16, 0}, {0, 0, 10, 0}, 2.0, 1, canvas);
        body.SketchMember({-30, 24, 8, 0}, {0, 24, 8, 0}, 3.0, kMemberBox, 2, false, canvas);
      },
      "assembly_sketches_side.png");
  // The bracket's top: the upper point plus the size straight up.
  const auto [bx, by] = Pixel(body, {upper.X, upper.Y, upper.Z + 2, 0});
  EXPECT_TRUE(ColourNear(side, bx, by, 4));
  const auto [wx, wy] = Pixel(body, {0, 0, 10, 0});
  EXPECT_TRUE(ColourNear(side, wx, wy, 1));  // seen from the side the propeller's waist is its pivot

  body.View.RotPass = 0;
  const QImage rear = Render(
      [&](platform::Canvas& canvas) { body.SketchBoxes({0, 25, 10, 0}, {0, -25, 10, 0}, 2.0, 4.5, 4, canvas); },
      "assembly_sketches_axle.png");
  const auto [ex, ey] = Pixel(body, {0, 2.25, 10 + 4.5, 0});  // the centre box's top edge
  EXPECT_TRUE(ColourNear(rear, ex, ey, 4));
}

TEST_F(AssemblyRender, WildCoordinatesDrawOffTheBoxWithoutHarm) {
  const double huge = 1e200;
  const QImage image = Render(
      [&](platform::Canvas& canvas) {
        body.SketchMember({0, 0, 0, 0}, {0, huge, -huge, 0}, 1.0, kMemberCoilSpring, 4, false, canvas);
        body.SketchMember({0, -huge, 0, 0}, {0, huge, 0, 0}, 1.0, kMemberDotted, 4, false, canvas);
        body.SketchVectors({0, 0, 0, 0}, {0, 1e-9, 0, 0}, 1e300, 12, 4, canvas);
        body.SketchMoment({0, 0, 0, 0}, {0, 1, 0, 0}, {huge, -huge, true}, huge, 0, 4, canvas);
        tWheelSketch wheel;
        wheel.HubCenter = {0, huge, huge, 0};
        wheel.Contact = {0, -huge, 0, 0};
        body.SketchTire(wheel, 4, 4, true, canvas);
        vehicle.Add("Links", {{0, -huge, huge, 0}, {0, huge, -huge, 0}}, {{0, 1}});
        Draw3DviewPlot(body, body.NumberParts, canvas);
      },
      "assembly_wild_coordinates.png");
  EXPECT_FALSE(image.isNull());
}

TEST_F(AssemblyRender, ZeroSizeBoxesAndEmptyAssembliesDrawNothingHarmful) {
  SetBox(1, 50, 50, 50, 50);
  t3Dbody empty;
  empty.Init("Empty", 0, 0);
  const QImage image = Render(
      [&](platform::Canvas& canvas) {
        for (std::int32_t n = 0; n <= body.NumberParts; ++n) Draw3DviewPlot(body, n, canvas);
        Draw3DviewPlot(empty, 0, canvas);
        body.DrawAxisTriad(canvas);
        body.DrawViewDirections(canvas);
        body.SketchVectors({0, 0, 0, 0}, {0, 1, 0, 0}, 100, 0, 4, canvas);
        body.SketchMoment({0, 0, 0, 0}, {0, 1, 0, 0}, {1, 0.5, true}, 100, 0, 4, canvas);
        tViewDerivatives derivatives;
        GetDerivsInverse(body, derivatives);
      },
      "assembly_zero_box.png");
  EXPECT_FALSE(image.isNull());
}
