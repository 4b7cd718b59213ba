#pragma once
// A fresh folder under the build's test-output folder (temp/<process id>/), removed when
// the test ends; the process's folder goes with its last test folder.

#include <filesystem>
#include <string>

namespace testing_support {

class TempFolder {
public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
  std::filesystem::path path_;
};

// Whole contents of a file as bytes in a string ("" when it cannot be read).
std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& contents);

}  // namespace testing_support
