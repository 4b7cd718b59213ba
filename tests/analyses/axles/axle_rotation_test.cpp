// The axle housing wound up about its axle line: a turn of nothing moves nothing, a turn
// is a rotation about the line through the hub centres, a length target found is the
// length that turn gives back, and every view draws the static and the moved linkage
// where their points project.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analyses/axles/axle_rotation.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/analyses/axles/view_lines.h"

using namespace axles;
using axle_tests::LinesBetween;
using View = tDrawingUnit::tView;

namespace {

// The housing in the computed position with its hub line along Y at X 0, Z 12; the
// drive line and the torque arm ahead of it. The design points sit 1 lower.
TSuspensionGeometryRecord Housing() {
  // Only the five linkage points get design places; the hub centres have computed ones alone. The
  // height difference is the same for all five, so static and computed lengths agree and every
  // listed change starts at zero.
  TSuspensionGeometryRecord r;
  r.Suspension_File_Name = "axle.gem";
  r.Dynamic_Text = "Ride 1";
  r.RearAxle_Type = true;
  r.Tire_Diameter_Loaded = 24;
  r.Rim_Width_Loaded = 8;
  // With both hubs at X 0, Z 12 the axle line is parallel to Y, so a turn keeps each point's Y and
  // expected values can be worked in the side view.
  r.CurrentPoints[10] = {0, 30, 12};
  r.CurrentPoints[110] = {0, -30, 12};
  const struct {
    int n;
    double x, y, z;
  } kPoints[] = {{37, -40, 0, 15}, {38, -6, 0, 13}, {69, -2, 0, 12.6}, {65, -30, 6, 20}, {66, -4, 6, 17}};
  for (const auto& p : kPoints) {
    r.CurrentPoints[p.n] = {p.x, p.y, p.z};
    r.Points[p.n] = {p.x, p.y, p.z - 1};
  }
  r.RightContactPoint = {0, 30, 0};
  r.LeftContactPoint = {0, -30, 0};
  return r;
}

// p turned by angle (degrees) about the line through a in the unit direction k (Rodrigues).
t3Dpoint Turned(const t3Dpoint& p, const t3Dpoint& a, t3Dpoint k, double angle) {
  // The direction is scaled to length one here, so callers may pass the plain difference of the
  // hubs, such as (0, 60, 0). A zero direction would divide by zero.
  const double n = std::hypot(k.X, k.Y, k.Z);
  k = {k.X / n, k.Y / n, k.Z / n, 0};
  const double t = angle * std::numbers::pi / 180.0, c = std::cos(t), s = std::sin(t);
  const t3Dpoint v{p.X - a.X, p.Y - a.Y, p.Z - a.Z, 0};
  const t3Dpoint kxv{k.Y * v.Z - k.Z * v.Y, k.Z * v.X - k.X * v.Z, k.X * v.Y - k.Y * v.X, 0};
  const double kv = k.X * v.X + k.Y * v.Y + k.Z * v.Z;
  // The part along the axis stays and the rest turns. For V, (-4, 5) in X and Z from the axle
  // line, 90 degrees about +Y gives (5, 4).
  return {a.X + v.X * c + kxv.X * s + k.X * kv * (1 - c), a.Y + v.Y * c + kxv.Y * s + k.Y * kv * (1 - c),
          a.Z + v.Z * c + kxv.Z * s + k.Z * kv * (1 - c), 0};
}

// Compares the three coordinates only; the fourth member of the point is left out.
void ExpectNear(const t3Dpoint& a, const t3Dpoint& b, double tolerance, const char* what) {
  EXPECT_NEAR(a.X, b.X, tolerance) << what;
  EXPECT_NEAR(a.Y, b.Y, tolerance) << what;
  EXPECT_NEAR(a.Z, b.Z, tolerance) << what;
}

}  // namespace

