#include "platform/program_state.h"

#include <vector>

namespace platform {
namespace {

// Built on first use: registrations run during static initialisation, in any order.
std::vector<StateReset>& Registry() {
  static std::vector<StateReset> resets;
  return resets;
}

}  // namespace

bool RegisterProgramState(StateReset reset) {
  Registry().push_back(reset);
  return true;
}

void ResetProgramState() {
  for (const StateReset reset : Registry()) reset();
}

}  // namespace platform
