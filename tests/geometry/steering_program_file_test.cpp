/*
 * Builds one geometry record in memory, passes it to SaveTorvaneFile and compares the resulting
 * .kng text, the return value and the logged dialogs with fixed expectations. Every save runs
 * while a scripted message object is in scope, which supplies the answers and records what would
 * have been shown. A temporary folder keeps the files of each test apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "geometry/current_car_file.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

using platform::Answer;
using platform::ScopedScriptedMessages;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;

namespace {

std::unique_ptr<TSuspensionGeometryRecord> SteeringRecord() {
  auto r = std::make_unique<TSuspensionGeometryRecord>();
  r->Description = "Front";
  r->Metric_Units = true;
  for (int n = 1; n <= 99; ++n) {
    // X repeats the point number and Y tells the side, so a row of output names its source: 5.000
    // with 10.000 is point 5, 5.000 with 20.000 is point 105.
    r->Points[n] = {1.0 * n, 10.0, -2.5};
    r->Points[n + 100] = {1.0 * n, 20.0, -2.5};
  }
  r->Tire_Diameter_Loaded = 24.0;
  r->Rim_Width_Loaded = 10.0;
  r->Camber_Setting_Loaded = -1.5;
  r->Toe_Setting_Unload = 0.125;
  r->Wheelbase = 105.5;
  // Entry 1 ends in a space that must survive, entry 2 holds blanks only and entry 3 stays unset;
  // neither of those two leaves a line under NOTES.
  r->Data_Description[1] = "first note ";
  r->Data_Description[2] = "   ";
  r->Data_Description[4] = "fourth";
  return r;
}

}  // namespace

TEST(SteeringProgramFile, WritesTheSteeringPointsOfBothSides) {
  TempFolder folder;
  ScopedScriptedMessages script;
  auto r = SteeringRecord();
  ASSERT_TRUE(SaveTorvaneFile(*r, folder.File("car.gem")));
  // The given extension is replaced by .kng, so nothing may appear under the .gem name.
  EXPECT_FALSE(std::filesystem::exists(folder.File("car.gem")));
  const std::string expected =
      "VEMO_KNG_FILE_01 Front\r\n"
      "    1    1    0    0    0    0    0    0    0    0    0    0\r\n"
      "     2.000     10.000     -2.500\r\n"
      "     5.000     10.000     -2.500\r\n"
      "     8.000     10.000     -2.500\r\n"
      "     9.000     10.000     -2.500\r\n"
      "    12.000     10.000     -2.500\r\n"
      "    24.000     10.000     -1.500      0.000\r\n"
      "   105.500    100.000\r\n"
      "     2.000     20.000     -2.500\r\n"
      "     5.000     20.000     -2.500\r\n"
      "     8.000     20.000     -2.500\r\n"
      "     9.000     20.000     -2.500\r\n"
      "    12.000     20.000     -2.500\r\n"
      "     0.000      0.000      0.000      0.125\r\n"
      "|NOTES\r\n"
      "first note \r\n"
      "fourth\r\n";
  EXPECT_EQ(ReadWholeFile(folder.File("car.kng")), expected);
  // One row is 10 + 11 + 11 characters wide.
  EXPECT_EQ(std::string("     2.000     10.000     -2.500").size(), 32u);
  EXPECT_TRUE(script->Texts().empty());
}

TEST(SteeringProgramFile, DragLinkNamesAndRefusals) {
  TempFolder folder;
  auto r = SteeringRecord();
  r->DragLink_Type = true;
  // Point 155 keeps the helper's values. Both rows start with 55.000, so Y and Z alone tell the
  // sides apart.
  r->Points[55] = {55.0, 1.0, 2.0};
  {
    ScopedScriptedMessages script;
    ASSERT_TRUE(SaveTorvaneFile(*r, folder.File("car")));
    const std::string text = ReadWholeFile(folder.File("car.kng"));
    EXPECT_NE(text.find("    55.000      1.000      2.000\r\n"), std::string::npos);
    EXPECT_NE(text.find("    55.000     20.000     -2.500\r\n"), std::string::npos);  // point 155
  }
  {
    // The name "untitled" raises one question, and No ends the save before a file exists.
    ScopedScriptedMessages script({Answer::No});
    EXPECT_FALSE(SaveTorvaneFile(*r, folder.File("untitled.gem")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("untitled.kng")));
    EXPECT_EQ(script->Questions().size(), 1u);
  }
  {
    ScopedScriptedMessages script;
    EXPECT_FALSE(SaveTorvaneFile(*r, folder.File("bad*name")));
    EXPECT_EQ(script->Messages().back(), "The Torvane filename \"" + folder.File("bad*name.kng") +
                                             "\" is not valid\nRepeat the Save Torvane command with a new filename "
                                             "to save the Torvane file.");
  }
}
