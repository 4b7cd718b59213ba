// The four-bar detail report: what it holds with and without an altered position, by
// option, and the iteration that seeks the upper-arm length for a wanted rate.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/scripted_messages.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"

namespace {

using namespace rollcentre_testing;
using report_testing::LineStarting;
using report_testing::Numbers;
using ::testing::Contains;
using ::testing::Not;
using ::testing::StartsWith;

// The linkage comes in by value, so whatever the report changes in it stays in this copy. The goal
// test relies on that when it reads LinkTwoYZ from its own linkage after the report has run.
std::vector<std::string> Report(tFourBarTheory f, double goal) {
  std::vector<std::string> lines;
  f.Show4barDetails(lines, goal);
  return lines;
}

// Matches the start of a line, not the whole of it, because most of the report's lines carry
// computed numbers after a fixed label.
bool HasLineStarting(const std::vector<std::string>& lines, const std::string& start) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
}

TEST(FourBarReport, AStaticAnalysisEndsAfterTheAnglesWithoutRotation) {
  platform::ScopedScriptedMessages messages;
  const auto lines = Report(ChassisLinkage(0.0, false), 0.5);
  EXPECT_EQ(lines[3], "Analysis based only on static positions and analysis");
  // The search runs from the end and skips lines holding a single space, so trailing spacers don't
  // hide the last line with content. That line must be the actual angle, which shows that nothing
  // of the altered analysis follows it.
  auto last = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& l) { return l != " "; });
  EXPECT_THAT(*last, StartsWith("   Actual Ins.Cen. angle   "));
  EXPECT_TRUE(HasLineStarting(lines, "Non-Rotation Angular Analysis"));
  for (const char* absent : {"   DistExtra / sine", "==========================  Computed Solutions", "Goal length is"})
    EXPECT_FALSE(HasLineStarting(lines, absent)) << absent;
}

TEST(FourBarReport, EachOptionNamesItsCentre) {
  platform::ScopedScriptedMessages messages;
  // At most one centre line may appear per option: the instant centre for the first, the inverse
  // centre for the second and neither for the third. Both flags are compared for equality, so a
  // centre line that shows up under the wrong option fails as surely as a missing one.
  const struct {
    int option;
    const char* third;
    bool instant, inverse;
  } cases[] = {{kAboutInstantCentre, "InsCenOption is 0: Chassis and Upright", true, false},
               {kAboutInverseCentre, "InsCenOption is 1: Lower A-arm and Upper", false, true},
               {kAboutNeither, "InsCenOption is 2: unknown case", false, false}};
  for (const auto& c : cases) {
    const auto lines = Report(ChassisLinkage(1e-2, true, 1.0, c.option), 0.0);
    EXPECT_EQ(lines[0], "Show 4-bar Details for Test car");
    EXPECT_EQ(lines[1], "The 4-bar project is:  Chassis and Upright/Tire");
    EXPECT_EQ(lines[2], c.third);
    EXPECT_THAT(lines[3], StartsWith("Analysis based on Movement of "));
    EXPECT_EQ(HasLineStarting(lines, "   Instant Center          "), c.instant) << c.option;
    EXPECT_EQ(HasLineStarting(lines, "   Inverse Center          "), c.inverse) << c.option;
  }
}

TEST(FourBarReport, TheAuxiliaryLineIsTheLowerInnerPointsDistanceFromTheUpperArm) {
  platform::ScopedScriptedMessages messages;
  const auto lines = Report(ChassisLinkage(1e-2), 0.0);
  // The right triangle of the inner points and the foot on the upper arm closes.
  EXPECT_NEAR(Numbers(LineStarting(lines, "   Estimate DistExtra      ")).at(2), 0.0, 1e-6);
  // The lower inner point's distance from the centre by the triangle and as measured.
  const auto lng = Numbers(LineStarting(lines, "   Ins.Cen. to Lower Inner "));
  // The second number on the line is the difference between the two ways of getting the distance,
  // so it has to vanish. The first number is the distance itself and isn't checked here.
  EXPECT_NEAR(lng.at(1), 0.0, 1e-6);
  EXPECT_TRUE(report_testing::AllFinite(lines));
}

