#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <thread>

#include "core/difference_matrix.h"
#include "core/program_options.h"
#include "core/solver_work.h"
#include "platform/scripted_messages.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/rigid_placement.h"

namespace {

using platform::Answer;
using Values = std::array<double, tDifferenceMatrix::MaxVariables>;
using Model = std::function<void(const Values&, Values&)>;

// The program's iteration limit for the length of a test.
class IterationSetting {
public:
  explicit IterationSetting(int limit) : saved_(ProgramOptions.MaxIterations) { ProgramOptions.MaxIterations = limit; }
  ~IterationSetting() { ProgramOptions.MaxIterations = saved_; }

private:
  int saved_;
};

// The callers' loop: evaluate at the trial values until the solver stops. Returns the
// number of evaluations; a safety cap turns a hang into a test failure.
int Solve(tDifferenceMatrix& solver, const Model& model, int cap = 20000) {
  int evaluations = 0;
  do {
    solver.Process();
    model(solver.Values, solver.Results);
    if (++evaluations >= cap) {
      ADD_FAILURE() << "the solver did not stop";
      break;
    }
  } while (!solver.Completion());
  return evaluations;
}

void Start(tDifferenceMatrix& solver, const std::vector<double>& values, const std::vector<double>& goals,
           double step) {
  for (size_t i = 0; i < values.size(); ++i) {
    solver.Values[i] = values[i];
    solver.Goals[i] = goals[i];
    solver.StepSizes[i] = step;
  }
  solver.ClearListing();
  solver.ClearHistory();
  solver.Reset();
}

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// A model without a solution whose steps stay bounded: sin(x) + 2 never reaches 0.
void NoRoot(const Values& v, Values& r) { r[0] = std::sin(v[0]) + 2.0; }

// The solver set on NoRoot from 0.3, asking or not whether to accept a failed result.
void StartNoRoot(tDifferenceMatrix& solver, bool askToAccept) {
  solver.Init(1, true, 5.0E-10, true, "NoRoot");
  solver.SetAskToAccept(askToAccept);
  Start(solver, {0.3}, {0}, 0.001);
}

}  // namespace

TEST(DifferenceMatrix, LinearSystemIsSolvedByTheFirstStep) {
  IterationSetting limit(50);
  platform::ScopedScriptedMessages script;
  tDifferenceMatrix solver;
  solver.Init(3, true, 5.0E-10, true, "Linear");
  Start(solver, {0, 0, 0}, {3, 5, -2}, 0.1);
  const int evaluations = Solve(solver, [](const Values& v, Values& r) {
    r[0] = 2 * v[0] + v[1] - v[2];
    r[1] = v[0] + 3 * v[1] + 2 * v[2];
    r[2] = -v[0] + v[1] + 4 * v[2];
  });
  // n + 1 derivative evaluations, the base point again, then the exact point.
  EXPECT_EQ(evaluations, 6);
  EXPECT_FALSE(solver.Failed());
  EXPECT_EQ(solver.IterationCount, 2);
  // The values were checked by the last evaluation before the final (tiny) step.
  const Values v = solver.Values;
  EXPECT_NEAR(2 * v[0] + v[1] - v[2], 3, 1e-9);
  EXPECT_NEAR(v[0] + 3 * v[1] + 2 * v[2], 5, 1e-9);
  EXPECT_NEAR(-v[0] + v[1] + 4 * v[2], -2, 1e-9);
  EXPECT_TRUE(StartsWith(solver.ResultMessage(), "Linear solved to ")) << solver.ResultMessage();
  EXPECT_EQ(solver.ListResults.back(), "Restarts 0 / 2 iterations.");
  EXPECT_TRUE(script->Texts().empty());
  solver.Done();
}

// A problem next to the last one solved is started on the last derivatives: no new
// derivative pass, the same answer. Before any matrix is inverted there are none to keep.
TEST(DifferenceMatrix, ANeighbouringProblemKeepsTheLastDerivatives) {
  IterationSetting limit(50);
  tDifferenceMatrix solver;
  solver.Init(2, true, 5.0E-10, false, "Circle");
  EXPECT_FALSE(solver.KeepDerivatives());
  const Model circle = [](const Values& v, Values& r) {
    r[0] = v[0] * v[0] + v[1] * v[1];
    r[1] = v[0] - v[1];
  };
  Start(solver, {1.3, 0.8}, {2.0, 0.0}, 0.001);
  const int first = Solve(solver, circle);
  // The next goals a little further out, from where the last solution stands.
  const Values start = solver.Values;
  Start(solver, {start[0], start[1]}, {2.02, 0.0}, 0.001);
  ASSERT_TRUE(solver.KeepDerivatives());
  const int kept = Solve(solver, circle);
  EXPECT_LT(kept, first);
  EXPECT_FALSE(solver.Failed());
  EXPECT_NEAR(solver.Values[0], std::sqrt(1.01), 1e-9);
  EXPECT_NEAR(solver.Values[1], std::sqrt(1.01), 1e-9);
  solver.Done();
}

