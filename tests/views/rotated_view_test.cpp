#include <QImage>
#include <QPainter>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <numbers>
#include <regex>

#include "core/geometry_math.h"
#include "platform/qt/painter_canvas.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "views/rotated_view.h"

using platform::RecordingCanvas;

namespace {

constexpr double kRadians = std::numbers::pi / 180;

// The view turn written out: about Y by the elevation, Z by the rotation, X by the spin.
t3Dpoint Turned(const t3Dpoint& C, const t3Dpoint& P, double elev, double rotate, double spin) {
  const double x = P.X - C.X, y = P.Y - C.Y, z = P.Z - C.Z;
  const double x1 = std::cos(elev * kRadians) * x + std::sin(elev * kRadians) * z;
  const double z1 = std::cos(elev * kRadians) * z - std::sin(elev * kRadians) * x;
  const double X = std::cos(rotate * kRadians) * x1 + std::sin(rotate * kRadians) * y;
  const double y2 = std::cos(rotate * kRadians) * y - std::sin(rotate * kRadians) * x1;
  const double Y = std::cos(spin * kRadians) * y2 + std::sin(spin * kRadians) * z1;
  const double Z = std::cos(spin * kRadians) * z1 - std::sin(spin * kRadians) * y2;
  return {C.X + X, C.Y + Y, C.Z + Z};
}

void ExpectNear(const t3Dpoint& a, const t3Dpoint& b, const std::string& what) {
  EXPECT_NEAR(a.X, b.X, 1e-9) << what;
  EXPECT_NEAR(a.Y, b.Y, 1e-9) << what;
  EXPECT_NEAR(a.Z, b.Z, 1e-9) << what;
}

// A rear box and a side box of 200 x 200 at one pixel per unit: rear (100 + Y, 100 - Z),
// side (300 - X, 100 - Z).
void RearAndSide(tViewingUnit& view) {
  view.Drawing.RearBox = {0, 0, 200, 200, 100, 100, 0, 0, 1, 1, 1};
  view.Drawing.SideBox = {200, 0, 200, 200, 100, 100, 0, 0, 1, 1, 1};
  view.Drawing.RearOn = view.Drawing.SideOn = true;
}

struct tBounds {
  int left = 1 << 30, top = 1 << 30, right = -(1 << 30), bottom = -(1 << 30);
};

// The extent of the recorded lines whose ends lie in columns [from, to).
tBounds LineBounds(const RecordingCanvas& canvas, int from, int to, bool dottedOnly = false) {
  const std::regex line(R"(LineTo (-?\d+),(-?\d+)-(-?\d+),(-?\d+) pen=[^/]*/\d+/(\w+))");
  tBounds b;
  for (const std::string& call : canvas.CallsOf("LineTo")) {
    std::smatch m;
    if (!std::regex_match(call, m, line) || (dottedOnly && m[5] != "Dot")) continue;
    for (int end = 0; end < 2; ++end) {
      const int x = std::stoi(m[1 + 2 * end]), y = std::stoi(m[2 + 2 * end]);
      if (x < from || x >= to) continue;
      b.left = std::min(b.left, x);
      b.right = std::max(b.right, x);
      b.top = std::min(b.top, y);
      b.bottom = std::max(b.bottom, y);
    }
  }
  return b;
}

}  // namespace

TEST(RotatedView, TurnsPointsAboutTheViewCentre) {
  platform::ScopedScriptedMessages script;
  tViewingUnit view;
  view.Init(false);
  EXPECT_TRUE(view.Identity);
  view.SetView({0, 0, 0}, 90, 0, 0);
  EXPECT_FALSE(view.Identity);
  ExpectNear(view.TransformPoint({1, 0, 0}), {0, 0, -1}, "elevation 90 tips X down");
  EXPECT_EQ(view.Jig.Title, "Elev    90.000  Rotate     0.000");

  const t3Dpoint centre{10, -5, 3};
  const struct {
    double elev, rotate, spin;
  } views[] = {{30, 40, 50}, {-15, 120, 0}, {0, 0, 75}, {170, -60, 200}};
  const t3Dpoint P{25, 12, -8}, Q{-3, 40, 16};
  for (const auto& v : views) {
    view.SetView(centre, v.elev, v.rotate, v.spin);
    const std::string what = std::to_string(v.elev) + "/" + std::to_string(v.rotate) + "/" + std::to_string(v.spin);
    ExpectNear(view.TransformPoint(centre), centre, what + " centre");
    ExpectNear(view.TransformPoint(P), Turned(centre, P, v.elev, v.rotate, v.spin), what);
    EXPECT_NEAR(GeoMath::PointDistance(view.TransformPoint(P), view.TransformPoint(Q)), GeoMath::PointDistance(P, Q),
                1e-9)
        << what;
  }
  EXPECT_TRUE(script->Messages().empty());
}

