// The sketch primitives and member outlines: which segments are drawn, the corner cut
// of the rounded polyline, the member styles and the outlines built on them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "assembly_fixtures.h"
#include "body/vehicle_assembly.h"
#include "core/program_options.h"
#include "core/view_plots.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"

using body_testing::At;
using body_testing::LineCall;
using body_testing::SetBox;
using platform::RecordingCanvas;
using platform::ScopedScriptedMessages;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

// A rear view of box 1 at the canvas corner, 4 pixels per length unit: a point (X, Y, Z)
// lands on (200 + 4 Y, 150 - 4 Z).
class Sketches : public ::testing::Test {
protected:
  void SetUp() override {
    body.Init("Vehicle", 4, 4);
    SetBox(1, 0, 0, 400, 300);
    body.View.ViewScale = 0.01;
  }
  std::vector<std::string> Lines() const { return canvas.CallsOf("LineTo"); }
  t3Dbody body;
  RecordingCanvas canvas{640, 480};
};

}  // namespace

TEST_F(Sketches, PolylineLeavesOutSegmentsWithAnEndOutsideTheBox) {
  const std::array<t3Dpoint, 4> points{At(0, 0), At(100, 0), At(0, 10), At(10, 10)};
  body.SketchPolyline(points, 3, canvas);
  EXPECT_THAT(Lines(), ElementsAre(LineCall(240, 110, 200, 110)));
  // The box's own edges count as inside.
  canvas = RecordingCanvas();
  const std::array<t3Dpoint, 2> edge{At(-50, 37.5), At(50, -37.5)};
  body.SketchPolyline(edge, 1, canvas);
  EXPECT_THAT(Lines(), ElementsAre(LineCall(400, 300, 0, 0)));
  canvas = RecordingCanvas();
  body.SketchPolyline(points, -1, canvas);
  body.SketchPolyline(points, 99, canvas);  // no further than the points given
  EXPECT_THAT(Lines(), SizeIs(1));
}

TEST_F(Sketches, SplineCutsEachCornerAtItsTrisectionPoints) {
  const std::array<t3Dpoint, 3> corner{At(0, 0), At(30, 0), At(30, 30)};
  body.SketchSpline(corner, 1, canvas);
  EXPECT_THAT(Lines(), ElementsAre(LineCall(240, 150, 200, 150), LineCall(320, 150, 240, 150)));
  canvas = RecordingCanvas();
  body.SketchSpline(corner, 2, canvas);
  EXPECT_THAT(Lines(), ElementsAre(LineCall(240, 150, 200, 150), LineCall(280, 150, 240, 150), LineCall(320, 110, 280, 150),
                                   LineCall(320, 30, 320, 110)));
  ScopedScriptedMessages messages;
  canvas = RecordingCanvas();
  body.SketchSpline(corner, 0, canvas);
  EXPECT_THAT(Lines(), IsEmpty());
  EXPECT_THAT(messages->Messages(), ElementsAre("O_3body  SketchSpline  has nPoints=0"));
}

TEST_F(Sketches, TextIsCentredOnItsPointAndDroppedOutsideTheBox) {
  body.SketchText(At(10, 10), "ABCD", canvas);  // 24 by 13
  body.SketchText(At(55, 10), "ABCD", canvas);
  EXPECT_THAT(canvas.CallsOf("TextOut"), ElementsAre(HasSubstr("TextOut 228,104 'ABCD'")));
}

TEST_F(Sketches, CoilSpringHasElevenStrokesAndTenDiagonals) {
  body.SketchMember(At(0, 0), At(50, 0), 4.0, kMemberCoilSpring, 4, false, canvas);
  const auto lines = Lines();
  ASSERT_THAT(lines, SizeIs(21));
  // Half a width of 4 units is 8 pixels across the member; stroke 0 at B, stroke 10 at A.
  EXPECT_EQ(lines[0], LineCall(400, 158, 400, 142, "255,0,0/1/Solid"));
  EXPECT_EQ(lines[1], LineCall(380, 158, 380, 142, "255,0,0/1/Solid"));
  EXPECT_EQ(lines[2], LineCall(380, 142, 400, 158, "255,0,0/1/Solid"));
  EXPECT_EQ(lines[20], LineCall(200, 142, 220, 158, "255,0,0/1/Solid"));

  canvas = RecordingCanvas();
  body.SketchMember(At(10, 10), At(10, 10), 4.0, kMemberCoilSpring, 4, false, canvas);
  EXPECT_EQ(Lines()[0], LineCall(248, 102, 232, 118, "255,0,0/1/Solid"));
}

