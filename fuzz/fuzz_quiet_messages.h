#pragma once
// Fuzz targets answer every question with Yes (to read as deep as the file allows)
// and show nothing.

#include <memory>

#include "platform/messages.h"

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
    return true;
  }();
  (void)installed;
}
