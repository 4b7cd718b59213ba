/*
 * Defines the one shared main window state and registers its reset with the program state.
 */
#include "mainwindow/main_window_state.h"

#include "platform/program_state.h"

tMainWindowState MainWindowState;
[[maybe_unused]] static const bool registered = platform::RegisterProgramState([] { MainWindowState.Reset(); });

void tMainWindowState::Reset() {
  for (auto& slot : GeometryArray) slot.Done();
  for (auto& slot : RearGeometryArray) slot.Done();
  Path = tPathData{};
  Map.reset();
  // Assigns the base part only, leaving the members handled above alone.
  static_cast<tMainWindowValues&>(*this) = tMainWindowValues{};
}
