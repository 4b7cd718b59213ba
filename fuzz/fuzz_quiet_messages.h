#pragma once
// Set-up shared by our reader fuzz targets: every question is answered Yes (to read as
// deep as the file allows) and nothing is shown.

#include <memory>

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
