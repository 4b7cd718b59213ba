/*
 * Defines the shared map settings and registers their Reset as program state.
 */
#include "dataanalysis/map_settings.h"

#include "platform/program_state.h"

tAnalysisMapSettings AnalysisMapSettings;

namespace {
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { AnalysisMapSettings.Reset(); });
}