TEST(DifferenceMatrix, OneVariableFollowsTheChordWithItsFixedSlope) {
  IterationSetting limit(50);
  tDifferenceMatrix solver;
  solver.Init(1, true, 5.0E-10, false, "Square");
  Start(solver, {3}, {4}, 0.001);
  std::vector<double> evaluated;
  Solve(solver, [&](const Values& v, Values& r) {
    evaluated.push_back(v[0]);
    r[0] = v[0] * v[0];
  });
  ASSERT_GT(evaluated.size(), 5u);
  const double slope = (3.001 * 3.001 - 9.0) / 0.001;
  EXPECT_NEAR(slope, 6.001, 1e-9);
  EXPECT_EQ(evaluated[1], 3.001);
  EXPECT_EQ(evaluated[2], 3.0);
  EXPECT_NEAR(evaluated[3], 3.0 - 5.0 / slope, 1e-12);
  // Linear convergence: each error about a third of the one before, so many steps.
  const double e1 = std::fabs(evaluated[4] - 2.0), e2 = std::fabs(evaluated[5] - 2.0);
  EXPECT_NEAR(e2 / e1, 1.0 - 4.0 / slope, 0.05);
  EXPECT_GT(solver.IterationCount, 15);
  EXPECT_FALSE(solver.Failed());
  EXPECT_NEAR(solver.Values[0], 2.0, 1e-10);
  EXPECT_LE(solver.LastSumSq, 5.0E-10);
}

TEST(DifferenceMatrix, CircleAndLineMeetWhereExpected) {
  IterationSetting limit(50);
  tDifferenceMatrix solver;
  solver.Init(2, true, 5.0E-10, false, "Circle");
  Start(solver, {2.5, 4.5}, {25, 7}, 0.001);
  Solve(solver, [](const Values& v, Values& r) {
    r[0] = v[0] * v[0] + v[1] * v[1];
    r[1] = v[0] + v[1];
  });
  EXPECT_FALSE(solver.Failed());
  EXPECT_NEAR(solver.Values[0], 3.0, 1e-9);
  EXPECT_NEAR(solver.Values[1], 4.0, 1e-9);
  EXPECT_LE(solver.MaximumError(), 1e-9);
  double a11, a12, a21, a22;
  ASSERT_TRUE(solver.GetMatrix2x2(a11, a12, a21, a22));
  EXPECT_NEAR(a11 * 5.001 + a12 * 1.0, 1.0, 1e-9) << "the inverse of the derivative matrix";
}

TEST(DifferenceMatrix, RigidPlacementOfSixUnknowns) {
  IterationSetting limit(50);
  const Model place = testing_support::PlaceRigidBody;
  const Values truth = {1.0, -2.0, 0.5, 6.0, -4.0, 9.0};
  Values goals{};
  place(truth, goals);
  tDifferenceMatrix solver;
  solver.Init(6, true, 5.0E-10, false, "Rigid");
  Start(solver, {0, 0, 0, 0, 0, 0}, {goals[0], goals[1], goals[2], goals[3], goals[4], goals[5]}, 0.01);
  platform::ScopedScriptedMessages script;
  Solve(solver, place);
  EXPECT_FALSE(solver.Failed()) << solver.ResultMessage();
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(solver.Values[i], truth[i], 1e-8) << i;
  EXPECT_TRUE(script->Texts().empty());
}

TEST(DifferenceMatrix, SolvedStartConvergesAtOnceAndTheAllZeroRuleGivesExactZeros) {
  IterationSetting limit(50);
  tDifferenceMatrix solver;
  solver.Init(1, true, 1.0E-7, true, "Zero");
  Start(solver, {0}, {0}, 0.001);
  const int evaluations = Solve(solver, [](const Values& v, Values& r) { r[0] = v[0] + 2e-6; });
  EXPECT_EQ(evaluations, 3);
  EXPECT_EQ(solver.Values[0], 0.0);
  EXPECT_EQ(solver.LastSumSq, 0.0);
  EXPECT_EQ(solver.ResultMessage(), "Zero solved to     0.000000 of     0.100E-6");
  EXPECT_NE(std::find(solver.ListResults.begin(), solver.ListResults.end(), "AllZero fix for variable=2"),
            solver.ListResults.end());

  // Already solved, but not at zero: the values still take the tiny step.
  solver.Init(1, true, 1.0E-7, false, "Solved");
  Start(solver, {5}, {10}, 0.001);
  Solve(solver, [](const Values& v, Values& r) { r[0] = 2 * v[0] + 1e-8; });
  EXPECT_FALSE(solver.Failed());
  EXPECT_EQ(solver.IterationCount, 1);
  EXPECT_NEAR(solver.Values[0], 5.0 - 0.5e-8, 1e-15);
  EXPECT_NE(solver.Values[0], 5.0);
}

