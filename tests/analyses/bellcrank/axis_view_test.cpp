// The turnable view: the projection and its inverse, and the solvers that find the views
// along the pivot axis, across it and with the spring and the rod level.

#include <gmock/gmock.h>

#include <cmath>

#include "tests/analyses/bellcrank/crank_fixture.h"

using namespace crank_testing;
using ::testing::HasSubstr;

// Scale is one over the width, so one unit of space is one pixel while no angle has been set. The
// first point differs from Center by 0, 10 and 5: the 10 in Y moves the column right, the 5 in Z
// moves the main view's row up (a smaller number), and the 0 in X leaves the upper view's row in
// its middle.
TEST(AxisView, TheProjectionMapsToPixelsAndTurnsBack) {
  tAxisView view;
  view.Center = {3, -40, 12, 0};
  view.Width = 800, view.Height = 450;
  view.Scale = 1.0 / view.Width;
  const tViewPlace p = view.GetPixelLocation({3, -30, 17, 0});
  EXPECT_EQ(p.PixA, view.Cx() + 10);
  EXPECT_EQ(p.PixB, view.CyMain() - 5);
  EXPECT_EQ(p.PixC, view.CyUpper());
  const t3Dpoint point{-7.5, 22.25, 4.0, 0};
  for (const bool alternate : {false, true})
    for (int i = 0; i < 20; ++i) {
      view.AlternateRotation = alternate;
      // Elevation runs from -170 to 158.7 and Rotation from -200 to 428.9, past a full turn. Spin
      // is negative, zero or positive as i % 3 is 0, 1 or 2, so the inverse is tried with all
      // three angles at work.
      view.Elevation = -170.0 + 17.3 * i, view.Rotation = 33.1 * i - 200.0, view.Spin = 11.7 * i * (i % 3 - 1);
      const tViewPlace v = view.GetPixelLocation(point);
      // The inverse is fed the unrounded X, Y and Z of the place, not its whole pixels; pixels
      // could not bring the point back within 1e-9.
      const t3Dpoint back = view.GetReversal(v.X, v.Y, v.Z);
      EXPECT_NEAR(back.X, point.X, 1e-9) << i;
      EXPECT_NEAR(back.Y, point.Y, 1e-9) << i;
      EXPECT_NEAR(back.Z, point.Z, 1e-9) << i;
    }
}

TEST(AxisView, VerifyShowsTheSameViewPointsBackAtAnyView) {
  tCrankCar car(TestCarFile("pushrod_front.gem"));
  auto axis = car.Open();
  platform::ScopedScriptedMessages messages;
  for (const bool alternate : {false, true}) {
    // Without this the second pass would find six messages in the log, and indexes 1 and 2 would
    // still read the first pass.
    messages->log.clear();
    axis->View.AlternateRotation = alternate;
    axis->View.Elevation = 37, axis->View.Rotation = -121, axis->View.Spin = 8;
    axis->VerifyComputations();
    ASSERT_EQ(messages->Messages().size(), 3u);
    EXPECT_EQ(messages->Messages()[1], platform::Lines({"verify  10, 11, 12", "  10.000   11.000   12.000"}));
    EXPECT_EQ(messages->Messages()[2], platform::Lines({"verify  -3, -4, -5", "  -3.000   -4.000   -5.000"}));
  }
}

