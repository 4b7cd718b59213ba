#include "analyses/front/said_once.h"

#include "platform/messages.h"

bool tSaidOnce::Say(bool holds, const std::function<std::string()>& make) {
  if (holds && !holding_) platform::ShowMessage(make());
  holding_ = holds;
  return holds;
}