TEST(DifferenceMatrix, ResetReusesTheInverseClearHistoryStartsADerivativePass) {
  IterationSetting limit(50);
  tDifferenceMatrix solver;
  solver.Init(2, true, 5.0E-10, false, "Reuse");
  const Model linear = [](const Values& v, Values& r) {
    r[0] = v[0] + 2 * v[1];
    r[1] = 3 * v[0] - v[1];
  };
  Start(solver, {0, 0}, {5, 1}, 0.1);
  Solve(solver, linear);
  ASSERT_FALSE(solver.Failed());
  solver.Goals = {3, 2};
  solver.Reset();
  solver.Process();
  EXPECT_TRUE(solver.StepPhase) << "a step with the old inverse, no derivative pass";
  linear(solver.Values, solver.Results);
  EXPECT_FALSE(solver.Completion());
  EXPECT_EQ(Solve(solver, linear), 1);
  EXPECT_NEAR(solver.Values[0] + 2 * solver.Values[1], 3.0, 1e-9);

  solver.ClearHistory();
  solver.Reset();
  solver.Process();
  EXPECT_FALSE(solver.StepPhase);
  EXPECT_EQ(solver.Process_Option, 0);
}

TEST(DifferenceMatrix, IterationLimitFollowsTheSettingUpToOneHundred) {
  for (auto [setting, limit] : {std::pair{10, 10}, {50, 50}, {100, 100}, {150, 100}, {200, 100}}) {
    IterationSetting iterations(setting);
    tDifferenceMatrix solver;
    solver.Init(1, false, 1e-9, false, "Limit");
    EXPECT_EQ(solver.IterationLimit, limit) << setting;
  }
}

TEST(DifferenceMatrix, WithoutQuestionsTheLimitEndsTheAttemptSilently) {
  IterationSetting limit(10);
  platform::ScopedScriptedMessages script;
  tDifferenceMatrix solver;
  StartNoRoot(solver, false);
  Solve(solver, NoRoot);
  EXPECT_TRUE(solver.Failed());
  EXPECT_FALSE(solver.Terminated());
  EXPECT_EQ(solver.AttemptIterations(), 10);
  EXPECT_EQ(solver.ResultMessage(), "NoRoot  10 iterations     2.825260 of     0.500E-9\n nIter=1    2.29552021 nIter=");
  EXPECT_TRUE(script->Texts().empty());
  // The trace the text draws on: the first steps' items, three to a part.
  const std::string trace = solver.ProgressTraceOld();
  EXPECT_TRUE(StartsWith(trace, " nIter=1    2.29552021 nIter=2 ")) << trace;
  EXPECT_EQ(std::count(trace.begin(), trace.end(), '='), 6) << trace;

  // An attempt that runs into its limit keeps numbers: unlisted, it writes no text, and
  // so allocates nothing, until its text is read.
  solver.Init(1, true, 5.0E-10, false, "NoRoot");
  solver.SetAskToAccept(false);
  solver.StepSizes[0] = 0.001;
  const auto cutOff = [&] {
    solver.ClearHistory();
    solver.Reset();
    solver.Values[0] = 0.3;
    Solve(solver, NoRoot);
  };
  EXPECT_EQ(testing_support::CountAllocations(cutOff), 0);
  EXPECT_TRUE(solver.Failed());
  EXPECT_TRUE(StartsWith(solver.ResultMessage(), "NoRoot  10 iterations ")) << solver.ResultMessage();
}

TEST(DifferenceMatrix, RestartLoopIsSilentUntilItsLastAttempt) {
  IterationSetting limit(10);
  platform::ScopedScriptedMessages script;
  tDifferenceMatrix solver;
  StartNoRoot(solver, false);
  // The callers' restart loop with two restarts: the last one switches the
  // questions on, so that attempt restarts once more by itself and then asks.
  int attempts = 0;
  do {
    Solve(solver, NoRoot);
    ++attempts;
    if (attempts == 2) {
      EXPECT_TRUE(script->Texts().empty());
    }
  } while (!solver.RestartOrShowAnalysis(2, false));
  EXPECT_EQ(attempts, 3);
  EXPECT_EQ(solver.IterationCount, 40);
  EXPECT_EQ(std::count_if(solver.ListResults.begin(), solver.ListResults.end(),
                          [](const std::string& line) { return StartsWith(line, "Restart number "); }),
            4);
  const auto questions = script->Questions();
  ASSERT_EQ(questions.size(), 6u);
  EXPECT_TRUE(StartsWith(questions[0], "WARNING: The solver has performed 10 without success. NoRoot"));
  EXPECT_EQ(questions[5], "Do you want to see the solution analysis?");
}

