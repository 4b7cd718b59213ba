/*
 * Holds the shared sketch settings and splits option numbers: 125 gives level 3, colour 5;
 * negatives give zeros.
 */
#include "views/sketch_settings.h"

#include "platform/program_state.h"

tSketchSettings SketchSettings;

namespace {
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { SketchSettings.Reset(); });
}  // namespace

tSketchItem tSketchItem::FromOption(std::int32_t value) {
  if (value < 0) return {};
  return {value / 40, value % 40};
}