TEST_F(Sketches, DamperFillsOnlyItsWideBody) {
  body.SketchMember(At(0, 0), At(40, 0), 2.0, kMemberDamper, 2, true, canvas);
  // Quarter point at 240; the rod 4 pixels to each side, the body 8.
  EXPECT_THAT(Lines(), ElementsAre(LineCall(200, 154, 200, 146, "0,128,0/1/Solid"), LineCall(200, 146, 240, 146, "0,128,0/1/Solid"),
                                   LineCall(240, 146, 240, 154, "0,128,0/1/Solid"), LineCall(240, 154, 200, 154, "0,128,0/1/Solid"),
                                   LineCall(240, 158, 240, 142, "0,128,0/1/Solid"), LineCall(240, 142, 360, 142, "0,128,0/1/Solid"),
                                   LineCall(360, 142, 360, 158, "0,128,0/1/Solid"), LineCall(360, 158, 240, 158, "0,128,0/1/Solid")));
  EXPECT_THAT(canvas.CallsOf("Polygon"), ElementsAre("Polygon 240,158 240,142 360,142 360,158 pen=0,128,0 brush=0,128,0"));
}

TEST_F(Sketches, MemberStylesBarDottedBoxAndMetricWidth) {
  body.SketchMember(At(0, 0), At(10, 10), 1.0, kMemberBar, 15, false, canvas);
  body.SketchMember(At(0, 0), At(10, 10), 1.0, kMemberDotted, 15, false, canvas);
  body.SketchMember(At(0, 0), At(10, 10), 1.0, 7, 15, false, canvas);
  EXPECT_THAT(Lines(), ElementsAre(LineCall(200, 150, 240, 110, "0,0,0/3/Solid"), LineCall(200, 150, 240, 110, "0,0,0/1/Dot")));
  EXPECT_EQ(canvas.pen.width, 1);
  EXPECT_EQ(canvas.pen.style, platform::PenStyle::Solid);

  canvas = RecordingCanvas();
  body.SketchMember(At(0, 0), At(10, 10), 2.0, kMemberBox, 15, false, canvas);
  // Vertical ends whatever the direction; drawn thin, then thick.
  const auto lines = Lines();
  ASSERT_THAT(lines, SizeIs(8));
  // oy = 4 x (200 - 240) / 56.6, rounded to -3.
  EXPECT_EQ(lines[0], LineCall(200, 153, 200, 147));
  EXPECT_EQ(lines[4], LineCall(200, 153, 200, 147, "0,0,0/3/Solid"));

  // Sketched in millimetres, a member is 25 times as wide; the program's own units do
  // not count, the sketch's do.
  ProgramOptions.MetricSetting = true;
  canvas = RecordingCanvas();
  body.SketchMember(At(0, 0), At(0, 0), 1.0, kMemberCoilSpring, 15, false, canvas);
  EXPECT_EQ(Lines()[0], LineCall(202, 148, 198, 152));
  body.SketchMillimetres = true;
  canvas = RecordingCanvas();
  body.SketchMember(At(0, 0), At(0, 0), 1.0, kMemberCoilSpring, 15, false, canvas);
  EXPECT_EQ(Lines()[0], LineCall(250, 100, 150, 200));  // half of 25 x 4 pixels
}

TEST_F(Sketches, NothingIsDrawnIntoABoxThatIsNotInUse) {
  ViewPlots.Box(1)->InUse = false;
  const std::array<t3Dpoint, 2> points{At(0, 0), At(1, 1)};
  body.SketchPolyline(points, 1, canvas);
  body.SketchMember(At(0, 0), At(1, 1), 1.0, kMemberCoilSpring, 1, true, canvas);
  body.SketchText(At(0, 0), "A", canvas);
  body.SketchRod(At(0, 0), At(1, 1), 1, 1, canvas);
  body.SketchCenterDudi(At(0, 0), 10, canvas);
  EXPECT_THAT(canvas.calls, IsEmpty());
}