TEST(DifferenceMatrix, WithQuestionsThreeSilentRestartsThenTheUserDecides) {
  IterationSetting limit(10);
  platform::ScopedScriptedMessages script({Answer::No, Answer::No, Answer::No, Answer::No, Answer::No});
  tDifferenceMatrix solver;
  StartNoRoot(solver, true);
  Solve(solver, NoRoot);
  EXPECT_TRUE(solver.Failed());
  EXPECT_EQ(solver.Number_Restart, 3);
  EXPECT_EQ(solver.IterationCount, 40);
  const auto questions = script->Questions();
  ASSERT_EQ(questions.size(), 5u);
  EXPECT_TRUE(StartsWith(questions[0], "WARNING: The solver has performed 10 without success. NoRoot\n"
                                       "SumSQ of last iteration is "));
  // "Improving" gives the measure below which a step still counts as improving.
  EXPECT_NE(questions[0].find("\nThe Goal is 5E-10\nImproving   0.0005\nNumber_Restart 3\n"
                              "Do you want to RESTART and try more iterations?"),
            std::string::npos)
      << questions[0];
  EXPECT_TRUE(StartsWith(questions[1], "ERROR: The solver has performed too many iterations without finding a "
                                       "solution.\nIt has been unable to find a soultion for NoRoot\n"
                                       "The best result has an error of "));
  EXPECT_TRUE(questions[1].ends_with(
      "\nO_Solver: Completion exceeds cutoff limit: Iteration count is 10  Limit is 10\nDo you accept the final result?"))
      << questions[1];
  EXPECT_EQ(questions[2], "Do you want to see the problem matrix?");
  EXPECT_EQ(questions[3], "Do you want to see the solution analysis?");
  EXPECT_EQ(questions[4], "Iteration number 10 of attempt 3\nDo you want to Restart the iteration?");
  EXPECT_TRUE(script->Messages().empty());
}

// Kept over many solutions (a run of the kinematic solver), each question is asked once;
// later solutions take the answers: a kept Yes to a restart restarts only while the
// history has room, and a matrix the user has seen is not shown again.
TEST(DifferenceMatrix, KeptAnswersAskEachQuestionOnce) {
  IterationSetting limit(10);
  const struct {
    const char* name;
    std::initializer_list<Answer> answers;  // restart, accept, matrix, analysis, restart the iteration
  } cases[] = {
      {"No to all", {Answer::No, Answer::No, Answer::No, Answer::No, Answer::No}},
      {"Yes to the restarts and the matrix", {Answer::Yes, Answer::No, Answer::Yes, Answer::No, Answer::Yes}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::ScopedScriptedMessages script(c.answers);
    tSolverAnswers answers;
    const tKeepSolverAnswers keep(answers);
    for (int solution = 0; solution < 3; ++solution) {
      tDifferenceMatrix solver;
      StartNoRoot(solver, true);
      Solve(solver, NoRoot);
      EXPECT_TRUE(solver.Failed());
      EXPECT_LE(solver.IterationCount, tSolverHistory::Entries);
    }
    EXPECT_EQ(script->Questions().size(), 5u) << ::testing::PrintToString(script->Questions());
    EXPECT_EQ(script->unscriptedQuestions, 0);
    // The matrix asked for is shown once: the original and the inverse.
    const auto messages = script->Messages();
    const auto matrix = [](const std::string& text) { return text.find("Derivative matrix: ") != std::string::npos; };
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(), matrix), answers.ShowMatrix.value() ? 2 : 0);
  }
  // Outside the keeping the solver asks again.
  platform::ScopedScriptedMessages script;
  tDifferenceMatrix solver;
  StartNoRoot(solver, true);
  Solve(solver, NoRoot);
  EXPECT_EQ(script->Questions().size(), 5u);
}

TEST(DifferenceMatrix, AcceptingTheFinalResultKeepsTheFailureFlag) {
  IterationSetting limit(10);
  platform::ScopedScriptedMessages script({Answer::No, Answer::Yes});
  tDifferenceMatrix solver;
  StartNoRoot(solver, true);
  Solve(solver, NoRoot);
  EXPECT_TRUE(solver.Failed());
  EXPECT_TRUE(StartsWith(solver.ResultMessage(), "NoRoot solved to ")) << solver.ResultMessage();
  EXPECT_EQ(solver.ListResults.back(), "Restarts 3 / 40 iterations.");
}

TEST(DifferenceMatrix, AFourthAskedRestartShowsTheDiagnostic) {
  IterationSetting limit(10);
  platform::ScopedScriptedMessages script({Answer::Yes, Answer::No});
  tDifferenceMatrix solver;
  StartNoRoot(solver, true);
  Solve(solver, NoRoot);  // safe answers (No) after the two scripted ones
  ASSERT_FALSE(script->Messages().empty());
  EXPECT_TRUE(StartsWith(script->Messages()[0], "KeepOn is TRUE with Number_Iterations= 0\nSumSq is"));
  EXPECT_TRUE(script->Messages()[0].ends_with("\nImproving is TRUE\nNumber_Restart 4\nCutoff is false\n"
                                              "CutoffMessage is TRUE"))
      << script->Messages()[0];
  EXPECT_EQ(solver.Number_Restart, 4);
}

