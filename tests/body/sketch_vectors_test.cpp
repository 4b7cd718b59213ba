// Force and moment sketches: the arrow's length and direction from the amount, its
// styles and value bars, the moment's band of arcs, and the repairs of bad settings.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "assembly_fixtures.h"
#include "body/vehicle_assembly.h"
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

// Rear view of box 1 at (10, 20), 40 pixels per inch: (210 + 40 Y, 170 - 40 Z).
class VectorSketch : public ::testing::Test {
protected:
  void SetUp() override {
    body.Init("Vehicle", 4, 4);
    SetBox(1, 10, 20, 410, 320);
    // ViewScale is a share of the box width per inch: 0.1 x 400 gives the 40 pixels. The centre
    // (210, 170) is the box corner (10, 20) plus half of 400 by 300, so changing the box in a test
    // moves or rescales every expected pixel.
    body.View.ViewScale = 0.1;
  }
  t3Dbody body;
  // Tests assign a new RecordingCanvas between sketches, so that index [0] and the size checks see
  // the calls of the latest sketch alone.
  RecordingCanvas canvas{640, 480};
};

}  // namespace

TEST_F(VectorSketch, FiftyUnitsDrawOneLengthUnitPointingThroughA) {
  // B lies left of A: the tail is one unit to the right, the head at A.
  body.SketchVectors(At(0, 0), At(-1, 0), 50, 0, 4, canvas);
  // 50 units make 40 pixels, hence the tail at 210 + 40 = 250. Both barbs start at the head and
  // run half a unit, 20 pixels, back along the shaft and 7 pixels to either side.
  EXPECT_THAT(canvas.CallsOf("LineTo"), ElementsAre(LineCall(210, 170, 250, 170, "255,0,0/3/Solid"),
                                                    LineCall(210, 170, 230, 163, "255,0,0/3/Solid"),
                                                    LineCall(210, 170, 230, 177, "255,0,0/3/Solid")));
  // The shaft is drawn 3 wide; the pen has to be back at 1 afterwards, or the next sketch on this
  // canvas would inherit the thick line.
  EXPECT_EQ(canvas.pen.width, 1);
  // A negative amount puts the tail on B's side.
  canvas = RecordingCanvas();
  body.SketchVectors(At(0, 0), At(-1, 0), -25, 0, 4, canvas);
  // 25 units are half a length unit, 20 pixels, so the tail lands at 210 - 20 = 190.
  EXPECT_EQ(canvas.CallsOf("LineTo")[0], LineCall(210, 170, 190, 170, "255,0,0/3/Solid"));
}

TEST_F(VectorSketch, ZeroAmountDrawsNoArrowheadAndStyleMinusOneWritesTheAmountAtTheTail) {
  body.SketchVectors(At(0, 0), At(-1, 0), 0, 0, 4, canvas);
  // The shaft is still drawn, as a line from A to A; the missing barbs leave a single call.
  EXPECT_THAT(canvas.CallsOf("LineTo"), ElementsAre(LineCall(210, 170, 210, 170, "255,0,0/3/Solid")));
  canvas = RecordingCanvas();
  body.SketchVectors(At(0, 0), At(-1, 0), 50, -1, 4, canvas);
  // "50.000" is 36 by 13, centred on the tail (250, 170).
  EXPECT_THAT(canvas.CallsOf("TextOut"), ElementsAre("TextOut 232,164 '50.000' font=255,0,0"));
  // The amount is written in the vector's colour, and the font must return to black for later
  // text.
  EXPECT_EQ(canvas.font.color, platform::colors::Black);
}

TEST_F(VectorSketch, MemberStylesFollowTheVector) {
  body.SketchVectors(At(0, 0), At(-1, 0), 50, kMemberCoilSpring, 4, canvas);
  // The 21 lines are the spring's eleven strokes and ten diagonals, with no arrow lines added to
  // them.
  EXPECT_THAT(canvas.CallsOf("LineTo"), SizeIs(21));
  canvas = RecordingCanvas();
  body.SketchVectors(At(0, 0), At(-1, 0), 50, kMemberDamper, 4, canvas);
  EXPECT_THAT(canvas.CallsOf("LineTo"), SizeIs(8));
  // The damper has the same eight outline lines as a member, but here its body stays unfilled.
  EXPECT_THAT(canvas.CallsOf("Polygon"), IsEmpty());
  canvas = RecordingCanvas();
  // Style 7 is not a known style: nothing at all reaches the canvas, not even the plain shaft.
  body.SketchVectors(At(0, 0), At(-1, 0), 50, 7, 4, canvas);
  EXPECT_THAT(canvas.calls, IsEmpty());
}