TEST(AxleRotation, ATurnOfNothingLeavesTheComputedPointsAndListsTheComputedChanges) {
  platform::ScopedScriptedMessages said;
  tAxleRotation a;
  LoadAxleRotation(Housing(), a);
  // V is at (-4, 6, 17), so its perpendicular meets the hub line at (0, 6, 12).
  EXPECT_NEAR(a.F.X, 0.0, 1e-12) << "V's foot on the hub line";
  EXPECT_NEAR(a.F.Y, 6.0, 1e-12);
  EXPECT_NEAR(a.F.Z, 12.0, 1e-12);
  // The moved points and the listing below mean something only once a solve has closed, hence the
  // ASSERT.
  ASSERT_TRUE(SolveAxleRotation(a, tAxleSolveMode::Rotation, 0.0));
  ExpectNear(a.MovedJ, a.DynJ, 1e-6, "J'");
  ExpectNear(a.MovedK, a.DynK, 1e-6, "K'");
  ExpectNear(a.MovedV, a.DynV, 1e-6, "V'");
  const tAxleListing l = ListAxleRotation(a);
  // Static and computed points are one apart in height only.
  EXPECT_NEAR(l.IJchange, GeoMath::PointDistance(a.DynI, a.DynJ) - std::hypot(34.0, 2.0), 1e-6);
  EXPECT_NEAR(l.IJchange, 0.0, 1e-6);
  EXPECT_NEAR(l.UVchange, 0.0, 1e-6);
  EXPECT_TRUE(said->Texts().empty());
}

TEST(AxleRotation, ATurnIsARotationAboutTheHubLineThatPutsTheHubAheadOfItsGroundPoint) {
  platform::ScopedScriptedMessages said;
  // Both signs are tried, each from a freshly loaded housing. The expected places come from the
  // closed formula in Turned, not from the solver.
  for (double alpha : {3.0, -7.5}) {
    tAxleRotation a;
    LoadAxleRotation(Housing(), a);
    ASSERT_TRUE(SolveAxleRotation(a, tAxleSolveMode::Rotation, alpha)) << alpha;
    EXPECT_NEAR(a.LastRotation, alpha, 1e-6);
    const t3Dpoint axis{a.HubRight.X - a.HubLeft.X, a.HubRight.Y - a.HubLeft.Y, a.HubRight.Z - a.HubLeft.Z, 0};
    ExpectNear(a.MovedV, Turned(a.DynV, a.HubLeft, axis, alpha), 1e-5, "V'");
    ExpectNear(a.MovedJ, Turned(a.DynJ, a.HubLeft, axis, alpha), 1e-5, "J'");
    ExpectNear(a.MovedK, Turned(a.DynK, a.HubLeft, axis, alpha), 1e-5, "K'");
    // The ground point below the hub goes back for a positive turn: the hub ahead of it.
    const t3Dpoint ground = Turned({0, 30, 0, 0}, a.HubLeft, axis, alpha);
    // At 3 degrees the ground point goes to X = -12 sin 3 = -0.63, and at -7.5 to +1.57.
    // Multiplying by alpha makes both cases positive, so one check covers them.
    EXPECT_GT((a.HubRight.X - ground.X) * alpha, 0.0);
    // The housing is rigid: the moved points keep their distances.
    EXPECT_NEAR(GeoMath::PointDistance(a.MovedJ, a.MovedV), GeoMath::PointDistance(a.DynJ, a.DynV), 1e-6);
  }
  EXPECT_TRUE(said->Texts().empty());
}

TEST(AxleRotation, TheTurnFoundForALengthGivesThatLengthBack) {
  platform::ScopedScriptedMessages said;
  tAxleRotation a;
  LoadAxleRotation(Housing(), a);
  // One housing serves all three targets. Each length change counts from the static length, about
  // 26.17, and not from the previous solve, so -0.4 after 0.25 still lists -0.4.
  for (double delta : {0.0, 0.25, -0.4}) {
    ASSERT_TRUE(SolveAxleRotation(a, tAxleSolveMode::Length, delta)) << delta;
    EXPECT_NEAR(ListAxleRotation(a).UVchange, delta, 1e-6);
    // Copied out first, because the next solve writes LastRotation again.
    const double angle = a.LastRotation;
    ASSERT_TRUE(SolveAxleRotation(a, tAxleSolveMode::Rotation, angle));
    EXPECT_NEAR(ListAxleRotation(a).UVchange, delta, 1e-6) << delta;
  }
  EXPECT_TRUE(said->Texts().empty());
}