TEST(DifferenceMatrix, AnImprovingAttemptStopsAtOneHundredFiftySteps) {
  IterationSetting limit(50);
  tDifferenceMatrix solver;
  solver.Init(1, true, 5.0E-4, false, "Cube");
  solver.SetAskToAccept(false);
  Start(solver, {1}, {0}, 0.001);
  Solve(solver, [](const Values& v, Values& r) { r[0] = v[0] * v[0] * v[0]; });
  EXPECT_TRUE(solver.Failed());
  EXPECT_EQ(solver.AttemptIterations(), 150);
  EXPECT_EQ(solver.BestIteration, 150);
}

TEST(DifferenceMatrix, HistoryKeepsTwoHundredEntries) {
  IterationSetting limit(100);
  platform::ScopedScriptedMessages script;
  tDifferenceMatrix solver;
  StartNoRoot(solver, false);
  do Solve(solver, NoRoot);
  while (!solver.RestartOrShowAnalysis(2, true));
  EXPECT_EQ(solver.IterationCount, 200);
  EXPECT_LE(solver.BestIteration, 200);
  EXPECT_EQ(solver.ErrorHistory.At(9, 1), std::fabs(std::sin(0.3) + 2.0));
  EXPECT_EQ(solver.ValueHistory.At(1, 1), 0.3);
}

TEST(DifferenceMatrix, SingularDerivativeMatrixTerminates) {
  IterationSetting limit(50);
  platform::ScopedScriptedMessages script;
  tDifferenceMatrix solver;
  solver.Init(2, true, 5.0E-10, true, "Twins");
  Start(solver, {0, 0}, {1, 3}, 0.1);
  const int evaluations = Solve(solver, [](const Values& v, Values& r) {
    r[0] = v[0] + v[1];
    r[1] = 2 * (v[0] + v[1]);
  });
  EXPECT_EQ(evaluations, 4);
  EXPECT_TRUE(solver.Failed());
  EXPECT_TRUE(solver.Terminated());
  EXPECT_EQ(solver.ResultMessage(), "Twins Can not invert derivative matrix.");
  EXPECT_EQ(solver.Values[0], 0.0) << "values stay at the evaluated point";
  ASSERT_FALSE(script->Messages().empty());
  EXPECT_TRUE(StartsWith(script->Messages()[0], "ERROR: The solver derivative matrix is singular and can not be inverted."));
  EXPECT_NE(std::find(solver.ListResults.begin(), solver.ListResults.end(),
                      "Terminate solver due to failure to invert derivative matrix."),
            solver.ListResults.end());
  // A zero step size is reported, leaves a zero column and ends the same way.
  platform::ScopedScriptedMessages zeroStep;
  solver.Init(1, true, 5.0E-10, false, "Still");
  Start(solver, {0}, {1}, 0.0);
  Solve(solver, [](const Values& v, Values& r) { r[0] = v[0]; });
  EXPECT_TRUE(solver.Terminated());
  EXPECT_EQ(zeroStep->Messages()[0], "O_SOLVER Completion bug with Process_Option=1\nNumber_Variables is 1\n0");
}

TEST(DifferenceMatrix, NotANumberOrInfinityEndsTheRunAsAFailure) {
  IterationSetting limit(50);
  struct Case {
    const char* name;
    double bad;
    bool atBase;
    const char* firstLine;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"nan", nan, true, "ERROR: The solver has met a value that is not a number (NAN)"},
      {"inf", inf, true, "ERROR: The solver is about to overflow with a very large number > 1.0E+20"},
      {"huge", 1e25, true, "ERROR: The solver is about to overflow with a very large number > 1.0E+20"},
      {"nan in a stepped evaluation", nan, false, "ERROR: The solver derivative matrix is singular"},
  };
  for (const auto& c : cases) {
    platform::ScopedScriptedMessages script;
    tDifferenceMatrix solver;
    solver.Init(2, true, 5.0E-10, false, "Bad");
    Start(solver, {1, 1}, {0, 0}, 0.01);
    int calls = 0;
    Solve(solver, [&](const Values& v, Values& r) {
      ++calls;
      r[0] = v[0] - 2;
      r[1] = v[1] - 3;
      // The base point (calls 1 and 4) or the second stepped evaluation (call 3).
      if ((c.atBase && calls == 4) || (!c.atBase && calls == 3)) r[0] = c.bad;
    });
    EXPECT_TRUE(solver.Failed()) << c.name;
    EXPECT_TRUE(solver.Terminated()) << c.name;
    ASSERT_FALSE(script->Messages().empty()) << c.name;
    EXPECT_TRUE(StartsWith(script->Messages()[0], c.firstLine)) << c.name << ": " << script->Messages()[0];
    // The first partial sum that went wrong is named: row 1, column 1 of the step.
    if (c.atBase) {
      EXPECT_NE(script->Messages()[0].find("\nO_Solver: Completion has K=1  J=1  Sum is "), std::string::npos)
          << c.name << ": " << script->Messages()[0];
    }
    EXPECT_TRUE(std::isfinite(solver.Values[0]) && std::isfinite(solver.Values[1])) << c.name;
  }
}

