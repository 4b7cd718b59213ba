/*
 * Holds the one program-wide settings object and registers its reset to start values.
 */
#include "mainwindow/maps/map_analysis_settings.h"

#include "platform/program_state.h"

tMapAnalysisSettings MapAnalysisSettings;
[[maybe_unused]] static const bool registered =
    platform::RegisterProgramState([] { MapAnalysisSettings.Reset(); });
