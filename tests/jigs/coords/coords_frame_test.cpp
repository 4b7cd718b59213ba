#include <gtest/gtest.h>

#include <cmath>

#include "core/formatting.h"
#include "jigs/coords/coords_frame.h"
#include "platform/scripted_messages.h"

namespace {

t3Dpoint P(double x, double y, double z) {
  t3Dpoint p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  return p;
}

double Distance(const t3Dpoint& a, const t3Dpoint& b) {
  return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

// A part built in its own frame: point 1 the origin, point 2 on the Y axis, point 3 at
// X 0, three more anywhere.
const std::array<t3Dpoint, 6> kLocal{P(0, 0, 0),       P(0, 310, 0),    P(0, 120, -95),
                                     P(42, 200, 33.5), P(-60, 15, 140), P(8, -25, -70)};

tCoordsState CarriedPart(const tFrameAngles& turns, const t3Dpoint& shift) {
  tCoordsState s;
  for (std::size_t k = 0; k < 6; ++k) {
    s.Slots[k].Global = BodyTransformPoint(kLocal[k], shift, turns);
    s.Slots[k].Name = "P" + std::to_string(k + 1);
  }
  return s;
}

TEST(FrameSolve, RecoversARigidPlacementUpToTheFreeAxisSigns) {
  platform::ScopedScriptedMessages said;
  tCoordsState s = CarriedPart({12, -7, 4}, P(1200, -430, 275));
  s.Start = tFrameStart::Grid;
  const tFrameSolve solve = SolveFrameRotation(s, 21);
  ASSERT_TRUE(solve.Success);
  EXPECT_LT(solve.Distance, 1e-9);
  EXPECT_EQ(solve.GridCount, 7 * 2197);
  // The grid search tells its seven passes in one listing.
  ASSERT_EQ(said->Texts().size(), 1u);
  EXPECT_NE(said->Texts()[0].find("Iter=6"), std::string::npos);
  EXPECT_NE(said->Texts()[0].find("Count iterations 15379"), std::string::npos);

  ComputeCoords(s);
  MoveOriginToPoint1(s);
  ComputeCoords(s);
  // Point 1 to 2 along Y and point 3 at X 0 leave each axis's direction free, as long as
  // the frame stays right-handed: the signs of the other points show which was taken.
  const double sx = s.PlacedPoint[3].X < 0 ? -1 : 1, sy = s.PlacedPoint[1].Y < 0 ? -1 : 1;
  const double sz = sx * sy;
  for (std::size_t k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(s.PlacedPoint[k].X, sx * kLocal[k].X, 1e-6);
    EXPECT_NEAR(s.PlacedPoint[k].Y, sy * kLocal[k].Y, 1e-6);
    EXPECT_NEAR(s.PlacedPoint[k].Z, sz * kLocal[k].Z, 1e-6);
    for (std::size_t j = 0; j < k; ++j)
      EXPECT_NEAR(Distance(s.PlacedPoint[k], s.PlacedPoint[j]), Distance(kLocal[k], kLocal[j]), 1e-9);
  }
}

TEST(FrameSolve, PointsAlreadyInPlaceSolveAtZeroAndASolutionAgainAtOnce) {
  platform::ScopedScriptedMessages said;
  tCoordsState s;
  s.Slots[0].Global = P(10, 5, 3);
  s.Slots[1].Global = P(90, 5, 3);
  s.Slots[2].Global = P(40, 60, 3);
  s.Slots[3].Global = P(1, 2, 9);
  tFrameSolve solve = SolveFrameRotation(s, 13);
  ASSERT_TRUE(solve.Success);
  EXPECT_NEAR(s.Angles.RotateXY, 0, 1e-9);
  EXPECT_NEAR(s.Angles.RotateXZ, 0, 1e-9);
  EXPECT_NEAR(s.Angles.RotateYZ, 0, 1e-9);

  s = CarriedPart({-20, 15, 30}, P(5, 6, 7));
  s.Start = tFrameStart::Grid;
  ASSERT_TRUE(SolveFrameRotation(s, 13).Success);
  said->log.clear();
  const tFrameAngles first = s.Angles;
  s.Start = tFrameStart::Retry;
  solve = SolveFrameRotation(s, 13);
  EXPECT_LE(solve.SolverCount, 5);  // the base and one derivative pass
  EXPECT_NEAR(s.Angles.RotateXY, first.RotateXY, 1e-9);
  // Retry tells the solution it reached, in one message.
  ASSERT_EQ(said->Texts().size(), 1u);
  EXPECT_EQ(said->Texts()[0].rfind("EvalRotation: Problem=13", 0), 0u);
}

// Each code lays point 1 to 2 along its axis and levels point 3 with point 1 (or 4).
TEST(FrameSolve, EveryCodeMeetsItsGoals) {
  platform::ScopedScriptedMessages said;
  const struct {
    int code;
    int axis;   // 0 X, 1 Y, 2 Z: the axis point 1 to 2 lies along
    int level;  // the coordinate point 3 shares
  } cases[] = {{12, 0, 1}, {13, 0, 2}, {21, 1, 0}, {23, 1, 2}, {24, 1, 2}, {31, 2, 0}, {32, 2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    tCoordsState s = CarriedPart({25, -10, 35}, P(100, 200, 300));
    s.Start = tFrameStart::Grid;
    ASSERT_TRUE(SolveFrameRotation(s, c.code).Success);
    ComputeCoords(s);
    const auto coord = [](const t3Dpoint& p, int a) { return a == 0 ? p.X : a == 1 ? p.Y : p.Z; };
    for (int a = 0; a < 3; ++a)
      if (a != c.axis) {
        EXPECT_NEAR(coord(s.PlacedPoint[1], a), coord(s.PlacedPoint[0], a), 1e-7);
      }
    const t3Dpoint& level = c.code == 24 ? s.PlacedPoint[3] : s.PlacedPoint[0];
    EXPECT_NEAR(coord(s.PlacedPoint[2], c.level), coord(level, c.level), 1e-7);
  }
  EXPECT_FALSE(IsFrameSolveCode(22));
}

// Points 1 and 2 at one place leave the direction of 1-2 free: the solver's matrix does
// not invert. Whatever the start, that is said once (with the grid's passes or the traced
// steps behind it) and the frame keeps the turns it had.
TEST(FrameSolve, AFailedSolveSaysSoOnceAndKeepsTheTurnsItHad) {
  for (const tFrameStart start : {tFrameStart::Zero, tFrameStart::Grid, tFrameStart::Retry, tFrameStart::Trace}) {
    SCOPED_TRACE(static_cast<int>(start));
    platform::ScopedScriptedMessages said;
    tCoordsState s = CarriedPart({25, -10, 35}, P(100, 200, 300));
    s.Angles = {3, -4, 5};
    s.Slots[1].Global = s.Slots[0].Global;
    s.Start = start;
    const tFrameSolve solved = SolveFrameRotation(s, 21);
    EXPECT_FALSE(solved.Success);
    ASSERT_EQ(said->Texts().size(), 1u);
    EXPECT_EQ(said->Texts()[0].rfind("The frame turns were not found; the turns stay as they were.", 0), 0u);
    for (const tFrameAngles& a : {s.Angles, solved.Angles}) {
      EXPECT_EQ(a.RotateXY, 3);
      EXPECT_EQ(a.RotateXZ, -4);
      EXPECT_EQ(a.RotateYZ, 5);
    }
  }
}

TEST(ComputeCoords, ListsTheFrameAndThePointsWithTheAxisSigns) {
  tCoordsState s = CarriedPart({0, 0, 0}, P(1, 2, 3));
  ComputeCoords(s);
  ASSERT_EQ(s.Listing.size(), 11u);
  EXPECT_EQ(s.Listing[0], "Move Point  " + RealToText10(0) + RealToText10(0) + RealToText10(0));
  for (std::size_t k = 0; k < 6; ++k) {
    const t3Dpoint& g = s.Slots[k].Global;
    EXPECT_EQ(s.Listing[5 + k], "Point " + std::to_string(k + 1) + RealToText10(g.X) + RealToText10(g.Y) +
                                    RealToText10(g.Z) + "  P" + std::to_string(k + 1));
  }

  // Forward X negates only the listed X; three points list slots 1 to 3 but place all six.
  s.AxisSign = {-1, 1, 1};
  s.PointCount = 3;
  ComputeCoords(s);
  ASSERT_EQ(s.Listing.size(), 8u);
  const t3Dpoint& g = s.Slots[2].Global;
  EXPECT_EQ(s.Listing[7], "Point 3" + RealToText10(-g.X) + RealToText10(g.Y) + RealToText10(g.Z) + "  P3");
  EXPECT_EQ(s.PlacedPoint[5].X, s.Slots[5].Global.X);

  // Turning about point 1 with no shift keeps point 1 where it is.
  s.RotateAboutPoint1 = true;
  s.Angles = {30, -50, 70};
  ComputeCoords(s);
  EXPECT_NEAR(Distance(s.PlacedPoint[0], s.Slots[0].Global), 0, 1e-12);
  EXPECT_GT(Distance(s.PlacedPoint[1], s.Slots[1].Global), 1);
}

TEST(PickupTruck, SlotsOneAndTwoAtTheOriginAndTheWireframeOnItsCorners) {
  tCoordsState s;
  LoadPickupTruck(s);
  EXPECT_EQ(s.Extras.size(), 17u);
  EXPECT_TRUE(s.TruckLines);
  for (std::size_t k = 0; k < 2; ++k) EXPECT_EQ(Distance(s.Slots[k].Global, P(0, 0, 0)), 0);
  EXPECT_EQ(s.Slots[2].Name, "RF Top");
  EXPECT_EQ(Distance(s.Slots[5].Global, P(2, -1, 1)), 0);
  ComputeCoords(s);
  EXPECT_EQ(s.Listing.size(), 11u + 17u);
  // Every line joins two truck corners 1 unit or more apart.
  for (const auto& line : PickupTruckLines()) {
    ASSERT_GE(line[0], 9);
    ASSERT_LE(line[1], 24);
    EXPECT_GE(Distance(s.Extras[static_cast<std::size_t>(line[0] - 8)].Point,
                       s.Extras[static_cast<std::size_t>(line[1] - 8)].Point),
              0.5);
  }
}

TEST(JigPoints, ATypedJigCoordinateMovesTheCarPointWhereTheFramePlacesIt) {
  platform::ScopedScriptedMessages said;
  tCoordsState s = CarriedPart({12, -7, 4}, P(1200, -430, 275));
  s.Move = P(-5, 7, 11);
  s.Angles = {-33, 21, 48};
  ComputeCoords(s);
  for (std::size_t k = 0; k < 6; ++k) s.Slots[k].Jig = s.PlacedPoint[k];
  SetJigCoordinate(s, 3, 1, s.Slots[3].Jig.Y + 25);
  const t3Dpoint wanted = s.Slots[3].Jig;
  const t3Dpoint before = s.PlacedPoint[3];
  EXPECT_GT(Distance(s.Slots[3].Global, BodyTransformPoint(kLocal[3], P(1200, -430, 275), {12, -7, 4})), 24.9);
  EXPECT_EQ(Distance(s.PlacedPoint[3], before), 0);  // placed again only at the next compute
  ComputeCoords(s);
  EXPECT_NEAR(Distance(s.PlacedPoint[3], wanted), 0, 1e-9);
  EXPECT_TRUE(said->Texts().empty());
}

TEST(JigPoints, SwapAndBackTurnTheSlotAxes) {
  tCoordsState s = CarriedPart({12, -7, 4}, P(1200, -430, 275));
  const tCoordsState start = s;
  SwapSlotAxes(s);
  EXPECT_EQ(s.Slots[1].Global.X, start.Slots[1].Global.Y);
  EXPECT_EQ(s.Slots[1].Global.Z, start.Slots[1].Global.X);
  SwapSlotAxes(s);
  SwapSlotAxes(s);
  for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(Distance(s.Slots[k].Global, start.Slots[k].Global), 0);
  SwapSlotAxes(s);
  BackSlotAxes(s);
  for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(Distance(s.Slots[k].Global, start.Slots[k].Global), 0);
}

}  // namespace
