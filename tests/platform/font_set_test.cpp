// The test programs run with a font set of the build's own (FONTCONFIG_FILE, written by
// tests/CMakeLists.txt): a face the machine gains must not move a plot's boxes, or a
// layout test would pass on one machine and fail on the next. Each layout is measured in
// a child process, since a process reads its fonts once.

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/view_plots.h"
#include "platform/qt/painter_canvas.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kProbeOutput = "ZARIRIZ_FONT_PROBE_OUTPUT";

// The fonts the project's set holds (a symbolic link each, see tests/CMakeLists.txt).
fs::path ProjectFontFolder() {
  const char* conf = std::getenv("FONTCONFIG_FILE");
  return conf ? fs::path(conf).parent_path() / "project" : fs::path();
}

// Runs the probe below in a child with the given home folder and font configuration;
// returns what it wrote.
std::string MeasureInChild(const fs::path& home, const std::string& fontconfig, const fs::path& output) {
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", QString::fromStdString(home.string()));
  environment.insert(kProbeOutput, QString::fromStdString(output.string()));
  environment.insert("FONTCONFIG_FILE", QString::fromStdString(fontconfig));
  child.setProcessEnvironment(environment);
  child.start(QString::fromStdString(fs::read_symlink("/proc/self/exe").string()),
              {"--gtest_filter=FontSetProbe.WritesThePlotLayout", "--gtest_brief=1"});
  if (!child.waitForFinished(60000) || child.exitCode() != 0) return "probe failed: " + child.readAll().toStdString();
  return testing_support::ReadWholeFile(output.string());
}

// A home folder whose fonts hold one more face, made to answer for "Arial", the family
// the program's canvas asks for: a machine on which that family exists.
void AddArialFace(const fs::path& home, const fs::path& face) {
  fs::create_directories(home / ".fonts");
  fs::copy_file(face, home / ".fonts" / "Added.ttf");
  std::ofstream(home / ".fonts.conf") << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                                         "<fontconfig><match target=\"scan\"><test name=\"file\"><string>"
                                      << (home / ".fonts" / "Added.ttf").string()
                                      << "</string></test><edit name=\"family\" mode=\"assign\" binding=\"same\">"
                                         "<string>Arial</string></edit></match></fontconfig>\n";
}

}  // namespace

// Run only as the child of the test below: writes the family that draws "Arial" and the
// edges of every plot box of a four-plot layout.
TEST(FontSetProbe, WritesThePlotLayout) {
  const char* output = std::getenv(kProbeOutput);
  if (!output) GTEST_SKIP() << "a child of FontSet only";
  QImage image(800, 600, QImage::Format_RGB32);
  QPainter painter(&image);
  platform::PainterCanvas canvas(painter, 800, 600, &image);
  tViewPlots plots;
  plots.DefineViewPlots({4, 0, 800, 600, 9}, canvas);
  std::ostringstream text;
  text << QFontInfo(QFont("Arial")).family().toStdString() << '\n';
  for (const tPlotBox& box : plots.Boxes)
    if (box.InUse) text << box.InnerLeft << ' ' << box.InnerTop << ' ' << box.InnerRight << ' ' << box.InnerBottom << '\n';
  testing_support::WriteWholeFile(output, text.str());
}

TEST(FontSet, AFaceTheMachineGainsChangesNothingInAPlotsLayout) {
  const std::string project = std::getenv("FONTCONFIG_FILE") ? std::getenv("FONTCONFIG_FILE") : "";
  if (ProjectFontFolder().empty() || !fs::exists(ProjectFontFolder() / "DejaVuSerif-Bold.ttf"))
    GTEST_SKIP() << "the project's font set is not in this build (FONTCONFIG_FILE set by hand?)";
  testing_support::TempFolder folder;
  const fs::path plain = folder.Path() / "plain", gained = folder.Path() / "gained";
  fs::create_directories(plain);
  AddArialFace(gained, fs::canonical(ProjectFontFolder() / "DejaVuSerif-Bold.ttf"));

  const std::string before = MeasureInChild(plain, project, folder.Path() / "before.txt");
  const std::string after = MeasureInChild(gained, project, folder.Path() / "after.txt");
  ASSERT_NE(before.find('\n'), std::string::npos) << before;
  EXPECT_EQ(before, after);

  // The same face under the machine's own fonts is taken for "Arial" and moves the boxes:
  // what the project's set keeps out. (A machine whose fonts read no home folder shows
  // nothing here.)
  const std::string machine = MeasureInChild(gained, "/etc/fonts/fonts.conf", folder.Path() / "machine.txt");
  if (machine.rfind("Arial\n", 0) == 0) {
    EXPECT_NE(machine.substr(machine.find('\n')), before.substr(before.find('\n')));
  }
}
