// main() of every test executable: a QApplication exists (offscreen when no display
// is set) so that forms and painters can be made in any test, and every test starts
// from the program's start state.

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "tests/support/program_state_guard.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName("Tarvix3");
  ::testing::InitGoogleTest(&argc, argv);
  testing_support::InstallProgramStateGuard();
  return RUN_ALL_TESTS();
}
