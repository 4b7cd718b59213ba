#pragma once
// Messages and questions as Qt message boxes: one box for what one action and the paints
// it caused said, none while one of the program's pictures is painted
// (platform/paint_messages.h).

#include "platform/paint_messages.h"

namespace platform {

class MessageBoxHandler : public PaintSafeBoxes {
protected:
  void ShowBox(MessageKind kind, const std::string& text, const std::string& details) override;
  Answer AskBox(const std::string& text, const std::string& details, Buttons buttons, Answer safeAnswer) override;
  // The desktop's save dialog ("SaveNameDialog"); none inside a paint, where it is cancelled.
  std::string AskSaveName(const SaveNameQuestion& question) override;
  // The desktop's message loop says what waits once the action and the paints it asked
  // for have run: the saying is posted behind them, at their low priority.
  void SayLater(std::function<void()> say) override;
  bool WaitsForTheLoop() const override { return true; }
};

}  // namespace platform
