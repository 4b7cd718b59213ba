#pragma once
// Free-format reading of a text file, the way our older text formats are read:
// numbers are blank-separated words and may stand on following lines; characters,
// names and whole lines are read up to the line end. Every read returns the
// file-step result code that a tIOresultHandler checks: 0 for success,
// kReadPastEnd past the end of the file, kBadNumber for a word that is not a
// number of the asked kind.

#include <cstddef>
#include <string>

#include "core/io_result_handler.h"
#include "core/text_file.h"

class tFreeFormatText {
public:
  static constexpr int kReadPastEnd = io_code::kDiskReadError;
  static constexpr int kBadNumber = 106;  // "Invalid numeric format"

  explicit tFreeFormatText(std::string contents) : text_(std::move(contents)) {}

  // The rest of a file opened for reading, its lines joined by line feeds; the file's
  // bound (kRefused beyond it) keeps it within the reader's size.
  static int ReadRest(tTextFile& file, std::string& contents);

  bool AtEnd() const { return at_ >= text_.size(); }
  // Only blanks, tabs and line ends remain.
  bool AtEndAfterSpace() const;
  // True when the next character ends the line or the file.
  bool AtLineEnd() const { return AtEnd() || text_[at_] == '\n'; }

  // Blanks, tabs and line ends before the number are skipped; the word ends at the next
  // blank, tab or line end, which is not consumed.
  int ReadInteger(int& value);
  int ReadReal(double& value);
  // One character; at a line end nothing is consumed and the character is a blank.
  int ReadChar(char& c);
  // The rest of the line, cut to maxLength characters, then past the line end.
  int ReadRestOfLine(std::string& line, std::size_t maxLength = std::string::npos);
  // Past the next line end (the rest of the line is dropped).
  void SkipLine();

private:
  bool SkipSpace();
  std::string Word();

  std::string text_;
  std::size_t at_ = 0;
};

// Opens the file (steps "Assign" and "Reset") and reads all of it under the handler,
// within the reader's bound; false when a step failed or the file was refused (said
// once, by the handler or the file layer).
bool ReadWholeTextFile(tIOresultHandler& handler, const std::string& fileName, const tReadBound& bound,
                       std::string& contents);
