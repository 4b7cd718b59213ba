/*
 * Reads the front double A-arm sample into a unit, gathers the file listing and then the point
 * listing in one vector of lines, and checks the first line, one twin and the last line.
 */
#include <gtest/gtest.h>

#include "geometry/geometry_listing.h"
#include "geometry/geometry_unit.h"
#include "platform/scripted_messages.h"

TEST(GeometryListing, NamesTheFileAndListsItsPointsWithTheirLeftTwins) {
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  unit.Init(false);
  const std::string name = std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem";
  ASSERT_TRUE(unit.ReadGeometryFile(name, false));
  std::vector<std::string> memo;
  PrintFile(unit, memo);
  ShowPoints(unit, memo);
  EXPECT_EQ(memo.front(), "File:           " + name);
  // Point 2, the lower ball joint, with its left twin 102 on the same line.
  bool found = false;
  // Searching from position 0 makes this a prefix test, so point 12 cannot match.
  for (const std::string& line : memo)
    if (line.rfind("2  ", 0) == 0) found = line.find("   102") != std::string::npos;
  EXPECT_TRUE(found);
  EXPECT_EQ(memo.back().substr(0, 3), "Toe");
  unit.Done();
}
