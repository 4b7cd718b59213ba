#include "platform/program_state.h"

#include <gtest/gtest.h>

namespace {

// A state of this test program: set by its reset, cleared by each test that sees it.
bool freshlyReset = false;
int resets = 0;
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] {
  freshlyReset = true;
  ++resets;
});

}  // namespace

TEST(ProgramState, ResetRunsEveryRegisteredReset) {
  resets = 0;
  platform::ResetProgramState();
  platform::ResetProgramState();
  EXPECT_EQ(resets, 2);
}

// Two tests, in either order: each finds the state reset before it began.
TEST(ProgramState, EveryTestStartsFromTheResetState) {
  EXPECT_TRUE(freshlyReset);
  freshlyReset = false;
}

TEST(ProgramState, EveryOtherTestStartsFromTheResetStateToo) {
  EXPECT_TRUE(freshlyReset);
  freshlyReset = false;
}
