#pragma once
// A message handler that hears every text and question said and passes it on unchanged to
// the handler in effect when it was made, so that a test knows what was said whatever that
// handler makes of it.

#include <functional>
#include <string>
#include <utility>

#include "platform/messages.h"

namespace testing_support {

class tListeningHandler : public platform::MessageHandler {
public:
  explicit tListeningHandler(std::function<void(const std::string&)> hear)
      : inner_(platform::CurrentMessageHandler()), hear_(std::move(hear)) {}

  void Show(platform::MessageKind kind, const std::string& text) override {
    hear_(text);
    inner_.Show(kind, text);
  }
  platform::Answer Ask(const std::string& text, platform::Buttons buttons, platform::Answer safe) override {
    hear_(text);
    return inner_.Ask(text, buttons, safe);
  }
  void ShowWithDetails(platform::MessageKind kind, const std::string& text, const std::string& details) override {
    hear_(text);
    inner_.ShowWithDetails(kind, text, details);
  }
  platform::Answer AskWithDetails(const std::string& text, const std::string& details, platform::Buttons buttons,
                                  platform::Answer safe) override {
    hear_(text);
    return inner_.AskWithDetails(text, details, buttons, safe);
  }
  std::string AskSaveName(const platform::SaveNameQuestion& question) override {
    hear_(question.Title);
    return inner_.AskSaveName(question);
  }

private:
  platform::MessageHandler& inner_;
  std::function<void(const std::string&)> hear_;
};

}  // namespace testing_support
