// main() of every test executable: a QApplication exists (offscreen when no display
// is set) so that forms and painters can be made in any test.

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName("Tarvix3");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
