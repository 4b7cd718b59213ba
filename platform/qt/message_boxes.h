#pragma once
// Messages and questions as Qt message boxes.

#include "platform/messages.h"

namespace platform {

class MessageBoxHandler : public MessageHandler {
public:
  void Show(MessageKind kind, const std::string& text) override;
  Answer Ask(const std::string& text, Buttons buttons, Answer safeAnswer) override;
  void ShowWithDetails(MessageKind kind, const std::string& text, const std::string& details) override;
  Answer AskWithDetails(const std::string& text, const std::string& details, Buttons buttons,
                        Answer safeAnswer) override;
};

}  // namespace platform
