/*
 * Holds the one option set and registers its Reset with the program state.
 */
#include "core/program_options.h"

#include "platform/program_state.h"

tProgramOptions ProgramOptions;

namespace {
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { ProgramOptions.Reset(); });
}  // namespace
