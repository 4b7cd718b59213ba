/*
 * Defines the one SpecialPanels object and registers its Reset as program state.
 */
#include "views/special_panel_state.h"

#include "platform/program_state.h"

tSpecialPanelUnit SpecialPanels;

namespace {
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { SpecialPanels.Reset(); });
}  // namespace
