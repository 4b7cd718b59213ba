// The one fixture in memory and its .fix file: sides and the questions between them, units,
// the comparison with a caller's working copy, the kingpin of the two ball joints, and the
// file written and read back, older versions included.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "jig_test_parts.h"
#include "jigs/fixture_data.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

using namespace jig_tests;
using platform::Answer;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;

namespace {

// The Type line: side, units, permitted side and ten unused options.
std::string TypeLine(int side, int metric, int permit) {
  // Each value takes four spaces and its digits, so thirteen single-digit values form fields five
  // wide. TypeLine(2, 0, 0) starts "    2    0    0" and goes on with zeros.
  std::string line;
  for (int value : {side, metric, permit, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) line += "    " + std::to_string(value);
  return line + "\n";
}

// Converted values below are compared with EXPECT_DOUBLE_EQ, which allows only a few units in the
// last place, so a rounder 25.4 here would fail those tests.
constexpr double kMm = 25.4000508;

// A right-side fixture: E, B, S and the wheel centre, offset 1.25, spacer 0.5, rim 6.
void FillRight(tFixturePoints& points, tFixtureExtras& extras) {
  // The first index is the side, 1 for right and 2 for left, and the second the point, counted
  // from 1. Row 2 is left as the caller had it.
  points[1][1] = {0.9, -4.86, 4.693};
  points[1][2] = {0.0, -2.952, -5.824};
  points[1][3] = {-5.0, -3.43, -3.32};
  points[1][4] = {0.0, 27.651, 11.35};
  // The extras run from 0.25 at j=1 to 3.0 at j=12, all different, so a value that lands in the
  // wrong column fails a comparison.
  for (int j = 1; j <= 12; ++j) FixtureExtra(extras, 1, j) = 0.25 * j;
}

// The tests share this one global object, so what one test leaves is still there for the next.
// Each test therefore calls Init before it stores or reads anything.
tFixtureData& Fixture() { return FixtureFile.FixtureData; }

}  // namespace

// Stores a left fixture, checks the written text itself, then empties the memory and reads the
// file back. Checking both catches an error that writing and reading might share and so cancel
// out.
TEST(FixtureData, AFileWrittenIsReadBackWithItsSideUnitsPointsExtrasTireAndNotes) {
  TempFolder folder;
  platform::ScopedScriptedMessages messages;
  tFixturePoints points{};
  tFixtureExtras extras{};
  FillRight(points, extras);
  // The left wheel's data, metric, declared for the left side and serving both.
  points[2] = points[1];
  // The left E differs from the right one, 1.5 against 0.9, so storing or writing the wrong row
  // would show.
  points[2][1].X = 1.5;
  // The changed sign and scale keep the two sides apart. Extra 12 becomes -3.0 * 25.4000508 =
  // -76.2001524, which has more decimals than the file keeps.
  for (int j = 1; j <= 12; ++j) FixtureExtra(extras, 2, j) = -FixtureExtra(extras, 1, j) * kMm;
  Fixture().Init();
  Fixture().DeclareSide(2, 0);
  // The empty line in the middle and the leading spaces check that reading neither stops at a
  // blank note nor trims one.
  const std::vector<std::string> notes{"First note", "", "  indented"};
  Fixture().StoreFixtureCoords(points, extras, 26.0, "Left front upright", true, &notes, 2);
  ASSERT_TRUE(Fixture().Changed);
  // The name has no extension. Saving adds .fix to the file on disk, while GetFileName still gives
  // the name as it was passed.
  const std::string name = folder.File("left");
  ASSERT_TRUE(Fixture().SaveFixtureData(name, true, 2));
  EXPECT_FALSE(Fixture().Changed);
  EXPECT_EQ(Fixture().GetFileName(), name);

  const std::string text = ReadWholeFile(name + ".fix");
  EXPECT_THAT(text, HasSubstr("VEMO_FIX_FILE_03 Left front upright"));
  // Side 2, metric 1, permitted side 0, then the ten unused options.
  EXPECT_THAT(text, HasSubstr("    2    1    0    0    0    0    0    0    0    0    0    0    0"));
  const std::string tireLine = "    26.000   -99.000   -99.000   -99.000   -99.000   -99.000 Tire";
  // Six fields of ten characters and the five of " Tire" make 65; this guards the expected text
  // itself against a miscounted space.
  EXPECT_EQ(tireLine.size(), 65u);
  EXPECT_THAT(text, HasSubstr(tireLine));

  // Emptying the fixture first means that whatever is found after the read came from the file and
  // not from the earlier store.
  Fixture().Done();
  Fixture().Init();
  ASSERT_TRUE(Fixture().ReadFixtureData(name));  // the extension is added
  const TFixtureDataRecord& rec = Fixture().Rec;
  EXPECT_EQ(rec.FileSideX, 2);
  EXPECT_EQ(rec.PermitSideX, 0);
  EXPECT_TRUE(rec.Metric);
  EXPECT_TRUE(rec.Loaded);
  EXPECT_EQ(rec.Description, "Left front upright");
  EXPECT_EQ(rec.TireDiam, 26.0);
  for (int k = 1; k <= 4; ++k) {
    // The file keeps three decimals, so a value may come back off by up to half of the last one,
    // 0.0005.
    EXPECT_NEAR(rec.FIXcoords[2][k].X, points[2][k].X, 0.0005);
    EXPECT_NEAR(rec.FIXcoords[2][k].Y, points[2][k].Y, 0.0005);
    EXPECT_NEAR(rec.FIXcoords[2][k].Z, points[2][k].Z, 0.0005);
    EXPECT_EQ(rec.FIXcoords[1][k], tGeoPoint{}) << "only the file's side is in the file";
  }
  for (int j = 1; j <= 12; ++j) EXPECT_NEAR(FixtureExtra(rec.FIXextra, 2, j), FixtureExtra(extras, 2, j), 0.0005);
  EXPECT_EQ(Fixture().Notes, notes);
  EXPECT_FALSE(Fixture().Changed);
  EXPECT_GT(rec.BallJointSpread, 10.0);  // the kingpin is computed on reading
  EXPECT_TRUE(messages->log.empty()) << messages->log.front().text;
}

// Runs one set of points through different header versions and Type lines. The table gives what
// the record must hold afterwards and how many notes and messages each file yields.
TEST(FixtureData, OlderAndOddFilesAreReadByTheirVersion) {
  TempFolder folder;
  const std::string points =
      "     0.900    -4.860     4.693 Fix1\n     0.000    -2.952    -5.824 Fix2\n"
      "    -5.000    -3.430    -3.320 Fix3\n     0.000    27.651    11.350 Fix4\n"
      "     1.250     0.500     0.000     0.000     0.000     0.000 Ext1\n"
      "     6.000     0.000     0.000     0.000     0.000     0.000 Ext2\n";
  const struct {
    const char* name;
    std::string text;
    // The side is the array row in which the data must land. It differs from fileSide for a file
    // of both sides, where fileSide is 0 and row 1 is filled.
    int fileSide, permit, side;
    double tire;
    std::size_t notes;
    std::size_t messages;
  } cases[] = {
      {"version 01: no tire line", "VEMO_FIX_FILE_01 Old\n" + TypeLine(2, 0, 0) + points + "|NOTES\nold note\n", 2, 2,
       2, -99.0, 1, 0},
      {"version 02: permitted side ignored",
       "VEMO_FIX_FILE_02 Two\n" + TypeLine(1, 0, 2) + points + "    24.000\n|NOTES\n", 1, 1, 1, 24.0, 0, 0},
      {"both sides: the right arrays", "VEMO_FIX_FILE_03 Both\n" + TypeLine(0, 0, 0) + points + "    24.000\n", 0, 0, 1,
       24.0, 0, 0},
      {"side 5: said and read as right",
       "VEMO_FIX_FILE_03 Odd\n" + TypeLine(5, 0, 1) + points + "    24.000\nNo marker\n", 1, 1, 1, 24.0, 0, 1},
  };
  // In the first two cases the permitted side follows the file's side whatever the Type line says:
  // version 01 gives 2 for a written 0, version 02 gives 1 for a written 2.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::ScopedScriptedMessages messages;
    const std::string name = folder.File("case.fix");
    WriteWholeFile(name, c.text);
    // Without this a tire diameter or notes from the previous case could stand in for values that
    // the present file lacks.
    Fixture().Done();
    Fixture().Init();
    ASSERT_TRUE(Fixture().ReadFixtureData(name));
    const TFixtureDataRecord& rec = Fixture().Rec;
    EXPECT_EQ(rec.FileSideX, c.fileSide);
    EXPECT_EQ(rec.PermitSideX, c.permit);
    EXPECT_EQ(rec.TireDiam, c.tire);
    EXPECT_EQ(rec.FIXcoords[c.side][4].Y, 27.651);
    // Each Ext line holds six values, so extra 7 is the first one on the Ext2 line.
    EXPECT_EQ(FixtureExtra(rec.FIXextra, c.side, 7), 6.0);
    EXPECT_EQ(Fixture().Notes.size(), c.notes);
    EXPECT_EQ(messages->Messages().size(), c.messages);
  }
}

