/*
 * Collects the problem lines of one position and shows them behind a plain sentence. Start must
 * come first, as it sets the list that later calls write to. Routine lines and unmade diagnostics
 * wait in kept_ until a problem or a made diagnostic flushes them through WriteKept; from then on
 * the position writes directly. tPositionDiagnostics feeds shown messages into the same log, and
 * Finish adds the count of those left out.
 */
#include "suspension/problem_list.h"

#include <algorithm>

#include "core/formatting.h"
#include "core/gauss_jordan.h"
#include "platform/messages.h"
#include "suspension/solver_state.h"

namespace {

constexpr std::size_t kShownLines = 10;

}  // namespace

// Only the pointer is stored, so the list must outlive the calls made for this position.
void tProblemLog::Start(tStringList& list, bool listing, bool keepUnread) {
  list.clear();
  list_ = &list;
  direct_ = listing;
  keepUnread_ = keepUnread;
  unmade_.clear();
  problem_ = false;
  count_ = 0;
  diagnostics_ = unlisted_ = 0;
}

void tProblemLog::Write(const tEntry& entry) {
  if (!list_) return;
  if (entry.kind == tKind::Diagnostic) {
    // Going through AddDiagnostic applies the duplicate check and the limit to late texts too. Its
    // own WriteKept call returns at once, because direct_ is already set here.
    AddDiagnostic(platform::PrintableText(unmade_[entry.made]()));
  } else if (entry.kind == tKind::Pass) {
    list_->push_back("O_RivUze  SolveGeometry  Ride is " + FixedPointText(entry.a, 6, 3) + "  Roll is " +
                     FixedPointText(entry.b, 6, 3) + "  Pitch is " + RealToText10(entry.c));
  } else {
    list_->push_back(entry.label + FormatRealWithExponent(12, 7, entry.a));
  }
}

// Once kKept entries wait, a further routine line is dropped unless an unmade diagnostic is among
// them.
void tProblemLog::Keep(const tEntry& entry) {
  if (direct_) {
    Write(entry);
  } else if (count_ < kKept) {
    kept_[static_cast<std::size_t>(count_++)] = entry;
  } else if (!unmade_.empty()) {
    // An unmade diagnostic would have written the list out already: so it does now.
    WriteKept();
    Write(entry);
  }
}

void tProblemLog::AddPass(double ride, double roll, double pitch) {
  Keep({tKind::Pass, nullptr, ride, roll, pitch, 0});
}

void tProblemLog::AddSuccess(const char* label, double maximumError) {
  Keep({tKind::Success, label, maximumError, 0.0, 0.0, 0});
}

void tProblemLog::WriteKept() {
  if (direct_) return;
  // Direct first: a kept diagnostic is written as it would have been when it came.
  const int kept = count_;
  // Both are set before the loop because Write can come back here through AddDiagnostic. With
  // direct_ still false, that inner call would clear unmade_ while later entries still index into
  // it.
  count_ = 0;
  direct_ = true;
  for (int i = 0; i < kept; ++i) Write(kept_[static_cast<std::size_t>(i)]);
  unmade_.clear();
}

// The flag is set even when there is no list, and problem lines are neither compared with earlier
// ones nor limited in number.
void tProblemLog::AddProblem(std::string_view line) {
  problem_ = true;
  WriteKept();
  if (list_) list_->emplace_back(line);
}

void tProblemLog::AddDiagnostic(std::string_view text) {
  if (!list_) return;
  // A trial after a trial may show the same thing: it is listed once.
  if (std::find(list_->begin(), list_->end(), text) != list_->end()) return;
  // Tested after the duplicate search, so a repeated text is not counted as left out. With 103
  // different texts, 100 are listed and unlisted_ ends at 3.
  if (diagnostics_ >= kListedDiagnostics) {
    ++unlisted_;
    return;
  }
  ++diagnostics_;
  WriteKept();
  list_->emplace_back(text);
}

