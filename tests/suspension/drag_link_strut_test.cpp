// Steering linkages and struts of the independent fronts: a drag link held by a pitman
// arm and an idler arm keeps its links and its tie rods through a steering sweep and
// reports a steering input it cannot follow (and a missing link part once a side); a
// MacPherson strut keeps its upright on the strut axis through its top mount, a level
// axis is listed, and upper points that differ from the strut top are put on it once,
// the correction reported for D only.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "core/geometry_math.h"
#include "solver_fixture.h"
#include "suspension/position_results.h"
#include "suspension/problem_list.h"

using namespace solver_testing;
using ::testing::HasSubstr;

namespace {

// The sports-car front steered by a drag link lying where its rack was: the tie rods'
// inner ends on the link, an idler arm on the right and a pitman arm on the left, both
// 6 in long about upright axes 6 in ahead, their joints 8 in from the centre line.
void MakeDragLinkSteering(TSuspensionGeometryRecord& g) {
  g.DragLink_Type = true;
  const tGeoPoint T = g.Points[9];
  const double x = T.X, z = T.Z;
  const auto both = [&g](int n, tGeoPoint p) {
    g.Points[static_cast<std::size_t>(n)] = p;
    g.Points[static_cast<std::size_t>(n + 100)] = p;  // left twins stored mirrored
  };
  both(51, {x - 6, 8, z + 3});  // the arms' axes
  both(52, {x - 6, 8, z - 3});
  both(54, {x, 8, z});          // the pitman arm's joint on the link (left)
  both(55, T);                  // the tie rods' inner ends
  g.Points[53] = {x, 8, z};     // the idler arm's joint on the link
  g.Points[153] = {x, 8, z + 3};  // a link point level with the pitman axis' top
}

}  // namespace

TEST(DragLinkSteering, LinkAndTieRodsKeepTheirLengthsThroughASteeringSweep) {
  tSolvedCar car("double_aarm_front.gem");
  MakeDragLinkSteering(car.g());
  ASSERT_FALSE(car.Solve(0, 0, 0)) << ::testing::PrintToString(car.ProblemLines());
  const tKinematicModel& m = *car.g().Model;
  const tDifferenceMatrix& solver = car.g().tSolverDraglink;
  const double tieRodR = GeoMath::PointDistance(tSolvedCar::At(*m.pDraglinkX, 4), tSolvedCar::At(*m.pUprightRx, 4));
  const double tieRodL = GeoMath::PointDistance(tSolvedCar::At(*m.pDraglinkX, 3), tSolvedCar::At(*m.pUprightLx, 4));
  double previousY = tSolvedCar::At(*m.pDraglink, 0).Y;
  for (const double steer : {0.5, 1.0, 1.5, 2.0}) {
    SCOPED_TRACE(steer);
    EXPECT_FALSE(car.Solve(0.5, 1.0, steer)) << ::testing::PrintToString(car.ProblemLines());
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(solver.Results[i], solver.Goals[i], 1e-6) << "drag-link measure " << i;
    EXPECT_NEAR(GeoMath::PointDistance(tSolvedCar::At(*m.pDraglink, 4), tSolvedCar::At(*m.pUprightR, 4)), tieRodR, 1e-6);
    EXPECT_NEAR(GeoMath::PointDistance(tSolvedCar::At(*m.pDraglink, 3), tSolvedCar::At(*m.pUprightL, 4)), tieRodL, 1e-6);
    // The rack's input carries the link across the car.
    const double y = tSolvedCar::At(*m.pDraglink, 0).Y;
    EXPECT_GT(y, previousY + 0.3);
    previousY = y;
  }
  EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty());
}

TEST(DragLinkSteering, SteeringBeyondTheArmsIsListed) {
  tSolvedCar car("double_aarm_front.gem");
  MakeDragLinkSteering(car.g());
  EXPECT_TRUE(car.Solve(0, 0, 30));
  EXPECT_THAT(::testing::PrintToString(car.ProblemLines()), HasSubstr("tSolverDraglink "));
}

TEST(DragLinkSteering, ResultsWithoutTheDragLinkPartSayItOncePerSide) {
  tSolvedCar car("double_aarm_front.gem");
  MakeDragLinkSteering(car.g());
  ASSERT_FALSE(car.Solve(0, 0, 0));
  car.g().Model->pDraglink.reset();
  car.script->log.clear();
  DerivePositionResults(car.g(), *car.g().Model, {});
  EXPECT_THAT(car.script->Messages(), ::testing::ElementsAre("pDragLink is nil before ComputeForceBasedIndep Right",
                                                             "pDragLink is nil before ComputeForceBasedIndep Left"));
}