// A version 04 file has other rows than a fixture file. JigE, JigB and JigS become points 1, 2 and
// 3, and the line of seven values is spread over the extras and the tire diameter. The read
// succeeds, yet the user is told where the file came from.
TEST(FixtureData, AnUprightJigFileGivesItsBallJointsSteeringPointAndWheelValues) {
  TempFolder folder;
  platform::ScopedScriptedMessages messages;
  const std::string name = folder.File("upright.fix");
  WriteWholeFile(name, "VEMO_FIX_FILE_04 Right Upright\n" + TypeLine(1, 0, 0) +
                           "     0.000      0.000      0.000 JigP\n     0.900     -2.500      4.650 JigE\n"
                           "     0.000     -0.500     -5.850 JigB\n    -5.000     -1.000     -3.350 JigS\n"
                           "     0.900     -3.000      4.650 JigE2\n     0.000     -1.000     -5.850 JigB2\n"
                           "     0.500     -2.000      0.650 JigG\n"
                           "     1.500     4.000    22.700     6.000     -9.999    -9.999    -9.999\n"
                           "     0.500     -5.000     -5.350 Jig1\n");
  Fixture().Init();
  ASSERT_TRUE(Fixture().ReadFixtureData(name));
  const TFixtureDataRecord& rec = Fixture().Rec;
  EXPECT_EQ(rec.FIXcoords[1][1], (tGeoPoint{0.9, -2.5, 4.65}));
  EXPECT_EQ(rec.FIXcoords[1][2], (tGeoPoint{0.0, -0.5, -5.85}));
  EXPECT_EQ(rec.FIXcoords[1][3], (tGeoPoint{-5.0, -1.0, -3.35}));
  EXPECT_EQ(FixtureExtra(rec.FIXextra, 1, 1), 1.5);
  EXPECT_EQ(FixtureExtra(rec.FIXextra, 1, 2), 4.0);
  EXPECT_EQ(FixtureExtra(rec.FIXextra, 1, 9), 6.0);
  EXPECT_EQ(FixtureExtra(rec.FIXextra, 1, 3), -99.0);
  EXPECT_EQ(rec.TireDiam, 22.7);
  EXPECT_TRUE(Fixture().Notes.empty());
  EXPECT_THAT(messages->Messages(), ElementsAre(HasSubstr("This file was created by the Parts: Jig process")));
}