TEST(AxisView, TheSolversFindTheViewsTheyAreAskedFor) {
  for (const tPosition& at : {tPosition{"design", 0, 0, 0}, tPosition{"ride 1", 1, 0, 0}}) {
    tCrankCar car(TestCarFile("pushrod_front.gem"), at);
    ASSERT_TRUE(car.Solved);
    auto axis = car.Open();
    platform::ScopedScriptedMessages messages;
    // The lambda reads the axis's view at the moment of each call, so the same helper measures the
    // result of whichever solver ran last.
    const auto place = [&](const t3Dpoint& p) { return axis->View.GetPixelLocation(p); };
    const tCrankPoints& s = axis->Static;
    axis->ViewAlongAxis();
    // Seen end on, P and Q fall on one spot of the screen: the same Y and Z, while X, the depth,
    // is left free.
    EXPECT_NEAR(place(s.P).Y, place(s.Q).Y, 1e-3) << at.Name;
    EXPECT_NEAR(place(s.P).Z, place(s.Q).Z, 1e-3) << at.Name;
    EXPECT_EQ(place(s.P).PixA, place(s.Q).PixA) << at.Name;
    axis->ViewPerpendicular();
    // M, V and the plane's point at one height mean that their plane is seen edge on.
    EXPECT_NEAR(place(s.M).Z, place(axis->PlanePoint).Z, 1e-3) << at.Name;
    EXPECT_NEAR(place(s.V).Z, place(axis->PlanePoint).Z, 1e-3) << at.Name;
    ASSERT_EQ(messages->Messages().size(), 2u);
    EXPECT_THAT(messages->Messages()[0], HasSubstr("Initial estimate and Solution for View-down-axis"));
    EXPECT_THAT(messages->Messages()[1], HasSubstr("Initial estimate and Solution for view in plane"));
    // Opened from the rotation command: the spring level in the screen plane, M and W at one height.
    auto rotation = car.Open(1);
    EXPECT_TRUE(rotation->ShowDynamic && rotation->RideAdjust);
    // The count is pinned exactly and is the same for both positions, so a change to how the
    // opening searches for its estimate shows up here and in the label below.
    EXPECT_EQ(rotation->Evaluations, 2540);
    // The labels say the estimate's elevation with its count, rotation and spin.
    EXPECT_THAT(rotation->BestTexts[0], ::testing::EndsWith(" 2540"));
    EXPECT_FALSE(rotation->BestTexts[2].empty());
    const auto view = [&](const t3Dpoint& p) { return rotation->View.GetPixelLocation(p); };
    const tCrankPoints& r = rotation->Static;
    EXPECT_NEAR(view(r.U).Z, view(r.V).Z, 1e-3) << at.Name;
    // Equal Z makes the spring level; equal X, the depth, also lays it in the screen plane, so
    // that it shows at its true length.
    EXPECT_NEAR(view(r.U).X, view(r.V).X, 1e-3) << at.Name;
    EXPECT_NEAR(view(r.M).Z, view(r.W).Z, 1e-3) << at.Name;
    // Still the two messages of the solvers above: opening in mode 1 solves its view without
    // reporting anything.
    EXPECT_EQ(messages->Messages().size(), 2u);
  }
}

TEST(AxisView, ATrialIsTakenAtMostFiveDegreesFromTheLast) {
  EXPECT_EQ(tBellCrankAxis::LimitStep(10.0, 30.0), 15.0);
  EXPECT_EQ(tBellCrankAxis::LimitStep(10.0, -10.0), 5.0);
  EXPECT_EQ(tBellCrankAxis::LimitStep(10.0, 12.5), 12.5);
  // A trial that is not a number gives back the last angle, so a failed step cannot spoil the view
  // for the steps after it.
  EXPECT_EQ(tBellCrankAxis::LimitStep(10.0, std::nan("")), 10.0);
}

TEST(AxisView, AnAxisWithoutLengthIsSeenAlongFromTheStart) {
  tCrankCar car(TestCarFile("pushrod_front.gem"));
  TSuspensionGeometryRecord& g = car.car.g();
  // Q put exactly on P gives the axis no direction to derive angles from; both must come out as
  // plain zeros, not as nan.
  g.Points[30] = g.Points[29];
  auto axis = car.Open();
  EXPECT_EQ(axis->AlongElevation, 0.0);
  EXPECT_EQ(axis->AlongRotation, 0.0);
}

TEST(AxisView, AnUpStepTurnsTheViewFiveDegreesThatWay) {
  tCrankCar car(TestCarFile("pushrod_front.gem"));
  auto axis = car.Open();
  platform::ScopedScriptedMessages messages;
  axis->View.Elevation = 20, axis->View.Rotation = 30;
  axis->Derivatives(0.0, 1.0);
  const auto& s = axis->StepSolve;
  // StepSolve keeps the step as solved, while the view moves along the same direction by a fixed
  // length of five degrees, measured over both angles together.
  EXPECT_NEAR(std::hypot(axis->View.Elevation - 20, axis->View.Rotation - 30), 5.0, 1e-9);
  // The step moves the view's aim up, not across.
  const auto& d = axis->Derivative;
  // Derivative is stored by columns: elements 0 and 1 go with the first part of the step, 2 and 3
  // with the second. Multiplied out, the step must give back the 0.0 and 1.0 that were asked for.
  EXPECT_NEAR(d[0] * s[0] + d[2] * s[1], 0.0, 1e-6);
  EXPECT_NEAR(d[1] * s[0] + d[3] * s[1], 1.0, 1e-6);
  EXPECT_THAT(messages->Texts(), ::testing::IsEmpty());
}
