// The total tire loads and their solvers: closed forms of simple springs and the bar, the
// curves' range rules, each solver on loads linear in the travels (whose answer is the
// solution of two linear equations), the refusals, the "Record" texts, and the solved
// test car read from its values store.

#include <gmock/gmock.h>

#include <cmath>

#include "analyses/forces/tire_loads_analysis.h"
#include "core/formatting.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/tables/reports/report_fixtures.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Simple springs of rate 300 at ratio 0.8 on both sides: a wheel rate of 192.
void Linear(tTireLoadsAnalysis& a, double barRate = 0) {
  a.Record.Track_Loaded = a.Record.Track_Unload = 60;
  a.Record.RightSpring.SetSimpleRate(300);
  a.Record.LeftSpring.SetSimpleRate(300);
  a.WantSpring = true;
  for (auto& side : a.Members) side[0] = {true, "Spring", 0, 0.8};
  a.WantSwaybar = barRate != 0;
  a.BarRate = barRate;
  a.MinRange = -4, a.MaxRange = 4;
}

// The travels at which -292 T + 100 U = SR and 100 T - 292 U = SL (bar rate 129).
std::pair<double, double> Solution(double SR, double SL) {
  const double det = 292.0 * 292.0 - 100.0 * 100.0;
  return {(SR * -292.0 - 100.0 * SL) / det, (-292.0 * SL - 100.0 * SR) / det};
}

TEST(TireLoads, SimpleSpringsAndTheBarGiveTheClosedForms) {
  for (double bar : {0.0, 129.0}) {
    tTireLoadsAnalysis a;
    Linear(a, bar);
    a.WantThirdSpring = true;  // takes no part in the loads
    a.Third = {true, "Third", 1.5, 0.5};
    for (double T : {-3.0, 0.0, 1.25})
      for (double U : {-2.0, 0.5}) {
        EXPECT_NEAR(a.RightTireLoad(T, U), -192 * T - bar / 1.29 * (T - U), 1e-9) << bar << " " << T << " " << U;
        EXPECT_NEAR(a.LeftTireLoad(U, T), -192 * U - bar / 1.29 * (U - T), 1e-9) << bar << " " << T << " " << U;
      }
  }
}

TEST(TireLoads, CurvesHoldTheZeroLineAndTheirCornerLoads) {
  tTireLoadsAnalysis a;
  Linear(a);
  a.MinRange = 1, a.MaxRange = 3;  // every load below 0
  a.ComputeLoadCurves();
  EXPECT_EQ(a.CurveMax, 0.0);
  EXPECT_NEAR(a.CurveMin, -576, 1e-9);
  EXPECT_EQ(a.RightOneTwo, a.RightTireLoad(a.RightOne, a.LeftTwo));
  EXPECT_EQ(a.LeftTwoOne, a.LeftTireLoad(a.LeftTwo, a.RightOne));
  EXPECT_NEAR(a.Curves[0].Shares[100][0], -576, 1e-9);  // the spring's share, as the load sees it

  a.MinRange = a.MaxRange = 2;
  a.ComputeLoadCurves();
  for (double t : a.Travels) EXPECT_EQ(t, 2.0);

  tTireLoadsAnalysis none;
  none.MinRange = -4, none.MaxRange = 4;
  none.ComputeLoadCurves();
  EXPECT_EQ(none.CurveMin, 0.0);
  EXPECT_EQ(none.CurveMax, 0.0);
  for (const tLoadCurve& c : none.Curves)
    for (double load : c.Load) EXPECT_EQ(load, 0.0);
  platform::ScopedScriptedMessages script;
  platform::RecordingCanvas canvas(300, 200);
  none.DrawLoads(1, false, canvas, 300, 200);  // a flat range is still drawn
  EXPECT_TRUE(script->log.empty());
}

