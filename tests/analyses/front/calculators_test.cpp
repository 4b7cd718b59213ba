// The calculators beside the car on hand-worked cases: wheel values from the hub points
// and back, the line through two points, the centre of gravity from corner weights, and
// the angles of three points with the triangle in its own frame.

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "analyses/front/axis_calculator.h"
#include "analyses/front/cg_calculation.h"
#include "analyses/front/hub_centre.h"
#include "analyses/front/point_lists.h"
#include "analyses/front/triangle_angles.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/point_names.h"
#include "platform/scripted_messages.h"
#include "suspension/solved_values.h"
#include "tests/tables/reports/report_fixtures.h"

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The fourth member of the point is set to zero, so the cases below need to spell out only X, Y
// and Z.
t3Dpoint Pt(double x, double y, double z) { return {x, y, z, 0}; }
constexpr double kD2R = std::numbers::pi / 180.0;

// Fills the three points and a toe-span length of 60 first and computes last, because the
// computation works from the points already stored. A caller that moves H, K or N afterwards has
// to call ComputeFromPoints again. newSteer picks the definition of toe: over the whole axis when
// false, over its plan spread when true.
tHubCentre Corner(const t3Dpoint& h, const t3Dpoint& k, const t3Dpoint& n, bool newSteer) {
  tHubCentre hub;
  hub.H = h, hub.K = k, hub.N = n;
  hub.ToeSpanLength = 60.0;
  hub.ComputeFromPoints(newSteer);
  return hub;
}

}  // namespace

TEST(HubCentre, WheelValuesFromThePoints) {
  platform::ScopedScriptedMessages messages;
  const t3Dpoint h = Pt(0, 30, 10);
  const double a = 2 * kD2R, b = 1 * kD2R;
  // K lies exactly 5 from H, turned by a in plan and raised by b. The rise gives a camber of
  // -asin(5 sin b / 5) = -1 degree. The toe over the plan spread is 2 degrees, since cos b
  // cancels. Over the whole axis it is asin(sin 2° × cos 1°) = 1.99970 degrees.
  const t3Dpoint tilted = Pt(-5 * std::sin(a) * std::cos(b), 30 + 5 * std::cos(a) * std::cos(b), 10 + 5 * std::sin(b));
  struct Case {
    const char* name;
    t3Dpoint k;
    bool newSteer;
    double camber, toe;
  } const cases[] = {
      {"level", Pt(0, 35, 10), false, 0.0, 0.0},
      {"toe over the axis", tilted, false, -1.0, 1.99970},
      {"toe over the plan spread", tilted, true, -1.0, 2.0},
  };
  for (const Case& c : cases) {
    // The contact N lies 10 below the hub at z = 0, which gives radius 10, diameter 20 and rollout
    // 2π × 10 = 62.832. The 30 to the side doubles to a track of 60. Tilting K must not change any
    // of these.
    const tHubCentre hub = Corner(h, c.k, Pt(0, 30, 0), c.newSteer);
    const tHubWheelValues v = hub.Values();
    EXPECT_NEAR(v.Camber, c.camber, 1e-9) << c.name;
    // The expected toe is written to five decimals, hence this tolerance. It is still far tighter
    // than the 0.0003 degrees between the two definitions of toe, so mixing them up would fail.
    EXPECT_NEAR(v.Toe, c.toe, 5e-6) << c.name;
    EXPECT_NEAR(v.Radius, 10.0, 1e-12) << c.name;
    EXPECT_NEAR(v.Diameter, 20.0, 1e-12) << c.name;
    EXPECT_NEAR(v.Rollout, 62.832, 5e-4) << c.name;
    EXPECT_NEAR(v.Track, 60.0, 1e-12) << c.name;
  }
  EXPECT_THAT(messages->Messages(), IsEmpty());
}

