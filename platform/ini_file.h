#pragma once
// The settings file: a plain INI file of [sections] and key=value lines. Every call
// opens the file and closes it again. Section and key names compare without regard to
// letter case; values are taken without the blanks around them. A missing or unreadable
// file, or a missing key, gives the caller's default.
//
// Writing changes only the lines it concerns: every other line, junk included, is
// written back as it stood. The new file replaces the old in one rename, so a failed
// write leaves the old one whole, and a file that exists but cannot be read is never
// overwritten. A file beyond the settings file's bound (1 MB, 10,000 lines) is neither
// read nor written, and no write takes a file past it; a UTF-8 byte-order mark before the first section is skipped when
// reading and kept when writing.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// One key=value line of a section, to be stored.
struct IniEntry {
  std::string Section, Key, Value;
};

class IniFile {
public:
  explicit IniFile(std::string path) : path_(std::move(path)) {}
  const std::string& Path() const { return path_; }

  std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
  // A decimal integer; anything else gives the default.
  std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) const;
  // An integer (0 is false, any other true) or the words true and false.
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

  // Every key=value line of the section, in the file's order (empty for a missing
  // section or a file that cannot be read).
  std::vector<std::pair<std::string, std::string>> ReadSection(std::string_view section) const;

  // False when the value could not be stored. Line breaks in a value become blanks;
  // a section or key that would break the file's lines is refused.
  bool WriteString(std::string_view section, std::string_view key, std::string_view value) const;
  // Stores every entry in one replacement of the file: all of them, or (false, errno
  // telling why where the system said so) none. A file the entries would take past the
  // bound is left as it was (errno EFBIG).
  bool WriteStrings(std::span<const IniEntry> entries) const;
  bool WriteInteger(std::string_view section, std::string_view key, std::int32_t value) const;
  bool WriteBool(std::string_view section, std::string_view key, bool value) const;  // "1" or "0"

  // Why the file is neither read nor written, in one message naming it and its bound;
  // "" when it is within the bound (or missing).
  std::string Refusal() const;
  // The bound as the messages give it: "1 MB or 10,000 lines".
  static std::string BoundText();

private:
  std::string path_;
};

}  // namespace platform
