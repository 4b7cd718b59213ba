/*
 * Hands out references into the one shared FormStateStrings, so a write through them changes the
 * kept string itself.
 */
#include "core/form_state_strings.h"

#include <algorithm>
#include <stdexcept>

#include "platform/program_state.h"

tFormStateStrings FormStateStrings;
[[maybe_unused]] static const bool registered = platform::RegisterProgramState([] { FormStateStrings.Reset(); });

std::string& FormStateString(std::string_view key) {
  const auto found = std::ranges::find(kFormStateKeys, key);
  if (found == kFormStateKeys.end()) throw std::out_of_range("no form state string is kept under " + std::string(key));
  return FormStateStrings.Strings[static_cast<std::size_t>(found - kFormStateKeys.begin())];
}

// Entries of a std::map stay in place as others are added, so a reference handed out earlier holds
// until Reset drops the entries.
std::string& FormStateForTheRun(std::string_view form) {
  auto& strings = FormStateStrings.ForTheRun;
  const auto found = strings.find(form);
  return found != strings.end() ? found->second : strings.emplace(std::string(form), std::string()).first->second;
}
