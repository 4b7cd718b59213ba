// main() of every test executable: a QApplication exists (offscreen when no display
// is set) so that forms and painters can be made in any test, every test starts from
// the program's start state, and a box asked for while one of the program's widgets
// paints fails the test that asked for it.

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/messages.h"
#include "tests/support/program_state_guard.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName("Tarvix3");
  ::testing::InitGoogleTest(&argc, argv);
  testing_support::InstallProgramStateGuard();
  platform::InstallPaintMessageAlarm([](const std::string& text) {
    ADD_FAILURE() << "A box was asked for while a paint was in progress: \"" << text << "\"";
  });
  return RUN_ALL_TESTS();
}
