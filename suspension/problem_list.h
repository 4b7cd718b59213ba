#pragma once
// The problem list of a solved position (the record's tListProblem) and its display.
//
// tProblemLog writes the list of one position. While the position is listed every line
// goes in at once. Otherwise the routine lines (the position of each pass, each solver
// that succeeded) are kept as numbers and written only when the position meets a
// problem, ahead of the problem's own line: a position nobody will read costs no text,
// and a failed one shows the same list as if it had been listed.

#include <array>
#include <string>
#include <string_view>

#include "geometry/spring_forces.h"

class tProblemLog {
public:
  // Starts the list of a position: empties it.
  void Start(tStringList& list, bool listing);
  // "O_RivUze  SolveGeometry  Ride is ..." for a pass.
  void AddPass(double ride, double roll, double pitch);
  // A solver that converged: its label ("tSolverRight success Accuracy is ") and largest error.
  void AddSuccess(const char* label, double maximumError);
  // A problem line; writes the routine lines kept so far first.
  void AddProblem(std::string_view line);
  bool HasProblem() const { return problem_; }

private:
  enum class tKind { Pass, Success };
  // Plain, so that the kept entries are not cleared for every position: only the first
  // count_ of them are ever read, each written whole before.
  struct tEntry {
    tKind kind;
    const char* label;
    double a, b, c;
  };
  static constexpr int kKept = 64;

  void Write(const tEntry& entry);
  void Keep(const tEntry& entry);

  tStringList* list_ = nullptr;
  bool direct_ = true;
  bool problem_ = false;
  std::array<tEntry, kKept> kept_;
  int count_ = 0;
};

// Shows the first ten lines of the list in one message (or that none are listed) and
// sets the solver's problem flag.
void ShowProblemList(const tStringList& list);
