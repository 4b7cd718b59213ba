#include "dataanalysis/zep_settings.h"

#include <cmath>

#include "core/numeric_text.h"
#include "core/text_routines.h"
#include "dataanalysis/analysis_state.h"
#include "platform/ini_file.h"
#include "platform/messages.h"
#include "platform/program_paths.h"

namespace {

constexpr const char* kWelcomeKey = "ZEPwelcome";

platform::IniFile Settings() { return platform::IniFile(platform::SettingsFilePath()); }

// The next item of the row: leading blanks go, then the text up to the next blank.
std::string NextItem(std::string& row) {
  while (row.size() >= 2 && row.front() == ' ') row.erase(0, 1);
  const std::size_t blank = row.find(' ');
  std::string item = row.substr(0, blank);
  row = blank == std::string::npos ? std::string() : row.substr(blank + 1);
  return item;
}

// The largest size of a limit the axes and the data box can show: the window writes its
// numbers with their whole digits in ten characters. Beyond it an axis would have steps too
// fine to tell apart at the limit's size, or labels no box holds.
constexpr double kLargestLimit = 1e10;

// The next item as a limit the variable's axis can show; one beyond them is said with the
// items that do not read, and the limit stays as it was.
void TakeLimit(std::string& row, double& limit, const std::string& name, std::vector<std::string>& bad) {
  double value = 0.0;
  if (!DecodeFloat(row, value, bad)) return;
  if (std::fabs(value) < kLargestLimit) limit = value;
  else
    bad.push_back("DERuvir the limit " + GeneralRealText(value, 6) + " of " + name +
                  " is beyond what the window can show");
}

void ReadVariableRow(tPlotControlRecord& record, std::int32_t index, std::string row, std::vector<std::string>& bad) {
  if (DecodeInteger(row, bad) != index) return;
  const auto take = [&](std::int32_t& field) {
    if (const std::int32_t n = DecodeInteger(row, bad); n >= 0) field = n;
  };
  take(record.Plot_Selection);
  take(record.Plot_Color[1]);
  take(record.Plot_Color[2]);
  if (const std::int32_t use = DecodeInteger(row, bad); use >= 0) record.Use_Custom = use >= 1;
  TakeLimit(row, record.Custom_Min, record.Name, bad);
  TakeLimit(row, record.Custom_Max, record.Name, bad);
  take(record.Size_Param);
}

}  // namespace

std::int32_t DecodeInteger(std::string& row, std::vector<std::string>& bad) {
  if (row.empty()) return -1;
  const std::string item = NextItem(row);
  std::int32_t value = 0;
  if (item.empty()) return -1;
  if (TextToInteger(item, value)) return value;
  bad.push_back("DERuvir DecodeInteger problem with ShortStr" + Quoted(item));
  return -1;
}

bool DecodeFloat(std::string& row, double& value, std::vector<std::string>& bad) {
  if (row.empty()) return false;
  const std::string item = NextItem(row);
  if (item.empty()) return false;
  if (TextToReal(item, value)) return true;
  bad.push_back("DERuvir DecodeFloat problem with ShortStr=" + Quoted(item));
  return false;
}

void ReadSettings() {
  tAnalysisState& st = AnalysisState;
  const platform::IniFile ini = Settings();
  const std::string& section = st.Window.ProgramName;
  const std::string welcome = ini.ReadString(section, kWelcomeKey, "");
  st.Window.ShowWelcome = welcome.empty() || welcome.find("DoZEPwelcome") != std::string::npos;
  std::vector<std::string> bad;
  tAnalysisVariables& variables = st.Variables;
  for (std::int32_t i = 0; i <= variables.VarLast; ++i) {
    tPlotControlRecord* record = variables.Record(i);
    if (!record) break;
    const std::string row = ini.ReadString(section, record->Name, "");
    if (!row.empty()) ReadVariableRow(*record, i, row, bad);
  }
  if (!bad.empty()) platform::ShowMessage(platform::Lines(bad), platform::MessageKind::Warning);
}

void WriteWelcomeSetting() {
  Settings().WriteString(AnalysisState.Window.ProgramName, kWelcomeKey,
                         AnalysisState.Window.ShowWelcome ? "DoZEPwelcome" : "QuietOpen");
}
