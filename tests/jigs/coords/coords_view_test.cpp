#include <gtest/gtest.h>

#include <algorithm>

#include "core/formatting.h"
#include "geometry/geo_point.h"
#include "jigs/coords/coords_view.h"
#include "platform/recording_canvas.h"

namespace {

tCoordsState Square() {
  tCoordsState s;
  const double corners[6][3] = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {50, 50, 40}, {20, 80, 10}};
  for (std::size_t k = 0; k < 6; ++k) s.Slots[k].Global = VectorToPoint(corners[k][0], corners[k][1], corners[k][2]);
  return s;
}

TEST(CoordsView, TheRearViewSeesTheCarsXAxisEndOnAndTheOthersAcrossTheScreen) {
  tCoordsState s = Square();
  ComputeCoords(s);
  platform::RecordingCanvas canvas(400, 300);
  const tCoordsPicture picture = DrawCoordsView(canvas, s, {});
  EXPECT_EQ(picture.AxisDirectionAngles.First[0], 0);
  EXPECT_EQ(picture.AxisDirectionAngles.Second[0], 0);
  // Y across and Z up: each axis lies along one screen direction.
  EXPECT_NEAR(std::abs(picture.AxisDirectionAngles.First[1]), 90, 1e-9);
  EXPECT_NEAR(picture.AxisDirectionAngles.Second[2], 90, 1e-9);
  EXPECT_NEAR(picture.Scale, 0.009, 1e-12);
  for (const platform::CanvasPoint& p : picture.SlotPixels) {
    EXPECT_GE(p.x, 0);
    EXPECT_LE(p.x, 400);
    EXPECT_GE(p.y, 0);
    EXPECT_LE(p.y, 300);
  }
}

TEST(CoordsView, ThreePointsStillDrawThePathToFourAndAllLabels) {
  tCoordsState s = Square();
  s.PointCount = 3;
  ComputeCoords(s);
  platform::RecordingCanvas canvas;
  DrawCoordsView(canvas, s, {30, 20, 0});
  const std::vector<std::string> texts = canvas.Texts();
  for (const char* label : {"1", "2", "3", "4", "5", "6", "X", "Y", "Z"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
  // Three joins among the listed slots, the path of three, the car's three axes and the
  // glyph's three.
  EXPECT_EQ(canvas.CallsOf("LineTo").size(), 12u);
}

TEST(CoordsView, PointsAtOnePlaceDrawAtScaleOne) {
  tCoordsState s;
  ComputeCoords(s);
  platform::RecordingCanvas canvas;
  EXPECT_EQ(DrawCoordsView(canvas, s, {}).Scale, 1.0);
}

// The solid model seen from the rear marks the car's X axis as its depth (P), Y as its
// horizontal (H) and Z as its vertical (V): the marks fall on the car's axis ends.
TEST(CoordsView, TheSolidModelsMarksLieOnTheCarDirectionsItShowsAndItsGlyphIsDrawn) {
  tCoordsState s = Square();
  s.Angles = {30, -10, 5};
  ComputeCoords(s);
  const tSolidModelMarks marks{
      {VectorToPoint(0, 0, 0), VectorToPoint(100, 0, 0), VectorToPoint(0, 100, 0), VectorToPoint(0, 0, 100)},
      {-1, 0, 0, 0, 1, 0, 0, 0, 1}};
  platform::RecordingCanvas canvas(400, 300);
  const tCoordsPicture picture = DrawCoordsView(canvas, s, {20, 30, 0}, &marks);
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(picture.SolidModelPixels[k].x, picture.AxisPixels[k].x) << k;
    EXPECT_EQ(picture.SolidModelPixels[k].y, picture.AxisPixels[k].y) << k;
  }
  const std::vector<std::string> texts = canvas.Texts();
  for (const char* label : {"P", "H", "V", "Derivatives"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
  EXPECT_EQ(canvas.CallsOf("Ellipse").size(), 4u);
  // Vectors as long as these are scaled up, and nothing needs saying.
  EXPECT_EQ(DerivativeGlyphNote(picture), "");
}

// A view whose car axes are all 0.1 or shorter on the screen draws its glyph unscaled and
// says what it drew: the box, its centre, the axis ends and the spans.
TEST(CoordsView, ADerivativeGlyphTooShortToScaleIsDescribed) {
  tCoordsState s = Square();
  ComputeCoords(s);
  const tSolidModelMarks marks{{}, {0, 0.06, 0.08, 0, 0.03, 0, 0, 0, 0.02}};
  platform::RecordingCanvas canvas(400, 300);
  const tCoordsPicture picture = DrawCoordsView(canvas, s, {}, &marks);
  EXPECT_EQ(DerivativeGlyphNote(picture), "BoxSize is 100\nOrig 350 250\nX-ax 350 250\nY-ax 350 250\n"
                                          "Z-ax 350 250\nSpanX = " + RealToText15(0.1) +
                                              "\nSpanY = " + RealToText15(0.03) + "\nSpanZ = " +
                                              RealToText15(0.02) + "\nSpan is " + RealToText15(0.1));
}

}  // namespace