TEST(TireLoads, OneSideSolvesMeetTheirTargets) {
  platform::ScopedScriptedMessages script;
  tTireLoadsAnalysis a;
  Linear(a);
  a.SolveSideTravel(0, -300);
  ASSERT_EQ(a.SideSteps.size(), 1u);
  EXPECT_NEAR(a.SideSteps[0].NewLoad, -300, 1e-9);
  EXPECT_NEAR(a.SideSteps[0].NewTravel, 300.0 / 192.0, 1e-9);
  ASSERT_EQ(script->log.size(), 1u);  // one message however many steps
  EXPECT_EQ(a.Log.size(), 1u);        // the steps are in the log also with the memo hidden

  // A compound spring, stiffer in compression: the straight-line guesses close in.
  for (auto* spring : {&a.Record.RightSpring, &a.Record.LeftSpring}) {
    spring->UseCompound = true;
    spring->StoreSpringPortion("ext", 0, 10, 200);
    spring->StoreSpringPortion("comp", 0, -10, 600);
  }
  ASSERT_NE(a.LeftTireLoad(1, 0) / -1, a.LeftTireLoad(-1, 0));
  script->log.clear();
  a.SolveSideTravel(1, 250);
  EXPECT_LE(a.SideSteps.size(), 29u);
  EXPECT_LT(std::fabs(a.SideSteps.back().NewLoad - 250), 0.001);
  EXPECT_EQ(script->log.size(), 1u);
  a.MidPoint = true;
  a.SolveSideTravel(1, 250);
  EXPECT_LT(std::fabs(a.SideSteps.back().NewLoad - 250), 0.001);
}

TEST(TireLoads, TheQuadrantStepAndItsLinearisedStepFindBothTravels) {
  platform::ScopedScriptedMessages script;
  tTireLoadsAnalysis a;
  Linear(a, 129);
  a.RightTarget = -300, a.LeftTarget = -100;
  a.StartBox();
  EXPECT_EQ(a.Labels.at("RightOneEdit"), " -4.000");
  ASSERT_TRUE(a.NextBox());
  EXPECT_TRUE(a.HaveQ2);
  EXPECT_NEAR(a.RightTireLoad(a.Rsolve, a.Lsolve), -300, 1e-9);
  EXPECT_NEAR(a.LeftTireLoad(a.Lsolve, a.Rsolve), -100, 1e-9);
  const auto [T, U] = Solution(-300, -100);
  EXPECT_NEAR(a.Rsolve, T, 1e-9);
  EXPECT_NEAR(a.Lsolve, U, 1e-9);
  // The box halved toward the answer.
  EXPECT_LE(a.RightOne, T);
  EXPECT_GE(a.RightTwo, T);
  EXPECT_EQ(a.RightTwo - a.RightOne, 4.0);

  // Targets outside the corner loads: refused, the box kept.
  script->log.clear();
  const double one = a.RightOne, two = a.RightTwo;
  a.RightTarget = 1e6;
  EXPECT_FALSE(a.NextBox());
  ASSERT_EQ(script->log.size(), 1u);
  EXPECT_EQ(script->log[0].text, "Either ValidLeft or ValidRight is FALSE");
  EXPECT_EQ(a.RightOne, one);
  EXPECT_EQ(a.RightTwo, two);

  // A box of no width on a side: one message, no Q2 point.
  script->log.clear();
  a.RightOne = a.RightTwo = 1;
  a.Q2Button();
  EXPECT_FALSE(a.HaveQ2);
  EXPECT_EQ(script->log.size(), 1u);
}