TEST(FixtureData, AFileThatCannotBeReadLeavesTheFixtureAsItWas) {
  TempFolder folder;
  platform::ScopedScriptedMessages messages;
  tFixturePoints points{};
  tFixtureExtras extras{};
  FillRight(points, extras);
  Fixture().Init();
  Fixture().StoreFixtureCoords(points, extras, 22.7, "Kept", false, nullptr, 1);
  // This has to be a copy, not a reference as in the other tests, or the comparisons below would
  // set the record against itself.
  const TFixtureDataRecord before = Fixture().Rec;
  const std::string keptName = Fixture().GetFileName();
  ASSERT_TRUE(Fixture().Changed);
  const std::string name = folder.File("short.fix");
  // The file ends after two of the first point's three coordinates, so the header is accepted and
  // the refusal comes only once reading is under way.
  WriteWholeFile(name, "VEMO_FIX_FILE_03 Short\n    1    0    1\n     1.000     2.000\n");
  // Each refusal is said once and changes nothing: not the points, the name or the
  // changed flag that offers the unsaved fixture for saving.
  for (const std::string& refused : {name, folder.File("missing.fix")}) {
    // Clearing the log makes the count of one hold for each refusal by itself.
    messages->log.clear();
    EXPECT_FALSE(Fixture().ReadFixtureData(refused)) << refused;
    EXPECT_EQ(messages->Messages().size(), 1u) << refused;
    EXPECT_EQ(Fixture().Rec.FIXcoords, before.FIXcoords);
    EXPECT_EQ(Fixture().Rec.Description, "Kept");
    EXPECT_EQ(Fixture().Rec.TireDiam, 22.7);
    EXPECT_EQ(Fixture().GetFileName(), keptName);
    EXPECT_TRUE(Fixture().Changed);
  }
}

