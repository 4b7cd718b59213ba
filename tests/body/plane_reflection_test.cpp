// The mirror image of a point in the plane through three points.

#include "body/plane_reflection.h"

#include <gtest/gtest.h>

#include <limits>

#include "attach_fixtures.h"
#include "body/quick3d_data.h"
#include "platform/scripted_messages.h"

using namespace attach_testing;

namespace {

// The exact mirror image by the plane's normal.
t3Dpoint Mirror(const tReflectionPlane& plane, const t3Dpoint& q) {
  // The cross product of two edges is the normal; after scaling it to length 1, twice the signed
  // distance of q along it is taken away. For the plane Z = 3 and q = (5, -3, 8) the distance is 5
  // and the image (5, -3, -2). The three points must not lie in one line, or the normal has no
  // length to divide by.
  const t3Dpoint u = plane.Rotate2 - plane.Rotate1, v = plane.Target - plane.Rotate1;
  t3Dpoint n{u.Y * v.Z - u.Z * v.Y, u.Z * v.X - u.X * v.Z, u.X * v.Y - u.Y * v.X, 0};
  n = (1.0 / Length(n)) * n;
  return q - (2.0 * Dot(q - plane.Rotate1, n)) * n;
}

struct PlaneCase {
  const char* solved;  // the case the routine reports in the view, "" when none is shown
  tReflectionPlane plane;
};

// Every way of solving the plane gives the exact mirror image and keeps the three distances.
TEST(PlaneReflection, EveryKindOfPlaneGivesTheExactMirrorImage) {
  const PlaneCase cases[] = {
      {"SolveX1", {P(2, 0, 0), P(2, 5, 1), P(2, -1, 4)}},  // X = 2
      {"SolveY1", {P(0, 0, 0), P(1, 0, 0), P(0, 0, 1)}},   // Y = 0
      {"", {P(0, 1, 0), P(2, 5, 0), P(1, 3, 7)}},          // Y = 2 X + 1 (SolveY2)
      {"", {P(0, 0, 3), P(4, 1, 3), P(-2, 5, 3)}},         // Z = 3 (SolveZ1)
      {"", {P(0, 0, 1), P(2, 0, 5), P(0, 3, 1)}},          // Z = 2 X + 1 (SolveZ2)
      {"", {P(0, 0, 1), P(0, 2, -5), P(3, 0, 1)}},         // Z = -3 Y + 1 (SolveZ3)
      {"", {P(1, 2, 3), P(4, -1, 5), P(-2, 3, 0.5)}},      // askew (SolveZ4)
  };
  // This point lies off all seven planes, so a routine that returned it unchanged would fail in
  // every case.
  const t3Dpoint q = P(5, -3, 8);
  for (const PlaneCase& c : cases) {
    std::vector<std::string> viewCases;
    // The hook keeps the third text line of the data shown, where the solved case is named; a case
    // without a view leaves the list empty.
    InstallQuick3dViewHook([&viewCases](const tQuick3dData& data) { viewCases.push_back(data.TextLines.at(2)); });
    platform::ScopedScriptedMessages messages;
    // The reference lies beside the point, so that the image lies farther from it.
    const t3Dpoint mirrored = ReflectPointAboutPlane(c.plane, {q + P(0.1, 0.1, 0.1), 1, 2, 3}, q, "Test");
    EXPECT_TRUE(Near(mirrored, Mirror(c.plane, q), 1e-9)) << c.solved;
    for (const t3Dpoint& p : {c.plane.Rotate1, c.plane.Rotate2, c.plane.Target})
      EXPECT_NEAR(Distance(mirrored, p), Distance(q, p), 1e-9);
    EXPECT_EQ(viewCases,
              std::string(c.solved).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.solved});
  }
}

TEST(PlaneReflection, VerticalPlanesSayWhichTheyAre) {
  platform::ScopedScriptedMessages messages;
  ReflectPointAboutPlane({P(2, 0, 0), P(2, 5, 1), P(2, -1, 4)}, {P(0, 0, 0), 1, 2, 3}, P(1, 1, 1), "X");
  // The image (1, -1, 1) is as far from the reference at the origin as the point itself. An equal
  // distance brings no report, so the two messages expected are the plane notices alone.
  ReflectPointAboutPlane({P(0, 0, 0), P(1, 0, 0), P(0, 0, 1)}, {P(0, 0, 0), 1, 2, 3}, P(1, 1, 1), "Y");
  EXPECT_EQ(messages->Messages(),
            (std::vector<std::string>{"O_3body:  ReflectPointAboutPlane:  VERTICAL plane with X=constant", "Hello"}));
}

TEST(PlaneReflection, APointInThePlaneIsItsOwnImage) {
  platform::ScopedScriptedMessages messages;
  const tReflectionPlane plane{P(1, 2, 3), P(4, -1, 5), P(-2, 3, 0.5)};
  // A point of the plane plus multiples of its two edges stays in the plane; here it comes to
  // (0.4, 1.6, 2.35).
  const t3Dpoint inPlane = plane.Rotate1 + 0.3 * (plane.Rotate2 - plane.Rotate1) + 0.5 * (plane.Target - plane.Rotate1);
  EXPECT_TRUE(Near(ReflectPointAboutPlane(plane, {P(0, 0, 0), 1, 2, 3}, inPlane, "In"), inPlane, 1e-9));
  EXPECT_TRUE(messages->Messages().empty());
}

TEST(PlaneReflection, AnImageNearerTheReferenceIsReportedAndShown) {
  int views = 0;
  InstallQuick3dViewHook([&views](const tQuick3dData& data) {
    ++views;
    EXPECT_EQ(data.TextLines.front(), "O_3body: ReflectPointAboutPlane: Bell crank");
    EXPECT_EQ(data.NumberPoints, 6);
    EXPECT_EQ(data.NumberLines, 6);
    EXPECT_EQ(data.Lines[6].Color, 1);
    EXPECT_EQ(data.Lines[6].Extra, 1);
  });
  platform::ScopedScriptedMessages messages;
  const tReflectionPlane plane{P(1, 2, 3), P(4, -1, 5), P(-2, 3, 0.5)};
  const t3Dpoint q = P(5, -3, 8);
  // The reference is put on the exact image, so the image is at distance 0 from it and nearer than
  // the point. That is reported, yet the solution is still returned. The view count at the end
  // shows that the expectations inside the hook did run.
  const t3Dpoint mirrored = ReflectPointAboutPlane(plane, {Mirror(plane, q), 1, 2, 3}, q, "Bell crank");
  EXPECT_TRUE(Near(mirrored, Mirror(plane, q), 1e-9));
  EXPECT_EQ(body_testing::FirstLines(messages->Messages()),
            (std::vector<std::string>{"O_3body  ERROR in ReflectPointAboutPlane problem",
                                      "O_3body  ReflectPointAboutPlane verify lengths",
                                      "O_3body  ReflectPointAboutPlane solution"}));
  EXPECT_EQ(views, 1);
}

TEST(PlaneReflection, APointThatIsNotANumberIsReportedNotPassedOn) {
  platform::ScopedScriptedMessages messages;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Comparisons with NaN are false, so a plain test for a nearer image would not notice it. Three
  // messages are expected, as many as for the misplaced image above.
  ReflectPointAboutPlane({P(1, 2, 3), P(4, -1, 5), P(-2, 3, 0.5)}, {P(0, 0, 0), 1, 2, 3}, P(nan, 0, 0), "NaN");
  EXPECT_EQ(messages->Messages().size(), 3u);
}

}  // namespace