TEST(StrutSolution, UprightStaysOnTheStrutAxisThroughItsTopMount) {
  tSolvedCar car("macpherson_front.gem");
  for (const auto& [ride, roll, steer] : {std::tuple{0.0, 0.0, 0.0}, {2.0, 0.0, 0.5}, {-2.0, 1.5, -0.5}}) {
    SCOPED_TRACE(ride);
    ASSERT_FALSE(car.Solve(ride, roll, steer));
    const tKinematicModel& m = *car.g().Model;
    for (const bool right : {true, false}) {
      const t3Dpart& upright = right ? *m.pUprightR : *m.pUprightL;
      const t3Dpoint D = tSolvedCar::At(right ? *m.pChassisR : *m.pChassisL, 2);
      const t3Dpoint E = tSolvedCar::At(upright, 2), G = tSolvedCar::At(upright, 10);
      // The line G-E at the mount's height passes through the mount.
      const double t = (D.Z - G.Z) / (E.Z - G.Z);
      EXPECT_NEAR(G.X + t * (E.X - G.X), D.X, 1e-6);
      EXPECT_NEAR(G.Y + t * (E.Y - G.Y), D.Y, 1e-6);
    }
  }
}

TEST(StrutSolution, UpperPointsOffTheStrutTopArePutOnItOnce) {
  tSolvedCar car("macpherson_front.gem");
  auto& g = car.g();
  const tGeoPoint top = g.Points[5];
  g.Points[4] = {top.X + 0.3, top.Y, top.Z};      // right D off the top: corrected and shown
  g.Points[106] = {top.X, top.Y, top.Z - 0.0009};  // left F within the limit: left alone
  g.Points[6] = {top.X, top.Y - 0.5, top.Z};       // right F off: corrected silently
  EXPECT_FALSE(car.Solve(0, 0, 0));
  EXPECT_THAT(car.script->Messages(),
              ::testing::ElementsAre(platform::Lines({"MacPherson Strut suspension must have point D equal to point E",
                                                      "This correction has been made for the right side.",
                                                      "O_RivUze  VerifyMacPhersonStrut"})));
  for (const int n : {4, 6}) EXPECT_EQ(g.Points[static_cast<std::size_t>(n)].Y, top.Y);
  EXPECT_EQ(g.Points[106].Z, top.Z - 0.0009);
  EXPECT_TRUE(g.GeometryChanged);
}

// The box of a failed position says why in one sentence; the list is its details: the
// first ten lines, the rest counted, and the length.
TEST(ProblemListDisplay, ShowsTheSentenceWithTenLinesTheRestCountedAndTheLengthBehindIt) {
  const std::string br = platform::kLineBreak;
  std::string body = "Problems encountered:";
  for (int i = 0; i < 10; ++i) body += br + "line " + std::to_string(i);
  body += br + "2other problems not listed.";
  const struct {
    std::string sentence;
    int lines;
    std::string shown, details;
  } cases[] = {
      {"", 0, "The position could not be solved.", "O_RivUze  Problems encountered:" + br + "No problems listed."},
      {"Left tie rod cannot reach at steer 5.000.", 12, "Left tie rod cannot reach at steer 5.000.",
       "O_RivUze  " + body + "  LENGTH is " + std::to_string(body.size())},
  };
  for (const auto& c : cases) {
    platform::ScopedScriptedMessages script;
    tStringList list;
    for (int i = 0; i < c.lines; ++i) list.push_back("line " + std::to_string(i));
    ShowProblemList(c.sentence, list);
    ASSERT_EQ(script->Messages().size(), 1u);
    EXPECT_EQ(script->log[0].text, c.shown);
    EXPECT_EQ(script->log[0].details, c.details);
  }
}

TEST(StrutSolution, LevelStrutAxisIsListedNotSolved) {
  // G at the strut top's height: the axis has no point at the mount's height.
  tSolvedCar car("macpherson_front.gem");
  for (const int n : {7, 107}) car.g().Points[static_cast<std::size_t>(n)].Z = car.g().Points[5].Z;
  EXPECT_TRUE(car.Solve(0, 0, 0));
  EXPECT_THAT(::testing::PrintToString(car.ProblemLines()), HasSubstr("not a number"));
}
