// The assembly's view projection and its inverse: worked examples, the orientation of
// the standard views, and random points mapped to the screen and back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "assembly_fixtures.h"
#include "body/vehicle_assembly.h"
#include "core/view_plots.h"
#include "platform/scripted_messages.h"

using body_testing::SetBox;
using platform::ScopedScriptedMessages;
using ::testing::IsEmpty;

namespace {

// Starts each test in the rear view: all angles zero, box 1 centred on pixel (200, 150), and a
// plot factor of 400 pixels of width times 0.1. Tests that need another view, box or scale change
// it themselves.
class AssemblyProjection : public ::testing::Test {
protected:
  void SetUp() override {
    body.Init("Vehicle", 40, 50);
    // The plot boxes are shared by all tests, so box 1 is set and marked in use again here,
    // whatever an earlier test left in it.
    SetBox(1, 0, 0, 400, 300);
    body.View.ViewScale = 0.1;  // 40 pixels per length unit
  }
  void SetAngles(double rotation, double elevation, double spin) {
    body.View.RotPass = rotation;
    body.View.ElevPass = elevation;
    body.View.SpinPass = spin;
  }
  t3Dbody body;
};

double Length(const tCoordVector& v) { return std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z); }

}  // namespace

// At 40 pixels per unit, Y = 2 gives 80 pixels to the right and Z = 3 gives 120 up. Pixel rows
// count downwards, so the point lands at 200 + 80 = 280 and 150 - 120 = 30.
TEST_F(AssemblyProjection, RearViewExampleGivesPixelsFromTheBoxCentre) {
  ScopedScriptedMessages messages;
  double depth, horizontal, vertical;
  body.ProjectPoint({0, 2, 3, 0}, depth, horizontal, vertical);
  EXPECT_DOUBLE_EQ(depth, 0.0);
  EXPECT_DOUBLE_EQ(horizontal, 80.0);
  EXPECT_DOUBLE_EQ(vertical, 120.0);
  std::int32_t x = -1, y = -1;
  body.PointToPixel({0, 2, 3, 0}, x, y);
  EXPECT_EQ(x, 280);
  EXPECT_EQ(y, 30);
  double factor, width, scale;
  body.GetViewScale(factor, width, scale);
  EXPECT_DOUBLE_EQ(factor, 40.0);
  EXPECT_DOUBLE_EQ(width, 400.0);
  EXPECT_DOUBLE_EQ(scale, 0.1);
  EXPECT_THAT(messages->Texts(), IsEmpty());
}

// The front of the vehicle lies at negative X. Elevation 90 looks down on it, so the front has the
// smaller row; rotation 90 looks from the side, so the rear has the smaller column.
TEST_F(AssemblyProjection, PlanAndSideViewsPutTheFrontUpAndTheRearLeft) {
  std::int32_t xFront, yFront, xRear, yRear;
  SetAngles(0, 90, 0);
  body.PointToPixel({-1, 0, 0, 0}, xFront, yFront);
  body.PointToPixel({1, 0, 0, 0}, xRear, yRear);
  EXPECT_LT(yFront, yRear);
  EXPECT_EQ(xFront, xRear);
  SetAngles(90, 0, 0);
  body.PointToPixel({-1, 0, 0, 0}, xFront, yFront);
  body.PointToPixel({1, 0, 0, 0}, xRear, yRear);
  EXPECT_LT(xRear, xFront);
  EXPECT_EQ(yFront, yRear);
}

TEST_F(AssemblyProjection, PixelsRoundHalvesToEven) {
  body.View.ViewScale = 0.00125;  // half a pixel per length unit
  std::int32_t x, y;
  // 0.5 goes to 0 and 1.5 to 2, giving 200 + 0 and 150 - 2. Rounding halves away from zero would
  // put x at 201.
  body.PointToPixel({0, 1, 3, 0}, x, y);  // 0.5 and 1.5 pixels
  EXPECT_EQ(x, 200);
  EXPECT_EQ(y, 148);
}

