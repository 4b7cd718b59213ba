// The panels' drawing set: the model-to-pixel mapping with its signs, transposition
// and rounding, the dashed arc, and points too far out to draw.

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "panel_fixtures.h"
#include "views/panel_sketch.h"

using namespace panel_testing;
using platform::CanvasPoint;
using platform::RecordingCanvas;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

TEST(PanelMapping, SignsTranspositionAndRoundingHalfToEven) {
  tPanelMapping mapping;
  mapping.Scale = 0.5;
  mapping.OriginA = 100;
  mapping.OriginB = 50;
  SetSketchMapping(mapping, 100, false);
  // A = 100 - [0.5 p], B = 50 + [0.5 q]; 2.5 rounds to 2, 3.5 to 4.
  EXPECT_EQ(mapping.Pixel(5, 7), (CanvasPoint{98, 54}));
  EXPECT_EQ(mapping.Pixel(-5, -7), (CanvasPoint{102, 46}));
  mapping.SignB = -1;
  EXPECT_EQ(mapping.Pixel(5, 7), (CanvasPoint{98, 46}));

  SetSketchMapping(mapping, 100, true);
  EXPECT_EQ(mapping.SignA, -1);
  EXPECT_EQ(mapping.SignB, 1);
  // Transposed: (x, y) = (B, A) with A = 100 + [0.5 p].
  EXPECT_EQ(mapping.Pixel(5, 7), (CanvasPoint{54, 102}));
}

TEST(PanelMapping, PointsBeyondAnyBoxAreNotDrawn) {
  tPanelMapping mapping;
  mapping.Scale = 1e12;
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  EXPECT_FALSE(mapping.Pixel(1, 0).has_value());
  SketchLine(mapping, box, 0, 0, 1, 1);
  mapping.Scale = 1;
  SketchLine(mapping, box, 0, 0, std::nan(""), 1);
  EXPECT_THAT(box.calls, IsEmpty());
}

TEST(PanelSketch, DashedArcHasOneDegreeDashes) {
  tPanelMapping mapping;
  mapping.Scale = 1;
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  SketchDashedArc(mapping, -30, 30, box, 100, 0, 0);
  EXPECT_THAT(box.CallsOf("LineTo"), SizeIs(30));
  RecordingCanvas none(kBoxWidth, kBoxHeight);
  SketchDashedArc(mapping, 30, -30, none, 100, 0, 0);
  EXPECT_THAT(none.calls, IsEmpty());
}

TEST(PanelSketch, TyrePlanIsAParallelogramTurnedByTheSlope) {
  tPanelMapping mapping;
  mapping.Scale = 1;
  mapping.OriginA = 100;
  mapping.OriginB = 100;
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  SketchTyrePlan(mapping, box, 0.5, 10, 20, 0, 0);
  // Corners (10, 0), (10, -10), (-10, 0), (-10, 10): front and rear shifted by l k / 2 = 5.
  const std::string pen = "pen=0,0,0/1/Solid";
  EXPECT_THAT(box.CallsOf("LineTo"), ElementsAre(LineCall(90, 100, 90, 90) + pen, LineCall(90, 90, 110, 100) + pen,
                                                 LineCall(110, 100, 110, 110) + pen, LineCall(110, 110, 90, 100) + pen));
}

}  // namespace