TEST(HubCentre, TypedWheelValuesRebuildPointsThatReadBackTheSame) {
  platform::ScopedScriptedMessages messages;
  for (const bool newSteer : {false, true}) {
    tHubCentre hub = Corner(Pt(0, 27, 11), Pt(0, 32, 11), Pt(0, 27.75, 0), newSteer);
    // The typed angles are only fields until a setter has worked them into the points. Calling
    // ComputeFromPoints straight after this line would overwrite them with the angles of the old
    // points.
    hub.Camber = -1.5, hub.Toe = 0.75;
    hub.SetRadius(22.7 / 2, newSteer);
    hub.SetTrack(55.5, newSteer);
    // Derives the angles from the rebuilt points again, so the checks below test the points and
    // not merely the typed fields.
    hub.ComputeFromPoints(newSteer);
    const tHubWheelValues v = hub.Values();
    EXPECT_NEAR(v.Camber, -1.5, 1e-9) << newSteer;
    EXPECT_NEAR(v.Toe, 0.75, 1e-9) << newSteer;
    EXPECT_NEAR(v.Diameter, 22.7, 1e-9) << newSteer;
    EXPECT_NEAR(v.Track, 55.5, 1e-9) << newSteer;
    // The contact must stay exactly on z = 0 through the rebuild, hence a comparison without
    // tolerance.
    EXPECT_EQ(hub.N.Z, 0.0);
  }
  // Toe and its span over the toe-span length, and the tire size by its rollout.
  tHubCentre hub = Corner(Pt(0, 30, 10), Pt(0, 35, 10), Pt(0, 30, 0), false);
  hub.Toe = 1.0;
  // One degree over a length of 60 gives 60 × 0.01745 = 1.047. Sine and tangent agree within this
  // tolerance.
  EXPECT_NEAR(hub.Values().ToeSpan, 1.047, 5e-4);
  ASSERT_TRUE(hub.SetToeSpan(hub.Values().ToeSpan, false));
  EXPECT_NEAR(hub.Toe, 1.0, 1e-12);
  // The radius is the rollout divided by 2π. A rollout of 2π therefore gives radius 1 and diameter
  // 2.
  ASSERT_TRUE(hub.SetRadius(2 * std::numbers::pi / (2 * std::numbers::pi), false));
  EXPECT_NEAR(hub.Values().Radius, 1.0, 1e-12);
  EXPECT_NEAR(hub.Values().Diameter, 2.0, 1e-12);
  // No span without a span length, no tire of no size.
  hub.ToeSpanLength = 0.0;
  // Turning a span back into an angle needs a length to divide by. With a length of zero the
  // setter returns false and posts no message, so the caller has to look at the result.
  EXPECT_FALSE(hub.SetToeSpan(1.0, false));
  EXPECT_FALSE(hub.SetRadius(0.0, false));
  EXPECT_THAT(messages->Messages(), IsEmpty());
}

TEST(HubCentre, AnAxisOfNoLengthIsSaidOnceWhileItLasts) {
  platform::ScopedScriptedMessages messages;
  // Corner already computes once, so with the two calls below the fault is met three times in a
  // row. The count of two messages shows that the repeats add nothing.
  tHubCentre hub = Corner(Pt(0, 30, 10), Pt(0, 30, 10), Pt(0, 30, 0), false);
  hub.ComputeFromPoints(false);
  hub.ComputeFromPoints(false);
  ASSERT_THAT(messages->Messages(), SizeIs(2));
  EXPECT_THAT(messages->Messages()[0], HasSubstr("There is a problem with Dist_HK2=0"));
  EXPECT_THAT(messages->Messages()[1], HasSubstr("O_Suspen  GetSuspension problem with Extend=0"));
  // With no axis direction to measure, both angles come out as plain zero and not as the -99 used
  // for an undefined toe.
  EXPECT_EQ(hub.Camber, 0.0);
  EXPECT_EQ(hub.Toe, 0.0);
  // Straight above the hub: the plan spread is nil, so the toe over it is not defined.
  hub.K = Pt(0, 30, 15);
  hub.ComputeFromPoints(true);
  EXPECT_EQ(hub.Toe, -99.0);
  // Camber is taken over the full axis, which is still 5 long, so it stays defined here: -asin(5 /
  // 5) = -90 degrees.
  EXPECT_NEAR(hub.Camber, -90.0, 1e-9);
  // Apart again, and back: said again.
  hub.K = Pt(0, 35, 10);
  hub.ComputeFromPoints(false);
  hub.K = hub.H;
  hub.ComputeFromPoints(false);
  // Three more lines than at the first count, added over the vertical axis and the second
  // collapse. The good position in between is what lets the same fault be reported again.
  EXPECT_THAT(messages->Messages(), SizeIs(5));
}

