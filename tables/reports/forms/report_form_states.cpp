#include "tables/reports/forms/report_form_states.h"

#include <algorithm>
#include <string_view>

#include "mainwindow/state/program_settings.h"
#include "platform/program_state.h"

tReportFormStates ReportFormStates;
[[maybe_unused]] const bool kReportFormStatesRegistered =
    platform::RegisterProgramState([] { ReportFormStates.Reset(); });

std::string& SettingsFormState(const char* key) {
  const auto found = std::ranges::find(kFormStateKeys, std::string_view(key));
  return MainWindowSettings.FormState.at(static_cast<std::size_t>(found - kFormStateKeys.begin()));
}
