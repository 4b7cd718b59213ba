// Sliding members take the current places of their two ends.

#include "body/attach_sliding.h"

#include <gtest/gtest.h>

#include "attach_fixtures.h"
#include "platform/scripted_messages.h"

using namespace attach_testing;

namespace {

// The spring gets five points, indexes 0 to 4, more than the two ends of one link need, so tests
// can place a second link in the same part and can overstep its last index.
class SlidingPart : public ::testing::Test {
 protected:
  void SetUp() override {
    MakePart(chassis, "ChassisR", {{0, 0, 0, 0}, {10, 2, 3, 29}, {4, 4, 4, 30}});
    MakePart(upright, "UprightR", {{1, 1, 1, 2}, {-2, 5, 7, 5}});
    MakePart(spring, "SpringR", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {9, 9, 9}});
    // Both carriers leave their design place before any attachment, so an end taken from a
    // carrier's original points would miss the expected current ones.
    chassis.MovePart({1.0, 0.5, -2.0, 10.0, 5.0, -3.0});
    upright.MovePart({0.0, 0.0, 1.5, 0.0, 0.0, 20.0});
  }
  t3Dpart chassis, upright, spring;
};

TEST_F(SlidingPart, EndsFollowTheirCarriersAndTheLengthIsTheNewDistance) {
  platform::ScopedScriptedMessages messages;
  AttachSlidingPartEnds({chassis, 1, 29}, {upright, 1, 5}, spring);
  EXPECT_TRUE(Near(PointOf(spring, 0), PointOf(chassis, 1), 0.0));
  EXPECT_TRUE(Near(PointOf(spring, 1), PointOf(upright, 1), 0.0));
  EXPECT_TRUE(Near(spring.LocalPoints[1], PointOf(upright, 1), 0.0));
  spring.ComputeLength();
  EXPECT_DOUBLE_EQ(spring.GetLength(), Distance(PointOf(chassis, 1), PointOf(upright, 1)));

  // The upright moves again, yet end 1 must land on the fixed point given here and no longer
  // follow the upright.
  upright.MovePart({0.0, 0.0, -1.0, 0.0, 0.0, -5.0});
  AttachSlidingPartToPoint({chassis, 1, 29}, P(3, 2, 1), spring);
  EXPECT_TRUE(Near(PointOf(spring, 1), P(3, 2, 1), 0.0));
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(SlidingPart, OnePartHoldsSeveralLinksWithASharedEnd) {
  AttachSlidingPart({chassis, 2, 30}, {upright, 0, 2}, spring, 2, 3);
  const std::vector<t3Dpoint> before = CurrentPoints(spring);
  EXPECT_TRUE(Near(PointOf(spring, 2), PointOf(chassis, 2), 0.0));
  EXPECT_TRUE(Near(PointOf(spring, 3), PointOf(upright, 0), 0.0));
  // This link starts at point 4 and shares end 3 with the first, which is rewritten from the same
  // upright point. Points 0 to 2 belong to neither write and must keep their places.
  AttachSlidingPart({chassis, 0, 0}, {upright, 0, 2}, spring, 4, 3);
  EXPECT_TRUE(Near(PointOf(spring, 4), PointOf(chassis, 0), 0.0));
  for (int n : {0, 1, 2}) EXPECT_TRUE(Near(PointOf(spring, n), before[n], 0.0));
}

TEST_F(SlidingPart, WrongIdentifierIsReportedAndTheEndStillMoves) {
  platform::ScopedScriptedMessages messages;
  // Chassis point 1 carries 29 and upright point 1 carries 5, so both expected identifiers are
  // wrong. The index picks the point; the identifier only checks it.
  AttachSlidingPartEnds({chassis, 1, 31}, {upright, 1, 105}, spring);
  const auto texts = messages->Messages();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(body_testing::FirstLine(texts[0]),
            "O_3body  VerifyPointID error  ChassisR  AttachSlidingPart Origin SpringR");
  EXPECT_EQ(body_testing::FirstLine(texts[1]),
            "O_3body  VerifyPointID error  UprightR  AttachSlidingPart Target SpringR");
  EXPECT_TRUE(Near(PointOf(spring, 1), PointOf(upright, 1), 0.0));

  // Called with explicit end indexes, the report ends at "Origin" without the sliding part's name.
  // The target's 5 matches, so the origin's report is the latest message.
  AttachSlidingPart({chassis, 1, 1}, {upright, 1, 5}, spring, 0, 1);
  EXPECT_EQ(body_testing::FirstLine(messages->Messages().back()),
            "O_3body  VerifyPointID error  ChassisR  AttachSlidingPart Origin");
}

TEST_F(SlidingPart, AnEndBeyondTheSlidingPartsPointsIsReportedAndNotWritten) {
  platform::ScopedScriptedMessages messages;
  // Index 7 exceeds the highest index 4, so only the target end is refused; the origin is still
  // written to point 0.
  AttachSlidingPart({chassis, 1, 29}, {upright, 1, 5}, spring, 0, 7);
  EXPECT_EQ(body_testing::FirstLines(messages->Messages()),
            std::vector<std::string>{"ERROR O_3body ChangeLocalPoint point 7 but Number is 4"});
  EXPECT_TRUE(Near(PointOf(spring, 0), PointOf(chassis, 1), 0.0));
}

}  // namespace
