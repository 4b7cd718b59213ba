/*
 * Defines the state the tools share and registers its reset during static initialisation.
 */
#include "mainwindow/tools/tools_state.h"

#include "platform/program_state.h"

tToolsState ToolsState;
[[maybe_unused]] const bool kToolsStateRegistered = platform::RegisterProgramState([] { ToolsState.Reset(); });
