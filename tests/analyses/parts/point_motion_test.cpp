// The point-motion model on the double A-arm test car solved by the kinematic solver and
// on hand-placed records, and its views on a recording canvas.

#include <gmock/gmock.h>

#include "analyses/parts/point_motion.h"
#include "platform/recording_canvas.h"
#include "tests/analyses/parts/parts_fixture.h"

using namespace parts_testing;
using namespace point_motion;

namespace {

void Put(tPointTable& t, int n, const t3Dpoint& p) { report_testing::SetPoint(t[static_cast<std::size_t>(n)], p.X, p.Y, p.Z); }

void ExpectNear(const t3Dpoint& a, const t3Dpoint& b, double tolerance, const std::string& what) {
  EXPECT_NEAR(a.X, b.X, tolerance) << what;
  EXPECT_NEAR(a.Y, b.Y, tolerance) << what;
  EXPECT_NEAR(a.Z, b.Z, tolerance) << what;
}

// A corner whose tracked points stand at (i, 10 + i, i) static and one higher solved.
TSuspensionGeometryRecord Corner() {
  TSuspensionGeometryRecord g;
  g.Suspension_File_Name = "Corner.gem";
  for (int i = 0; i < kCount; ++i) {
    const double x = i;
    Put(g.Points, kNumbers[i], Pt(x, 10 + x, x)), Put(g.Points, kNumbers[i] + 100, Pt(x, 10 + x, x));
    Put(g.CurrentPoints, kNumbers[i], Pt(x, 10 + x, x + 1)), Put(g.CurrentPoints, kNumbers[i] + 100, Pt(x, -10 - x, x + 1));
  }
  g.Want_Spring = g.Want_Shock = true;
  return g;
}

}  // namespace

TEST(PointMotion, ThePratioScalesEveryMovementFromTheStaticPoint) {
  tSolvedTestCar car;
  SolveAt(car, 1.0, 1.0);
  tPointMotion m;
  m.Activate(car.g());
  EXPECT_EQ(m.PratioLabel, "P ratio is     1.000");
  for (const double ratio : {1.0, 0.0, -1.0, 5.0}) {
    m.Pratio = ratio;
    m.PrepareMotionPoints(car.g(), false);
    for (int i = 0; i < kCount; ++i) {
      const t3Dpoint& s = m.StaticPoints[i];
      const t3Dpoint& v = m.SolvedPoints[i];
      ExpectNear(m.MovedPoints[i], Pt(s.X + (v.X - s.X) * ratio, s.Y + (v.Y - s.Y) * ratio, s.Z + (v.Z - s.Z) * ratio),
                 1e-12, "ratio " + std::to_string(ratio) + " point " + std::to_string(kNumbers[i]));
    }
  }
  // Something moved, or the table proves nothing.
  double most = 0.0;
  for (int i = 0; i < kCount; ++i) most = std::max(most, std::fabs(m.SolvedPoints[i].Z - m.StaticPoints[i].Z));
  EXPECT_GT(most, 0.5);
}

TEST(PointMotion, TheChassisPerspectiveLowersTheSolvedPointsByTheRide) {
  tSolvedTestCar car;
  SolveAt(car, 1.0);
  tPointMotion world, chassis;
  world.Activate(car.g());
  chassis.Activate(car.g());
  chassis.ChassisPerspective = true;
  chassis.PrepareMotionPoints(car.g(), false);
  ASSERT_EQ(car.g().Current_Ride, 1.0);
  for (int i = 0; i < kCount; ++i) {
    const t3Dpoint& w = world.SolvedPoints[i];
    ExpectNear(chassis.SolvedPoints[i], Pt(w.X, w.Y, w.Z - 1), 1e-12, std::to_string(kNumbers[i]));
  }
  // At no ride both perspectives are one.
  const TSuspensionGeometryRecord g = Corner();
  world.Activate(g), chassis.Activate(g);
  chassis.ChassisPerspective = true;
  chassis.PrepareMotionPoints(g, false);
  for (int i = 0; i < kCount; ++i) ExpectNear(chassis.MovedPoints[i], world.MovedPoints[i], 0, "at no ride");
}

// The file keeps the left static points mirrored onto the right; the solver its left
// current points in their true place. Both come out at negative Y.
TEST(PointMotion, TheLeftCornerStandsInItsTruePlace) {
  tSolvedTestCar car;
  for (const double roll : {1.0, 0.0}) {
    SolveAt(car, 1.0, roll);
    tPointMotion right, left;
    right.Activate(car.g());
    left.Activate(car.g());
    left.RightSide = false;
    left.PrepareMotionPoints(car.g(), true);
    for (const int i : {A, B, C, D, E, F, S, T, H, K, N, Contact}) {
      EXPECT_LT(left.StaticPoints[i].Y, 0.0) << kNumbers[i];
      EXPECT_LT(left.SolvedPoints[i].Y, 0.0) << kNumbers[i];
      if (roll == 0.0) {
        const auto mirror = [](t3Dpoint p) { return p.Y = -p.Y, p; };
        ExpectNear(left.StaticPoints[i], mirror(right.StaticPoints[i]), 1e-9, "static " + std::to_string(kNumbers[i]));
        ExpectNear(left.SolvedPoints[i], mirror(right.SolvedPoints[i]), 1e-9, "solved " + std::to_string(kNumbers[i]));
      }
    }
  }
}