TEST(TireLoads, RideAndRollSearchesReachTheSolutionOfTheLinearLoads) {
  const auto [T, U] = Solution(-300, -100);
  {
    platform::ScopedScriptedMessages script;
    tTireLoadsAnalysis a;
    Linear(a, 129);
    a.RightTarget = -300, a.LeftTarget = -100;
    const int steps = a.NewSearch();
    EXPECT_LT(steps, tTireLoadsAnalysis::kMaxSearchSteps);
    EXPECT_LT(std::fabs(a.FoundErrorRight), 1e-4);
    EXPECT_LT(std::fabs(a.FoundErrorLeft), 1e-4);
    EXPECT_NEAR(a.FoundRight, T, 1e-3);
    EXPECT_NEAR(a.FoundLeft, U, 1e-3);
    ASSERT_EQ(script->log.size(), 1u);  // one message for the whole search
    EXPECT_THAT(script->log[0].text, StartsWith("Ride and roll search converged after"));
    EXPECT_THAT(a.Log.front(), StartsWith("Analysis of step 0"));
  }
  for (bool interpolate : {false, true}) {
    platform::ScopedScriptedMessages script;
    tTireLoadsAnalysis a;
    Linear(a, 129);
    a.RightTarget = -300, a.LeftTarget = -100;
    a.MidStart(interpolate);
    EXPECT_EQ(a.Labels.at("RightTwoEdit"), " unknown");
    while (!a.Compound.Finis) a.MidNext();
    EXPECT_LT(a.Compound.StepCount, tTireLoadsAnalysis::kMaxSearchSteps) << interpolate;
    EXPECT_LT(std::fabs(a.Compound.ErrorRight), 1e-4) << interpolate;
    EXPECT_LT(std::fabs(a.Compound.ErrorLeft), 1e-4) << interpolate;
    EXPECT_NEAR(a.RightOne, T, 1e-3) << interpolate;
    EXPECT_NEAR(a.LeftOne, U, 1e-3) << interpolate;
    EXPECT_TRUE(script->log.empty());
    a.MidNext();
    ASSERT_EQ(script->log.size(), 1u);
    EXPECT_EQ(script->log[0].text, "FINIS is true: solution found");
    for (const std::string& line : a.Log) EXPECT_EQ(line.find("nan"), std::string::npos) << line;
  }
}

TEST(TireLoads, ErrorsOfExactlyZeroTakeTheRideDownCase) {
  platform::ScopedScriptedMessages script;
  tTireLoadsAnalysis a;
  Linear(a);
  a.RightTarget = a.LeftTarget = 0;  // the loads at ride 0, roll 0
  EXPECT_EQ(a.NewSearch(), 1);
  EXPECT_THAT(a.Log, ::testing::Contains(HasSubstr(" Case 1")));
  a.MidStart(false);
  a.MidNext();
  EXPECT_EQ(a.Compound.StepCase, 1);
  EXPECT_TRUE(a.Compound.Finis);
}

TEST(TireLoads, ASearchThatSticksSaysWhyAndHowItEndedInOneBox) {
  platform::ScopedScriptedMessages script;
  tTireLoadsAnalysis a;
  Linear(a);
  a.RightTarget = std::nan(""), a.LeftTarget = -100;  // an error that is no number fits no case
  EXPECT_EQ(a.NewSearch(), 1);
  ASSERT_EQ(script->log.size(), 1u);
  EXPECT_THAT(script->log[0].text, StartsWith("No known case with Errors"));
  EXPECT_THAT(script->log[0].text, HasSubstr("\nRide and roll search did not converge after 1 steps"));
}

TEST(TireLoads, RecordTextsFollowTheMemberFlags) {
  tTireLoadsAnalysis a;
  a.Record.Measured.SpringMember[1] = {true, 1.5, 0.8, 450, 300, 2, 360};
  a.Record.Measured.TireLoad = {700, 650};
  a.Record.Measured.TireLoadValid = {true, true};
  auto texts = a.RecordMessages();
  ASSERT_EQ(texts.size(), 2u);  // both springs, nothing else wanted
  EXPECT_EQ(texts[0], "Tire Load Detail - LEFT Spring\nSpring_Displacement" + RealToText10(1.5) +
                          "\nSpring_Motion_Ratio" + RealToText10(0.8) + "\nSpring_Force       " + RealToText10(450) +
                          "\nSpring_Rate        " + RealToText10(300) + "  segment 2\nSpring_Load        " +
                          RealToText10(360) + "\nTotal_Tire_Load    " + RealToText10(650));
  a.WantShock = a.WantDataPot = a.WantSwaybar = true;
  texts = a.RecordMessages();
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_THAT(texts[1], StartsWith("Tire Load Detail - LEFT Damper\nDamper_Displacement"));
  EXPECT_THAT(texts[1], HasSubstr("\nDamper_Force       "));
  EXPECT_EQ(texts[1].find("Total_Tire_Load"), std::string::npos);
  EXPECT_THAT(texts[2], StartsWith("Tire Load Detail - LEFT Second\nSecond_Displacement"));
  EXPECT_THAT(texts[3], StartsWith("Tire Load Detail - LEFT Swaybar\nSwaybar_Twist      "));
  EXPECT_THAT(texts[3], HasSubstr("\nVerify Load"));
  EXPECT_THAT(texts[4], StartsWith("Tire Load Detail - RIGHT Spring\nSpring_Displacement"));
}

