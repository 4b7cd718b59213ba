/*
 * Drives LoadPellowFile with small .GEO texts and checks the record it fills, along with the
 * messages and questions it raises. Most tests start from SymmetricCar, change a few lines or
 * append a tail, and pass the contents to Load, which writes them to a temporary file and reads
 * them back under scripted answers. Expected numbers therefore follow from the formulas in
 * SymmetricCar or from the text of the tail. The tests for a missing or unreadable file call the
 * reader directly, because they need a path or raw text that the writer does not produce.
 */
#include "geometry/old_geometry_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/scripted_messages.h"
#include "tests/geometry/old_geo_file_writer.h"
#include "tests/support/temp_folder.h"

using platform::Answer;
using platform::ScopedScriptedMessages;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;

namespace {

// Holds what one load left behind, so a test can inspect it after the scripted message scope has
// ended. The record sits on the heap, and the texts are separate lists taken from the script.
struct Loaded {
  std::unique_ptr<TSuspensionGeometryRecord> record = std::make_unique<TSuspensionGeometryRecord>();
  bool result = false;
  std::vector<std::string> messages;
  std::vector<std::string> questions;
};

// Runs one load from start to finish. The script must exist before the reader is called, since it
// supplies the answers and collects the texts. The two metric flags are set beforehand because
// they are input to the reader as well as output: UnitsOfTheFile shows a record that is already
// metric staying metric.
Loaded Load(const old_geo::Contents& contents, std::initializer_list<Answer> answers = {},
            bool metricUnits = false, bool metricDisplay = false) {
  TempFolder folder;
  const std::string name = folder.File("car.geo");
  WriteWholeFile(name, old_geo::Write(contents));
  ScopedScriptedMessages script(answers);
  Loaded loaded;
  loaded.record->Metric_Units = metricUnits;
  loaded.record->Metric_Display = metricDisplay;
  loaded.result = LoadPellowFile(*loaded.record, name);
  // The texts have to be taken here, while the script is still in scope.
  loaded.messages = script->Messages();
  loaded.questions = script->Questions();
  return loaded;
}

// Tests for a prefix: rfind with position 0 can match nowhere but at the start of the text. An
// empty list gives false, so an EXPECT_FALSE on this also passes when no message was raised at
// all.
bool HasMessageStartingWith(const std::vector<std::string>& texts, const std::string& start) {
  for (const auto& text : texts)
    if (text.rfind(start, 0) == 0) return true;
  return false;
}

// Wheelbase line, camber line and a first marker, then what follows.
std::vector<std::string> Tail(const std::string& wheelbase, const std::string& camber, std::vector<std::string> rest) {
  std::vector<std::string> tail = {wheelbase, camber};
  tail.insert(tail.end(), rest.begin(), rest.end());
  return tail;
}

}  // namespace

