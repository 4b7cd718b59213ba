/*
 * Defines the shared solver state and registers its reset during static initialization.
 */
#include "suspension/solver_state.h"

#include "platform/program_state.h"

tSolverState SolverState;

namespace {
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { SolverState.Reset(); });
}  // namespace
