// Build changes: a whole side moved by a tire or track change, the upright turned about
// its fixed point, and solid-axle link ends placed at a position and link length.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "suspension/build_changes.h"
#include "tests/suspension/solver_fixture.h"

using solver_testing::tSolvedCar;

namespace {

double Distance(const tGeoPoint& a, const tGeoPoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

// The members of a double A-arm corner by their end points: lower legs, upper legs, tie rod.
constexpr int kMembers[][2] = {{1, 2}, {3, 2}, {4, 5}, {6, 5}, {9, 8}};

// Returns ten lengths in a fixed order, five for the right side and then five for the left, whose
// points are numbered 100 higher; index 5 is the left leg from 101 to 102. It reads CurrentPoints,
// so the car must have been solved first.
std::vector<double> SolvedMemberLengths(const TSuspensionGeometryRecord& g) {
  std::vector<double> lengths;
  for (const int offset : {0, 100})
    for (const auto& m : kMembers)
      lengths.push_back(Distance(g.CurrentPoints[static_cast<std::size_t>(m[0] + offset)],
                                 g.CurrentPoints[static_cast<std::size_t>(m[1] + offset)]));
  return lengths;
}

}  // namespace

TEST(BuildChanges, TrackChangeSolvesToTheTargetTrackAndKeepsEveryMember) {
  for (const bool halfTrack : {false, true}) {
    SCOPED_TRACE(halfTrack);
    tSolvedCar car("double_aarm_front.gem");
    ASSERT_FALSE(car.Solve(0, 0, 0));
    const std::vector<double> before = SolvedMemberLengths(car.g());
    const double target = 58.0;
    // Both runs ask for the same car: 58 as a full track, or 29 as a half track with the flag set.
    EXPECT_TRUE(Build_Track_Width(car.g(), 0, halfTrack ? target / 2 : target, halfTrack));
    EXPECT_DOUBLE_EQ(car.g().Track_Loaded, target);
    EXPECT_DOUBLE_EQ(car.g().Track_Unload, target);
    // The first solve left a model made from the old points. Marking the record for preparation
    // and dropping that model makes the second solve work from the moved points.
    car.g().NeedsPrepare = true;
    car.g().Model.reset();
    ASSERT_FALSE(car.Solve(0, 0, 0)) << ::testing::PrintToString(car.ProblemLines());
    EXPECT_NEAR(car.g().RightContactPoint.Y - car.g().LeftContactPoint.Y, target, 1e-6);
    const std::vector<double> after = SolvedMemberLengths(car.g());
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(after[i], before[i], 1e-6) << "member " << i;
  }
}

TEST(BuildChanges, TireAndTrackChangesMoveOnlyTheUsedPointsOfTheirSide) {
  tSolvedCar car("double_aarm_front.gem");
  TSuspensionGeometryRecord& g = car.g();
  // Sets a known starting half track of 29, so that asking for 30 on one side must move its points
  // outward by exactly 1. It has to come before the copy is taken.
  g.Track_Loaded = 58.0;
  const TSuspensionGeometryRecord before = g;
  Build_Tire_Diameter(g, 1, g.Tire_Diameter_Loaded + 2.0);
  Build_Track_Width(g, 1, 30.0, true);
  int used = 0;
  for (int n = 1; n <= 99; ++n) {
    SCOPED_TRACE(n);
    const auto i = static_cast<std::size_t>(n);
    // An unused entry stays unused: the car saves with the points it had.
    if (before.Points[i] == tGeoPoint{}) {
      EXPECT_EQ(g.Points[i], tGeoPoint{});
      continue;
    }
    ++used;
    // Two more on the tire diameter is one more on its radius, so the whole side rises by 1.
    EXPECT_NEAR(g.Points[i].Z, before.Points[i].Z + 1.0, 1e-12);
    EXPECT_NEAR(g.Points[i].Y, before.Points[i].Y + 1.0, 1e-12);
    EXPECT_EQ(g.Points[i + 100], before.Points[i + 100]);
  }
  // Guards the loop itself: with no used points the shift checks would never run, and with all 99
  // used the unused branch would not.
  EXPECT_GT(used, 10);
  EXPECT_LT(used, 99);
  EXPECT_DOUBLE_EQ(g.Track_Loaded, 60.0);
  EXPECT_DOUBLE_EQ(g.Tire_Diameter_Loaded, before.Tire_Diameter_Loaded + 2.0);
  // A change to the right side alone leaves the unloaded figures as they were, whereas the
  // both-sides track change above expects Track_Unload to equal the target too.
  EXPECT_EQ(g.Track_Unload, before.Track_Unload);
  EXPECT_EQ(g.Tire_Diameter_Unload, before.Tire_Diameter_Unload);
}

TEST(BuildChanges, KingpinTurnKeepsTheLockedPointAndTheUprightRigid) {
  tSolvedCar car("double_aarm_front.gem");
  TSuspensionGeometryRecord& g = car.g();
  const TSuspensionGeometryRecord before = g;
  // Side 1 is the right, the next argument picks the locked point, and 1.5 is the camber change;
  // the three shifts are zero, so what moves does so by turning.
  Build_Kingpin_Axis(g, 1, 1, 1.5, 0.0, 0.0, 0.0);
  EXPECT_EQ(g.Points[10], before.Points[10]) << "the hub centre is the locked point";
  for (const int n : {2, 5, 8, 11, 12}) {
    SCOPED_TRACE(n);
    const auto i = static_cast<std::size_t>(n);
    // An unchanged distance to the locked point shows a rigid turn, and the next check shows that
    // the point did move, so doing nothing cannot pass.
    EXPECT_NEAR(Distance(g.Points[i], g.Points[10]), Distance(before.Points[i], before.Points[10]), 1e-9);
    EXPECT_GT(Distance(g.Points[i], before.Points[i]), 1e-4);
  }
  EXPECT_EQ(g.Points[1], before.Points[1]) << "chassis points stay";
  // The turn carries point 12 sideways, so the loaded track has to follow it as twice its Y.
  EXPECT_DOUBLE_EQ(g.Track_Loaded, 2.0 * g.Points[12].Y);
  EXPECT_DOUBLE_EQ(g.Camber_Setting_Loaded, before.Camber_Setting_Loaded + 1.5);
  EXPECT_EQ(g.Points[112], before.Points[112]) << "the left side stays";
  ASSERT_EQ(car.script->Questions().size(), 1u);
  EXPECT_NE(car.script->Questions()[0].find("Do you want to see the Hub points?"), std::string::npos);
}

TEST(BuildChanges, KingpinShiftsAloneMoveTheBallJointsAndAskNothing) {
  tSolvedCar car("double_aarm_front.gem");
  TSuspensionGeometryRecord& g = car.g();
  const TSuspensionGeometryRecord before = g;
  Build_Kingpin_Axis(g, 0, 0, 0.0, 0.25, 0.0, -0.5);
  for (const int n : {2, 5, 8, 102, 105, 108}) {
    const auto i = static_cast<std::size_t>(n);
    // The shifts are subtracted: -0.5 moves X by +0.5 and 0.25 moves Y by -0.25. Left points,
    // numbered 100 higher, take the same signed change as the right ones.
    EXPECT_DOUBLE_EQ(g.Points[i].X, before.Points[i].X + 0.5) << n;
    EXPECT_DOUBLE_EQ(g.Points[i].Y, before.Points[i].Y - 0.25) << n;
  }
  EXPECT_EQ(g.Points[10], before.Points[10]);
  EXPECT_EQ(g.Track_Loaded, before.Track_Loaded);
  EXPECT_EQ(g.Camber_Setting_Loaded, before.Camber_Setting_Loaded);
  EXPECT_TRUE(car.script->Questions().empty());
}

TEST(BuildChanges, LinkPlacementGivesTheAskedLengthOrChangesNothing) {
  tSolvedCar car("four_link_panhard_rear.gem");
  TSuspensionGeometryRecord& g = car.g();
  struct tCase {
    const char* name;
    int moving, fixed;
    // `across` is Y for the links and X for the Panhard bar. The one coordinate not passed in, X
    // or Y respectively, is what the placement must find from the length.
    void (*place)(TSuspensionGeometryRecord&, double length, double height, double across);
  };
  const tCase cases[] = {
      {"lower, axle end", 5, 1, [](auto& r, double l, double h, double y) { Design_Lower_Link(r, true, 1, l, h, y); }},
      {"lower, chassis end", 1, 5, [](auto& r, double l, double h, double y) { Design_Lower_Link(r, false, 1, l, h, y); }},
      {"upper, axle end", 8, 9, [](auto& r, double l, double h, double y) { Design_Upper_Link(r, true, 1, l, h, y); }},
      {"upper, chassis end", 9, 8, [](auto& r, double l, double h, double y) { Design_Upper_Link(r, false, 1, l, h, y); }},
      {"Panhard, axle end", 71, 72, [](auto& r, double l, double h, double x) { Design_Panhard(r, true, l, h, x); }},
      {"Panhard, chassis end", 72, 71, [](auto& r, double l, double h, double x) { Design_Panhard(r, false, l, h, x); }},
  };
  // The cases share one record, so later ones start from ends that earlier ones moved. That is why
  // start and length are read from the record each time.
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    const bool panhard = c.moving >= 71;
    const auto m = static_cast<std::size_t>(c.moving), f = static_cast<std::size_t>(c.fixed);
    const tGeoPoint start = g.Points[m];
    const double across = (panhard ? start.X : start.Y) + 0.5, height = start.Z - 0.75;
    // The asked length is always reachable: moving the end by 0.5 and 0.75 adds at most hypot(0.5,
    // 0.75) = 0.90 to the distance, less than the 1.0 added to the length.
    const double length = Distance(start, g.Points[f]) + 1.0;
    c.place(g, length, height, across);
    EXPECT_NEAR(Distance(g.Points[m], g.Points[f]), length, 1e-9);
    EXPECT_DOUBLE_EQ(panhard ? g.Points[m].X : g.Points[m].Y, across);
    EXPECT_DOUBLE_EQ(g.Points[m].Z, height);
    // The link keeps its direction along the free coordinate.
    const double along = panhard ? g.Points[m].Y - g.Points[f].Y : g.Points[m].X - g.Points[f].X;
    const double alongBefore = panhard ? start.Y - g.Points[f].Y : start.X - g.Points[f].X;
    // A length and two coordinates allow two places, one on each side of the fixed end. A positive
    // product means that the end stayed on the side where it began.
    EXPECT_GT(along * alongBefore, 0.0);
    // A link too short to reach leaves the record as it was.
    const TSuspensionGeometryRecord reached = g;
    c.place(g, 0.1, height + 50.0, across);
    EXPECT_EQ(g.Points, reached.Points);
  }
}

TEST(BuildChanges, BothSidesCopyThePlacedEndToItsTwinAndAnExactReachMeetsTheFixedEnd) {
  tSolvedCar car("four_link_panhard_rear.gem");
  TSuspensionGeometryRecord& g = car.g();
  const tGeoPoint a = g.Points[1];
  // Lateral 3 and height 4 away from A: a length of 5 leaves no fore-aft run.
  Design_Lower_Link(g, true, 0, 5.0, a.Z + 4.0, a.Y + 3.0);
  // 3 and 4 use up the whole length, as 9 + 16 = 25, so nothing is left along X and the end lands
  // on A's X. This limit must count as reached, not as too short. Side 0 then copies the end to
  // point 105.
  EXPECT_DOUBLE_EQ(g.Points[5].X, a.X);
  EXPECT_EQ(g.Points[105], g.Points[5]);
}
