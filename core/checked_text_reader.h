#pragma once
// A text file read line by line under a file-step handler labelled with its name: the
// reading side of tCheckedTextFile. Every step is checked; the first failure is
// reported at once and again when the reader closes, and after it every further read
// fails too, so a reader can go through its steps and ask once at the end. A file that
// ends early fails the step that wanted the line as a read past its end; a caller that
// finds no number where one belongs fails the step as an invalid numeric format. The
// file is read within its reader's bound: a larger file, or one of more lines, fails
// the step where it went beyond, with the file layer's one message.

#include <string>
#include <vector>

#include "core/io_result_handler.h"
#include "core/text_file.h"

class tCheckedTextReader {
public:
  // Opens the file (its Assign and Reset under openStep) within the reader's bound.
  tCheckedTextReader(const std::string& name, const tReadBound& bound, const std::string& openStep);
  ~tCheckedTextReader();
  tCheckedTextReader(const tCheckedTextReader&) = delete;
  tCheckedTextReader& operator=(const tCheckedTextReader&) = delete;

  bool Line(const std::string& step, std::string& line);
  // The first line through CheckFileHeader (core/file_header.h); false when it cannot be
  // read or the user refuses the file. `header` is what the check leaves of the line.
  bool Header(const std::string& step, const std::string& kind, std::int32_t lowestCurrentVersion,
              bool& markForSave, std::int32_t& version, std::string& header);
  // The leading blank-separated fields of the next line; fewer than count fail the step.
  bool Fields(const std::string& step, std::size_t count, std::vector<std::string>& fields);
  bool Integers(const std::string& step, std::size_t count, std::vector<int>& values);
  // Finite reals only.
  bool Reals(const std::string& step, std::size_t count, std::vector<double>& values);
  // Every line left, one entry a line (as many as the bound lets the file have).
  bool RemainingLines(const std::string& step, std::vector<std::string>& lines);
  // Fails the step as an invalid numeric format unless good.
  bool Verdict(bool good, const std::string& step);

  bool AtEnd() { return Failed() || file_.Eof(); }
  bool Failed() const { return handler_.HasError(); }
  // The file layer refused the file (its name, its bound) and has said so; asked before Close.
  bool Refused() const { return handler_.IOresultValue == io_code::kRefused; }
  // Closes the file and finishes the handler; true when every step succeeded.
  bool Close(const std::string& step);

  static constexpr int kInvalidNumericFormat = 106;

private:
  std::string name_;
  tIOresultHandler handler_;
  tTextFile file_;
  bool closed_ = false;
};
