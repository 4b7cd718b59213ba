// A spring, shock, data pot or bar mounted on a link: where the mount lies along the link
// and how far the element travels, on hand-made links and on the solved test car.

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "analyses/front/link_analysis.h"
#include "geometry/geometry_record.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/tables/reports/report_fixtures.h"

namespace {

using ::testing::IsEmpty;

tGeoPoint G(double x, double y, double z) { return {x, y, z}; }
double Distance(const t3Dpoint& a, const t3Dpoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

// A lower link A (1) to B (2) along Y with the spring's chassis point (27) above it; the
// file keeps the left side's design points as the right side's, the solver puts them at -Y.
// The solved position is the design one unless a test moves it.
TSuspensionGeometryRecord HandMadeLink() {
  TSuspensionGeometryRecord g;
  for (const int side : {0, 100}) {
    const double y = side ? -1.0 : 1.0;
    g.Points[1 + side] = G(0, 10, 5), g.Points[2 + side] = G(0, 20, 5), g.Points[27 + side] = G(0, 14, 15);
    g.CurrentPoints[1 + side] = G(0, 10 * y, 5), g.CurrentPoints[2 + side] = G(0, 20 * y, 5);
    g.CurrentPoints[27 + side] = G(0, 14 * y, 15);
  }
  return g;
}
const tLinkChoice kAtoB{"&1 A to B", 1, 2, 'A', 'B'};

}  // namespace

TEST(LinkAnalysis, TheMountLiesWhereTheLinkageFallsAlongTheLinkBeforeWithinOrBeyondIt) {
  const TSuspensionGeometryRecord g = HandMadeLink();
  struct Case {
    t3Dpoint linkage;
    double pct, dist;
  } const cases[] = {
      {{0, 14, 5, 0}, 40.0, 0.0},    // on the link: the foot is the point itself
      {{0, 25, 7, 0}, 150.0, 2.0},   // beyond the second point
      {{0, 5, 4, 0}, -50.0, 1.0},    // before the first point: a negative share
      {{3, 12, 5, 0}, 20.0, 3.0},    // beside it
  };
  for (const Case& c : cases) {
    const tLinkAnalysis a = AnalyseLink(g, kAtoB, tLinkElement::Spring, false, c.linkage);
    EXPECT_NEAR(a.Pct, c.pct, 1e-9);
    EXPECT_NEAR(a.StaticDist, c.dist, 1e-9);
    EXPECT_NEAR(Distance(a.F, {0, 10 + c.pct / 10.0, 5, 0}), 0.0, 1e-9);
    EXPECT_NEAR(a.StaticLength, Distance(a.P3s, a.F), 1e-12);
    // Unmoved: the element keeps its length.
    EXPECT_NEAR(a.Difference, 0.0, 1e-12);
    EXPECT_NEAR(Distance(a.Pd, a.F), 0.0, 1e-12);
  }
}

TEST(LinkAnalysis, AMountIsCarriedWithTheLinkTurnedAboutItsFirstPoint) {
  TSuspensionGeometryRecord g = HandMadeLink();
  const double turn = 10.0 * std::numbers::pi / 180.0;
  // B turned 10 degrees upward about A in the lateral plane.
  g.CurrentPoints[2] = G(0, 10 + 10 * std::cos(turn), 5 + 10 * std::sin(turn));
  for (const double along : {-5.0, 4.0, 13.0}) {  // before, within and beyond
    const tLinkAnalysis a = AnalyseLink(g, kAtoB, tLinkElement::Spring, false, {0, 10 + along, 5, 0});
    const t3Dpoint turned{0, 10 + along * std::cos(turn), 5 + along * std::sin(turn), 0};
    EXPECT_NEAR(Distance(a.Pd, turned), 0.0, 1e-9) << along;
    EXPECT_NEAR(a.Difference, Distance(a.P3d, turned) - Distance(a.P3s, a.F), 1e-12);
  }
}

TEST(LinkAnalysis, ALinkWithoutLengthOrACornerThatDidNotCloseHasNoTravel) {
  TSuspensionGeometryRecord g = HandMadeLink();
  g.Points[2] = g.Points[1];
  const tLinkAnalysis a = AnalyseLink(g, kAtoB, tLinkElement::Spring, false, {0, 14, 5, 0});
  EXPECT_EQ(a.Pct, -99.0);
  EXPECT_FALSE(a.Carried);
  EXPECT_EQ(a.DynLength, -99.0);
  EXPECT_EQ(a.Difference, -99.0);
  EXPECT_TRUE(std::isfinite(a.StaticLength));
}

TEST(LinkAnalysis, TheLeftSideMirrorsItsStaticPointsOntoItsSolvedOnes) {
  const TSuspensionGeometryRecord g = HandMadeLink();
  const tLinkAnalysis right = AnalyseLink(g, kAtoB, tLinkElement::Spring, false, {0, 14, 5, 0});
  const tLinkAnalysis left = AnalyseLink(g, kAtoB, tLinkElement::Spring, true, {0, -14, 5, 0});
  EXPECT_EQ(left.P1s.Y, -10.0);
  EXPECT_EQ(left.P1d.Y, -10.0);
  EXPECT_NEAR(left.Pct, right.Pct, 1e-12);
  EXPECT_NEAR(left.StaticLength, right.StaticLength, 1e-12);
  EXPECT_NEAR(left.Difference, 0.0, 1e-12);
  EXPECT_EQ(DefaultLinkagePoint(g, true).Y, -g.Points[128].Y);
}

TEST(LinkAnalysis, TheLinksAreTheSuspensionsOwn) {
  TSuspensionGeometryRecord g;
  const auto letters = [&] {
    std::string s;
    for (const tLinkChoice& c : LinkChoices(g)) s += std::string(1, c.FirstLetter) + c.SecondLetter + " ";
    return s;
  };
  EXPECT_EQ(letters(), "AB CB DE FE TS ");
  g.FiveLink_Type = true;
  EXPECT_EQ(letters(), "AB CP DE FQ TS ");
  EXPECT_EQ(LinkChoices(g)[1].Second, 73);
  EXPECT_EQ(LinkChoices(g)[3].Second, 74);
  g.FiveLink_Type = false, g.RearAxle_Type = true;
  EXPECT_EQ(letters(), "AE TS ");
}

// The solved test car at its design position: every link and element keeps its length, and
// the drawing shows the static link and the moved one where the view maps them.
TEST(LinkAnalysis, OnTheTestCarAtItsDesignPositionNoElementTravels) {
  report_testing::tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  platform::ScopedScriptedMessages messages;
  const TSuspensionGeometryRecord& g = car.g();
  for (const tLinkChoice& link : LinkChoices(g)) {
    for (int e = 0; e < 4; ++e) {
      for (const bool left : {false, true}) {
        const tLinkAnalysis a =
            AnalyseLink(g, link, static_cast<tLinkElement>(e), left, DefaultLinkagePoint(g, left));
        EXPECT_TRUE(a.Closed);
        EXPECT_NEAR(a.Difference, 0.0, 1e-6) << link.Caption << " " << e << " " << left;
      }
    }
  }
  for (int v = 0; v < 4; ++v) {
    platform::RecordingCanvas canvas(600, 400);
    const tLinkAnalysis a = AnalyseLink(g, LinkChoices(g)[0], tLinkElement::Spring, false, DefaultLinkagePoint(g, false));
    DrawLink(a, static_cast<tLinkView>(v), 100.0, false, false, "car.gem", "Static", canvas);
    int red = 0;
    for (const std::string& call : canvas.CallsOf("LineTo")) red += call.find("pen=255,0,0/3") != std::string::npos;
    EXPECT_GE(red, 2) << v;  // the moved link and element
  }
  EXPECT_THAT(messages->Messages(), IsEmpty());
}
