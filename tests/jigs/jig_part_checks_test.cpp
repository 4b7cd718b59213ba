/*
 * Exercises the self-checks and listings of a jig part, mostly through the message boxes they
 * show. The tests build a part from a body triangle and in most cases align it to a moved
 * triangle, because the moved-body checks read what the last alignment stored. They then call a
 * check or a listing under a message script and compare the number of boxes and their opening
 * words. Parts are damaged on purpose to show that a check can fail.
 */
#include <gtest/gtest.h>

#include <functional>

#include "jig_test_parts.h"
#include "jigs/jig_part_checks.h"
#include "jigs/jig_part_dynamic.h"
#include "platform/scripted_messages.h"

using namespace jig_tests;

namespace {

// The attach point, direct point and target of a flat body. Its sides are 10, 5 and sqrt(45);
// kReversed is the mirror image in X with the same sides, so one moved triangle fits both.
const tJigTriangle kAlongX{P(0, 0, 0), P(10, 0, 0), P(4, 3, 0)};
const tJigTriangle kReversed{P(0, 0, 0), P(-10, 0, 0), P(-4, 3, 0)};

// Counts occurrences, overlapping ones included, because the search resumes one character after
// the last hit.
int Count(const std::string& text, const std::string& piece) {
  int n = 0;
  for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(JigPartChecks, RoundTripsHoldForRightAndLeftHandedFrames) {
  for (const tJigTriangle& body : {kAlongX, kReversed}) {
    tJigPart part = BuiltPart(body);
    // A quarter turn about Z plus a shift of (1, 2, 3): the direct point (10, 0, 0) goes to (1,
    // 12, 3) and the target (4, 3, 0) to (-2, 6, 3). The sides stay equal, so the alignment has
    // nothing to correct.
    ASSERT_TRUE(AlignJigToDynamic(part, {P(1, 2, 3), P(1, 12, 3), P(-2, 6, 3)}, 0));
    platform::ScopedScriptedMessages messages;
    EXPECT_TRUE(VerifyRotation(part, P(3, -7, 11), "any point"));
    EXPECT_TRUE(VerifyQuadrants(part));
    ASSERT_EQ(messages->Messages().size(), 1u);  // the summary of the eight corners
    EXPECT_EQ(Count(messages->Messages()[0], "nCase = "), 8);
    EXPECT_EQ(Count(messages->Messages()[0], "nCase = 7\nTestPoint    -1.000    -1.000    -1.000"), 1);
  }
}

TEST(JigPartChecks, MatrixChecksListOnRequestAndMarkWhatDiffers) {
  // The static checks belong to the frame just built, the moved-body checks to the
  // last alignment (both use the builder's work points).
  const tJigPart built = BuiltPart(kAlongX);
  // A copy, so that built keeps the state from before the alignment. The table below refers to
  // both by reference. The 7 is an error number passed through to the part, and it reappears in
  // the listing at the end.
  tJigPart aligned = built;
  ASSERT_TRUE(AlignJigToDynamic(aligned, {P(1, 2, 3), P(1, 12, 3), P(-2, 6, 3)}, 7));
  struct Check {
    const char* head;
    std::function<bool(const tJigPart&, tJigShow)> run;
    const tJigPart& part;
    size_t boxes;
  };
  const Check checks[] = {
      {"OOP_Jig  VerifyBodyToJigTransform within CreateJigPoints Test", VerifyBodyToJigTransform, built, 2},
      {"OOP_Jig  VerifyJigToBodyTransform within CreateJigPoints Test", VerifyJigToBodyTransform, built, 2},
      {"OOP_Jig  VerifyBodyToJigDynTransf Test", VerifyBodyToJigDynTransf, aligned, 1},
      {"OOP_Jig  VerifyJigToBodyDynTransf Test", VerifyJigToBodyDynTransf, aligned, 1},
  };
  // A passing check is silent when Quiet and shows its boxes on Show; a failing one reports even
  // when Quiet.
  for (const Check& check : checks) {
    {
      platform::ScopedScriptedMessages messages;
      EXPECT_TRUE(check.run(check.part, tJigShow::Quiet)) << check.head;
      EXPECT_TRUE(messages->Messages().empty()) << check.head;
      EXPECT_TRUE(check.run(check.part, tJigShow::Show)) << check.head;
      ASSERT_EQ(messages->Messages().size(), check.boxes) << check.head;
      EXPECT_EQ(messages->Messages()[0].rfind(check.head, 0), 0u);
      EXPECT_FALSE(Contains(messages->Messages(), "Differ")) << check.head;
    }
    tJigPart wrong = check.part;
    wrong.TargetJig.Y += 0.01;  // a jig point the matrices no longer reach
    platform::ScopedScriptedMessages messages;
    EXPECT_FALSE(check.run(wrong, tJigShow::Quiet)) << check.head;
    EXPECT_TRUE(Contains(messages->Messages(), " Differ")) << check.head;
  }
  platform::ScopedScriptedMessages messages;
  VerifyBodyToJigDynTransf(aligned, tJigShow::Show);
  EXPECT_TRUE(Contains(messages->Messages(), "PreviousError 7 "));
}

TEST(JigPartChecks, VerifyRotationReportsAMatrixThatIsNotItsInverse) {
  tJigPart part = BuiltPart(kAlongX);
  // Changes one entry of the matrix and leaves its inverse alone, so going there and back no
  // longer returns the point. The test point has no zero coordinate that could hide the changed
  // entry.
  part.StaticJig.M[0][0] = 2.0;
  platform::ScopedScriptedMessages messages;
  EXPECT_FALSE(VerifyRotation(part, P(1, 1, 1), "corner"));
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0].rfind("ERROR in OOP_Jig  VerifyRotation STATIC corner\nOriginal", 0), 0u);
}

