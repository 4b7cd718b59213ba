/*
 * Checks a file name before a save and writes a text file with each step checked. ConfirmSaveName
 * goes from the plain name tests to the user's question and leaves the preparation for last, so a
 * refused name never reaches it. tCheckedTextFile opens in its constructor, takes lines through
 * Line and ends with Close, whose result tells whether the file was written.
 */
#include "core/save_file_steps.h"

#include "core/file_names.h"
#include "core/file_path.h"
#include "core/text_routines.h"
#include "platform/messages.h"

bool ConfirmSaveName(const std::string& name, const std::string& invalidPrefix, const std::string& command,
                     const std::string& what, const std::string& untitled, bool prepare) {
  const std::string repeat = "Repeat the " + command + " command with a new filename to save " + what + ".";
  if (!NamesAFile(name)) {
    platform::ShowMessage(platform::Lines({invalidPrefix + "\"" + name + "\" is not valid: it names no file", repeat}));
    return false;
  }
  // front() needs a text that is not empty, so the test that the name names a file must come
  // first.
  if (FileNamePart(name).front() == '.') {
    platform::ShowMessage(platform::Lines(
        {invalidPrefix + "\"" + name + "\" is not valid: it has no name before the extension", repeat}));
    return false;
  }
  if (!ValidateFileName(name)) {
    platform::ShowMessage(platform::Lines({invalidPrefix + "\"" + name + "\" is not valid", repeat}));
    return false;
  }
  // The name is compared in capitals, so `untitled` must be in capitals to match; an empty one
  // would match every name.
  if (UpperCaseText(name).find(untitled) != std::string::npos &&
      !platform::AskYesNo(platform::Lines({"This UNTITLED file should be renamed (with Save As) before saving.",
                                           "The file name is " + name, "Do you want to SAVE this file?"})))
    return false;
  return !prepare || PrepareFileForSave(name);
}

tCheckedTextFile::tCheckedTextFile(const std::string& name, tCheckedFileSteps steps) : steps_(std::move(steps)) {
  handler_.Init(name);
  int code = file_.Assign(name);
  if (code == 0) code = file_.Rewrite();
  handler_.Check(code, steps_.Create);
  created_ = code == 0;
  // A failed creation finishes the handler here, and closed_ keeps Close and the destructor from
  // finishing it again.
  if (!created_) {
    handler_.Done();
    closed_ = true;
  }
}

tCheckedTextFile::~tCheckedTextFile() { Close(); }

void tCheckedTextFile::Line(const std::string& text, const std::string& step) {
  if (created_ && !closed_ && !handler_.HasError()) handler_.Check(file_.WriteLine(text), step);
}

bool tCheckedTextFile::Close() {
  if (closed_) return created_ && !handler_.HasError();
  // Set before the work, so the destructor does nothing after an explicit Close.
  closed_ = true;
  // After a failed step the close only abandons the new file; its result adds nothing.
  const int code = file_.Close();
  if (!handler_.HasError()) handler_.Check(code, steps_.Close);
  const bool written = !handler_.HasError();
  handler_.Done();
  return written;
}