TEST_F(Sketches, SmallOutlinesAroundTheirPoints) {
  body.SketchSquare(4, canvas, 0, 10, 10, 1.0);
  EXPECT_THAT(Lines(), ElementsAre(LineCall(236, 106, 244, 106, "255,0,0/1/Solid"), LineCall(236, 114, 236, 106, "255,0,0/1/Solid"),
                                   LineCall(244, 114, 236, 114, "255,0,0/1/Solid"), LineCall(244, 106, 244, 114, "255,0,0/1/Solid")));
  canvas = RecordingCanvas();
  body.SketchCenterLine(15, canvas, 40, 20);
  EXPECT_THAT(Lines(), ElementsAre(LineCall(260, 150, 80, 150)));
  canvas = RecordingCanvas();
  body.SketchPointToGround(At(10, 5, 3), 15, canvas);
  EXPECT_THAT(Lines(), ElementsAre(LineCall(240, 130, 240, 150), LineCall(236, 130, 240, 130), LineCall(244, 130, 236, 130)));
}

TEST_F(Sketches, LinkBarWithCoincidentEndsIsASquareAboutThem) {
  const tLinkBarPoints points{At(10, 10), At(10, 10), At(0, 0), At(0, 0), At(0, 0), At(0, 0)};
  body.SketchLinkBar(false, 1, points, 3.0, 15, canvas);
  const auto lines = Lines();
  // The bar: 2 x 3 units square about A; the small squares of A and B alike; C's square
  // and its drop line.
  ASSERT_THAT(lines, SizeIs(4 + 4 + 4 + 4 + 1));
  EXPECT_EQ(lines[0], LineCall(228, 122, 252, 122));
  EXPECT_EQ(lines[1], LineCall(228, 98, 228, 122));
  EXPECT_EQ(lines[4], lines[8]);
  EXPECT_EQ(lines[16], LineCall(200, 110, 200, 150));
  canvas = RecordingCanvas();
  body.SketchLinkBar(true, 3, points, 3.0, 15, canvas);
  EXPECT_THAT(Lines(), IsEmpty());
}

TEST_F(Sketches, AxleBracketBelowItsCentreIsAPlainThickLine) {
  body.SketchAxleBracket(At(0, 0), At(0, 5), At(0, 10), 2.0, 15, canvas);
  EXPECT_THAT(Lines(), ElementsAre(LineCall(200, 130, 200, 150, "0,0,0/3/Solid")));
  canvas = RecordingCanvas();
  body.SketchAxleBracket(At(0, 0), At(0, 20), At(0, 10), 2.0, 15, canvas);
  EXPECT_THAT(Lines(), SizeIs(12));
}

TEST_F(Sketches, WattsLinkWithCoincidentEndsStillDrawsItsPropeller) {
  body.View.RotPass = 90;  // side view
  body.SketchWattsLink(At(0, 10, 5), At(0, 10, 5), At(0, 0, 5), 2.0, 15, canvas);
  EXPECT_THAT(Lines(), SizeIs(12));
  body.View.RotPass = 0;  // rear view: the propeller's width lies across, in Y
  canvas = RecordingCanvas();
  body.SketchWattsLink(At(0, -10), At(0, 10), At(0, 0), 2.0, 15, canvas);
  // Its ends are half circles of radius 2 about the two ends, here at Z = -10 and 10.
  EXPECT_EQ(Lines()[0], LineCall(204, 103, 207, 106));
  EXPECT_EQ(Lines()[1], LineCall(200, 102, 204, 103));
}

TEST_F(Sketches, UprightRodAndHubSketchesKeepTheirOutlinesClosedInTheBox) {
  tWheelSketch wheel;
  wheel.HubCenter = At(25, 10);
  wheel.HubExtend = At(30, 10);
  wheel.WheelOffset = 2.0;
  body.SketchSideMarker(wheel, 15, canvas);
  EXPECT_THAT(Lines(), SizeIs(10));
  // The flange starts at the hub face: 25 + offset 2.
  EXPECT_EQ(Lines()[0], LineCall(307, 117, 308, 117));
  canvas = RecordingCanvas();
  body.SketchBracket(wheel, At(24, 5), At(22, 15), At(23, 9, 3), 15, canvas);
  EXPECT_THAT(Lines(), SizeIs(34 + 18));
  canvas = RecordingCanvas();
  body.SketchRod(At(16, 5.5), At(13, 20), 1, 15, canvas);
  EXPECT_THAT(Lines(), SizeIs(12));
  canvas = RecordingCanvas();
  body.SketchBoxes(At(25, 10), At(-25, 10), 2.0, 4.5, 15, canvas);
  EXPECT_THAT(Lines(), SizeIs(12 + 12 + 3 + 3 + 4));
}
