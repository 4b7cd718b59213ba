// The tire-load report: each member's share from its solved displacement, whatever the
// display shows, a corner that did not close, and the totals of the test and sample cars
// against the loads the solver stored.

#include "analyses/parts/load_analysis.h"
#include "core/program_options.h"
#include "geometry/display_options.h"
#include "platform/scripted_messages.h"
#include "suspension/solved_values.h"
#include "tests/analyses/parts/parts_fixture.h"

using namespace parts_testing;

namespace {

// Reads the first number after the label on the which-th line that starts with it. The label is
// cut off first, so a digit within it is not taken for the value. A line with no number gives
// -1e9, far from any expected figure, so the comparison fails instead of passing on a plausible
// zero.
double Value(const std::vector<std::string>& lines, const std::string& label, int which = 1) {
  const auto numbers = Numbers(LineStarting(lines, label, which).substr(label.size()));
  return numbers.empty() ? -1e9 : numbers.front();
}

// Holds the global option for one scope. The destructor sets false rather than the earlier value,
// so two of these must not be nested.
struct tVelocityConvention {
  explicit tVelocityConvention(bool on) { ProgramOptions.Velocity = on; }
  ~tVelocityConvention() { ProgramOptions.Velocity = false; }
};

struct tAbsoluteLengthsShown {
  explicit tAbsoluteLengthsShown(bool on) { DisplayOptions.AuxLength = on; }
  ~tAbsoluteLengthsShown() { DisplayOptions.AuxLength = false; }
};

// The test car solved at ride 1 with a simple spring of 300 on each side.
void SolveWithSimpleSprings(tSolvedTestCar& car) {
  car.g().RightSpring.SetSimpleRate(300);
  car.g().LeftSpring.SetSimpleRate(300);
  SolveAt(car, 1.0);
}

}  // namespace

TEST(LoadAnalysis, TheSpringsShareComesFromItsDisplacementAndRatio) {
  for (const bool velocity : {false, true}) {
    SCOPED_TRACE(velocity ? "velocity ratios" : "motion ratios");
    tSolvedTestCar car;
    SolveWithSimpleSprings(car);
    const auto spring = tSolvedPosition(car.g()).Corner(true)->Member(tMember::Spring);
    ASSERT_TRUE(spring);
    // With no travel, the expected force and tire load would be zero at any spring rate, and the
    // checks below would prove little.
    ASSERT_NE(spring->Displacement, 0.0);
    // Set only after the solve, so the solver runs with the option off in both passes and only the
    // report sees the change.
    tVelocityConvention convention(velocity);
    // Spring travel per wheel travel: the stored ratio, inverted under the velocity convention.
    const double d = spring->Displacement, r = velocity ? 1.0 / spring->Ratio : spring->Ratio;
    const auto lines = PerformLoadAnalysis(car.g(), false).Lines;
    EXPECT_NEAR(Value(lines, "Spring displacement"), d, 1e-3);
    // The force opposes the displacement. With d = -0.5 and r = 0.8 the spring gives 150, the
    // wheel rate is 300 * 0.64 = 192 and the tire carries 150 * 0.8 = 120. Under the velocity
    // convention a stored ratio of 1.25 leads to the same r.
    EXPECT_NEAR(Value(lines, "Spring force"), -300 * d, 1e-3);
    EXPECT_NEAR(Value(lines, "Spring motion ratio"), r, 1e-3);
    EXPECT_NEAR(Value(lines, "Wheel rate "), 300 * r * r, 1e-3);
    EXPECT_NEAR(Value(lines, "Load on tire "), -300 * d * r, 1e-3);
  }
}

TEST(LoadAnalysis, AbsoluteMemberLengthsShownChangeNothing) {
  std::vector<std::string> shown[2];
  for (const bool absolute : {false, true}) {
    // Stands before the car is made, so the solve and the report both run under the option.
    tAbsoluteLengthsShown option(absolute);
    tSolvedTestCar car;
    SolveWithSimpleSprings(car);
    shown[absolute] = PerformLoadAnalysis(car.g(), true).Lines;
  }
  EXPECT_EQ(shown[0], shown[1]);
}

