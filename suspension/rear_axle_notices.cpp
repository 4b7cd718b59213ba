/*
 * Keeps one set of notices per thread; the registered reset clears only the set of the thread
 * running it.
 */
#include "suspension/rear_axle_notices.h"

#include "platform/messages.h"
#include "platform/program_state.h"

thread_local tRearAxleNotices RearAxleNotices;

namespace {
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { RearAxleNotices.Reset(); });
}  // namespace

void tRearAxleNotices::Show(const std::string& text) { platform::ShowMessage(text); }
