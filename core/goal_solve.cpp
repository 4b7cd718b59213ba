/*
 * Runs a difference-matrix solver from its present values until it completes or a step limit is
 * reached, and turns the run into an outcome that can be shown as one message. During the run a
 * scoped route sends messages to a handler that stores them in the outcome, while questions pass
 * on to the handler that was current before. The outcome counts as solved when the solver
 * completed, did not fail and holds finite numbers. Reporting is a separate later step that reads
 * nothing but the outcome and a heading.
 */
#include "core/goal_solve.h"

#include <cmath>

// What is said, with its gravest kind and its details.
class tGoalSolveNotes::tHandler : public platform::MessageHandler {
public:
  // The current handler is read here, before the route is installed; read later it would be this
  // object, and a question would call itself without end.
  explicit tHandler(tGoalSolveOutcome& outcome) : outcome_(outcome), user_(platform::CurrentMessageHandler()) {}
  void Show(platform::MessageKind kind, const std::string& text) override {
    outcome_.Notes.push_back(text);
    if (static_cast<int>(kind) > static_cast<int>(outcome_.NotesKind)) outcome_.NotesKind = kind;
  }
  void ShowWithDetails(platform::MessageKind kind, const std::string& text, const std::string& details) override {
    Show(kind, text);
    outcome_.NoteDetails += (outcome_.NoteDetails.empty() ? "" : platform::kLineBreak) + details;
  }
  platform::Answer Ask(const std::string& text, platform::Buttons buttons, platform::Answer safeAnswer) override {
    return user_.Ask(text, buttons, safeAnswer);
  }
  platform::Answer AskWithDetails(const std::string& text, const std::string& details, platform::Buttons buttons,
                                  platform::Answer safeAnswer) override {
    return user_.AskWithDetails(text, details, buttons, safeAnswer);
  }

private:
  tGoalSolveOutcome& outcome_;
  platform::MessageHandler& user_;
};

// The initializers run in the header's order, handler_ then route_. Destruction runs in reverse,
// so the route goes before the handler it refers to.
tGoalSolveNotes::tGoalSolveNotes(tGoalSolveOutcome& outcome)
    : handler_(std::make_unique<tHandler>(outcome)),
      route_(std::make_unique<platform::ScopedMessageRoute>(*handler_)) {}

// Defined here because the unique_ptr needs the complete tHandler to delete it.
tGoalSolveNotes::~tGoalSolveNotes() = default;

bool SolutionIsNumber(const tDifferenceMatrix& solver) {
  if (!std::isfinite(solver.MaximumError())) return false;
  for (int i = 0; i < solver.NumberOfVariables(); ++i)
    if (!std::isfinite(solver.Values[i]) || !std::isfinite(solver.Results[i])) return false;
  return true;
}

tGoalSolveOutcome RunGoalSolve(tDifferenceMatrix& solver, const std::function<void()>& evaluate,
                               const tGoalSolveSteps& steps) {
  tGoalSolveOutcome outcome;
  bool ended = false;
  {
    // This block ends before the outcome is judged and returned, since the note handler holds a
    // reference to that local outcome.
    tSolverAnswers answers;
    const tKeepSolverAnswers keep(answers);
    const tGoalSolveNotes notes(outcome);
    solver.ClearHistory();
    solver.Reset();
    for (int step = 1; !ended && (steps.Most <= 0 || step <= steps.Most); ++step) {
      // With RestartEvery 5 the restarts come before steps 5 and 10, not before step 1.
      if (steps.RestartEvery > 0 && step % steps.RestartEvery == 0) solver.Restart();
      solver.Process();
      evaluate();
      ++outcome.Evaluations;
      ended = solver.Completion();
    }
  }
  // A run stopped by steps.Most leaves ended false, so it is unsolved even if its last trial was
  // close.
  outcome.Solved = ended && !solver.Failed() && SolutionIsNumber(solver);
  if (outcome.Solved) return outcome;
  outcome.SolverMessage = !ended            ? solver.Name + " did not end in " + std::to_string(steps.Most) + " steps"
                          : solver.Failed() ? solver.ResultMessage()
                                            : solver.Name + " not a number";
  return outcome;
}

void SayGoalSolve(const std::string& heading, const tGoalSolveOutcome& outcome) {
  if (!outcome.Solved) {
    const std::string failure = heading + platform::kLineBreak + "SolverMessage is \"" + outcome.SolverMessage + "\".";
    std::string details = platform::Lines(outcome.Notes);
    if (!outcome.NoteDetails.empty()) details += platform::kLineBreak + outcome.NoteDetails;
    // A failure is shown as a Warning at least; graver notes raise it. The comparison relies on
    // the enum values rising with gravity.
    const platform::MessageKind kind =
        static_cast<int>(outcome.NotesKind) > static_cast<int>(platform::MessageKind::Warning)
            ? outcome.NotesKind
            : platform::MessageKind::Warning;
    if (details.empty()) platform::ShowMessage(failure, kind);
    else platform::ShowMessageWithDetails(failure, details, kind);
    return;
  }
  if (outcome.Notes.empty()) return;
  if (outcome.NoteDetails.empty()) platform::ShowMessage(platform::Lines(outcome.Notes), outcome.NotesKind);
  else platform::ShowMessageWithDetails(platform::Lines(outcome.Notes), outcome.NoteDetails, outcome.NotesKind);
}
