/*
 * Saves the solved positions of a car as a geometry file, then checks the text line by line, reads
 * it back through ReadNewGeometryFile, and tries names that must be refused. SolvedCar supplies
 * the record, TempFolder the place to write, and a scripted message object stands in for the user,
 * giving queued answers and collecting the messages shown. That object has to exist before the
 * save or read that it serves.
 */
#include "geometry/current_car_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/geometry_file.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

using platform::Answer;
using platform::ScopedScriptedMessages;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;

namespace {

// Dropping a trailing carriage return lets expected lines be written without one, whichever line
// ending the file uses. A final newline adds no empty entry, so the last element is the last line
// of text.
std::vector<std::string> FileLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A solved car: design points 1 to 3 and 101 to 103, current positions for all but point 3.
std::unique_ptr<TSuspensionGeometryRecord> SolvedCar() {
  auto r = std::make_unique<TSuspensionGeometryRecord>();
  r->Description = "Solved";
  r->Track_Loaded = r->Track_Unload = 60.0;
  for (int n : {1, 2, 3, 101, 102, 103}) r->Points[n] = {1.0, n < 100 ? 30.0 : -30.0, 5.0};
  // Points 3 and 103 have a design position but get no current one, while point 13 below is the
  // reverse. A point needs both to be written, so points 3 and 13 serve as the two negative cases.
  r->CurrentPoints[1] = {12.0, 30.0, 5.0};
  r->CurrentPoints[2] = {13.0, 31.0, 6.0};
  r->CurrentPoints[101] = {14.0, -20.0, 7.0};
  r->CurrentPoints[102] = {15.0, -21.0, 8.0};
  r->CurrentPoints[13] = {10.0, 30.0, -0.5};  // contact point, never designed: not written
  // The X of this point, 10, becomes the origin of the saved points. The left contact point lies
  // 0.5 further along, so the two sides can be told apart in the output.
  r->RightContactPoint = {10.0, 30.0, 0.0};
  r->LeftContactPoint = {10.5, -30.0, 0.0};
  r->Wheelbase = 100.0;
  r->Wheelbase_Offset = 0.25;
  return r;
}

}  // namespace

TEST(CurrentCarFile, PointsAreShiftedToTheRightContactPoint) {
  TempFolder folder;
  ScopedScriptedMessages script;
  auto r = SolvedCar();
  ASSERT_TRUE(SaveCurrentCarFile(*r, folder.File("solved"), true));
  const auto lines = FileLines(ReadWholeFile(folder.File("solved.gem")));
  // Stops the test here if the file is too short, since the fixed indexes below would otherwise
  // read past the end.
  ASSERT_GT(lines.size(), 30u);
  EXPECT_EQ(lines[0], "VEMO_GEM_FILE_03 Solved");
  EXPECT_EQ(lines[1], "    0    0    0    0    0    0    0    0    0    0    0    0   -1");
  EXPECT_EQ(lines[2], "         0    0    0    0    0    0    0    0    1    0    0    0");
  EXPECT_EQ(lines[3], "         0    0    0    0    0    0    0    0    0    0    0    0");
  EXPECT_EQ(lines[4], "         0    0    0    0    0    0    0    0    0    0   -1   -1");
  // Never computed: the results are -99, so the track loses 198 and camber and toe read -99.
  EXPECT_EQ(lines[5], "       -138.000     0.000     0.000  -138.000     0.000     0.000");
  EXPECT_EQ(lines[6], "        -99.000   -99.000     0.000   -99.000   -99.000     0.000");
  EXPECT_EQ(lines[7], "        100.000     0.500     0.000     0.000     0.000    30.000");  // left minus right contact X
  EXPECT_EQ(lines[11], "          0.000     0.000     0.000    10.000    -0.500     0.000");  // contact point 13
  EXPECT_EQ(lines[14].substr(0, 4), "SKP1");                                                // no SIF lines
  EXPECT_TRUE(Contains(lines, "VEMO_POINT1"));
  // Only X is shifted: 12 - 10 = 2, with Y and Z kept. For point 101 on the left, X is 14 - 10 = 4
  // and Y changes sign from -20 to 20.
  EXPECT_TRUE(Contains(lines, "    1     2.000    30.000     5.000"));
  EXPECT_TRUE(Contains(lines, "    2     3.000    31.000     6.000"));
  EXPECT_TRUE(Contains(lines, "  101     4.000    20.000     7.000"));  // left Y mirrored
  EXPECT_TRUE(Contains(lines, "  102     5.000    21.000     8.000"));
  EXPECT_FALSE(Contains(lines, "    3     0.000     0.000     0.000"));
  // The point number fills the first five columns, so comparing that prefix catches a line for
  // point 3 or 13 whatever coordinates it carries.
  for (const auto& line : lines) {
    EXPECT_NE(line.substr(0, 5), "    3");   // never solved
    EXPECT_NE(line.substr(0, 5), "   13");   // never designed
    EXPECT_NE(line, "VEMO_POINT3 third");
  }
  EXPECT_TRUE(Contains(lines, "   -1     0.000     0.000     0.000"));
  // Indexed from the end because the position from the top depends on how many points were
  // written.
  EXPECT_EQ(lines[lines.size() - 12], "|NOTES");
  EXPECT_EQ(lines.back(), "VEMO_POINT3");

  const auto messages = script->Messages();
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0], "Geo_File  SaveCurrentCar  Wheelbase_Loaded     0.000\nCurrentCar[ nContact ].Xpoint     10.000");
  // The adjustment is the contact point's X plus the wheelbase offset, 10 + 0.25. The points
  // themselves moved by 10 alone.
  EXPECT_EQ(messages[1], "Wheelbase_Offset is      0.250\nOffsetAdjust is     10.250");
  EXPECT_EQ(messages[3].substr(messages[3].size() - 47), "changes by     -0.500 NOT DONE YET <which sign>");
}