// The type code 2 is below 100 and the tail is empty, so the text stops at the steer sweep line.
// Everything from the wheelbase on must then come from defaults.
TEST(OldGeometryFile, FileEndingAfterTheSweepsTakesTheDefaults) {
  old_geo::Contents contents = old_geo::SymmetricCar(2);
  auto loaded = Load(contents);
  const auto& r = *loaded.record;
  ASSERT_TRUE(loaded.result);
  EXPECT_EQ(r.Suspension_Type, 2);
  EXPECT_EQ(r.Description, "Old car");
  // Point n is written from array index n - 1: point 9 has Y = 10 + 8 = 18, and its left twin 109
  // has Z = 5 + 0.5 * 8 = 9.
  EXPECT_DOUBLE_EQ(r.Points[9].Y, 18.0);
  EXPECT_DOUBLE_EQ(r.Points[109].Z, 9.0);
  EXPECT_EQ(r.Wheelbase, 100.0);
  EXPECT_EQ(r.Wheelbase_Offset, 0.0);
  EXPECT_EQ(r.Camber_Setting_Loaded, 0.0);
  EXPECT_EQ(r.Toe_Setting_Unload, 0.0);
  EXPECT_EQ(r.Toe_Inch_Span, 28.0);
  EXPECT_EQ(r.Points[0].X, 0.0);
  EXPECT_EQ(r.Points[199].X, 0.0);
  EXPECT_EQ(r.Attach_Tierod, 1);
  EXPECT_EQ(r.Attach_Spring, 3);
  EXPECT_EQ(r.Attach_Shock, 3);
  EXPECT_EQ(r.Attach_Push_Pull, 0);
  EXPECT_EQ(r.Attach_Swaybar, 3);
  EXPECT_EQ(r.Attach_Poten, -1);
  EXPECT_TRUE(r.Want_Spring);
  EXPECT_TRUE(r.Want_Swaybar);
  EXPECT_FALSE(r.Want_Shock_Pivot);
  EXPECT_FALSE(r.Want_Data_Pot);
  EXPECT_EQ(r.FIX_Extra[1][1], -99.0);
  EXPECT_EQ(r.FIX_Extra[4][6], -99.0);
  EXPECT_TRUE(r.OldFormatFile);
  EXPECT_FALSE(r.Want_Asymmetric);
  // The folder part of the path varies, so the last eight characters are compared: the name is
  // kept and the extension becomes GEM.
  EXPECT_EQ(r.Suspension_File_Name.substr(r.Suspension_File_Name.size() - 8), "/car.GEM");
  EXPECT_FALSE(HasMessageStartingWith(loaded.messages, "INVALID DATA FILE"));
  EXPECT_EQ(loaded.messages.back().substr(0, 39), "O_Pellow  NOTE: This data is Symmetric\n");
  // Sweep lines "40 0.1 -2.0", "40 0.1 0.0" and "0.0 0.1 4".
  EXPECT_DOUBLE_EQ(r.Ride_Start, -2.0);
  // The ride and roll lines hold count, step and start, so the finish is derived: -2.0 + 40 * 0.1
  // = 2.0 here and 0.0 + 40 * 0.1 = 4.0 for roll. The steer line is laid out differently, and its
  // expected finish of 4.1 lies one step beyond the 4 it ends with.
  EXPECT_DOUBLE_EQ(r.Ride_Finish, 2.0);
  EXPECT_DOUBLE_EQ(r.Roll_Finish, 4.0);
  EXPECT_DOUBLE_EQ(r.Steer_Finish, 4.1);
  EXPECT_DOUBLE_EQ(r.Steer_Delta, 0.1);
  // Hub points from the wheels: track 60, so the contact points lie at Y = 30.
  EXPECT_DOUBLE_EQ(r.Points[12].Y, 30.0);
  EXPECT_DOUBLE_EQ(r.Points[112].Y, 30.0);
  // Half the tire diameter of 24.
  EXPECT_NEAR(r.Points[10].Z, 12.0, 1e-9);
}

// A count of zero discards the whole ride line: neither its step 0.5 nor its start -1.0 survives,
// and -2 to 2 by 0.1 is used. The roll line is valid and gives 0 + 8 * 0.5 = 4 with its own step.
TEST(OldGeometryFile, SweepLinesWithoutACountOrStepTakeTheDefaultRanges) {
  old_geo::Contents contents = old_geo::SymmetricCar(2);
  contents.rideLine = "0 0.5 -1.0";
  contents.rollLine = "8 0.5 0.0";
  auto loaded = Load(contents);
  const auto& r = *loaded.record;
  EXPECT_EQ(r.Ride_Start, -2.0);
  EXPECT_EQ(r.Ride_Finish, 2.0);
  EXPECT_EQ(r.Ride_Delta, 0.1);
  EXPECT_EQ(r.Roll_Start, 0.0);
  EXPECT_EQ(r.Roll_Finish, 4.0);
  EXPECT_EQ(r.Roll_Delta, 0.5);
}

// A code of 100 or more announces the extended rows and is reduced by 100 for the record, so 112
// is stored as type 12.
TEST(OldGeometryFile, ExtendedDragLinkFileReadsItsRowsIntoTheDragLinkPoints) {
  old_geo::Contents contents = old_geo::SymmetricCar(112);
  contents.rightExtended[3] = {0, 0, 0};  // point 52 missing: the old drag-link model
  contents.leftExtended[3] = {0, 0, 0};
  auto loaded = Load(contents);
  const auto& r = *loaded.record;
  EXPECT_EQ(r.Suspension_Type, 12);
  EXPECT_TRUE(r.DragLink_Type);
  // Position in this table is the row in the file, and the value is the point it fills. The order
  // is not ascending: the fifth row goes to point 31, after the fourth has gone to 52. Left rows
  // use the same numbers plus 100.
  const int rows[10] = {27, 28, 51, 52, 31, 32, 53, 54, 55, 56};
  for (int i = 0; i < 10; ++i) {
    EXPECT_DOUBLE_EQ(r.Points[rows[i]].X, contents.rightExtended[i].x) << rows[i];
    EXPECT_DOUBLE_EQ(r.Points[rows[i] + 100].X, contents.leftExtended[i].x) << rows[i] + 100;
  }
  // None of the ten rows belongs to point 29 for this type, so it stays at zero.
  EXPECT_EQ(r.Points[29].X, 0.0);
  EXPECT_TRUE(HasMessageStartingWith(loaded.messages, "WARNING  This is the OLD draglink model."));
}