TEST_F(AssemblyProjection, RandomPointsReturnFromTheScreenAndKeepTheirDistances) {
  ScopedScriptedMessages messages;
  // The fixed seed repeats the same trials on each run, so a failure can be reproduced.
  std::mt19937 random(20240611);
  std::uniform_real_distribution<double> angle(-400.0, 400.0), coordinate(-500.0, 500.0);
  SetBox(2, 37, 11, 640, 480);
  for (int trial = 0; trial < 300; ++trial) {
    // Alternates between box 1 and box 2, whose corner is off the origin and whose size differs,
    // so a factor taken from the wrong box would show.
    body.View.PassNplot = 1 + trial % 2;
    SetAngles(angle(random), angle(random), angle(random));
    body.View.ViewCenterX = coordinate(random);
    body.View.ViewCenterY = coordinate(random);
    body.View.ViewCenterZ = coordinate(random);
    const t3Dpoint p{coordinate(random), coordinate(random), coordinate(random), 0};
    double d, h, v;
    body.ProjectPoint(p, d, h, v);
    tCoordVector back;
    // With true the three values are pixels and are divided by the plot factor again; with false
    // they are taken as lengths.
    body.UnprojectPoint(true, d, h, v, back.X, back.Y, back.Z);
    EXPECT_NEAR(back.X, p.X, 1e-9);
    EXPECT_NEAR(back.Y, p.Y, 1e-9);
    EXPECT_NEAR(back.Z, p.Z, 1e-9);
    // The projection only turns: pixels from the centre are the distance times the plot factor.
    const tCoordVector offset{p.X - body.View.ViewCenterX, p.Y - body.View.ViewCenterY, p.Z - body.View.ViewCenterZ};
    // The tolerance is wider than for the coordinates because these distances can reach tens of
    // thousands of pixels: up to 1732 units from the centre, times 40 in box 1.
    EXPECT_NEAR(std::sqrt(d * d + h * h + v * v), Length(offset) * body.PlotFrame().PlotFactor, 1e-7);
  }
  EXPECT_THAT(messages->Texts(), IsEmpty());
}

TEST_F(AssemblyProjection, UnprojectsLengthsAndGivesTheViewDirections) {
  ScopedScriptedMessages messages;
  double x, y, z;
  // In the rear view depth runs along -X, horizontal along +Y and vertical along +Z, so (1, 2, 3)
  // becomes (-1, 2, 3) with no scaling.
  body.UnprojectPoint(false, 1, 2, 3, x, y, z);
  EXPECT_DOUBLE_EQ(x, -1.0);
  EXPECT_DOUBLE_EQ(y, 2.0);
  EXPECT_DOUBLE_EQ(z, 3.0);
  tCoordVector depth, horizontal, vertical;
  body.GetViewDirections(depth, horizontal, vertical);
  EXPECT_DOUBLE_EQ(depth.X, -1.0);
  EXPECT_DOUBLE_EQ(horizontal.Y, 1.0);
  EXPECT_DOUBLE_EQ(vertical.Z, 1.0);
  // Each vector already has one component of size 1, so a total length of 3 leaves no room for any
  // other component.
  EXPECT_DOUBLE_EQ(Length(depth) + Length(horizontal) + Length(vertical), 3.0);
  EXPECT_THAT(messages->Texts(), IsEmpty());
}

TEST_F(AssemblyProjection, ScreenMovesNeverMoveAlongTheLineOfSight) {
  double dX, dY, dZ;
  // 40 pixels to the right are one unit along +Y. In the plan view below, 40 pixels up are one
  // unit towards the front, along -X.
  body.ScreenMoveToSpace(40, 0, dX, dY, dZ);
  EXPECT_NEAR(dX, 0.0, 1e-12);
  EXPECT_NEAR(dY, 1.0, 1e-12);
  EXPECT_NEAR(dZ, 0.0, 1e-12);
  SetAngles(0, 90, 0);
  body.ScreenMoveToSpace(0, 40, dX, dY, dZ);
  EXPECT_NEAR(dX, -1.0, 1e-12);
  EXPECT_NEAR(dY, 0.0, 1e-12);
  EXPECT_NEAR(dZ, 0.0, 1e-12);
  // Any view: the move projects back onto the screen move, with no depth.
  SetAngles(33, -20, 71);
  body.ScreenMoveToSpace(12, -7, dX, dY, dZ);
  double d0, h0, v0, d1, h1, v1;
  // Projecting the origin as well and comparing differences leaves only the move, independent of
  // where the view centre lies.
  body.ProjectPoint({0, 0, 0, 0}, d0, h0, v0);
  body.ProjectPoint({dX, dY, dZ, 0}, d1, h1, v1);
  EXPECT_NEAR(d1 - d0, 0.0, 1e-9);
  EXPECT_NEAR(h1 - h0, 12.0, 1e-9);
  EXPECT_NEAR(v1 - v0, -7.0, 1e-9);
}

TEST_F(AssemblyProjection, DerivativesOfTheRearViewAndTheirScreenAngles) {
  ScopedScriptedMessages messages;
  tViewDerivatives r;
  GetDerivsInverse(body, r);
  EXPECT_DOUBLE_EQ(r.dXdDepth, -1.0);
  EXPECT_DOUBLE_EQ(r.dYdHoriz, 1.0);
  EXPECT_DOUBLE_EQ(r.dZdVert, 1.0);
  for (double d : {r.dXdHoriz, r.dXdVert, r.dYdDepth, r.dYdVert, r.dZdDepth, r.dZdHoriz}) EXPECT_NEAR(d, 0.0, 1e-12);
  // X lies along the line of sight here and has no direction on the screen, so its angles are set
  // to exactly zero. Y lies along the horizontal, 0 degrees from it and 90 from the vertical; Z is
  // the reverse.
  EXPECT_EQ(r.XAngleHorizontal, 0.0);
  EXPECT_EQ(r.XAngleVertical, 0.0);
  EXPECT_NEAR(r.YAngleHorizontal, 0.0, 1e-9);
  EXPECT_NEAR(r.YAngleVertical, 90.0, 1e-9);
  EXPECT_NEAR(r.ZAngleHorizontal, 90.0, 1e-9);
  EXPECT_NEAR(r.ZAngleVertical, 0.0, 1e-9);
  EXPECT_THAT(messages->Texts(), IsEmpty());
}