TEST(DifferenceMatrix, AStepThatWouldOverflowIsCaughtWithTheInverseOfItsOwnProblem) {
  // A tame problem first, then one whose inverse is large in its last row: the bound on
  // the steps' partial sums must come from the new inverse, not the one before, and the
  // row that would overflow is named. One unknown, and the model's six and seven.
  IterationSetting limit(50);
  for (const int n : {1, 6, 7}) {
    platform::ScopedScriptedMessages script;
    tDifferenceMatrix solver;
    solver.Init(n, true, 5.0E-10, false, "Steep");
    Start(solver, std::vector<double>(n, 1.0), std::vector<double>(n, 2.0), 0.01);
    Solve(solver, [n](const Values& v, Values& r) {
      for (int i = 0; i < n; ++i) r[i] = v[i];
    });
    ASSERT_FALSE(solver.Failed()) << n;
    ASSERT_TRUE(script->Messages().empty()) << n;

    // The last unknown: a slope of 2e-5 from 1e21, an error of 2e16 and a step of 1e21.
    std::vector<double> start(n, 0.5), goals(n, 0.5);
    start[n - 1] = 1e21;
    goals[n - 1] = 0.0;
    Start(solver, start, goals, 1e6);
    Solve(solver, [n](const Values& v, Values& r) {
      for (int i = 0; i < n; ++i) r[i] = i == n - 1 ? 2e-5 * v[i] : v[i];
    });
    EXPECT_TRUE(solver.Failed()) << n;
    EXPECT_TRUE(solver.Terminated()) << n;
    ASSERT_EQ(script->Messages().size(), 1u) << n;
    EXPECT_TRUE(StartsWith(script->Messages()[0],
                           "ERROR: The solver is about to overflow with a very large number > 1.0E+20"))
        << n;
    const std::string at = "K=" + std::to_string(n) + "  J=" + std::to_string(n);
    EXPECT_NE(script->Messages()[0].find("\nO_Solver: Completion has " + at + "  Sum is "), std::string::npos)
        << script->Messages()[0];
    EXPECT_EQ(solver.Values[n - 1], 1e21) << n;
  }
}

TEST(DifferenceMatrix, TooManyVariablesAreRefused) {
  platform::ScopedScriptedMessages script;
  tDifferenceMatrix solver;
  solver.Init(10, true, 5.0E-10, false, "Big");
  EXPECT_EQ(script->Messages(), std::vector<std::string>{"Too many variables in a Difference Matrix\n"
                                                         "Number_Variables 10  max is 9\n"
                                                         "Name of solver is Big\n"
                                                         "O_Solver  tDifferenceMatrix.Init"});
  solver.Process();
  EXPECT_TRUE(solver.Completion());
  EXPECT_TRUE(solver.Failed());
  EXPECT_TRUE(solver.Terminated());
}

TEST(DifferenceMatrix, VerifyGoalAndValueTexts) {
  platform::ScopedScriptedMessages script;
  tDifferenceMatrix solver;
  solver.Init(2, true, 5.0E-10, false, "Goals");
  solver.Goals = {1.0, 2.0};
  solver.Values = {0.5, -1.25};
  EXPECT_FALSE(solver.VerifyGoal(0, 1.001));
  EXPECT_TRUE(script->Texts().empty());
  EXPECT_TRUE(solver.VerifyGoal(1, 1.5));
  EXPECT_EQ(solver.Goals[1], 1.5);
  EXPECT_EQ(script->Messages()[0], "O_Solver  VerifyGoal( 1 problem Val=     1.500  Goal=     2.000 )  Goals");
  EXPECT_EQ(solver.GoalsText(), "  #0      1.000  #1      1.500");
  EXPECT_EQ(solver.ValuesText(), "  #0      0.500  #1     -1.250");
  EXPECT_EQ(solver.ValuesText15(), "       0.500000        -1.250000  ");
  EXPECT_EQ(solver.ListingCountText(), "tListResults.Count is 0");
  double a, b, c, d;
  solver.Init(1, true, 5.0E-10, false, "One");
  EXPECT_FALSE(solver.GetMatrix2x2(a, b, c, d));
  EXPECT_EQ(a + b + c + d, -4 * 99.0);
}

