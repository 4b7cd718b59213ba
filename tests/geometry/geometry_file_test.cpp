/*
 * Checks the reader and writer of geometry files from end to end: a record is saved, the text on
 * disk is compared or altered, and the file is read into a fresh record. Most tests start from the
 * demonstration that Demo fills or from its fixture file, and ReadText loads an altered text
 * through a temporary folder. A ScopedScriptedMessages object answers the questions and logs the
 * boxes, so it has to exist before a call that may speak. Indices into the lines count from 0, the
 * line numbers in messages from 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <filesystem>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "core/text_routines.h"
#include "geometry/current_car_file.h"
#include "geometry/demo_geometry.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_file_lines.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/geometry_value_fields.h"
#include "platform/scripted_messages.h"
#include "tests/geometry/geometry_test_files.h"
#include "tests/support/temp_folder.h"

using platform::Answer;
using platform::ScopedScriptedMessages;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;

namespace {

// Gives back a record of its own, so a test can alter it freely. With false it is the four-link
// solid rear axle, with true the variant with a pitman arm.
TSuspensionGeometryRecord Demo(bool pitmanArm) {
  TSuspensionGeometryRecord record;
  DemoSolidAxleSteer(record, pitmanArm);
  return record;
}

// The current folder is another one for the life of the object.
class ScopedWorkingFolder {
public:
  explicit ScopedWorkingFolder(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
  // Tied to the end of the object, so an ASSERT that leaves the test early also puts the folder
  // back; without that, the tests after it would run in the temporary folder.
  ~ScopedWorkingFolder() { std::filesystem::current_path(previous_); }
  // A copy would set the folder back a second time when it ends, possibly after another change.
  ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
  ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

private:
  // Initialized before the constructor's body runs, so it still sees the old folder. Fetched after
  // the change, it would remember the new one.
  std::filesystem::path previous_ = std::filesystem::current_path();
};

// Reads a file text into a fresh record with the given answers to its questions.
bool ReadText(const TempFolder& folder, const std::string& text, TSuspensionGeometryRecord& record,
              const std::string& name = "test.gem") {
  // The same name may be used again in one folder: the new text replaces the one before. The full
  // path goes to the reader, which is why the expected messages are built with folder.File(name).
  const std::string path = folder.File(name);
  WriteWholeFile(path, text);
  return ReadNewGeometryFile(record, false, path);
}

}  // namespace

// Ties record, fixture and writer together in both directions. The record must write the bytes of
// the fixture, and the fixture, read and saved, must write them again. A field lost in reading
// shows in the comparison of the records or in the second text.
TEST(GeometryFile, DemonstrationsMatchTheirFixturesAndRewriteToTheSameBytes) {
  TempFolder folder;
  for (const bool pitmanArm : {false, true}) {
    const std::string fixture = DemoFixturePath(pitmanArm);
    TSuspensionGeometryRecord demo = Demo(pitmanArm);
    ScopedScriptedMessages script;
    // Each save gets a name that is not in the folder yet. Saving over an existing file would
    // bring up the overwrite question, and the log would not stay empty.
    const std::string first = folder.File(pitmanArm ? "first89.gem" : "first88.gem");
    ASSERT_TRUE(SaveNewGeometryFile(demo, first, true, false, false, false));
    EXPECT_EQ(ReadWholeFile(first), ReadWholeFile(fixture)) << fixture;

    TSuspensionGeometryRecord read;
    ASSERT_TRUE(ReadNewGeometryFile(read, false, fixture));
    ExpectSameFilePart(read, demo);
    const std::string second = folder.File(pitmanArm ? "second89.gem" : "second88.gem");
    ASSERT_TRUE(SaveNewGeometryFile(read, second, true, false, false, false));
    EXPECT_EQ(ReadWholeFile(second), ReadWholeFile(fixture));
    // The text after << is evaluated just when the check fails, so front() is not called on an
    // empty list. The same form is used throughout these tests.
    EXPECT_TRUE(script->log.empty()) << script->Texts().front();
  }
}

TEST(GeometryFile, WriterLinesHaveTheirFixedLayout) {
  const std::string text = ReadWholeFile(DemoFixturePath(false));
  const auto lines = SplitLines(text);
  ASSERT_GT(lines.size(), 20u);
  EXPECT_EQ(lines[0], "VEMO_GEM_FILE_06 Four-link solid rear axle");
  EXPECT_EQ(lines[1], "   18    0    0    1    0    0    1    1    0    0    1    0    0");
  // These lines start with five blanks and then hold twelve integers, five characters wide each.
  // The type line above starts at once and holds thirteen.
  EXPECT_EQ(lines[3], "         0    0    0    0    0    0    0   -1    0    0    0    0");
  EXPECT_EQ(lines[4], "         0    1    0    0   -1   -1   -1   -1   -1   -1   -1   -1");
  EXPECT_EQ(lines[6], "         60.000    28.000     9.500    60.000    28.250     9.500");
  EXPECT_EQ(lines[14], "           -1.0      -1.0      -1.0      -1.0      -1.0      -1.0");
  EXPECT_EQ(lines[15], "SIF1      0.000     0.000     0.000     0.000     0.000     0.000");
  EXPECT_EQ(lines[19], "SKP1    12.000     6.000     4.000     1.000     0.750     0.600");
  EXPECT_EQ(lines[27], "VEMO_POINT1");
  EXPECT_EQ(lines[28], "    1    28.000    20.000     6.000");
  // The list of points closes with a line numbered -1. Its last field is the check value, so the
  // compared text stops right before it.
  EXPECT_NE(text.find("\r\n  199    50.000     0.000    15.000\r\n   -1     0.000     0.000 "), std::string::npos);
  EXPECT_NE(text.find("\r\nVEMO_POINT2\r\n     0.000     0.000  1000.000 Right spring\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nVEMO_POINT4R\r\n     0.000    -1.000  1000.000 Right damper\r\n"), std::string::npos);
  // Ten note lines stand between the heading and the end line whether they are filled or not: here
  // five hold text and five are empty.
  EXPECT_TRUE(text.ends_with("\r\n|NOTES\r\nThis FourLinkRearDemo file has four links to a solid rear-axle.\r\n"
                             "This is like a Trans-Am rear suspension.\r\n"
                             "A Panhard rod is used as a lateral locating device.\r\n\r\n"
                             "The springs and shocks are attached to the rearaxle.\r\n"
                             "There is a Driveshaft rather than halfshafts.\r\n\r\n\r\n\r\n\r\nVEMO_POINT3\r\n"));
}

TEST(GeometryFile, CompoundSpringsAndOptionalSectionsRoundTrip) {
  TempFolder folder;
  TSuspensionGeometryRecord record = Demo(false);
  // The springs are set up to cover the forms a section can take: compound with two portions,
  // compound with one, and a rate of 0, for which no section is written.
  record.RightSpring.UseCompound = true;
  record.RightSpring.StoreSpringPortion("soft", 0, 1, 200);
  record.RightSpring.StoreSpringPortion("hard", 1, 2, 400);
  record.ThirdSpring.SetSimpleRate(0.0);       // not in use: no section
  record.RightDamper.SetSimpleRate(0.0);
  record.LeftSecond.UseCompound = true;        // compound: section with portions
  record.LeftSecond.StoreSpringPortion("bump", -1, -2, 300);
  // Comes back after reading although the third spring has no section, so leaving out that spring
  // must not take this value along.
  record.Third_Spring_Rate = 12.5;
  record.Swaybar_Rate = 150;
  ScopedScriptedMessages script;
  const std::string path = folder.File("springs.gem");
  ASSERT_TRUE(SaveNewGeometryFile(record, path, true, false, false, false));
  const std::string text = ReadWholeFile(path);
  // VEMO_POINT3 is also the end line of the file, so a search for the name alone would succeed in
  // any case. What would give away a third spring is a line of values after it.
  EXPECT_EQ(text.find("VEMO_POINT3\r\n     0"), std::string::npos);  // the third spring is left out
  EXPECT_EQ(text.find("VEMO_POINT4R"), std::string::npos);
  // The first line of a compound spring begins with 1.000, where the simple springs of the
  // demonstration begin with 0.000. The portions follow, one a line: start, target, rate and name,
  // so the portion stored as -1, -2, 300 is the second line here.
  EXPECT_NE(text.find("VEMO_POINT5L\r\n     1.000    -1.000  1000.000 Left second\r\n    -1.000    -2.000   300.000 bump\r\n"),
            std::string::npos);

  TSuspensionGeometryRecord read;
  ASSERT_TRUE(ReadNewGeometryFile(read, false, path));
  ExpectSameFilePart(read, record);
  // LastPortion is an index and not a count: two portions give 1. A spring without a section ends
  // at 9, the last of its ten zero portions.
  EXPECT_EQ(read.RightSpring.LastPortion, 1);
  EXPECT_EQ(read.Third_Spring_Rate, 12.5);
  EXPECT_EQ(read.Swaybar_Rate, 150);
  // Springs without a section get their defaults: named, simple, rate 0, ten zero portions.
  EXPECT_EQ(read.ThirdSpring.Name, "Third spring");
  EXPECT_EQ(read.RightDamper.Name, "Damper Right");
  EXPECT_FALSE(read.RightDamper.UseCompound);
  EXPECT_EQ(read.RightDamper.GetSimpleRate(), 0.0);
  EXPECT_EQ(read.RightDamper.LastPortion, 9);
  EXPECT_EQ(read.RightDamper.Portions[9], tSpringPortion{});
}

TEST(GeometryFile, UserCoordinatesShiftEveryPointButTheOriginAndReadBack) {
  TempFolder folder;
  TSuspensionGeometryRecord record = Demo(false);
  // X and Z are shifted by different amounts, so a mix-up of the two would show. Point 1 at 28,
  // 20, 6 stands in the file as 38, 20, 11.
  record.Points[0] = {10, 0, 5};
  ScopedScriptedMessages script;
  const std::string path = folder.File("user.gem");
  ASSERT_TRUE(SaveNewGeometryFile(record, path, true, false, false, true));
  const auto lines = SplitLines(ReadWholeFile(path));
  // The fourth integer is 1 here and 0 in a plain save. With it the file itself tells the reader
  // that the origin has to be taken off the points again.
  EXPECT_EQ(lines[4], "         0    1    0    1   -1   -1   -1   -1   -1   -1   -1   -1");
  EXPECT_EQ(lines[28], "    0    10.000     0.000     5.000");
  EXPECT_EQ(lines[29], "    1    38.000    20.000    11.000");  // point 1 plus the origin

  TSuspensionGeometryRecord read;
  ASSERT_TRUE(ReadNewGeometryFile(read, false, path));
  EXPECT_EQ(script->Messages(), std::vector<std::string>{"Geo_File  ReadNewGeometryFile with UserCoords"});
  for (int n = 0; n <= MaxPointNumber; ++n) {
    // Adding the origin and taking it off again need not be exact in floating point, hence the
    // small tolerance.
    EXPECT_NEAR(read.Points[n].X, record.Points[n].X, 1e-9) << n;
    EXPECT_NEAR(read.Points[n].Z, record.Points[n].Z, 1e-9) << n;
  }

  // A second origin line is left out like any repeated point: the points after it keep
  // the first origin.
  std::vector<std::string> twice = lines;
  // Index 29 is the place right after the true origin line. If this second line replaced the
  // origin, point 1 would be read as 38 - 99 = -61 instead of 28.
  twice.insert(twice.begin() + 29, "    0    99.000    99.000    99.000");
  script->log.clear();
  TSuspensionGeometryRecord mended;
  ASSERT_TRUE(ReadText(folder, JoinLines(twice), mended, "twice.gem"));
  EXPECT_TRUE(mended.GeometryChanged);
  for (int n = 0; n <= MaxPointNumber; ++n) {
    EXPECT_NEAR(mended.Points[n].X, record.Points[n].X, 1e-9) << n;
    EXPECT_NEAR(mended.Points[n].Z, record.Points[n].Z, 1e-9) << n;
  }
}

TEST(GeometryFile, CheckValueCatchesAnAlteredCoordinate) {
  TempFolder folder;
  const std::string text = ReadWholeFile(DemoFixturePath(false));
  // The coordinate grows by 0.005 while the closing line keeps its old check value, so the sum
  // over the points no longer agrees with it.
  const std::string altered = ReplaceOnce(text, "    1    28.000    20.000     6.000", "    1    28.005    20.000     6.000");
  {
    // With No the load fails. Two boxes appear, in this order: the first tells that the values
    // disagree, the second asks whether to read the file all the same.
    ScopedScriptedMessages script({Answer::No});
    TSuspensionGeometryRecord record;
    EXPECT_FALSE(ReadText(folder, altered, record));
    ASSERT_EQ(script->Texts().size(), 2u);
    EXPECT_TRUE(script->Texts()[0].starts_with("This file is not a valid GEM file: HashCode error\nHashCode is"));
    EXPECT_EQ(script->Texts()[1],
              "This file may have been altered improperly\nYoe may TEMPORARILY ignore this error\n"
              "Do you want to READ the file?");
  }
  {
    // With Yes the file is read as it stands: the altered 28.005 is kept and not put right.
    ScopedScriptedMessages script({Answer::Yes});
    TSuspensionGeometryRecord record;
    EXPECT_TRUE(ReadText(folder, altered, record));
    EXPECT_EQ(record.Points[1].X, 28.005);
  }
  {
    // A closing line without a check value passes whatever the points are.
    const std::string unchecked = std::regex_replace(altered, std::regex("   -1     0.000     0.000 +-?[0-9.]+"),
                                                     "   -1     0.000     0.000     0.000");
    ScopedScriptedMessages script;
    TSuspensionGeometryRecord record;
    EXPECT_TRUE(ReadText(folder, unchecked, record));
    EXPECT_TRUE(script->log.empty());
  }
}

// A point line whose number was mistyped as another point's, or a deleted one, reads
// with one message naming the lines: the first line of a number is kept, a point the
// suspension uses without a line stands at zero, the file opens marked changed, and the
// next save writes it whole (the file as it was stays as the backup) and reads quietly.
TEST(GeometryFile, PointLinesToMendAreSaidOnceAndTheFileOpensMarkedChanged) {
  TempFolder folder;
  const std::string text = ReadWholeFile(DemoFixturePath(false));
  const std::vector<std::string> lines = SplitLines(text);
  const std::string point1 = "    1    28.000    20.000     6.000";
  // Gives the number of the first line with this start as the messages count it, from 1. The start
  // has to occur in the file, since without a match the result lies behind the last line.
  const auto lineOf = [&lines](const std::string& start) {
    const auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
    return std::to_string(at - lines.begin() + 1);
  };
  // Turns the line number back into an index by taking off 1, to get the full text of the point's
  // line.
  const std::string point5 = lines[static_cast<std::size_t>(std::stoi(lineOf("    5 ")) - 1)];
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> said;  // the lines of the one message, in order (a "..." line: its start)
    int missing;                    // the point without a line, at zero
    tGeoPoint point5;
  };
  const std::string head = "Geo_File  The file \"" + folder.File("mend.gem") + "\" needs mending:";
  const std::string mend = "The file is opened and marked changed: correct these and save it.";
  const auto missing = [](int n) {
    return "The point " + std::to_string(n) + " of this suspension has no line and stands at 0, 0, 0.";
  };
  // In the first case the mistyped line comes before the true line of point 5. It therefore keeps
  // the number 5 with 28, 20, 6, the true line is left out, and point 1 has no line. No
  // check-value line is expected, as the coordinates in the file are still the same. In the second
  // case a whole line is gone, and with it its share of the sum.
  const Case cases[] = {
      {"point 1 typed as 5", ReplaceOnce(text, point1, "    5" + point1.substr(5)),
       {head,
        "line " + lineOf("    5 ") + " gives point 5 again (first on line " + lineOf(point1) +
            ") and is left out: " + TrimBlanks(point5),
        missing(1), mend},
       1,
       {28.0, 20.0, 6.0}},
      // The check value sums the coordinates: a deleted line with fractions fails it too.
      {"point 5 deleted", ReplaceOnce(text, point5 + "\r\n", ""),
       {head, missing(5), "The check value of the points does not agree: HashCode is...", mend},
       5,
       {}},
  };
  for (const Case& c : cases) {
    ScopedScriptedMessages script;
    TSuspensionGeometryRecord record;
    // No answer is scripted, and the load succeeds all the same: a file to mend is opened with a
    // message and not with a question, also when the check value is off.
    ASSERT_TRUE(ReadText(folder, c.text, record, "mend.gem")) << c.what;
    ASSERT_EQ(script->Texts().size(), 1u) << c.what;
    const std::vector<std::string> said = SplitLines(script->Texts()[0]);
    ASSERT_EQ(said.size(), c.said.size()) << script->Texts()[0];
    for (std::size_t k = 0; k < said.size(); ++k) {
      const std::string& expected = c.said[k];
      if (expected.ends_with("..."))
        EXPECT_TRUE(said[k].starts_with(expected.substr(0, expected.size() - 3))) << said[k];
      else
        EXPECT_EQ(said[k], expected) << c.what;
    }
    EXPECT_TRUE(record.GeometryChanged) << c.what;
    EXPECT_EQ(record.Points[static_cast<std::size_t>(c.missing)].X, 0.0) << c.what;
    // The second case has zeros here because its point 5 is the missing one, which the line above
    // has already checked.
    if (c.point5.X != 0.0) {
      EXPECT_EQ(record.Points[5].X, c.point5.X) << c.what;
    }

    // The script started without answers. The save below finds the file in place and asks before
    // writing, so the Yes has to be set first.
    script->answers = {Answer::Yes};  // over the file as it was
    ASSERT_TRUE(SaveNewGeometryFile(record, folder.File("mend.gem"), true, false, false, false)) << c.what;
    EXPECT_EQ(ReadWholeFile(folder.File("mend.~ge")), c.text) << c.what;
    // The log still holds the mending box and the overwrite question. It is emptied so that the
    // check after the next load sees what that load says and nothing else.
    script->log.clear();
    TSuspensionGeometryRecord again;
    ASSERT_TRUE(ReadNewGeometryFile(again, false, folder.File("mend.gem"))) << c.what;
    EXPECT_TRUE(script->log.empty()) << script->Texts().front();
    // Comparing the texts covers whatever the file holds, including the point that stands at zero
    // and now has a line of its own.
    EXPECT_EQ(GeometryFileText(again), GeometryFileText(record)) << c.what;
  }
  // The loaded file stays marked changed whatever the edits that follow, until it is saved.
  WriteWholeFile(folder.File("mend.gem"), cases[1].text);
  ScopedScriptedMessages script;
  tGeometryUnit unit;
  unit.Init(false);
  ASSERT_TRUE(unit.ReadGeometryFile(folder.File("mend.gem"), false));
  // Nothing has been edited since the load, yet the mark must survive this call: the file on disk
  // still lacks the line of point 5.
  unit.MarkChangedByContent();
  EXPECT_TRUE(unit.Geometry().GeometryChanged);
  unit.Done();
}

TEST(GeometryFile, OlderVersionsTakeTheirDefaults) {
  TempFolder folder;
  TSuspensionGeometryRecord demo = Demo(true);
  // The wheel offset and its fixture field get the same value. If they differed, the fixture value
  // would win on reading and bring up a message.
  demo.Wheel_Offset_Loaded = demo.FIX_Extra[1][1] = 1.5;
  demo.Wheelbase_Loaded = 3;
  demo.TorqueArm_Type = true;
  demo.Inboard_Drive_Right = true;
  ScopedScriptedMessages script({Answer::No, Answer::No, Answer::No, Answer::No});
  const std::string path = folder.File("v6.gem");
  ASSERT_TRUE(SaveNewGeometryFile(demo, path, true, false, false, false));
  const auto lines = SplitLines(ReadWholeFile(path));

  struct tCase {
    int version;
    bool hasWant2;
    int steerLink;
    bool pitmanArm, torqueArm, inboardRight;
    double offset, wheelbaseLoaded;
    int crossTie;
  };
  const tCase cases[] = {
      {1, false, -1, false, false, false, 0.0, 0.0, -1},  {2, false, -1, false, false, false, 1.5, 0.0, -1},
      {3, true, -1, false, false, false, 1.5, 0.0, -1},   {4, true, -1, false, false, false, 1.5, 3.0, -1},
      {5, true, -1, true, true, true, 1.5, 3.0, -1},      {6, true, -1, true, true, true, 1.5, 3.0, 0},
  };
  // The older texts are all made from the same version 6 lines, so a difference comes from what a
  // version does not hold. The loaded wheelbase of 3 comes through from version 4 on, pitman arm,
  // torque arm and right inboard drive from version 5 on, and the cross tie reads -1 up to version
  // 5 and 0 in version 6.
  for (const auto& c : cases) {
    std::string text = OlderVersionText(lines, c.version);
    TSuspensionGeometryRecord record;
    EXPECT_TRUE(ReadText(folder, text, record)) << c.version;
    EXPECT_EQ(record.SteerLink_Type, c.steerLink) << c.version;
    EXPECT_EQ(record.PitmanArm_Type, c.pitmanArm) << c.version;
    EXPECT_EQ(record.TorqueArm_Type, c.torqueArm) << c.version;
    EXPECT_EQ(record.Inboard_Drive_Right, c.inboardRight) << c.version;
    EXPECT_EQ(record.Attach_CrossTie, c.crossTie) << c.version;
    EXPECT_EQ(record.Wheelbase_Loaded, c.wheelbaseLoaded) << c.version;
    // The fixture line sets the wheel offset whatever the version.
    EXPECT_EQ(record.Wheel_Offset_Loaded, 1.5) << c.version;
    // The demonstration has this flag set, but it comes through from version 6 on; before that it
    // reads as false.
    EXPECT_EQ(record.SolidAxle_Steer, c.version >= 6) << c.version;
    // A point behind all the version-dependent lines: it would be wrong if the reader had taken a
    // line too many or too few before the points.
    EXPECT_EQ(record.Points[51].X, 2.0) << c.version;
  }
}

TEST(GeometryFile, VersionOneWithoutFixtureLinesZeroesTheWheelPairs) {
  TempFolder folder;
  TSuspensionGeometryRecord demo = Demo(false);
  demo.Wheel_Offset_Loaded = 1.5;
  demo.Side_Extra_Unload = 2.5;
  demo.Wheel_Spacer_Unload = 0.75;
  ScopedScriptedMessages script;
  const std::string path = folder.File("v6.gem");
  ASSERT_TRUE(SaveNewGeometryFile(demo, path, true, false, false, false));
  auto lines = SplitLines(ReadWholeFile(path));
  for (auto version : {1, 2}) {
    // Without the SIF lines the wheel values can come from the other lines alone. Version 2 gives
    // back 1.5, 2.5 and 0.75 from them, version 1 gives zeros.
    std::string text = WithoutLinesStarting(OlderVersionText(lines, version), "SIF");
    TSuspensionGeometryRecord record;
    EXPECT_TRUE(ReadText(folder, text, record));
    EXPECT_EQ(record.Wheel_Offset_Loaded, version == 1 ? 0.0 : 1.5);
    EXPECT_EQ(record.Side_Extra_Unload, version == 1 ? 0.0 : 2.5);
    EXPECT_EQ(record.Wheel_Spacer_Unload, version == 1 ? 0.0 : 0.75);
    // Tells later code that the fixture fields of this record were not read from the file. The
    // next test saves a record in this state.
    EXPECT_FALSE(record.Fixture_Values_Present);
  }
}

TEST(GeometryFile, AFileWithoutFixtureLinesKeepsItsWheelValuesWhenSavedAgain) {
  TempFolder folder;
  TSuspensionGeometryRecord demo = Demo(false);
  demo.Wheel_Offset_Loaded = demo.Wheel_Offset_Unload = 1.5;
  demo.Wheel_Spacer_Loaded = demo.Wheel_Spacer_Unload = 0.75;
  ScopedScriptedMessages script;
  const std::string path = folder.File("v6.gem");
  ASSERT_TRUE(SaveNewGeometryFile(demo, path, true, false, false, false));
  TSuspensionGeometryRecord withoutFixture;
  // The loaded and unloaded values were saved properly; taking out the SIF lines afterwards gives
  // a file that carries them in its value lines alone.
  ASSERT_TRUE(ReadText(folder, WithoutLinesStarting(ReadWholeFile(path), "SIF"), withoutFixture));
  ASSERT_FALSE(withoutFixture.Fixture_Values_Present);
  const std::string again = folder.File("again.gem");
  // The writer must fill the fixture lines from the wheel values of this record. Zeros written
  // there would disagree with the 1.5 and 0.75 and, as the fixture lines win on reading, wipe them
  // out in the next load.
  ASSERT_TRUE(SaveNewGeometryFile(withoutFixture, again, true, false, false, false));
  TSuspensionGeometryRecord read;
  ASSERT_TRUE(ReadNewGeometryFile(read, false, again));
  EXPECT_EQ(read.Wheel_Offset_Loaded, 1.5);
  EXPECT_EQ(read.Wheel_Offset_Unload, 1.5);
  EXPECT_EQ(read.Wheel_Spacer_Loaded, 0.75);
  EXPECT_EQ(read.Wheel_Spacer_Unload, 0.75);
  EXPECT_TRUE(script->log.empty()) << script->Texts().front();  // no offset/spacer mismatch
}

TEST(GeometryFile, ReaderRulesForSingleFields) {
  TempFolder folder;
  const auto lines = SplitLines(ReadWholeFile(DemoFixturePath(false)));
  {  // Negative Value8 fields keep the defaults; a negative Value7 ratio is not taken.
    auto edited = lines;
    // Negative and usable fields alternate, so the checks also show that a skipped field does not
    // shift the next one: 600 and 40 are taken, while the first, third and fifth stay at 500, 50
    // and 85.
    edited[13] = "       -1.000   600.000    -2.000    40.000    -5.000    -1.0";
    edited[12] = "          -1.0    250.0     -16.0       0.0       0.0       0.0";
    TSuspensionGeometryRecord record;
    // Set by hand so that a ratio left alone can be told from one the reader sets itself: after
    // -16.0 in the file it must still be 7.
    record.Steering_BoxRatio = 7;
    ScopedScriptedMessages script;
    ASSERT_TRUE(ReadText(folder, JoinLines(edited), record));
    EXPECT_EQ(record.Corner_Weight_Left, 500);
    EXPECT_EQ(record.Corner_Weight_Right, 600);
    EXPECT_EQ(record.Unsprung_Weight_Left, 50);
    EXPECT_EQ(record.Unsprung_Weight_Right, 40);
    EXPECT_EQ(record.Propor_Tierod, 85);
    EXPECT_EQ(record.Tire_Stiffness_Left, 0);
    EXPECT_EQ(record.Tire_Stiffness_Right, 250);
    EXPECT_EQ(record.Steering_BoxRatio, 7);
  }
  {  // Attach field 10 at -1 takes the rear-axle flag; a swaybar without a kind is a U-bar.
    auto edited = lines;
    edited[5] = "         8    9    9    0    0    0    0   -1    0   -1    0    0";
    edited[2] = "         0    1    1    0    1    0    0    1    1    0    0    0";
    TSuspensionGeometryRecord record;
    ScopedScriptedMessages script;
    ASSERT_TRUE(ReadText(folder, JoinLines(edited), record));
    EXPECT_TRUE(record.NoSteering_Type);  // the demonstration is a rear axle
    EXPECT_FALSE(record.Want_Sketch);
    EXPECT_TRUE(record.Want_Ubar);
  }
  {  // A byte-order mark before the header, as some editors save, is no part of it.
    auto edited = lines;
    // These are the three bytes of the UTF-8 byte-order mark. Left on the line, they would keep
    // the header from starting with its VEMO_GEM_FILE mark.
    edited[0] = "\xEF\xBB\xBF" + lines[0];
    TSuspensionGeometryRecord record;
    ScopedScriptedMessages script;
    ASSERT_TRUE(ReadText(folder, JoinLines(edited), record));
    // The mark, the two digits of the version and one blank are 17 characters; the description
    // starts after them.
    EXPECT_EQ(record.Description, lines[0].substr(17));
    EXPECT_TRUE(script->log.empty());
  }
  {  // Numbers are read in any spacing.
    auto edited = lines;
    edited[28] = "1 28 20 6";
    TSuspensionGeometryRecord record;
    ScopedScriptedMessages script;
    ASSERT_TRUE(ReadText(folder, JoinLines(edited), record));
    EXPECT_EQ(record.Points[1].Z, 6.0);
    EXPECT_TRUE(script->log.empty());
  }
  {  // A point number beyond 200 (201 typed for 1) refuses the file with its line: read
     // as success, point 1 would lie at the origin and the next save would keep it there.
    auto edited = lines;
    edited[28] = "  201    28.000    20.000     6.000";
    TSuspensionGeometryRecord record;
    ScopedScriptedMessages script;
    EXPECT_FALSE(ReadText(folder, JoinLines(edited), record));
    EXPECT_EQ(script->Messages(), std::vector<std::string>{"Geo_File ERROR The file \"" + folder.File("test.gem") +
                                                           "\" has the point number 201 in line 29.\n"
                                                           "Points are numbered 0 to 200. The file is not read."});
  }
  {  // A fixture line that disagrees with the wheel values wins, with a message.
    auto edited = lines;
    // Differs in the first field alone: 0.250 against the 0 of the wheel offset. The message lists
    // both pairs of the right side, also the spacer that agrees.
    edited[15] = "SIF1      0.250     0.000     0.000     0.000     0.000     0.000";
    TSuspensionGeometryRecord record;
    ScopedScriptedMessages script;
    ASSERT_TRUE(ReadText(folder, JoinLines(edited), record));
    EXPECT_EQ(record.Wheel_Offset_Loaded, 0.25);
    ASSERT_EQ(script->Messages().size(), 1u);
    EXPECT_EQ(script->Messages()[0],
              "Geo_File  ReadNewGeometryFile  RIGHT  Offset/Spacer mismatch\n"
              "Wheel_Offset_Loaded       0.000000       0.250000 = FIX_Extra[1,1]\n"
              "Wheel_Spacer_Loaded       0.000000       0.000000 = FIX_Extra[1,2]\n"
              "Wheel values reset to FIX_Extra values\nFilename " +
                  folder.File("test.gem"));
  }
  {  // Notes beyond ten are reported and dropped.
    auto edited = lines;
    // Put in before the last line, which ends the file. As the fixture already has its ten note
    // lines, these become the eleventh and twelfth.
    edited.insert(edited.end() - 1, {"eleventh", "twelfth"});
    TSuspensionGeometryRecord record;
    ScopedScriptedMessages script;
    ASSERT_TRUE(ReadText(folder, JoinLines(edited), record));
    // In one message: a box a line would stop the reading as often.
    EXPECT_EQ(script->Messages(),
              std::vector<std::string>{"Notes truncated: the following was deleted:\neleventh\ntwelfth"});
  }
}

TEST(GeometryFile, SavingAsksForUntitledNamesAndAddsTheExtension) {
  TempFolder folder;
  TSuspensionGeometryRecord record = Demo(false);
  {
    // With No nothing is written. The question comes from the name of the file, as no file of that
    // name is in the folder yet.
    ScopedScriptedMessages script({Answer::No});
    EXPECT_FALSE(SaveNewGeometryFile(record, folder.File("Untitled.gem"), true, false, false, false));
    EXPECT_EQ(script->Questions(),
              std::vector<std::string>{"This UNTITLED file should be renamed (with Save As) before saving.\n"
                                       "The file name is " + folder.File("Untitled.gem") +
                                       "\nDo you want to SAVE this file?"});
    EXPECT_FALSE(testing_support::ReadWholeFile(folder.File("Untitled.gem")).size());
  }
  {
    ScopedScriptedMessages script;
    ASSERT_TRUE(SaveNewGeometryFile(record, folder.File("front"), true, false, false, false));
    // The completed name, with its extension, becomes the name of the record. The saves with an
    // empty name further down go to this file.
    EXPECT_EQ(record.Suspension_File_Name, folder.File("front.gem"));
    EXPECT_FALSE(ReadWholeFile(folder.File("front.gem")).empty());
  }
  {  // A temporary copy leaves the record's name alone.
    ScopedScriptedMessages script;
    // With false and true in place of true and false, the save writes a copy. If the record took
    // over the name Temp1.gem, the next plain save would go to the copy and not to front.gem.
    ASSERT_TRUE(SaveNewGeometryFile(record, folder.File("Temp1.gem"), false, true, false, false));
    EXPECT_EQ(record.Suspension_File_Name, folder.File("front.gem"));
  }
  {  // Overwriting asks first and keeps the old file as the backup; refusing at close saves beside it.
    ScopedScriptedMessages script({Answer::Yes});
    // An empty name stands for the record's own, here front.gem. It exists by now, so the one Yes
    // is used up by the overwrite question.
    ASSERT_TRUE(SaveNewGeometryFile(record, "", true, false, false, false));
    EXPECT_FALSE(ReadWholeFile(folder.File("front.~ge")).empty());
    // Created while the first script is still alive; from here on the questions and messages go to
    // this one.
    ScopedScriptedMessages refuse({Answer::No});
    // The fifth argument marks a save at close. A No to overwriting then does not give up the
    // work: it goes to a file beside the old one, and the call still succeeds.
    ASSERT_TRUE(SaveNewGeometryFile(record, "", true, false, true, false));
    EXPECT_EQ(refuse->Messages(), std::vector<std::string>{"The file will be saved as " + folder.File("frontClose.gem")});
    EXPECT_FALSE(ReadWholeFile(folder.File("frontClose.gem")).empty());
  }
}

// The rescue beside a file whose overwrite was refused at close is a save like any other:
// an older rescue file is asked about and kept as its backup, and refused too, nothing is
// written.
TEST(GeometryFile, ARescueFileIsAskedAboutAndBackedUpAsAnyOtherSave) {
  TempFolder folder;
  TSuspensionGeometryRecord record = Demo(false);
  const std::string file = folder.File("front.gem"), rescue = folder.File("frontClose.gem");
  {
    ScopedScriptedMessages script;
    ASSERT_TRUE(SaveNewGeometryFile(record, file, true, false, false, false));
  }
  // Kept for the last check of the test: neither the refused nor the accepted rescue may touch the
  // file whose overwriting was refused.
  const std::string onDisk = ReadWholeFile(file);
  WriteWholeFile(rescue, "older rescue");
  // Makes the record differ from the file on disk, so that the new rescue file can be told by its
  // content.
  record.Description = "the work of this run";
  const auto question = [](const std::string& name) {
    return "File \"" + name + "\" already exists.\nDo you want to overwrite?";
  };
  {
    // The answers are used in the order of the questions: the first No is for front.gem, the
    // second for frontClose.gem. With both refused no place is left to write to, and the save
    // fails.
    ScopedScriptedMessages script({Answer::No, Answer::No});
    EXPECT_FALSE(SaveNewGeometryFile(record, "", true, false, true, false));
    EXPECT_EQ(script->Questions(), (std::vector<std::string>{question(file), question(rescue)}));
    EXPECT_EQ(script->Messages(), std::vector<std::string>{"The file will be saved as " + rescue});
    EXPECT_EQ(ReadWholeFile(rescue), "older rescue");
    // A refusal must leave no backup behind either, so the question has to be answered before the
    // old rescue file is renamed or copied.
    EXPECT_FALSE(std::filesystem::exists(folder.File("frontClose.~ge")));
  }
  {
    // No for front.gem and Yes for the rescue file: its old text moves to the backup and the work
    // of this run takes its place.
    ScopedScriptedMessages script({Answer::No, Answer::Yes});
    ASSERT_TRUE(SaveNewGeometryFile(record, "", true, false, true, false));
    EXPECT_EQ(ReadWholeFile(folder.File("frontClose.~ge")), "older rescue");
    EXPECT_NE(ReadWholeFile(rescue).find("the work of this run"), std::string::npos);
  }
  EXPECT_EQ(ReadWholeFile(file), onDisk);
}

// A spring is computed with what its lines give back once it is settled: the rates,
// second values and compound portions of every spring, typed with more decimals than the
// lines keep, are those of the reopened file.
TEST(GeometryFile, SettledSpringsAreWhatTheReopenedFileGives) {
  TempFolder folder;
  TSuspensionGeometryRecord record = Demo(false);
  int k = 0;
  // The table of sections holds pointers to members, so one loop reaches the springs of the record
  // without naming them.
  for (const tSpringSection& section : SpringSections()) {
    tSpringForces& spring = record.*section.Spring;
    // The counter gives each spring a rate of its own, so rates exchanged between two springs
    // would show. The first one gets 321.1234567 + 1 = 322.1234567.
    spring.SetSimpleRate(321.1234567 + ++k);
    // Not each section has a second value; the pointer is null where there is none, and using it
    // then would be undefined.
    if (section.Second) record.*section.Second = 12.3456789 + k;
    spring.UseCompound = true;
    spring.ClearSpringPortions();
    spring.StoreSpringPortion("soft", 0.1234567, 1.9876543, 200.0004999);
    spring.StoreSpringPortion("hard", 1.9876543, -3.3333333, 401.2345678);
  }
  SettleFileValues(record);
  // Three decimals are what a line keeps: 322.1234567 settles to 322.123, the second value
  // 12.3456789 + 1 = 13.3456789 to 13.346, and the target -3.3333333 to -3.333.
  EXPECT_EQ(record.RightSpring.GetSimpleRate(), 322.123);
  EXPECT_EQ(record.Third_Spring_Rate, 13.346);
  EXPECT_EQ(record.RightSpring.Portions[1].TargetDisplace, -3.333);
  // Taken between the two calls, this copy serves two checks: the second call must not change the
  // record, and the reopened file must give the same values.
  const TSuspensionGeometryRecord settled = record;
  SettleFileValues(record);  // once settled, settling again changes nothing
  ScopedScriptedMessages script;
  const std::string path = folder.File("springs.gem");
  ASSERT_TRUE(SaveNewGeometryFile(record, path, true, false, false, false));
  TSuspensionGeometryRecord read;
  ASSERT_TRUE(ReadNewGeometryFile(read, false, path));
  for (const tSpringSection& section : SpringSections()) {
    const tSpringForces &back = read.*section.Spring, &kept = settled.*section.Spring;
    const std::string name = kept.GetSpringName();
    EXPECT_EQ((record.*section.Spring).SimpleRate, kept.SimpleRate) << name;
    // Compared without a tolerance on purpose: a settled value is the very number that its text in
    // the file gives, so a difference in the last bit would mean that the two ways of rounding
    // disagree.
    EXPECT_EQ(back.SimpleRate, kept.SimpleRate) << name;
    if (section.Second) {
      EXPECT_EQ(read.*section.Second, settled.*section.Second) << name;
    }
    // The two portions stored above are the ones with content, so the comparison stops after them.
    for (int portion = 0; portion < 2; ++portion) {
      const tSpringPortion &a = back.Portions[portion], &b = kept.Portions[portion];
      EXPECT_EQ(std::tie(a.ZeroDisplace, a.TargetDisplace, a.Rate), std::tie(b.ZeroDisplace, b.TargetDisplace, b.Rate))
          << name << " portion " << portion;
    }
  }
}

// A save never makes up a file name: an empty name, a folder or an extension-only name
// is refused with a message, and nothing is written, not even ".gem", its backup or
// "Close.gem" into the current folder.
TEST(GeometryFile, SavingWithoutANameIsRefusedAndWritesNothing) {
  TempFolder folder;
  // A save that completed an empty name to the bare extension would hit this file. Its text, and
  // the absence of a backup beside it, are checked at the end.
  WriteWholeFile(folder.File(".gem"), "old");
  {
    // Names without a folder lead to the current one. Moving it into the temporary folder lets the
    // listing at the end catch a file written under a made-up name.
    const ScopedWorkingFolder workingFolder(folder.Path());
    const std::string noFile = "is not valid: it names no file\n", noName = "is not valid: it has no name before the extension\n";
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"", "", noFile},          {"", ".gem", noName},         {"", folder.File(".gem"), noName},
        {folder.File(""), "", noFile}, {"front.gem", ".gem", noName}, {"", folder.File("cars.2026/"), noFile}};
    // A name that is given goes before the one of the record: front.gem in the record does not
    // help when the name given is just the extension.
    for (const auto& [recordName, given, reason] : cases) {
      TSuspensionGeometryRecord record = Demo(false);
      record.Suspension_File_Name = recordName;
      ScopedScriptedMessages script({Answer::No, Answer::No});
      // The fifth argument is true, so the save at close is covered too: it may not fall back to a
      // rescue name made from an empty one.
      EXPECT_FALSE(SaveNewGeometryFile(record, given, true, false, true, false)) << recordName << "|" << given;
      ASSERT_EQ(script->Messages().size(), 1u) << recordName << "|" << given;
      EXPECT_NE(script->Messages()[0].find(reason + "Repeat the Save As command with a new filename to save the "
                                                    "Suspension Geometry."),
                std::string::npos)
          << script->Messages()[0];
      // The name is checked before anything is asked; a question about overwriting would make no
      // sense for a name that is refused anyway.
      EXPECT_TRUE(script->Questions().empty());
      if (given.empty()) {
        EXPECT_EQ(record.Suspension_File_Name, recordName);
      }
    }
    ScopedScriptedMessages script;
    // Saving the current car follows the same rule for an empty name.
    EXPECT_FALSE(SaveCurrentCarFile(Demo(false), "", false));
  }
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    files.push_back(entry.path().filename().string());
  // The one file left is the one put there at the start. The order in which a folder is listed is
  // not fixed, but with a single expected name no sorting is needed.
  EXPECT_EQ(files, std::vector<std::string>{".gem"});
  EXPECT_EQ(ReadWholeFile(folder.File(".gem")), "old");
}

// Notes are free text: whatever a note holds reads back as it was written, even when it
// looks like the end of the notes or their heading. A description, spring name or note
// holding a line break is cut there; the rest would break the file's lines.
TEST(GeometryFile, NotesLikeMarkersAndTextsWithLineBreaksReadBack) {
  TempFolder folder;
  TSuspensionGeometryRecord record = Demo(false);
  // Covers the texts that could be taken for structure: the heading and the end mark at the start
  // of a note, and notes that begin with a backslash of their own, which must not lose it on
  // reading.
  const std::string notes[] = {"|NOTES of the first run", "VEMO_POINT3 ends the file", "\\VEMO_POINT3",
                               "\\\\|NOTES", "a \\ in the middle", "plain", "", "two\nlines", "\\", "|NOTES"};
  // Notes are numbered from 1 in the record and from 0 in this array, so the note with the line
  // break is number 8.
  for (int k = 1; k <= 10; ++k) record.Data_Description[k] = notes[k - 1];
  record.Description = "Front\r\nsecond line";
  record.RightSpring.Name = "Coil\nX";
  ScopedScriptedMessages script;
  const std::string path = folder.File("notes.gem");
  ASSERT_TRUE(SaveNewGeometryFile(record, path, true, false, false, false));
  TSuspensionGeometryRecord read;
  ASSERT_TRUE(ReadNewGeometryFile(read, false, path));
  for (int k = 1; k <= 10; ++k)
    EXPECT_EQ(read.Data_Description[k], k == 8 ? "two" : notes[k - 1]) << "note " << k;
  EXPECT_EQ(read.Description, "Front");
  EXPECT_EQ(read.RightSpring.Name, "Coil");
  EXPECT_TRUE(script->log.empty()) << script->Texts().front();
  // The written lines keep every other line of the file in its place.
  const auto lines = SplitLines(ReadWholeFile(path));
  EXPECT_EQ(lines.back(), "VEMO_POINT3");
  // Counted from the end: the end line, ten notes and the heading make twelve lines. A note split
  // in two by its line break would push the heading one line up.
  EXPECT_EQ(lines[lines.size() - 12], "|NOTES");
  // A note that starts like a marker is written with a backslash in front, so that the reader
  // cannot take it for the heading or the end line. Reading takes the backslash off again.
  EXPECT_EQ(lines[lines.size() - 11], "\\|NOTES of the first run");
  EXPECT_EQ(lines[lines.size() - 10], "\\VEMO_POINT3 ends the file");
}

// A broken file must make the load return false with a message that says why, wherever the damage
// sits: in the header, the values, the points, the springs, the notes or the size of the whole.
TEST(GeometryFile, BadInputFailsTheLoadWithAMessageAndNeverCrashes) {
  TempFolder folder;
  const std::string good = ReadWholeFile(DemoFixturePath(false));
  const auto lines = SplitLines(good);
  // Keeps the first count lines, so the line with index count is the first one missing:
  // truncatedAt(1) leaves just the header.
  const auto truncatedAt = [&](std::size_t count) {
    return JoinLines(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count)));
  };
  const auto without = [&](std::size_t index) {
    auto edited = lines;
    edited.erase(edited.begin() + static_cast<std::ptrdiff_t>(index));
    return JoinLines(edited);
  };
  const auto replaced = [&](std::size_t index, const std::string& line) {
    auto edited = lines;
    edited[index] = line;
    return JoinLines(edited);
  };
  // 64 KB of bytes made by a fixed formula, so a failure can be repeated in the next run. They run
  // from 0 to 250 and thus include zero bytes and control characters.
  std::string junk(64 << 10, '\0');
  for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 7919 + i / 13) % 251);
  // The front part is a proper file, and about a million line feeds follow it. What has to stop
  // the reader here is the size.
  const std::string tooLarge = good + std::string(1 << 20, '\n');

  struct tCase {
    const char* what;
    std::string text;
    const char* message;  // the start of one message shown
  };
  // The cuts follow the order of the sections, from the header down to the end line. The last of
  // them misses nothing but that end line and must fail as well, since a file cut short in writing
  // could look just like it. The other cases keep the length of the file about the same and spoil
  // one line.
  const tCase cases[] = {
      {"empty file", "", "Geo_File ERROR The file "},
      {"other kind of file", ReplaceOnce(good, "GEM_FILE", "PTH_FILE"), "File "},
      {"junk", junk, "File "},
      {"header and junk", lines[0] + "\r\n" + junk, "I/O Error 106"},
      {"larger than a geometry file", tooLarge, "The file \""},
      {"cut after the header", truncatedAt(1), "Geo_File ERROR The file "},
      {"cut in the values", truncatedAt(10), "Geo_File ERROR The file "},
      {"cut in the sketch lines", truncatedAt(22), "Geo_File ERROR The file "},
      {"cut in the points", truncatedAt(40), "Geo_File ERROR The file "},
      {"cut in the springs", truncatedAt(100), "Geo_File ERROR The file "},
      {"cut in the optional sections", truncatedAt(130), "Geo_File ERROR The file "},
      {"cut in the notes", truncatedAt(lines.size() - 3), "Geo_File ERROR The file "},
      {"no end line", truncatedAt(lines.size() - 1), "Geo_File ERROR The file "},
      {"missing Type field", replaced(1, "   18    0    0"), "I/O Error 106  Invalid numeric format"},
      {"letters in a value", replaced(6, "     60.000    28.000     9.5x0    60.000    28.250     9.500"),
       "I/O Error 106"},
      {"letters in a point", replaced(30, "    8     2.000    abc    19.750"), "I/O Error 106"},
      {"point number too large for a number", replaced(30, "99999999999     2.000    19.750    19.750"),
       "I/O Error 106"},
      {"no VEMO_POINT1", without(27), "ERROR - This is an invalid Vemo Geometry file\n        Encountered \"    1"},
      {"no VEMO_POINT2", ReplaceOnce(good, "VEMO_POINT2", "VEMO_POINTX"),
       "ERROR - This is an invalid Vemo Geometry file\n        Encountered \"VEMO_POINTX\".\n        Expected    "
       "\"VEMO_POINT2\"."},
      {"spring line without values", ReplaceOnce(good, "     0.000     0.000  1000.000 Left spring", "Left spring"),
       "I/O Error 106"},
  };
  for (const auto& c : cases) {
    ScopedScriptedMessages script;  // every question gets its safe answer: No
    TSuspensionGeometryRecord record;
    EXPECT_FALSE(ReadText(folder, c.text, record)) << c.what;
    const auto texts = script->Texts();
    // The expected text may be one of several boxes, so a match in one of them is enough; the
    // check below limits how many there may be.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.starts_with(c.message); }))
        << c.what << ": " << (texts.empty() ? "nothing shown" : texts.front());
    EXPECT_LT(texts.size(), 6u) << c.what;  // a broken file is reported, not flooded
  }
  ScopedScriptedMessages script;
  TSuspensionGeometryRecord record;
  EXPECT_FALSE(ReadNewGeometryFile(record, false, folder.File("missing.gem")));
  // Said once, in the reader's words.
  EXPECT_EQ(script->Messages(), std::vector<std::string>{"Geo_File ERROR The file \"" + folder.File("missing.gem") +
                                                         "\" does not exist."});
}

TEST(GeometryFile, DebugReadingReportsEachStep) {
  ScopedScriptedMessages script;
  TSuspensionGeometryRecord record;
  const std::string fixture = DemoFixturePath(false);
  ASSERT_TRUE(ReadNewGeometryFile(record, true, fixture));
  const auto messages = script->Messages();
  // With the debug flag set the reader shows a box for each step, and the numbers below are places
  // in that sequence. A step added to the reader or taken out changes the 23 and moves the indices
  // after it, so they have to be changed together.
  ASSERT_EQ(messages.size(), 23u);
  EXPECT_EQ(messages[0], "Debug Read GEM file " + fixture +
                             "\nFile version is 6\nDescription: Four-link solid rear axle\n"
                             "Geo_File  ReadNewGeometrty  pointAAA");
  // The quoted line keeps its own spacing, so the text after Suspension_Type: is the type line of
  // the fixture exactly as it stands in the file.
  EXPECT_EQ(messages[1], "Debug read GEM file " + fixture +
                             "\nSuspension_Type entries at line 2\nLast line Suspension_Type:    18"
                             "    0    0    1    0    0    1    1    0    0    1    0    0\n"
                             "Geo_File  ReadNewGeometry  pointAAA-1");
  EXPECT_EQ(messages[5], "Debug Read GEM file " + fixture +
                             "\nFile version is 6\nFinished Options and Specs at line 5\nLast line IntegerArray Want3: "
                             "    0    1    0    0   -1   -1   -1   -1   -1   -1   -1   -1\n"
                             "Geo_File  ReadNewGeometrty  pointBBB");
  EXPECT_EQ(messages[14], "Debug Read GEM file " + fixture +
                              "\nFile version is 6\nFinished Suspension values and codes: at line 13\n"
                              "Geo_File  ReadNewGeometrty  pointCCC");
  EXPECT_TRUE(messages.back().starts_with("Debug Read GEM file " + fixture + "\nFile version is 6\n"
                                          "Finished  Reading file with 131 lines\nLast line "));
}

// Sends each flag through the file on its own, then all the numbers at once, each with its own
// value. A flag written to the wrong place or read from it shows either as missing or as a
// difference in another field.
TEST(GeometryFile, EverySuspensionTypeAndOptionRoundTrips) {
  using R = TSuspensionGeometryRecord;
  // Each type flag and option of the Type, Want and Attach lines, one at a time.
  const std::pair<const char*, bool R::*> flags[] = {
      {"MacPherson", &R::MacPherson_Type},     {"truck arm", &R::Truckarm_Type},
      {"rear axle", &R::RearAxle_Type},        {"Watts link", &R::WattsPivot_Type},
      {"drag link", &R::DragLink_Type},        {"separate shock", &R::Want_Separate_Shock},
      {"twist axle", &R::TwistAxle_Type},      {"double crank", &R::DoubleCrank_Type},
      {"rocker steer", &R::RockerSteer_Type},  {"save separate shock", &R::Save_Separate_Shock},
      {"no lateral link", &R::NoLateral_Type}, {"metric", &R::Metric_Units},
      {"spring", &R::Want_Spring},             {"shock", &R::Want_Shock},
      {"data pot", &R::Want_Data_Pot},         {"swaybar", &R::Want_Swaybar},
      {"bell crank", &R::Want_Shock_Pivot},    {"half shaft", &R::Want_Halfshaft},
      {"clearance", &R::Want_Clearance},       {"asymmetric", &R::Want_Asymmetric},
      {"third spring", &R::Want_Third_Spring}, {"trailing link", &R::TrailingLink_Type},
      {"five-link", &R::FiveLink_Type},        {"monoshock", &R::Want_Monoshock},
      {"five-link upper", &R::FiveLinkUpper_Type}, {"five-link lower", &R::FiveLinkLower_Type},
      {"multi-link strut", &R::MultiLinkStrut_Type}, {"trailing arm", &R::TrailingArm_Type},
      {"inboard right", &R::Inboard_Drive_Right}, {"inboard left", &R::Inboard_Drive_Left},
      {"chassis tubes", &R::Want_Chassis_Tubes}, {"pitman arm", &R::PitmanArm_Type},
      {"cross rocker", &R::Want_CrossRocker},  {"torque arm", &R::TorqueArm_Type},
      {"bend axle", &R::BendAxle_Type},        {"solid axle steer", &R::SolidAxle_Steer},
      {"Watts on axle", &R::WattsOnAxle_Type}, {"no steering", &R::NoSteering_Type},
      {"U-bar", &R::Want_Ubar},                {"T-bar", &R::Want_Tbar},
  };
  TempFolder folder;
  ScopedScriptedMessages script;
  TSuspensionGeometryRecord base = Demo(false);
  // The demonstration sets some of these itself. They are cleared so that setting them one at a
  // time is a real change and a flag that is always written as set would be noticed.
  base.RearAxle_Type = base.TwistAxle_Type = base.Want_Separate_Shock = base.Save_Separate_Shock = false;
  base.Want_Spring = base.Want_Shock = base.Want_Clearance = base.SolidAxle_Steer = false;
  for (const auto& [what, flag] : flags) {
    TSuspensionGeometryRecord record = base;
    record.*flag = true;
    // Without this the record would differ from what is read back, and the comparison below would
    // fail for the swaybar flag.
    record.Want_Ubar = record.Want_Ubar || flag == &R::Want_Swaybar;  // a bar of no kind reads as a U-bar
    record.Suspension_Type = 2;
    const std::string path = folder.File("type.gem");
    // The same path is used in each round. Saved as a copy, the file is replaced without a
    // question; no answer is scripted, and the log must be empty at the end.
    ASSERT_TRUE(SaveNewGeometryFile(record, path, false, true, false, false)) << what;
    TSuspensionGeometryRecord read;
    ASSERT_TRUE(ReadNewGeometryFile(read, false, path)) << what;
    // The flag itself is checked first, so a failure names it. The comparison after it also
    // catches a flag that sets or clears another one on its way.
    EXPECT_TRUE(read.*flag) << what;
    ExpectSameFilePart(read, record);
  }
  // The integers of the Want and Attach lines, and every side value, each with its own value.
  TSuspensionGeometryRecord record = base;
  record.SteerLink_Type = 3;
  record.Attach_CrossTie = 4;
  record.Attach_Tierod = 1, record.Attach_Spring = 2, record.Attach_Shock = 3, record.Attach_Poten = 5;
  record.Attach_Swaybar = 6, record.Attach_Push_Pull = 7, record.Sketch_Vehicle = 0, record.Attach_Extra = 9;
  record.Want_Sketch = false;
  // The members get 100, 101, 102 and so on, so two fields exchanged in writing or reading would
  // show. The condition i + 1 < size leaves out the last member of the block.
  for (std::size_t i = 0; i + 1 < kSideValueBlock.size(); ++i) record.*kSideValueBlock[i] = 100.0 + double(i);
  // Has to come after the loop, because it copies the values the loop has just set. If the fixture
  // fields kept their old values, they would win on reading and a mismatch message would end up in
  // the log.
  record.FIX_Extra[1][1] = record.Wheel_Offset_Loaded, record.FIX_Extra[1][2] = record.Wheel_Spacer_Loaded;
  record.FIX_Extra[3][1] = record.Wheel_Offset_Unload, record.FIX_Extra[3][2] = record.Wheel_Spacer_Unload;
  record.Pitch_Origin_1 = 1.5, record.Pitch_Origin_2 = -2.5, record.Tire_Aspect_Ratio = 55;
  record.Tire_Stiffness_Left = 1200, record.Tire_Stiffness_Right = 1300;
  record.Corner_Weight_Left = 510, record.Unsprung_Weight_Right = 60, record.Propor_Tierod = 70;
  record.Ride_Value = 0.5, record.Roll_Value = 1.25, record.Steer_Value = -3;
  const std::string path = folder.File("values.gem");
  ASSERT_TRUE(SaveNewGeometryFile(record, path, false, true, false, false));
  TSuspensionGeometryRecord read;
  ASSERT_TRUE(ReadNewGeometryFile(read, false, path));
  ExpectSameFilePart(read, record);
  EXPECT_TRUE(script->log.empty()) << script->Texts().front();
}

TEST(GeometryFile, AValueTheFileCannotHoldIsRefusedByNameAndTheOldFileStays) {
  // What a field of ten characters with three decimals gives back, and what it refuses.
  EXPECT_EQ(GeometryFileValue(12.3456), 12.346);
  // The sign takes one of the ten places: -99999.999 and 999999.999 both fill the field exactly,
  // while -100000.000 and 1000000.000 would need eleven characters.
  EXPECT_EQ(GeometryFileValue(-99999.999), -99999.999);
  EXPECT_EQ(GeometryFileValue(999999.999), 999999.999);
  // Just beyond the range on both sides, far beyond it, infinite and not a number: all of these
  // give no value at all rather than a shortened text.
  for (const double refused : {-100000.0, 1000000.0, 1e306, HUGE_VAL, -HUGE_VAL, double(NAN)})
    EXPECT_FALSE(GeometryFileValue(refused).has_value()) << refused;
  // The quick test agrees with the field at and around its edges.
  for (const double value : {-99999.9995, -99999.9994, -99999.0, -99998.9999, 0.0, 999998.9999, 999999.0,
                             999999.9994, 999999.9995, 1e6, double(NAN), HUGE_VAL})
    EXPECT_EQ(GeometryFileHolds(value), GeometryFileValue(value).has_value()) << value;

  TempFolder folder;
  const std::string path = folder.File("front.gem");
  TSuspensionGeometryRecord record = Demo(false);
  {
    ScopedScriptedMessages script;
    ASSERT_TRUE(SaveNewGeometryFile(record, path, true, false, false, false));
  }
  // Kept to prove after each refused save that the file on disk is still the same, byte for byte.
  const std::string before = ReadWholeFile(path);
  // An empty name means that all values of the record fit their fields.
  EXPECT_EQ(UnwritableGeometryValue(record), "");

  // Each case spoils one value of a fresh record and holds the part of its name that must turn up,
  // in the result of the check as well as in the message.
  const std::pair<std::function<void(TSuspensionGeometryRecord&)>, std::string> cases[] = {
      {[](auto& r) { r.Points[5].Z = 1e306; }, "point 5 Z"},
      {[](auto& r) { r.Points[0].X = HUGE_VAL; }, "point 0 X"},
      {[](auto& r) { r.Track_Loaded = -2e6; }, "Value"},
      {[](auto& r) { r.SKP[2][3] = NAN; }, "SKP2 field 3"},
  };
  for (const auto& [spoil, what] : cases) {
    TSuspensionGeometryRecord spoilt = Demo(false);
    // Gives the spoilt record the name of the file on disk, as if it had been loaded from there
    // and then edited.
    spoilt.Suspension_File_Name = path;
    spoil(spoilt);
    EXPECT_NE(UnwritableGeometryValue(spoilt).find(what), std::string::npos) << what;
    // Yes is ready for questions, yet the log must hold a single entry, the refusal. The values
    // are thus checked before the overwrite question, and a user is not asked to agree to a save
    // that cannot happen.
    ScopedScriptedMessages script({Answer::Yes, Answer::Yes});
    EXPECT_FALSE(SaveNewGeometryFile(spoilt, path, true, false, false, false)) << what;
    EXPECT_EQ(ReadWholeFile(path), before) << what;
    ASSERT_EQ(script->log.size(), 1u) << what;
    EXPECT_NE(script->log[0].text.find(what), std::string::npos) << script->log[0].text;
  }
}

TEST(GeometryFile, TheTextInMemoryIsWhatSaveWrites) {
  TempFolder folder;
  const std::string path = folder.File("front.gem");
  TSuspensionGeometryRecord record = Demo(true);
  // Puts the record into the state of one read from a file without fixture lines, where the text
  // has to be made up from the wheel values. This must come out the same in memory and on disk.
  record.Fixture_Values_Present = false;
  // Taken before the save, so that it cannot profit from something the save might change in the
  // record.
  const std::vector<std::string> text = GeometryFileText(record);
  ScopedScriptedMessages script;
  ASSERT_TRUE(SaveNewGeometryFile(record, path, true, false, false, false));
  std::string joined;
  // The lines in memory have no line ends; in the file each one, also the last, is closed with a
  // carriage return and a line feed.
  for (const std::string& line : text) joined += line + "\r\n";
  EXPECT_EQ(ReadWholeFile(path), joined);
  // Asked for again after the save, the text is the same: saving changes nothing in the record
  // that its lines would show.
  EXPECT_EQ(GeometryFileText(record), text);
}