TEST(HubCentre, TheTestCarReadsBackItsFileValues) {
  report_testing::tSolvedTestCar car;
  for (const bool left : {false, true}) {
    tHubCentre hub;
    hub.LoadSide(car.g(), left, false);
    const tHubWheelValues v = hub.Values();
    // The file keeps its points to three decimals: 0.0005 over the 5-inch axis is 0.006 degrees.
    EXPECT_NEAR(v.Camber, -0.5, 0.01) << left;
    EXPECT_NEAR(v.Toe, 0.0, 0.01) << left;
    EXPECT_NEAR(v.Diameter, 22.7, 0.002) << left;
    // Half of 55.5 is 27.75, which three decimals hold in full. The track therefore gets a much
    // tighter tolerance than the angles.
    EXPECT_NEAR(v.Track, 55.5, 1e-9) << left;
    EXPECT_EQ(hub.TireWidth, 6.0);
  }
  EXPECT_THAT(car.script->Messages(), IsEmpty());
}

TEST(AxisCalculator, InterpolatesAlongTheLineForEachKnownAxis) {
  platform::ScopedScriptedMessages messages;
  tAxisCalculator axis;
  // The starting line runs one unit along each axis, so its length is √3 = 1.732 and its slopes
  // are 1. The starting known value lies halfway, which puts point 3 at 0.5.
  axis.Start();
  axis.Recompute(400, 300);
  EXPECT_TRUE(axis.Valid);
  EXPECT_NEAR(axis.P3.X, 0.5, 1e-12);
  EXPECT_NEAR(axis.P3.Y, 0.5, 1e-12);
  EXPECT_NEAR(axis.Slope.X, 1.0, 1e-12);
  EXPECT_NEAR(axis.Slope.Y, 1.0, 1e-12);
  EXPECT_NEAR(axis.Distance(), 1.732, 5e-4);
  struct Case {
    tKnownAxis mode;
    double given;
  } const cases[] = {{tKnownAxis::X, 5.0}, {tKnownAxis::Y, 1.0}, {tKnownAxis::Z, 2.0}, {tKnownAxis::YPlan, 1.0}};
  // Each known value marks the middle of the line from (0, 0, 0) to (10, 2, 4): 5 of 10 in X, 1 of
  // 2 in Y, 2 of 4 in Z. All modes must therefore find (5, 1, 2). The length is √(100 + 4 + 16) =
  // 10.954.
  for (const Case& c : cases) {
    // P3 is cleared on each pass, so that a result left by the previous mode cannot satisfy the
    // checks.
    axis.P1 = Pt(0, 0, 0), axis.P2 = Pt(10, 2, 4), axis.P3 = Pt(0, 0, 0);
    axis.Mode = c.mode;
    axis.SetGiven(c.given);
    axis.Recompute(400, 300);
    ASSERT_TRUE(axis.Valid);
    EXPECT_NEAR(axis.P3.X, 5.0, 1e-12);
    EXPECT_NEAR(axis.P3.Y, 1.0, 1e-12);
    EXPECT_NEAR(axis.P3.Z, 2.0, 1e-12);
    EXPECT_NEAR(axis.Distance(), 10.954, 5e-4);
    // The click on point 3's pixel gives its coordinate back.
    const platform::CanvasPoint at = axis.PixelOf(axis.P3, 400, 300);
    // One pixel in the units of the geometry is the most that the trip through the canvas may
    // lose. Both conversions get the same canvas size as Recompute, because the scale belongs to
    // that size.
    EXPECT_NEAR(axis.GivenAtPixel(at.x, at.y, 400, 300), c.given, 1.0 / axis.Frame.Scale);
  }
  axis.Mode = tKnownAxis::X;
  axis.Recompute(400, 300);
  // Slopes are taken per unit of the known axis. With X known they are 2 / 10 = 0.2 for Y and 4 /
  // 10 = 0.4 for Z.
  EXPECT_NEAR(axis.Slope.Y, 0.2, 1e-12);
  EXPECT_NEAR(axis.Slope.Z, 0.4, 1e-12);
  EXPECT_THAT(messages->Messages(), IsEmpty());
}

