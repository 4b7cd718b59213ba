/*
 * Defines the shared sweep options and registers their return to defaults.
 */
#include "core/sweep_options.h"

#include "platform/program_state.h"

tSweepOptions SweepOptions;

namespace {
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { SweepOptions.Reset(); });
}  // namespace
