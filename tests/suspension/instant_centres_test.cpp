#include "suspension/instant_centres.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/program_options.h"
#include "corner_fixtures.h"
#include "platform/scripted_messages.h"

using namespace suspension_testing;
using platform::ScopedScriptedMessages;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// A right corner (the left mirrors Y) standing on P = (0, 600, 0), centre of gravity
// (1000, 0, 400). Both pivot axes are inclined: the lower one rises rearward (anti-dive)
// and the upper one runs in toward the rear, and neither ball joint lies in the
// contact point's transverse plane. The arm planes cut the plane X = 0 in the lines
// (200, 100)-(550, 90) and (300, 300)-(490, 350), which cross at
// (-38350 / 97, 11350 / 97) = (-395.36082, 117.01031). Lines to the ball joints' own
// front-view places would cross at (-500, 100) instead.
struct tArms {
  t3Dpoint A{-100, 200, 90, 0}, C{100, 200, 110, 0}, B{100, 550, 100, 0};
  t3Dpoint D{-100, 280, 300, 0}, F{100, 320, 300, 0}, E{50, 500, 350, 0};
  t3Dpoint S{0, 0, 0, 0};  // a strut's second point
};
constexpr double kICy = -38350.0 / 97, kICz = 11350.0 / 97;
// Where the line from the centre through P crosses Y = 0.
constexpr double kJackHeight = kICz * 600 / (600 - kICy);

t3Dpoint Mirror(const t3Dpoint& p, double side) { return {p.X, side * p.Y, p.Z, 0}; }

struct tArmRig : tCornerRig {
  t3Dpart sketch;
  JackingRecord jacking;

  explicit tArmRig(double side, const tArms& arms = {}) : tCornerRig(side) {
    sketch.Init(side > 0 ? "IC-Right" : "IC-Left", 3, 9);
    Set(chassis, 20, {1000, 0, 400, 0});
    corner.ContactPoint = Mirror({0, 600, 0, 0}, side);
    SetArms(arms);
  }
  void SetArms(const tArms& arms) {
    const double side = corner.Side;
    Set(chassis, 0, Mirror(arms.A, side));
    Set(chassis, 1, Mirror(arms.C, side));
    Set(chassis, 2, Mirror(arms.D, side));
    Set(chassis, 3, Mirror(arms.F, side));
    Set(upright, 0, Mirror(arms.B, side));
    Set(upright, 2, Mirror(arms.E, side));
    Set(upright, 10, Mirror(arms.S, side));
  }
  tFrontViewCentre Run(bool strut = false, int lengthOption = 0) {
    return GetInstantCenter(corner, {&sketch, strut, lengthOption}, jacking);
  }
};

}  // namespace

TEST(InstantCentre, ArmPlanesGiveTheCentreWithInclinedPivotAxes) {
  tArmRig rig(kRight);
  const tFrontViewCentre ic = rig.Run();
  ASSERT_TRUE(ic.Valid);
  EXPECT_NEAR(ic.Y, kICy, 1e-9);
  EXPECT_NEAR(ic.Z, kICz, 1e-9);
  EXPECT_GT(std::hypot(ic.Y + 500, ic.Z - 100), 100) << "not the ball joints' front-view lines";

  EXPECT_NEAR(rig.Result(tCornerSlot::InstantCenterLength), 600 - kICy, 1e-9);
  EXPECT_NEAR(rig.Result(tCornerSlot::InstantCenterHeight), kICz, 1e-9);
  EXPECT_NEAR(rig.Result(tCornerSlot::JackingHeight), kJackHeight, 1e-9);
  EXPECT_NEAR(rig.Result(tCornerSlot::JackingIncline), kICz / (600 - kICy), 1e-12);
  EXPECT_EQ(rig.Result(tCornerSlot::JackingRate), 0.0) << "no rate pass yet";
  rig.corner.JackingRate = 1.5;
  rig.Run();
  EXPECT_EQ(rig.Result(tCornerSlot::JackingRate), 1.5) << "outside a rate pass the last rate stays";
  EXPECT_EQ(rig.Result(tCornerSlot::InstantCenterLengthRate), 0.0);

  // The right corner's jacking: slope over the lateral distance to G, moment arm below G.
  EXPECT_NEAR(rig.jacking.RightHeight, kJackHeight, 1e-9);
  EXPECT_NEAR(rig.jacking.RightSlope, kJackHeight / 600, 1e-12);
  EXPECT_NEAR(rig.jacking.RightArm, 400 - kJackHeight, 1e-9);
  EXPECT_EQ(rig.jacking.LeftHeight, 0.0);

  const t3Dvalue& centre = *rig.Value("Ins.Cen.");
  EXPECT_NEAR(centre.Value1, 600 - kICy, 1e-9);
  EXPECT_NEAR(centre.Value2, kICz, 1e-9);
  EXPECT_EQ(centre.Arrows, 0);
  EXPECT_EQ(centre.LocateY, 50);
  EXPECT_NEAR(rig.Value("Jack-CG")->Value1, kJackHeight, 1e-9);
  EXPECT_EQ(rig.Value("Jack-CG")->Value2, 0.0) << "the rate, outside a rate pass";
  EXPECT_EQ(rig.Value("Ins-CenM")->Value1, 0.0);
  EXPECT_EQ(rig.Value("dIClng"), nullptr);

  // The sketch: the arms' axes and ball joints to the centre (point 8), P last.
  ASSERT_EQ(rig.sketch.NumberPoints, 9);
  ExpectPoint(rig.sketch.CurrentPoints[8], 0, kICy, kICz);
  ExpectPoint(rig.sketch.CurrentPoints[9], 0, 600, 0);
  ExpectPoint(rig.sketch.CurrentPoints[7], 0, 200, 100);  // the lower axis in the plane X = 0
  EXPECT_EQ(rig.sketch.NumberLines, 3);
}