TEST(AxisCalculator, ALineAcrossTheKnownAxisAndAFarPointAreSaidOnce) {
  platform::ScopedScriptedMessages messages;
  tAxisCalculator axis;
  axis.Start();
  // Both ends have X = 3, so a known X cannot pick out a place on the line, and the interpolation
  // would divide by a difference of zero.
  axis.P1 = Pt(3, 0, 0), axis.P2 = Pt(3, 2, 4);
  axis.Mode = tKnownAxis::X;
  axis.Recompute(400, 300);
  axis.Recompute(400, 300);
  EXPECT_FALSE(axis.Valid);
  EXPECT_FALSE(axis.Drawable);
  ASSERT_THAT(messages->Messages(), SizeIs(1));
  EXPECT_EQ(messages->Messages()[0],
            "The X-axis values are identical at      3.000\nChange the View to a different position.");
  axis.Start();
  // 100 is far outside the line and is reported. 101 is still outside and stays quiet, 0.5 is
  // inside and ends that state, and the second 100 is reported again. With the message from above
  // that makes three.
  for (const double z : {100.0, 101.0, 0.5, 100.0}) {
    axis.SetGiven(z);
    axis.Recompute(400, 300);
  }
  ASSERT_THAT(messages->Messages(), SizeIs(3));
  EXPECT_THAT(messages->Messages()[1], HasSubstr("The Interpolation point is well beyond the range"));
}