// The trial lengths of the goal iteration, in order.
std::vector<double> Trials(const std::vector<std::string>& lines) {
  // Lengths are read back from the printed report, so they carry its rounding, and their order is
  // the order in which the iteration tried them. An empty result means that no trial was printed.
  std::vector<double> lengths;
  for (const std::string& l : lines)
    if (l.starts_with("   Try Upper Arm length    ")) lengths.push_back(Numbers(l).at(0));
  return lengths;
}

TEST(FourBarReport, TheGoalIterationStepsAtMostOneUnitNineTimesAndStopsAtTheGoal) {
  platform::ScopedScriptedMessages messages;
  const struct {
    const char* name;
    // The three goals end the iteration in three ways: 0.5 is met, 1000 is still unmet when the
    // trials run out, and 1e6 drives the arm to zero or below. The last case scales the upper arm
    // by 1.5 / 9.617692, about 0.156, so that steps of at most one unit can bring it there within
    // nine trials.
    double goal, upperScale;
    bool reaches, unable;
  } cases[] = {{"reachable", 0.5, 1.0, true, false},
               {"beyond reach", 1000.0, 1.0, false, false},
               {"a short arm driven through zero", 1.0e6, 1.5 / 9.617692, false, true}};
  for (const auto& c : cases) {
    const tFourBarTheory f = ChassisLinkage(1e-2, true, c.upperScale);
    const auto lines = Report(f, c.goal);
    ASSERT_TRUE(HasLineStarting(lines, "Goal length is ")) << c.name;
    const std::vector<double> trials = Trials(lines);
    EXPECT_LE(trials.size(), 9u) << c.name;
    // The chain of steps starts one unit below the link's own length, so the first trial must lie
    // between LinkTwoYZ - 2 and LinkTwoYZ. Later trials are measured from the one before. The 2e-6
    // added to the limit allows for lengths rounded in the text.
    double before = f.LinkTwoYZ - 1.0;
    for (const double length : trials) {
      EXPECT_LE(std::fabs(length - before), 1.0 + 2e-6) << c.name;
      before = length;
    }
    // The change is printed more than once in a run, so the search goes backwards to get the value
    // at which the iteration ended.
    const std::string last = *std::find_if(lines.rbegin(), lines.rend(), [](const std::string& l) {
      return l.starts_with("Computed InsCen lng change ");
    });
    if (c.reaches) {
      // Reaching the goal must end the loop early. Nine trials here would mean that it ran to its
      // limit, even if the last value happened to fit.
      EXPECT_LT(trials.size(), 9u) << c.name;
      EXPECT_NEAR(Numbers(last).at(1), c.goal, 1e-5) << c.name;
    }
    if (!c.reaches && !c.unable) {
      EXPECT_EQ(trials.size(), 9u) << c.name;
    }
    EXPECT_EQ(HasLineStarting(lines, "UNABLE to calculate negative Srm length"), c.unable) << c.name;
    if (c.unable) {
      // The length that stopped the iteration is still listed as a trial, so the last entry is
      // zero or negative, and the refusal is the final line of the report.
      EXPECT_LE(trials.back(), 0.0) << c.name;
      EXPECT_EQ(lines.back(), "UNABLE to calculate negative Srm length") << c.name;
    }
  }
  // No goal, no iteration; a linkage about the inverse centre has none either.
  EXPECT_FALSE(HasLineStarting(Report(ChassisLinkage(1e-2), 0.0), "Goal length is "));
  // The goal of 0.5 is the one that starts the iteration about the instant centre, so its absence
  // here is due to the option alone.
  EXPECT_FALSE(HasLineStarting(Report(ChassisLinkage(1e-2, true, 1.0, kAboutInverseCentre), 0.5), "Goal length is "));
}

TEST(FourBarReport, TheChangeListingFollowsTheComputedSolutions) {
  platform::ScopedScriptedMessages messages;
  const auto lines = Report(ChassisLinkage(1e-2), 0.0);
  const auto start = std::find(lines.begin(), lines.end(), "== ComputeInsCenChange ===================");
  // This has to stop the test when the heading is missing, because the next check reads the line
  // before it.
  ASSERT_NE(start, lines.end());
  EXPECT_THAT(*(start - 1), StartsWith("   BaseTwo arm length is   "));
  EXPECT_THAT(lines, Contains("== end of ComputeInsCenChange ============"));
  EXPECT_THAT(lines, Not(Contains(StartsWith("UNABLE"))));
}

}  // namespace