TEST(InstantCentre, PercentJackingSlopeFollowsTheSecondValueOption) {
  ProgramOptions.FAP2pct = 1;
  tArmRig rig(kRight);
  rig.Run();
  // The line from P up to the centre, rising inboard: 117.01 over 995.36.
  EXPECT_NEAR(rig.Value("Jack-CG")->Value2, 100 * kICz / (600 - kICy), 1e-9);
}

TEST(InstantCentre, LeftCornerMirrorsTheRightOne) {
  tArmRig right(kRight), left(kLeft);
  ProgramOptions.FAP2pct = 1;
  const tFrontViewCentre r = right.Run();
  const tFrontViewCentre l = left.Run(false, 1);
  EXPECT_NEAR(l.Y, -r.Y, 1e-9);
  EXPECT_NEAR(l.Z, r.Z, 1e-9);
  for (tCornerSlot slot :
       {tCornerSlot::InstantCenterLength, tCornerSlot::InstantCenterHeight, tCornerSlot::JackingHeight})
    EXPECT_NEAR(left.Result(slot), right.Result(slot), 1e-9) << static_cast<int>(slot);
  // The incline is the slope across the car, so it changes sign with the side.
  EXPECT_NEAR(left.Result(tCornerSlot::JackingIncline), -right.Result(tCornerSlot::JackingIncline), 1e-12);
  EXPECT_NEAR(left.jacking.LeftHeight, kJackHeight, 1e-9);
  EXPECT_NEAR(left.jacking.LeftSlope, -kJackHeight / 600, 1e-12) << "over the left contact's Y";
  EXPECT_NEAR(left.jacking.LeftArm, 400 - kJackHeight, 1e-9);
  EXPECT_EQ(left.jacking.RightHeight, 0.0);
  for (const char* label : {"Ins.Cen.", "Jack-CG", "Jack-In", "Ins-CenM", "Jack-Mot"}) {
    EXPECT_EQ(left.Value(label)->LocateY, -right.Value(label)->LocateY) << label;
    EXPECT_NEAR(left.Value(label)->Value2, right.Value(label)->Value2, 1e-9) << label;
  }
  EXPECT_EQ(left.Value("dIClng")->LocateY, -60);
}

TEST(InstantCentre, PivotAxisAcrossTheCarFallsBackToTheArmPlane) {
  // Lower pivots both at X = -100: the axis never reaches X = 0, but the arm's plane
  // z = 100 - 0.2 (x + 100) does, at the height 80. The upper line (300, 300)-(500, 350)
  // reaches that height at Y = -580.
  tArms arms;
  arms.A = {-100, 200, 100, 0}, arms.C = {-100, 260, 100, 0}, arms.B = {100, 550, 60, 0};
  arms.D = {-100, 300, 300, 0}, arms.F = {100, 300, 300, 0}, arms.E = {0, 500, 350, 0};
  ScopedScriptedMessages script;
  tArmRig rig(kRight, arms);
  const tFrontViewCentre ic = rig.Run();
  EXPECT_TRUE(ic.Valid);
  EXPECT_NEAR(ic.Y, -580, 1e-9);
  EXPECT_NEAR(ic.Z, 80, 1e-9);
  ExpectPoint(rig.sketch.CurrentPoints[7], 0, 0, 80);  // the plane's height on the centre line
  ExpectPoint(rig.sketch.CurrentPoints[2], 100, 550, 60);
  EXPECT_THAT(script->Messages(), IsEmpty());
}