TEST(DifferenceMatrix, ListingOfAOneVariableSolve) {
  IterationSetting limit(50);
  tDifferenceMatrix solver;
  solver.Init(1, true, 5.0E-10, true, "Line");
  Start(solver, {0}, {4}, 0.5);
  Solve(solver, [](const Values& v, Values& r) { r[0] = 2 * v[0]; });
  const std::vector<std::string> expected = {
      "Restart number 1 after 0 iterations.",
      "",
      "Restart Line  Accuracy    0.0000000005",
      "",
      "Reset Line  Accuracy    0.0000000005",
      "",
      "Begin Solution of Line",
      "Process   0    0.000",
      "Result    0    0.000",
      "Process   1    0.500",
      "Result    1    1.000",
      "Debug_ListResults",
      "  0   0.0000000    current values",
      "",
      "Basic calculation size is  8  4=Single; 6=Real; 8=Double",
      "Derivative Matrix: Line",
      " #    Var 1          Error",
      " 1    2.000        -4.00000",
      "",
      "Inverse matrix: Line",
      "Gauss-Jordan Inverse:  Determinant    2.0000000000  Singular=False",
      " #    Var 1          Delta",
      " 1    0.500        -2.00000",
      "",
      "Completion:",
      "     -2.0000000    change to values",
      "  0  -4.0000000   4.0000000    Error",
      "Debug_ListResults",
      "  1     2.00000    current values",
      "Completion:",
      "      0.0000000    change to values",
      "  1   0.0000000   0.0000000    Error",
      "SOLUTION:  sum of squares of errors     0.000000 is less than goal of          0.500E-9",
      "Restarts 0 / 2 iterations.",
  };
  EXPECT_EQ(solver.ListResults, expected);
}

TEST(DifferenceMatrix, WithoutTheListingASolutionWritesNothingAndAllocatesNothing) {
  IterationSetting limit(50);
  const Model place = testing_support::PlaceRigidBody;
  const Values truth = {0.3, -0.2, 0.1, 2.0, -1.0, 3.0};
  Values goals{};
  place(truth, goals);
  tDifferenceMatrix solver;
  solver.Init(6, true, 5.0E-10, false, "A solver with a name longer than fifteen");
  const auto solveFromZero = [&] {
    for (int i = 0; i < 6; ++i) solver.Values[i] = 0.0, solver.Goals[i] = goals[i], solver.StepSizes[i] = 0.01;
    solver.ClearHistory();
    solver.Reset();
    Solve(solver, place);
  };
  solveFromZero();  // the first solution may still size what it keeps
  const long allocations = testing_support::CountAllocations(solveFromZero);
  EXPECT_EQ(allocations, 0);
  EXPECT_FALSE(solver.Failed());
  EXPECT_TRUE(solver.ListResults.empty());
  EXPECT_TRUE(StartsWith(solver.ResultMessage(), "A solver with a name longer than fifteen solved to "))
      << solver.ResultMessage();
  // The history holds the steps of this solution only.
  EXPECT_GT(solver.IterationCount, 0);
  EXPECT_EQ(solver.ValueHistory.At(1, solver.IterationCount + 1), 0.0);

  // Listed, the same solution writes its matrices and its outcome.
  solver.Init(6, true, 5.0E-10, true, "Listed");
  solveFromZero();
  const auto& listing = solver.ListResults;
  EXPECT_NE(std::find(listing.begin(), listing.end(), "Derivative Matrix: Listed"), listing.end());
  EXPECT_NE(std::find(listing.begin(), listing.end(), "Inverse matrix: Listed"), listing.end());
  EXPECT_TRUE(StartsWith(listing.back(), "Restarts 0 / "));
}

TEST(DifferenceMatrix, MatrixTextsShowTheSavedAndTheInverseMatrix) {
  IterationSetting limit(50);
  tDifferenceMatrix solver;
  solver.Init(1, true, 5.0E-10, false, "M");
  Start(solver, {0}, {4}, 0.5);
  Solve(solver, [](const Values& v, Values& r) { r[0] = 2 * v[0]; });
  std::string text;
  solver.SavedMatrixText(text);
  EXPECT_EQ(text,
            "Basic calculation size is  8  4=Single; 6=Real; 8=Double\nDerivative Matrix: M\n"
            " #Result    Var 1                   Error\nGoal  1       2.000000             0.000000");
  solver.NextStepText(text);
  EXPECT_TRUE(text.ends_with("\nNext          0.000000")) << text;
  EXPECT_EQ(solver.DeterminantText(), "       2.000000");
}

TEST(DifferenceMatrix, CopiesSolveOnTheirOwn) {
  IterationSetting limit(50);
  tDifferenceMatrix original;
  original.Init(2, true, 5.0E-10, false, "Copy");
  Start(original, {2.5, 4.5}, {25, 7}, 0.001);
  const Model circle = [](const Values& v, Values& r) {
    r[0] = v[0] * v[0] + v[1] * v[1];
    r[1] = v[0] + v[1];
  };
  for (int i = 0; i < 4; ++i) {  // through the derivative pass into the steps
    original.Process();
    circle(original.Values, original.Results);
    original.Completion();
  }
  tDifferenceMatrix copy = original;
  EXPECT_NE(copy.DerivativeMatrix, original.DerivativeMatrix);
  original.Done();
  Solve(copy, circle);
  EXPECT_FALSE(copy.Failed());
  EXPECT_NEAR(copy.Values[0], 3.0, 1e-9);
  // A copy of a solved solver says what the solver says, by copy and by assignment.
  tDifferenceMatrix copied = copy, assigned;
  assigned = copy;
  const std::string said = copy.ResultMessage();
  EXPECT_EQ(said.substr(0, 15), "Copy solved to ");
  EXPECT_EQ(copied.ResultMessage(), said);
  EXPECT_EQ(assigned.ResultMessage(), said);
}

