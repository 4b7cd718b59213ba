// The pitman and idler arms of the drag-link sample on their jigs: a steering input
// turns the pitman's drag-link point about its pivot axis, and the idler's solve keeps
// the drag link's length and lands where the jig-built corner's steering puts the idler.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/geometry_math.h"
#include "jigs/drag_link_jigs/drag_link_jigs.h"
#include "jigs/jig_part_jigs.h"
#include "jigs/jig_suspension_steering.h"
#include "jigs/jig_vector.h"

using jig_vector::To3D;
#include "platform/recording_canvas.h"
#include "tests/jigs/solved_car.h"

using jig_tests::SolvedCar;

namespace {

std::string Sample(const std::string& name) { return std::string(ZARIRIZ_SAMPLES_SOURCE) + "/" + name; }
double Dist(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }
t3Dpoint At(const TSuspensionGeometryRecord& g, int n) { return To3D(g.CurrentPoints[static_cast<std::size_t>(n)]); }

class DragLinkJigs : public ::testing::Test {
protected:
  DragLinkJigs() {
    platform::ResetProgramState();
    jigs.Geometry = car;
    jigs.Activate();
  }
  ~DragLinkJigs() override { jigs.Deactivate(); }

  static const TSuspensionGeometryRecord& Car() {
    static const TSuspensionGeometryRecord solved = SolvedCar(Sample("DragDemo.gem"));
    return solved;
  }
  const TSuspensionGeometryRecord& car = Car();
  platform::ScopedScriptedMessages script;
  tDragLinkJigs jigs;
};

// Where the jig-built corner's drag-link steering puts the idler ball for a pitman turn.
t3Dpoint CornerIdlerBall(const TSuspensionGeometryRecord& g, double turn) {
  tJigAarmSuspension corner;
  Init(corner, "Drag link", "Drag link", {});
  tJigDragLinkPoints link{At(g, 151), At(g, 152), At(g, 153), At(g, 154), At(g, 109),
                          At(g, 51),  At(g, 52),  At(g, 53),  At(g, 9),   0.0};
  DeclareDraglinkSteering(corner, link);
  SetRackPoints(corner, link.T2, link.T);
  t3Dpoint movedT;
  ProcessSteering(corner, 12.0 * turn, movedT);
  const t3Dpoint ball = GetDragLinkPoints(corner)[7];
  Done(corner);
  return ball;
}

}  // namespace

TEST_F(DragLinkJigs, NoSteeringInputLeavesBothArmsWhereTheyAre) {
  ASSERT_TRUE(jigs.DragLinkAvailable);
  ASSERT_TRUE(jigs.DrawingReady);
  EXPECT_NEAR(jigs.CrossTieLength, Dist(At(car, 153), At(car, 53)), 1e-12);
  EXPECT_LT(Dist(jigs.SteeredDragPoint, At(car, 153)), 1e-9);
  ASSERT_TRUE(jigs.SolveIdler());
  EXPECT_LT(Dist(jigs.IdlerSolution.Body, At(car, 53)), 1e-9);
  EXPECT_NEAR(jigs.DynamicCrossTie, jigs.CrossTieLength, 1e-9);
  // Both plots draw their arm's jig views, the pitman's and the idler's names among them.
  for (const int box : {1, 2}) {
    platform::RecordingCanvas canvas(436, 73);
    DrawDragLinkJig(jigs, box, 436, 73, canvas);
    EXPECT_THAT(canvas.Texts(), ::testing::Contains("Revised is RED")) << box;
  }
  EXPECT_THAT(script->Texts(), ::testing::IsEmpty());
}

TEST_F(DragLinkJigs, TheSolvedIdlerKeepsTheDragLinkAndMeetsTheCornersSteering) {
  for (const double turn : {-30.0, -10.0, 5.0, 30.0}) {
    SCOPED_TRACE(turn);
    jigs.Steer(turn);
    ASSERT_TRUE(jigs.IdlerReached);
    EXPECT_NEAR(jigs.DynamicCrossTie, jigs.CrossTieLength, 1e-6);
    // The pitman's point turned about its pivot axis: its distances to both pivots kept.
    for (const int pivot : {151, 152})
      EXPECT_NEAR(Dist(jigs.SteeredDragPoint, At(car, pivot)), Dist(At(car, 153), At(car, pivot)), 1e-9);
    for (const int pivot : {51, 52})
      EXPECT_NEAR(Dist(jigs.IdlerSolution.Body, At(car, pivot)), Dist(At(car, 53), At(car, pivot)), 1e-9);
    // The input turns the left arm as held in right-side form: the corner, which holds it
    // where it stands, turns it the other way for the same input.
    EXPECT_LT(Dist(jigs.IdlerSolution.Body, CornerIdlerBall(car, -turn)), 1e-6);
  }
  // Back to no input: both arms where they started, exactly as a fresh solve.
  jigs.Steer(0.0);
  EXPECT_LT(Dist(jigs.SteeredDragPoint, At(car, 153)), 1e-9);
  EXPECT_LT(Dist(jigs.IdlerSolution.Body, At(car, 53)), 1e-9);
}