TEST(AxisCalculator, TheAxisListRefusesWhatTheCarDoesNotHave) {
  platform::ScopedScriptedMessages messages;
  // The cases keep bare pointers into this string, so it has to stay alive and unchanged for as
  // long as the table is in use.
  const std::string geometry = std::string(ZARIRIZ_TEST_DATA) + "/geometry";
  // item is an index into AxisItems, and an empty refusal means that the axis suits the car. The
  // answer depends on both: item 4 is accepted for the double A-arm front but refused for
  // DragDemo. Item 11 covers a number with no axis defined for it.
  struct Case {
    const char* folder;
    const char* file;
    int item;
    const char* refusal;
  } const cases[] = {
      {geometry.c_str(), "double_aarm_front.gem", 0, ""},
      {geometry.c_str(), "double_aarm_front.gem", 3, ""},
      {geometry.c_str(), "double_aarm_front.gem", 4, ""},
      {geometry.c_str(), "double_aarm_front.gem", 5, "This suspension does not have a Draglink Steering."},
      {geometry.c_str(), "double_aarm_front.gem", 8, "This suspension does not have a Bell-Crank pivot."},
      {geometry.c_str(), "double_aarm_front.gem", 10, "Only Rearaxle suspensions have Watts links."},
      {geometry.c_str(), "double_aarm_front.gem", 11,
       "GeoAxisCalculator Axis ComboBox undefined Item number 11"},
      {geometry.c_str(), "macpherson_front.gem", 2,
       "MacPherson Strut suspensions do not have Upper A-arms."},
      {geometry.c_str(), "macpherson_front.gem", 1, ""},
      {ZARIRIZ_SAMPLES_SOURCE, "DragDemo.gem", 4, "Draglink suspensions do not have a Steering Rack."},
      {ZARIRIZ_SAMPLES_SOURCE, "DragDemo.gem", 6, ""},
      {geometry.c_str(), "four_link_panhard_rear.gem", 1, "Rearaxle suspensions do not have A-arms."},
      {geometry.c_str(), "four_link_panhard_rear.gem", 2, "Rearaxle suspensions do not have A-arms."},
      {geometry.c_str(), "four_link_panhard_rear.gem", 4,
       "Rearaxle suspensions do not have Steering Rack."},
      {geometry.c_str(), "four_link_panhard_rear.gem", 7,
       "Rearaxle suspensions do not have Draglink Steering."},
      {geometry.c_str(), "four_link_panhard_rear.gem", 9,
       "Rearaxle suspensions do not have Bell-Crank pivots."},
      {geometry.c_str(), "four_link_panhard_rear.gem", 10, "This suspension does not have a Watts link."},
      {geometry.c_str(), "watts_link_rear.gem", 10, ""},
  };
  for (const Case& c : cases) {
    report_testing::tSolvedTestCar car(c.file, c.folder);
    EXPECT_EQ(AxisRefusal(c.item, car.g()), c.refusal) << c.file << " " << c.item;
    // A refused item says so once and keeps the points; a suiting one takes its pair.
    tAxisCalculator axis;
    axis.Start();
    const bool chosen = axis.ChooseAxis(c.item, car.g());
    // A zero first character means an empty refusal text, so the choice must succeed exactly when
    // AxisRefusal has nothing to say.
    EXPECT_EQ(chosen, *c.refusal == 0) << c.file << " " << c.item;
    // The AxisRefusal call above ran against the same script, so asking and choosing together may
    // post only one line.
    EXPECT_THAT(car.script->Messages(), SizeIs(chosen ? 0 : 1)) << c.file << " " << c.item;
    if (chosen) {
      EXPECT_EQ(axis.PointTwo, AxisItems()[static_cast<std::size_t>(c.item)].Two);
    } else {
      // 1.0 is the X that Start gave the second point, so a refused choice has left it alone.
      EXPECT_EQ(axis.P2.X, 1.0);
    }
  }
}

TEST(AxisCalculator, LeftPointsAreMirroredOnRequestAndListedByNumber) {
  report_testing::tSolvedTestCar car;
  tAxisCalculator axis;
  axis.Start();
  // Left points carry the number of their right counterpart plus 100. DefinePoint(0, ...) fills P1
  // from PointOne, and index 1 fills P2 from PointTwo.
  axis.PointOne = 101;
  axis.DefinePoint(0, car.g());
  EXPECT_GT(axis.P1.Y, 0.0) << "as stored";
  axis.MirrorLeft = true;
  // The point has to be defined again after the switch, since this is the step that copies the
  // coordinates and turns the sign of Y.
  axis.DefinePoint(0, car.g());
  EXPECT_EQ(axis.P1.Y, -car.g().Points[101].Y);
  const auto list = UsedPointList(car.g());
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.front().Number, 0);
  for (const auto& entry : list) EXPECT_TRUE(car.unit.IsPointUsed(entry.Number)) << entry.Text;
  // Points 0 and 100 show their description straight after the number, while 5 and 105 get the
  // side word in between.
  EXPECT_THAT(PointListText(0), ::testing::StartsWith("0 " + GetPointDescription(0)));
  EXPECT_THAT(PointListText(100), ::testing::StartsWith("100 " + GetPointDescription(100)));
  EXPECT_THAT(PointListText(5), ::testing::StartsWith("5 Right "));
  EXPECT_THAT(PointListText(105), ::testing::StartsWith("105 Left "));
  // A pick is read from the number at the start of the text, and what follows is ignored. 200
  // still counts as a point and 250 is beyond the range. A negative number is treated like text
  // without a leading number.
  struct Pick {
    const char* text;
    tPointPick kind;
    int number;
  } const picks[] = {{"12 Right Point", tPointPick::Point, 12}, {"200", tPointPick::Point, 200},
                     {"250 x", tPointPick::Beyond, 250},    {"x 12", tPointPick::NotANumber, -1},
                     {"-3 x", tPointPick::NotANumber, -3},   {"", tPointPick::NotANumber, -1}};
  for (const Pick& p : picks) {
    EXPECT_EQ(ReadPointPick(p.text).Kind, p.kind) << p.text;
    if (p.kind != tPointPick::NotANumber) {
      EXPECT_EQ(ReadPointPick(p.text).Number, p.number) << p.text;
    }
  }
}

