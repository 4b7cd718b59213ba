#pragma once
// Messages and questions as Qt message boxes. None opens while one of the program's
// pictures is painted: what a paint says is said after it (platform/paint_messages.h).

#include "platform/paint_messages.h"

namespace platform {

class MessageBoxHandler : public PaintSafeBoxes {
protected:
  void ShowBox(MessageKind kind, const std::string& text, const std::string& details) override;
  Answer AskBox(const std::string& text, const std::string& details, Buttons buttons, Answer safeAnswer) override;
  // The desktop's message loop says what the paint kept once the paint has returned.
  void SayAfterThePaint(std::function<void()> say) override;
};

}  // namespace platform
