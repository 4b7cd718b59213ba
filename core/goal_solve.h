#pragma once
// A goal solve that a user's action starts (a target typed, a button pressed) and what
// came of it. The caller fills the solver (values, steps, goals) and places its model at
// every trial; RunGoalSolve asks the solver's questions at most once in the run, keeps
// what is said during it, and answers whether the trial it ended on is a solution. The
// trial of a solve that did not close is no answer: the caller keeps showing its last
// good result (or N/A where there never was one), leaves what the user typed where it
// is, and says once what failed (SayGoalSolve).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/difference_matrix.h"
#include "platform/messages.h"

// The Values, Results and largest error are all finite: points or goals that are not
// numbers give errors that compare as small as any, so a solver can end "solved" on them.
bool SolutionIsNumber(const tDifferenceMatrix& solver);

struct tGoalSolveOutcome {
  bool Solved = false;
  std::string SolverMessage;  // the solver's own words for how the run ended
  int Evaluations = 0;
  // What the solver and the model said during the run, kept for the one message.
  std::vector<std::string> Notes;
  std::string NoteDetails;
  platform::MessageKind NotesKind = platform::MessageKind::Information;
};

// Keeps what is said while it lives in the outcome's notes; questions still reach the
// user at once.
class tGoalSolveNotes {
public:
  explicit tGoalSolveNotes(tGoalSolveOutcome& outcome);
  ~tGoalSolveNotes();
  tGoalSolveNotes(const tGoalSolveNotes&) = delete;
  tGoalSolveNotes& operator=(const tGoalSolveNotes&) = delete;

private:
  class tHandler;
  std::unique_ptr<tHandler> handler_;
  std::unique_ptr<platform::ScopedMessageRoute> route_;
};

// A solve whose caller restarts the solver on a rhythm of its own, and so must bound it.
struct tGoalSolveSteps {
  int RestartEvery = 0;  // the solver restarts before every n-th step (0: never)
  int Most = 0;          // a run not ended after this many steps has failed (0: the solver's limits)
};

// Clears the solver's history, resets it and runs it from its present Values until it
// ends; `evaluate` places the model at the solver's Values and writes its Results.
tGoalSolveOutcome RunGoalSolve(tDifferenceMatrix& solver, const std::function<void()>& evaluate,
                               const tGoalSolveSteps& steps = {});

// What the run leaves to say, as one message: for a failed run the heading, then
// "SolverMessage is "..."." and the notes behind it; for a solved one the notes alone,
// when there are any.
void SayGoalSolve(const std::string& heading, const tGoalSolveOutcome& outcome);
