/*
 * Defines the shared result object and registers a callback that resets it.
 */
#include "suspension/member_force_results.h"

#include "platform/program_state.h"

tMemberForceResults MemberForceResults;

namespace {
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { MemberForceResults.Reset(); });
}  // namespace