// Asks one right-side fixture for side 0, side 1 and side 2. The first two are served silently;
// the left raises a message and a question, although the fixture is declared as serving both.
TEST(FixtureData, OneSidesDataServeTheOtherOnlyWhenTheUserAgrees) {
  tFixturePoints points{};
  tFixtureExtras extras{};
  FillRight(points, extras);
  for (Answer answer : {Answer::No, Answer::Yes}) {
    platform::ScopedScriptedMessages messages({answer});
    Fixture().Init();
    Fixture().DeclareSide(1, 0);  // the right side, serving both
    Fixture().StoreFixtureCoords(points, extras, 22.7, "Right", false, nullptr, 1);
    tFixturePoints out{};
    tFixtureExtras outExtras{};
    double tire = 0.0;
    std::string description;
    std::vector<std::string> notes{"mine"};
    EXPECT_TRUE(Fixture().GetFixtureCoords(out, outExtras, tire, description, false, notes, 0));
    EXPECT_TRUE(Fixture().GetFixtureCoords(out, outExtras, tire, description, false, notes, 1));
    EXPECT_TRUE(messages->log.empty());
    EXPECT_THAT(notes, ElementsAre("mine"));  // a fixture without notes leaves the caller's

    // Emptied so that left data found below can only come from this call.
    out = {};
    const bool taken = Fixture().GetFixtureCoords(out, outExtras, tire, description, false, notes, 2);
    EXPECT_EQ(taken, answer == Answer::Yes);
    ASSERT_EQ(messages->Questions().size(), 1u);
    EXPECT_THAT(messages->Questions()[0], HasSubstr("Do you want to use Right side data on the Left?"));
    EXPECT_THAT(messages->Messages(), ElementsAre(HasSubstr("Inconsistent SideX in FixtureData: GetFixtureCoords")));
    // After Yes the right row's points arrive in the caller's left row; after No that row is still
    // zero.
    EXPECT_EQ(out[2][1] == points[1][1], taken);
  }
}

