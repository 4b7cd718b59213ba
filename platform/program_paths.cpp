/*
 * Settles where the settings file lives: a path set by the caller wins, and otherwise the
 * executable's path, read from /proc, yields one beside the program or in the user's configuration
 * folder. The automatic choice is worked out once, when first needed, and kept for the run, while
 * the override is looked at on every call.
 */
#include "platform/program_paths.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

std::string& OverriddenPath() {
  static std::string path;
  return path;
}

std::filesystem::path ConfigHome() {
  // A relative or empty value is passed over, and the home folder decides instead.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/') return config;
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* user = ::getpwuid(::getuid());
    home = user ? user->pw_dir : "/tmp";
  }
  return std::filesystem::path(home) / ".config";
}

}  // namespace

std::string ProgramFilePath() {
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

std::string SettingsFilePathFor(const std::string& programPath) {
  std::filesystem::path beside = programPath.empty() ? std::string("zaririz") : programPath;
  // /opt/app/tool.bin gives /opt/app/tool.INI; an empty program path gives zaririz.INI, which goes
  // to the configuration folder.
  beside.replace_extension(".INI");
  const std::string folder = beside.has_parent_path() ? beside.parent_path().string() : ".";
  if (!programPath.empty() && ::access(folder.c_str(), W_OK) == 0) return beside.string();
  const auto configFolder = ConfigHome() / "ZarIriz";
  std::error_code ignored;
  std::filesystem::create_directories(configFolder, ignored);
  return (configFolder / beside.filename()).string();
}

std::string SettingsFilePath() {
  if (!OverriddenPath().empty()) return OverriddenPath();
  static const std::string automatic = SettingsFilePathFor(ProgramFilePath());
  return automatic;
}

void SetSettingsFilePath(std::string path) { OverriddenPath() = std::move(path); }

}  // namespace platform
