/*
 * Shows a message through a deferred text whose shared flag tells Say whether it was read or
 * dropped before anyone saw it.
 */
#include "analyses/front/said_once.h"

#include "platform/messages.h"

bool tSaidOnce::Dropped() const { return read_ && !*read_ && read_.use_count() == 1; }

bool tSaidOnce::Say(bool holds, const std::function<std::string()>& make) {
  if (holds && (!holding_ || Dropped())) {
    read_ = std::make_shared<bool>(false);
    platform::ShowMessageWhenRead([text = make(), read = read_] {
      *read = true;
      return text;
    });
  }
  holding_ = holds;
  return holds;
}
