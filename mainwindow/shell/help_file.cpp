/*
 * Finds the help file, reads topics from it and words the messages for what went wrong.
 * ScanHelpFile does the reading for both lookups: it walks the whole file, asks one callback at
 * each key line whether the topic is wanted and passes the lines of wanted topics to the other.
 * Because a fault may turn up after lines have been handed over, both callers look at the scan's
 * status at the end and drop what they gathered unless the file was good.
 */
#include "mainwindow/shell/help_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>

#include "core/text_file.h"
#include "platform/messages.h"

namespace {

// Far beyond any help text: a larger file is not ours.
constexpr std::uintmax_t kLargestHelpFile = 8u << 20;

// Strips spaces but not tabs. The result is a view into the same characters, so it lasts only as
// long as they do.
std::string_view WithoutTrailingBlanks(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// Tells three cases apart: isKey false is ordinary text, isKey with a key is a topic's start, and
// isKey with an empty key is a fault that ends the scan.
struct tKeyLine {
  bool isKey = false;
  std::string_view key;  // without trailing blanks; empty when the key line is wrong
};

// A '[' in the first column makes a key line, so topic text can not begin with one. "[1801 ]  "
// gives the key "1801"; "[1801", "[]" and a key of 14 characters give an empty key.
tKeyLine ReadKeyLine(std::string_view line) {
  if (line.empty() || line.front() != '[') return {};
  const std::string_view trimmed = WithoutTrailingBlanks(line);
  if (trimmed.size() < 2 || trimmed.back() != ']') return {true, {}};
  std::string_view key = WithoutTrailingBlanks(trimmed.substr(1, trimmed.size() - 2));
  if (key.size() > kHelpKeyLength || key.find_first_of("[]") != std::string_view::npos) key = {};
  return {true, key};
}

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// The default status lets the scan return {} for a file that is missing or can not be opened.
struct tScan {
  tHelpStatus Status = tHelpStatus::FileMissing;  // Found: the file reads
  std::string Problem;
};

// A fault of the whole file names no line.
tScan Damaged(const std::string& what, std::size_t lineNumber = 0) {
  return {tHelpStatus::FileDamaged, lineNumber == 0 ? what : what + " (line " + std::to_string(lineNumber) + ")"};
}

// Reads the file once and checks every line; each line of a topic that `wanted` asks for
// (by the key of its topic) goes to `take`. What `take` was given is void unless the file
// reads.
tScan ScanHelpFile(const std::string& fileName, const std::function<bool(std::string_view key)>& wanted,
                   const std::function<void(std::string_view key, std::string_view line)>& take) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(fileName, error)) return {};
  // With an error code these calls report a failure instead of throwing, so a file that disappears
  // after the first test still counts as missing.
  const std::uintmax_t size = std::filesystem::file_size(fileName, error);
  std::ifstream file(fileName, std::ios::binary);
  if (error || !file) return {};
  // Tested before the buffer is made, so the size of the file can not force a huge allocation.
  if (size > kLargestHelpFile)
    return Damaged("it is larger than " + BoundText(kLargestHelpFile) + ", the most a help file holds");
  std::string text(static_cast<std::size_t>(size), '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Cut to what was really read: if the file shrank meanwhile, the zeros left at the end would be
  // taken for binary content below.
  text.resize(static_cast<std::size_t>(file.gcount()));
  // The lines and keys given to the callbacks are views into text, which ends with this call, so a
  // callback must copy what it keeps.
  std::string_view rest = text;
  // As some editors save it: the mark is not part of the first line.
  if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());
  if (const auto nul = rest.find('\0'); nul != std::string_view::npos) {
    const auto before = rest.substr(0, nul);
    return Damaged("the file is not a text file", 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')));
  }
  if (rest.empty()) return Damaged("the file is empty");

  std::size_t lineNumber = 0;
  std::string_view topic;
  bool inTopic = false, taking = false;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // A last line without a line end has end == npos; it is still read whole and the rest becomes
    // empty, which ends the loop.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    ++lineNumber;
    // The file is opened as binary, so a Windows line end still has its '\r' here; left on, it
    // would spoil the comparison with the header.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (lineNumber == 1) {
      if (line != kHelpFileHeader) return Damaged("its first line is not \"" + std::string(kHelpFileHeader) + "\"", 1);
      continue;
    }
    const tKeyLine keyLine = ReadKeyLine(line);
    if (keyLine.isKey) {
      if (keyLine.key.empty()) return Damaged("a topic key line that does not read", lineNumber);
      inTopic = true;
      topic = keyLine.key;
      // Asked once for each key line, in file order; the answer holds until the next key line.
      // Lines of unwanted topics still go through the checks.
      taking = wanted(topic);
      continue;
    }
    if (!inTopic) {
      if (!IsBlank(line)) return Damaged("text before the first topic", lineNumber);
      continue;
    }
    if (taking) take(topic, line);
  }
  // A file with nothing but the header also ends here: it reads well and simply has no topics.
  return {tHelpStatus::Found, {}};
}

