#pragma once
// Makes a folder unwritable for the life of the object, for tests of failing saves:
// no file can be created, renamed or removed in it. Root ignores permissions, so the
// folder is also made immutable where the file system allows it. Writable() tells
// whether the folder could still be written to (then the test has nothing to show).

#include <filesystem>

namespace testing_support {

class UnwritableFolder {
public:
  explicit UnwritableFolder(const std::filesystem::path& folder);
  ~UnwritableFolder();
  UnwritableFolder(const UnwritableFolder&) = delete;
  UnwritableFolder& operator=(const UnwritableFolder&) = delete;

  bool Writable() const;

private:
  std::filesystem::path folder_;
  bool immutable_ = false;
};

}  // namespace testing_support
