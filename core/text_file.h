#pragma once
// The file steps of every reader and writer. Each step returns the result code that
// tIOresultHandler::Check takes: 0 for success, otherwise a code of its error table
// (2 file not found, 3 path not found, 4 too many open files, 5 access denied,
// 100 disk read error, 101 disk write error, 102 not assigned, 103 not open,
// 104 not open for input, 105 not open for output, 150 write-protected).
// No step throws.
//
// Lines are read up to "\n" with a "\r" before it dropped, so files with Windows and
// Unix line ends read alike; WriteLine ends every line with "\r\n", the line end of the
// system's files everywhere.
//
// Rewrite writes into a temporary file beside the target; Close puts it in place in
// one rename. A save that fails on the way (or is never closed) leaves the old file
// as it was.

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/file_replacement.h"

namespace io_code {
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kDiskReadError = 100;
inline constexpr int kDiskWriteError = 101;
inline constexpr int kFileNotAssigned = 102;
inline constexpr int kFileNotOpen = 103;
inline constexpr int kNotOpenForInput = 104;
inline constexpr int kNotOpenForOutput = 105;
inline constexpr int kWriteProtected = 150;
}  // namespace io_code

// Stored names may separate folders with '\': they become '/'.
std::string NativeFileName(std::string_view name);

class tTextFile {
public:
  tTextFile() = default;
  ~tTextFile();
  tTextFile(const tTextFile&) = delete;
  tTextFile& operator=(const tTextFile&) = delete;

  int Assign(std::string_view name);  // 102 for an empty name
  int Reset();                        // open an existing regular file for reading
  int Rewrite();                      // create or replace (the replacement happens at Close)
  int Append();                       // open an existing file for writing at its end
  int ReadLine(std::string& line);    // at the end of the file: an empty line, code 0
  int WriteLine(std::string_view line);
  int Write(std::string_view text);
  // Binary blocks (the data file of data arrays); `done` tells how many bytes moved.
  int BlockRead(void* data, std::size_t bytes, std::size_t& done);
  int BlockWrite(const void* data, std::size_t bytes, std::size_t& done);
  int Close();

  bool Eof();  // true when nothing is left to read (or the file is not open for reading)
  bool IsOpen() const { return mode_ != Mode::Closed; }
  const std::string& Name() const { return name_; }

  // Longest line kept; the rest of a longer line is skipped.
  static constexpr std::size_t kMaximumLineLength = 1 << 20;

private:
  enum class Mode { Closed, Input, Output };
  int CheckWritable() const;
  int FlushPending();
  void Discard();

  std::string name_;
  Mode mode_ = Mode::Closed;
  std::FILE* input_ = nullptr;
  int output_ = -1;                       // descriptor of Append, or of the replacement
  platform::FileReplacement replacement_;  // while a Rewrite is open
  bool replacing_ = false;
  std::string pending_;  // written text not yet handed to the system
  int writeError_ = 0;   // first failed write, reported again by Close
};
