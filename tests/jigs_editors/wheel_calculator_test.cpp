// The wheel calculator: back distance and offset always agree with the rim width, the
// spacer stands apart, and accepting writes the sides its side code names.

#include "jigs/editors/wheel_calculator.h"

#include <gtest/gtest.h>

#include <string>

#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(WheelCalculator, BackDistanceAndOffsetFollowTheRimWidth) {
  tWheelValues v;
  // The steps build on one another, so their order matters. The back distance is half the rim
  // width plus the offset, 8 / 2 + 1 = 5; a typed back distance of 6 turns that round to an offset
  // of 6 - 4 = 2.
  SetWheelValue(v, tWheelEdit::RimWidth, 8.0);
  SetWheelValue(v, tWheelEdit::Offset, 1.0);
  EXPECT_EQ(v.BackDistance, 5.0);
  SetWheelValue(v, tWheelEdit::BackDistance, 6.0);
  EXPECT_EQ(v.Offset, 2.0);
  SetWheelValue(v, tWheelEdit::Spacer, -0.5);  // no range check: negative values stand
  EXPECT_EQ(v.Offset, 2.0);
  EXPECT_EQ(v.BackDistance, 6.0);
  // A new rim width keeps the offset and moves the back distance: 10 / 2 + 2 = 7.
  SetWheelValue(v, tWheelEdit::RimWidth, 10.0);
  EXPECT_EQ(v.BackDistance, 7.0);
  EXPECT_EQ(v.Spacer, -0.5);
}

TEST(WheelCalculator, AcceptWritesOnlyTheSidesOfItsCode) {
  // The first, third and fourth values are the rim width, offset and spacer, which are the ones
  // checked below.
  const tWheelValues typed{9.0, 0.0, 1.5, 0.25};
  for (int side : {0, 1, 2}) {
    TSuspensionGeometryRecord r;
    r.Rim_Width_Loaded = r.Rim_Width_Unload = 7.0;
    AcceptWheelValues(r, typed, side);
    // Code 0 means both sides, 1 the right and 2 the left. A side that is not named has to keep
    // its rim width of 7 and the 0 its offset and spacer start with.
    const bool right = side != 2, left = side != 1;
    EXPECT_EQ(r.Rim_Width_Loaded, right ? 9.0 : 7.0) << side;
    EXPECT_EQ(r.Wheel_Offset_Loaded, right ? 1.5 : 0.0) << side;
    EXPECT_EQ(r.Wheel_Spacer_Loaded, right ? 0.25 : 0.0) << side;
    EXPECT_EQ(r.Rim_Width_Unload, left ? 9.0 : 7.0) << side;
    EXPECT_EQ(r.Wheel_Offset_Unload, left ? 1.5 : 0.0) << side;
    EXPECT_EQ(r.Wheel_Spacer_Unload, left ? 0.25 : 0.0) << side;
  }
}

// The file is read back from its fixture lines: what Accept wrote must be there too, or
// the reopened file says "Offset/Spacer mismatch" and gives the old values back.
TEST(WheelCalculator, AcceptedValuesComeBackFromTheSavedFile) {
  testing_support::TempFolder folder;
  const tWheelValues typed{8.5, 0.0, 1.5, 0.75};
  for (int side : {0, 1, 2}) {
    platform::ScopedScriptedMessages messages;
    TSuspensionGeometryRecord r;
    ASSERT_TRUE(ReadNewGeometryFile(r, false, std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem"));
    // The fixture lines have to be present, or the round trip would not exercise the mismatch
    // described above.
    ASSERT_TRUE(r.Fixture_Values_Present);
    // Copied before the accept, because the side the code does not name has to come back from the
    // file with these values.
    const TSuspensionGeometryRecord before = r;
    AcceptWheelValues(r, typed, side);
    const std::string path = folder.File("side" + std::to_string(side) + ".gem");
    ASSERT_TRUE(SaveNewGeometryFile(r, path, false, true, false, false));
    TSuspensionGeometryRecord back;
    ASSERT_TRUE(ReadNewGeometryFile(back, false, path));
    // The list covers both reads and the save. The text after the check is streamed only when it
    // fails, so front() is not called on an empty list.
    EXPECT_TRUE(messages->Messages().empty()) << side << ": " << messages->Messages().front();
    const bool right = side != 2, left = side != 1;
    EXPECT_EQ(back.Wheel_Offset_Loaded, right ? 1.5 : before.Wheel_Offset_Loaded) << side;
    EXPECT_EQ(back.Wheel_Spacer_Loaded, right ? 0.75 : before.Wheel_Spacer_Loaded) << side;
    EXPECT_EQ(back.Rim_Width_Loaded, right ? 8.5 : before.Rim_Width_Loaded) << side;
    EXPECT_EQ(back.Wheel_Offset_Unload, left ? 1.5 : before.Wheel_Offset_Unload) << side;
    EXPECT_EQ(back.Wheel_Spacer_Unload, left ? 0.75 : before.Wheel_Spacer_Unload) << side;
    EXPECT_EQ(back.Rim_Width_Unload, left ? 8.5 : before.Rim_Width_Unload) << side;
    // Compared with r and not with before: the file has to return what the record held when it was
    // saved, after the accept.
    EXPECT_EQ(back.FIX_Extra, r.FIX_Extra) << side;
  }
}

TEST(WheelCalculator, LoadsTheLeftSideOnlyForTheLeftCode) {
  TSuspensionGeometryRecord r;
  r.Rim_Width_Loaded = 8.0;
  r.Wheel_Offset_Loaded = 1.0;
  r.Rim_Width_Unload = 10.0;
  r.Wheel_Offset_Unload = -1.0;
  // Code 0 shows the right side's values, 8 / 2 + 1 = 5, although it stands for both sides. Code 2
  // takes the left ones, 10 / 2 - 1 = 4.
  EXPECT_EQ(LoadWheelValues(r, 0).BackDistance, 5.0);
  EXPECT_EQ(LoadWheelValues(r, 1).BackDistance, 5.0);
  EXPECT_EQ(LoadWheelValues(r, 2).BackDistance, 4.0);
  EXPECT_EQ(WheelSideLabel(2), "Left side");
}

TEST(WheelCalculator, AMissingFixtureIsNamedAndABuiltOneDrawn) {
  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord r;
  ASSERT_TRUE(ReadNewGeometryFile(r, false, std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem"));
  // Both flags are cleared whatever the file held, so each drawing has to fall back to the text
  // that names its own flag. That text goes on the canvas and not into a message box, as the last
  // check confirms.
  r.Have_RightFix = r.Have_LeftFix = false;
  for (int side : {1, 2}) {
    platform::RecordingCanvas canvas(400, 300);
    DrawWheelFixture(r, side, canvas);
    EXPECT_EQ(canvas.Texts(), std::vector<std::string>{side == 2 ? "Have_LeftFix is false" : "Have_RightFix is false"});
  }
  EXPECT_NE(WheelFixtureQuestion(0).find("RIGHT and LEFT Fixture"), std::string::npos);
  // Building for code 2 sets the left flag and leaves the right one false, and the drawing below
  // then has lines where it had only text before.
  ASSERT_TRUE(BuildWheelFixture(r, 2));
  EXPECT_TRUE(r.Have_LeftFix);
  EXPECT_FALSE(r.Have_RightFix);
  platform::RecordingCanvas canvas(400, 300);
  DrawWheelFixture(r, 2, canvas);
  EXPECT_FALSE(canvas.CallsOf("LineTo").empty());
  EXPECT_TRUE(messages->Messages().empty());
}

}  // namespace
