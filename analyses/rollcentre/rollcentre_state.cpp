/*
 * Defines the shared roll-centre dialog state and hands its reset to the platform's registration.
 */
#include "analyses/rollcentre/rollcentre_state.h"

#include "platform/program_state.h"

tRollCentreState RollCentreState;

namespace {
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { RollCentreState.Reset(); });
}  // namespace
