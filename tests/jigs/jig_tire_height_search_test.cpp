// The tire-height search: it finds the lower-arm angle that puts the tire contact on
// the ground line, lists every estimate, and stops short of over-centre arms.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "core/formatting.h"
#include "jig_corner_fixture.h"

using namespace jig_tests;
using ::testing::StartsWith;

namespace {

// Height of the ground line over the tire contact, positive when the ground is higher. The line
// stands at tan(angle) * Y - height, so a positive height puts it lower: with height 2 and no
// slope the contact must end at Z -2. The angle is the slope of the ground in degrees, not the
// arm's angle.
double GroundError(const tJigAarmSuspension& c, double height, double angle) {
  return std::tan(angle * std::numbers::pi / 180.0) * c.TireContact.Y - height - c.TireContact.Z;
}

}  // namespace

TEST(TireHeightSearch, AContactOnTheGroundAtTheDesignAngleEndsAfterOneEstimate) {
  platform::ScopedScriptedMessages messages;
  tCornerRig rig;
  // Handed in as 7 and returned as 0: the search begins at the design angle and not at the
  // caller's value.
  double angle = 7.0;
  EXPECT_EQ(SolveForTireZ(rig.corner, angle, 0.0, 0.0), kJigOK);
  EXPECT_EQ(angle, 0.0);
  EXPECT_EQ(rig.corner.SolveText, "OK");
  const auto& results = rig.corner.Results;
  // A heading, a line for the estimate, the solution and a blank line. Longer searches add their
  // estimates in the middle, which is why other tests read the solution second from the end.
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results[0], "Jig A-arm suspension solution:");
  EXPECT_THAT(results[1], StartsWith("Estimate   1             0.000000"));
  EXPECT_THAT(results[2], StartsWith("Solution:  1 iterations;    error"));
  EXPECT_THAT(results[2], ::testing::EndsWith("  0 Right"));
  EXPECT_EQ(results[3], " ");
}

