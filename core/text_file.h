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
// as it was. There is no writing into a file in place.
//
// Files come as users keep them. Reading stays within the reader's bound (tReadBound):
// a file larger than its format can be, or with more lines, is refused in one message
// that names the file and the bound, and nothing more of it is read. A UTF-8
// byte-order mark before the first line, as some editors save, is not part of the
// line. A name holding a control character is refused before anything is opened: a NUL
// would open another file than the one named.

#include <cstddef>
#include <cstdint>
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
// Refused by the file layer (a name with a control character, a file beyond its
// reader's bound); the refusal has been said in its own words.
inline constexpr int kRefused = 400;
}  // namespace io_code

// The most a reader takes of one file: stated once beside each reader, a size its
// format cannot reach. Beyond it a file is damaged or not the reader's.
struct tReadBound {
  std::uint64_t Bytes = 0;  // the whole file
  std::size_t Lines = 0;    // lines read
  const char* Format = "";  // what the refusal calls the format: "geometry file"

  // For copying or checking a file of any kind, never for reading a format.
  static constexpr tReadBound Unbounded() { return {UINT64_MAX, SIZE_MAX, "file"}; }
};

// What some editors save before the first line of a UTF-8 text: no part of the line.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A bound as the refusal states it: "1 MB", "64 KB", "800 bytes".
std::string BoundText(std::uint64_t bytes);

// Shows why and returns true when the name holds a control character (a byte below a
// blank, or DEL): such a name is never opened, read or written.
bool RefuseControlCharacters(std::string_view name);

// Stored names may separate folders with '\': they become '/'.
std::string NativeFileName(std::string_view name);

class tTextFile {
public:
  tTextFile() = default;
  ~tTextFile();
  tTextFile(const tTextFile&) = delete;
  tTextFile& operator=(const tTextFile&) = delete;

  int Assign(std::string_view name);  // 102 for an empty name; kRefused for a control character
  // Opens an existing regular file for reading within the bound; kRefused for a larger one.
  int Reset(const tReadBound& bound);
  int Rewrite();                      // create or replace (the replacement happens at Close)
  // At the end of the file: an empty line, code 0. Beyond the bound: kRefused.
  int ReadLine(std::string& line);
  int WriteLine(std::string_view line);
  int Write(std::string_view text);
  // Binary blocks (the data file of data arrays); `done` tells how many bytes moved.
  // Reading stops at the bound like ReadLine.
  int BlockRead(void* data, std::size_t bytes, std::size_t& done);
  int BlockWrite(const void* data, std::size_t bytes, std::size_t& done);
  int Close();

  // True when nothing is left to read (or the file is not open for reading, or it was
  // refused for its bound).
  bool Eof();
  bool IsOpen() const { return mode_ != Mode::Closed; }
  const std::string& Name() const { return name_; }

private:
  enum class Mode { Closed, Input, Output };
  int CheckWritable() const;
  int FlushPending();
  void Discard();
  // Counts what was read against the bound; kRefused (said once) beyond it.
  int WithinBound();

  std::string name_;
  Mode mode_ = Mode::Closed;
  std::FILE* input_ = nullptr;
  tReadBound bound_;
  std::uint64_t bytesRead_ = 0;
  std::size_t linesRead_ = 0;
  bool refused_ = false;
  int output_ = -1;                       // descriptor of the replacement
  platform::FileReplacement replacement_;  // while a Rewrite is open
  std::string pending_;  // written text not yet handed to the system
  int writeError_ = 0;   // first failed write, reported again by Close
};
