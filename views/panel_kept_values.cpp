/*
 * Holds the one shared set of panel values and registers its Reset with the program state.
 */
#include "views/panel_kept_values.h"

#include "platform/program_state.h"

tSpecialPanelUnit SpecialPanels;

namespace {
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { SpecialPanels.Reset(); });
}  // namespace
