// The vicinity check over a folder of written geometry files: the mean, spread and
// extremes of each point with the file of each extreme, left points under entries 11 to
// 19, points held by one file left out, and files that cannot add anything passed over
// in silence. The tool starts beside the current car.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "core/formatting.h"
#include "mainwindow/state/program_settings.h"
#include "mainwindow/tools/tools_state.h"
#include "mainwindow/tools/vicinity_check.h"
#include "tests/mainwindow/tools/tools_fixture.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::WriteWholeFile;
using tools_testing::TestCar;
using tools_testing::ToolsTest;

namespace {

std::string Gem(const std::string& points) {
  return "VEMO_GEM_FILE_07 a test car\nTRACK     30.000\nVEMO_POINT1\n" + points +
         "   -1     0.000     0.000     0.030\nVEMO_POINT2\n    1    99.000    99.000    99.000\n";
}

// Point 1: X 1, 2, 6 (mean 3), Y 10 everywhere, Z 5, 7, 3; point 101 in the first two
// files only; point 9 in the first only; point 7 (a strut's axis) in two.
class VicinityTest : public ToolsTest {
protected:
  VicinityTest() {
    WriteWholeFile(File("a.gem"), Gem("    1     1.000    10.000     5.000\n  101     4.000    -8.000     2.000\n"
                                      "    9     0.500     0.500     0.500\n    7     1.000     2.000     3.000\n"));
    WriteWholeFile(File("b.GEM"), Gem("    1     2.000    10.000     7.000\r\n  101     6.000    -8.000     2.000\r\n"
                                      "    7     1.000     2.000     3.000\r\n"));
    // A line that is no point record ends the section: point 2 below it is not read.
    WriteWholeFile(File("c.gem"), Gem("    1     6.000    10.000     3.000\n  sixty\n    2     1.000     1.000     1.000\n"
                                      "  200     1.000     1.000     1.000\n"));
  }
  std::string File(const std::string& name) const { return folder.Path().string() + "/" + name; }
};

TEST_F(VicinityTest, SelectFilesListsTheFolderGeometryFilesInAnyLetterCase) {
  WriteWholeFile(File("notes.txt"), "VEMO_POINT1\n    1 1 1 1\n");
  std::filesystem::create_directory(folder.Path() / "older.gem");
  EXPECT_THAT(SelectVicinityFiles(folder.Path().string()), ElementsAre(File("a.gem"), File("b.GEM"), File("c.gem")));
  EXPECT_THAT(SelectVicinityFiles(File("no such folder")), IsEmpty());
}

TEST_F(VicinityTest, EachPointShowsItsMeanSpreadAndExtremesWithTheirFiles) {
  const std::vector<std::string> listing = ProcessVicinityFiles(SelectVicinityFiles(folder.Path().string()));
  ASSERT_GE(listing.size(), 11u);
  const auto R = [](double v) { return RealToText10(v); };
  // Each extreme keeps its file's path to its first kVicinityPathLength characters, and its
  // line to kVicinityFileLine, however deep the tests' folder lies.
  const auto extreme = [&](const std::string& head, const char* file) {
    return (head + "  " + File(file).substr(0, kVicinityPathLength)).substr(0, kVicinityFileLine);
  };
  EXPECT_THAT(std::vector(listing.begin(), listing.begin() + 11),
              ElementsAre("Point 1" + R(3.0) + " " + R(10.0) + " " + R(5.0) + "   3 points",
                          "StDev 1" + R(2.160247) + " " + R(0.0) + " " + R(1.632993),
                          "Minimum " + R(1.0) + " " + R(10.0) + " " + R(3.0),
                          "Maximum " + R(6.0) + " " + R(10.0) + " " + R(7.0), extreme("Minimum X" + R(1.0), "a.gem"),
                          // Equal values everywhere: the file read first keeps both extremes.
                          extreme("Minimum Y" + R(10.0), "a.gem"), extreme("Minimum Z" + R(3.0), "c.gem"),
                          extreme("Maximum X" + R(6.0), "c.gem"), extreme("Maximum Y" + R(10.0), "a.gem"),
                          extreme("Maximum Z" + R(7.0), "b.GEM"), ""));
  // Point 7 and left point 101 (entry 11) from two files each; points 2 and 9 from one
  // file only, and 200 gathered by no entry, are not listed.
  EXPECT_THAT(listing, Contains("Point 7" + R(1.0) + " " + R(2.0) + " " + R(3.0) + "   2 points"));
  EXPECT_THAT(listing, Contains("Point 11" + R(5.0) + " " + R(-8.0) + " " + R(2.0) + "   2 points"));
  EXPECT_THAT(listing, Contains("StDev 11" + R(1.0) + " " + R(0.0) + " " + R(0.0)));
  for (const std::string& line : listing) EXPECT_FALSE(line.starts_with("Point 2") || line.starts_with("Point 9")) << line;
  EXPECT_EQ(listing.size(), 3u * 11u);
}

TEST_F(VicinityTest, FilesThatCannotBeReadOrHaveNoPointSectionAddNothing) {
  const std::vector<std::string> files = SelectVicinityFiles(folder.Path().string());
  WriteWholeFile(File("empty.gem"), "");
  WriteWholeFile(File("no_points.gem"), "VEMO_GEM_FILE_07 a car\n    1     9.000     9.000     9.000\n");
  std::vector<std::string> more = files;
  for (const char* name : {"empty.gem", "no_points.gem", "missing.gem"}) more.push_back(File(name));
  more.push_back(folder.Path().string());  // a folder, not a file
  int progress = 0;
  EXPECT_EQ(ProcessVicinityFiles(more, [&](int done) { progress = done; }), ProcessVicinityFiles(files));
  EXPECT_EQ(progress, 7);
  EXPECT_THAT(messages->log, IsEmpty());
  EXPECT_THAT(ProcessVicinityFiles({}), IsEmpty());
}

TEST_F(VicinityTest, TheToolStartsInTheFolderChosenLastOtherwiseBesideTheCurrentCar) {
  MainWindowSettings.OpenSaveDir = "/somewhere/else";
  EXPECT_EQ(VicinityStartFolder(), "/somewhere/else");
  OpenAndSolve("double_aarm_front.gem", 0.0, 0.0, 0.0);
  EXPECT_EQ(VicinityStartFolder(), std::filesystem::path(TestCar("double_aarm_front.gem")).parent_path().string());
  ToolsState.VicinityFolder = "C:\\cars\\2026";
  EXPECT_EQ(VicinityStartFolder(), "C:/cars/2026");
}

TEST(VicinityHighlight, AnEntryIsReadUpToItsFirstBlank) {
  EXPECT_EQ(VicinityHighlightText("101 A Left Lower-forward inboard"), "Vicinity strX=\"101\" value=101");
  EXPECT_EQ(VicinityHighlightText("B2 Lower"), "Vicinity invalid string \"B2\"");
  EXPECT_EQ(VicinityHighlightText(" 5 E"), "");
  EXPECT_EQ(VicinityHighlightText("5"), "");
  EXPECT_EQ(VicinityHighlightItems().size(), 16u);
}

}  // namespace