// Stores in inches and asks for metric: 27.651 becomes about 702.337 and extra 12 goes from 3.0 to
// 76.2001524, while the tire diameter stays 22.7.
TEST(FixtureData, OtherUnitsConvertPointsAndExtrasButNotTheTire) {
  platform::ScopedScriptedMessages messages;
  tFixturePoints points{};
  tFixtureExtras extras{};
  FillRight(points, extras);
  Fixture().Init();
  Fixture().StoreFixtureCoords(points, extras, 22.7, "Inches", false, nullptr, 1);
  tFixturePoints out{};
  tFixtureExtras outExtras{};
  double tire = 0.0;
  std::string description;
  std::vector<std::string> notes;
  ASSERT_TRUE(Fixture().GetFixtureCoords(out, outExtras, tire, description, true, notes, 1));
  EXPECT_DOUBLE_EQ(out[1][4].Y, 27.651 * kMm);
  EXPECT_DOUBLE_EQ(FixtureExtra(outExtras, 1, 12), 3.0 * kMm);
  EXPECT_EQ(tire, 22.7);
  EXPECT_EQ(description, "Inches");
  EXPECT_EQ(Fixture().Rec.FIXcoords[1][4].Y, 27.651);  // the fixture itself keeps its units

  // A side that is none is said and taken as the right; notes not given stay.
  Fixture().Notes = {"kept"};
  // The null notes pointer means that no notes are given, which differs from an empty list: the
  // notes set just above must survive.
  Fixture().StoreFixtureCoords(points, extras, 22.7, "Inches", false, nullptr, 0);
  EXPECT_EQ(Fixture().Rec.FileSideX, 1);
  EXPECT_THAT(messages->Messages(), Contains(HasSubstr("StoreFixtureCoords has an Invalid value of SideX=0")));
  EXPECT_THAT(Fixture().Notes, ElementsAre("kept"));
}

// Moves a point, an extra and the tire by set amounts and checks whether a question comes and what
// it names. Points are named by a positive k, extras by a negative one and the tire by 13.
TEST(FixtureData, AWorkingCopyThatDiffersIsOfferedForTheFile) {
  tFixturePoints points{};
  tFixtureExtras extras{};
  FillRight(points, extras);
  const struct {
    const char* name;
    double pointMove, extraMove, tireMove;
    const char* says;  // empty: nothing is asked
  } cases[] = {{"within 0.005", 0.004, 0.0049, 0.0049, ""},
               {"tire alone", 0.0, 0.0, 0.006, "k=13 Tire Diameter"},
               {"an extra", 0.001, 0.5, 0.0, "k=-3 \n"},
               {"a point", 0.7, 0.5, 0.0, "k=1 Upper Ball Joint"}};
  // In the last case the point and extra 3 both differ, and the question names the point.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::ScopedScriptedMessages messages({Answer::Yes});
    Fixture().Init();
    Fixture().StoreFixtureCoords(points, extras, 22.7, "File", false, nullptr, 1);
    // Storing sets the flag, so it is cleared here to let the checks below see only what the
    // comparison does.
    Fixture().Changed = false;
    tFixturePoints mine = points;
    tFixtureExtras myExtras = extras;
    mine[1][1].Z += c.pointMove;
    FixtureExtra(myExtras, 1, 3) += c.extraMove;
    Fixture().CompareFixtureCoords(mine, myExtras, 22.7 + c.tireMove, 1);
    if (std::string(c.says).empty()) {
      EXPECT_TRUE(messages->log.empty());
      EXPECT_FALSE(Fixture().Changed);
      // Nothing was asked, so the scripted Yes stays unused and there is no question to inspect.
      continue;
    }
    ASSERT_EQ(messages->Questions().size(), 1u);
    EXPECT_THAT(messages->Questions()[0], HasSubstr(c.says));
    EXPECT_TRUE(Fixture().Changed);
    // Yes takes the working copy into the fixture and marks it as unsaved; the description stays
    // the fixture's own.
    EXPECT_EQ(Fixture().Rec.FIXcoords[1][1], mine[1][1]);
    EXPECT_EQ(Fixture().Rec.Description, "File");
  }
}

