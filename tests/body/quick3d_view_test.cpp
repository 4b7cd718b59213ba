// The quick 3-D view's model: the geometry trace's cap, the home scale and ranges, the
// turned frame and its inverse, the listing and the painter.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "body/quick3d_data.h"
#include "body/quick3d_view.h"
#include "platform/recording_canvas.h"
#include "quick3d_fixtures.h"

using platform::RecordingCanvas;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The trace is one global object, so the test counts on finding it empty and switched on. The
// 999th line is preceded by a blank one and the 1000th by the notice, which is why 1000 traces
// take 1002 entries; after that the count goes on without text. Numbers are cut to five
// characters, 123456 to 12345.
TEST(GeometryTrace, KeepsAThousandNumberedLinesAndThenOnlyCounts) {
  for (int i = 0; i < 998; ++i) AddGeometryTrace(5, "GEO_READ  GeometryReadFile step");
  auto& lines = GeometryTrace.pGeometryTrace;
  ASSERT_THAT(lines, SizeIs(998));
  EXPECT_EQ(lines[0], "5  GEO_READ  GeometryReadFile step");
  AddGeometryTrace(1, "999th");
  EXPECT_THAT(lines, SizeIs(1000));
  EXPECT_EQ(lines[998], "");
  AddGeometryTrace(123456, "1000th");
  EXPECT_THAT(lines, SizeIs(1002));
  EXPECT_EQ(lines[1000], "Reached pGeometryTrace maximum of 1000");
  EXPECT_EQ(lines[1001], "12345  1000th");
  AddGeometryTrace(1, "1001st");
  EXPECT_THAT(lines, SizeIs(1002));
  EXPECT_EQ(GeometryTrace.GeometryTraceCount, 1001);
  GeometryTrace.GeometryTraceOn = false;
  AddGeometryTrace(1, "off");
  EXPECT_EQ(GeometryTrace.GeometryTraceCount, 1001);
}


TEST(Quick3dView, HomeScaleAndCentreComeFromTheRanges) {
  tQuick3dViewState state;
  const tQuick3dData data = body_testing::FourQuickPoints();
  FindQuick3dRanges(data, state);
  // The 800 is twice the width and the 2 is the largest range, that of Y. With no width the first
  // ratio drops out, leaving 0.4 / 2 = 0.2; with no height it is 0 and so is the scale.
  EXPECT_DOUBLE_EQ(Quick3dHomeScale(state, 400, 200), 0.1);  // 0.4 x min(200 / 800, 1 / 2)
  const tCoordVector middle = Quick3dRangeMiddle(state);
  EXPECT_DOUBLE_EQ(middle.X, 0.5);
  EXPECT_DOUBLE_EQ(middle.Y, 1.0);
  EXPECT_DOUBLE_EQ(middle.Z, 0.25);
  // No paint box, or one of no height: nothing divides by zero.
  EXPECT_DOUBLE_EQ(Quick3dHomeScale(state, 0, 200), 0.2);
  EXPECT_DOUBLE_EQ(Quick3dHomeScale(state, 400, 0), 0.0);
  // Without points the ranges stay; one point gives no range and the scale 0.4.
  tQuick3dData empty;
  empty.Init(0, 0);
  FindQuick3dRanges(empty, state);
  EXPECT_DOUBLE_EQ(state.Highest.Y, 2.0);
  empty.AddPoint('P', "", 3, 3, 3);
  FindQuick3dRanges(empty, state);
  // A range of zero lifts the box's ratio of 200 / 800 as well, or the scale would be 0.1 again.
  EXPECT_DOUBLE_EQ(Quick3dHomeScale(state, 400, 200), 0.4);
}

