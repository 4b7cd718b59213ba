// main() of every test executable: a QApplication exists (offscreen when no display
// is set) so that forms and painters can be made in any test, every test starts from
// the program's start state, and a box asked for while one of the program's widgets
// paints fails the test that asked for it; the fonts are the project's own set.

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "platform/messages.h"
#include "tests/support/program_state_guard.h"

namespace {

// Qt's runtime folder, the file dialogs' remembered state (QtProject.conf under
// XDG_CONFIG_HOME) and the font caches stay in the build's test output, also when a test
// program is run by hand: a test never writes into the user's home or session folders.
void KeepUserFoldersInTheBuild() {
  namespace fs = std::filesystem;
  const fs::path xdg = fs::path(ZARIRIZ_TEST_OUTPUT) / "xdg";
  std::error_code ignored;
  for (const char* folder : {"runtime", "config", "cache"}) fs::create_directories(xdg / folder, ignored);
  // Qt refuses a runtime folder that others may read.
  fs::permissions(xdg / "runtime", fs::perms::owner_all, fs::perm_options::replace, ignored);
  setenv("XDG_RUNTIME_DIR", (xdg / "runtime").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (xdg / "config").c_str(), 1);
  setenv("XDG_CACHE_HOME", (xdg / "cache").c_str(), 1);
}

// The font set of the build's own (tests/CMakeLists.txt writes it): only the faces the
// install step brings, so that no layout under test moves with the fonts a machine
// happens to have. A test that models another machine sets FONTCONFIG_FILE itself.
void UseTheProjectsFonts() {
  const std::filesystem::path conf = std::filesystem::path(ZARIRIZ_TEST_OUTPUT) / "fonts" / "project-fonts.conf";
  std::error_code ignored;
  if (std::filesystem::exists(conf, ignored)) setenv("FONTCONFIG_FILE", conf.c_str(), 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  KeepUserFoldersInTheBuild();
  UseTheProjectsFonts();
  QApplication app(argc, argv);
  // As the program does: numbers are written and read with a '.' in any user's locale.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationDisplayName("Tarvix3");
  ::testing::InitGoogleTest(&argc, argv);
  testing_support::InstallProgramStateGuard();
  platform::InstallPaintMessageAlarm([](const std::string& text) {
    ADD_FAILURE() << "A box was asked for while a paint was in progress: \"" << text << "\"";
  });
  return RUN_ALL_TESTS();
}
