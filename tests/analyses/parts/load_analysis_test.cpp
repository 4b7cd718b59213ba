// The tire-load report: each member's share in closed form on hand-made records, and the
// totals of the test and sample cars against the loads the solver stored.

#include "analyses/parts/load_analysis.h"
#include "core/program_options.h"
#include "platform/scripted_messages.h"
#include "tests/analyses/parts/parts_fixture.h"

using namespace parts_testing;

namespace {

// A record with no member, its results all -99 but those given.
TSuspensionGeometryRecord Loads(std::initializer_list<std::pair<int, double>> results) {
  TSuspensionGeometryRecord g;
  g.Suspension_File_Name = "Loads.gem";
  for (const auto& [k, v] : results) g.Results_Vector[static_cast<std::size_t>(k)] = v;
  return g;
}

double Value(const std::vector<std::string>& lines, const std::string& label, int which = 1) {
  const auto numbers = Numbers(LineStarting(lines, label, which).substr(label.size()));
  return numbers.empty() ? -1e9 : numbers.front();
}

struct tVelocityConvention {
  explicit tVelocityConvention(bool on) { ProgramOptions.Velocity = on; }
  ~tVelocityConvention() { ProgramOptions.Velocity = false; }
};

}  // namespace

TEST(LoadAnalysis, EachMembersShareInClosedForm) {
  platform::ScopedScriptedMessages messages;
  for (const bool velocity : {false, true}) {
    SCOPED_TRACE(velocity ? "velocity ratios" : "motion ratios");
    tVelocityConvention convention(velocity);
    // Stored 0.8, or its inverse 1.25 under the velocity convention; the third spring's
    // ratio 0.5 is used as stored either way.
    const double r = velocity ? 1.25 : 0.8;
    TSuspensionGeometryRecord g = Loads({{17, -0.5}, {19, r}, {34, -0.5}, {36, r}, {38, -0.5}, {40, r}, {23, 2.0},
                                         {50, r}, {51, r}, {44, 0.2}, {46, 0.5}});
    g.Want_Spring = g.Want_Shock = g.Want_Data_Pot = g.Want_Swaybar = g.Want_Third_Spring = true;
    for (tSpringForces* law : {&g.RightSpring, &g.RightDamper, &g.RightSecond}) law->SetSimpleRate(300);
    g.Swaybar_Rate = 300, g.Third_Spring_Rate = 800;
    g.BarOffsetRight = g.BarOffsetLeft = 10;
    const tLoadAnalysis report = PerformLoadAnalysis(g, false);
    const auto& lines = report.Lines;
    for (const char* member : {"Spring", "Damper", "Second"}) {
      SCOPED_TRACE(member);
      const std::string m = member;
      EXPECT_NEAR(Value(lines, m + " force"), 150.0, 5e-4);
      EXPECT_NEAR(Value(lines, m + " motion ratio"), 0.8, 5e-4);
    }
    EXPECT_NEAR(Value(lines, "Wheel rate ", 1), 192.0, 5e-4);
    EXPECT_NEAR(Value(lines, "Load on tire ", 1), 120.0, 5e-4);
    // The bar: 2 degrees on arms of 10 at a rate of 300 through 0.8.
    EXPECT_NEAR(Value(lines, "Motion at end of arm"), -0.1745, 1e-3);
    EXPECT_NEAR(Value(lines, "Swaybar arm motion rat."), 0.8, 5e-4);
    EXPECT_NEAR(Value(lines, "Load on tire ", 4), 83.776, 5e-4);
    // The third spring: 0.2 at 800 through 0.5.
    EXPECT_EQ(LineStarting(lines, "Third spring Force"), "Third spring Force        160.000    80.000 per side");
    EXPECT_NEAR(Value(lines, "3rd Spring motion ratio"), 0.5, 5e-4);
    EXPECT_NEAR(Value(lines, "Wheel rate ", 4), 100.0, 5e-4);
    EXPECT_NEAR(Value(lines, "Load on tire ", 5), -40.0, 5e-4);
    EXPECT_NEAR(report.Total[0], 3 * 120.0 + 83.7758 - 40.0, 1e-3);
    // The left side has no spring laws of its own here: its bar load is the mirror.
    EXPECT_NEAR(Value(lines, "Motion at end of arm", 2), 0.1745, 1e-3);
    EXPECT_NEAR(Value(lines, "Verify Syawbar Load"), -83.776, 5e-4);
  }
}