// The inverse has to take the turns back in the reverse of the order chosen, so odd trials use the
// special order and even ones the normal. The fixed seed repeats the same trials.
TEST(Quick3dView, TurnedFrameIsUndoneExactlyInBothOrders) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> angle(-360, 360), coordinate(-100, 100);
  for (int trial = 0; trial < 200; ++trial) {
    tQuick3dViewState state;
    state.Rotation = angle(random);
    state.Elevation = angle(random);
    state.Spin = angle(random);
    state.SpecialOrder = trial % 2 == 1;
    state.Center = {coordinate(random), coordinate(random), coordinate(random)};
    const tCoordVector p{coordinate(random), coordinate(random), coordinate(random)};
    const tViewCoordinates t = RotateToView(state, p);
    const tCoordVector back = RotateFromView(state, t);
    EXPECT_NEAR(back.X, p.X, 1e-9);
    EXPECT_NEAR(back.Y, p.Y, 1e-9);
    EXPECT_NEAR(back.Z, p.Z, 1e-9);
  }
  // The two orders differ once two angles are set.
  tQuick3dViewState state;
  // With one angle set both orders agree, so two are needed to tell them apart: the X axis ends up
  // vertical in one order and horizontal in the other.
  state.Rotation = 90;
  state.Spin = 90;
  const tViewCoordinates normal = RotateToView(state, {1, 0, 0});
  state.SpecialOrder = true;
  const tViewCoordinates special = RotateToView(state, {1, 0, 0});
  EXPECT_NEAR(normal.Vertical, 1.0, 1e-12);
  EXPECT_NEAR(special.Horizontal, 1.0, 1e-12);
}

// At first the listing gives the caller's text and all four points. In the rotate option it gives
// the text, the three labelled points at 1 to 3 and the four selected points at 4 to 7, marked
// with +. No angle is set, so both triples of a line agree.
TEST(Quick3dView, ListingKeepsTheCallersLinesAndListsLabelledPointsWhenTurned) {
  tQuick3dViewState state;
  const tQuick3dData data = body_testing::FourQuickPoints();
  const std::array<std::string, kSelectedPoints> labels{"0", "1", "", "Q"};
  EXPECT_THAT(Quick3dListing(data, state, labels).Lines,
              ElementsAre("Caller's note", "     0.000       0.000       0.000  \"O\"  Origin",
                          "     1.000       0.000       0.000  \"X\"  Along X",
                          "     0.000       2.000       0.000  \"Y\"  Along Y",
                          "     0.000       0.000       0.500  \" \"  Unlabelled"));
  state.OptionMode = kQuickOptionRotate;
  state.SelectedPoints[1] = {1, 2, 3};
  const tQuick3dListing turned = Quick3dListing(data, state, labels);
  EXPECT_THAT(turned.Lines, SizeIs(1 + 3 + 4));
  EXPECT_EQ(turned.Lines[2], " 1     1.000     0.000     0.000       1.000     0.000     0.000 X");
  EXPECT_EQ(turned.Lines[5], "+1     1.000     2.000     3.000       1.000     2.000     3.000 1");
  EXPECT_EQ(turned.Lines[7], "+3     0.000     0.000     0.000       0.000     0.000     0.000 Q");
  EXPECT_DOUBLE_EQ(turned.Trans[1].Vertical, 3.0);
}

TEST(Quick3dView, PainterDrawsLinesAndLabelsWhereTheViewPutsThem) {
  tQuick3dViewState state;
  const tQuick3dData data = body_testing::FourQuickPoints();
  FindQuick3dRanges(data, state);
  state.Scale = 0.1;  // 40 pixels per unit on a box 400 wide
  state.Center = {0, 0, 0};
  RecordingCanvas canvas(400, 200);
  DrawQuick3dViews(data, state, {"0", "1", "2", "3"}, canvas, 400, 200);
  EXPECT_EQ(canvas.calls[0], "Rectangle 0,0,400,200 pen=0,0,0 brush=255,255,255");
  const auto lines = canvas.CallsOf("LineTo");
  ASSERT_THAT(lines, SizeIs(4));
  EXPECT_EQ(lines[0], "LineTo 200,0-200,200 pen=0,0,0/1/Dot");
  // Rear view about the origin at (200, 100): X is along the line of sight, Y to the right.
  EXPECT_EQ(lines[2], "LineTo 200,100-200,100 pen=255,0,0/3/Solid");
  EXPECT_EQ(lines[3], "LineTo 200,100-280,100 pen=0,128,0/3/Solid");
  EXPECT_THAT(canvas.CallsOf("TextOut"), Contains("TextOut 200,80 ' ' font=0,0,0"));

  // Four views: titles, and the plan view (top left) shows X downwards.
  state.FourViews = true;
  canvas = RecordingCanvas(400, 200);
  DrawQuick3dViews(data, state, {"0", "1", "2", "3"}, canvas, 400, 200);
  EXPECT_THAT(canvas.Texts(), Contains("Plan View: Front"));
  EXPECT_THAT(canvas.Texts(), Contains("Perspective View:"));
  // The scale still comes from the whole width: X = 1 runs 40 pixels down from the quarter's
  // centre at (100, 50).
  EXPECT_THAT(canvas.CallsOf("LineTo"), Contains("LineTo 100,50-100,90 pen=255,0,0/3/Solid"));
}

