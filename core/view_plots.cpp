#include "core/view_plots.h"

#include "platform/program_state.h"

tViewPlots ViewPlots;

namespace {
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { ViewPlots.Reset(); });
}  // namespace
