/*
 * Puts a file name before the user and then writes the file with one handler taking the outcome of
 * its steps. The two halves are not linked in code: a writer asks ConfirmSaveName, then builds a
 * tCheckedTextFile, sends its lines and closes it. After a failed creation or after Close, Line
 * does nothing.
 */
#include "geometry/save_file_steps.h"

#include "core/file_names.h"
#include "core/text_routines.h"
#include "platform/messages.h"

// The result is 0 when there is no separator and path.size() when the path ends in one; "a/b.txt"
// gives 2.
std::size_t FileNameStart(const std::string& path) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < path.size(); ++i)
    if (IsPathSeparator(path[i])) start = i + 1;
  return start;
}

bool ConfirmSaveName(const std::string& name, const std::string& invalidPrefix, const std::string& command,
                     const std::string& what, const std::string& untitled, bool prepare) {
  if (!ValidateFileName(name)) {
    platform::ShowMessage(platform::Lines({invalidPrefix + "\"" + name + "\" is not valid",
                                           "Repeat the " + command + " command with a new filename to save " + what +
                                               "."}));
    return false;
  }
  // Only the name is put in capitals here, so untitled must already be in capitals to match.
  if (UpperCaseText(name).find(untitled) != std::string::npos &&
      !platform::AskYesNo(platform::Lines({"This UNTITLED file should be renamed (with Save As) before saving.",
                                           "The file name is " + name, "Do you want to SAVE this file?"})))
    return false;
  return !prepare || PrepareFileForSave(name);
}

tCheckedTextFile::tCheckedTextFile(const std::string& name) {
  handler_.Init(name);
  handler_.Check(file_.Assign(name), "Assign");
  if (!handler_.HasError()) handler_.Check(file_.Rewrite(), "Rewrite");
  created_ = !handler_.HasError();
  if (!created_) {
    // The handler is finished here, and closed_ keeps the destructor's Close from finishing it a
    // second time.
    handler_.Done();
    closed_ = true;
  }
}

tCheckedTextFile::~tCheckedTextFile() { Close(); }

void tCheckedTextFile::Line(const std::string& text, const std::string& step) {
  if (created_ && !closed_) handler_.Check(file_.WriteLine(text), step);
}

bool tCheckedTextFile::Close() {
  if (closed_) return created_ && !handler_.HasError();
  closed_ = true;
  handler_.Check(file_.Close(), "CloseFile");
  const bool written = !handler_.HasError();
  handler_.Done();
  return written;
}