TEST(AxisCalculator, ADynamicPointOfACornerThatDidNotCloseIsNAAndSaidOnce) {
  // At steer 5 the test car's left tie rod cannot reach: its left corner stays open.
  report_testing::tSolvedTestCar car;
  car.Compute(0.0, 0.0, 0.0, 5.0);
  // Taken after Compute, so that it describes the position at steer 5. The argument of Closed is
  // true for the right corner and false for the left.
  const tSolvedPosition solved(car.g());
  ASSERT_TRUE(solved.Closed(true));
  ASSERT_FALSE(solved.Closed(false));
  // Set up after the car is solved, so messages from loading and solving stay out of the count
  // below.
  platform::ScopedScriptedMessages messages;
  tAxisCalculator axis;
  axis.Start();
  axis.DynamicPoints = true;
  // A side of 0 gives the right points 2 and 5, and 100 gives the left points 102 and 105. Both
  // ends are defined again, because changing the numbers alone does not move P1 and P2.
  const auto kingpin = [&](int side) {
    axis.PointOne = 2 + side, axis.PointTwo = 5 + side;  // the ball joints B and E
    axis.DefinePoint(0, car.g());
    axis.DefinePoint(1, car.g());
  };
  kingpin(0);
  axis.Recompute(400, 300);
  EXPECT_TRUE(axis.Valid);
  EXPECT_EQ(axis.P1.X, solved.Point(2)->X);
  kingpin(100);
  // Both ends are open and the line is recomputed three times, yet the corner may be reported only
  // once.
  for (int k = 0; k < 3; ++k) axis.Recompute(400, 300);
  EXPECT_FALSE(axis.Valid);
  EXPECT_FALSE(axis.Drawable);
  EXPECT_TRUE(axis.EndOpen(0) && axis.EndOpen(1));
  EXPECT_THAT(messages->Messages(), ::testing::ElementsAre(solved.NotClosedLine(false)));
  // The design points of the open corner still stand.
  axis.DynamicPoints = false;
  axis.DefinePoint(0, car.g());
  axis.DefinePoint(1, car.g());
  axis.Recompute(400, 300);
  EXPECT_TRUE(axis.Valid);
  EXPECT_EQ(axis.P1.X, car.g().Points[102].X);
}

