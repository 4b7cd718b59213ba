/*
 * Defines the shared window states and registers their reset with the program's state.
 */
#include "tables/reports/forms/report_form_states.h"

#include "platform/program_state.h"

tReportFormStates ReportFormStates;
[[maybe_unused]] const bool kReportFormStatesRegistered =
    platform::RegisterProgramState([] { ReportFormStates.Reset(); });
