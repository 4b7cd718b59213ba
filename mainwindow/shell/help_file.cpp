#include "mainwindow/shell/help_file.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "core/text_file.h"

namespace {

// Far beyond any help text: a larger file is not ours.
constexpr std::uintmax_t kLargestHelpFile = 8u << 20;

std::string WithoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

struct tKeyLine {
  bool isKey = false;
  std::string key;  // without trailing blanks; empty when the key line is wrong
};

tKeyLine ReadKeyLine(const std::string& line) {
  if (line.empty() || line.front() != '[') return {};
  const std::string trimmed = WithoutTrailingBlanks(line);
  if (trimmed.size() < 2 || trimmed.back() != ']') return {true, ""};
  std::string key = WithoutTrailingBlanks(trimmed.substr(1, trimmed.size() - 2));
  if (key.size() > kHelpKeyLength || key.find_first_of("[]") != std::string::npos) key.clear();
  return {true, key};
}

bool IsBlank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

tHelpTopic Damaged(const std::string& what, std::size_t lineNumber) {
  tHelpTopic result;
  result.Status = tHelpStatus::FileDamaged;
  result.Problem = what + " (line " + std::to_string(lineNumber) + ")";
  return result;
}

}  // namespace

tHelpTopic ReadHelpTopic(const std::string& fileName, const std::string& topic) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(fileName, error)) return {};
  const std::uintmax_t size = std::filesystem::file_size(fileName, error);
  std::ifstream file(fileName, std::ios::binary);
  if (error || !file) return {};
  if (size > kLargestHelpFile)
    return Damaged("it is larger than " + BoundText(kLargestHelpFile) + ", the most a help file holds", 1);
  std::stringstream whole;
  whole << file.rdbuf();
  std::string text = whole.str();
  // As some editors save it: the mark is not part of the first line.
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  if (text.find('\0') != std::string::npos) return Damaged("the file is not a text file", 1);

  std::istringstream lines(text);
  std::string line;
  std::size_t lineNumber = 0;
  std::optional<std::vector<std::string>> found;
  bool inTopic = false, collecting = false;
  while (std::getline(lines, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (lineNumber == 1) {
      if (line != kHelpFileHeader) return Damaged("its first line is not \"" + std::string(kHelpFileHeader) + "\"", 1);
      continue;
    }
    const tKeyLine keyLine = ReadKeyLine(line);
    if (keyLine.isKey) {
      if (keyLine.key.empty()) return Damaged("a topic key line that does not read", lineNumber);
      inTopic = true;
      collecting = !found && keyLine.key == topic;
      if (collecting) found.emplace();
      continue;
    }
    if (!inTopic) {
      if (!IsBlank(line)) return Damaged("text before the first topic", lineNumber);
      continue;
    }
    if (collecting) found->push_back(line);
  }
  if (lineNumber == 0) return Damaged("the file is empty", 1);
  tHelpTopic result;
  if (!found) {
    result.Status = tHelpStatus::TopicMissing;
    return result;
  }
  // The blank lines that part one topic from the next are not the topic's.
  while (!found->empty() && IsBlank(found->back())) found->pop_back();
  result.Status = tHelpStatus::Found;
  result.Lines = std::move(*found);
  return result;
}

std::string HelpProblemText(const tHelpTopic& result, const std::string& fileName, const std::string& topic) {
  switch (result.Status) {
    case tHelpStatus::Found: return "";
    case tHelpStatus::TopicMissing: return topic + " not found in " + fileName;
    case tHelpStatus::FileMissing: return "Can not find Help file \"" + fileName + "\"";
    case tHelpStatus::FileDamaged: return "The Help file \"" + fileName + "\" is damaged: " + result.Problem;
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
  for (const auto& candidate : {beside, settingsFolder})
    if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
  return beside.string();
}
