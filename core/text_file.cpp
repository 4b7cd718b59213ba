#include "core/text_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool ParentFolderExists(const std::string& name) {
  std::string folder = std::filesystem::path(name).parent_path().string();
  if (folder.empty()) folder = ".";
  struct stat status{};
  return ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The result code of a failed open, read or write, from errno.
int ErrorCode(int error, const std::string& name, bool writing) {
  switch (error) {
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
int OpenRegularFile(const std::string& name, int flags, std::FILE*& stream, const char* mode, bool writing) {
  const int descriptor = ::open(name.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return ErrorCode(errno, name, writing);
  struct stat status{};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return io_code::kAccessDenied;
  }
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  stream = ::fdopen(descriptor, mode);
  if (!stream) {
    const int error = errno;
    ::close(descriptor);
    return ErrorCode(error, name, writing);
  }
  return 0;
}

// The file a save replaces: the target of a symbolic link rather than the link itself.
std::string ReplacedFile(const std::string& name) {
  std::error_code error;
  if (std::filesystem::is_symlink(name, error)) {
    const auto target = std::filesystem::canonical(name, error);
    if (!error) return target.string();
  }
  return name;
}

}  // namespace

std::string NativeFileName(std::string_view name) {
  std::string native(name);
  for (char& c : native)
    if (c == '\\') c = '/';
  return native;
}

tTextFile::~tTextFile() { Discard(); }

void tTextFile::Discard() {
  if (stream_) std::fclose(stream_);
  stream_ = nullptr;
  if (!temporaryName_.empty()) ::unlink(temporaryName_.c_str());
  temporaryName_.clear();
  mode_ = Mode::Closed;
  writeFailed_ = false;
  writeError_ = 0;
}

int tTextFile::Assign(std::string_view name) {
  Discard();
  name_ = NativeFileName(name);
  return name_.empty() ? io_code::kFileNotAssigned : 0;
}

int tTextFile::Reset() {
  Discard();
  if (name_.empty()) return io_code::kFileNotAssigned;
  const int code = OpenRegularFile(name_, O_RDONLY, stream_, "rb", false);
  if (code == 0) mode_ = Mode::Input;
  return code;
}

int tTextFile::CheckWritable() const {
  struct stat status{};
  if (::stat(name_.c_str(), &status) != 0) {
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
  replacedName_ = ReplacedFile(name_);
  const std::string& target = replacedName_;
  int descriptor = -1;
  for (int attempt = 0; descriptor < 0 && attempt < 100; ++attempt) {
    temporaryName_ = target + ".~tmp" + std::to_string(::getpid()) + "_" + std::to_string(attempt);
    descriptor = ::open(temporaryName_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0 && errno != EEXIST) break;
  }
  if (descriptor < 0) {
    const int code = ErrorCode(errno, name_, true);
    temporaryName_.clear();
    return code;
  }
  struct stat status{};
  if (::stat(target.c_str(), &status) == 0) ::fchmod(descriptor, status.st_mode & 07777);
  stream_ = ::fdopen(descriptor, "wb");
  if (!stream_) {
    const int code = ErrorCode(errno, name_, true);
    ::close(descriptor);
    Discard();
    return code;
  }
  mode_ = Mode::Output;
  return 0;
}

int tTextFile::Append() {
  Discard();
  if (name_.empty()) return io_code::kFileNotAssigned;
  const int code = OpenRegularFile(name_, O_WRONLY | O_APPEND, stream_, "ab", true);
  if (code == 0) mode_ = Mode::Output;
  return code;
}

int tTextFile::ReadLine(std::string& line) {
  line.clear();
  if (mode_ == Mode::Closed) return io_code::kFileNotOpen;
  if (mode_ != Mode::Input) return io_code::kNotOpenForInput;
  int c;
  while ((c = getc_unlocked(stream_)) != EOF && c != '\n')
    if (line.size() < kMaximumLineLength) line.push_back(static_cast<char>(c));
  if (std::ferror(stream_)) {
    std::clearerr(stream_);
    return io_code::kDiskReadError;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return 0;
}

bool tTextFile::Eof() {
  if (mode_ != Mode::Input) return true;
  const int c = getc_unlocked(stream_);
  if (c == EOF) return true;
  ungetc(c, stream_);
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

int tTextFile::BlockWrite(const void* data, std::size_t bytes, std::size_t& done) {
  done = 0;
  if (mode_ == Mode::Closed) return io_code::kFileNotOpen;
  if (mode_ != Mode::Output) return io_code::kNotOpenForOutput;
  done = std::fwrite(data, 1, bytes, stream_);
  if (done == bytes) return 0;
  writeFailed_ = true;
  writeError_ = ErrorCode(errno, name_, true);
  return writeError_;
}

int tTextFile::BlockRead(void* data, std::size_t bytes, std::size_t& done) {
  done = 0;
  if (mode_ == Mode::Closed) return io_code::kFileNotOpen;
  if (mode_ != Mode::Input) return io_code::kNotOpenForInput;
  done = std::fread(data, 1, bytes, stream_);
  if (std::ferror(stream_)) {
    std::clearerr(stream_);
    return io_code::kDiskReadError;
  }
  return 0;
}

int tTextFile::Close() {
  if (mode_ == Mode::Closed) return io_code::kFileNotOpen;
  int code = 0;
  if (mode_ == Mode::Output) {
    if (std::fflush(stream_) != 0 || (!temporaryName_.empty() && ::fdatasync(fileno(stream_)) != 0))
      code = ErrorCode(errno, name_, true);
    if (code == 0 && writeFailed_) code = writeError_;
  }
  if (std::fclose(stream_) != 0 && code == 0 && mode_ == Mode::Output) code = ErrorCode(errno, name_, true);
  stream_ = nullptr;
  if (!temporaryName_.empty()) {
    if (code == 0 && std::rename(temporaryName_.c_str(), replacedName_.c_str()) != 0)
      code = ErrorCode(errno, name_, true);
    if (code != 0) ::unlink(temporaryName_.c_str());
    temporaryName_.clear();
  }
  mode_ = Mode::Closed;
  writeFailed_ = false;
  writeError_ = 0;
  return code;
}
