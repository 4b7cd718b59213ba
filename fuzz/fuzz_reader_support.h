#pragma once
// Set-up shared by our reader fuzz targets: nothing is shown, questions are answered
// Yes (to read as deep as the file allows) or with their safe answer, and each input
// is handed to the reader as a file.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>
#include <utility>

#include "platform/messages.h"
#include "platform/paint_messages.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Nothing is shown. As on the desktop, what a picture says waits until its paint has
// ended and is said then in one box; a box asked for while a paint is in progress (a
// message loop run inside the paint), or more than one box for what one paint said, is
// a finding.
class QuietMessages : public platform::PaintSafeBoxes {
public:
  bool answerYes = true;
  // The texts shown, kept only for a target that reads what was said (and clears them).
  bool keepShown = false;
  std::vector<std::string> shown;

  // The message loop comes round after a paint: what the paint said is said now.
  void LoopComesRound() {
    boxesAfterThePaint_ = 0;
    for (auto& say : std::exchange(later_, {})) say();
    if (boxesAfterThePaint_ > 1) std::abort();
  }

protected:
  void ShowBox(platform::MessageKind, const std::string& text, const std::string&) override {
    if (platform::PaintInProgress()) std::abort();
    ++boxesAfterThePaint_;
    if (keepShown) shown.push_back(text);
  }
  platform::Answer AskBox(const std::string&, const std::string&, platform::Buttons,
                          platform::Answer safeAnswer) override {
    if (platform::PaintInProgress()) std::abort();
    return answerYes ? platform::Answer::Yes : safeAnswer;
  }
  void SayLater(std::function<void()> say) override { later_.push_back(std::move(say)); }

private:
  std::vector<std::function<void()>> later_;
  int boxesAfterThePaint_ = 0;
};

// Installs the quiet handler once (answering Yes) and returns it, so a target may
// switch it to the safe answers.
inline QuietMessages& InstallQuietMessages() {
  static QuietMessages* handler = [] {
    auto installed = std::make_unique<QuietMessages>();
    QuietMessages* raw = installed.get();
    platform::InstallMessageHandler(std::move(installed));
#if defined(__GLIBC__)
    // Every input builds large records and paths: keep the freed memory for the next
    // input instead of handing it back to the system each time.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    return raw;
  }();
  return *handler;
}

inline void InstallQuietYesMessages() { InstallQuietMessages().answerYes = true; }

// A file name in this process's folder under the fuzz work folder (the build folder's
// fuzz-work/ unless configured otherwise). The folder is made on first use and removed
// with everything in it when the process ends normally.
inline std::string FuzzWorkFile(const std::string& name) {
  struct WorkFolder {
    std::filesystem::path path =
        std::filesystem::path(ZARIRIZ_FUZZ_WORK) / std::to_string(getpid());
    // Runs side by side share the parent, and one that ends removes it when it is empty:
    // that may happen between the two steps of making this folder, so it is tried again.
    WorkFolder() {
      std::error_code error;
      for (int attempt = 0; attempt < 10 && !std::filesystem::is_directory(path, error); ++attempt)
        std::filesystem::create_directories(path, error);
      if (!std::filesystem::is_directory(path, error)) std::filesystem::create_directories(path);
    }
    ~WorkFolder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
      std::filesystem::remove(path.parent_path(), ignored);  // only when no other run uses it
    }
  };
  static const WorkFolder folder;
  return (folder.path / name).string();
}

// Writes the input into a file of this process's work folder and returns its name.
inline std::string WriteFuzzInput(const std::uint8_t* data, std::size_t size, const std::string& name) {
  InstallQuietYesMessages();
  const std::string path = FuzzWorkFile(name);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}