TEST(TireHeightSearch, ReachesTheGroundLineAtHeightsAndSlopes) {
  platform::ScopedScriptedMessages messages;
  // The first error, at angle 0, sets the way of the second estimate, 10 degrees up or down:
  // height 2 gives an error of -2 and so -10, height -1.5 gives 1.5 and so 10.
  const struct {
    double height, slope;
    double secondEstimate;
  } cases[] = {
      {2.0, 0.0, -10.0},   // ground 2 below: the wheel droops
      {-1.5, 0.0, 10.0},   // ground 1.5 above: bump
      {-0.5, 2.0, 10.0},   // a sloped ground line
      {0.3, -1.5, -10.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    tCornerRig rig;
    double angle = 0.0;
    const std::int32_t code = SolveForTireZ(rig.corner, angle, c.height, c.slope);
    EXPECT_EQ(code, kJigOK);
    EXPECT_EQ(rig.corner.ProblemCode, code);
    EXPECT_LT(std::fabs(GroundError(rig.corner, c.height, c.slope)), 1e-6);
    EXPECT_EQ(rig.corner.LowerArmAngle, angle);
    EXPECT_THAT(rig.corner.Results[2], StartsWith("Estimate   2      " + RealToText15(c.secondEstimate)));
    // The corner holds the solved state of the angle found.
    tCornerRig check;
    // A second corner solved once at the found angle must agree, so nothing of the earlier
    // estimates may linger in the searched one.
    check.Solve(angle);
    EXPECT_TRUE(Near(check.corner.TireContact, rig.corner.TireContact, 1e-9));
  }
  EXPECT_THAT(messages->Texts(), ::testing::IsEmpty());
}

TEST(TireHeightSearch, AGroundOutOfReachStopsAfterTwentyEstimates) {
  platform::ScopedScriptedMessages messages;
  tCornerRig rig;
  double angle = 0.0;
  // The ground is asked for 200 higher up. Either of two ends is accepted, since an arm may reach
  // over-centre before the twenty estimates are used up.
  const std::int32_t code = SolveForTireZ(rig.corner, angle, -200.0, 0.0);
  EXPECT_NE(code, kJigOK);
  EXPECT_THAT(rig.corner.Results, ::testing::Contains(StartsWith("Est/redo ")));
  if (code == kJigNoSolution) {
    EXPECT_EQ(rig.corner.SolveText, "20 iterations without solution");
    EXPECT_THAT(rig.corner.Results[rig.corner.Results.size() - 2], StartsWith("Solution: 20 iterations;"));
  } else {
    // An arm reached over-centre on the way.
    EXPECT_TRUE(code == kJigUpperOverCenter || code == kJigLowerOverCenter) << code;
    EXPECT_THAT(rig.corner.SolveText, ::testing::MatchesRegex("(Upper|Lower) Over-Center .*"));
  }
}

TEST(TireHeightSearch, ADroopBeyondTheUpperArmsOverCentreStopsAtNinetyFivePercent) {
  platform::ScopedScriptedMessages messages;
  tCornerRig rig;
  double angle = 0.0;
  EXPECT_EQ(SolveForTireZ(rig.corner, angle, 12.0, 0.0), kJigUpperOverCenter);
  EXPECT_THAT(rig.corner.SolveText, StartsWith("Upper Over-Center "));
  EXPECT_THAT(rig.corner.Results, ::testing::Contains(StartsWith("OverUpper")));
  double lower = 0, upper = 0;
  GetOverCenter(rig.corner, lower, upper);
  EXPECT_NEAR(upper, 95.0, 1e-6);
  EXPECT_LT(angle, -10.0);
}

TEST(TireHeightSearch, ASecantStepGoesNoMoreThanTenDegreesBeyondTheEstimates) {
  platform::ScopedScriptedMessages messages;
  // For height 7 the estimates 0 and -10 come first, and 10 beyond them is -20, where the step is
  // cut off; height -6 runs the other way, from 0 and 10 to 20.
  const struct {
    double height;
    const char* third;  // the secant would land near -27 and +23 degrees
  } cases[] = {{7.0, "Estimate   3           -20.000000"}, {-6.0, "Estimate   3            20.000000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    tCornerRig rig;
    double angle = 0.0;
    EXPECT_EQ(SolveForTireZ(rig.corner, angle, c.height, 0.0), kJigOK);
    ASSERT_GT(rig.corner.Results.size(), 4u);
    EXPECT_THAT(rig.corner.Results[3], StartsWith(c.third));
    // The cap holds back one step, not the search: the answer itself lies beyond 20 degrees.
    EXPECT_GT(std::fabs(angle), 20.0);
    // The converged error is written in the small-number form.
    EXPECT_THAT(rig.corner.Results[rig.corner.Results.size() - 2],
                ::testing::MatchesRegex(".*error +-?0\\.[0-9][0-9]E-[0-9]  0 Right"));
  }
}

// A ground line that is no number meets no contact: the search stops at its first
// estimate with no solution instead of taking the error for converged.
TEST(TireHeightSearch, AGroundLineThatIsNoNumberHasNoSolution) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const struct {
    double height, slope;
  } cases[] = {{nan, 0.0}, {0.0, nan}, {inf, 0.0}, {-inf, 2.0}};
  // A comparison with NaN is false, so a loop that asks whether the error is still too large would
  // end as if solved. The infinite heights give an infinite error and are refused with the same
  // text.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    platform::ScopedScriptedMessages messages;
    tCornerRig rig;
    double angle = 7.0;
    EXPECT_EQ(SolveForTireZ(rig.corner, angle, c.height, c.slope), kJigNoSolution);
    EXPECT_EQ(rig.corner.ProblemCode, kJigNoSolution);
    EXPECT_EQ(rig.corner.SolveText, "Ground error is not a number");
    EXPECT_EQ(angle, 0.0);
    ASSERT_EQ(rig.corner.Results.size(), 4u);
    EXPECT_THAT(rig.corner.Results[2], StartsWith("Solution:  1 iterations;    error"));
    EXPECT_THAT(messages->Texts(), ::testing::IsEmpty());
  }
}