TEST(OldGeometryFile, AttachmentSectionAndMarkers) {
  old_geo::Contents contents = old_geo::SymmetricCar(102);
  // Marker 998, an attachment line of six values (no b3, b4), the origin with pitch
  // origins, four half-shaft points and end marker 999.
  contents.tail = Tail("110 -20 12 1.0", "1.5 1.5 0 0",
                       {"998", "1 4 2 4 1 1", "1 2 3 4.5 5.5", "1 1 1", "2 2 2", "3 3 3", "4 4 4", "999"});
  auto loaded = Load(contents);
  const auto& r = *loaded.record;
  EXPECT_EQ(r.Wheelbase, 110.0);
  EXPECT_EQ(r.Points[199].X, -20.0);
  EXPECT_EQ(r.Points[199].Z, 12.0);
  EXPECT_EQ(r.Camber_Setting_Loaded, 1.5);
  EXPECT_EQ(r.Attach_Tierod, 1);
  EXPECT_EQ(r.Attach_Spring, 4);
  EXPECT_EQ(r.Attach_Shock, 4);
  // The 2 is the third value of the attachment line, which places push/pull between the two 4s of
  // spring and shock.
  EXPECT_EQ(r.Attach_Push_Pull, 2);
  // The line ended after b2: the flags found from the points stay.
  EXPECT_TRUE(r.Want_Spring);       // points 27, 28 set
  EXPECT_TRUE(r.Want_Shock_Pivot);  // points 29 to 32 set
  EXPECT_TRUE(r.Want_Swaybar);      // points 33 to 36 set
  EXPECT_TRUE(r.Want_Ubar);
  EXPECT_FALSE(r.Want_Halfshaft);
  EXPECT_TRUE(r.OldFormatFile);
  EXPECT_EQ(r.Points[0].X, 1.0);
  EXPECT_EQ(r.Pitch_Origin_1, 4.5);
  EXPECT_EQ(r.Pitch_Origin_2, 5.5);
  // The four half-shaft rows run from point 37 to point 138, the first and last being checked.
  // They are stored even though Want_Halfshaft is false.
  EXPECT_EQ(r.Points[37].X, 1.0);
  EXPECT_EQ(r.Points[138].Z, 4.0);
  EXPECT_EQ(r.Data_Description[1], "This data came from the old PELLOW file \"" + r.Original_File_Name + "\".");
  EXPECT_EQ(r.Data_Description[2], "");
  EXPECT_FALSE(HasMessageStartingWith(loaded.messages, "INVALID DATA FILE"));
}

// Sections are consumed by line count, so a reader that skips too few or too many lines would take
// the wrong text as the next marker. The checks on point 144 and on the sections after it would
// show such a shift.
TEST(OldGeometryFile, OptionalSectionsInTheirOrder) {
  old_geo::Contents contents = old_geo::SymmetricCar(2);
  std::vector<std::string> rest = {"995", "1 3 0 3 0 1 1 0", "0 0 0", "1 1 1", "2 2 2", "3 3 3", "4 4 4"};
  for (int i = 0; i < 4; ++i) rest.push_back("7 7 " + std::to_string(i));  // clearance 41 to 44
  for (int i = 0; i < 4; ++i) rest.push_back("skipped line " + std::to_string(i));
  for (int i = 0; i < 4; ++i) rest.push_back("8 8 " + std::to_string(i));  // clearance 141 to 144
  for (int i = 0; i < 4; ++i) rest.push_back("skipped");
  rest.push_back("997");
  for (int i = 1; i <= 5; ++i) rest.push_back("note " + std::to_string(i));
  rest.insert(rest.end(), {"994", "0.5 30.0", "996", "1 2 3 4 5 6", "7 8 9 10 11 12", "992", "13 14 15 16 17 18",
                           "19 20 21 22 23 24", "999"});
  contents.tail = Tail("100 0 10 1", "0 0 0 0", rest);
  auto loaded = Load(contents);
  const auto& r = *loaded.record;
  EXPECT_EQ(r.Points[41].X, 7.0);
  EXPECT_EQ(r.Points[144].Z, 3.0);
  EXPECT_TRUE(r.Want_Clearance);
  EXPECT_TRUE(r.Want_Spring);
  EXPECT_FALSE(r.Want_Halfshaft);
  EXPECT_EQ(r.Data_Description[5], "note 5");
  EXPECT_EQ(r.Data_Description[6].substr(0, 40), "This data came from the old PELLOW file ");
  EXPECT_EQ(r.Wheelbase_Offset, 0.5);
  EXPECT_EQ(r.Toe_Inch_Span, 30.0);
  EXPECT_TRUE(r.Fixture_Values_Present);
  // Marker 996 fills rows 1 and 3 of FIX_Extra and marker 992 fills rows 2 and 4, so the numbers 1
  // to 24 do not land in row order.
  EXPECT_EQ(r.FIX_Extra[1][1], 1.0);
  EXPECT_EQ(r.FIX_Extra[3][6], 12.0);
  EXPECT_EQ(r.FIX_Extra[2][1], 13.0);
  EXPECT_EQ(r.FIX_Extra[4][6], 24.0);
  EXPECT_TRUE(r.Want_Asymmetric);  // the wheelbase offset alone
  EXPECT_TRUE(HasMessageStartingWith(loaded.messages, "O_PELLOW  NOTE: This file has FIX points."));
  EXPECT_EQ(loaded.messages.back().substr(0, 40), "O_Pellow  NOTE: This data is Asymmetric\n");
  EXPECT_FALSE(HasMessageStartingWith(loaded.messages, "INVALID DATA FILE"));
}

