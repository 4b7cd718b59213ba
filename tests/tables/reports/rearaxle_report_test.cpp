// The solid rear-axle report of the four-link test car: a rigid Panhard rod keeps its
// length, a symmetric axle does not steer and its two halves agree, equal tires have no
// stagger and unequal ones their radius, what cannot be computed reads N/A, the scale
// steps, and each view drawn without a word.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/file_path.h"
#include "core/formatting.h"
#include "platform/recording_canvas.h"
#include "tables/reports/report_reading.h"
#include "tables/reports/rearaxle_report.h"
#include "tests/tables/reports/report_fixtures.h"

using report_testing::AllFinite;
using report_testing::LineStarting;
using report_testing::Numbers;
using report_testing::SetPoint;
using report_testing::tSolvedTestCar;
using ::testing::ElementsAre;

namespace {

class RearaxleReport : public ::testing::Test {
protected:
  RearaxleReport() { car.Compute(1.0, 1.0); }
  std::vector<std::string> Report() { return ProduceRearaxleReport(car.g(), drawing); }

  tSolvedTestCar car{"four_link_panhard_rear.gem"};
  tRearaxleDrawing drawing;
};

TEST_F(RearaxleReport, ASolvedAxleKeepsItsRodAndItsHalvesAgree) {
  const auto lines = Report();
  EXPECT_EQ(lines[0], "Rearaxle analysis for " + car.g().Suspension_File_Name);
  // The rod is rigid: its solved length is its design length.
  const double length = Numbers(LineStarting(lines, "Panhard rod length "))[0];
  const t3Dpoint I = DesignPoint(car.g(), 72), J = DesignPoint(car.g(), 71);
  EXPECT_NEAR(length, std::hypot(I.X - J.X, I.Y - J.Y, I.Z - J.Z), 2e-3);
  // A symmetric axle in ride does not steer.
  EXPECT_EQ(LineStarting(lines, "Axle steer angle "), "Axle steer angle        0.000 degrees");
  // Each half's mirror of the other hub centre is that hub centre.
  EXPECT_NEAR(Numbers(LineStarting(lines, "Right H  pRearaxleL  "))[3], 0.0, 1e-4);
  EXPECT_NEAR(Numbers(LineStarting(lines, "Left  H  pRearaxleR  "))[3], 0.0, 1e-4);
  EXPECT_NEAR(Numbers(LineStarting(lines, "MidPoint  pRearaxleL "))[3], 0.0, 1e-4);
  // The right and left links move alike.
  EXPECT_EQ(LineStarting(lines, "  Upper link static ", 1), LineStarting(lines, "  Upper link static ", 2));
  EXPECT_EQ(LineStarting(lines, "There is no stagger"), "There is no stagger: both tire diameters are    25.000");
  EXPECT_TRUE(AllFinite(lines));
  EXPECT_TRUE(car.script->Messages().empty());
}

TEST_F(RearaxleReport, UnequalTiresRollTheAxleRoundItsStaggerRadius) {
  TSuspensionGeometryRecord& g = car.g();
  g.Tire_Diameter_Loaded = 26.0;  // one inch more on the right
  const auto lines = Report();
  EXPECT_EQ(LineStarting(lines, "Stagger is"),
            "Stagger is     1.000 based on tire diameters    26.000 right and    25.000 left");
  const double track = (g.Track_Loaded + g.Track_Unload) / 2.0;
  const double radius = track * 26.0 / 1.0 - g.Track_Loaded / 2.0;
  EXPECT_EQ(LineStarting(lines, "Radius is "),
            "Radius is " + RealToText10(radius) + " in or" + RealToText10(radius / 12.0) + " feet");
  EXPECT_EQ(LineStarting(lines, "   based on a track of"), "   based on a track of" + RealToText10(track) + " inches");
}

TEST_F(RearaxleReport, WhatCannotBeComputedReadsNA) {
  TSuspensionGeometryRecord& g = car.g();
  // A Panhard rod of no length has no incline.
  SetPoint(g.Points[71], g.Points[72].X, g.Points[72].Y, g.Points[72].Z);
  const auto lines = Report();
  EXPECT_EQ(LineStarting(lines, "Static Rod Incline "), "Static Rod Incline        N/A%       0.000 degrees");
  EXPECT_TRUE(AllFinite(lines));

  TSuspensionGeometryRecord independent;
  independent.Suspension_File_Name = "Corner.gem";
  EXPECT_THAT(ProduceRearaxleReport(independent, drawing),
              ElementsAre("Rearaxle analysis for Corner.gem", "This is not a solid rearaxle suspension."));
}

TEST_F(RearaxleReport, EveryViewIsDrawnWithoutAWord) {
  Report();
  tDrawingUnit unit;
  unit.Init(false);
  for (const tRearaxleView view : {tRearaxleView::Rear, tRearaxleView::Right, tRearaxleView::Left, tRearaxleView::Plan}) {
    platform::RecordingCanvas canvas(700, 400);
    DrawRearaxleView(car.g(), drawing, view, 100, unit, canvas, 700, 400);
    EXPECT_GT(canvas.CallsOf("LineTo").size(), 10u) << static_cast<int>(view);
    // The file is named with its folders where they fit, else by its own name.
    const std::string& name = car.g().Suspension_File_Name;
    EXPECT_THAT(canvas.Texts(), ::testing::Contains(::testing::AnyOf(name, FileNamePart(name))));
  }
  EXPECT_TRUE(car.script->Messages().empty());
}

TEST(RearaxleScale, UpAndDownStepByHalfAgainAndTwoThirds) {
  EXPECT_EQ(RearaxleScaleUp(100), 150);
  EXPECT_EQ(RearaxleScaleUp(150), 225);
  EXPECT_EQ(RearaxleScaleDown(100), 66);
  EXPECT_EQ(RearaxleScaleDown(1), 1);
}

}  // namespace