void tProblemLog::AddDiagnosticWhenRead(const std::function<std::string()>& make) {
  if (!list_) return;
  if (direct_ || keepUnread_ || count_ >= kKept) {
    // Listed now (a full store is written out first, as a diagnostic does).
    AddDiagnostic(platform::PrintableText(make()));
    return;
  }
  // The maker may run long after this call returns, so whatever it refers to must stay valid until
  // the list is written or restarted. The entry holds an index, which stays good when the vector
  // grows.
  unmade_.push_back(make);
  kept_[static_cast<std::size_t>(count_++)] = {tKind::Diagnostic, nullptr, 0.0, 0.0, 0.0, unmade_.size() - 1};
}

// Lines still kept are not written here: a position without trouble leaves its list empty.
void tProblemLog::Finish() {
  if (unlisted_ > 0 && list_)
    list_->push_back("O_RivUze  SolveGeometry  " + std::to_string(unlisted_) + " more diagnostics not listed");
  unlisted_ = 0;
}

// Members are initialised in the order they are declared. The earlier handler must be fetched
// before route_ puts this object in its place, or Ask would pass questions back to itself.
tPositionDiagnostics::tPositionDiagnostics(tProblemLog& log)
    : log_(log), passOn_(platform::CurrentMessageHandler()), route_(*this) {}

void tPositionDiagnostics::Show(platform::MessageKind, const std::string& text) { log_.AddDiagnostic(text); }

void tPositionDiagnostics::ShowWhenRead(platform::MessageKind, const std::function<std::string()>& make) {
  log_.AddDiagnosticWhenRead(make);
}

platform::Answer tPositionDiagnostics::Ask(const std::string& text, platform::Buttons buttons,
                                           platform::Answer safeAnswer) {
  return passOn_.Ask(text, buttons, safeAnswer);
}

platform::Answer tPositionDiagnostics::AskWithDetails(const std::string& text, const std::string& details,
                                                      platform::Buttons buttons, platform::Answer safeAnswer) {
  return passOn_.AskWithDetails(text, details, buttons, safeAnswer);
}

std::string ProblemListText(const tStringList& list) {
  std::string text = "Problems encountered:";
  if (list.empty()) {
    text += platform::kLineBreak + std::string("No problems listed.");
  } else {
    // A list of 12 lines shows the first 10 and counts the other 2.
    const std::size_t shown = std::min(list.size(), kShownLines);
    for (std::size_t i = 0; i < shown; ++i) text += platform::kLineBreak + list[i];
    if (list.size() > shown)
      text += platform::kLineBreak + std::to_string(list.size() - shown) + "other problems not listed.";
    // The size is taken before this ending and the prefix below are added, so it covers neither.
    text += "  LENGTH is " + std::to_string(text.size());
  }
  return "O_RivUze  " + text;
}

namespace {

// A position that failed without saying why (none of its solvers named what could not reach).
constexpr const char* kUnnamedFailure = "The position could not be solved.";

// Returns a reference, either to the argument or to the static text, so the caller's sentence must
// live as long as the result is used.
const std::string& Said(const std::string& sentence) {
  static const std::string unnamed = kUnnamedFailure;
  return sentence.empty() ? unnamed : sentence;
}

}  // namespace

void ShowProblemList(const std::string& sentence, const tStringList& list) {
  platform::ShowMessageWithDetails(Said(sentence), ProblemListText(list), platform::MessageKind::Warning);
  SolverState.ProblemFlag = true;
}

bool AskToStopAfterProblems(const std::string& sentence, const tStringList& list) {
  // Set before the question, so the flag stands whatever the answer is.
  SolverState.ProblemFlag = true;
  return platform::AskYesNoWithDetails(
      platform::Lines({Said(sentence),
                       "Yes stops the run here; No goes on and keeps what the positions still to come cannot "
                       "solve without a message.",
                       "Do you want to STOP the run?"}),
      ProblemListText(list));
}
