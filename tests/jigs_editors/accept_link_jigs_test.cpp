// Accepting moved link jigs: a jig point moved on the push-pull rod, bell crank, drag link
// or cross tie comes back into the car as the jig mounted on the body, so that the written
// points keep the distances the jig holds between them (the part is rigid), and nothing
// is written without a Yes.

#include "jigs/editors/accept_link_jigs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/geo_point.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "jigs/jig_aarm.h"
#include "jigs/jig_part_jigs.h"
#include "jigs/jig_pitman_arm.h"
#include "jigs/jig_point_edits.h"
#include "platform/scripted_messages.h"

namespace {

using R = TSuspensionGeometryRecord;
using platform::Answer;

std::string TestCar(const std::string& name) { return std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + name; }
std::string Sample(const std::string& name) { return std::string(ZARIRIZ_SAMPLES_SOURCE) + "/" + name; }

double Dist(const tGeoPoint& a, const tGeoPoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }
const tGeoPoint& Point(const R& g, int n) { return g.Points[static_cast<std::size_t>(n)]; }

// A design point and the jig point it was written from; left: the point in true
// vehicle coordinates, as the cross tie holds its left points.
struct tPair {
  tAarmPoint role;
  int point;
  bool trueLeft = false;
};

// Every pair of written points lies as far apart as their jig points: the moved part is
// the jig's shape placed on the body.
void ExpectRigid(const R& g, const tJigAarmData& jig, const std::vector<tPair>& pairs) {
  auto car = [&](const tPair& p) {
    tGeoPoint v = Point(g, p.point);
    if (p.trueLeft) v.Y = -v.Y;
    return v;
  };
  for (std::size_t i = 0; i < pairs.size(); ++i)
    for (std::size_t j = i + 1; j < pairs.size(); ++j)
      EXPECT_NEAR(Dist(car(pairs[i]), car(pairs[j])),
                  Dist(AarmJigPoint(jig, pairs[i].role), AarmJigPoint(jig, pairs[j].role)), 1e-9)
          << pairs[i].point << "-" << pairs[j].point;
}

class LinkJigs : public ::testing::Test {
protected:
  void Load(const std::string& path) {
    ASSERT_TRUE(ReadNewGeometryFile(g, false, path));
  }
  // Moves coordinate X of jig point A of a link jig (family 66 right, 76 left).
  void MoveA(tJigAarmData& jig, bool left, double by) {
    ASSERT_TRUE(SaveAarmJigPoint(jig, 211, left ? 761 : 661, 1, left ? 2 : 1, jig.JigA.X + by));
  }
  R g;
};

const std::vector<tPair> kPushPullPairs = {{tAarmPoint::A, 31}, {tAarmPoint::B, 28}, {tAarmPoint::C, 32},
                                           {tAarmPoint::P, 29}, {tAarmPoint::Q, 30}};

TEST_F(LinkJigs, AMovedPushPullRodIsWrittenAsTheJigOnTheBody) {
  Load(TestCar("pushrod_front.gem"));
  ASSERT_TRUE(CalculateJigPushPull(g, 1, {}));
  const auto before = g.Points;
  MoveA(g.RightPushPullJig, false, 0.5);
  platform::ScopedScriptedMessages messages({Answer::Yes});
  AcceptPushPull(g, 1);
  ASSERT_EQ(messages->Questions().size(), 1u);
  EXPECT_NE(messages->Questions()[0].find("Do you ACCEPT these changes?"), std::string::npos);
  // The jig's placement on the body is fixed: the moved point moves by as much, the
  // others stay where they were.
  EXPECT_NEAR(Dist(Point(g, 31), before[31]), 0.5, 1e-9);
  for (int n : {28, 32, 29, 30}) EXPECT_NEAR(Dist(Point(g, n), before[static_cast<std::size_t>(n)]), 0.0, 1e-9) << n;
  ExpectRigid(g, g.RightPushPullJig, kPushPullPairs);
  EXPECT_NE(Dist(Point(g, 31), Point(g, LeftTwin(31))), 0.0);  // side 1 leaves the left alone
}

TEST_F(LinkJigs, NoWritesNothingAndTheJigStaysMoved) {
  Load(TestCar("pushrod_front.gem"));
  ASSERT_TRUE(CalculateJigPushPull(g, 1, {}));
  MoveA(g.RightPushPullJig, false, 0.5);
  const auto points = g.Points;
  const double movedA = g.RightPushPullJig.JigA.X;
  platform::ScopedScriptedMessages messages({Answer::No});
  AcceptPushPull(g, 1);
  EXPECT_EQ(messages->Questions().size(), 1u);
  EXPECT_TRUE(g.Points == points);
  EXPECT_EQ(g.RightPushPullJig.JigA.X, movedA);
}

TEST_F(LinkJigs, BothSidesTakeTheRightPushPullRod) {
  Load(TestCar("pushrod_front.gem"));
  ASSERT_TRUE(CalculateJigPushPull(g, 1, {}));
  MoveA(g.RightPushPullJig, false, -0.3);
  platform::ScopedScriptedMessages messages({Answer::Yes});
  AcceptPushPull(g, 0);
  for (int n : {31, 28, 32, 29, 30}) {
    EXPECT_EQ(Point(g, LeftTwin(n)).X, Point(g, n).X) << n;
    EXPECT_EQ(Point(g, LeftTwin(n)).Y, Point(g, n).Y) << n;
    EXPECT_EQ(Point(g, LeftTwin(n)).Z, Point(g, n).Z) << n;
  }
}

TEST_F(LinkJigs, TheLeftBellCrankWritesTheLeftTwins) {
  Load(TestCar("pushrod_front.gem"));
  ASSERT_TRUE(CalculateJigBellCrank(g, 2, {}));
  const auto right = g.Points;
  MoveA(g.LeftBellCrankJig, true, 0.25);
  platform::ScopedScriptedMessages messages({Answer::Yes});
  AcceptBellCrank(g, 2);
  std::vector<tPair> pairs;
  for (const tPair p : {tPair{tAarmPoint::A, 29}, tPair{tAarmPoint::B, 31}, tPair{tAarmPoint::C, 30},
                        tPair{tAarmPoint::P, 32}})
    pairs.push_back({p.role, LeftTwin(p.point)});
  ExpectRigid(g, g.LeftBellCrankJig, pairs);
  EXPECT_GT(Dist(Point(g, LeftTwin(29)), right[static_cast<std::size_t>(LeftTwin(29))]), 0.2);
  for (int n : {29, 31, 30, 32, 28}) EXPECT_EQ(Dist(Point(g, n), right[static_cast<std::size_t>(n)]), 0.0) << n;
}

TEST_F(LinkJigs, AJigThatIsNotThereIsSaidOnceOrPassedOver) {
  Load(TestCar("pushrod_front.gem"));
  const auto points = g.Points;
  platform::ScopedScriptedMessages messages;
  AcceptBellCrank(g, 1);
  EXPECT_TRUE(messages->Messages().empty());
  AcceptPushPull(g, 2);
  AcceptDragLink(g, 1);
  AcceptCrossTie(g);
  EXPECT_EQ(messages->Messages(),
            (std::vector<std::string>{"GeoEditJigUnit  AcceptPushPull has Have_LeftPushPull FALSE",
                                      "GeoEditJigUnit  AcceptDragLink has Have_RightDragLink FALSE",
                                      "GeoEditJigUnit  AcceptCrossTie has Have_DragLinkCross FALSE"}));
  EXPECT_TRUE(messages->Questions().empty());
  EXPECT_TRUE(g.Points == points);
}

TEST_F(LinkJigs, BothDragLinksAskEachAndTheCrossTieKeepsItsShape) {
  Load(Sample("DragDemo.gem"));
  ASSERT_TRUE(CalculateJigDragLink(g, 1, {}));
  ASSERT_TRUE(CalculateJigDragLink(g, 2, {}));
  MoveA(g.RightDragLinkJig, false, 0.2);
  MoveA(g.LeftDragLinkJig, true, -0.2);
  {
    platform::ScopedScriptedMessages messages({Answer::Yes, Answer::Yes});
    AcceptDragLink(g, 0);
    EXPECT_EQ(messages->Questions().size(), 2u);
  }
  ExpectRigid(g, g.RightDragLinkJig,
              {{tAarmPoint::A, 51}, {tAarmPoint::B, 53}, {tAarmPoint::C, 52}, {tAarmPoint::P, 54}, {tAarmPoint::Q, 55}});
  ExpectRigid(g, g.LeftDragLinkJig,
              {{tAarmPoint::A, 151}, {tAarmPoint::B, 153}, {tAarmPoint::C, 152}, {tAarmPoint::P, 154},
               {tAarmPoint::Q, 155}});

  CalculateJigCrossTie(g, true);
  ASSERT_TRUE(g.Have_DragLinkCross);
  MoveA(g.DragLinkCrossJig, false, 0.3);
  const auto before = g.Points;
  platform::ScopedScriptedMessages messages({Answer::Yes});
  AcceptCrossTie(g);
  // Only the moved point (the left X, held mirrored) moves; the others stay.
  EXPECT_NEAR(Dist(Point(g, 153), before[153]), 0.3, 1e-9);
  for (int n : {154, 53, 155, 55, 54}) EXPECT_NEAR(Dist(Point(g, n), before[static_cast<std::size_t>(n)]), 0.0, 1e-9) << n;
  ExpectRigid(g, g.DragLinkCrossJig,
              {{tAarmPoint::A, 153, true}, {tAarmPoint::B, 154, true}, {tAarmPoint::C, 53},
               {tAarmPoint::P, 155, true}, {tAarmPoint::Q, 55}, {tAarmPoint::Aux1, 54}});
}

}  // namespace
