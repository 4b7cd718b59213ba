/*
 * Holds the window's one shared state and registers its program-wide reset.
 */
#include "views/render_window_state.h"

#include "platform/program_state.h"

tRenderWindowState RenderWindowState;

namespace {
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { RenderWindowState.Reset(); });
}  // namespace
