#include "analyses/front/said_once.h"

#include "platform/messages.h"

// Read once the handler made the text; `waiting` lives as long as the handler keeps the
// text unmade, so that a text dropped unread is told from one still waiting.
struct tSaidOnce::tNotice {
  bool read = false;
  std::weak_ptr<const void> waiting;
};

bool tSaidOnce::Dropped() const { return notice_ && !notice_->read && notice_->waiting.expired(); }

bool tSaidOnce::Say(bool holds, const std::function<std::string()>& make) {
  if (holds && (!holding_ || Dropped())) {
    auto notice = std::make_shared<tNotice>();
    auto waiting = std::make_shared<const int>(0);
    notice->waiting = waiting;
    platform::ShowMessageWhenRead([text = make(), notice, waiting] {
      notice->read = true;
      return text;
    });
    notice_ = std::move(notice);
  }
  holding_ = holds;
  return holds;
}
