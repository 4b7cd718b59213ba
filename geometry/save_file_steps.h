#pragma once
// The steps that the writers of our smaller text files (path, current-car and
// steering-program files) share: the name checks before writing and a file whose
// every line is checked by a file-step handler.

#include <string>

#include "core/io_result_handler.h"
#include "core/text_file.h"

// Index of the first character of the file name after its folders.
std::size_t FileNameStart(const std::string& path);

// The checks before a file is written: a valid name (else the message invalidPrefix +
// quoted name + " is not valid" and "Repeat the <command> command with a new filename
// to save <what>."), the UNTITLED question when the name in capitals holds `untitled`,
// and, with `prepare`, PrepareFileForSave. True when the file may be written.
bool ConfirmSaveName(const std::string& name, const std::string& invalidPrefix, const std::string& command,
                     const std::string& what, const std::string& untitled, bool prepare = true);

// A text file written line by line; a failed step is reported and writing goes on.
class tCheckedTextFile {
public:
  explicit tCheckedTextFile(const std::string& name);
  ~tCheckedTextFile();
  tCheckedTextFile(const tCheckedTextFile&) = delete;
  tCheckedTextFile& operator=(const tCheckedTextFile&) = delete;

  // False when the file could not be created (the handler has reported it).
  bool Created() const { return created_; }
  void Line(const std::string& text, const std::string& step);
  // Closes the file and finishes the handler; true when every step succeeded.
  bool Close();

private:
  tIOresultHandler handler_;
  tTextFile file_;
  bool created_ = false;
  bool closed_ = false;
};
