#include "platform/ini_file.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <optional>
#include <vector>

#include "platform/file_replacement.h"
#include "platform/messages.h"

namespace platform {
namespace {

constexpr std::string_view kBlanks = " \t";
// The settings hold some 150 keys and fifteen recent-file lists of nine names, a few
// tens of kilobytes: 1 MB or 10,000 lines is beyond any. A larger file is damaged; it is
// neither read (its keys give their defaults) nor written over. A write that would take a
// file past the bound is not made either: the file keeps what it held and every later
// start still reads it.
constexpr std::uint64_t kLargestSettingsFile = 1 << 20;
constexpr std::size_t kMostSettingsLines = 10000;
// As core/text_file.h has it (this layer reads no text files through it).
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The name of a "[section]" line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trimmed(line);
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  const auto close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trimmed(line.substr(1, close - 1));
}

// Splits a "key=value" line; comments and lines without "=" are not entries.
bool SplitEntry(std::string_view line, std::string_view& key, std::string_view& value) {
  const std::string_view content = Trimmed(line);
  if (content.empty() || content.front() == ';' || content.front() == '#' || content.front() == '[') return false;
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  key = Trimmed(line.substr(0, equals));
  value = Trimmed(line.substr(equals + 1));
  return !key.empty();
}

struct IniText {
  std::vector<std::string> lines;
  std::string lineEnd = "\r\n";
  bool byteOrderMark = false;  // kept for the next write, as the user's editor saved it
};

enum class LoadResult { Read, Unreadable, TooLarge, TooManyLines };

// Reads the whole file, up to its bound. A missing file is an empty one. An unreadable
// file leaves errno telling why.
LoadResult ReadBytes(const std::string& path, std::string& bytes) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return errno == ENOENT ? LoadResult::Read : LoadResult::Unreadable;
  int error = 0;
  struct stat status{};
  LoadResult result = LoadResult::Read;
  if (::fstat(descriptor, &status) != 0) {
    error = errno;
    result = LoadResult::Unreadable;
  } else if (!S_ISREG(status.st_mode)) {
    error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    result = LoadResult::Unreadable;
  }
  if (result == LoadResult::Read && static_cast<std::uint64_t>(status.st_size) > kLargestSettingsFile)
    result = LoadResult::TooLarge;
  char buffer[8192];
  while (result == LoadResult::Read) {
    const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      if (count < 0) {
        error = errno;
        result = LoadResult::Unreadable;
      }
      break;
    }
    bytes.append(buffer, static_cast<std::size_t>(count));
    // A file that grew beyond the bound since it was opened stops there too.
    if (bytes.size() > kLargestSettingsFile) result = LoadResult::TooLarge;
  }
  ::close(descriptor);
  if (result != LoadResult::Read) bytes.clear();
  if (result == LoadResult::Unreadable) errno = error;
  return result;
}

LoadResult Load(const std::string& path, IniText& text) {
  std::string bytes;
  if (const LoadResult result = ReadBytes(path, bytes); result != LoadResult::Read) return result;
  if (std::string_view(bytes).starts_with(kByteOrderMark)) {
    text.byteOrderMark = true;
    bytes.erase(0, kByteOrderMark.size());
  }
  if (!bytes.empty() && bytes.find("\r\n") == std::string::npos && bytes.find('\n') != std::string::npos)
    text.lineEnd = "\n";
  std::size_t start = 0;
  while (start < bytes.size()) {
    if (text.lines.size() >= kMostSettingsLines) {
      text.lines.clear();
      return LoadResult::TooManyLines;
    }
    auto end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    text.lines.push_back(std::move(line));
    start = end + 1;
  }
  return LoadResult::Read;
}

std::optional<std::string> Find(const std::string& path, std::string_view section, std::string_view key) {
  IniText text;
  if (Load(path, text) != LoadResult::Read) return std::nullopt;
  bool inSection = false;
  for (const auto& line : text.lines) {
    if (const auto name = SectionName(line)) {
      inSection = SameName(*name, section);
      continue;
    }
    std::string_view entryKey, value;
    if (inSection && SplitEntry(line, entryKey, value) && SameName(entryKey, key)) return std::string(value);
  }
  return std::nullopt;
}

