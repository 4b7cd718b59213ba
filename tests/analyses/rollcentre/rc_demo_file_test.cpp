// The roll-centre demonstration file: its lines as the family's roll-centre program
// reads them, its name, and the saves that must write nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "analyses/rollcentre/rc_demo_record.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"
#include "tests/tables/reports/report_fixtures.h"

namespace {

using report_testing::tSolvedTestCar;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;
using ::testing::HasSubstr;

// Cuts the file at each CR LF and drops the terminators. Text after the last terminator is not
// returned but fails the check: "a\r\nb" gives one line, with start at 3 and a size of 4. Empty
// input gives no lines and passes.
std::vector<std::string> CrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  EXPECT_EQ(start, bytes.size()) << "every line ends with CR LF";
  return lines;
}

// The saved file of a solved car, with what the definition fetched.
std::string Saved(TSuspensionGeometryRecord& g, const TempFolder& folder, const std::string& name = "car.rcd") {
  // Expects g already solved by the caller. The inputs DefineDemoModel returns go on to the
  // writer, so the file and the model rest on the same fetched values.
  tRollCenter m;
  m.Init("GeoRCdemo", g.Suspension_File_Name);
  m.SetSolidAxle(g.RearAxle_Type);
  const tRcDemoInputs fetched = DefineDemoModel(m, g, 80.0);
  EXPECT_TRUE(WriteRcdFile(folder.File(name), g, fetched));
  // Reads back under the name as given, which works only for names that RcdFileName leaves alone;
  // a .gem name would be saved as .rcd and not be found here.
  return ReadWholeFile(folder.File(name));
}

TEST(RollCentreFile, TheTestCarsFileIsTheGoldenOne) {
  tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  platform::ScopedScriptedMessages messages;
  const TempFolder folder;
  const std::string bytes = Saved(car.g(), folder);
  // Compares byte for byte, so a changed space or line ending fails too. The checks below then
  // show which part of the layout moved.
  EXPECT_EQ(bytes, ReadWholeFile(std::string(ZARIRIZ_TEST_DATA) + "/rollcentre/double_aarm_front.rcd"));
  const std::vector<std::string> lines = CrLfLines(bytes);
  // Six heading lines, then one line per point, so the points start at lines[6]. It has to be an
  // ASSERT, as the indexing below would run past a shorter file.
  ASSERT_EQ(lines.size(), 6u + 21u);
  EXPECT_EQ(lines[0], "VEMO_RCD_FILE_03 " + car.g().Description);
  // Twelve whole numbers in five columns each. The second is 0 here and 1 for a solid axle.
  EXPECT_EQ(lines[1], "    0    0   -1   -1   -1   -1   -1   -1   -1   -1   -1   -1");
  // Seven numbers of ten columns make 70. The next check skips the first ten columns and so covers
  // the last six numbers of its line.
  for (int i = 2; i <= 4; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)].size(), 70u) << i;
  EXPECT_EQ(lines[4].substr(10), "      -1.0      -1.0      -1.0      -1.0      -1.0      -1.0");
  EXPECT_EQ(lines[5], "VEMO_POINT1");
  // The order in the file is ten points, their partners numbered 100 higher, then 199, the centre
  // of gravity: 10 + 10 + 1 = 21. Numbers 7 and 11 do not appear.
  const int order[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 101, 102, 103, 104, 105, 106, 108, 109, 110, 112, 199};
  for (std::size_t i = 0; i < std::size(order); ++i) {
    const std::string& line = lines[6 + i];
    EXPECT_EQ(std::stoi(line.substr(0, 5)), order[i]);
    EXPECT_EQ(line.back(), ' ');
  }
  // A point as the solver left it.
  const tGeoPoint& b = car.g().CurrentPoints[2];
  // lines[7] is the second point line, hence number 2. Coordinates have three decimals, so
  // rounding may move one by up to 0.0005, the tolerance used.
  std::istringstream second(lines[7]);
  int n;
  double x, y, z;
  second >> n >> x >> y >> z;
  EXPECT_NEAR(x, b.X, 5e-4);
  EXPECT_NEAR(y, b.Y, 5e-4);
  EXPECT_NEAR(z, b.Z, 5e-4);
}