TEST(JigPartChecks, ShowDynamicLeavesTheDynamicListingsOn) {
  tJigPart part = BuiltPart(kAlongX);
  ASSERT_TRUE(AlignJigToDynamic(part, kAlongX, 0));
  platform::ScopedScriptedMessages messages;
  ShowDynamic(part);
  ASSERT_EQ(messages->Messages().size(), 2u);
  EXPECT_EQ(messages->Messages()[0].rfind("OOP_Jig  MountOnDynamicBody  NumberAxis1 = 1  NumberAxis1 = 2", 0), 0u);
  EXPECT_EQ(messages->Messages()[1].rfind("ShowDynamic Test\nOffsetXaxis, Y, Z ", 0), 0u);
  // The call leaves the flag set on the part, so later alignments of the same part show boxes too.
  EXPECT_TRUE(part.ListDynamic);
  // The moved-body kernel of pair 12 now lists its two candidates and its choice.
  messages->log.clear();
  ASSERT_TRUE(AlignJigToDynamic(part, kAlongX, 0));
  ASSERT_EQ(messages->Messages().size(), 3u);
  EXPECT_EQ(messages->Messages()[0].rfind("DynRotate12  positive\nAttachDynamicPoint", 0), 0u);
  EXPECT_TRUE(Contains(messages->Messages(), "based on -Z2"));
  EXPECT_EQ(messages->Messages()[2].rfind("DynRotate12  selection", 0), 0u);
}

TEST(JigPartChecks, ListingsShowTheirBoxes) {
  tJigPart part = BuiltPart(kAlongX);
  ASSERT_TRUE(AlignJigToDynamic(part, kAlongX, 0));
  struct Listing {
    std::function<void()> show;
    std::vector<std::string> heads;
  };
  const Listing listings[] = {
      {[&] { ShowAnalysis(part); },
       {"OOP_Jig  analysis of Test\nMajor Axis 1  Minor axis 2", "OOP_Jig  analysis of Test\nAngle1 "}},
      {[&] { DisplayDynamic(part, "note"); }, {"OOP_Jig  DisplayDynamic Test note\nNumberAxis1, 2 = 1  2"}},
      {[&] { DisplayMatrix(part); },
       {"DisplayMatrix: Jig points: Test\nAttachJig", "DisplayMatrix: StaticBody Test\n",
        "DisplayMatrix: DynamicBody Test\n"}},
  };
  // Compares the start of each box, in order, and the exact number of boxes; the figures further
  // down in the texts are left open.
  for (const Listing& listing : listings) {
    platform::ScopedScriptedMessages messages;
    listing.show();
    ASSERT_EQ(messages->Messages().size(), listing.heads.size());
    for (size_t i = 0; i < listing.heads.size(); ++i)
      EXPECT_EQ(messages->Messages()[i].rfind(listing.heads[i], 0), 0u) << listing.heads[i];
  }
}
