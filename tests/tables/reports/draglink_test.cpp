// The drag-link steering analysis on the drag-link sample car solved at its design
// position: the unshifted input solves to the unmoved drag link, a shifted one moves a
// rigid drag link that meets every goal, Align makes X-Y parallel to P-Q at its heights,
// the typed distance moves X along its perpendicular, and the dials turn with the arm.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/recording_canvas.h"
#include "tables/reports/draglink_analysis.h"
#include "tests/tables/reports/report_fixtures.h"

using report_testing::AllFinite;
using report_testing::Numbers;
using report_testing::SampleFolder;
using report_testing::tSolvedTestCar;
using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace {

double Distance(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }

t3Dpoint Cross(const t3Dpoint& a, const t3Dpoint& b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X, 0};
}
t3Dpoint Minus(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, 0}; }

// The point of an answer's text ("Answer 1 " and three fields).
t3Dpoint Answer(const std::string& text) {
  const std::vector<double> n = Numbers(text);
  return n.size() == 4 ? t3Dpoint{n[1], n[2], n[3], 0} : t3Dpoint{};
}

class DraglinkAnalysis : public ::testing::Test {
protected:
  DraglinkAnalysis() {
    car.Compute(0.0, 0.0);
    analysis.Activate(car.g());
  }
  std::vector<std::string> Said() { return car.script->Messages(); }

  tSolvedTestCar car{"DragDemo.gem", SampleFolder()};
  tDraglinkAnalysis analysis;
};

TEST_F(DraglinkAnalysis, AnUnshiftedInputLeavesTheDragLinkWhereItWasDefined) {
  ASSERT_TRUE(analysis.Loaded());
  ASSERT_TRUE(analysis.AttemptDraglinkSolve());
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(analysis.SolveDrag.Values[static_cast<std::size_t>(k)], 0.0, 1e-6) << k;
  EXPECT_NEAR(analysis.Travel, 0.0, 1e-5);
  EXPECT_NEAR(analysis.PitmanAngle, 0.0, 1e-3);
  EXPECT_THAT(analysis.Texts.PitmanArm, StartsWith("Pitman Arm lng"));
  EXPECT_THAT(analysis.Texts.Attempt, StartsWith("Solution "));
  // The closed form finds the turning point's two places and its reach.
  EXPECT_THAT(analysis.Texts.Solve1, StartsWith("Answer 1 "));
  EXPECT_THAT(analysis.Texts.Limit, StartsWith("Limits   "));
  // The turning point Y itself is one of the two places at its own distance from T.
  const t3Dpoint& Y = analysis.Working[0].Y;
  EXPECT_NEAR(std::min(Distance(Answer(analysis.Texts.Solve1), Y), Distance(Answer(analysis.Texts.Solve2), Y)), 0.0,
              1e-3);
  EXPECT_THAT(Said(), ::testing::IsEmpty());
}

TEST_F(DraglinkAnalysis, AShiftedInputMovesARigidDragLinkThatMeetsItsGoals) {
  std::vector<double> angles;
  for (const double shift : {0.5, -0.5}) {
    SCOPED_TRACE(shift);
    analysis.Adjust = shift;
    ASSERT_TRUE(analysis.AttemptDraglinkSolve());
    // Rigid: the five points keep their defined distances.
    const t3Dpart& part = analysis.DragOther;
    for (int i = 0; i < 5; ++i)
      for (int j = i + 1; j < 5; ++j) {
        const auto at = [&](int k) { return part.LocalPoints[static_cast<std::size_t>(k)]; };
        EXPECT_NEAR(Distance(analysis.D[static_cast<std::size_t>(i)], analysis.D[static_cast<std::size_t>(j)]),
                    Distance(at(i), at(j)), 1e-9);
      }
    // The goals: the arms' axis points at their distances, the input shifted.
    tDragValues results{};
    analysis.EvalDragOther(analysis.SolveDrag.Values, results, false);
    for (int k = 0; k < 6; ++k)
      EXPECT_NEAR(results[static_cast<std::size_t>(k)], analysis.SolveDrag.Goals[static_cast<std::size_t>(k)], 1e-4) << k;
    EXPECT_GT(analysis.Travel, 0.1);
    angles.push_back(analysis.PitmanAngle);
    // Both closed-form answers turn with Y about the arm's axis and stand where the input,
    // shifted, is the old distance away.
    const tDragSide& left = analysis.Working[0];
    const t3Dpoint input{analysis.T.X, analysis.T.Y + shift, analysis.T.Z, 0};
    for (const std::string* text : {&analysis.Texts.Solve1, &analysis.Texts.Solve2}) {
      const t3Dpoint p = Answer(*text);
      EXPECT_NEAR(Distance(p, left.P), Distance(left.Y, left.P), 2e-3) << *text;
      EXPECT_NEAR(Distance(p, left.Q), Distance(left.Y, left.Q), 2e-3) << *text;
      EXPECT_NEAR(Distance(p, input), Distance(left.Y, analysis.T), 2e-3) << *text;
    }
  }
  // A travel is a length: either shift turns the dial the same way.
  EXPECT_GT(angles[0], 0.0);
  EXPECT_GT(angles[1], 0.0);
  platform::RecordingCanvas canvas(800, 600);
  DrawDraglinkViews(analysis, canvas, 800, 600);
  EXPECT_THAT(canvas.Texts(), ::testing::Contains(RealToTrimmedText10(analysis.PitmanAngle)));
  EXPECT_THAT(canvas.Texts(), ::testing::Contains(RealToTrimmedText10(analysis.PitmanAngle * analysis.BoxRatio)));
  EXPECT_THAT(Said(), ::testing::IsEmpty());
}

