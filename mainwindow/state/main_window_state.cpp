/*
 * Defines the shared state object and registers its Reset with the platform's program-state list.
 */
#include "mainwindow/state/main_window_state.h"

#include "geometry/display_options.h"
#include "platform/program_state.h"

tMainWindowState MainWindowState;
[[maybe_unused]] static const bool registered = platform::RegisterProgramState([] { MainWindowState.Reset(); });

void tMainWindowState::Reset() {
  for (auto& slot : GeometryArray) slot.Done();
  for (auto& slot : RearGeometryArray) slot.Done();
  Path = tPathData{};
  Map.reset();
  // Assigns the base part only, which is why the file slots, path and map are cleared separately
  // above.
  static_cast<tMainWindowValues&>(*this) = tMainWindowValues{};
}

bool FileShown(int n) {
  // The range tests must come first: n = 0 would turn into a huge index.
  return n >= 1 && n <= MaxGeoFiles && DisplayOptions.GeoDisplayOptions.Data[static_cast<std::size_t>(n - 1)].On;
}