TEST_F(VectorSketch, HorizontalValueBarWritesTheNegatedAmount) {
  body.SketchVectors(At(0, 0), At(-1, 0), 0, 12, 4, canvas);
  // th = 13: a pointer to the left of A, a bar of no length, the text "0".
  EXPECT_THAT(canvas.CallsOf("LineTo"), ElementsAre(LineCall(210, 170, 184, 196, "255,0,0/3/Solid"),
                                                    LineCall(184, 196, 184, 144, "255,0,0/3/Solid"),
                                                    LineCall(184, 144, 210, 170, "255,0,0/3/Solid")));
  // The bar reaches th to either side of A, 170 - 13 to 170 + 13, and starts at the pointer's
  // base, 210 - 2 x 13 = 184. With amount 0 its left and right edges coincide.
  EXPECT_THAT(canvas.CallsOf("Rectangle"), ElementsAre("Rectangle 184,157,184,183 pen=255,0,0 brush=255,0,0"));
  EXPECT_THAT(canvas.CallsOf("TextOut"), ElementsAre("TextOut 191,164 '0' font=0,0,0"));
  canvas = RecordingCanvas();
  body.SketchVectors(At(0, 0), At(-1, 0), -100, 12, 4, canvas);
  EXPECT_THAT(canvas.Texts(), ElementsAre("100"));
}

TEST_F(VectorSketch, VerticalValueBarHangsBelowForPositiveAmounts) {
  body.SketchVectors(At(0, 0), At(0, -1), 50, 13, 4, canvas);  // tail one unit up
  // The tail is at y = 170 - 40 = 130. The bar begins 2 x 13 pixels below it, at 156, and is 40
  // pixels long for 50 units. Unlike the horizontal bar, this one writes the amount with its own
  // sign.
  EXPECT_THAT(canvas.CallsOf("Rectangle"), ElementsAre("Rectangle 197,156,223,196 pen=255,0,0 brush=255,0,0"));
  EXPECT_THAT(canvas.Texts(), ElementsAre("50"));
  canvas = RecordingCanvas();
  body.SketchVectors(At(0, 0), At(0, -1), -50, 13, 4, canvas);
  // Mirrored for a negative amount: the tail is at 210, the bar's near edge at 210 - 26 = 184 and
  // its far edge 40 pixels higher.
  EXPECT_THAT(canvas.CallsOf("Rectangle"), ElementsAre("Rectangle 197,144,223,184 pen=255,0,0 brush=255,0,0"));
  EXPECT_THAT(canvas.Texts(), ElementsAre("-50"));
}

TEST_F(VectorSketch, BarPenWidensWithTheBox) {
  // With the left edge at 10 the box widths are 2000, 2001 and 4001, so the first two rows pin the
  // step from pen 3 to pen 5 to a single pixel.
  for (const auto& [right, width] : {std::pair{2010, 3}, std::pair{2011, 5}, std::pair{4011, 9}}) {
    SetBox(1, 10, 20, right, 320);
    canvas = RecordingCanvas();
    body.SketchVectors(At(0, 0), At(-1, 0), 0, 12, 4, canvas);
    EXPECT_THAT(canvas.CallsOf("LineTo")[0], HasSubstr("/" + std::to_string(width) + "/Solid"));
  }
}

TEST_F(VectorSketch, ABodyDrawnInTheSecondBoxSketchesItsVectorsThereWithoutAWord) {
  ScopedScriptedMessages messages;
  SetBox(2, 10, 340, 410, 640);
  body.View.PassNplot = 2;
  body.SketchVectors(At(0, 0), At(-1, 0), 0, 0, 4, canvas);
  EXPECT_THAT(messages->Messages(), IsEmpty());
  EXPECT_EQ(body.View.PassNplot, 2);
  // Box 2 spans y from 340 to 640, so A lands on its centre line at 490 instead of 170.
  EXPECT_THAT(canvas.CallsOf("LineTo"), ElementsAre(LineCall(210, 490, 210, 490, "255,0,0/3/Solid")));
}

