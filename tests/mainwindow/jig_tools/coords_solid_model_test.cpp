// The solid model's view beside the coordinate systems: its matrix and inverse, the
// directions the screen shows, and the drag of its centre.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "body/view_projection.h"
#include "core/formatting.h"
#include "mainwindow/jig_tools/coords_solid_model.h"
#include "platform/scripted_messages.h"

namespace {

// M column by column, as the view keeps it.
double M(const tSolidModelAxes& a, int row, int column) {
  return a.ViewCoefficients[static_cast<std::size_t>(3 * column + row)];
}
double Inverse(const tSolidModelAxes& a, int row, int column) {
  return a.TranslationCoefficients[static_cast<std::size_t>(3 * row + column + 1)];
}

tSolidModelView View(double elevation, double rotation, double spin, t3Dpoint centre = {}) {
  tSolidModelView v;
  v.Angles = {elevation, rotation, spin};
  v.Centre = centre;
  return v;
}

TEST(SolidModelAxes, TheViewMatrixTimesItsInverseIsTheIdentityAndTheAxisPointsLieOnTheScreenDirections) {
  platform::ScopedScriptedMessages said;
  const tRotationAngles angles[] = {{0, 0, 0}, {90, 0, 0}, {0, 90, 0}, {20, 30, 0}, {-35, 120, 17}, {12, -7, 4}};
  for (const tRotationAngles& a : angles) {
    SCOPED_TRACE(testing::Message() << a.Elevation << " " << a.Rotation << " " << a.Spin);
    tSolidModelAxes axes;
    ComputeSolidModelAxes(View(a.Elevation, a.Rotation, a.Spin, {40, -12, 9}), 400, axes);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) {
        double product = 0.0;
        for (int k = 0; k < 3; ++k) product += M(axes, r, k) * Inverse(axes, k, c);
        EXPECT_NEAR(product, r == c ? 1.0 : 0.0, 1e-9);
      }
    // P, H and V are seen as 100 along depth, horizontal and vertical alone.
    for (int k = 1; k <= 3; ++k) {
      const t3Dpoint& p = axes.AxisPoints[static_cast<std::size_t>(k)];
      for (int r = 0; r < 3; ++r)
        EXPECT_NEAR(M(axes, r, 0) * p.X + M(axes, r, 1) * p.Y + M(axes, r, 2) * p.Z, r == k - 1 ? 100.0 : 0.0, 1e-9);
    }
    EXPECT_NEAR(axes.TranslationCoefficients[0], 400 * 0.8 * 0.01, 1e-12);
  }
  EXPECT_TRUE(said->Texts().empty());
}

TEST(SolidModelAxes, TheRearViewSeesTheCarsXAxisEndOn) {
  tSolidModelAxes axes;
  ComputeSolidModelAxes(View(0, 0, 0), 400, axes);
  EXPECT_NEAR(std::abs(M(axes, 0, 0)), 1, 1e-12);
  EXPECT_NEAR(M(axes, 1, 0), 0, 1e-12);
  EXPECT_NEAR(M(axes, 2, 0), 0, 1e-12);
  EXPECT_NEAR(M(axes, 2, 2), 1, 1e-12);  // Z up on the screen
  // The perpendicular point lies on the car's X axis.
  EXPECT_NEAR(std::abs(axes.AxisPoints[1].X), 100, 1e-9);
}

TEST(SolidModelAxes, AViewThatDoesNotInvertSaysSoOnceAndKeepsThePreviousInverse) {
  tSolidModelAxes axes;
  ComputeSolidModelAxes(View(20, 30, 0), 400, axes);
  const tSolidModelAxes before = axes;
  platform::ScopedScriptedMessages said;
  ComputeSolidModelAxes(View(std::numeric_limits<double>::quiet_NaN(), 30, 0), 400, axes);
  ASSERT_EQ(said->Texts().size(), 1u);
  EXPECT_NE(said->Texts()[0].find("Invert3by3"), std::string::npos);
  for (std::size_t i = 1; i < 10; ++i) EXPECT_EQ(axes.TranslationCoefficients[i], before.TranslationCoefficients[i]);
  EXPECT_EQ(axes.AxisPoints[1].X, before.AxisPoints[1].X);
}