TEST(OldGeometryFile, UnitsOfTheFile) {
  struct Case {
    const char* unit;
    bool metricUnits, metricDisplay;
    double scale;
    bool expectUnits, expectDisplay;
  };
  // The unit is the fourth value of the wheelbase line. With 2.54 the lengths are centimetres and
  // are scaled by 25.4 / 2.54 = 10 to millimetres; with 25.4 they already are millimetres. A unit
  // of 0 leaves both the values and the flags alone.
  const Case cases[] = {
      {"2.54", false, false, 10.0, true, false},
      {"25.4", false, false, 1.0, true, true},
      {"1.0", true, false, 1.0, true, false},  // inches into a metric record change nothing
      {"0", false, false, 1.0, false, false},
  };
  for (const Case& c : cases) {
    old_geo::Contents contents = old_geo::SymmetricCar(2);
    contents.tail = {std::string("100 0 10 ") + c.unit, "0 0 0 0", "999"};
    auto loaded = Load(contents, {}, c.metricUnits, c.metricDisplay);
    const auto& r = *loaded.record;
    EXPECT_DOUBLE_EQ(r.Points[1].X, 1.0 * c.scale) << c.unit;
    EXPECT_DOUBLE_EQ(r.Track_Loaded, 60.0 * c.scale) << c.unit;
    EXPECT_DOUBLE_EQ(r.Wheelbase, 100.0 * c.scale) << c.unit;
    // The tail gives no toe span, so this is the default 28 after scaling: 280 for the unit 2.54,
    // yet still 28 for 25.4.
    EXPECT_DOUBLE_EQ(r.Toe_Inch_Span, 28.0 * c.scale) << c.unit;
    EXPECT_EQ(r.Metric_Units, c.expectUnits) << c.unit;
    EXPECT_EQ(r.Metric_Display, c.expectDisplay) << c.unit;
  }
}