TEST(InstantCentre, ConstructionsWithoutACentreAreMarkedAndStayFinite) {
  const struct {
    const char* name;
    tArms arms;
    double y, z;  // the fallback place
  } cases[] = {
      // An upright arm plane has no height to fall back on: far outboard on the ground.
      {"vertical arm plane",
       {{-100, 200, 100, 0}, {-100, 200, 200, 0}, {100, 200, 150, 0}, {-100, 300, 300, 0}, {100, 300, 300, 0},
        {0, 500, 350, 0}},
       99 * 600.0, 0},
      // Level arms: the intersection routine's point, the lower line at Y = 0.
      {"parallel arms",
       {{-100, 200, 100, 0}, {100, 200, 100, 0}, {0, 550, 100, 0}, {-100, 300, 300, 0}, {100, 300, 300, 0},
        {0, 500, 300, 0}},
       0, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedScriptedMessages script;
    ProgramOptions.ShowMathMessages = true;
    ProgramOptions.ErrorWarn = 1;  // parallel lines ignored
    tArmRig rig(kRight, c.arms);
    const tFrontViewCentre ic = rig.Run();
    EXPECT_FALSE(ic.Valid);
    EXPECT_NEAR(ic.Y, c.y, 1e-9);
    EXPECT_NEAR(ic.Z, c.z, 1e-9);
    for (const char* label : {"Ins.Cen.", "Jack-CG", "Jack-In"}) EXPECT_EQ(rig.Value(label)->Arrows, 99) << label;
    for (double value : rig.results) EXPECT_TRUE(std::isfinite(value));
    EXPECT_THAT(script->Messages(), IsEmpty());
  }
}

namespace {

// Both arms level in the front view: their lines never meet.
tArms ParallelArms() {
  tArms arms;
  arms.A = {-100, 200, 100, 0}, arms.C = {100, 200, 100, 0}, arms.B = {0, 550, 100, 0};
  arms.D = {-100, 300, 300, 0}, arms.F = {100, 300, 300, 0}, arms.E = {0, 500, 300, 0};
  return arms;
}

}  // namespace

TEST(InstantCentre, ParallelArmsAreReportedAtTheLowestWarningLevel) {
  ScopedScriptedMessages script;
  ProgramOptions.ShowMathMessages = true;
  tArmRig rig(kRight, ParallelArms());
  rig.Run();
  EXPECT_THAT(script->Messages(), Contains(HasSubstr("ERROR: Parallel lines do not intersect: GetIC")));
}

TEST(InstantCentre, StrutTopLineRunsSquareToTheStrutAxis) {
  // Strut axis from the top (0, 450, 600) down and out to (0, 470, 400): the upper line
  // through the top has the slope 20 / 200 and meets the level lower line z = 100 at
  // Y = 450 - 500 / 0.1.
  tArms arms;
  arms.A = {-100, 200, 100, 0}, arms.C = {100, 200, 100, 0}, arms.B = {0, 550, 100, 0};
  arms.D = {0, 450, 600, 0}, arms.F = {0, 450, 600, 0}, arms.E = {0, 450, 600, 0};
  arms.S = {0, 470, 400, 0};
  for (double side : {kRight, kLeft}) {
    tArmRig rig(side, arms);
    const tFrontViewCentre ic = rig.Run(/*strut=*/true);
    EXPECT_TRUE(ic.Valid);
    EXPECT_NEAR(ic.Y, side * -4550, 1e-9);
    EXPECT_NEAR(ic.Z, 100, 1e-9);
  }
}

TEST(InstantCentre, CentreStraightAboveTheContactGivesItsHeightAsJackingHeight) {
  // Lower line (200, 0)-(550, 175) and upper line (300, 400)-(450, 300) both reach
  // Y = 600 at the height 200.
  tArms arms;
  arms.A = {-100, 200, 0, 0}, arms.C = {100, 200, 0, 0}, arms.B = {0, 550, 175, 0};
  arms.D = {-100, 300, 400, 0}, arms.F = {100, 300, 400, 0}, arms.E = {0, 450, 300, 0};
  tArmRig rig(kRight, arms);
  const tFrontViewCentre ic = rig.Run(false, 1);
  EXPECT_NEAR(ic.Y, 600, 1e-9);
  EXPECT_NEAR(rig.Result(tCornerSlot::JackingHeight), 200, 1e-9);
  EXPECT_NEAR(rig.Result(tCornerSlot::InstantCenterLength), 0, 1e-9);
  // The incline and the percent slope have no finite value: marked, not infinite.
  EXPECT_EQ(rig.Result(tCornerSlot::JackingIncline), -99.0);
  ProgramOptions.FAP2pct = 1;
  rig.values.ClearValues();
  rig.Run();
  EXPECT_EQ(rig.Value("Jack-CG")->Value2, -99.0);
}

TEST(InstantCentre, RatePassReportsTheJackingRateAndTheMotionCentre) {
  // Between the passes the upright turns about the instant centre, and the base pass
  // stood the step lower in ride, so its places lie the step lower; the lower ball joint
  // is a little higher in the base pass.
  constexpr double kStep = 0.01, kTurn = 1e-6;
  const auto turned = [&](const t3Dpoint& p) {
    const double dy = p.Y - kICy, dz = p.Z - kICz;
    return t3Dpoint{p.X, kICy + dy * std::cos(kTurn) - dz * std::sin(kTurn),
                    kICz + dy * std::sin(kTurn) + dz * std::cos(kTurn) - kStep, 0};
  };
  const t3Dpoint N{0, 600, 0, 0}, H{0, 600, 300, 0};
  tArms base;
  base.B.Z += 1;
  tArmRig before(kRight, base);
  before.Run();
  const double baseHeight = before.Result(tCornerSlot::JackingHeight);

  tArmRig rig(kRight, base);
  SetDerivativeStep(rig.corner, true, -kStep);
  tCornerRig::Set(rig.upright, 5, turned(N));
  tCornerRig::Set(rig.upright, 6, turned(H));
  rig.Run(false, 1);
  EXPECT_EQ(rig.values.NumberValues, -1);
  EXPECT_EQ(rig.Result(tCornerSlot::JackingHeight), -99.0);

  SetDerivativeStep(rig.corner, false, 0.0);
  rig.SetArms({});
  tCornerRig::Set(rig.upright, 5, N);
  tCornerRig::Set(rig.upright, 6, H);
  rig.Run(false, 1);
  const double rate = (kJackHeight - baseHeight) / kStep;
  EXPECT_NEAR(rig.corner.JackingRate, rate, 1e-6);
  EXPECT_NEAR(rig.Result(tCornerSlot::JackingRate), rate, 1e-6);
  EXPECT_NEAR(rig.Value("Jack-CG")->Value2, rate, 1e-6);
  EXPECT_NE(rig.Result(tCornerSlot::InstantCenterLengthRate), 0.0);
  EXPECT_NEAR(rig.Value("Ins-CenM")->Value1, kICy, 0.05);
  EXPECT_NEAR(rig.Value("Ins-CenM")->Value2, kICz, 0.05);
  // The line from P through that centre, at G's Y, and its inboard slope.
  EXPECT_NEAR(rig.Value("Jack-Mot")->Value1, kJackHeight, 0.05);
  EXPECT_NEAR(rig.Value("Jack-Mot")->Value2, 100 * kICz / (600 - kICy), 0.01);
}

TEST(InstantCentre, LengthRateWithoutABaseLengthIsMarked) {
  tArmRig rig(kRight);
  SetDerivativeStep(rig.corner, true, -0.01);
  rig.Run(false, 0);  // the length option was off: no base length kept
  SetDerivativeStep(rig.corner, false, 0.0);
  rig.Run(false, 1);
  EXPECT_EQ(rig.Result(tCornerSlot::InstantCenterLengthRate), -999.0);
  EXPECT_EQ(rig.Value("dIClng")->Value1, -999.0);
  EXPECT_EQ(rig.Value("Ins.Cen.")->Value3, -999.0);
}

TEST(InstantCentre, MotionValuesOfAWheelThatDidNotTurnAreMarked) {
  tArmRig rig(kRight);
  SetDerivativeStep(rig.corner, true, -0.01);
  rig.Run(false, 1);
  SetDerivativeStep(rig.corner, false, 0.0);
  rig.Run(false, 1);  // N and H rose by the step alike: no centre of their motion
  EXPECT_EQ(rig.Value("Ins-CenM")->Value1, -99.0);
  EXPECT_EQ(rig.Value("Jack-Mot")->Value1, -99.0);
  EXPECT_EQ(rig.Value("Jack-Mot")->Value2, -99.0);
}

TEST(InstantCentre, Listings) {
  tArmRig rig(kRight);
  rig.Run(false, 1);
  EXPECT_THAT(rig.corner.tListResults,
              ::testing::ElementsAre("", "Instant Center: Double A-arm Right",
                                     "   Instant Center is    0.00000 -395.36082  117.01031", "",
                                     "Instant Center is -395.36082 width and  117.01031 height.",
                                     "Length of virtual swing arm is  995.36082",
                                     "dLength of virtual swing arm/dZ   0.00000"));
  EXPECT_THAT(rig.corner.tListProcess, Contains("   B projected to X=0   0.00000  550.00000   90.00000"));
  EXPECT_THAT(rig.corner.tListProcess, Contains("   E projected to X=0   0.00000  490.00000  350.00000"));
  EXPECT_THAT(rig.corner.tListProcess, Contains("   Inclination          0.00000    0.00000   70.53340"));
}

namespace {
// The tangent point: the line through the axes (200, 100)-(300, 300), z = 100 + 2 (y - 200),
// meets the line through the carried ball joints (550, 90)-(490, 350),
// z = 90 - 13 (y - 550) / 3, at y = 8320 / 19.
constexpr double kTangentY = 8320.0 / 19, kTangentZ = 100 + 2 * (kTangentY - 200);
}  // namespace

TEST(TangentCentre, TangentPointOfTheArmsBesideTheSameCentre) {
  tArmRig rig(kRight);
  t3Dpart sketch;
  sketch.Init("TC-Right", 3, 9);
  GetTangentCenter(rig.corner, &sketch);
  EXPECT_NEAR(rig.Result(tCornerSlot::InstantCenterHeight), kICz, 1e-9);
  EXPECT_NEAR(rig.Result(tCornerSlot::InstantCenterLength), 600 - kICy, 1e-9);
  const t3Dvalue& tangent = *rig.Value("Tan.Cen.");
  EXPECT_NEAR(tangent.Value1, kTangentY, 1e-9);
  EXPECT_NEAR(tangent.Value2, kTangentZ, 1e-9);
  EXPECT_EQ(tangent.LocateY, 50);
  EXPECT_EQ(rig.Value("Traject.")->Value1, 0.0) << "needs a rate pass";
  ExpectPoint(sketch.CurrentPoints[8], 0, kTangentY, kTangentZ);
  ExpectPoint(sketch.CurrentPoints[9], 0, kICy, kICz);
  EXPECT_THAT(rig.corner.tListResults, Contains("Length of virtual swing arm is  995.36082"));
}

TEST(TangentCentre, RatePassGivesTheCentresPathAndTheAngleSum) {
  constexpr double kStep = 0.01;
  tArms base;
  base.B.Z += 1;
  tArmRig before(kRight, base);
  before.Run();
  const double baseY = 600 - before.Result(tCornerSlot::InstantCenterLength);
  const double baseZ = before.Result(tCornerSlot::InstantCenterHeight);

  tArmRig rig(kRight, base);
  t3Dpart sketch;
  sketch.Init("TC-Right", 3, 9);
  SetDerivativeStep(rig.corner, true, -kStep);
  GetTangentCenter(rig.corner, &sketch);
  SetDerivativeStep(rig.corner, false, 0.0);
  rig.SetArms({});
  GetTangentCenter(rig.corner, &sketch);
  const t3Dvalue& path = *rig.Value("Traject.");
  EXPECT_NEAR(path.Value1, Degrees(std::atan((kICz - baseZ - kStep) / (kICy - baseY))), 1e-9);
  const double pole = Degrees(std::atan((kTangentZ - kICz) / (kTangentY - kICy)));
  const double lower = Degrees(std::atan(10.0 / -350)), upper = Degrees(std::atan(-50.0 / -190));
  EXPECT_NEAR(path.Value2, lower - pole + upper, 1e-9);
  EXPECT_NE(rig.corner.JackingRate, 0.0);
}

TEST(TangentCentre, AxisAcrossTheCarHasNoFallback) {
  tArms arms;
  arms.A = {-100, 200, 100, 0}, arms.C = {-100, 260, 100, 0}, arms.B = {100, 550, 60, 0};
  ScopedScriptedMessages script;
  tArmRig rig(kRight, arms);
  t3Dpart sketch;
  sketch.Init("TC-Right", 3, 9);
  GetTangentCenter(rig.corner, &sketch);
  EXPECT_EQ(rig.Value("Tan.Cen."), nullptr);
  EXPECT_EQ(rig.Value("Traject."), nullptr);
  // Nothing is measured from the fallback place of a centre that was not found.
  EXPECT_EQ(rig.Result(tCornerSlot::InstantCenterHeight), -99);
  EXPECT_EQ(rig.Result(tCornerSlot::InstantCenterLength), -99);
  EXPECT_THAT(script->Messages(), IsEmpty());
}

// Handed the instant centre's reading, the tangent centre comes out as when it reads and
// traces the arms itself, also where only the instant centre may fall back to an arm plane.
TEST(TangentCentre, InstantCentresReadingGivesTheSameTangentCentre) {
  tArms across;
  across.A = {-100, 200, 100, 0}, across.C = {-100, 260, 100, 0}, across.B = {100, 550, 60, 0};
  for (const tArms& arms : {tArms{}, across}) {
    tArmRig shared(kRight, arms), alone(kRight, arms);
    t3Dpart sharedSketch, aloneSketch;
    sharedSketch.Init("TC-Right", 3, 9);
    aloneSketch.Init("TC-Right", 3, 9);
    tArmReading reading;
    GetInstantCenter(shared.corner, {&shared.sketch, false, 0}, shared.jacking, &reading);
    ASSERT_TRUE(reading.Read);
    GetTangentCenter(shared.corner, &sharedSketch, &reading);
    alone.Run();
    GetTangentCenter(alone.corner, &aloneSketch);
    for (const tCornerSlot slot : {tCornerSlot::InstantCenterHeight, tCornerSlot::InstantCenterLength})
      EXPECT_EQ(shared.Result(slot), alone.Result(slot));
    ASSERT_EQ(sharedSketch.GetNumberPoints(), aloneSketch.GetNumberPoints());
    for (int n = 0; n <= aloneSketch.GetNumberPoints(); ++n) {
      const t3Dpoint &p = sharedSketch.CurrentPoints[n], &q = aloneSketch.CurrentPoints[n];
      EXPECT_TRUE(p.X == q.X && p.Y == q.Y && p.Z == q.Z) << n;
    }
    EXPECT_EQ(shared.Value("Tan.Cen.") == nullptr, alone.Value("Tan.Cen.") == nullptr);
  }
}

TEST(TangentCentre, ParallelArmsAreReportedUnderItsOwnNameWithTheInstantCentresReading) {
  ScopedScriptedMessages script;
  ProgramOptions.ShowMathMessages = true;
  tArmRig rig(kRight, ParallelArms());
  t3Dpart sketch;
  sketch.Init("TC-Right", 3, 9);
  tArmReading reading;
  GetInstantCenter(rig.corner, {&rig.sketch, false, 0}, rig.jacking, &reading);
  GetTangentCenter(rig.corner, &sketch, &reading);
  EXPECT_THAT(script->Messages(), Contains(HasSubstr("ERROR: Parallel lines do not intersect: GetIC")));
  EXPECT_THAT(script->Messages(), Contains(HasSubstr("ERROR: Parallel lines do not intersect: Tangent Center")));
}

TEST(TangentCentre, AxesMeetingInTheFrontViewMakeThatPointTheTangentPoint) {
  // Both axes cross X = 0 at (200, 100).
  tArms arms;
  arms.D = {-100, 200, 100, 0}, arms.F = {100, 200, 100, 0};
  tArmRig rig(kRight, arms);
  t3Dpart sketch;
  sketch.Init("TC-Right", 3, 9);
  SetDerivativeStep(rig.corner, true, -0.01);
  GetTangentCenter(rig.corner, &sketch);
  SetDerivativeStep(rig.corner, false, 0.0);
  GetTangentCenter(rig.corner, &sketch);
  const t3Dvalue& tangent = *rig.Value("Tan.Cen.");
  EXPECT_NEAR(tangent.Value1, 200, 1e-9);
  EXPECT_NEAR(tangent.Value2, 100, 1e-9);
  EXPECT_EQ(rig.Value("Traject.")->Value1, 0.0);
  EXPECT_EQ(rig.Value("Traject.")->Value2, 0.0);
}