// A drag moves the centre so that the model follows the mouse: the old centre is seen
// (dx, dy) pixels away from the new one, at its depth.
TEST(SolidModelDrag, TheModelFollowsTheMouseAndAViewOfNoScaleRefusesTheDrag) {
  platform::ScopedScriptedMessages said;
  const struct {
    tRotationAngles angles;
    int dx, dy;
  } cases[] = {{{0, 0, 0}, 32, 16}, {{20, 30, 0}, -7, 11}, {{-35, 120, 17}, 5, -40}, {{90, 0, 0}, 0, 25}};
  for (const auto& c : cases) {
    const tSolidModelView view = View(c.angles.Elevation, c.angles.Rotation, c.angles.Spin, {100, -20, 30});
    tSolidModelAxes axes;
    ComputeSolidModelAxes(view, 500, axes);
    t3Dpoint centre = view.Centre;
    ASSERT_TRUE(DragSolidModelCentre(axes, c.dx, c.dy, centre));
    const tViewAngles angles{c.angles.Rotation, c.angles.Elevation, c.angles.Spin};
    const tViewCoordinates seen =
        ToViewCoordinates(angles, {centre.X, centre.Y, centre.Z}, view.Centre.X, view.Centre.Y, view.Centre.Z);
    const double factor = 500 * 0.8 * 0.01;
    EXPECT_NEAR(seen.Depth, 0, 1e-9);
    EXPECT_NEAR(seen.Horizontal * factor, c.dx, 1e-9);
    EXPECT_NEAR(seen.Vertical * factor, c.dy, 1e-9);
  }
  EXPECT_TRUE(said->Texts().empty());

  tSolidModelAxes unscaled;
  ComputeSolidModelAxes(View(20, 30, 0), 0, unscaled);
  t3Dpoint centre{1, 2, 3};
  EXPECT_FALSE(DragSolidModelCentre(unscaled, 10, 10, centre));
  EXPECT_EQ(said->Texts().size(), 1u);
  EXPECT_EQ(centre.X, 1);
  EXPECT_EQ(centre.Z, 3);
}

// A step of 10 degrees in each sense: the directions the screen showed as depth and as
// horizontal are seen turned by exactly the asked sines.
TEST(SolidModelTurn, EachStepTurnsTheViewByItsSine) {
  platform::ScopedScriptedMessages said;
  const double s = std::sin(10.0 * M_PI / 180.0);
  const double steps[][3] = {{s, 0, 0}, {-s, 0, 0}, {0, s, 0}, {0, -s, 0}, {0, 0, s}, {0, 0, -s}};
  // The side views (rotation 90 either way, where spin and elevation turn the picture about
  // the same screen axis) and the plan view turn as every other view does.
  for (const tSolidModelView& view : {View(0, 0, 0), View(20, 30, 0, {50, -10, 20}), View(-35, 120, 17), View(0, 90, 0),
                                      View(0, -90, 0), View(15, 90, 25), View(90, 0, 0)})
    for (const auto& step : steps) {
      SCOPED_TRACE(testing::Message() << view.Angles.Elevation << " " << view.Angles.Rotation << " " << view.Angles.Spin
                                      << ": " << step[0] << " " << step[1] << " " << step[2]);
      tSolidModelAxes axes;
      ComputeSolidModelAxes(view, 400, axes);
      tRotationSolution turned;
      ASSERT_TRUE(TurnSolidModelView(view, step, turned));
      tSolidModelView next = view;
      next.Angles = turned.Angles;
      tSolidModelAxes after;
      ComputeSolidModelAxes(next, 400, after);
      // The old depth direction is seen in the new view as (., step rotation, step elevation).
      const t3Dpoint depth = ApplyInverseViewMatrix(axes, 1, 0, 0);
      const t3Dpoint horizontal = ApplyInverseViewMatrix(axes, 0, 1, 0);
      const auto seen = [&after](const t3Dpoint& p, int row) {
        return M(after, row, 0) * p.X + M(after, row, 1) * p.Y + M(after, row, 2) * p.Z;
      };
      EXPECT_NEAR(seen(depth, 2), step[0], 1e-5);
      EXPECT_NEAR(seen(depth, 1), step[1], 1e-5);
      EXPECT_NEAR(seen(horizontal, 2), step[2], 1e-5);
    }
  EXPECT_TRUE(said->Texts().empty());
}

bool HasLine(const std::string& text, const std::string& line) {
  return ("\n" + text + "\n").find("\n" + line + "\n") != std::string::npos;
}

// The check listing sees P, H and V each along its own screen direction alone, and the
// screen angles from the inverse agree with those the view's own angles give.
TEST(SolidModelReports, TheProjectionCheckSeesEachPointAlongItsOwnDirection) {
  const tSolidModelView view = View(20, 30, 0);
  tSolidModelAxes axes;
  ComputeSolidModelAxes(view, 400, axes);
  const tAxisAngles local = AxisImageAngles(view.Angles);
  const std::string report = SolidModelProjectionReport(view, axes, local);
  const std::string zero = RealToText10(0), hundred = RealToText10(100);
  EXPECT_TRUE(HasLine(report, "Depth" + zero + hundred)) << report;
  EXPECT_TRUE(HasLine(report, "Horiz" + zero + zero)) << report;
  EXPECT_TRUE(HasLine(report, "Vert " + zero + hundred)) << report;
  const char* names[3] = {"X", "Y", "Z"};
  for (std::size_t a = 0; a < 3; ++a) {
    const std::string first = RealToText10(local.First[a]), second = RealToText10(local.Second[a]);
    EXPECT_TRUE(HasLine(report, "Angle" + std::string(names[a]) + "1" + first + " vs" + first)) << report;
    EXPECT_TRUE(HasLine(report, "Angle" + std::string(names[a]) + "2" + second + " vs" + second)) << report;
  }
}

}  // namespace