TEST(PointMotion, RangesCentresAndReferencePaths) {
  TSuspensionGeometryRecord g = Corner();
  // The second joints far out: in the overall range always, in the outboard one only on a strut.
  Put(g.Points, 73, Pt(0, 100, 0)), Put(g.Points, 74, Pt(0, 0, 90));
  g.FiveLink_Type = true;
  tPointMotion m;
  m.Activate(g);
  EXPECT_EQ(m.Overall.Max.Y, 100.0);
  EXPECT_EQ(m.Overall.Max.Z, 90.0);
  EXPECT_LT(m.Outboard.Max.Y, 100.0);
  EXPECT_LT(m.Outboard.Max.Z, 90.0);
  EXPECT_TRUE(m.Draw.UpperJoint2 && m.Draw.LowerJoint2);
  g.MacPherson_Type = true;
  m.PrepareMotionPoints(g, true);
  EXPECT_EQ(m.Outboard.Max.Y, 100.0);
  EXPECT_EQ(m.Outboard.Max.Z, 90.0);

  // The centres come from the design, the spans take in the solved N far above it.
  g = Corner();
  Put(g.CurrentPoints, 12, Pt(0, 10, 500));
  m.Activate(g);
  EXPECT_EQ(m.Overall.Max.Z, 500.0);
  EXPECT_LT(m.Outboard.Max.Z, 500.0);  // the contact point is no outboard point
  EXPECT_DOUBLE_EQ(m.ThreeView.Z, (0.0 + 18.0) / 2);
  EXPECT_EQ(m.ThreeView.Scale, 100.0);
  EXPECT_EQ(m.Magnifier.Scale, 300.0);

  EXPECT_EQ(m.ReferenceCount, 14);
  for (const tReferencePath& path : m.ReferencePaths) EXPECT_EQ(path.size(), 15u);
  ExpectNear(m.ReferencePaths[0][7], Pt(66.599, 595.031, 588.908), 0, "path 1");
  ExpectNear(m.ReferencePaths[1][14], Pt(43.096, 625.457, 401.925), 0, "path 2");
}

TEST(DrawMotionView, EachTickedGroupDrawsAMovementPerPoint) {
  tSolvedTestCar car;
  SolveAt(car, 1.0, 1.0);
  tPointMotion m;
  m.Activate(car.g());
  m.ThreeView.Scale = 20;  // the whole corner, and the origin, inside the box
  struct tCase {
    const char* group;
    bool tGroups::*flag;
    int movements;
  };
  const tCase cases[] = {{"lower arm", &tGroups::LowerArm, 3}, {"upper arm", &tGroups::UpperArm, 3},
                         {"steering", &tGroups::Steering, 2},  {"upright", &tGroups::Upright, 2},
                         {"tire contact", &tGroups::TireContact, 1}, {"springs", &tGroups::Springs, 2},
                         {"shocks", &tGroups::Shocks, 2}};
  for (const tCase& one : cases) {
    m.Draw = {false, false, false, false, false, false, false, false, false};
    m.Draw.*one.flag = true;
    for (int view = 0; view < 3; ++view) {
      platform::RecordingCanvas c(600, 400);
      DrawMotionView(car.g(), m, view, false, c);
      EXPECT_EQ(LinesOf(c, "255,0,255/1"), one.movements) << one.group << " view " << view;
    }
  }
  m.Draw = {false, false, false, false, false, false, false, false, false};
  platform::RecordingCanvas none(600, 400);
  DrawMotionView(car.g(), m, 1, true, none);
  EXPECT_EQ(LinesOf(none, "255,0,255"), 0);
  // A corner of one point has nothing to fit, and a paint says nothing.
  const std::size_t said = car.script->Messages().size();
  const TSuspensionGeometryRecord empty;
  m.Activate(empty);
  platform::RecordingCanvas point(600, 400);
  DrawMotionView(empty, m, 0, false, point);
  EXPECT_EQ(car.script->Messages().size(), said);
}

TEST(DrawMotionView, TheReferencePathsAddTheirSegmentsInEveryView) {
  tSolvedTestCar car;
  SolveAt(car, 1.0);
  tPointMotion m;
  m.Activate(car.g());
  m.ThreeView.Scale = m.Magnifier.Scale = 1;  // far enough out to see paths 600 away
  for (int view = 0; view < 3; ++view)
    for (const bool magnified : {false, true}) {
      platform::RecordingCanvas without(600, 400), with(600, 400);
      m.IncludeReference = false;
      DrawMotionView(car.g(), m, view, magnified, without);
      m.IncludeReference = true;
      DrawMotionView(car.g(), m, view, magnified, with);
      const int wide = LinesOf(with, "255,0,0/3") + LinesOf(with, "0,0,0/3") + LinesOf(with, "0,255,0/3");
      EXPECT_EQ(wide, 28) << view;
      EXPECT_EQ(with.CallsOf("LineTo").size(), without.CallsOf("LineTo").size() + 28) << view;
    }
}