TEST(LoadAnalysis, ACompoundSpringListsItsSegment) {
  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord g = Loads({{17, -0.5}, {19, 0.8}, {18, -0.5}, {20, 0.8}});
  g.Want_Spring = true;
  g.RightSpring.UseCompound = true;
  g.RightSpring.StoreSpringPortion("Soft", 0, -1, 200);
  g.RightSpring.StoreSpringPortion("Hard", -1, -3, 600);
  g.LeftSpring.SetSimpleRate(300);
  const auto lines = PerformLoadAnalysis(g, false).Lines;
  EXPECT_EQ(Count(lines, "Details of Compound spring:"), 1);
  const std::string right = LineStarting(lines, "Spring rate ", 1), left = LineStarting(lines, "Spring rate ", 2);
  EXPECT_TRUE(right.ends_with(" segment 0")) << right;
  EXPECT_TRUE(left.ends_with(" segment -1")) << left;
}

TEST(LoadAnalysis, AbsentAndUncomputedMembersAddNothing) {
  platform::ScopedScriptedMessages messages;
  const tLoadAnalysis none = PerformLoadAnalysis(Loads({}), false);
  for (const char* absent : {"This suspension does not have springs.", "This suspension does not have dampers.",
                             "This suspension does not have second springs or data potens",
                             "This suspension does not have a Swaybar."})
    EXPECT_EQ(Count(none.Lines, absent), 2) << absent;
  EXPECT_EQ(none.Total, (std::array<double, 2>{0.0, 0.0}));
  EXPECT_EQ(Count(none.Lines, "Total Load on tire          0.000"), 2);
  // A damper the solver could not measure is marked and left out of the total; a
  // velocity ratio of 0 has no inverse.
  TSuspensionGeometryRecord g = Loads({{17, -0.5}, {19, 0.8}, {36, 0.8}, {18, -0.5}, {20, 0.0}, {35, -0.5}, {37, 0.8}});
  g.Want_Spring = g.Want_Shock = true;
  for (tSpringForces* law : {&g.RightSpring, &g.LeftSpring, &g.RightDamper, &g.LeftDamper}) law->SetSimpleRate(300);
  tVelocityConvention convention(true);
  const tLoadAnalysis marked = PerformLoadAnalysis(g, false);
  EXPECT_EQ(LineStarting(marked.Lines, "Damper force"), "Damper force              -99.000");
  EXPECT_EQ(LineStarting(marked.Lines, "Spring force", 2), "Spring force              -99.000");
  EXPECT_NEAR(marked.Total[0], 150.0 * 1.25, 1e-9);
  EXPECT_NEAR(marked.Total[1], 150.0 * 1.25, 1e-9);
}

TEST(LoadAnalysis, TheSpringDetailIsTheRightSidesOnly) {
  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord g = Loads({{17, -0.5}, {19, 0.8}, {18, -0.5}, {20, 0.8}});
  g.Want_Spring = true;
  EXPECT_EQ(Count(PerformLoadAnalysis(g, false).Lines, "Detail Analysis of spring displacement:"), 0);
  const auto lines = PerformLoadAnalysis(g, true).Lines;
  EXPECT_EQ(Count(lines, "Detail Analysis of spring displacement:"), 1);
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
        EXPECT_NEAR(report.Total[static_cast<std::size_t>(side)], g.Results_Vector[21 + static_cast<std::size_t>(side)],
                    0.001);
        EXPECT_NEAR(report.Total[static_cast<std::size_t>(side)], g.Measured.TireLoad[static_cast<std::size_t>(side)],
                    0.001);
      }
      EXPECT_TRUE(report.Messages.empty());
      EXPECT_EQ(car.script->Messages().size(), before);
    }
}
