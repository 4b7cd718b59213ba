#include "platform/file_replacement.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::string FileBehindLink(const std::string& name) {
  std::error_code error;
  if (std::filesystem::is_symlink(name, error)) {
    const auto target = std::filesystem::canonical(name, error);
    if (!error) return target.string();
  }
  return name;
}

}  // namespace

FileReplacement::~FileReplacement() { Abandon(); }

bool FileReplacement::Begin(const std::string& target) {
  Abandon();
  targetName_ = FileBehindLink(target);
  for (int attempt = 0; descriptor_ < 0 && attempt < 100; ++attempt) {
    temporaryName_ = targetName_ + ".~tmp" + std::to_string(::getpid()) + "_" + std::to_string(attempt);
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
    errno = error;
    return false;
  }
  return replacement.Commit(durable);
}

}  // namespace platform