TEST(RollCentreFile, ADragLinkWritesItsTieRodAttachUnderTheTieRodsNumber) {
  tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  TSuspensionGeometryRecord& g = car.g();
  g.DragLink_Type = true;
  // Set after Compute so that the written lines show these values and not solved ones. Points 55
  // and 155 come out under 9 and 109.
  g.CurrentPoints[55] = {1.25, 2.5, 8.75};
  g.CurrentPoints[155] = {1.25, -2.5, 8.75};
  platform::ScopedScriptedMessages messages;
  const TempFolder folder;
  const std::vector<std::string> lines = CrLfLines(Saved(g, folder));
  EXPECT_THAT(lines, ::testing::Contains("    9     1.250     2.500     8.750 "));
  EXPECT_THAT(lines, ::testing::Contains("  109     1.250    -2.500     8.750 "));
}

TEST(RollCentreFile, ASolidAxleWritesItsSevenPoints) {
  tSolvedTestCar car("demo88.gem");
  car.Compute(0.0, 0.0);
  platform::ScopedScriptedMessages messages;
  const TempFolder folder;
  const std::vector<std::string> lines = CrLfLines(Saved(car.g(), folder));
  ASSERT_EQ(lines.size(), 6u + 7u);
  EXPECT_EQ(lines[1].substr(0, 10), "    0    1");
  // Points 33, 10 and 12, their partners 100 higher, then 199.
  const int order[] = {33, 10, 12, 133, 110, 112, 199};
  for (std::size_t i = 0; i < std::size(order); ++i) EXPECT_EQ(std::stoi(lines[6 + i].substr(0, 5)), order[i]);
}

TEST(RollCentreFile, NamesAndNumbersAsTheFileHoldsThem) {
  // A .gem ending is replaced in either letter case, a missing one is added, and another such as
  // .txt is kept.
  const std::pair<const char*, const char*> names[] = {
      {"CAR.GEM", "CAR.rcd"}, {"car.gem", "car.rcd"}, {"car", "car.rcd"}, {"car.txt", "car.txt"}, {"car.rcd", "car.rcd"},
      // A leading period starts the name, a trailing one is an empty extension.
      {"CAR.", "CAR.rcd"},     {".hidden", ".hidden.rcd"}, {".hidden.gem", ".hidden.rcd"}};
  for (const auto& [chosen, saved] : names) EXPECT_EQ(RcdFileName(chosen), saved) << chosen;
  // A number fills ten columns with three decimals. This one would need eleven characters, so it
  // gives up its last decimal to keep the columns in line.
  EXPECT_EQ(RcdReal(1234567.891), "1234567.89");
  EXPECT_EQ(RcdReal(-1.5), "    -1.500");
  EXPECT_EQ(RcdReal(0.0), "     0.000");
}

TEST(RollCentreFile, AFolderWithADotInItsNameStillGetsTheFilesExtension) {
  tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  const TempFolder folder;
  const std::string dotted = folder.File("runs.2026");
  std::filesystem::create_directory(dotted);
  platform::ScopedScriptedMessages messages;
  EXPECT_TRUE(WriteRcdFile(dotted + "/CAR.GEM", car.g(), {}));
  EXPECT_TRUE(std::filesystem::exists(dotted + "/CAR.rcd"));
}

TEST(RollCentreFile, ARefusedOrDeclinedNameWritesNothing) {
  tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  // Both cases share this folder, so the single emptiness check at the end covers the two of them.
  const TempFolder folder;
  {
    platform::ScopedScriptedMessages messages;
    EXPECT_FALSE(WriteRcdFile(folder.File("bad*name.rcd"), car.g(), {}));
    // The name check says which character it refuses, then the save says what to do.
    ASSERT_FALSE(messages->log.empty());
    EXPECT_THAT(messages->log.back().text, HasSubstr("The Pelmark filename \""));
    EXPECT_THAT(messages->log.back().text, HasSubstr("Repeat the Save As command with a new filename to save the Pelmark file."));
  }
  {
    // The scripted No declines the question about the name; the single log entry shows that
    // nothing more is said after it.
    platform::ScopedScriptedMessages messages({platform::Answer::No});
    EXPECT_FALSE(WriteRcdFile(folder.File("UNTITLED.GEM"), car.g(), {}));
    ASSERT_EQ(messages->log.size(), 1u);
    EXPECT_THAT(messages->log[0].text, HasSubstr("This UNTITLED file should be renamed"));
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
