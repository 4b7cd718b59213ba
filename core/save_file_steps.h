#pragma once
// The steps that the writers of our text files share: the name checks before writing
// and a file whose every line is checked by a file-step handler.

#include <string>

#include "core/io_result_handler.h"
#include "core/text_file.h"

// The checks before a file is written: a name that names a file (an empty name or a
// folder must never become a file ".gem"), a name before the extension, and a valid name
// (else the message invalidPrefix + quoted name + " is not valid", the reason, and
// "Repeat the <command> command with a new filename to save <what>."), the UNTITLED
// question when the name in capitals holds `untitled`, and, with `prepare`,
// PrepareFileForSave. True when the file may be written; false leaves everything as it was.
bool ConfirmSaveName(const std::string& name, const std::string& invalidPrefix, const std::string& command,
                     const std::string& what, const std::string& untitled, bool prepare = true);

// What a file's step list calls the creation of the file (its Assign and Rewrite) and
// its close.
struct tCheckedFileSteps {
  std::string Create = "Rewrite";
  std::string Close = "CloseFile";
};

// A text file written line by line under a file-step handler labelled with its name.
// The first failed step is reported at once and again by the handler's final report;
// after it nothing more is written and the old file stays as it was (the new one
// replaces it only when every step succeeded).
class tCheckedTextFile {
public:
  explicit tCheckedTextFile(const std::string& name, tCheckedFileSteps steps = {});
  ~tCheckedTextFile();
  tCheckedTextFile(const tCheckedTextFile&) = delete;
  tCheckedTextFile& operator=(const tCheckedTextFile&) = delete;

  // False when the file could not be created (the handler has reported it).
  bool Created() const { return created_; }
  void Line(const std::string& text, const std::string& step);
  // Closes the file and finishes the handler; true when every step succeeded.
  bool Close();

private:
  tCheckedFileSteps steps_;
  tIOresultHandler handler_;
  tTextFile file_;
  bool created_ = false;
  bool closed_ = false;
};