bool SafeName(std::string_view name, bool isSection) {
  name = Trimmed(name);
  if (name.empty() || name.find_first_of("\r\n") != std::string_view::npos) return false;
  if (isSection) return name.find(']') == std::string_view::npos;
  return name.find('=') == std::string_view::npos && name.front() != '[' && name.front() != ';' && name.front() != '#';
}

}  // namespace

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const {
  const auto value = Find(path_, section, key);
  return value ? *value : std::string(defaultValue);
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) const {
  const auto value = Find(path_, section, key);
  if (!value) return defaultValue;
  std::string_view digits = *value;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  std::int32_t number = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (result.ec != std::errc() || result.ptr != digits.data() + digits.size() || digits.empty()) return defaultValue;
  return number;
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
  const auto value = Find(path_, section, key);
  if (!value) return defaultValue;
  if (SameName(*value, "true")) return true;
  if (SameName(*value, "false")) return false;
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

namespace {

// Puts the entry into the text: its key's line in its section replaced, or added after the
// section's last entry, or the section added at the end.
void Put(IniText& text, std::string_view section, std::string_view key, std::string_view value) {
  section = Trimmed(section);
  key = Trimmed(key);
  std::string cleanValue(value);
  for (char& c : cleanValue)
    if (c == '\r' || c == '\n') c = ' ';
  const std::string entry = std::string(key) + "=" + cleanValue;

  // Replace the key's line in its section, or add it after the section's last entry,
  // or add the section at the end.
  std::optional<std::size_t> sectionLine;
  std::size_t lastContent = 0;
  bool replaced = false;
  for (std::size_t i = 0; i < text.lines.size() && !replaced; ++i) {
    if (const auto name = SectionName(text.lines[i])) {
      if (sectionLine) break;  // the end of our section
      if (SameName(*name, section)) sectionLine = lastContent = i;
      continue;
    }
    if (!sectionLine) continue;
    std::string_view entryKey, entryValue;
    if (SplitEntry(text.lines[i], entryKey, entryValue) && SameName(entryKey, key)) {
      text.lines[i] = std::string(entryKey) + "=" + cleanValue;
      replaced = true;
    } else if (!Trimmed(text.lines[i]).empty()) {
      lastContent = i;
    }
  }
  if (!sectionLine) {
    if (!text.lines.empty() && !Trimmed(text.lines.back()).empty()) text.lines.emplace_back();
    text.lines.push_back("[" + std::string(section) + "]");
    text.lines.push_back(entry);
  } else if (!replaced) {
    text.lines.insert(text.lines.begin() + static_cast<std::ptrdiff_t>(lastContent + 1), entry);
  }
}

}  // namespace

bool IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) const {
  const IniEntry entry{std::string(section), std::string(key), std::string(value)};
  return WriteStrings(std::span<const IniEntry>(&entry, 1));
}

bool IniFile::WriteStrings(std::span<const IniEntry> entries) const {
  for (const IniEntry& entry : entries) {
    if (!SafeName(entry.Section, true) || !SafeName(entry.Key, false)) {
      errno = EINVAL;
      return false;
    }
  }
  IniText text;
  // Never replace a file that could not be read.
  switch (Load(path_, text)) {
    case LoadResult::Read: break;
    case LoadResult::Unreadable: return false;
    case LoadResult::TooLarge: errno = EFBIG; return false;
    case LoadResult::TooManyLines: errno = EFBIG; return false;
  }
  for (const IniEntry& entry : entries) Put(text, entry.Section, entry.Key, entry.Value);
  std::string bytes(text.byteOrderMark ? kByteOrderMark : "");
  for (const auto& line : text.lines) bytes += line + text.lineEnd;
  if (bytes.size() > kLargestSettingsFile || text.lines.size() > kMostSettingsLines) {
    errno = EFBIG;
    return false;
  }
  return ReplaceFileContents(path_, bytes, /*durable=*/false);
}

std::vector<std::pair<std::string, std::string>> IniFile::ReadSection(std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> entries;
  IniText text;
  if (Load(path_, text) != LoadResult::Read) return entries;
  bool inSection = false;
  for (const auto& line : text.lines) {
    if (const auto name = SectionName(line)) {
      inSection = SameName(*name, section);
      continue;
    }
    std::string_view key, value;
    if (inSection && SplitEntry(line, key, value)) entries.emplace_back(std::string(key), std::string(value));
  }
  return entries;
}

std::string IniFile::BoundText() {
  return std::to_string(kLargestSettingsFile >> 20) + " MB or " + std::to_string(kMostSettingsLines / 1000) +
         ",000 lines";
}

std::string IniFile::Refusal() const {
  IniText text;
  const LoadResult result = Load(path_, text);
  if (result != LoadResult::TooLarge && result != LoadResult::TooManyLines) return "";
  const std::string beyond = result == LoadResult::TooLarge
                                 ? "is larger than " + std::to_string(kLargestSettingsFile >> 20) + " MB"
                                 : "has more than " + std::to_string(kMostSettingsLines) + " lines";
  return Lines({"The settings file \"" + path_ + "\" " + beyond + ", the most a settings file holds.",
                "It is not read, and the settings of this run are not saved into it."});
}

bool IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) const {
  return WriteString(section, key, std::to_string(value));
}

bool IniFile::WriteBool(std::string_view section, std::string_view key, bool value) const {
  return WriteString(section, key, value ? "1" : "0");
}

}  // namespace platform
