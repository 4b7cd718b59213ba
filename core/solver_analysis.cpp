#include "core/solver_analysis.h"

#include "platform/program_state.h"

namespace {

SolverAnalysisHook& Hook() {
  static SolverAnalysisHook hook;
  return hook;
}

// The program starts without the dialog: the forms library installs it.
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { Hook() = {}; });

}  // namespace

SolverAnalysisHook InstallSolverAnalysisHook(SolverAnalysisHook hook) {
  auto previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}

void ShowSolverAnalysisDialog(const tSolverAnalysisData& data) {
  if (Hook()) Hook()(data);
}