TEST_F(DragLinkJigs, ATargetOutOfReachLeavesTheIdlerAndMarksTheCrossTie) {
  jigs.Steer(10.0);
  const t3Dpoint before = jigs.IdlerSolution.Body;
  script->log.clear();
  jigs.SteeredDragPoint.Z += 10.0 * jigs.CrossTieLength;  // far above the idler
  EXPECT_FALSE(jigs.SolveIdler());
  EXPECT_FALSE(jigs.IdlerReached);
  EXPECT_LT(Dist(jigs.IdlerSolution.Body, before), 1e-12);
  EXPECT_THAT(jigs.Labels["DynCrossTieLabel"], ::testing::EndsWith("no reach"));
  EXPECT_EQ(script->Texts().size(), 1u);
}

TEST_F(DragLinkJigs, TheCarsOwnArmJigsAreShownAndTheSolveStaysOnTheLeftSide) {
  jigs.Deactivate();
  jigs.Geometry = car;
  CalculateJigDragLinkCrossTie(jigs.Geometry, 1);
  CalculateJigDragLinkCrossTie(jigs.Geometry, 2);
  ASSERT_TRUE(jigs.Geometry.Have_LeftDragLink && jigs.Geometry.Have_RightDragLink);
  jigs.Labels.clear();
  jigs.Activate();
  for (const char* label : {"LeftDragPointALabel", "LeftDragPointCLabel", "LeftDragPointBLabel",
                            "LeftDragPointPLabel", "RightDragPointALabel", "RightDragPointCLabel",
                            "RightDragPointBLabel", "LeftSteerPointXLabel"})
    EXPECT_EQ(jigs.Labels.count(label), 1u) << label;
  jigs.Steer(-10.0);
  EXPECT_LT(jigs.SteeredDragPoint.Y, 0.0);
  EXPECT_NEAR(jigs.DynamicCrossTie, jigs.CrossTieLength, 1e-6);
  EXPECT_LT(Dist(jigs.IdlerSolution.Body, CornerIdlerBall(car, 10.0)), 1e-6);
}

TEST(DragLinkJigsWithout, ACarWithoutDragLinkSteeringSaysSoAndBuildsNothing) {
  platform::ResetProgramState();
  platform::ScopedScriptedMessages script;
  tDragLinkJigs jigs;
  jigs.Geometry = SolvedCar(std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem");
  jigs.Activate();
  EXPECT_THAT(script->Texts(), ::testing::ElementsAre("This suspension does not have a Draglink steering system."));
  EXPECT_FALSE(jigs.PitmanBuilt || jigs.IdlerBuilt || jigs.DrawingReady);
  EXPECT_TRUE(jigs.Labels.empty());
  platform::RecordingCanvas canvas(436, 73);
  DrawDragLinkJig(jigs, 1, 436, 73, canvas);
  EXPECT_EQ(canvas.calls.size(), 1u);  // the white fill only
  jigs.Deactivate();
}

// Each point name of the jig plots stands inside the picture and clear of every other text
// (the views' titles and figures, the legend, the other names), whichever way the pitman
// turns and whichever view the magnified box shows.
TEST_F(DragLinkJigs, ThePlotsPointNamesStandInsideThePictureAndClearOfEveryText) {
  const std::set<std::string> names{"P", "Q", "X", "O", "L Tierod", "R Tierod"};
  const std::regex textOut(R"(TextOut (-?\d+),(-?\d+) '(.*)' font=.*)");
  struct tText {
    std::string Text;
    int Left, Top, Right, Bottom;
  };
  constexpr int kWidth = 454, kHeight = 233;  // a plot of the form at its opening size
  for (const double turn : {-30.0, 0.0, 30.0})
    for (const int view : {0, 1}) {
      jigs.MagView = view;
      jigs.Steer(turn);
      for (const int box : {1, 2}) {
        platform::RecordingCanvas canvas(kWidth, kHeight);
        DrawDragLinkJig(jigs, box, kWidth, kHeight, canvas);
        std::vector<tText> texts;
        for (const std::string& call : canvas.calls) {
          std::smatch m;
          if (!std::regex_match(call, m, textOut)) continue;
          const int x = std::stoi(m[1]), y = std::stoi(m[2]);
          texts.push_back({m[3], x, y, x + canvas.TextWidth(m[3]), y + canvas.TextHeight(m[3])});
        }
        const std::string where = "turn " + std::to_string(turn) + " view " + std::to_string(view) + " box " +
                                  std::to_string(box);
        for (const tText& name : texts) {
          if (!names.contains(name.Text)) continue;
          EXPECT_TRUE(name.Left >= 0 && name.Top >= 0 && name.Right <= kWidth && name.Bottom <= kHeight)
              << name.Text << " at " << name.Left << "," << name.Top << " " << where;
          for (const tText& other : texts) {
            if (&other == &name) continue;
            EXPECT_FALSE(name.Left <= other.Right && other.Left <= name.Right && name.Top < other.Bottom &&
                         other.Top < name.Bottom)
                << name.Text << " at " << name.Left << "," << name.Top << " meets " << other.Text << " at "
                << other.Left << "," << other.Top << " " << where;
          }
        }
      }
    }
}
