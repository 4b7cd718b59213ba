#pragma once
// Every test starts from the program's start state: before each test the guard resets
// every registered state object (platform/program_state.h), so nothing one test sets
// leaks into the next and the tests pass in any order (CI also runs them shuffled).

#include <gtest/gtest.h>

namespace testing_support {

class ProgramStateGuard : public ::testing::EmptyTestEventListener {
public:
  // Runs before the test's fixture is built, so its SetUp starts from the reset state.
  void OnTestStart(const ::testing::TestInfo& test) override;
};

// Appends the guard to the listeners of the test program (once, from main).
void InstallProgramStateGuard();

}  // namespace testing_support
