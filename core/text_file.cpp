/*
 * Reads and writes one file at a time through a small state machine: Assign sets the name, Reset
 * opens it for reading or Rewrite for writing, and Close ends either. Methods report 0 or an
 * io_code value. Reading counts bytes and lines against the bound given to Reset, and passing it
 * refuses all further reads. Writing collects text in pending_ and sends it to a replacement,
 * which takes the file's place only when Close finds no error; Discard drops everything else.
 */
#include "core/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/messages.h"

namespace {

constexpr std::size_t kWriteBuffer = 1 << 16;

// The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 names, would otherwise be
// negative and count as below 0x20.
bool IsControlCharacter(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// The refusal of a file beyond its reader's bound, in one message.
void SayBeyondBound(const std::string& name, const tReadBound& bound, bool bySize) {
  const std::string beyond = bySize ? "is larger than " + BoundText(bound.Bytes)
                                    : "has more than " + std::to_string(bound.Lines) + " lines";
  platform::ShowMessage(platform::Lines({"The file \"" + name + "\" " + beyond + ", the most a " + bound.Format +
                                             " holds.",
                                         "It is not read."}),
                        platform::MessageKind::Error);
}

bool ParentFolderExists(const std::string& name) {
  std::string folder = std::filesystem::path(name).parent_path().string();
  // A bare file name has no parent part and belongs to the current folder.
  if (folder.empty()) folder = ".";
  struct stat status{};
  return ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The result code of a failed open, read or write, from errno.
int ErrorCode(int error, const std::string& name, bool writing) {
  switch (error) {
    // ENOENT is the same for a missing file and a missing folder, so the folder is looked at to
    // tell them apart.
    case ENOENT: return ParentFolderExists(name) ? io_code::kFileNotFound : io_code::kPathNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return io_code::kPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY: return io_code::kAccessDenied;
    case EMFILE:
    case ENFILE: return io_code::kTooManyOpenFiles;
    case EROFS: return io_code::kWriteProtected;
    default: return writing ? io_code::kDiskWriteError : io_code::kDiskReadError;
  }
}

// Opens a regular file only: a folder, a device or a pipe would read forever or block.
int OpenRegularFile(const std::string& name, int flags, int& descriptor, bool writing) {
  // Without O_NONBLOCK, opening a pipe that has no writer would wait here; the flag is taken off
  // again once the file proves regular.
  descriptor = ::open(name.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return ErrorCode(errno, name, writing);
  struct stat status{};
  // Checks the descriptor, not the name, so the answer is about the very file that was opened.
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    descriptor = -1;
    return io_code::kAccessDenied;
  }
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  // From here the caller owns the descriptor; on every failure it is -1.
  return 0;
}

}  // namespace

// Uses the largest unit that divides evenly: 2,097,152 gives "2 MB", 1,572,864 gives "1536 KB" and
// 1,500 gives "1500 bytes".
std::string BoundText(std::uint64_t bytes) {
  constexpr std::uint64_t kKilo = 1024, kMega = kKilo * kKilo;
  if (bytes >= kMega && bytes % kMega == 0) return std::to_string(bytes / kMega) + " MB";
  if (bytes >= kKilo && bytes % kKilo == 0) return std::to_string(bytes / kKilo) + " KB";
  return std::to_string(bytes) + " bytes";
}

bool RefuseControlCharacters(std::string_view name) {
  const auto bad = std::find_if(name.begin(), name.end(), IsControlCharacter);
  if (bad == name.end()) return false;
  // The message shows each control character as '?'.
  platform::ShowMessage("The file name \"" + std::string(name) + "\" holds a control character (code " +
                            std::to_string(static_cast<unsigned char>(*bad)) + ") and is not opened.",
                        platform::MessageKind::Error);
  return true;
}

std::string NativeFileName(std::string_view name) {
  std::string native(name);
  for (char& c : native)
    if (c == '\\') c = '/';
  return native;
}

tTextFile::~tTextFile() { Discard(); }

// Returns to the closed state from any other, dropping output that was not committed. The name
// stays, so Reset or Rewrite can follow without a new Assign.
void tTextFile::Discard() {
  if (input_) std::fclose(input_);
  input_ = nullptr;
  replacement_.Abandon();
  output_ = -1;
  pending_.clear();
  writeError_ = 0;
  bytesRead_ = 0;
  linesRead_ = 0;
  refused_ = false;
  mode_ = Mode::Closed;
}

int tTextFile::Assign(std::string_view name) {
  Discard();
  // Cleared before the check, so that after a refused name Reset and Rewrite find none instead of
  // the previous one.
  name_.clear();
  if (RefuseControlCharacters(name)) return io_code::kRefused;
  name_ = NativeFileName(name);
  return name_.empty() ? io_code::kFileNotAssigned : 0;
}

int tTextFile::Reset(const tReadBound& bound) {
  Discard();
  if (name_.empty()) return io_code::kFileNotAssigned;
  int descriptor = -1;
  if (const int code = OpenRegularFile(name_, O_RDONLY, descriptor, false); code != 0) return code;
  // A file larger than its format is refused before a byte of it is read.
  struct stat status{};
  if (::fstat(descriptor, &status) == 0 && static_cast<std::uint64_t>(status.st_size) > bound.Bytes) {
    ::close(descriptor);
    SayBeyondBound(name_, bound, true);
    return io_code::kRefused;
  }
  bound_ = bound;
  // On success the stream owns the descriptor and fclose closes both; on failure it must be closed
  // here.
  input_ = ::fdopen(descriptor, "rb");
  if (!input_) {
    // Taken before close, which may change errno.
    const int code = ErrorCode(errno, name_, false);
    ::close(descriptor);
    return code;
  }
  mode_ = Mode::Input;
  return 0;
}

int tTextFile::CheckWritable() const {
  struct stat status{};
  if (::stat(name_.c_str(), &status) != 0) {
    // A missing file can be written as long as its folder exists.
    if (errno == ENOENT) return ParentFolderExists(name_) ? 0 : io_code::kPathNotFound;
    return ErrorCode(errno, name_, true);
  }
  if (!S_ISREG(status.st_mode)) return io_code::kAccessDenied;
  // A file the user made read-only stays protected, although replacing it would work.
  if (::access(name_.c_str(), W_OK) != 0) return ErrorCode(errno, name_, true);
  return 0;
}

int tTextFile::Rewrite() {
  Discard();
  if (name_.empty()) return io_code::kFileNotAssigned;
  if (const int code = CheckWritable(); code != 0) return code;
  if (!replacement_.Begin(name_)) return ErrorCode(errno, name_, true);
  // Borrowed from replacement_, so this class never closes it itself.
  output_ = replacement_.Descriptor();
  mode_ = Mode::Output;
  return 0;
}

// Called after every read. The refusal sticks until Discard, so the message appears once however
// often the caller tries again.
int tTextFile::WithinBound() {
  if (!refused_ && bytesRead_ <= bound_.Bytes && linesRead_ <= bound_.Lines) return 0;
  if (!refused_) SayBeyondBound(name_, bound_, bytesRead_ > bound_.Bytes);
  refused_ = true;
  return io_code::kRefused;
}

// At the end of the file this gives 0 and an empty line, just as a blank line does, so callers
// need Eof to tell them apart.
int tTextFile::ReadLine(std::string& line) {
  line.clear();
  if (mode_ == Mode::Closed) return io_code::kFileNotOpen;
  if (mode_ != Mode::Input) return io_code::kNotOpenForInput;
  if (refused_) return io_code::kRefused;
  // Noted before the loop changes the count; a byte order mark is removed only at the start of the
  // file.
  const bool firstLine = bytesRead_ == 0;
  int c = EOF;
  bool any = false;
  // A file that grew beyond its bound since it was opened stops at the bound.
  while (bytesRead_ <= bound_.Bytes && (c = getc_unlocked(input_)) != EOF) {
    ++bytesRead_;
    any = true;
    if (c == '\n') break;
    line.push_back(static_cast<char>(c));
  }
  if (std::ferror(input_)) {
    std::clearerr(input_);
    return io_code::kDiskReadError;
  }
  // A last line without a line feed counts too, but a call that finds no byte does not.
  if (any) ++linesRead_;
  if (const int code = WithinBound(); code != 0) {
    line.clear();
    return code;
  }
  if (firstLine && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return 0;
}

// Peeks one byte and puts it back, leaving bytesRead_ unchanged. It is also true when the file is
// not open for reading or was refused, so read loops end.
bool tTextFile::Eof() {
  if (mode_ != Mode::Input || refused_) return true;
  const int c = getc_unlocked(input_);
  if (c == EOF) return true;
  ungetc(c, input_);
  return false;
}

int tTextFile::WriteLine(std::string_view line) {
  if (const int code = Write(line); code != 0) return code;
  return Write("\r\n");
}

int tTextFile::Write(std::string_view text) {
  std::size_t done = 0;
  return BlockWrite(text.data(), text.size(), done);
}

int tTextFile::FlushPending() {
  // Keeps the first error only. The pending text is dropped even after a failure, so it is never
  // sent twice.
  if (!pending_.empty() && !platform::WriteAll(output_, pending_) && writeError_ == 0)
    writeError_ = ErrorCode(errno, name_, true);
  pending_.clear();
  return writeError_;
}

// Success means the bytes were taken into pending_, not that they reached the disk; a failure can
// surface in a later write or in Close.
int tTextFile::BlockWrite(const void* data, std::size_t bytes, std::size_t& done) {
  done = 0;
  if (mode_ == Mode::Closed) return io_code::kFileNotOpen;
  if (mode_ != Mode::Output) return io_code::kNotOpenForOutput;
  if (writeError_ != 0) return writeError_;
  const char* bytesIn = static_cast<const char*>(data);
  pending_.insert(pending_.end(), bytesIn, bytesIn + bytes);
  if (pending_.size() >= kWriteBuffer && FlushPending() != 0) return writeError_;
  done = bytes;
  return 0;
}

int tTextFile::BlockRead(void* data, std::size_t bytes, std::size_t& done) {
  done = 0;
  if (mode_ == Mode::Closed) return io_code::kFileNotOpen;
  if (mode_ != Mode::Input) return io_code::kNotOpenForInput;
  if (refused_) return io_code::kRefused;
  // The minimum keeps the unsigned subtraction from wrapping once the count has passed the bound.
  const std::uint64_t room = bound_.Bytes - std::min(bytesRead_, bound_.Bytes);
  // One byte beyond the room tells a file that grew beyond its bound.
  done = std::fread(data, 1, room < bytes ? static_cast<std::size_t>(room) + 1 : bytes, input_);
  bytesRead_ += done;
  if (std::ferror(input_)) {
    std::clearerr(input_);
    return io_code::kDiskReadError;
  }
  if (const int code = WithinBound(); code != 0) {
    done = 0;
    return code;
  }
  return 0;
}

int tTextFile::Close() {
  if (mode_ == Mode::Closed) return io_code::kFileNotOpen;
  int code = 0;
  if (mode_ == Mode::Input) {
    std::fclose(input_);
    input_ = nullptr;
  } else {
    code = FlushPending();
    // After any failed write the replacement is abandoned and the file keeps its old content.
    // Callers must check this result, since the last block is written only here.
    if (code != 0)
      replacement_.Abandon();
    else if (!replacement_.Commit())
      code = ErrorCode(errno, name_, true);
    output_ = -1;
  }
  Discard();
  return code;
}
