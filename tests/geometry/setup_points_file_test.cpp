/*
 * Applies setup point files to a geometry record and checks the record, the report lines in memo
 * and the messages shown. After the header, a line gives an item number and three values: a point,
 * or with 300 and 301 the camber, toe and tire diameter of the right and left side. A |NOTES line
 * starts free text. The file is read completely before anything is applied, so one bad line leaves
 * the record as it was. New hub points can also change camber and toe, which CalculateCamber works
 * out from the hub axis.
 */
#include "geometry/setup_points_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/formatting.h"
#include "core/program_options.h"
#include "geometry/point_names.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

using platform::Answer;
using platform::ScopedScriptedMessages;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;

namespace {

// What one run leaves behind, so that a test can look at the record, the report and the messages
// after the script has ended.
struct Applied {
  std::unique_ptr<TSuspensionGeometryRecord> record = std::make_unique<TSuspensionGeometryRecord>();
  std::vector<std::string> memo;
  std::vector<std::string> messages;
  bool result = false;
  std::string name;
};

// A record with points 1 to 20 set and 24-inch tires; then the file applied to it.
Applied Apply(const std::string& contents, bool dragLink = false) {
  TempFolder folder;
  Applied applied;
  auto& r = *applied.record;
  // Point n starts at (n, 2n, 3), so the Original lines in the report can be worked out: point 12
  // is 12, 24, 3.
  for (int n = 1; n <= 20; ++n) r.Points[n] = {1.0 * n, 2.0 * n, 3.0};
  r.Description = "before";
  r.Tire_Diameter_Loaded = r.Tire_Diameter_Unload = 24.0;
  r.Camber_Setting_Loaded = -1.0;
  r.DragLink_Type = dragLink;
  applied.name = folder.File("setup.gep");
  WriteWholeFile(applied.name, contents);
  ScopedScriptedMessages script;
  applied.result = ReadSetupPointsFile(r, applied.memo, applied.name);
  // Copied now, because the script ends with this function.
  applied.messages = script->Messages();
  return applied;
}

std::string Header() { return "VEMO_GEP_FILE_01 After shims\r\n"; }

}  // namespace

TEST(SetupPointsFile, HeaderOnly) {
  auto applied = Apply(Header());
  ASSERT_TRUE(applied.result);
  EXPECT_EQ(applied.memo, (std::vector<std::string>{"Read Setup Points File: " + applied.name, " ",
                                                    "Finished reading Setup file " + applied.name,
                                                    "Description After shims"}));
  EXPECT_EQ(applied.record->Description, "After shims");
  EXPECT_FALSE(applied.record->GeometryChanged);
}

TEST(SetupPointsFile, PointLinesAreReportedAndApplied) {
  // Text after the third value is ignored. Point 7 is given its present place and counts as no
  // change. The blank line at the end puts an ERROR entry in the report, yet point 12 is still
  // applied. The last figure of a Change line is the distance moved: the root of 88² + 9² + 3² is
  // 88.510.
  auto applied = Apply(Header() + "  7   7.0 14.0 3.0 fourth word\r\n12 100 15 0\r\n\r\n");
  const auto& r = *applied.record;
  const std::vector<std::string> expected = {
      "Read Setup Points File: " + applied.name,
      "Point   7 Right " + GetPointDescription(7),
      "Original     7.000    14.000     3.000",
      "Replace      7.000    14.000     3.000",
      "No change",
      "Point  12 Right " + GetPointDescription(12),
      "Original    12.000    24.000     3.000",
      "Replace    100.000    15.000     0.000",
      "Change      88.000    -9.000    -3.000      88.510",
      "ERROR ",
      " ",
      "Finished reading Setup file " + applied.name,
      "Description After shims",
  };
  EXPECT_EQ(applied.memo, expected);
  EXPECT_TRUE(r.GeometryChanged);
  EXPECT_EQ(r.Points[12].X, 100.0);
  // Point 12 also sets the track, twice its Y of 15, and the wheelbase, its X.
  EXPECT_EQ(r.Track_Loaded, 30.0);
  EXPECT_EQ(r.Wheelbase_Loaded, 100.0);
}

TEST(SetupPointsFile, ALineThatDoesNotReadChangesNothing) {
  // A number no item has (250, or 201 typed for 1) is such a line too: its point would
  // keep its old place among the new ones.
  for (const char* bad : {"7 1 2", "x 1 2 3", "300 -1 0", "12 1 2 three", "250 1 2 3", "201 1 2 3", "-1 1 2 3"}) {
    // The good line comes first, so point 12 staying at 12.0 proves that nothing is applied before
    // the whole file has been read.
    auto applied = Apply(Header() + "12 100 15 0\r\n" + bad + "\r\n");
    EXPECT_FALSE(applied.result) << bad;
    EXPECT_EQ(applied.record->Points[12].X, 12.0) << bad;
    EXPECT_EQ(applied.record->Description, "before") << bad;
    EXPECT_FALSE(applied.record->GeometryChanged) << bad;
    ASSERT_EQ(applied.messages.size(), 1u) << bad;
    EXPECT_NE(applied.messages[0].find(std::string("line 3 \"") + bad + "\""), std::string::npos) << bad;
  }
}

