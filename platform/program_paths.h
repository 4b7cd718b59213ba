#pragma once
// Where the program and its settings file are.

#include <string>

namespace platform {

// Full path of the running executable ("" when the system does not tell).
std::string ProgramFilePath();

// The settings file for a program: the program's path with its extension replaced by
// ".INI" when the program's folder is writable, else $XDG_CONFIG_HOME/ZarIriz/ (by
// default ~/.config/ZarIriz/) with the same file name; that folder is created.
std::string SettingsFilePathFor(const std::string& programPath);

// The settings file of this program, or the one set by SetSettingsFilePath.
std::string SettingsFilePath();
// Points the settings file elsewhere (tests); an empty path restores the automatic choice.
void SetSettingsFilePath(std::string path);

}  // namespace platform