// The projection is a rotation, so moving one unit along a view axis changes X, Y and Z by the
// components of that axis's direction. An oblique view is used so that no component is trivially 0
// or 1.
TEST_F(AssemblyProjection, InverseDerivativesAreTheViewDirectionsInAnyView) {
  ScopedScriptedMessages messages;
  SetAngles(-130, 27, 48);
  tViewDerivatives r;
  GetDerivsInverse(body, r);
  tCoordVector depth, horizontal, vertical;
  body.GetViewDirections(depth, horizontal, vertical);
  EXPECT_NEAR(r.DepthDirection.X, depth.X, 1e-12);
  EXPECT_NEAR(r.HorizontalDirection.Y, horizontal.Y, 1e-12);
  EXPECT_NEAR(r.VerticalDirection.Z, vertical.Z, 1e-12);
  EXPECT_NEAR(r.dYdVert, vertical.Y, 1e-12);
  tViewCoordinates xAxis, yAxis, zAxis;
  body.GetViewAxes(xAxis, yAxis, zAxis);
  // Each vehicle axis is a unit vector in view coordinates too.
  for (const tViewCoordinates& a : {xAxis, yAxis, zAxis})
    EXPECT_NEAR(a.Depth * a.Depth + a.Horizontal * a.Horizontal + a.Vertical * a.Vertical, 1.0, 1e-12);
  EXPECT_THAT(messages->Texts(), IsEmpty());
}

TEST_F(AssemblyProjection, WithoutAUsableBoxLengthsStayLengthsAndNothingDividesByZero) {
  ScopedScriptedMessages messages;
  ViewPlots.Box(1)->InUse = false;
  // The outputs start at recognisable values because PointToPixel leaves them untouched when there
  // is no box to draw in. ProjectPoint still answers, with a factor of 1, so Y = 2 stays 2.
  std::int32_t x = 7, y = 9;
  body.PointToPixel({1, 2, 3, 0}, x, y);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 9);
  double d, h, v;
  body.ProjectPoint({0, 2, 3, 0}, d, h, v);
  EXPECT_DOUBLE_EQ(h, 2.0);
  double bx, by, bz;
  body.UnprojectPoint(true, d, h, v, bx, by, bz);
  EXPECT_DOUBLE_EQ(by, 2.0);

  // The box is in use but its factor is 0 times 0.1, so projections collapse to 0 and the inverse
  // functions must not divide by it.
  SetBox(1, 10, 10, 10, 10);  // no width: no scale
  body.ProjectPoint({0, 2, 3, 0}, d, h, v);
  EXPECT_EQ(h, 0.0);
  double dX, dY, dZ;
  body.ScreenMoveToSpace(5, 5, dX, dY, dZ);
  body.UnprojectPoint(true, 5, 5, 5, bx, by, bz);
  for (double value : {dX, dY, dZ, bx, by, bz}) EXPECT_TRUE(std::isfinite(value));

  body.View.PassNplot = 40;  // names no box
  body.PointToPixel({1, 2, 3, 0}, x, y);
  EXPECT_EQ(x, 7);
}

// Converting a double beyond the integer's range is undefined in C++, so pixels have to be limited
// before the conversion. A huge negative Z lies far below the centre, hence the positive limit for
// y.
TEST_F(AssemblyProjection, HugeCoordinatesGiveClampedPixels) {
  std::int32_t x = 0, y = 0;
  body.PointToPixel({0, 1e300, -1e300, 0}, x, y);
  EXPECT_EQ(x, kPixelLimit);
  EXPECT_EQ(y, kPixelLimit);
  // Infinite coordinates have no place on the screen; they still give a pixel.
  body.PointToPixel({0, -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), 0}, x, y);
  EXPECT_LE(std::abs(x), kPixelLimit);
  EXPECT_LE(std::abs(y), kPixelLimit);
}

TEST(ScreenAxisAngles, AVectorAlongTheLineOfSightHasNoAngles) {
  double h = -1, v = -1;
  // The screen part is tiny but not zero; taken literally it would give 45 degrees to both axes.
  // Such a vector counts as lying along the line of sight.
  ScreenAxisAngles({5, 0.00005, 0.00005}, h, v);
  EXPECT_EQ(h, 0.0);
  EXPECT_EQ(v, 0.0);
  // One unit left and one up is 135 degrees from the rightward horizontal and 45 from the upward
  // vertical.
  ScreenAxisAngles({0, -1, 1}, h, v);
  EXPECT_NEAR(h, 135.0, 1e-12);
  EXPECT_NEAR(v, 45.0, 1e-12);
}
