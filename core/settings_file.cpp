/*
 * Passes each read and write to a newly built IniFile under the one settings section, so no call
 * depends on an earlier one.
 */
#include "core/settings_file.h"

#include "platform/ini_file.h"
#include "platform/messages.h"
#include "platform/program_paths.h"

namespace {
// The path is asked for on every call and nothing is cached, so a value written by one call is
// looked up in the file by the next.
platform::IniFile Settings() { return platform::IniFile(platform::SettingsFilePath()); }
}  // namespace

std::string ReadIniString(const std::string& key, const std::string& defaultValue) {
  return Settings().ReadString(kSettingsSection, key, defaultValue);
}
bool WriteIniString(const std::string& key, const std::string& value) {
  return Settings().WriteString(kSettingsSection, key, value);
}
bool ReadIniBool(const std::string& key, bool defaultValue) {
  return Settings().ReadBool(kSettingsSection, key, defaultValue);
}
bool WriteIniBool(const std::string& key, bool value) { return Settings().WriteBool(kSettingsSection, key, value); }
std::int32_t ReadIniInteger(const std::string& key, std::int32_t defaultValue) {
  return Settings().ReadInteger(kSettingsSection, key, defaultValue);
}
bool WriteIniInteger(const std::string& key, std::int32_t value) {
  return Settings().WriteInteger(kSettingsSection, key, value);
}

bool SayIfSettingsFileRefused() {
  // An empty text means the file is not refused; the same text decides both the message and the
  // answer.
  const std::string refusal = Settings().Refusal();
  if (!refusal.empty()) platform::ShowMessage(refusal, platform::MessageKind::Warning);
  return !refusal.empty();
}
