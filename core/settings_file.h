#pragma once
// The program's settings, section "Constants" of the settings file (see
// platform::SettingsFilePath). Each call opens and closes the file; a missing key, or
// a file that cannot be read, gives the default. Writes return false when they failed;
// nothing is shown.

#include <cstdint>
#include <string>

inline constexpr const char* kSettingsSection = "Constants";

std::string ReadIniString(const std::string& key, const std::string& defaultValue);
bool WriteIniString(const std::string& key, const std::string& value);
bool ReadIniBool(const std::string& key, bool defaultValue);
bool WriteIniBool(const std::string& key, bool value);
std::int32_t ReadIniInteger(const std::string& key, std::int32_t defaultValue);
// Says, in one message, why the settings file is neither read nor written (it is
// beyond its bound); true when it is.
bool SayIfSettingsFileRefused();
bool WriteIniInteger(const std::string& key, std::int32_t value);
