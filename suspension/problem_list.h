#pragma once
// The problem list of a solved position (the record's tListProblem) and its display.
//
// tProblemLog writes the list of one position. While the position is listed every line
// goes in at once. Otherwise the routine lines (the position of each pass, each solver
// that succeeded) are kept as numbers and written only when the position meets a
// problem or a diagnostic, ahead of its own line: a position nobody will read costs no
// text, and a failed one shows the same list as if it had been listed. The diagnostics
// that the position's routines show while it is solved come here too, in place of a
// message box each (see tPositionDiagnostics).

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/spring_forces.h"
#include "platform/messages.h"

class tProblemLog {
public:
  // Starts the list of a position: empties it. `keepUnread`: a position whose list may be
  // read though it met no problem (a trial of an external solve) makes every text at once.
  void Start(tStringList& list, bool listing, bool keepUnread = false);
  // "O_RivUze  SolveGeometry  Ride is ..." for a pass.
  void AddPass(double ride, double roll, double pitch);
  // A solver that converged: its label ("tSolverRight success Accuracy is ") and largest error.
  void AddSuccess(const char* label, double maximumError);
  // A problem line; writes the routine lines kept so far first.
  void AddProblem(std::string_view line);
  // A diagnostic text: listed like a problem line, each text once, without making the
  // position a problem. Past kListedDiagnostics texts the rest are only counted.
  void AddDiagnostic(std::string_view text);
  // The same for a text made only when it is read: a position that is not listed keeps
  // it unmade among its routine lines, and drops it unless it meets a problem.
  void AddDiagnosticWhenRead(const std::function<std::string()>& make);
  // Ends the list: a count of the diagnostics that were not listed.
  void Finish();
  bool HasProblem() const { return problem_; }

  static constexpr int kListedDiagnostics = 100;

private:
  enum class tKind { Pass, Success, Diagnostic };
  // Plain, so that the kept entries are not cleared for every position: only the first
  // count_ of them are ever read, each written whole before.
  struct tEntry {
    tKind kind;
    const char* label;
    double a, b, c;
    std::size_t made;  // a diagnostic's maker in unmade_
  };
  static constexpr int kKept = 64;

  void Write(const tEntry& entry);
  void Keep(const tEntry& entry);
  void WriteKept();

  tStringList* list_ = nullptr;
  bool direct_ = true;
  bool problem_ = false;
  std::array<tEntry, kKept> kept_;
  int count_ = 0;
  int diagnostics_ = 0;  // listed
  int unlisted_ = 0;
  bool keepUnread_ = false;
  // The makers of the diagnostics kept unmade; kept between positions for their room.
  std::vector<std::function<std::string()>> unmade_;
};

// While it lives, the texts shown by the routines of one position go into its problem
// list (tProblemLog::AddDiagnostic) instead of a message box each; questions pass on to
// the handler in effect before. It allocates nothing of its own.
class tPositionDiagnostics : public platform::MessageHandler {
public:
  explicit tPositionDiagnostics(tProblemLog& log);
  void Show(platform::MessageKind kind, const std::string& text) override;
  platform::Answer Ask(const std::string& text, platform::Buttons buttons, platform::Answer safeAnswer) override;
  platform::Answer AskWithDetails(const std::string& text, const std::string& details, platform::Buttons buttons,
                                  platform::Answer safeAnswer) override;
  void ShowWhenRead(platform::MessageKind kind, const std::function<std::string()>& make) override;

private:
  tProblemLog& log_;
  platform::MessageHandler& passOn_;
  platform::ScopedMessageRoute route_;
};

// The text of a problem list as its details show it: its first ten lines (or that none
// are listed).
std::string ProblemListText(const tStringList& list);
// Shows a failed position in one box: its plain sentence (why it did not close, where),
// with the problem list behind it as the details. Sets the solver's problem flag.
void ShowProblemList(const std::string& sentence, const tStringList& list);
// The same box, after a failed position of a run that has more to go, asking whether to
// stop the run; false goes on. Sets the solver's problem flag.
bool AskToStopAfterProblems(const std::string& sentence, const tStringList& list);