TEST_F(VectorSketch, BadSettingsAreReportedRepairedAndKept) {
  ScopedScriptedMessages messages;
  body.View.PassNplot = 3;
  body.View.SpinPass = 1500;
  // A and B coincide, which gives the vector no direction; this is the third bad setting beside
  // the plot number and the spin angle.
  body.SketchVectors(At(0, 0), At(0, 0), 10, 0, 4, canvas);
  EXPECT_EQ(body.View.PassNplot, 1);
  EXPECT_EQ(body.View.SpinPass, 0.0);
  const auto texts = messages->Messages();
  ASSERT_THAT(texts, SizeIs(3));
  // The messages come in a fixed order, plot number, angles, distance, and quote the values as
  // they were before the repair: 3 here and 1500 in the next.
  EXPECT_EQ(texts[0],
            "O_3body  SketchVectors  pointIII  PrimeNplot=3\nPrimeExtra=-999\nName_of_Body  Vehicle\nNumberParts   -1\n"
            "MaximumParts  4\nNumberGlobal  -1\nMaximumGlobal 4");
  EXPECT_EQ(texts[1],
            "O_3body  SketchVector  ANGLES for Name_of_Body Vehicle\nBodyRotation       0.000\n"
            "BodyElevation      0.000\nBodySPINANGLE   1500.000");
  EXPECT_EQ(texts[2], "O_3body has Dist=     0.000");
  // Drawn into box 1, a vector of no length on A.
  EXPECT_THAT(canvas.CallsOf("LineTo"), ElementsAre(LineCall(210, 170, 210, 170, "255,0,0/3/Solid")));
}

TEST_F(VectorSketch, MomentBandRunsFromTheTopByTheAmount) {
  const tMomentBand band{1.0, 0.5, true};
  body.SketchMoment(At(0, 0), At(-1, 0), band, 1000, 0, 4, canvas);
  // Radii 20 to 40 pixels; theta 0.5 rad clockwise from the top.
  const auto arcs = canvas.CallsOf("Arc");
  // One arc per pixel of radius, both ends included: 40 - 20 + 1 = 21.
  ASSERT_THAT(arcs, SizeIs(21));
  // The first point is theta on the inner circle, 210 + 20 sin 0.5 = 220 and 170 - 20 cos 0.5 =
  // 152; the second is the top. The widest arc keeps these same two points, since they only give
  // the directions in which an arc starts and ends.
  EXPECT_EQ(arcs[0], "Arc 190,150,230,190 220,152 210,150 pen=255,0,0");
  EXPECT_EQ(arcs[20], "Arc 170,130,250,210 220,152 210,150 pen=255,0,0");
  EXPECT_THAT(canvas.CallsOf("TextOut"), ElementsAre("TextOut 212,140 '1000' font=0,0,0"));
  canvas = RecordingCanvas();
  // Here the two radii are swapped and the amount is negative: the band vanishes, but the value
  // and the lines are still drawn.
  body.SketchMoment(At(0, 0), At(-1, 0), {0.5, 1.0, true}, -1000, 0, 4, canvas);
  EXPECT_THAT(canvas.CallsOf("Arc"), IsEmpty());
  EXPECT_THAT(canvas.CallsOf("TextOut"), SizeIs(1));
  // The force's three lines, then the arrowhead's three.
  EXPECT_THAT(canvas.CallsOf("LineTo"), SizeIs(6));
}

TEST_F(VectorSketch, HugeMomentBandsStayBounded) {
  body.SketchMoment(At(0, 0), At(-1, 0), {1e12, 0.0, false}, 10, 0, 4, canvas);
  // At one arc per pixel this band would need about 4e13 arcs, so the number of arcs has to be
  // capped for the sketch to finish.
  EXPECT_LE(canvas.CallsOf("Arc").size(), 2001u);
}

TEST_F(VectorSketch, CentreMarkIsACircleWithACrossInTheBox) {
  body.SketchCenterDudi(At(1, 1), 10, canvas);
  // The size 10 is a radius in pixels, not inches: (1, 1) lands on (250, 130) and the circle spans
  // 240 to 260 and 120 to 140, whatever the view scale.
  EXPECT_THAT(canvas.CallsOf("Ellipse"), ElementsAre("Ellipse 240,120,260,140 pen=0,0,0 brush=255,255,255"));
  EXPECT_THAT(canvas.CallsOf("LineTo"),
              ElementsAre(LineCall(240, 130, 260, 130, "0,0,0/3/Solid"), LineCall(250, 120, 250, 140, "0,0,0/3/Solid")));
  EXPECT_EQ(canvas.pen.width, 1);
}