// E minus B is (0.4, -1.2, 5.0), which gives a kingpin angle of about 13.50 degrees, a caster
// angle of about 4.57 and a spread of about 5.158. B lies at height 0, so the axis meets that
// plane at B itself and the offset and trail are B's Y and X with the sign turned.
TEST(FixtureData, TheKingpinComesFromTheTwoBallJoints) {
  platform::ScopedScriptedMessages messages;
  tFixturePoints points{};
  tFixtureExtras extras{};
  points[1][1] = {0.5, -1.0, 5.0};  // E above B = (0.1, 0.2, 0)
  points[1][2] = {0.1, 0.2, 0.0};
  Fixture().Init();
  Fixture().StoreFixtureCoords(points, extras, 22.7, "Axis", false, nullptr, 1);
  EXPECT_THAT(Fixture().GetFixtureInfo(1), HasSubstr("  Hub offset "));
  // A reference to the live record, so the checks after the second store see the new results
  // through it.
  const TFixtureDataRecord& rec = Fixture().Rec;
  EXPECT_NEAR(rec.KingpinAngle, std::atan(1.2 / 5.0) * 180.0 / std::numbers::pi, 1e-9);
  EXPECT_NEAR(rec.CasterAngle, std::atan(0.4 / 5.0) * 180.0 / std::numbers::pi, 1e-9);
  EXPECT_NEAR(rec.KingpinHubOffset, -0.2, 1e-12);
  EXPECT_NEAR(rec.CasterHubTrail, -0.1, 1e-12);
  EXPECT_NEAR(rec.BallJointSpread, std::sqrt(0.16 + 1.44 + 25.0), 1e-12);
  EXPECT_TRUE(messages->log.empty());

  // The joints are now 0.0005 apart in height, which already counts as level: both angles become 0
  // and one message is said.
  points[1][1].Z = 0.0005;  // level ball joints: no axis
  Fixture().StoreFixtureCoords(points, extras, 22.7, "Level", false, nullptr, 1);
  Fixture().ComputeKingpin();
  EXPECT_EQ(rec.KingpinAngle, 0.0);
  EXPECT_EQ(rec.CasterAngle, 0.0);
  EXPECT_EQ(rec.KingpinHubOffset, -0.2);  // from the lower ball joint
  EXPECT_THAT(messages->Messages(), ElementsAre(HasSubstr("ERROR in LineIntersectPlane  a1=a2")));
  EXPECT_EQ(Fixture().GetFixtureInfo(7), "Unknown Info index 7");
}

// Stored coordinates mark the data changed until they are saved (leaving and the close
// offer them through FixtureFileKind); an untitled name is questioned first.
TEST(FixtureData, StoredDataAreMarkedUntilSavedAndAnUntitledNameIsQuestioned) {
  TempFolder folder;
  tFixturePoints points{};
  tFixtureExtras extras{};
  FillRight(points, extras);
  {
    // The inner block ends this script before the next one, with its own answer, takes over.
    platform::ScopedScriptedMessages messages({Answer::No});
    Fixture().Init();
    EXPECT_TRUE(Fixture().DefaultFixtureData());
    EXPECT_EQ(Fixture().GetFileName(), "Untitled.fix");
    EXPECT_FALSE(Fixture().Changed);
    Fixture().StoreFixtureCoords(points, extras, 22.7, "New", false, nullptr, 1);
    EXPECT_TRUE(Fixture().Changed);
    EXPECT_EQ(Fixture().SaveQuestion(), "Do you want to SAVE the fixture file Untitled.fix");
    // The name is recognised as untitled although its case differs from Untitled.fix. After No
    // nothing is written and the data stay marked as unsaved.
    EXPECT_FALSE(Fixture().SaveFixtureData(folder.File("untitled.FIX"), true, 1));  // No to the UNTITLED question
    EXPECT_FALSE(std::filesystem::exists(folder.File("untitled.FIX")));
    EXPECT_TRUE(Fixture().Changed);
  }
  platform::ScopedScriptedMessages messages({Answer::Yes});
  // An empty name passed to SaveFixtureData means the name held in the record, so it is set here
  // first. This name is not an untitled one, and the save goes through.
  Fixture().Rec.FileName = folder.File("front.fix");
  EXPECT_TRUE(Fixture().SaveFixtureData("", false, Fixture().Rec.FileSideX));
  EXPECT_TRUE(std::filesystem::exists(folder.File("front.fix")));
  EXPECT_FALSE(Fixture().Changed);
  Fixture().Done();
  EXPECT_TRUE(Fixture().Notes.empty());
  // Done leaves -99.0 as the tire diameter, the same value that a version 01 file without a tire
  // line gives.
  EXPECT_EQ(Fixture().Rec.TireDiam, -99.0);
}
