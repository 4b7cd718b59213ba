#include "core/solver_analysis.h"

namespace {

SolverAnalysisHook& Hook() {
  static SolverAnalysisHook hook;
  return hook;
}

}  // namespace

SolverAnalysisHook InstallSolverAnalysisHook(SolverAnalysisHook hook) {
  auto previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}

void ShowSolverAnalysisDialog(const tSolverAnalysisData& data) {
  if (Hook()) Hook()(data);
}