TEST(CgCalculation, WeightsSharesAndCentre) {
  // The corners are listed front left, front right, rear left, rear right. In the hand case the
  // front share is 820 / 1600 = 51.25 % and the left share 780 / 1600 = 48.75 %. The centre lies
  // 100 × 780 / 1600 = 48.75 behind the front axle and (820 - 780) × 30 / 1600 = 0.75 towards the
  // right.
  struct Case {
    const char* name;
    tCgCorners weight, halfTrack;
    double wheelbase;
    double total, frontPct, leftPct;
    bool haveCg;
    double cgX, cgY;
  } const cases[] = {
      {"hand case", {400, 420, 380, 400}, {30, 30, 30, 30}, 100, 1600, 51.25, 48.75, true, 48.75, 0.75},
      {"even car", {500, 500, 500, 500}, {28, 28, 28, 28}, 90, 2000, 50, 50, true, 45, 0},
      {"no wheelbase", {400, 420, 380, 400}, {30, 30, 30, 30}, 0, 1600, 51.25, 48.75, false, 7, 8},
      {"no weight", {0, 0, 0, 0}, {30, 30, 30, 30}, 100, 0, -99, -99, false, 7, 8},
  };
  for (const Case& c : cases) {
    tCgInputs in;
    in.Weight = c.weight, in.HalfTrack = c.halfTrack, in.Wheelbase = c.wheelbase;
    // ComputeCg writes the centre through these two arguments. 7 and 8 are marks that must survive
    // when no centre can be found. Without a wheelbase the shares are still valid, while without
    // weight they become -99 as well.
    double cgX = 7, cgY = 8;
    const tCgResult r = ComputeCg(in, cgX, cgY);
    EXPECT_NEAR(r.Total, c.total, 1e-12) << c.name;
    EXPECT_NEAR(r.Front + r.Rear, r.Left + r.Right, 1e-12) << c.name;
    EXPECT_NEAR(r.FrontPct, c.frontPct, 1e-12) << c.name;
    EXPECT_NEAR(r.LeftPct, c.leftPct, 1e-12) << c.name;
    // Without weight the shares hold the no-value mark, so they do not add up to 100.
    if (c.total > 0) {
      EXPECT_NEAR(r.FrontPct + r.RearPct, 100.0, 1e-12) << c.name;
      EXPECT_NEAR(r.LeftPct + r.RightPct, 100.0, 1e-12) << c.name;
    }
    EXPECT_EQ(r.HaveCg, c.haveCg) << c.name;
    EXPECT_NEAR(cgX, c.cgX, 1e-12) << c.name;
    EXPECT_NEAR(cgY, c.cgY, 1e-12) << c.name;
  }
  // Weights are padded to ten characters and shares to seven, both with three decimals, so the
  // leading blanks are part of the expected text.
  EXPECT_EQ(WeightText(0), "     0.000 lbs");
  EXPECT_EQ(ShareText(-99), "N/A");
  EXPECT_EQ(ShareText(51.25), " 51.250 %");
}

TEST(CgCalculation, TheTestCarStartsFromItsSolvedContacts) {
  report_testing::tSolvedTestCar car;
  car.Compute(0, 0);
  // The half tracks come from the solved contacts, so Compute has to run before this call. 27.750
  // is half of the 55.5 track.
  const tCgInputs in = CgStartValues(car.g());
  for (const double h : {in.HalfTrack.FrontLeft, in.HalfTrack.FrontRight, in.HalfTrack.RearLeft, in.HalfTrack.RearRight})
    EXPECT_NEAR(h, 27.750, 5e-4);
  EXPECT_EQ(in.Weight.FrontLeft, 575.0);
  EXPECT_EQ(in.Weight.RearRight, 575.0);
  EXPECT_EQ(in.Wheelbase, 89.2);
  EXPECT_EQ(in.RightTireDiameter, 22.7);
}

