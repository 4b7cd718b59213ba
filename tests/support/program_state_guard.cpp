/*
 * Resets the program's state as each test starts, through a listener that googletest owns once
 * appended.
 */
#include "tests/support/program_state_guard.h"

#include "platform/program_state.h"

namespace testing_support {

void ProgramStateGuard::OnTestStart(const ::testing::TestInfo&) { platform::ResetProgramState(); }

void InstallProgramStateGuard() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ProgramStateGuard);
}

}  // namespace testing_support
