#pragma once
// Free-format reading of a text file held in memory, the way our older text formats
// are read: numbers are blank-separated words and may stand on following lines;
// characters, names and whole lines are read up to the line end (CR LF or LF).
// Every read returns the file-step result code that a tIOresultHandler checks:
// 0 for success, kReadPastEnd past the end of the file, kBadNumber for a word that
// is not a number of the asked kind.

#include <cstddef>
#include <cstdio>
#include <string>

// An integer right-aligned in `width` characters (a longer text is returned whole).
std::string IntegerText(long long value, int width);

class tFreeFormatText {
public:
  static constexpr int kReadPastEnd = 100;  // "Disk read error"
  static constexpr int kBadNumber = 106;    // "Invalid numeric format"

  explicit tFreeFormatText(std::string contents) : text_(std::move(contents)) {}

  // The whole file; the result is the step code of opening it (0, or the system's code).
  static int Load(const std::string& fileName, std::string& contents);

  bool AtEnd() const { return at_ >= text_.size(); }
  // True when the next character ends the line or the file.
  bool AtLineEnd() const { return AtEnd() || text_[at_] == '\r' || text_[at_] == '\n'; }

  // Blanks, tabs and line ends before the number are skipped; the word ends at the next
  // blank, tab or line end, which is not consumed.
  int ReadInteger(int& value);
  int ReadReal(double& value);
  // One character; at a line end nothing is consumed and the character is a blank.
  int ReadChar(char& c);
  // The rest of the line, cut to maxLength characters, then past the line end.
  int ReadRestOfLine(std::string& line, std::size_t maxLength = std::string::npos);
  // Past the next line end (the rest of the line is dropped).
  int SkipLine();

private:
  bool SkipSpace();
  std::string Word();

  std::string text_;
  std::size_t at_ = 0;
};

// Writes a text file line by line with CR LF line ends. Each step returns the file-step
// result code for a tIOresultHandler: 0, or the system's code of the failure.
class tTextFileWriter {
public:
  static constexpr int kWriteError = 101;  // "Disk write error"

  tTextFileWriter() = default;
  ~tTextFileWriter();
  tTextFileWriter(const tTextFileWriter&) = delete;
  tTextFileWriter& operator=(const tTextFileWriter&) = delete;

  int Create(const std::string& fileName);
  int WriteLine(const std::string& line);
  int Close();

private:
  std::FILE* file_ = nullptr;
};