TEST_F(DraglinkAnalysis, AlignXThenAlignYMakesXYParallelToPQAtTheirHeights) {
  for (const int mode : {kDragPitman, kDragIdler}) {
    SCOPED_TRACE(mode);
    analysis.SetMode(mode);
    tDragSide& s = analysis.Working[mode == kDragPitman ? 0 : 1];
    // An axis tilted fore and across, so that there is something to align.
    s.P.X += 1.5, s.P.Y -= 0.8;
    const double xHeight = s.X.Z, yHeight = s.Y.Z;
    analysis.AlignX();
    analysis.AlignY();
    const t3Dpoint cross = Cross(Minus(s.X, s.Y), Minus(s.P, s.Q));
    EXPECT_NEAR(std::hypot(cross.X, cross.Y, cross.Z), 0.0, 1e-9);
    EXPECT_EQ(s.X.Z, xHeight);
    EXPECT_EQ(s.Y.Z, yHeight);
  }
  // A level axis cannot be followed at these heights: said, nothing moved.
  tDragSide& s = analysis.Working[1];
  s.P.Z = s.Q.Z;
  const t3Dpoint X = s.X;
  analysis.AlignX();
  EXPECT_EQ(s.X.X, X.X);
  EXPECT_THAT(Said(), ElementsAre(StartsWith("GeoDrag  Align  The axis P-Q is level")));
}

TEST_F(DraglinkAnalysis, ATypedDistanceMovesXAlongItsPerpendicularToTheAxis) {
  tDragSide& s = analysis.Working[0];
  const t3Dpoint X = s.X;
  analysis.SetXDistance(analysis.XDistance);
  EXPECT_NEAR(Distance(s.X, X), 0.0, 1e-12);
  analysis.SetXDistance(2.0 * analysis.XDistance);
  t3Dpoint foot;
  const double distance = GeoMath::PointToLineDistance(s.P, s.Q, s.X, foot);
  EXPECT_NEAR(distance, 2.0 * Distance(X, foot), 1e-9);
  analysis.SetXDistance(0.0);
  EXPECT_NEAR(Distance(s.X, analysis.Foot), 0.0, 1e-9);
  analysis.SetXDistance(3.0);  // X on the axis has no direction to move in
  EXPECT_THAT(Said(), ElementsAre(StartsWith("Distance XtoPQ is ")));
}

TEST_F(DraglinkAnalysis, ATurningPointThatCannotReachItsInputIsSaidAndTheSolveStillRuns) {
  analysis.Adjust = 1000.0;
  analysis.AttemptDraglinkSolve();
  const auto said = Said();
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said[0], "Draglink can not work:\nGeoDrag  SolveAttachRotatePart");
  EXPECT_TRUE(AllFinite({analysis.Texts.Limit, analysis.Texts.Attempt, analysis.Texts.PitmanArm}));
}

TEST(DraglinkAnalysisFile, AFileWithoutADragLinkIsSaidAndNothingIsLoaded) {
  tSolvedTestCar car;
  tDraglinkAnalysis analysis;
  analysis.Activate(car.g());
  EXPECT_FALSE(analysis.Loaded());
  EXPECT_THAT(car.script->Messages(), ElementsAre(kDraglinkMissing));
  EXPECT_EQ(analysis.BoxRatio, car.g().Steering_BoxRatio > 0.001 ? car.g().Steering_BoxRatio : 12.0);
}

}  // namespace
