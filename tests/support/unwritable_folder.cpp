/*
 * Takes write access from a folder by its mode and, for root, by the immutable flag, and gives it
 * back in reverse order. An immutable folder refuses a change of mode, so the flag is set last and
 * cleared first.
 */
#include "tests/support/unwritable_folder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace testing_support {
namespace {

bool SetImmutable(const std::filesystem::path& folder, bool on) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return false;
  int flags = 0;
  bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    // The flags are read first and only this bit is changed, so the folder's other attributes
    // survive.
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(descriptor);
  return done;
}

}  // namespace

UnwritableFolder::UnwritableFolder(const std::filesystem::path& folder) : folder_(folder) {
  std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                            std::filesystem::perms::group_read | std::filesystem::perms::group_exec);
  if (::geteuid() == 0) immutable_ = SetImmutable(folder_, true);
}

UnwritableFolder::~UnwritableFolder() {
  if (immutable_) SetImmutable(folder_, false);
  // A destructor must not throw, so a failure here is swallowed.
  std::error_code ignored;
  std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ignored);
}

// Tries a real file creation, which accounts for root and the file system alike, and removes the
// probe again.
bool UnwritableFolder::Writable() const {
  const auto probe = folder_ / ".probe";
  const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (descriptor < 0) return false;
  ::close(descriptor);
  ::unlink(probe.c_str());
  return true;
}

}  // namespace testing_support