TEST(DifferenceMatrix, AnalysisGoesThroughTheInstalledHook) {
  IterationSetting limit(10);
  tSolverAnalysisData shown;
  int calls = 0;
  const auto previous = InstallSolverAnalysisHook([&](const tSolverAnalysisData& data) {
    shown = data;
    ++calls;
  });
  platform::ScopedScriptedMessages script({Answer::Ok});
  tDifferenceMatrix solver;
  StartNoRoot(solver, false);
  Solve(solver, NoRoot);
  EXPECT_TRUE(solver.RestartOrShowAnalysis(0, false));
  InstallSolverAnalysisHook(previous);
  ASSERT_EQ(calls, 1);
  EXPECT_EQ(shown.Name, "NoRoot");
  EXPECT_EQ(shown.NumberVariables, 1);
  EXPECT_EQ(shown.IterationCount, 10);
  EXPECT_EQ(shown.Accuracy, 5.0E-10);
  EXPECT_EQ(shown.Listing, &solver.ListResults);
  EXPECT_EQ(shown.ValueHistory.At(1, 1), 0.3);
}

namespace {

// A mildly curved system of three unknowns that takes several steps.
void Curved(const Values& v, Values& r) {
  r[0] = v[0] + 0.1 * v[1] * v[1];
  r[1] = v[1] + 0.1 * std::sin(v[2]);
  r[2] = v[2] + 0.1 * v[0] * v[0];
}

}  // namespace

// A caller that takes the kept base results at the first step after each derivative
// pass, instead of evaluating there again, solves bit for bit as one that evaluates
// every trial, one evaluation fewer per pass; a solver reset with its inverse kept has
// no measured base to offer.
TEST(DifferenceMatrix, KeptBaseResultsServeTheFirstStepExactly) {
  const auto run = [](bool takeBase, int& evaluations, int& taken) {
    platform::ScopedScriptedMessages script;
    tDifferenceMatrix solver;
    solver.Init(3, true, 1e-12, false, "Curved");
    Start(solver, {0.5, 0.4, 0.3}, {1.0, 1.0, 1.0}, 0.01);
    evaluations = taken = 0;
    do {
      solver.Process();
      if (takeBase && solver.AtMeasuredBase()) {
        solver.TakeBaseResults();
        ++taken;
      } else {
        Curved(solver.Values, solver.Results);
        ++evaluations;
      }
    } while (!solver.Completion() && evaluations < 1000);
    EXPECT_FALSE(solver.Failed()) << solver.ResultMessage();
    // Reset keeps the inverse for the next problem: its first step has no base results.
    solver.Reset();
    solver.Process();
    EXPECT_FALSE(solver.AtMeasuredBase());
    return solver.Values;
  };
  int evaluations = 0, taken = 0, allEvaluations = 0, none = 0;
  const Values reused = run(true, evaluations, taken);
  const Values evaluated = run(false, allEvaluations, none);
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(evaluations + taken, allEvaluations);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(reused[i], evaluated[i]) << i;
}

// The work tally counts what each solution took, on whichever thread it ran: an attempt
// per solution however many steps a caller takes past its end, its steps and derivative
// passes, and an attempt that ran into its limit as a cutoff.
TEST(DifferenceMatrix, TheWorkTallyCountsAttemptsStepsPassesAndCutoffs) {
  IterationSetting limit(10);
  platform::ScopedScriptedMessages script;
  SolverWorkTally.Reset();
  const Model linear = [](const Values& v, Values& r) {
    r[0] = v[0] + 2 * v[1];
    r[1] = 3 * v[0] - v[1];
  };
  tDifferenceMatrix solver;
  solver.Init(2, true, 5.0E-10, false, "Counted");
  Start(solver, {0, 0}, {5, 1}, 0.1);
  Solve(solver, linear);
  // Carried on past its end: more steps, the same attempt.
  solver.Process();
  linear(solver.Values, solver.Results);
  solver.Completion();
  tSolverWork work = SolverWorkTally.Total();
  EXPECT_EQ(work.Attempts, 1);
  EXPECT_EQ(work.DerivativePasses, 1);
  EXPECT_EQ(work.Iterations, 3);
  EXPECT_EQ(work.Cutoffs, 0);

  std::thread([] {
    tDifferenceMatrix other;
    StartNoRoot(other, false);
    Solve(other, NoRoot);
  }).join();
  work = SolverWorkTally.Total();
  EXPECT_EQ(work.Attempts, 2);
  EXPECT_EQ(work.DerivativePasses, 2);
  EXPECT_EQ(work.Iterations, 13);
  EXPECT_EQ(work.Cutoffs, 1);
  SolverWorkTally.Reset();
  EXPECT_EQ(SolverWorkTally.Total().Attempts, 0);
}
