#pragma once
// While a drawing runs, what it has to say goes to the trace: a paint shows no box, and a
// question takes its safe answer. Route a drawing's texts here for its length:
//   { tPaintMessages quiet; ... draw ... }

#include <string>

#include "platform/messages.h"

class tPaintMessages : public platform::MessageHandler {
public:
  tPaintMessages() : route_(*this) {}
  void Show(platform::MessageKind kind, const std::string& text) override;
  platform::Answer Ask(const std::string& text, platform::Buttons buttons, platform::Answer safeAnswer) override;

private:
  platform::ScopedMessageRoute route_;
};