TEST(LoadAnalysis, ACompoundSpringListsItsSegment) {
  tSolvedTestCar car;
  SolveWithSimpleSprings(car);
  // Two portions about the spring's displacement: it stands in the first.
  const double d = tSolvedPosition(car.g()).Corner(true)->Member(tMember::Spring)->Displacement;
  // The report reads the spring from the record when called, so the change needs no second solve.
  // Only the right spring becomes compound.
  car.g().RightSpring.UseCompound = true;
  // The bounds are multiples of d, so they follow its sign: d = -0.4 gives portions 0 to -0.8 and
  // -0.8 to -2.4, with the spring midway through the first.
  car.g().RightSpring.StoreSpringPortion("Soft", 0, 2 * d, 200);
  car.g().RightSpring.StoreSpringPortion("Hard", 2 * d, 6 * d, 600);
  const auto lines = PerformLoadAnalysis(car.g(), false).Lines;
  EXPECT_EQ(Count(lines, "Details of Compound spring:"), 1);
  const std::string right = LineStarting(lines, "Spring rate ", 1), left = LineStarting(lines, "Spring rate ", 2);
  EXPECT_TRUE(right.ends_with(" segment 0")) << right;
  // The left spring is still a simple one, which the report marks with segment -1.
  EXPECT_TRUE(left.ends_with(" segment -1")) << left;
}

TEST(LoadAnalysis, ACornerThatDidNotCloseLoadsNothing) {
  tSolvedTestCar car;
  car.Compute(0.0, 0.0, 0.0, 5.0);  // the left tie rod cannot reach
  const tSolvedPosition solved(car.g());
  ASSERT_TRUE(solved.Closed(true));
  ASSERT_FALSE(solved.Closed(false));
  // Counted after the solve, so that only messages from the report are measured.
  const std::size_t before = car.script->Messages().size();
  const tLoadAnalysis report = PerformLoadAnalysis(car.g(), false);
  const std::string line = solved.NotClosedLine(false);
  EXPECT_EQ(Count(report.Lines, line), 1);
  EXPECT_EQ(Count(report.Lines, "Spring displacement"), 1) << "the right side's only";
  // Index 0 is the right side and 1 the left. The side that did not close holds the marker -99
  // instead of a load.
  EXPECT_EQ(report.Total[1], -99.0);
  EXPECT_NE(report.Total[0], -99.0);
  // Said once, in the report's one box.
  ASSERT_EQ(car.script->Messages().size(), before + 1);
  EXPECT_NE(car.script->Messages().back().find(line), std::string::npos);
}

TEST(LoadAnalysis, TheSpringDetailIsTheRightSidesOnly) {
  tSolvedTestCar car;
  SolveWithSimpleSprings(car);
  EXPECT_EQ(Count(PerformLoadAnalysis(car.g(), false).Lines, "Detail Analysis of spring displacement:"), 0);
  const auto lines = PerformLoadAnalysis(car.g(), true).Lines;
  EXPECT_EQ(Count(lines, "Detail Analysis of spring displacement:"), 1);
  // The search needs the whole line to match, while Count above accepts a line that merely begins
  // with the text.
  const auto detail = std::find(lines.begin(), lines.end(), "Detail Analysis of spring displacement:");
  EXPECT_LT(detail, std::find(lines.begin(), lines.end(), "Left side"));
}

TEST(LoadAnalysis, TotalsAgreeWithTheSolversTireLoads) {
  const std::pair<std::string, std::string> cars[] = {
      {TestCars(), "double_aarm_front.gem"}, {Samples(), "DemoUbar.GEM"}, {Samples(), "DemoTbar.GEM"}};
  const std::pair<double, double> positions[] = {{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}};
  for (const auto& [folder, file] : cars)
    for (const auto& [ride, roll] : positions) {
      SCOPED_TRACE(testing::Message() << file << " ride " << ride << " roll " << roll);
      tSolvedTestCar car(file, folder);
      SolveAt(car, ride, roll);
      const TSuspensionGeometryRecord& g = car.g();
      const std::size_t before = car.script->Messages().size();
      const tLoadAnalysis report = PerformLoadAnalysis(g, true);
      for (int side = 0; side < 2; ++side) {
        // The solver keeps the loads twice, right then left: in elements 21 and 22 of the results
        // and in the measured tire loads. The report must meet both within 0.001.
        EXPECT_NEAR(report.Total[static_cast<std::size_t>(side)], g.Results_Vector[21 + static_cast<std::size_t>(side)],
                    0.001);
        EXPECT_NEAR(report.Total[static_cast<std::size_t>(side)], g.Measured.TireLoad[static_cast<std::size_t>(side)],
                    0.001);
      }
      EXPECT_TRUE(report.Messages.empty());
      EXPECT_EQ(car.script->Messages().size(), before);
    }
}
