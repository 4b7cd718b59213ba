// The A-arm drawings on a recording canvas: the arm stays inside the picture, its
// points stand at one scale, mirrored for a left arm and flipped for a reversed X axis,
// and the upper arm's shims and slugs take the colour of their moves.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "jigs/jig_drawing_aarm.h"
#include "core/trace.h"
#include "jigs/jig_drawing_style.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/jigs/jig_drawing_canvas.h"

using namespace jig_drawing_tests;

namespace {

constexpr int kWidth = 400, kHeight = 300;

// A lower arm on its jig: front pivot at the origin, rear pivot 10 behind it, the ball
// joint 12 outboard; the spring on the arm.
tJigAarmPlotRecord Arm() {
  tJigAarmPlotRecord r;
  r.Points[0] = {0.0, 0.0, 0.0};
  r.Points[1] = {4.0, 12.0, 0.0};
  r.Points[2] = {10.0, 0.0, 0.0};
  r.Points[9] = {5.0, 6.0, 1.0};
  r.AuxAttached[0] = true;
  return r;
}

double Apart(tPixel a, tPixel b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(AarmDrawing, TheArmStaysInsideAndItsPointsStandAtOneScaleMirroredAndFlipped) {
  struct tCase {
    bool left, swapX;
    const char* title;
  };
  std::vector<std::vector<tPixel>> placed;
  for (const tCase& c : {tCase{false, false, "Right Lower A-Arm"}, {true, false, "Left Lower A-Arm"},
                         {false, true, "Right Lower A-Arm X-axis reversed"}}) {
    platform::ScopedScriptedMessages messages;
    platform::RecordingCanvas canvas(kWidth, kHeight);
    tAarmView view;
    view.Left = c.left;
    view.SwapX = c.swapX;
    DrawAArmLower(Arm(), view, kWidth, kHeight, canvas);
    SCOPED_TRACE(c.title);
    EXPECT_TRUE(messages->log.empty());
    EXPECT_TRUE(HasText(canvas, c.title));
    EXPECT_TRUE(InsideCanvas(canvas, kWidth, kHeight));
    for (const char* name : {"A", "B", "C", "1 Spring", "12.649", "13.416", "6.000", "Offset 5.000"}) EXPECT_TRUE(HasText(canvas, name)) << name;
    const auto abc = CircleCentres(canvas, 12);
    ASSERT_EQ(abc.size(), 3u);
    const tPixel A = abc[0], B = abc[1], C = abc[2];
    // One scale for both plan axes: pixels per unit along A-C (X) and along A-B.
    EXPECT_NEAR(Apart(A, C) / 10.0, Apart(A, B) / std::hypot(4.0, 12.0), 0.5);
    EXPECT_EQ(A.x, C.x);  // the pivot axis runs down the plan view
    EXPECT_EQ(B.x > A.x, !c.left) << "a left arm's ball joint lies to the left";
    EXPECT_EQ(C.y > A.y, !c.swapX) << "rearward is down unless the X axis is reversed";
    placed.push_back(abc);
    // The pens end thin, solid and black.
    EXPECT_EQ(canvas.pen.width, 1);
    EXPECT_EQ(canvas.pen.style, platform::PenStyle::Solid);
  }
  // The left arm is the right one mirrored about one column.
  EXPECT_NEAR(placed[0][1].x + placed[1][1].x, placed[0][0].x + placed[1][0].x, 1);
  EXPECT_NEAR(placed[0][1].y, placed[1][1].y, 1);
}

TEST(AarmDrawing, AnUnknownArmIsTitledSoAndItsPointsGoUnnamed) {
  platform::RecordingCanvas canvas(kWidth, kHeight);
  DrawAArm(Arm(), {}, 2, kWidth, kHeight, canvas);
  EXPECT_TRUE(HasText(canvas, "Right DrawAArm: Unknown A-Arm 2"));
  EXPECT_FALSE(HasText(canvas, "A"));
  EXPECT_FALSE(HasText(canvas, "C"));
  EXPECT_TRUE(CircleCentres(canvas, 12).empty());
  platform::RecordingCanvas upper(kWidth, kHeight);
  DrawAArm(Arm(), {}, 1, kWidth, kHeight, upper);
  EXPECT_TRUE(HasText(upper, "Right Upper A-Arm"));
  for (const char* name : {"D", "E", "F"}) EXPECT_TRUE(HasText(upper, name)) << name;
}

TEST(AarmDrawing, TheUpperArmsShimsAndSlugsTakeTheColourOfTheirMoves) {
  using jig_drawing::kLime;
  using jig_drawing::kRed;
  struct tCase {
    double h, g, f;
    int lime, red;  // lateral shims in lime; red shims and slugs
  } cases[] = {
      {0.0, 0.0, 0.0, 0, 2},        // no shim; zero-length red slugs at the clamps
      {0.5, 0.0, 0.002, 1, 0},      // a front shim added, slugs added
      {-0.5, 0.0005, 0.001, 0, 3},  // a front shim taken out; 0.001 is not yet a slug
      {0.0, 0.3, 0.0, 1, 2},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.h) + " " + std::to_string(c.g) + " " + std::to_string(c.f));
    const tJigAarmPlotRecord arm = Arm();
    tUpperArmMounts mounts = UpperArmMounts(arm, false);
    mounts.MoveH = c.h;
    mounts.MoveG = c.g;
    mounts.MoveF = c.f;
    platform::RecordingCanvas canvas(kWidth, kHeight);
    DrawAArmUpper(arm, mounts, {}, 1, kWidth, kHeight, canvas);
    EXPECT_TRUE(InsideCanvas(canvas, kWidth, kHeight));
    EXPECT_EQ(FilledPolygons(canvas, kLime), 2 + c.lime + (c.f > 0.001 ? 2 : 0));
    EXPECT_EQ(FilledPolygons(canvas, kRed), c.red);
    EXPECT_TRUE(HasText(canvas, "E"));
  }
}

// The drawing runs while painting, so the narrow arm is traced rather than put in a box.
TEST(AarmDrawing, AnUpperArmNarrowerThanOneInXIsTracedAndStillDrawn) {
  tJigAarmPlotRecord arm = Arm();
  arm.Points[1] = {0.2, 12.0, 0.0};
  arm.Points[2] = {0.5, 0.0, 0.0};
  platform::ScopedScriptedMessages messages;
  platform::RecordingCanvas canvas(kWidth, kHeight);
  StartTrace();
  DrawAArmUpper(arm, UpperArmMounts(arm, true), {}, 1, kWidth, kHeight, canvas);
  EXPECT_TRUE(messages->Messages().empty());
  bool traced = false;
  for (int k = 0; k < kTraceRingSize; ++k)
    traced = traced || TraceRingEntry(k).starts_with("Draw_AArm_Unit  DrawAArmUpper with DoJigPoints 1");
  EXPECT_TRUE(traced);
  EXPECT_TRUE(HasText(canvas, "Right Upper A-Arm"));
}

}  // namespace
