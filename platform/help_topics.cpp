#include "platform/help_topics.h"

#include <utility>

#include "platform/program_state.h"

namespace platform {
namespace {

HelpHandler& Installed() {
  static HelpHandler handler;
  return handler;
}

[[maybe_unused]] const bool registered = RegisterProgramState([] { Installed() = nullptr; });

}  // namespace

HelpHandler InstallHelpHandler(HelpHandler handler) { return std::exchange(Installed(), std::move(handler)); }

void ShowHelpTopic(int context) {
  // A copy: the handler may install another while it shows the topic.
  if (const HelpHandler handler = Installed()) handler(context);
}

}  // namespace platform
