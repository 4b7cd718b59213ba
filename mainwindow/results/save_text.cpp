/*
 * The steps share no state: InsertSeparators returns a changed copy of one line, both count texts
 * go through CountCharacter, and SaveTextFile writes the lines as given, so separators must be
 * inserted before saving.
 */
#include "mainwindow/results/save_text.h"

#include <algorithm>

#include "core/save_file_steps.h"
#include "platform/messages.h"

namespace {

bool IsSeparator(char c) { return c == ',' || c == '\t'; }

}  // namespace

std::string InsertSeparators(const std::string& line, char separator) {
  std::string result = line;
  // An empty or all-blank line gives npos here and comes back unchanged.
  std::size_t at = result.find_first_not_of(' ');
  while (at != std::string::npos) {
    const std::size_t blank = result.find(' ', at);
    // A last column that reaches the end of the line gets no separator, but a trailing blank
    // becomes one.
    if (blank == std::string::npos) break;
    // Blanks that follow a separator already are padding: a second pass changes nothing.
    if (!IsSeparator(result[blank - 1])) result[blank] = separator;
    // With a comma, "12  5" becomes "12, 5": the search resumes at the 5.
    at = result.find_first_not_of(' ', blank + 1);
  }
  return result;
}

int CountCharacter(const std::vector<std::string>& lines, char character) {
  int count = 0;
  for (const std::string& line : lines) count += static_cast<int>(std::count(line.begin(), line.end(), character));
  return count;
}

std::string CommaCountText(const std::vector<std::string>& lines) {
  return "Number of commas " + std::to_string(CountCharacter(lines, ','));
}

std::string TabCountText(const std::vector<std::string>& lines) {
  return "Number of tabs " + std::to_string(CountCharacter(lines, '\t'));
}

bool SaveTextFile(const std::string& fileName, const std::vector<std::string>& lines) {
  tCheckedTextFile file(fileName, {"Rewrite", "CloseFile"});
  if (!file.Created()) {
    platform::ShowMessage("SaveTextFile could not find the ASCII file \"" + fileName + "\".");
    return false;
  }
  for (const std::string& line : lines) file.Line(line, "Data");
  return file.Close();
}