// An item given twice takes its first line; the later ones are named in one message
// with what they held (and in the report), and the geometry is marked changed.
TEST(SetupPointsFile, ARepeatedItemKeepsItsFirstLineAndIsSaidOnce) {
  // Spacing does not matter when numbers are compared: the indented 7 is the same item as the
  // first. The message drops the leading space but keeps the rest of the line as typed.
  auto applied = Apply(Header() + "7 70 14 3\r\n12 100 15 0\r\n 7  71 14 3\r\n300 -1.5 0.1 25\r\n300 -2 0 25\r\n");
  const auto& r = *applied.record;
  EXPECT_TRUE(applied.result);
  EXPECT_EQ(r.Points[7].X, 70.0);
  EXPECT_EQ(r.Points[12].X, 100.0);
  EXPECT_EQ(r.Camber_Setting_Loaded, -1.5);
  EXPECT_TRUE(r.GeometryChanged);
  const std::string first = "line 4 gives item 7 again (first on line 2) and is left out: 7  71 14 3";
  const std::string second = "line 6 gives item 300 again (first on line 5) and is left out: 300 -2 0 25";
  EXPECT_EQ(applied.messages,
            std::vector<std::string>{"Geo_File  ReadSetupPointsFile  The file \"" + applied.name +
                                     "\" gives items more than once:\n" + first + "\n" + second +
                                     "\nThe first line of each item is applied; mend the file or set the points by "
                                     "hand."});
  EXPECT_EQ(std::count(applied.memo.begin(), applied.memo.end(), "Repeated: " + first), 1);
  EXPECT_EQ(std::count(applied.memo.begin(), applied.memo.end(), "Repeated: " + second), 1);
}

