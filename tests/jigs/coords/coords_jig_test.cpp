/*
 * Checks the jig calculations on six-point parts held in a tCoordsState. PerformJig compares the
 * car points with reference points, DoJig fills the slots' jig coordinates and builds a jig that
 * VerifyCoordsJig can check until it is released, and the verify reports carry jig points back to
 * the car. Expected values come from rigid motions, which keep the distances between points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/formatting.h"
#include "jigs/coords/coords_jig.h"
#include "platform/scripted_messages.h"

namespace {

t3Dpoint P(double x, double y, double z) {
  t3Dpoint p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  return p;
}

// An A-arm's six points in the car and the same arm moved rigidly, as reference points.
tCoordsState MovedArm() {
  tCoordsState s;
  const t3Dpoint points[6] = {P(100, 250, 120), P(400, 260, 130), P(250, 650, 100),
                              P(260, 400, 160), P(230, 500, 110), P(300, 350, 90)};
  for (std::size_t k = 0; k < 6; ++k) {
    s.Slots[k].Global = points[k];
    // Turning and shifting all six points together keeps the arm's shape, so a comparison that
    // allows for placement must find no error until a test moves one point.
    s.ReferencePoint[k] = BodyTransformPoint(points[k], P(3, -8, 25), {2, -3, 11});
  }
  return s;
}

TEST(PerformJig, ARigidMotionIsCorrectEverywhereAndAMovedPointShowsFromItsSlotOn) {
  platform::ScopedScriptedMessages said;
  tCoordsState s = MovedArm();
  tPerformJig check = PerformJig(s, "Lower A-arm");
  ASSERT_TRUE(check.Placed);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_NEAR(check.DynamicCorrect[k], 0, 1e-9);
    EXPECT_NEAR(check.MountedCorrect[k], 0, 1e-9);
  }
  ASSERT_EQ(said->Texts().size(), 1u);  // the static, dynamic and mounted sections together
  const std::string text = said->Texts()[0];
  EXPECT_NE(text.find("Static  PerformJig for Lower A-arm"), std::string::npos);
  EXPECT_NE(text.find("Dynamic-from-Static  PerformJig for Lower A-arm"), std::string::npos);
  EXPECT_EQ(text.find("Reconcile Upper A-arm"), std::string::npos);

  const t3Dpoint delta = P(0.3, -0.4, 1.2);  // |delta| = 1.3
  // The offset's length is the root of 0.09 + 0.16 + 1.44 = 1.69, which is 1.3. Moving the fifth
  // point leaves entry 0 at 0, while entry 2 keeps the 1.3 found at entry 1 although the sixth
  // point did not move.
  s.ReferencePoint[4].X += delta.X;
  s.ReferencePoint[4].Y += delta.Y;
  s.ReferencePoint[4].Z += delta.Z;
  // Without clearing the log, the message of the first call would be counted with that of the
  // second.
  said->log.clear();
  check = PerformJig(s, "Upper A-arm");
  EXPECT_NEAR(check.DynamicCorrect[0], 0, 1e-9);
  EXPECT_NEAR(check.DynamicCorrect[1], 1.3, 1e-9);
  EXPECT_NEAR(check.DynamicCorrect[2], 1.3, 1e-9);
  EXPECT_NEAR(check.MountedCorrect[2], 1.3, 1e-9);
  ASSERT_EQ(said->Texts().size(), 1u);
  EXPECT_NE(said->Texts()[0].find("Reconcile Upper A-arm"), std::string::npos);
}

TEST(DoJig, AttachAtTheOriginAndTheDirectPointOnTheMajorAxis) {
  platform::ScopedScriptedMessages said;
  tCoordsState s;
  const t3Dpoint points[6] = {P(10, 20, 5), P(310, 20, 5), P(10, 420, 5), P(50, 60, 70), P(-40, 30, 9), P(5, 5, 5)};
  for (std::size_t k = 0; k < 6; ++k) s.Slots[k].Global = points[k];
  const tCoordsState before = s;
  tCoordsJig kept;
  const tCoordsJigResult jig = DoJig(s, {}, kept);
  EXPECT_TRUE(kept.Built());
  ASSERT_TRUE(jig.Placed);
  EXPECT_TRUE(jig.Verified);
  ASSERT_GE(jig.Major, 1);
  for (const double v : {s.Slots[0].Jig.X, s.Slots[0].Jig.Y, s.Slots[0].Jig.Z}) EXPECT_NEAR(v, 0, 1e-9);
  // Major counts axes from 1 and the loop from 0, hence the subtraction; the two coordinates off
  // the major axis must vanish.
  for (int a = 0; a < 3; ++a) {
    const double v = a == 0 ? s.Slots[1].Jig.X : a == 1 ? s.Slots[1].Jig.Y : s.Slots[1].Jig.Z;
    if (a != jig.Major - 1) {
      EXPECT_NEAR(v, 0, 1e-9) << a;
    }
  }
  // Every jig point keeps its distance from the attach point.
  for (std::size_t k = 1; k < 6; ++k) {
    const t3Dpoint& g = before.Slots[k].Global;
    const t3Dpoint& j = s.Slots[k].Jig;
    // The attach point (10, 20, 5) becomes the jig's origin, so a jig point's length must equal
    // its car distance from there: 300 for the second slot, 400 for the third.
    EXPECT_NEAR(std::hypot(j.X, j.Y, j.Z), std::hypot(g.X - 10, g.Y - 20, g.Z - 5), 1e-9);
  }
  EXPECT_TRUE(said->Texts().empty());

  // Asked for always, the check of the kept jig is said also when every point verifies.
  EXPECT_TRUE(VerifyCoordsJig(s, {}, kept, true));
  ASSERT_EQ(said->Texts().size(), 1u);
  EXPECT_NE(said->Texts()[0].find("Verify True"), std::string::npos);
  // Without a jig there is nothing to verify.
  kept.Release();
  // The request to always report adds no message once the jig is released, so the count stays at
  // 1.
  EXPECT_FALSE(VerifyCoordsJig(s, {}, kept, true));
  EXPECT_EQ(said->Texts().size(), 1u);
}

TEST(DoJig, TheFixedEditsFollowTheAxes) {
  // Each pair is a slot and an axis, both counted from 0: all of slot 0, slot 1 except along axis
  // 0, and axis 1 of slot 3.
  const auto fixed = JigFixedEdits(3, 1, 2);
  const std::vector<std::array<int, 2>> expected{{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 2}, {3, 1}};
  EXPECT_EQ(fixed, expected);
  EXPECT_EQ(JigFixedEdits(3, 0, 0).size(), 3u);
}

TEST(VerifyReports, AConsistentSlotComesBackToItsCarPoint) {
  tCoordsState s = MovedArm();
  s.Move = P(-100, -250, -120);
  s.Angles = {14, -6, 3};
  ComputeCoords(s);
  // ComputeCoords must run first, since it fills the placed points copied here. The copy makes
  // each jig point agree with its car point under the current move and turns, so undoing the frame
  // gives the car point back.
  for (std::size_t k = 0; k < 6; ++k) s.Slots[k].Jig = s.PlacedPoint[k];
  const std::string report = VerifySlotReport(s, 2);
  const std::string global = VectorToText10(s.Slots[2].Global);
  EXPECT_NE(report.find("TestJig" + global), std::string::npos) << report;
  EXPECT_NE(report.find("UndoJig" + global), std::string::npos) << report;
  const std::string all = VerifyJigPointsReport(s);
  EXPECT_NE(all.find("Verify Transform and Inverse for Point6"), std::string::npos);
  EXPECT_NE(all.find("Invert" + global), std::string::npos);
}

}  // namespace
