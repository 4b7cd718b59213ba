#include "platform/file_replacement.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// Tries of a free temporary name before giving up (another process may hold some).
constexpr int kNameAttempts = 100;
// What a streamed copy moves at once: a few megabytes whatever the file's size.
constexpr std::size_t kCopyChunk = std::size_t{1} << 20;

std::string FileBehindLink(const std::string& name) {
  std::error_code error;
  if (std::filesystem::is_symlink(name, error)) {
    const auto target = std::filesystem::canonical(name, error);
    if (!error) return target.string();
  }
  return name;
}

// A short name beside `target` ("<folder>/.zaririz-<process>-<attempt>.tmp"): the
// target's own name may already be as long as the system allows.
std::string TemporaryNameBeside(const std::string& target, int attempt) {
  const auto slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  return folder + ".zaririz-" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
}

// The process number of one of our temporary names (".zaririz-<process>-<attempt>.tmp"
// exactly), 0 for any other name.
pid_t ProcessOfTemporaryName(std::string_view name) {
  constexpr std::string_view kStart = ".zaririz-", kEnd = ".tmp";
  if (!name.starts_with(kStart) || !name.ends_with(kEnd) || name.size() <= kStart.size() + kEnd.size()) return 0;
  const std::string_view middle = name.substr(kStart.size(), name.size() - kStart.size() - kEnd.size());
  const auto number = [](std::string_view digits, long long& value) {
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return !digits.empty() && digits.front() != '-' && digits.front() != '+' && error == std::errc() &&
           end == digits.data() + digits.size();
  };
  const auto dash = middle.find('-');
  long long process = 0, attempt = 0;
  if (dash == std::string_view::npos || !number(middle.substr(0, dash), process) ||
      !number(middle.substr(dash + 1), attempt))
    return 0;
  return process > 0 && process <= 0x3FFFFFFF ? static_cast<pid_t>(process) : 0;
}

// A save killed while it wrote leaves its temporary file behind, up to the size of the
// file it was saving. Beside a new save, those of processes that no longer run are
// removed: only regular files of this user under our own pattern, never one of a copy of
// the program still running (nor of any process of that number); a file that cannot be
// removed stays, unsaid.
void RemoveLeftoversOfEndedSaves(const std::string& folder) {
  DIR* entries = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!entries) return;
  const int folderDescriptor = ::dirfd(entries);
  while (const dirent* entry = ::readdir(entries)) {
    const pid_t process = ProcessOfTemporaryName(entry->d_name);
    if (process == 0 || process == ::getpid()) continue;
    if (::kill(process, 0) == 0 || errno != ESRCH) continue;  // it runs, or may
    struct stat status{};
    if (::fstatat(folderDescriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(status.st_mode) || status.st_uid != ::getuid()) continue;
    ::unlinkat(folderDescriptor, entry->d_name, 0);
  }
  ::closedir(entries);
}

// Keeps errno across the clean-up after a failure.
bool FailWith(int error) {
  errno = error;
  return false;
}

// `copy` becomes a second name of the file behind `source`: a new link under a
// temporary name, renamed over `copy` in one step.
bool LinkCopy(const std::string& source, const std::string& copy) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string temporary = TemporaryNameBeside(copy, attempt);
    if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) != 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    const bool renamed = std::rename(temporary.c_str(), copy.c_str()) == 0;
    const int error = errno;
    // A rename onto another name of the same file does nothing and leaves both names.
    ::unlink(temporary.c_str());
    return renamed || FailWith(error);
  }
  return FailWith(EEXIST);
}

bool CopyBytes(int from, int to) {
  std::vector<char> chunk(kCopyChunk);
  for (;;) {
    const ssize_t read = ::read(from, chunk.data(), chunk.size());
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return false;
    if (read == 0) return true;
    if (!WriteAll(to, std::string_view(chunk.data(), static_cast<std::size_t>(read)))) return false;
  }
}

}  // namespace

FileReplacement::~FileReplacement() { Abandon(); }

bool FileReplacement::Begin(const std::string& target) {
  Abandon();
  targetName_ = FileBehindLink(target);
  {
    const int error = errno;
    const auto slash = targetName_.rfind('/');
    RemoveLeftoversOfEndedSaves(slash == std::string::npos ? std::string() : targetName_.substr(0, slash + 1));
    errno = error;
  }
  for (int attempt = 0; descriptor_ < 0 && attempt < kNameAttempts; ++attempt) {
    temporaryName_ = TemporaryNameBeside(targetName_, attempt);
    descriptor_ = ::open(temporaryName_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor_ < 0 && errno != EEXIST) break;
  }
  if (descriptor_ < 0) {
    temporaryName_.clear();
    return false;
  }
  struct stat status{};
  if (::stat(targetName_.c_str(), &status) == 0) ::fchmod(descriptor_, status.st_mode & 07777);
  return true;
}

bool FileReplacement::Commit(bool durable) {
  if (descriptor_ < 0) {
    errno = EBADF;
    return false;
  }
  bool ok = !durable || ::fdatasync(descriptor_) == 0;
  int error = errno;
  if (::close(descriptor_) != 0 && ok) {
    ok = false;
    error = errno;
  }
  descriptor_ = -1;
  if (ok && std::rename(temporaryName_.c_str(), targetName_.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temporaryName_.c_str());
    errno = error;
  }
  temporaryName_.clear();
  return ok;
}

void FileReplacement::Abandon() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  if (!temporaryName_.empty()) ::unlink(temporaryName_.c_str());
  temporaryName_.clear();
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = EIO;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool ReplaceFileContents(const std::string& target, std::string_view contents, bool durable) {
  FileReplacement replacement;
  if (!replacement.Begin(target)) return false;
  if (!WriteAll(replacement.Descriptor(), contents)) {
    const int error = errno;
    replacement.Abandon();
    return FailWith(error);
  }
  return replacement.Commit(durable);
}

bool StreamCopyOfFile(const std::string& source, const std::string& copy) {
  const int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (from < 0) return false;
  FileReplacement replacement;
  bool copied = replacement.Begin(copy);
  struct stat status{};
  if (copied && ::fstat(from, &status) == 0) ::fchmod(replacement.Descriptor(), status.st_mode & 07777);
  copied = copied && CopyBytes(from, replacement.Descriptor());
  const int error = errno;
  ::close(from);
  if (!copied) {
    replacement.Abandon();
    return FailWith(error);
  }
  return replacement.Commit();
}

bool KeepCopyOfFile(const std::string& source, const std::string& copy) {
  // A file system without second names (or a source on another one) takes the bytes.
  return LinkCopy(source, copy) || StreamCopyOfFile(source, copy);
}

}  // namespace platform