// The blank lines that part one topic from the next are not the topic's.
void DropTrailingBlankLines(std::vector<std::string>& lines) {
  while (!lines.empty() && IsBlank(lines.back())) lines.pop_back();
}

}  // namespace

tHelpTopic ReadHelpTopic(const std::string& fileName, const std::string& topic) {
  tHelpTopic result;
  bool seen = false, taking = false;
  // Only the first topic of the key is taken.
  const tScan scan = ScanHelpFile(
      fileName,
      [&](std::string_view key) {
        // For a key that occurs twice, the first makes taking and seen true; at the second, seen
        // is already true, so its lines are left out.
        taking = !seen && key == topic;
        seen = seen || taking;
        return taking;
      },
      [&](std::string_view, std::string_view line) { result.Lines.emplace_back(line); });
  result.Problem = scan.Problem;
  DropTrailingBlankLines(result.Lines);
  // A fault of the file comes before a missing topic: if the scan stopped early, the topic may
  // stand further down.
  if (scan.Status != tHelpStatus::Found) result.Status = scan.Status;
  else if (!seen) result.Status = tHelpStatus::TopicMissing;
  else result.Status = result.Lines.empty() ? tHelpStatus::TopicEmpty : tHelpStatus::Found;
  // Lines may have been gathered before a later line proved the file damaged.
  if (result.Status != tHelpStatus::Found) result.Lines.clear();
  return result;
}

std::map<std::string, std::vector<std::string>> ReadHelpTopics(const std::string& fileName, tHelpStatus& status,
                                                              std::string& problem) {
  std::map<std::string, std::vector<std::string>> topics;
  // Points at the lines of the current topic. Elements of a std::map stay in place when others are
  // added, so the pointer holds; it is null for a repeated key, but then the false returned below
  // keeps the line callback from running.
  std::vector<std::string>* taking = nullptr;
  const tScan scan = ScanHelpFile(
      fileName,
      [&](std::string_view key) {
        const auto [topic, first] = topics.try_emplace(std::string(key));
        taking = first ? &topic->second : nullptr;
        return first;
      },
      [&](std::string_view, std::string_view line) { taking->emplace_back(line); });
  status = scan.Status;
  problem = scan.Problem;
  if (status != tHelpStatus::Found) return {};
  // A topic with nothing but blank lines stays in the map with no lines.
  for (auto& [key, lines] : topics) DropTrailingBlankLines(lines);
  return topics;
}

std::string HelpProblemText(const tHelpTopic& result, const std::string& fileName, const std::string& topic) {
  const std::string notShown = "Help topic " + topic + " can not be shown.";
  switch (result.Status) {
    case tHelpStatus::Found: return "";
    case tHelpStatus::TopicMissing: return topic + " not found in " + fileName;
    case tHelpStatus::TopicEmpty: return "Help topic " + topic + " has no text in " + fileName;
    case tHelpStatus::FileMissing: return platform::Lines({"Can not find Help file \"" + fileName + "\"", notShown});
    case tHelpStatus::FileDamaged:
      // Problem is used for a damaged file alone, since the other cases are told by names only.
      return platform::Lines({"The Help file \"" + fileName + "\" is damaged: " + result.Problem, notShown});
  }
  return "";
}

std::vector<std::string> HelpScreenLines(const std::string& topic, const std::vector<std::string>& lines) {
  std::vector<std::string> shown{"   Help Screen for " + topic, ""};
  shown.insert(shown.end(), lines.begin(), lines.end());
  return shown;
}

std::string HelpFilePath(const std::string& programDir, const std::string& settingsFile) {
  const std::filesystem::path beside = std::filesystem::path(programDir) / kHelpFileName;
  const std::filesystem::path settingsFolder = std::filesystem::path(settingsFile).parent_path() / kHelpFileName;
  std::error_code error;
  // The first place that has the file wins, so a copy beside the program hides one in the settings
  // folder. With an error code, a place that can not be examined counts as not having it.
  for (const auto& candidate : {beside, settingsFolder})
    if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
  return beside.string();
}