TEST(RotatedView, UnderAThousandthOfADegreeDrawsExactlyLikeTheDrawingUnit) {
  platform::ScopedScriptedMessages script;
  tViewingUnit view;
  view.Init(false);
  RearAndSide(view);
  view.SetView({3, 4, 5}, 0.0009, -0.0009, 0.0005);
  EXPECT_TRUE(view.Identity);
  const t3Dpoint P{1.25, 20.5, 30.5}, Q{-40, -12.5, 2};
  EXPECT_DOUBLE_EQ(view.TransformPoint(P).Y, 20.5);
  RecordingCanvas viewed, direct;
  view.DrawLine(P, Q, viewed);
  view.DrawText(P, 3, "P", viewed);
  view.Drawing.DrawLine3D(P, Q, direct);
  view.Drawing.DrawPointLabel(P, 3, "P", direct);
  EXPECT_EQ(viewed.calls, direct.calls);
  int h = 0, v = 0;
  EXPECT_TRUE(view.PixelOf(P, h, v));
  EXPECT_EQ(h, 300 - 1);  // the side view is the last active one
  EXPECT_EQ(v, 100 - 30);
}

TEST(RotatedView, AStraightWheelStandsUprightAndItsOutlinesOnlyInTheUnturnedView) {
  platform::ScopedScriptedMessages script;
  tViewingUnit view;
  view.Init(false);
  RearAndSide(view);
  // Hub at 30 across and 12 up, axis outward, standing on (0, 30, 0); 24 high, 9 wide.
  const tViewTire wheel{.A = {0, 30, 12}, .B = {0, 35, 12}, .Centre = {0, 30, 0}, .RearDudi = true, .Diameter = 24,
                        .Width = 9};
  RecordingCanvas canvas;
  view.DrawTire(wheel, canvas);
  // The rear outline is dotted up its middle from the ground to the top of the tyre.
  const tBounds dotted = LineBounds(canvas, 0, 200, true);
  EXPECT_EQ(dotted.left, 130);
  EXPECT_EQ(dotted.right, 130);
  EXPECT_EQ(dotted.top, 100 - 24);
  EXPECT_EQ(dotted.bottom, 100);
  // The wheel circle in its own plane is a circle of radius 12 about the hub in the side view.
  const tBounds side = LineBounds(canvas, 200, 400);
  EXPECT_EQ(side.left, 300 - 12);
  EXPECT_EQ(side.right, 300 + 12);
  EXPECT_EQ(side.top, 100 - 24);
  EXPECT_EQ(side.bottom, 100);

  // An axis tilted down outward: the outline stands square to it, its top leaning outward
  // by 24 x sin(atan(0.1)), about 2.4 pixels, on either side of the car.
  for (double y : {30.0, -30.0}) {
    canvas.calls.clear();
    const double outward = y > 0 ? 5 : -5;
    view.DrawTire({.A = {0, y, 12}, .B = {0, y + outward, 12 - 0.5}, .Centre = {0, y, 0}, .RearDudi = true,
                   .Diameter = 24, .Width = 9},
                  canvas);
    const tBounds lean = LineBounds(canvas, 0, 200, true);
    EXPECT_EQ(y > 0 ? lean.right : lean.left, 100 + static_cast<int>(y) + (y > 0 ? 2 : -2)) << y;
    EXPECT_EQ(y > 0 ? lean.left : lean.right, 100 + static_cast<int>(y)) << y;  // the contact
  }

  view.SetView({0, 0, 0}, 5, 0, 0);
  canvas.calls.clear();
  view.DrawTire(wheel, canvas);
  EXPECT_EQ(LineBounds(canvas, 0, 200, true).right, -(1 << 30));  // no dotted outline when turned
  EXPECT_FALSE(canvas.CallsOf("LineTo").empty());
  EXPECT_TRUE(script->Messages().empty());
}

TEST(RotatedView, RendersATurnedWheel) {
  platform::ScopedScriptedMessages script;
  tViewingUnit view;
  view.Init(false);
  QImage image(600, 400, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, 600, 400, &image);
    view.SetRearScales({.n = 1, .Caption = "Turned", .Y0 = 0, .Z0 = 12, .SpanWidth = 90, .SpanHeight = 40,
                        .Area = {0, 0, 600, 400}},
                       canvas);
    view.SetView({0, 0, 12}, 20, 30, 0);
    canvas.pen = {{0, 0, 255}, 2, platform::PenStyle::Solid};
    for (double side : {1.0, -1.0})
      view.DrawTire({.A = {0, 30 * side, 12}, .B = {0, 35 * side, 12}, .Centre = {0, 30 * side, 0},
                     .Diameter = 24, .Width = 9},
                    canvas);
    canvas.pen.color = {255, 0, 0};
    view.DrawLine({0, -30, 12}, {0, 30, 12}, canvas);  // the axle through the view centre
  }
  const std::filesystem::path folder = std::filesystem::path(ZARIRIZ_TEST_OUTPUT) / "views2d";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(image.save(QString::fromStdString((folder / "rotated_view.png").string())));
  // The view centre stays where it was: the middle of the rear view.
  EXPECT_EQ(image.pixelColor(300, 200), QColor(255, 0, 0));
  EXPECT_TRUE(script->Messages().empty());
}