// V circles the axle line at radius 6.40 and U is 31.05 from that line in the side view, so UV can
// only run from about 24.65 to 37.45. From 26.17 that is a change of -1.5 to +11.3, and 500 is far
// outside it.
TEST(AxleRotation, ALengthOutOfReachSaysOneMessageAndKeepsTheLastSolvedHousing) {
  platform::ScopedScriptedMessages said;
  tAxleRotation a;
  LoadAxleRotation(Housing(), a);
  ASSERT_TRUE(SolveAxleRotation(a, tAxleSolveMode::Rotation, 3.0));
  // A full copy of the state at 3 degrees, to hold against what the failed solve leaves.
  const tAxleRotation solved = a;
  EXPECT_FALSE(SolveAxleRotation(a, tAxleSolveMode::Length, 500.0));
  ASSERT_EQ(said->Messages().size(), 1u) << "the solver's own words go behind it";
  // rfind from position 0 tests for a prefix; the solver's own wording after the quote is left
  // open.
  EXPECT_EQ(
      said->Messages()[0].rfind("GeoRearaxleRotationUnit Problem=True after pSolverRearAxle\nSolverMessage is \"", 0),
      0u);
  // Sorted because adjacent_find sees only equal neighbours; reaching the end then means no
  // question was asked twice.
  std::vector<std::string> questions = said->Questions();
  std::sort(questions.begin(), questions.end());
  EXPECT_EQ(std::adjacent_find(questions.begin(), questions.end()), questions.end()) << "each question once";
  for (const auto& [moved, kept] :
       {std::pair{a.MovedJ, solved.MovedJ}, {a.MovedK, solved.MovedK}, {a.MovedV, solved.MovedV}})
    EXPECT_TRUE(SameBits(moved, kept));
  EXPECT_EQ(a.LastRotation, solved.LastRotation);
}

// Points 37 and 38 are made to coincide in both positions, so the shaft has no direction and the
// pinion angle reads -99. With both hubs at (0, 30, 12) there is no line to drop a foot on, and F
// takes that place instead of V's Y 6.
TEST(AxleRotation, CoincidentPointsGiveNoPinionAngleAndCoincidentHubsTheMidpoint) {
  auto r = Housing();
  r.Points[38] = r.Points[37];
  r.CurrentPoints[110] = r.CurrentPoints[10];
  r.CurrentPoints[38] = r.CurrentPoints[37];
  tAxleRotation a;
  LoadAxleRotation(r, a);
  EXPECT_EQ(a.StaticPinion, -99.0);
  EXPECT_EQ(RealToText10(ListAxleRotation(a).Pinion), "   -99.000");
  EXPECT_NEAR(a.F.Y, 30.0, 1e-12);
  EXPECT_NEAR(a.F.Z, 12.0, 1e-12);
}

TEST(AxleRotation, EveryViewDrawsTheStaticAndTheMovedLinkageWhereTheyProject) {
  platform::ScopedScriptedMessages said;
  tAxleRotation a;
  LoadAxleRotation(Housing(), a);
  // Turned first, so that the moved lines come apart from the static ones and can be told from
  // them.
  SolveAxleRotation(a, tAxleSolveMode::Rotation, 4.0);
  const struct {
    tAxleView option;
    std::vector<View> views;
  } kCases[] = {{tAxleView::Side, {View::Side}},
                {tAxleView::Rear, {View::Rear}},
                {tAxleView::Plan, {View::Plan}},
                {tAxleView::ThreeView, {View::Plan, View::Rear, View::Side}}};
  for (const auto& k : kCases) {
    a.View = k.option;
    // A new unit and canvas for each option, so no line from one view can satisfy the check of
    // another.
    tDrawingUnit u;
    u.Init(false);
    platform::RecordingCanvas c(800, 600);
    DrawAxleRotation(a, u, c, 800, 600);
    for (View v : k.views) {
      const int option = static_cast<int>(k.option);
      // A list of one pen also proves the line is drawn just once: static thin and blue, moved
      // thick and red. U keeps its computed place in the moved arm, as only V turns with the
      // housing.
      EXPECT_EQ(LinesBetween(c, u, v, a.U, a.V), std::vector<std::string>{"pen=0,0,255/1/Solid"}) << option;
      EXPECT_EQ(LinesBetween(c, u, v, a.DynU, a.MovedV), std::vector<std::string>{"pen=255,0,0/3/Solid"}) << option;
      EXPECT_EQ(LinesBetween(c, u, v, a.MovedJ, a.MovedK), std::vector<std::string>{"pen=255,0,0/3/Solid"}) << option;
    }
    const auto texts = c.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Blue is static"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Ride 1"), texts.end());
  }
}
