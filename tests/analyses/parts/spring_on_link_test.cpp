// The spring on the lower link: a hand-placed link and spring whose lengths follow from
// their points, a link of no length, the left side read from the mirrored static twins,
// and the drawing of the sample car whose spring sits on its lower link.

#include <gmock/gmock.h>

#include "analyses/parts/spring_on_link.h"
#include "platform/recording_canvas.h"
#include "tests/analyses/parts/parts_fixture.h"
#include "tests/tables/reports/report_fixtures.h"

using namespace parts_testing;

namespace {

double Dist(const t3Dpoint& a, const t3Dpoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

void Put(tPointTable& t, int n, const t3Dpoint& p) { report_testing::SetPoint(t[static_cast<std::size_t>(n)], p.X, p.Y, p.Z); }

// A symmetric record whose link A-E and spring U-V stand static and solved where given:
// the left static twins stored mirrored as the files keep them, the left solved points at
// negative Y.
TSuspensionGeometryRecord SpringRecord(const t3Dpoint (&s)[4], const t3Dpoint (&c)[4]) {
  TSuspensionGeometryRecord g = report_testing::ModelRecord("Link.gem");
  g.Track_Loaded = g.Track_Unload = 60.0;
  g.Tire_Diameter_Loaded = g.Tire_Diameter_Unload = 24.0;
  g.Rim_Width_Loaded = g.Rim_Width_Unload = 8.0;
  const int numbers[] = {1, 5, 27, 28};
  for (int i = 0; i < 4; ++i) {
    Put(g.Points, numbers[i], s[i]), Put(g.Points, numbers[i] + 100, s[i]);
    Put(g.CurrentPoints, numbers[i], c[i]), Put(g.CurrentPoints, numbers[i] + 100, Pt(c[i].X, -c[i].Y, c[i].Z));
  }
  return g;
}

const t3Dpoint kDesign[4] = {Pt(0, 0, 0), Pt(0, 20, 0), Pt(0, 10, 12), Pt(0, 10, 2)};

}  // namespace

TEST(SpringOnLink, LengthsFollowTheLinkAndTheSpring) {
  const tSpringOnLink s = ComputeSpringOnLink(SpringRecord(kDesign, kDesign), true);
  EXPECT_DOUBLE_EQ(s.Static.Spring, 10.0);
  EXPECT_NEAR(Dist(s.Static.OnLink, Pt(0, 10, 0)), 0.0, 1e-12);
  EXPECT_DOUBLE_EQ(s.Static.Extend, 12.0);
  EXPECT_EQ(s.ChangeSpring, 0.0);
  EXPECT_EQ(s.ChangeExtend, 0.0);
  // A link of no length: the spring acts at its one point.
  const t3Dpoint point[4] = {Pt(0, 4, 1), Pt(0, 4, 1), Pt(0, 10, 12), Pt(0, 10, 2)};
  EXPECT_NEAR(Dist(ComputeSpringOnLink(SpringRecord(point, point), true).Static.OnLink, Pt(0, 4, 1)), 0.0, 1e-12);
}

// The link turned down and the spring compressed: the left side of the symmetric record
// gives the right side's values with Y negated, at rest and moved alike.
TEST(SpringOnLink, TheLeftSideMirrorsTheRight) {
  const t3Dpoint moved[4] = {Pt(0, 0, 0), Pt(0, 19.9, -2), Pt(0, 10, 12), Pt(0, 9.95, 3)};
  for (const auto* current : {&kDesign, &moved}) {
    const TSuspensionGeometryRecord g = SpringRecord(kDesign, *current);
    const tSpringOnLink right = ComputeSpringOnLink(g, true), left = ComputeSpringOnLink(g, false);
    EXPECT_FALSE(left.RightSide);
    for (const auto& [r, l] : {std::pair{&right.Static, &left.Static}, {&right.Current, &left.Current}}) {
      EXPECT_NEAR(l->Spring, r->Spring, 1e-12);
      EXPECT_NEAR(l->Extend, r->Extend, 1e-12);
      EXPECT_NEAR(Dist(l->OnLink, Pt(r->OnLink.X, -r->OnLink.Y, r->OnLink.Z)), 0.0, 1e-12);
      EXPECT_LE(l->V.Y, 0.0);
    }
    EXPECT_NEAR(left.ChangeSpring, right.ChangeSpring, 1e-12);
  }
  const tSpringOnLink moving = ComputeSpringOnLink(SpringRecord(kDesign, moved), true);
  EXPECT_LT(moving.ChangeSpring, 0.0);
  const auto details = SpringOnLinkDetails(SpringRecord(kDesign, moved), moving);
  EXPECT_TRUE(details[0].starts_with("Static points: Link.gem\nLink on chassis ")) << details[0];
  EXPECT_NE(details[1].find("Distances to Spring"), std::string::npos);
}

TEST(DrawSpringOnLink, AtRestTheSolvedLinesCoverTheStaticOnes) {
  platform::ScopedScriptedMessages messages;
  const TSuspensionGeometryRecord g = SpringRecord(kDesign, kDesign);
  for (const bool right : {true, false}) {
    const tSpringOnLink s = ComputeSpringOnLink(g, right);
    platform::RecordingCanvas c(800, 600);
    DrawSpringOnLink(g, s, 100.0, c);
    std::vector<std::string> red, black;
    for (const std::string& call : c.CallsOf("LineTo")) {
      const std::string at = call.substr(0, call.find(" pen="));
      if (call.find("pen=255,0,0/3") != std::string::npos) red.push_back(at);
      if (call.find("pen=0,0,0/3") != std::string::npos) black.push_back(at);
    }
    EXPECT_FALSE(red.empty());
    EXPECT_EQ(red, black);
    EXPECT_THAT(c.Texts(), testing::IsSupersetOf({"Red is the static position", "Black is current dynamic position"}));
  }
  EXPECT_TRUE(messages->Messages().empty());
}