TEST(CurrentCarFile, ReadsBackAsAVersion3GeometryFile) {
  TempFolder folder;
  ScopedScriptedMessages script({Answer::Yes});  // older version: save the data
  auto r = SolvedCar();
  r->Results_Vector[3] = -1.25;  // camber right
  // The right scrub enters the track twice: 60 + 2 * 0.5 = 61, the value read back below.
  r->Results_Vector[9] = 0.5;    // scrub right
  r->Fixture_Values_Present = true;
  ASSERT_TRUE(SaveCurrentCarFile(*r, folder.File("solved.gem"), false));
  // A fresh record, so the values checked afterwards can have come only from the file or its
  // defaults.
  auto read = std::make_unique<TSuspensionGeometryRecord>();
  EXPECT_TRUE(ReadNewGeometryFile(*read, false, folder.File("solved.gem")));
  EXPECT_EQ(read->Description, "Solved");
  EXPECT_DOUBLE_EQ(read->Track_Loaded, 61.0);
  EXPECT_DOUBLE_EQ(read->Camber_Setting_Loaded, -1.25);
  // Left points stay positive after reading; the reader does not turn Y back to -20.
  EXPECT_DOUBLE_EQ(read->Points[101].Y, 20.0);
  EXPECT_DOUBLE_EQ(read->Points[2].X, 3.0);
  EXPECT_FALSE(read->Want_Asymmetric);
  EXPECT_TRUE(read->Fixture_Values_Present);
  for (const auto& text : script->Texts()) EXPECT_EQ(text.find("HashCode"), std::string::npos) << text;
}

TEST(CurrentCarFile, RefusedNamesWriteNothing) {
  TempFolder folder;
  auto r = SolvedCar();
  {
    // This name leads to a question, and answering No must give up the save without leaving a
    // file. Each block has its own script, so answers and messages do not carry over.
    ScopedScriptedMessages script({Answer::No});
    EXPECT_FALSE(SaveCurrentCarFile(*r, folder.File("UNTITLED.gem"), false));
    EXPECT_FALSE(std::filesystem::exists(folder.File("UNTITLED.gem")));
  }
  {
    // No answer is queued, because an invalid name is refused with a message. Only the last
    // message is compared, which leaves room for earlier ones.
    ScopedScriptedMessages script;
    EXPECT_FALSE(SaveCurrentCarFile(*r, folder.File("a*b.gem"), false));
    EXPECT_EQ(script->Messages().back(),
              "The Suspension Geometry filename \"" + folder.File("a*b.gem") +
                  "\" is not valid\nRepeat the Save Current Car command with a new filename to save the Suspension "
                  "Geometry.");
  }
}
