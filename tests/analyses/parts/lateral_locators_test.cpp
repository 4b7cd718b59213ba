// The Watt's linkage and the Panhard rod: hand-placed levers and rods whose distances,
// fractions and angles follow from their points, the straight-lever estimate against a
// lever turned by hand and against the solver's own linkage, and the drawings.

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "analyses/parts/lateral_locators.h"
#include "platform/recording_canvas.h"
#include "tests/analyses/parts/parts_fixture.h"

using namespace parts_testing;

namespace {

// The full distance in three dimensions, so a shift in X counts as well.
double Dist(const t3Dpoint& a, const t3Dpoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

void Put(tPointTable& t, int n, const t3Dpoint& p) { report_testing::SetPoint(t[static_cast<std::size_t>(n)], p.X, p.Y, p.Z); }

// A linkage standing static at `s` and solved at `c` (P, Q, M right, W right, M left, W left).
TSuspensionGeometryRecord Linkage(const tWattsPoints& s, const tWattsPoints& c) {
  TSuspensionGeometryRecord g;
  g.Suspension_File_Name = "Watts.gem";
  // The order of these numbers must match the order of the points array below: P is 29, Q 30,
  // right M 31, right W 32, left M 75 and left W 76. A swap would place a link end where an arm
  // end belongs.
  const int numbers[] = {29, 30, 31, 32, 75, 76};
  const tWattsPoints* sets[] = {&s, &c};
  // The first pass fills the static table from s, the second the current table from c.
  for (int k = 0; k < 2; ++k) {
    const t3Dpoint points[] = {sets[k]->P, sets[k]->Q, sets[k]->MRight, sets[k]->WRight, sets[k]->MLeft, sets[k]->WLeft};
    for (int i = 0; i < 6; ++i) Put(k == 0 ? g.Points : g.CurrentPoints, numbers[i], points[i]);
  }
  g.Track_Loaded = g.Track_Unload = 60.0;
  g.Tire_Diameter_Loaded = g.Tire_Diameter_Unload = 25.0;
  g.Rim_Width_Loaded = g.Rim_Width_Unload = 8.0;
  g.RightContactPoint = {0.0, 30.0, 0.0}, g.LeftContactPoint = {0.0, -30.0, 0.0};
  return g;
}

// The axis runs along X from 10 to 4 at height 12. The arm ends stand 3.5 above and below it at X
// 7, so the arm line crosses the axis at (7, 0, 12). The two links run out in opposite directions,
// 18 in X and 18 in Y.
const tWattsPoints kLever{Pt(10, 0, 12), Pt(4, 0, 12), Pt(7, 0, 15.5), Pt(25, 18, 15.5), Pt(7, 0, 8.5),
                          Pt(-11, -18, 8.5)};

// p turned by `deg` about the line through C along X, then moved by `shift`.
t3Dpoint Turned(const t3Dpoint& p, const t3Dpoint& C, double deg, const t3Dpoint& shift) {
  // A positive angle carries +Y towards +Z. The shift is added after the turn, so it is not turned
  // with the point.
  const double a = deg * std::numbers::pi / 180.0, y = p.Y - C.Y, z = p.Z - C.Z;
  return Pt(p.X + shift.X, C.Y + y * std::cos(a) - z * std::sin(a) + shift.Y,
            C.Z + y * std::sin(a) + z * std::cos(a) + shift.Z);
}

}  // namespace

TEST(WattsLinkDisplay, ClosestPointsAndLengthsOfAStraightLever) {
  const tWattsLinkDisplay d = WattsLinkDisplay(Linkage(kLever, kLever));
  EXPECT_EQ(d.Type, "Watts on Chassis");
  EXPECT_NEAR(d.MinimumDistance, 0.0, 1e-12);
  EXPECT_NEAR(Dist(d.StaticC, Pt(7, 0, 12)), 0.0, 1e-12);
  // The arm is measured from an end of the axis, 3 along and 3.5 up, which gives 4.610. From the
  // crossing point it would be 3.5.
  EXPECT_NEAR(d.RightArm, std::hypot(3.0, 3.5), 1e-12);
  EXPECT_NEAR(d.RightLink, std::hypot(18.0, 18.0), 1e-12);
  const tWattsEstimate e = WattsEstimate(d);
  ASSERT_TRUE(e.Defined);
  EXPECT_NEAR(e.Fraction, 0.5, 1e-12);
  EXPECT_NEAR(Dist(e.Difference, Pt(0, 0, 0)), 0.0, 1e-12) << "at rest the estimate is the arm end";
  ASSERT_EQ(e.Messages.size(), 2u);
  EXPECT_TRUE(e.Messages[0].starts_with("GeoWattsLink  portionPQ      0.500\nReflect  ")) << e.Messages[0];
  EXPECT_TRUE(e.Messages[1].starts_with("GeoWattsLink  verify DynamicML\nDynamicML")) << e.Messages[1];
}

TEST(WattsEstimate, FollowsALeverTurnedAboutAMovedAxis) {
  const t3Dpoint shift = Pt(0.3, 1.5, -0.8), C = Pt(7, 0, 12);
  tWattsPoints c = kLever;
  // P and Q lie on the line of the turn, so the shift alone moves them, while the arm ends turn
  // and shift. The W points stay as they were. The left arm end placed here is the answer the
  // estimate has to reach.
  for (t3Dpoint* p : {&c.P, &c.Q, &c.MRight, &c.MLeft}) *p = Turned(*p, C, 20.0, shift);
  const tWattsEstimate e = WattsEstimate(WattsLinkDisplay(Linkage(kLever, c)));
  ASSERT_TRUE(e.Defined);
  EXPECT_LT(Dist(e.Opposite, c.MLeft), 1e-9);
}

TEST(WattsEstimate, TakesItsFractionAlongTheAxisMajorCoordinate) {
  // A lever whose arm line passes 0.5 beside the axis.
  tWattsPoints offset = kLever;
  // Both arm ends move to Y 0.5, so the arm line stays upright and passes the axis at that
  // distance instead of crossing it.
  offset.MRight.Y = offset.MLeft.Y = 0.5;
  EXPECT_NEAR(WattsLinkDisplay(Linkage(offset, offset)).MinimumDistance, 0.5, 1e-12);
  // An upright axis: X gives no fraction, Z does.
  const tWattsPoints upright{Pt(7, 0, 16), Pt(7, 0, 8), Pt(7, 5, 11), Pt(7, 20, 11), Pt(7, -5, 11), Pt(7, -20, 11)};
  // The fraction is counted from Q: the arm line meets the axis at Z 11, and (11 - 8) / (16 - 8) =
  // 0.375. From P it would be 0.625. P and Q share X 7, so a fraction taken in X would divide zero
  // by zero.
  const tWattsEstimate e = WattsEstimate(WattsLinkDisplay(Linkage(upright, upright)));
  ASSERT_TRUE(e.Defined);
  EXPECT_NEAR(e.Fraction, 0.375, 1e-12);
}

TEST(WattsEstimate, IsNotDefinedWithoutAnAxisOrAnArm) {
  tWattsPoints point = kLever;
  // With P and Q in one place the axis has no direction.
  point.Q = point.P = Pt(7, 0, 12);
  tWattsPoints onAxis = kLever;
  // Here the axis is sound, but the right arm end sits on it, so there is no arm to carry over to
  // the other side.
  onAxis.MRight = Pt(7, 0, 12);
  for (const tWattsPoints& s : {point, onAxis}) {
    const tWattsEstimate e = WattsEstimate(WattsLinkDisplay(Linkage(s, s)));
    EXPECT_FALSE(e.Defined);
    ASSERT_EQ(e.Messages.size(), 1u);
    EXPECT_THAT(e.Messages[0], testing::HasSubstr("not defined"));
    EXPECT_EQ(e.Messages[0].find("nan"), std::string::npos);
  }
}

TEST(LocatorLabelText, CutsLongNumbersToEightCharacters) {
  // The number is written with three decimals and padded to eight characters.
  EXPECT_EQ(LocatorLabelText(12.5), "  12.500");
  // The text is cut, not rounded: 12345.678 has nine characters and loses its last, where rounding
  // would give 12345.68.
  EXPECT_EQ(LocatorLabelText(12345.678), "12345.67");
  EXPECT_EQ(LocatorLabelText(-1000.5), "-1000.50");
}

// The solver's Watt's linkage is a straight bar: the estimate lands on the solved left arm
// end, and the arm line still crosses the pivot axis.
TEST(WattsEstimate, AgreesWithTheSolversLinkage) {
  const struct {
    const char *file, *folder;
  } files[] = {{"watts_link_rear.gem", nullptr}, {"WattsChassisDemo.gem", "samples"}};
  for (const auto& f : files) {
    for (const double roll : {0.0, 1.0}) {
      SCOPED_TRACE(testing::Message() << f.file << " roll " << roll);
      tSolvedTestCar car(f.file, f.folder ? Samples() : TestCars());
      // The run without roll gets a ride of 1 on both sides and the run with roll gets none, so
      // neither leaves the car at rest.
      car.Compute(roll == 0.0 ? 1.0 : 0.0, roll == 0.0 ? 1.0 : 0.0, roll);
      const tWattsLinkDisplay d = WattsLinkDisplay(car.g());
      EXPECT_NEAR(d.MinimumDistance, 0.0, 1e-6);
      const tWattsEstimate e = WattsEstimate(d);
      ASSERT_TRUE(e.Defined);
      // If nothing had moved, the estimate would match the static arm end and prove little.
      EXPECT_GT(Dist(d.Current.MLeft, d.Static.MLeft), 1e-3) << "the linkage moved";
      EXPECT_LT(Dist(e.Opposite, d.Current.MLeft), 1e-6);
    }
  }
}

TEST(DrawWattsLink, DrawsStaticAndSolvedInEitherViewOrOnlyTheFrame) {
  tWattsPoints moved = kLever;
  // The axis and arm ends turn by 10 degrees and shift by 1 in Y, while the link ends W stay, so
  // the red linkage differs from the black one.
  for (t3Dpoint* p : {&moved.P, &moved.Q, &moved.MRight, &moved.MLeft}) *p = Turned(*p, Pt(7, 0, 12), 10.0, Pt(0, 1, 0));
  TSuspensionGeometryRecord g = Linkage(kLever, moved);
  const tWattsLinkDisplay d = WattsLinkDisplay(g);
  const auto width3 = [](const platform::RecordingCanvas& c, const char* color) {
    int n = 0;
    for (const std::string& call : c.CallsOf("LineTo")) n += call.find(std::string("pen=") + color + "/3") != std::string::npos;
    return n;
  };
  for (const bool plan : {false, true}) {
    platform::RecordingCanvas c(600, 300);
    DrawWattsLink(g, d, plan, c);
    EXPECT_EQ(c.Texts().front(), plan ? "Plan view" : "Rear view");
    // Each state has the same seven wide strokes in both views, black for static and red for
    // solved.
    EXPECT_EQ(width3(c, "0,0,0"), 7);
    EXPECT_EQ(width3(c, "255,0,0"), 7);
  }
  // The display d is kept; the tire diameter is read from the record when drawing, and at zero the
  // linkage has no scale and is left out.
  g.Tire_Diameter_Loaded = 0.0;
  platform::RecordingCanvas frame(600, 300);
  DrawWattsLink(g, d, false, frame);
  EXPECT_EQ(frame.CallsOf("LineTo").size(), 2u) << "the dotted axes only";
  EXPECT_TRUE(frame.CallsOf("Polyline").empty());
}

TEST(PanhardDisplay, AngleTellsWhichWayTheRodRuns) {
  const struct {
    t3Dpoint I, J;
    double angle;
  } rods[] = {
      {Pt(4, -20, 12), Pt(4, 20, 12), 180.0},
      {Pt(4, -20, 12), Pt(4, 20, 10), 177.137595},
      {Pt(4, 20, 12), Pt(4, -20, 10), 2.862405},
  };
  for (const auto& rod : rods) {
    TSuspensionGeometryRecord g;
    Put(g.Points, 72, rod.I), Put(g.Points, 71, rod.J);
    // The same points go into both tables, so the two angles must be equal to the last bit.
    Put(g.CurrentPoints, 72, rod.I), Put(g.CurrentPoints, 71, rod.J);
    const tPanhardDisplay d = PanhardDisplay(g);
    EXPECT_NEAR(d.StaticAngle, rod.angle, 1e-6);
    EXPECT_EQ(d.DynamicAngle, d.StaticAngle);
  }
}

TEST(DrawPanhard, AtRestTheSolvedRodCoversTheStaticOne) {
  for (const double ride : {0.0, 1.0}) {
    SCOPED_TRACE(ride);
    tSolvedTestCar car("four_link_panhard_rear.gem");
    car.Compute(ride, ride);
    const tPanhardDisplay d = PanhardDisplay(car.g());
    platform::RecordingCanvas c(600, 300);
    DrawPanhard(car.g(), d, c);
    std::vector<std::string> black, red;
    for (const std::string& call : c.CallsOf("LineTo")) {
      // The pen is cut off because the two rods differ in colour; what remains is the coordinates,
      // which can be compared as text.
      const std::string at = call.substr(0, call.find(" pen="));
      if (call.find("pen=0,0,0/3") != std::string::npos) black.push_back(at);
      if (call.find("pen=255,0,0/3") != std::string::npos) red.push_back(at);
    }
    // Exactly one stroke of each colour has to be there, since two empty lists would also compare
    // equal at rest.
    ASSERT_EQ(black.size(), 1u);
    ASSERT_EQ(red.size(), 1u);
    if (ride == 0.0) {
      EXPECT_NEAR(d.DynamicAngle, d.StaticAngle, 1e-9);
      EXPECT_EQ(red, black);
    } else {
      EXPECT_NE(d.DynamicAngle, d.StaticAngle);
    }
    EXPECT_THAT(c.Texts(), testing::Contains("Rear view"));
  }
}
