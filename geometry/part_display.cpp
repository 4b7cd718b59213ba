#include "geometry/part_display.h"

#include "platform/program_state.h"

tPartDisplayOptions PartDisplayOptions;

namespace {

[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { PartDisplayOptions.Reset(); });

}  // namespace
