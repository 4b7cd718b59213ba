// A dialog's goal solve run to its end: what it answers, and the one message it leaves to
// say, for a run that closes, one that cannot (with what the solver said kept behind the
// failure), one a caller bounds, and one that ends on values that are not numbers.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/goal_solve.h"
#include "platform/scripted_messages.h"

namespace {

struct tCase {
  const char* name;
  double goal;
  // The model of the trial values: the result of x.
  double (*model)(double);
  tGoalSolveSteps steps;
  bool solved;
  const char* said;  // the start of the one message, or nothing
};

const tCase kCases[] = {
    {"a square root", 2.0, [](double x) { return x * x; }, {}, true, nullptr},
    {"a goal no value reaches", -1.0, [](double x) { return x * x + 1.0; }, {}, false,
     "Heading\nSolverMessage is \"Goal "},
    {"a run restarted every second step and cut at three", 2.0, [](double x) { return std::exp(x); }, {2, 3}, false,
     "Heading\nSolverMessage is \"Goal did not end in 3 steps\"."},
    {"a model that gives no number", 2.0, [](double) { return std::numeric_limits<double>::quiet_NaN(); }, {}, false,
     "Heading\nSolverMessage is \"Goal "},
};

TEST(GoalSolve, AnswersWhetherTheRunClosedAndSaysOnceWhenItDidNot) {
  for (const tCase& c : kCases) {
    SCOPED_TRACE(c.name);
    platform::ScopedScriptedMessages said;
    tDifferenceMatrix solver;
    solver.Init(1, true, 1e-10, false, "Goal");
    solver.SetAskToAccept(false);
    solver.Values[0] = 1.0;
    solver.StepSizes[0] = 0.01;
    solver.Goals[0] = c.goal;
    const tGoalSolveOutcome outcome =
        RunGoalSolve(solver, [&] { solver.Results[0] = c.model(solver.Values[0]); }, c.steps);
    EXPECT_EQ(outcome.Solved, c.solved);
    solver.Done();
    EXPECT_GT(outcome.Evaluations, 0);
    if (c.solved) {
      EXPECT_NEAR(solver.Values[0], std::sqrt(2.0), 1e-6);
    }
    EXPECT_TRUE(said->log.empty()) << "what the run said is kept for the one message";
    SayGoalSolve("Heading", outcome);
    if (!c.said) {
      EXPECT_TRUE(said->log.empty());
      continue;
    }
    ASSERT_EQ(said->Messages().size(), 1u);
    EXPECT_EQ(said->Messages()[0].rfind(c.said, 0), 0u) << said->Messages()[0];
    EXPECT_EQ(said->log[0].details, platform::Lines(outcome.Notes));
  }
}

}  // namespace