TEST(TriangleAngles, AnglesAndTheJigFrame) {
  platform::ScopedScriptedMessages messages;
  // The jig frame puts P1 at the origin, P2 on the X axis and P3 in the XY plane. In the third
  // case P3 = (-1, 2, 5) keeps its foot at -1 and stands √(4 + 25) = 5.385 high. The negative foot
  // goes with the obtuse angle of 100.520 degrees at P1.
  struct Case {
    tTriangle p;
    double a1, a2, a3;
    t3Dpoint jig3;
  } const cases[] = {
      {{Pt(0, 0, 0), Pt(0, 0, 1), Pt(0, 0.5, 1)}, 26.565, 90.000, 63.435, Pt(1, 0.5, 0)},
      {{Pt(0, 0, 0), Pt(4, 0, 0), Pt(1, 3, 0)}, 71.565, 45.000, 63.435, Pt(1, 3, 0)},
      {{Pt(0, 0, 0), Pt(4, 0, 0), Pt(-1, 2, 5)}, 100.520, 47.124, 32.356, Pt(-1, 5.385, 0)},
      // The foot of P3 far beyond P2 lies at a positive x.
      {{Pt(0, 0, 0), Pt(1, 0, 0), Pt(9, 1, 0)}, 6.340, 172.875, 0.785, Pt(9, 1, 0)},
  };
  for (const Case& c : cases) {
    const tTriangleAngles a = ComputeTriangleAngles(c.p);
    EXPECT_NEAR(a.At[0], c.a1, 5e-4);
    EXPECT_NEAR(a.At[1], c.a2, 5e-4);
    EXPECT_NEAR(a.At[2], c.a3, 5e-4);
    EXPECT_NEAR(a.Sum, 180.0, 1e-9);
    const tTriangle jig = CalculateJigPoints(c.p);
    EXPECT_NEAR(jig[2].X, c.jig3.X, 5e-4);
    EXPECT_NEAR(jig[2].Y, c.jig3.Y, 5e-4);
    EXPECT_EQ(jig[2].Z, 0.0);
  }
  // Scattered triangles keep their angle sum and, on the jig, their three sides.
  const tTriangle scattered[] = {
      {Pt(1.5, -2, 7), Pt(-3, 4.25, 0.5), Pt(10, 11, -6)},   {Pt(100, 20, 3), Pt(101, 20.5, 3.2), Pt(99.5, 21, 2.9)},
      {Pt(0, 0, 0), Pt(0.01, 0, 0), Pt(5, 3, 1)},             {Pt(-7, -7, -7), Pt(7, 7, 7), Pt(7, -7, 0)},
      {Pt(3, 1, 4), Pt(1, 5, 9), Pt(2, 6, 5.3)},
  };
  // The angle sum alone would not notice a stretched triangle, so the three side lengths are
  // compared too. Together they show that the jig only moves and turns the points.
  for (const tTriangle& p : scattered) {
    EXPECT_NEAR(ComputeTriangleAngles(p).Sum, 180.0, 1e-9);
    const tTriangle jig = CalculateJigPoints(p);
    for (const auto& [i, j] : {std::pair{0, 1}, {0, 2}, {1, 2}})
      EXPECT_NEAR(GeoMath::PointDistance(jig[i], jig[j]), GeoMath::PointDistance(p[i], p[j]), 1e-9);
    // A triangle flipped about the X axis would have the same sides, so the side on which P3 lies
    // needs its own check.
    EXPECT_GE(jig[2].Y, 0.0);
  }
  EXPECT_THAT(messages->Messages(), IsEmpty());
  // A leg too short to give an angle shows the no-value mark, and the sum takes it in.
  const tTriangleAngles a = ComputeTriangleAngles({Pt(0, 0, 0), Pt(0.0005, 0, 0), Pt(0, 1, 0)});
  EXPECT_EQ(a.At[0], -99.0);
  EXPECT_EQ(a.At[1], -99.0);
  EXPECT_NEAR(a.Sum, -99.0 - 99.0 + a.At[2], 1e-12);
}

TEST(TriangleAngles, TheScaleFitsTheChosenView) {
  // The extents are 10 in X, 4 in Y and 2 in Z. The side view shows X across and Z up, and the
  // plan shows Y across and X up, so the 10 must fit the canvas height of 300.
  const tTriangle p{Pt(0, 0, 0), Pt(10, 0, 0), Pt(0, 4, 2)};
  const tTriangleFrame side = EstimateScale(p, tTriangleView::Side, 400, 300);
  EXPECT_EQ(side.Across, 10.0);
  EXPECT_EQ(side.Up, 2.0);
  EXPECT_NEAR(side.Centre.X, 5.0, 1e-12);
  const tTriangleFrame plan = EstimateScale(p, tTriangleView::Plan, 400, 300);
  EXPECT_EQ(plan.Across, 4.0);
  EXPECT_EQ(plan.Up, 10.0);
  EXPECT_LE(plan.BaseScale * 10.0, 300.0);
  // Three points at one place: nothing to fit, nothing said.
  platform::ScopedScriptedMessages messages;
  // With all extents zero there is nothing to divide the canvas by, and the scale falls back to 1.
  EXPECT_EQ(EstimateScale({Pt(1, 1, 1), Pt(1, 1, 1), Pt(1, 1, 1)}, tTriangleView::Rear, 400, 300).BaseScale, 1.0);
  EXPECT_THAT(messages->Messages(), IsEmpty());
}