TEST(OldGeometryFile, ToeAsAngleOrLength) {
  {
    old_geo::Contents contents = old_geo::SymmetricCar(2);
    contents.tail = {"100 0 10 1", "0 0 0.125 0.125", "999"};
    // Answering No makes the toe values lengths over the span, and the angle is derived:
    // asin(0.125 / 28) is about 0.2558 degrees.
    auto loaded = Load(contents, {Answer::No});
    const auto& r = *loaded.record;
    ASSERT_EQ(loaded.questions.size(), 1u);
    // The whole text is compared, including the padding: numbers are ten characters wide with
    // three decimals.
    EXPECT_EQ(loaded.questions[0],
              "The Pellow file has a Toe_Span of     28.000\nand initial Toe values of      0.125 Left and      "
              "0.125 Right.\nThese Toe values could be in Degrees or Inches/Millimeters\nAre these values in Degrees?");
    EXPECT_DOUBLE_EQ(r.Toe_Inch_Setting_Loaded, 0.125);
    EXPECT_NEAR(r.Toe_Setting_Loaded, 0.2558, 1e-4);
    EXPECT_NEAR(r.Toe_Setting_Unload, std::asin(0.125 / 28) * 180 / std::numbers::pi, 1e-12);
  }
  {
    old_geo::Contents contents = old_geo::SymmetricCar(2);
    contents.tail = {"100 0 10 1", "0 0 0.5 0.5", "999"};
    auto loaded = Load(contents, {Answer::Yes});
    // Answering Yes runs the conversion the other way: 28 * sin(0.5 degrees) is about 0.2443, and
    // the angle stays as read.
    EXPECT_NEAR(loaded.record->Toe_Inch_Setting_Unload, 0.2443, 1e-4);
    EXPECT_EQ(loaded.record->Toe_Setting_Loaded, 0.5);
  }
  // The ends of the range are checked separately, because an arctangent form of the inverse sine
  // divides by zero at -1 and 1.
  EXPECT_DOUBLE_EQ(InverseSine(-1.0), -std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(InverseSine(1.0), std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(InverseSine(0.5), std::asin(0.5));
}

TEST(OldGeometryFile, TruckArmAskesAboutTheTwist) {
  old_geo::Contents contents = old_geo::SymmetricCar(18);
  auto loaded = Load(contents, {Answer::Yes});
  const auto& r = *loaded.record;
  EXPECT_TRUE(r.Truckarm_Type);
  EXPECT_TRUE(r.RearAxle_Type);
  EXPECT_TRUE(r.TwistAxle_Type);
  EXPECT_EQ(loaded.questions.at(0), "Do you want the rear axle to TWIST");
  EXPECT_EQ(r.Points[9].X, r.Points[1].X);
  // In the file points 5 and 8 have Z = 7.0 and 8.5, so a difference of 6 shows that point 8 was
  // placed from point 5 and not read from its own row.
  EXPECT_DOUBLE_EQ(r.Points[8].Z, r.Points[5].Z + 6.0);
  EXPECT_DOUBLE_EQ(r.Points[108].Z, r.Points[105].Z + 6.0);
  EXPECT_DOUBLE_EQ(r.Points[29].X, 9.0);  // the old point 9
  EXPECT_TRUE(HasMessageStartingWith(loaded.messages, "O_Pellow  This is a Rearaxle Type"));
}

TEST(OldGeometryFile, MissingAndBrokenFiles) {
  {
    ScopedScriptedMessages script;
    auto record = std::make_unique<TSuspensionGeometryRecord>();
    // These values are planted to show that a failed load still clears the record; a caller cannot
    // count on keeping the previous car.
    record->Points[5].X = 3.0;
    record->Want_Asymmetric = true;
    EXPECT_FALSE(LoadPellowFile(*record, "/nonexistent/folder/car.geo"));
    EXPECT_EQ(script->Messages().at(0),
              "O_Pellow ERROR: The file /nonexistent/folder/car.geo does not exist or can not be found.");
    EXPECT_EQ(record->Points[5].X, 0.0);
    EXPECT_FALSE(record->Want_Asymmetric);
  }
  {
    old_geo::Contents contents = old_geo::SymmetricCar(2);
    // An unknown marker is reported but does not fail the load: the result is true and the closing
    // note on symmetry still comes last.
    contents.tail = {"100 0 10 1", "0 0 0 0", "990"};
    auto loaded = Load(contents);
    EXPECT_TRUE(loaded.result);
    EXPECT_TRUE(HasMessageStartingWith(loaded.messages, "INVALID DATA FILE: "));
    EXPECT_NE(loaded.messages.back().find("Symmetric"), std::string::npos);
  }
  TempFolder folder;
  {
    ScopedScriptedMessages script;
    // A directory with a .geo name exists as a path but cannot be read as a file, which is a
    // different case from the missing path above.
    std::filesystem::create_directories(folder.File("folder.geo"));
    auto record = std::make_unique<TSuspensionGeometryRecord>();
    EXPECT_FALSE(LoadPellowFile(*record, folder.File("folder.geo")));  // not a readable file
  }
  // The import refuses at its first failed step, in one message: a file of NUL bytes or
  // one cut in its points is no car of zeros.
  for (const std::string& text : {std::string("2 junk\r\n1 2 x\r\n"), std::string("102"), std::string("abc"),
                                  std::string(4096, '\0'), std::string("2 Cut\r\n1 2 3\r\n4 5 6\r\n")}) {
    // A fresh script for each text keeps the log count below to that text's own messages.
    ScopedScriptedMessages script;
    const std::string name = folder.File("broken.geo");
    WriteWholeFile(name, text);
    auto record = std::make_unique<TSuspensionGeometryRecord>();
    EXPECT_FALSE(LoadPellowFile(*record, name));
    ASSERT_EQ(script->log.size(), 1u);
    EXPECT_TRUE(HasMessageStartingWith(script->Messages(), "I/O Error "));
  }
}
