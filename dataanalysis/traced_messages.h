#pragma once
// While a drawing of the analysis window runs, what it has to say goes to the trace: a
// paint shows no box, and a question takes its safe answer. Route the drawing's texts
// here for its length:
//   { tTracedMessages traced; platform::ScopedMessageRoute route(traced); ... draw ... }

#include <string>

#include "core/trace.h"
#include "platform/messages.h"

class tTracedMessages : public platform::MessageHandler {
public:
  void Show(platform::MessageKind, const std::string& text) override { Trace(text); }
  platform::Answer Ask(const std::string& text, platform::Buttons, platform::Answer safeAnswer) override {
    Trace(text);
    return safeAnswer;
  }
};