TEST(Quick3dView, TurnedOptionsMarkTheSelectedPointsAndPointAtDataPoints) {
  tQuick3dViewState state;
  const tQuick3dData data = body_testing::FourQuickPoints();
  state.Scale = 0.1;
  state.OptionMode = kQuickOptionRotate;
  state.SelectedPoints = {tCoordVector{0, 1, 0}, tCoordVector{0, 0, 1}, tCoordVector{}, tCoordVector{}};
  RecordingCanvas canvas(400, 200);
  DrawQuick3dViews(data, state, {"2", "x", "", "99"}, canvas, 400, 200);
  const auto circles = canvas.CallsOf("Ellipse");
  ASSERT_THAT(circles, SizeIs(4));
  // Selected point 0 at Y = 1 is 40 pixels right of the centre (200, 100), with a circle of radius
  // 6; point 1 at Z = 1 is 40 pixels up, with radius 3.
  EXPECT_EQ(circles[0], "Ellipse 234,94,246,106 pen=255,0,0 brush=255,255,255");
  EXPECT_EQ(circles[1], "Ellipse 197,57,203,63 pen=128,0,0 brush=255,255,255");
  // Selected point 0 is labelled "2": a line to data point 2; "99" names no kept point.
  EXPECT_EQ(canvas.CallsOf("LineTo").back(), "LineTo 240,100-280,100 pen=255,0,0/3/Solid");
}

TEST(Quick3dView, PaintBoxesWithoutSizeAndDataWithoutPointsDrawSafely) {
  tQuick3dViewState state;
  state.Scale = 1e300;
  state.FourViews = true;
  state.OptionMode = kQuickOptionSpecial;
  tQuick3dData data = body_testing::FourQuickPoints();
  data.AddLine(7, -3, 1, 0);  // ends that name no point are drawn to the view's origin
  RecordingCanvas canvas(0, 0);
  // A scale of 1e300 times a width of 0 is 0, so the huge scale does not reach the pixel
  // coordinates.
  DrawQuick3dViews(data, state, {"", "", "", ""}, canvas, 0, 0);
  EXPECT_THAT(canvas.CallsOf("LineTo"), Contains(HasSubstr("LineTo 0,0-0,0 pen=0,0,255/3/Solid")));
  tQuick3dData empty;
  // A highest index of -1 leaves no room even for point 0; the background rectangle is still
  // drawn.
  empty.Init(-1, -1);
  canvas = RecordingCanvas();
  DrawQuick3dViews(empty, tQuick3dViewState{}, {"", "", "", ""}, canvas, 300, 200);
  EXPECT_THAT(canvas.CallsOf("Rectangle"), SizeIs(1));
}

TEST(Quick3dData, DoneLeavesTablesOfNoRoomThatIgnoreFurtherPoints) {
  tQuick3dData data = body_testing::FourQuickPoints();
  data.Done();
  data.AddPoint('P', "Pivot", 1, 2, 3);
  data.AddLine(0, 1, 15, 0);
  EXPECT_EQ(std::tie(data.MaxPoints, data.MaxLines, data.NumberPoints, data.NumberLines),
            std::make_tuple(-1, -1, -1, -1));
  EXPECT_TRUE(data.Points.empty() && data.Lines.empty());
}
