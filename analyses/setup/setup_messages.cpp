/*
 * Collects the messages of an action in a temporary handler and shows them as one box when the
 * outermost action ends; the depth counter lets nested actions share that handler.
 */
#include "analyses/setup/setup_messages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/messages.h"

namespace {

class tDistinctMessages : public platform::MessageHandler {
public:
  // Takes the handler in force now, so the object must exist before the route to it is installed.
  tDistinctMessages() : user_(platform::CurrentMessageHandler()) {}
  void Show(platform::MessageKind kind, const std::string& text) override {
    if (std::find(texts_.begin(), texts_.end(), text) == texts_.end()) texts_.push_back(text);
    // The box takes the highest kind gathered, by enum order.
    if (static_cast<int>(kind) > static_cast<int>(kind_)) kind_ = kind;
  }
  platform::Answer Ask(const std::string& text, platform::Buttons buttons, platform::Answer safeAnswer) override {
    return user_.Ask(text, buttons, safeAnswer);
  }
  void ShowGathered() {
    if (!texts_.empty()) user_.Show(kind_, platform::Lines(texts_));
  }

private:
  platform::MessageHandler& user_;
  std::vector<std::string> texts_;
  platform::MessageKind kind_ = platform::MessageKind::Information;
};

int depth = 0;  // actions under way; only the outermost says anything

}  // namespace

void SayOncePerAction(const std::function<void()>& action) {
  if (depth > 0) {
    action();
    return;
  }
  tDistinctMessages said;
  ++depth;
  {
    platform::ScopedMessageRoute route(said);
    try {
      action();
    } catch (...) {
      --depth;
      throw;
    }
  }
  --depth;
  // Runs after the route has closed; an action that throws never gets here.
  said.ShowGathered();
}
