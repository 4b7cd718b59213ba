/*
 * Places rigid parts by a translation and three plane angles and compares the resulting points
 * with worked numbers, with a fresh part's points or with the local ones. The tests build a
 * t3Dpart by Init, define its points, may choose a rotation point, and then call MovePart, which
 * computes CurrentPoints from LocalPoints and leaves the latter alone. Later tests build on that:
 * a placement is undone by three single-plane ones, repeated without allocating, or repeated by
 * the same angles. Bits are compared where a reused result must equal a newly computed one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "tests/support/allocation_counter.h"
#include "body/part_procedures.h"
#include "body/rigid_part.h"
#include "core/geometry_math.h"
#include "part_fixtures.h"
#include "platform/scripted_messages.h"

using body_testing::DefinePoints;
using platform::ScopedScriptedMessages;
using ::testing::IsEmpty;

namespace {

// The default tolerance is not zero because the cosine of 90 degrees comes out near 6e-17 in
// floating point. A tolerance of 0.0 asks for equal values. The identifier is not compared.
void ExpectNear(const t3Dpoint& p, double x, double y, double z, double tolerance = 1e-15) {
  EXPECT_NEAR(p.X, x, tolerance);
  EXPECT_NEAR(p.Y, y, tolerance);
  EXPECT_NEAR(p.Z, z, tolerance);
}

// A placement lists X, Y, Z, AngleXY, AngleXZ and AngleYZ, with the angles in degrees. The name
// becomes part of the test's name, so it must be unique and hold no blanks.
struct tTurnCase {
  const char* name;
  tPartPlacement placement;
  t3Dpoint local, placed;
};

class PartPlacementTurns : public ::testing::TestWithParam<tTurnCase> {};

}  // namespace

TEST_P(PartPlacementTurns, FollowTheRotationOrderAndSigns) {
  const tTurnCase& c = GetParam();
  t3Dpart part;
  part.Init("Turn", 0, 3);
  part.DefineLocalPointID(0, 7, c.local.X, c.local.Y, c.local.Z);
  part.MovePart(c.placement);
  ExpectNear(part.CurrentPoints[0], c.placed.X, c.placed.Y, c.placed.Z);
  EXPECT_EQ(part.CurrentPoints[0].ID, 7);  // placing never touches identifiers
}

// The two-angle cases fix the order: (1, 0, 0) turned XY first goes to (0, 1, 0), which XZ leaves
// alone, while XZ first would end at (0, 0, 1). In the last case 180 degrees gives (-1, 0, 0), and
// adding (1, 2, 3) gives (0, 2, 3); translating first would end at (-2, -2, 3).
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, PartPlacementTurns,
    ::testing::Values(tTurnCase{"XYturnsXtowardsY", {0, 0, 0, 90, 0, 0}, {1, 0, 0}, {0, 1, 0}},
                      tTurnCase{"XZturnsXtowardsZ", {0, 0, 0, 0, 90, 0}, {1, 0, 0}, {0, 0, 1}},
                      tTurnCase{"YZturnsYtowardsZ", {0, 0, 0, 0, 0, 90}, {0, 1, 0}, {0, 0, 1}},
                      tTurnCase{"XYcomesBeforeXZ", {0, 0, 0, 90, 90, 0}, {1, 0, 0}, {0, 1, 0}},
                      tTurnCase{"XZcomesBeforeYZ", {0, 0, 0, 0, 90, 90}, {1, 0, 0}, {0, -1, 0}},
                      tTurnCase{"TranslationComesLast", {1, 2, 3, 180, 0, 0}, {1, 0, 0}, {0, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// The part turns about the rotation point, so no angle moves it: point 2 at (3, -4, 5) plus the
// position (1, 2, 3) is (4, -2, 8). GetPosition later returns its local place, not this one.
TEST(PartPlacement, RotationPointLandsAtItsLocalPlacePlusThePosition) {
  t3Dpart part;
  part.Init("Arm", 0, 4);
  DefinePoints(part, {{0, 0, 0}, {10, 0, 0}, {3, -4, 5}, {1, 1, 1}});
  part.SetRotationPoint(2);
  part.MovePart({0, 0, 0, 33, -71, 12.5});
  ExpectNear(part.CurrentPoints[2], 3, -4, 5);
  part.MovePart({1, 2, 3, -120, 40, 200});
  ExpectNear(part.CurrentPoints[2], 4, -2, 8, 1e-14);
  EXPECT_NEAR(GeoMath::PointDistance(part.CurrentPoints[2], part.CurrentPoints[1]), std::sqrt(49 + 16 + 25), 1e-12);

  tCoordVector center;
  tPartPlacement stored;
  part.GetPosition(center, stored);
  EXPECT_EQ(center.X, 3);
  EXPECT_EQ(center.Y, -4);
  EXPECT_EQ(center.Z, 5);
  EXPECT_EQ(stored.X, 1);
  EXPECT_EQ(stored.AngleYZ, 200);

  part.SetRotationPoint(9);  // not defined: the local origin
  // Point 1 at (10, 0, 0) turned about the origin lands at (0, 10, 0); about the former rotation
  // point it would land at (-1, 3, 0).
  part.MovePart({0, 0, 0, 90, 0, 0});
  ExpectNear(part.CurrentPoints[1], 0, 10, 0, 1e-14);
}

// Side 2 negates the shift's Y, so {1, 1, 1} acts as (1, -1, 1), while kShiftRightSide leaves it.
// The shifts reach points 0 to 4; point 5 stays at (3, 0, 0) and shows where they end.
TEST(PartPlacement, ShiftsMoveTheFirstFivePointsBeforeTheRotationAndMirrorYOnTheLeft) {
  t3Dpart part;
  part.Init("UprightL", 0, 6);
  DefinePoints(part, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
  PartShiftTable shifts;
  shifts.Shift[0] = {1, 1, 1};
  shifts.Shift[4] = {0, 0, 1};

  part.MovePart({}, 2, shifts);
  ExpectNear(part.CurrentPoints[0], 1, -1, 1);
  ExpectNear(part.CurrentPoints[4], 2, 0, 1);
  ExpectNear(part.CurrentPoints[5], 3, 0, 0);
  part.MovePart({}, kShiftRightSide, shifts);
  ExpectNear(part.CurrentPoints[0], 1, 1, 1);

  // The turn tells the order apart: shifting first gives (1, -1, 1) and then (1, 1, 1), while
  // shifting after the turn would leave (1, -1, 1).
  part.MovePart({0, 0, 0, 90, 0, 0}, 2, shifts);
  ExpectNear(part.CurrentPoints[0], 1, 1, 1, 1e-15);  // (1, -1, 1) turned by 90 in the XY plane
  ExpectNear(part.LocalPoints[0], 0, 0, 0);           // the local points themselves stay
  part.MovePart({0, 0, 0, 90, 0, 0});                 // without shifts
  ExpectNear(part.CurrentPoints[0], 0, 0, 0);
}

// The point (2, 1, 1) lies (1, 0, 0) from the rotation point; the quarter turn makes that (0, 1,
// 0), and adding (1, 1, 1) and the position (5, 0, 0) gives (6, 2, 1).
TEST(PartPlacement, TransformPointUsesTheStoredPlacement) {
  t3Dpart part;
  part.Init("Hub", 0, 2);
  DefinePoints(part, {{0, 0, 0}, {1, 1, 1}});
  part.SetRotationPoint(1);
  part.MovePart({5, 0, 0, 90, 0, 0});
  tCoordVector result{-1, -1, -1};
  part.TransformPoint({2, 1, 1}, result);
  EXPECT_NEAR(result.X, 6, 1e-15);
  EXPECT_NEAR(result.Y, 2, 1e-15);
  EXPECT_NEAR(result.Z, 1, 1e-15);

  t3Dpart scratch;
  scratch.Init("Scratch", 0, 0);
  tCoordVector untouched{-1, -1, -1};
  scratch.TransformPoint({2, 1, 1}, untouched);
  EXPECT_EQ(untouched.X, -1);
}

namespace {

// A rigid member of ten points spread over a car-sized volume.
class RandomPlacements : public ::testing::Test {
protected:
  // GoogleTest builds a new fixture for every test, so each one starts the same sequence from this
  // fixed seed and a failing trial can be repeated.
  std::mt19937 random{20240611};
  std::uniform_real_distribution<double> coordinate{-60.0, 60.0};
  std::uniform_real_distribution<double> angle{-180.0, 180.0};

  void MakePart(t3Dpart& part) {
    part.Init("Member", 0, 9);
    for (int n = 0; n <= 9; ++n) part.DefineLocalPointID(n, n, coordinate(random), coordinate(random), coordinate(random));
    part.SetRotationPoint(3);
  }
  tPartPlacement RandomPlacement() {
    return {coordinate(random), coordinate(random), coordinate(random), angle(random), angle(random), angle(random)};
  }
};

// Undoes a placement with three single-plane placements in the reverse order, each
// on a copy of the previous result (the rotation point stays point `rotationPoint`).
void UndoPlacement(const t3Dpart& placed, int rotationPoint, const tPartPlacement& p, t3Dpart& result) {
  t3Dpart step1, step2;
  step1.Init("UndoYZ", 0, placed.MaximumPoints);
  CopyPartPoints(placed, step1);
  step1.SetRotationPoint(rotationPoint);
  step1.MovePart({-p.X, -p.Y, -p.Z, 0, 0, -p.AngleYZ});
  step2.Init("UndoXZ", 0, placed.MaximumPoints);
  CopyPartPoints(step1, step2);
  step2.SetRotationPoint(rotationPoint);
  step2.MovePart({0, 0, 0, 0, -p.AngleXZ, 0});
  result.Init("UndoXY", 0, placed.MaximumPoints);
  CopyPartPoints(step2, result);
  result.SetRotationPoint(rotationPoint);
  result.MovePart({0, 0, 0, -p.AngleXY, 0, 0});
}

}  // namespace

// The sums are prepared before MovePart, so that ProcessCheckSums has the unplaced shape to
// compare with; it returns true when the shape has changed. The loops measure the 45 pairs of
// points independently of that check.
TEST_F(RandomPlacements, KeepEveryLocalDistanceAndPassTheRigidityCheck) {
  ScopedScriptedMessages script;
  for (int trial = 0; trial < 200; ++trial) {
    t3Dpart part;
    MakePart(part);
    part.PrepareCheckSums();
    part.MovePart(RandomPlacement());
    for (int j = 0; j <= 9; ++j)
      for (int k = j + 1; k <= 9; ++k)
        ASSERT_NEAR(GeoMath::PointDistance(part.CurrentPoints[j], part.CurrentPoints[k]),
                    GeoMath::PointDistance(part.LocalPoints[j], part.LocalPoints[k]), 1e-12);
    ASSERT_FALSE(part.ProcessCheckSums());
  }
  EXPECT_THAT(script->Messages(), IsEmpty());
}

TEST_F(RandomPlacements, TheInversePlacementGivesBackTheLocalPoints) {
  for (int trial = 0; trial < 200; ++trial) {
    t3Dpart part;
    MakePart(part);
    const tPartPlacement placement = RandomPlacement();
    part.MovePart(placement);
    t3Dpart restored;
    UndoPlacement(part, 3, placement, restored);
    for (int n = 0; n <= 9; ++n) {
      ASSERT_NEAR(restored.CurrentPoints[n].X, part.LocalPoints[n].X, 1e-12);
      ASSERT_NEAR(restored.CurrentPoints[n].Y, part.LocalPoints[n].Y, 1e-12);
      ASSERT_NEAR(restored.CurrentPoints[n].Z, part.LocalPoints[n].Z, 1e-12);
      ASSERT_EQ(restored.CurrentPoints[n].ID, n);
    }
  }
}

TEST_F(RandomPlacements, PlacingReadingAndRedefiningNeverAllocate) {
  t3Dpart part;
  MakePart(part);
  PartShiftTable shifts;
  shifts.Shift[1] = {0.5, 0.5, 0.5};
  const tPartPlacement placement = RandomPlacement();
  double sum = 0;
  // Init has sized the tables before counting begins, so what is counted here comes from placing
  // and reading. The calls alternate between the plain and the shifted form of MovePart.
  const long allocations = testing_support::CountAllocations([&] {
    for (int i = 0; i < 100; ++i) {
      part.MovePart(placement);
      part.MovePart(placement, 2, shifts);
      for (int n = 0; n <= 9; ++n) {
        double x = 0, y = 0, z = 0;
        part.GetPointLocation(n, x, y, z);
        sum += x + y + z;
      }
    }
  });
  EXPECT_EQ(allocations, 0);
  EXPECT_TRUE(std::isfinite(sum));

  // A part reused as a scratch list is cleared and defined again at every position.
  const long redefinitions = testing_support::CountAllocations([&] {
    for (int i = 0; i < 100; ++i) {
      part.ClearPart();
      // ClearPart switches the order check on again, so it must be switched off in every round;
      // counting down from 9 would otherwise be reported as out of order. Unchecked, NumberPoints
      // keeps the highest number, 9.
      part.SetCheckOrder(false);
      for (int n = 9; n >= 0; --n) part.DefineLocalPointID(n, n, n, i, 0);
    }
  });
  EXPECT_EQ(redefinitions, 0);
  EXPECT_EQ(part.NumberPoints, 9);
}

TEST(PartPlacement, APlacementThatIsNotANumberFailsBothChecks) {
  ScopedScriptedMessages script;
  t3Dpart part;
  part.Init("Diverged", 0, 2);
  DefinePoints(part, {{0, 0, 0}, {10, 0, 0}});
  part.PrepareCheckSums();
  // A NaN compares false with every limit, so a check that asks whether a value is too large would
  // let it pass. The later turns multiply it by a zero sine, which is NaN again, so even Z is
  // lost. The 100.000 in the report is the squared distance of 10 between the points.
  part.MovePart({0, 0, 0, std::numeric_limits<double>::quiet_NaN(), 0, 0});
  EXPECT_TRUE(part.ProcessCheckSums());
  EXPECT_TRUE(part.RangeCheck("after the solve"));
  ASSERT_EQ(script->Messages().size(), 3u);
  EXPECT_EQ(script->Messages()[0],
            "ERROR  O_3BODY  ProcessCheckSums  part is Diverged\nM=0  N=1  Sum=       nan     100.000         nan");
  EXPECT_EQ(script->Messages()[1],
            "O_3body  pParts.RangeCheck out-of-range at nPoint=0\n       nan         nan         nan\nafter the solve");
}

// A part sized for more points than it defines places its own points; every slot above
// them lands where the local origin lands, as a defined point at the origin does, and a
// point defined later in such a slot is placed like the others.
TEST(PartPlacement, SlotsAboveTheDefinedPointsLandWithTheLocalOrigin) {
  t3Dpart part, reference;
  part.Init("Upright", 0, 9);
  reference.Init("Upright", 0, 9);
  DefinePoints(part, {{1, 2, 3}, {4, 5, 6}});
  DefinePoints(reference, {{1, 2, 3}, {4, 5, 6}, {0, 0, 0}});
  const tPartPlacement placement{1, -2, 3, 10, -20, 30};
  part.MovePart(placement);
  reference.MovePart(placement);
  for (int n = 2; n <= 9; ++n) ExpectNear(part.CurrentPoints[n], reference.CurrentPoints[2].X,
                                          reference.CurrentPoints[2].Y, reference.CurrentPoints[2].Z, 0.0);
  part.SetCheckOrder(false);
  part.DefineLocalPoint(5, 7, 8, 9);
  reference.DefineLocalPoint(5, 7, 8, 9);
  PartShiftTable shifts;
  shifts.Shift[4] = {0.5, 0.5, 0.5};
  part.MovePart(placement, kShiftRightSide, shifts);
  reference.MovePart(placement, kShiftRightSide, shifts);
  // These indices cover points defined from the start (0, 1), a shifted slot below the new highest
  // point (4), the point defined late (5) and a slot still above it (9).
  for (int n : {0, 1, 4, 5, 9}) ExpectNear(part.CurrentPoints[n], reference.CurrentPoints[n].X,
                                          reference.CurrentPoints[n].Y, reference.CurrentPoints[n].Z, 0.0);
}

namespace {

// A chassis-like part: eight points about its rotation point 1, room for ten.
void DefineKeptPart(t3Dpart& part) {
  part.Init("Chassis", 0, 9);
  DefinePoints(part, {{0.5, -1, 2}, {3, 4, -5}, {-6, 7, 8}, {9, -10, 11}, {1, 1, 1}, {-2, 3, -4}, {5, 6, 7},
                      {-0.0, 0.25, -8}});
  part.SetRotationPoint(1);
}

// Comparing bits tells 0.0 from -0.0, which == does not. The sizes are asserted first because a
// failure there leaves the function before the loop could index past the shorter table.
void ExpectSameBits(const t3Dpart& a, const t3Dpart& b) {
  ASSERT_EQ(a.CurrentPoints.size(), b.CurrentPoints.size());
  for (std::size_t n = 0; n < a.CurrentPoints.size(); ++n)
    EXPECT_TRUE(SameBits(a.CurrentPoints[n], b.CurrentPoints[n])) << "point " << n;
}

}  // namespace

// A part placed by the same angles again keeps its points' turned places and adds only
// the translation: every change of the part or of the angles must be followed, and the
// points land bit for bit where a fresh part's do.
TEST(PartPlacement, PlacementsByRepeatedAnglesFollowEveryChangeOfThePart) {
  const tPartPlacement angles{0, 0, 0, 7, -0.0, 13};
  const auto at = [&](double x, double y, double z) {
    tPartPlacement p = angles;
    p.X = x, p.Y = y, p.Z = z;
    return p;
  };
  // Differs from the repeated angles in XZ alone, so a part that overlooked that one angle when
  // reusing its turned points would be caught.
  const tPartPlacement otherXZ{-3, 0.5, 4, 7, 0.5, 13};
  // Apart from the first, the entries disturb what the kept turns rest on. Moving the rotation
  // point touches one point, yet it alters the offset from which the others are turned.
  const struct {
    const char* name;
    void (*change)(t3Dpart&);
    bool otherAngles = false;  // placed at last by otherXZ
  } changes[] = {
      {"nothing", [](t3Dpart&) {}},
      {"other angles", [](t3Dpart&) {}, true},
      {"a moved point", [](t3Dpart& p) { p.ChangeLocalPoint(3, -1, 2, -3); }},
      {"the rotation point moved", [](t3Dpart& p) { p.ChangeLocalPoint(1, 2, 2, 2); }},
      {"another rotation point", [](t3Dpart& p) { p.SetRotationPoint(2); }},
      {"a point added", [](t3Dpart& p) { p.DefineLocalPoint(8, 4, 4, 4); }},
      {"points copied from another part",
       [](t3Dpart& p) {
         t3Dpart design;
         design.Init("Design", 0, 9);
         DefinePoints(design, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
         p.ChangeLocalPoints(design);
       }},
      {"cleared and defined anew",
       [](t3Dpart& p) {
         p.ClearPart();
         DefinePoints(p, {{3, 2, 1}, {6, 5, 4}});
         p.SetRotationPoint(0);
       }},
      {"placed by other angles between", [](t3Dpart& p) { p.MovePart({1, 1, 1, 7, -0.0, 14}); }},
      {"a trial by other angles between",
       [](t3Dpart& p) {
         const std::int32_t read[] = {0, 2};
         p.MovePartTrial({1, 1, 1, 8, 1, 13}, read);
         p.CompletePlacement();
       }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    t3Dpart kept, fresh;
    DefineKeptPart(kept);
    // Three placements by the same angles give the part turned places to keep before the change;
    // each is compared with a part placed once.
    for (const double ride : {1.0, -2.5, 0.125}) {
      kept.MovePart(at(0.25, 0, ride));
      t3Dpart once;
      DefineKeptPart(once);
      once.MovePart(at(0.25, 0, ride));
      ExpectSameBits(kept, once);
    }
    const tPartPlacement last = c.otherAngles ? otherXZ : at(-3, 0.5, 4);
    c.change(kept);
    kept.MovePart(last);
    DefineKeptPart(fresh);
    c.change(fresh);
    fresh.MovePart(last);
    ExpectSameBits(kept, fresh);
  }
}

// Shifted points are turned from their shifted places while the others keep their turns,
// whichever of the two placements came first; a zero shift still adds to the coordinates.
TEST(PartPlacement, ShiftedAndUnshiftedPlacementsByRepeatedAnglesLandAsAFreshPart) {
  PartShiftTable shifts, zeros;
  shifts.Shift[0] = {0.5, -0.25, 1};
  shifts.Shift[4] = {-1, 2, 0.75};
  // The order puts shifted placements before and after unshifted ones, swaps the side and sets a
  // zero table between them, so that results kept for one kind meet the other.
  const struct {
    const PartShiftTable* shifts;
    std::int32_t side;
  } order[] = {{nullptr, 1}, {&shifts, 1}, {&shifts, 2}, {nullptr, 1}, {&zeros, 1}, {&shifts, 1}, {nullptr, 1}};
  t3Dpart kept;
  DefineKeptPart(kept);
  double ride = 0.0;
  for (const auto& step : order) {
    const tPartPlacement placement{0, 0, ride += 0.5, 0, -3, 2};
    t3Dpart fresh;
    DefineKeptPart(fresh);
    if (step.shifts) {
      kept.MovePart(placement, step.side, *step.shifts);
      fresh.MovePart(placement, step.side, *step.shifts);
    } else {
      kept.MovePart(placement);
      fresh.MovePart(placement);
    }
    ExpectSameBits(kept, fresh);
  }
}
