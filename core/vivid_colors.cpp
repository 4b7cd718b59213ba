/*
 * Defines the shared palette marks and registers the routine that resets them.
 */
#include "core/vivid_colors.h"

#include "platform/program_state.h"

tVividColors VividColors;

namespace {
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { VividColors.Reset(); });
}  // namespace