TEST(SetupPointsFile, SettingsLinesAndDerivedCamber) {
  {
    // Hub centre and extension of the right side: camber and toe come from them.
    auto applied = Apply(Header() + "10 0 30 12\r\n11 0 35 12\r\n13 0 30 0\r\n");
    const auto& r = *applied.record;
    // The axis from (0, 30, 12) to (0, 35, 12) is level and points straight outboard, so both
    // angles are zero. Point 13 lies 12 below the hub centre, which agrees with the 24-inch
    // diameter.
    EXPECT_NEAR(r.Camber_Setting_Loaded, 0.0, 1e-12);
    EXPECT_NEAR(r.Toe_Setting_Loaded, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(r.Tire_Diameter_Loaded, 24.0);
    // Counted from the end, because the number of lines before depends on the points in the file.
    const std::size_t n = applied.memo.size();
    EXPECT_EQ(applied.memo[n - 6], " ");
    EXPECT_EQ(applied.memo[n - 5], "Right side camber     -1.000     0.000       1.000");
    EXPECT_EQ(applied.memo[n - 4], "Right Tire diam.      24.000    24.000       0.000");
  }
  {
    // A 300 line within 0.001 of the settings: no change, and nothing is derived.
    auto applied = Apply(Header() + "10 0 30 12\r\n11 0 35 13\r\n300 -1.0005 0 24\r\n");
    // The axis given by 10 and 11 rises by 1 and would yield another camber, but the 300 line
    // takes precedence. Its -1.0005 is within the tolerance, so the old -1.0 stays exactly as it
    // was.
    EXPECT_EQ(applied.record->Camber_Setting_Loaded, -1.0);
    EXPECT_EQ(applied.memo[applied.memo.size() - 4], "No change");
  }
  {
    auto applied = Apply(Header() + "301 -2 0.5 25\r\n");
    const auto& r = *applied.record;
    EXPECT_EQ(r.Camber_Setting_Unload, -2.0);
    EXPECT_EQ(r.Toe_Setting_Unload, 0.5);
    EXPECT_EQ(r.Tire_Diameter_Unload, 25.0);
    EXPECT_EQ(applied.memo[1], "Sets  301 Left  Camber and Toe settings");
    // The first three figures are differences from the left side's old values: camber 0, toe 0 and
    // diameter 24.
    EXPECT_EQ(applied.memo[4], "Change      -2.000     0.500     1.000       2.000");
    EXPECT_EQ(applied.memo[5], " ");
  }
}

TEST(SetupPointsFile, DragLinkAndNotesAndCoincidentHubPoints) {
  auto applied = Apply(Header() + "9 10 20 30\r\n110 1 1 1\r\n111 1 1 1.0005\r\n|NOTES\r\nmeasured\r\n", true);
  const auto& r = *applied.record;
  // With a drag link, item 9 of the file ends up in point 55.
  EXPECT_EQ(r.Points[55].X, 10.0);
  // Points 110 and 111 are 0.0005 apart, too close to give the axis a direction. Camber and toe of
  // the left side stay at 0 and a message reports the problem.
  EXPECT_EQ(r.Camber_Setting_Unload, 0.0);
  EXPECT_EQ(r.Toe_Setting_Unload, 0.0);
  ASSERT_EQ(applied.messages.size(), 2u);
  EXPECT_EQ(applied.messages[0], "Notes line measured");
  EXPECT_EQ(applied.messages[1].substr(0, 46), "Geo_File  CalculateCamber problem with Extend=");
  EXPECT_NE(std::find(applied.memo.begin(), applied.memo.end(), "Notes line: measured"), applied.memo.end());
}

TEST(SetupPointsFile, RefusedOrMissingFilesChangeNothing) {
  {
    TempFolder folder;
    ScopedScriptedMessages script;
    auto record = std::make_unique<TSuspensionGeometryRecord>();
    std::vector<std::string> memo;
    EXPECT_FALSE(ReadSetupPointsFile(*record, memo, folder.File("missing.gep")));
    EXPECT_NE(std::find(script->Messages().begin(), script->Messages().end(),
                        "Geo_File ERROR The file \"" + folder.File("missing.gep") + "\" does not exist."),
              script->Messages().end());
  }
  for (const std::string& contents : {std::string("VEMO_PTH_FILE_01 x\r\n7 1 2 3\r\n"), std::string("garbage\r\n7 1 2 3\r\n"),
                                     std::string("")}) {
    TempFolder folder;
    ScopedScriptedMessages script({Answer::No});
    auto record = std::make_unique<TSuspensionGeometryRecord>();
    record->Description = "kept";
    std::vector<std::string> memo;
    const std::string name = folder.File("wrong.gep");
    WriteWholeFile(name, contents);
    // After the No the call still returns true, with the record untouched, whereas a missing file
    // returns false. The result alone therefore does not tell that something was applied.
    EXPECT_TRUE(ReadSetupPointsFile(*record, memo, name));
    EXPECT_EQ(record->Description, "kept");
    EXPECT_EQ(record->Points[7].X, 0.0);
    EXPECT_FALSE(record->GeometryChanged);
    EXPECT_EQ(memo.back(), "Description kept");
  }
  {
    // A newer version number brings a warning that names both versions.
    auto applied = Apply("VEMO_GEP_FILE_02 newer\r\n");
    EXPECT_EQ(applied.messages.at(0),
              "WARNING  This program is reading a FUTURE file version 2\nCurrent version for this program is 1\n"
              "Geo_File  ReadSetupPointsFile");
  }
}

TEST(SetupPointsFile, CalculateCamberFromHubAxis) {
  ScopedScriptedMessages script;
  double camber = 0, toe = 0;
  // Axis rising by 1 over 5 outboard, pointing 0.5 forward.
  const t3Dpoint H{0, 30, 12, 0}, K{0.5, 35, 13, 0};
  // UseNewSteer is program-wide, so the old value is kept and put back at the end of the test.
  const bool saved = ProgramOptions.UseNewSteer;
  ProgramOptions.UseNewSteer = false;
  CalculateCamber(H, K, camber, toe);
  // The full length of the axis, about 5.123. Camber is then about -11.26 degrees and toe about
  // -5.60.
  const double d3 = std::sqrt(0.25 + 25 + 1);
  EXPECT_NEAR(camber, -std::asin(1 / d3) * 180 / M_PI, 1e-12);
  EXPECT_NEAR(toe, -std::asin(0.5 / d3) * 180 / M_PI, 1e-12);
  ProgramOptions.UseNewSteer = true;
  CalculateCamber(H, K, camber, toe);
  // With UseNewSteer on, toe is measured in plan view: the rise is left out of the length, which
  // becomes 5.025 and gives about -5.71 degrees.
  EXPECT_NEAR(toe, -std::asin(0.5 / std::sqrt(25.25)) * 180 / M_PI, 1e-12);
  CalculateCamber(H, t3Dpoint{0, 30, 14, 0}, camber, toe);  // straight up: no plan-view direction
  EXPECT_EQ(toe, 0.0);
  ProgramOptions.UseNewSteer = saved;
  EXPECT_TRUE(script->Messages().empty());
}

TEST(SetupPointsFile, NotesAreShownTogetherInOneMessage) {
  std::string notes = "|NOTES\r\n";
  // Thirty notes exceed the 20 that one message shows. The message ends with a count of the other
  // 10, and the report still holds them all.
  for (int k = 1; k <= 30; ++k) notes += "note " + std::to_string(k) + "\r\n";
  auto applied = Apply(Header() + "12 100 15 0\r\n" + notes);
  ASSERT_TRUE(applied.result);
  // Must stop the test if no message came, since the next lines read the first one.
  ASSERT_EQ(applied.messages.size(), 1u);
  EXPECT_TRUE(applied.messages[0].starts_with("Notes line note 1\nNotes line note 2\n"));
  EXPECT_TRUE(applied.messages[0].ends_with("Notes line note 20\nand 10 further note lines (in the report)."));
  EXPECT_NE(std::find(applied.memo.begin(), applied.memo.end(), "Notes line: note 30"), applied.memo.end());
}