// The dialog's totals are the solver's tire loads (forces on the wheel, so their negatives):
// each side carries half the third spring, and the bar's load reaches the wheel through the
// bar's motion ratio. On a U-bar and a T-bar car with third springs, at design and rolled.
TEST(TireLoads, TheTotalsAreTheSolversTireLoads) {
  constexpr std::size_t kRollbarTwist = 23;
  for (const char* file : {"DemoUbar.GEM", "DemoTbar.GEM"})
    for (const double rideAndRoll : {0.0, 1.0}) {
      const std::string where = std::string(file) + " at ride and roll " + std::to_string(rideAndRoll);
      report_testing::tSolvedTestCar car(file, ZARIRIZ_SAMPLES_SOURCE);
      car.Compute(rideAndRoll, rideAndRoll, rideAndRoll);
      tTireLoadsAnalysis a;
      a.Record = car.g();
      a.Activate();
      ASSERT_TRUE(a.WantSwaybar && a.WantThirdSpring && a.Third.Usable()) << where;
      ASSERT_NE(a.LoadRight, -99) << where;
      EXPECT_EQ(a.LoadRight, car.g().Measured.TireLoad[0]) << where;
      EXPECT_NEAR(-a.TotalRight, a.LoadRight, 1e-6) << where;
      EXPECT_NEAR(-a.TotalLeft, a.LoadLeft, 1e-6) << where;
      const auto& loads = car.g().Measured.WheelLoads;
      EXPECT_EQ(a.Labels.at("BarCrapLabel"),
                RealToText10(a.BarRate) + RealToText10(car.g().Results_Vector[kRollbarTwist]))
          << where;
      const std::string right = a.Labels.at("SwaybarForceRightLabel");
      ASSERT_EQ(right.size(), 40u) << right;
      EXPECT_EQ(right.substr(10, 20), RealToText10(loads[0].BarLoad) + RealToText10(loads[0].BarForce)) << where;
      if (rideAndRoll > 0) {
        EXPECT_GT(std::fabs(loads[0].BarLoad), 1.0) << where << ": the rolled car twists its bar";
        EXPECT_NE(car.g().Results_Vector[kRollbarTwist], loads[0].BarForce) << where;
      }
    }
}

TEST(TireLoads, TheSolvedTestCarGivesItsOwnLoadsBack) {
  report_testing::tSolvedTestCar car;
  car.Compute(0, 0);
  tTireLoadsAnalysis a;
  a.Record = car.g();
  a.Activate();
  ASSERT_TRUE(a.WantSpring);
  ASSERT_NE(a.LoadRight, -99);
  EXPECT_EQ(a.RightTarget, a.LoadRight);
  EXPECT_NE(a.Members[0][0].Ratio, -99);
  // The load function at the computed travels gives the springs' part of the solver's load.
  EXPECT_NEAR(a.RightTireLoad(a.TravelRight, a.TravelLeft), -a.SpringTotalRight, 1e-6);
  for (const auto& [name, text] : a.Labels) {
    EXPECT_EQ(text.find("nan"), std::string::npos) << name;
    EXPECT_EQ(text.find("inf"), std::string::npos) << name;
  }
  // A store that lacks the members: N/A shown, and the member takes no part.
  a.Record.Model = nullptr;
  a.Activate();
  EXPECT_EQ(a.Labels.at("SpringRightLabel").substr(0, 10), ResultText10(-99));
  EXPECT_EQ(a.RightTireLoad(1, 0), 0.0);
}

}  // namespace
