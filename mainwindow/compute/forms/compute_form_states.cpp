/*
 * Defines the one shared state object and registers its reset at program start-up.
 */
#include "mainwindow/compute/forms/compute_form_states.h"

#include "platform/program_state.h"

tComputeFormStates ComputeFormStates;
[[maybe_unused]] const bool kComputeFormStatesRegistered =
    platform::RegisterProgramState([] { ComputeFormStates.Reset(); });
