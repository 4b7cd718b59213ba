#pragma once
// Set-up shared by our reader fuzz targets: every question is answered Yes (to read as
// deep as the file allows), nothing is shown, and each input is handed to the reader
// as a file.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/messages.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

class QuietYesMessages : public platform::MessageHandler {
public:
  void Show(platform::MessageKind, const std::string&) override {}
  platform::Answer Ask(const std::string&, platform::Buttons, platform::Answer) override {
    return platform::Answer::Yes;
  }
};

inline void InstallQuietYesMessages() {
  static const bool installed = [] {
    platform::InstallMessageHandler(std::make_unique<QuietYesMessages>());
#if defined(__GLIBC__)
    // Every input builds large records and paths: keep the freed memory for the next
    // input instead of handing it back to the system each time.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    return true;
  }();
  (void)installed;
}

// Writes the input into a file of this process's fuzz folder and returns its name.
inline std::string WriteFuzzInput(const std::uint8_t* data, std::size_t size, const std::string& name) {
  InstallQuietYesMessages();
  const auto folder = std::filesystem::temp_directory_path() / ("zaririz-fuzz-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / name).string();
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}
