/*
 * Defines the shared window states and registers their reset with the program state.
 */
#include "analyses/bellcrank/forms/bell_crank_form_states.h"

#include "platform/program_state.h"

tBellCrankFormStates BellCrankFormStates;
[[maybe_unused]] const bool kBellCrankFormStatesRegistered =
    platform::RegisterProgramState([] { BellCrankFormStates.Reset(); });
