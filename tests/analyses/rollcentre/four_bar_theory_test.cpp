// The four-bar model: its centres against hand-worked crossings, its first-order
// estimates against an exact closure of the linkage, and what it says about bad set-ups.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analyses/rollcentre/four_bar_theory.h"
#include "core/geometry_math.h"
#include "platform/scripted_messages.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"

namespace {

using namespace rollcentre_testing;
using ::testing::HasSubstr;

// Tolerance for comparing computed centres and heights with the worked constants: agreement to
// about three decimals.
constexpr double kHandWorked = 5e-4;

// Points for linkages worked by hand in the Y-Z plane. They share station X = 1, so the check that
// the centre takes BaseOne's X has a value other than zero to find.
t3Dpoint YZ(double y, double z) { return {1.0, y, z, 0}; }

// A linkage made with the given option and points, its centres found.
tFourBarTheory Linkage(int option, const t3Dpoint& b1, const t3Dpoint& b2, const t3Dpoint& m1, const t3Dpoint& m2) {
  // The points must be set before the centres are sought, since both are crossings of lines
  // through them. No added points, altered points or extras are set, so tests that need those add
  // them to the returned linkage.
  tFourBarTheory f;
  f.Init(option, false, "Test car", "Test linkage");
  f.SetBase(b1, b2);
  f.SetMove(m1, m2);
  f.Determine4barInstantCenter();
  f.Determine4barInverseCenter();
  return f;
}

TEST(FourBarTheory, CentresAreTheCrossingsOfTheLinksAndOfTheBaseAndCoupler) {
  platform::ScopedScriptedMessages messages;
  const struct {
    const char* name;
    t3Dpoint b1, b2, m1, m2;
    // For the plain case the second link rises 2 over 15, so it falls from Z = 10 at Y = 5 to Z =
    // 0 after 75 units, at Y = -70, where it meets the level first link. The base rises 2 for 1
    // and the coupler stands at Y = 20, so they cross at Z = 40.
    double icY, icZ, invY, invZ;
  } cases[] = {
      // Links (0, 0)-(20, 0) and (5, 10)-(20, 12); base (0, 0)-(5, 10), coupler (20, 0)-(20, 12).
      {"plain", YZ(0, 0), YZ(5, 10), YZ(20, 0), YZ(20, 12), -70.0, 0.0, 20.0, 40.0},
      {"test car chassis", tTestCorner{}.LowerInner, tTestCorner{}.UpperInner, tTestCorner{}.LowerBJ,
       tTestCorner{}.UpperBJ, tTestCorner::kInsCenY, tTestCorner::kInsCenZ, tTestCorner::kInvCenY,
       tTestCorner::kInvCenZ},
  };
  for (const auto& c : cases) {
    const tFourBarTheory f = Linkage(kAboutInstantCentre, c.b1, c.b2, c.m1, c.m2);
    EXPECT_NEAR(f.InsCen.Y, c.icY, kHandWorked) << c.name;
    EXPECT_NEAR(f.InsCen.Z, c.icZ, kHandWorked) << c.name;
    EXPECT_EQ(f.InsCen.X, c.b1.X) << c.name << ": the centre stands at BaseOne's station";
    EXPECT_NEAR(f.InvCen.Y, c.invY, kHandWorked) << c.name;
    EXPECT_NEAR(f.InvCen.Z, c.invZ, kHandWorked) << c.name;
    // The marker stands for an angle that couldn't be found, as with parallel links. Both cases
    // here have a true crossing, so it must not appear.
    EXPECT_NE(f.InsCenAngle, kNoFourBarAngle) << c.name;
  }
  EXPECT_TRUE(messages->Messages().empty());
}

TEST(FourBarTheory, TheChassisLinkageGivesTheRollCentreUnderTheCentreOfGravity) {
  platform::ScopedScriptedMessages messages;
  const tTestCorner car;
  tFourBarTheory f;
  f.Init(kAboutInstantCentre, false, "Test car", "Chassis and Upright/Tire");
  f.SetBase(car.LowerInner, car.UpperInner);
  f.SetMove(car.LowerBJ, car.UpperBJ);
  f.SetBaseAdd(car.Contact);
  // The height needs two points besides the four pivots: the tyre contact, from which a line runs
  // through the instant centre, and the centre of gravity, which gives the Y at which the height
  // is read. Both must be set before the centre is determined.
  f.SetBas2Add(car.CenterGravity, 0);
  f.Determine4barInstantCenter();
  EXPECT_NEAR(f.RCheight, tTestCorner::kRollCentreHeight, kHandWorked);
  // An option-2 linkage leaves the height to its owner.
  tFourBarTheory neither = f;
  neither.InsCenOption = kAboutNeither;
  // The value 7 can't come from the calculation, so finding it unchanged after both calls shows
  // that neither of them wrote the height. The comparison is exact for the same reason.
  neither.RCheight = 7.0;
  neither.Determine4barInstantCenter();
  neither.Determine4barInverseCenter();
  EXPECT_EQ(neither.RCheight, 7.0);
}

TEST(FourBarTheory, ParallelLinksSayOnceWhichPointsTheyAre) {
  platform::ScopedScriptedMessages messages;
  // Both links are level, at Z = 0 and Z = 10, so they never cross. The base and coupler are both
  // upright and have no crossing either, which is why the count below picks out the instant
  // centre's message instead of counting all of them.
  const tFourBarTheory f = Linkage(kAboutInstantCentre, YZ(0, 0), YZ(0, 10), YZ(20, 0), YZ(20, 10));
  EXPECT_EQ(f.InsCenAngle, kNoFourBarAngle);
  const auto said = messages->Messages();
  const auto errors = std::count_if(said.begin(), said.end(),
                                    [](const std::string& m) { return m.starts_with("ERROR Instant Center for "); });
  // Stops the test unless exactly one message matched, so the search that follows is sure to find
  // it.
  ASSERT_EQ(errors, 1);
  const std::string& text = *std::find_if(said.begin(), said.end(), [](const std::string& m) {
    return m.starts_with("ERROR Instant Center for ");
  });
  for (const char* label : {"Test linkage", "BaseOne ", "BaseTwo ", "MoveOne ", "MoveTwo ", "Inst Cen"})
    EXPECT_THAT(text, HasSubstr(label));
}

// The test car's chassis linkage with link one (the lower arm) turned by 1e-4 radian,
// closed exactly; the contact moves with the upright.
struct tTurnedChassis {
  // The order of these members matters: they are initialised as declared, the closure from the
  // car's points and the movement from the closure. The movement is the rise of the contact that
  // the turned arm causes.
  tTestCorner car;
  tClosure closed = Close(car.LowerInner, car.UpperInner, car.LowerBJ, car.UpperBJ, car.Contact, 1e-4);
  double movement = closed.Carried.Z - car.Contact.Z;
};

TEST(FourBarTheory, EstimatesMatchAnExactSmallMovementAboutTheInstantCentre) {
  platform::ScopedScriptedMessages messages;
  const tTurnedChassis t;
  tFourBarTheory f;
  f.Init(kAboutInstantCentre, false, "Test car", "Chassis and Upright/Tire");
  f.SetBase(t.car.LowerInner, t.car.UpperInner);
  f.SetMove(t.car.LowerBJ, t.car.UpperBJ);
  f.SetMoveAdd(t.car.Contact, false);
  f.SetExtra(t.car.UpperBJ, t.car.LowerInner);
  f.Determine4barInstantCenter();
  f.Determine4barInverseCenter();
  // The altered base is the static one, so the chassis stands still and the whole movement is the
  // wheel's. That keeps the estimates free of any alignment of the base.
  f.SetBaseAlter(t.car.LowerInner, t.car.UpperInner, t.movement);
  // The last argument asks for the link lengths to be checked. The closure keeps them exactly, so
  // the empty message list below also confirms the altered points.
  f.SetMoveAlter(t.closed.MoveOne, t.closed.MoveTwo, true);
  f.SetMoveAddA(t.closed.Carried);
  f.Determine4barInstantCenterAlter();
  f.Determine4barInverseCenterAlter();
  // Runs last because the estimates compare the static centres with the altered ones, and those
  // exist only after the four calls that determine them.
  f.Calculate4barEstimates();
  EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
  // Velocities about the instant centre go as the distances from it.
  EXPECT_NEAR(f.MoveAddTravel / f.LinkOneTravel / (f.CenToMoveAdd / f.CenToLinkOne), 1.0, 1e-3);
  EXPECT_NEAR(f.MoveAddTravel / f.MoveAddArc, 1.0, 1e-3);
  // The allowance of 1e-7 is a thousandth of the turn of 1e-4, the same relative accuracy as the
  // two ratios above.
  EXPECT_NEAR(f.LinkOneTurn, 1e-4, 1e-7);
}

TEST(FourBarTheory, AMovedBaseIsCarriedBackOntoTheStaticOneKeepingItsLinks) {
  platform::ScopedScriptedMessages messages;
  const tTurnedChassis t;
  // The lower and upper A-arm linkage of the same closure, seen after the chassis rose:
  // its base turns and shifts.
  const double rise = 1.0, across = 0.3;
  // In this linkage the lower arm is the base, so the altered base is turned by the arm's 1e-4
  // radian as well as shifted by the chassis. Alignment has to undo both, whereas the chassis
  // linkage has a base that stays put.
  tFourBarTheory f;
  f.Init(kAboutInverseCentre, false, "Test car", "Lower A-arm and Upper A-arm");
  f.SetBase(t.car.LowerInner, t.car.LowerBJ);
  f.SetMove(t.car.UpperInner, t.car.UpperBJ);
  f.Determine4barInstantCenter();
  f.Determine4barInverseCenter();
  f.SetBaseAlter(Shifted(t.car.LowerInner, across, rise), Shifted(t.closed.MoveOne, across, rise), t.movement);
  f.SetMoveAlter(Shifted(t.car.UpperInner, across, rise), Shifted(t.closed.MoveTwo, across, rise), true);
  // Must come before AlignPoint, which applies the shift and turn worked out here from the static
  // and altered base.
  f.ComputeAlignment();
  const t3Dpoint b1 = f.AlignPoint(f.BaseOneA), b2 = f.AlignPoint(f.BaseTwoA);
  const t3Dpoint m1 = f.AlignPoint(f.MoveOneA), m2 = f.AlignPoint(f.MoveTwoA);
  EXPECT_NEAR(b1.Y, t.car.LowerInner.Y, 1e-12);
  EXPECT_NEAR(b1.Z, t.car.LowerInner.Z, 1e-12);
  // The carried-back base lies along the static one.
  EXPECT_NEAR(std::atan2(b2.Z - b1.Z, b2.Y - b1.Y),
              std::atan2(t.car.LowerBJ.Z - t.car.LowerInner.Z, t.car.LowerBJ.Y - t.car.LowerInner.Y), 1e-12);
  const auto length = [](const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); };
  // Carrying points back is a rigid motion, so all four lengths must equal the static ones. A turn
  // with the wrong sign or centre would show in the direction check above, and any stretching
  // would show here.
  EXPECT_NEAR(length(b1, b2), f.DistBase, 1e-9);
  EXPECT_NEAR(length(m1, m2), f.DistMove, 1e-9);
  EXPECT_NEAR(length(b1, m1), f.DistOne, 1e-9);
  EXPECT_NEAR(length(b2, m2), f.DistTwo, 1e-9);
  f.VerifyLinks(b1, b2, m1, m2, "Align");
  EXPECT_TRUE(messages->Messages().empty());
  // A link that does not keep its length is said, in three messages naming the caller.
  f.VerifyLinks(b1, Shifted(b2, 0.01, 0.0), m1, m2, "Broken");
  ASSERT_EQ(messages->Messages().size(), 3u);
  for (const std::string& m : messages->Messages()) {
    EXPECT_THAT(m, ::testing::StartsWith("VerifyLinks FAILS: Lower A-arm and Upper A-arm"));
    EXPECT_THAT(m, ::testing::EndsWith("Broken"));
  }
}

TEST(FourBarTheory, AlteredPointsOfAStaticAnalysisAreKeptButNotChecked) {
  platform::ScopedScriptedMessages messages;
  const tTestCorner car;
  tFourBarTheory f = Linkage(kAboutInstantCentre, car.LowerInner, car.UpperInner, car.LowerBJ, car.UpperBJ);
  // Taken before the altered points go in, so the last check can tell that the altered centre was
  // left as it was, whatever it held.
  const t3Dpoint centre = f.InsCenA;
  f.SetStaticOnly(true);
  // A base twice as long would be an error in an altered analysis.
  f.SetBaseAlter(car.LowerInner, Shifted(car.UpperInner, 20.0, 0.0), 1.0);
  f.SetMoveAlter(car.LowerBJ, Shifted(car.UpperBJ, 5.0, 0.0), false);
  // Being static only silences the length check and brings a notice for each altered point, two
  // from the base and two from the moving side. The points themselves are still written.
  EXPECT_EQ(f.BaseTwoA.Y, car.UpperInner.Y + 20.0) << "stored all the same";
  const auto said = messages->Messages();
  EXPECT_EQ(std::count_if(said.begin(), said.end(),
                          [](const std::string& m) { return m.starts_with("Alter Point defined with HaveAlterA false"); }),
            4);
  EXPECT_TRUE(std::none_of(said.begin(), said.end(), [](const std::string& m) { return m.starts_with("ERROR"); }));
  f.Determine4barInstantCenterAlter();
  EXPECT_EQ(f.InsCenA.Y, centre.Y) << "no altered centre of a static analysis";
}

TEST(FourBarTheory, LengthChecksAndAddedTwinsAreSaid) {
  platform::ScopedScriptedMessages messages;
  const tTestCorner car;
  tFourBarTheory f = Linkage(kAboutInstantCentre, car.LowerInner, car.UpperInner, car.LowerBJ, car.UpperBJ);
  f.SetBaseAlter(car.LowerInner, Shifted(car.UpperInner, 1.0, 0.0), 1.0);
  // The same points go in twice, first without the check and then with it. The list below allows
  // just one message about the moving side, so the first call must have been silent.
  f.SetMoveAlter(car.LowerBJ, Shifted(car.UpperBJ, 1.0, 0.0), false);  // not asked to check
  f.SetMoveAlter(car.LowerBJ, Shifted(car.UpperBJ, 1.0, 0.0), true);
  f.SetBaseAddA(car.Contact);  // before its static twin
  EXPECT_EQ(f.BaseAddA.Y, car.Contact.Y);
  EXPECT_THAT(messages->Messages(),
              ::testing::ElementsAre(::testing::StartsWith("ERROR in Base Alter: Test linkage\nBase dist "),
                                     ::testing::StartsWith("ERROR in Move Alter: Test linkage\nMove dist "),
                                     ::testing::AllOf(::testing::StartsWith("ERROR in Test linkage\nHave BaseAddA "),
                                                      HasSubstr("but no BaseAdd\nO_4barTheoryUnit"))));
  // Empties the log so that the next list holds only what the near-zero base point causes.
  messages->log.clear();
  // The point isn't exactly zero: its coordinates of 0.0005 still count as an unset point.
  f.SetBase({0.0, 0.0005, -0.0005, 0}, car.UpperInner);
  EXPECT_THAT(messages->Messages(), ::testing::ElementsAre("Zero Point BaseOne\nTest linkage"));
}

TEST(FourBarTheory, DegenerateEstimatesAreMarkedNeverNotANumber) {
  platform::ScopedScriptedMessages messages;
  const tTestCorner car;
  // A zero movement, and a contact on the instant centre (every ratio over its distance).
  for (const double movement : {0.0, 1.0}) {
    tFourBarTheory f = Linkage(kAboutInstantCentre, car.LowerInner, car.UpperInner, car.LowerBJ, car.UpperBJ);
    // With no movement the contact keeps its normal place, and the rates by the movement lose
    // their divisor. With a movement of 1 the contact is put on the instant centre, so its
    // distance from the centre is zero and the ratios over that distance lose theirs.
    f.SetMoveAdd(movement == 0.0 ? car.Contact : f.InsCen, false);
    f.SetExtra(car.UpperBJ, car.LowerInner);
    f.SetBaseAlter(car.LowerInner, car.UpperInner, movement);
    f.SetMoveAlter(car.LowerBJ, car.UpperBJ, false);
    f.SetMoveAddA(car.Contact);
    f.Determine4barInstantCenterAlter();
    f.Determine4barInverseCenterAlter();
    f.Calculate4barEstimates();
    for (const double v : {f.MoveAddSlope, f.MoveAddArc, f.CentreTurn, f.RatioOne, f.RatioTwo, f.RateCenToMoveAdd,
                           f.EstDerivRate, f.EstDeriv, f.LinkOneTurn, f.EstLinkOneTurnDeg})
      EXPECT_TRUE(std::isfinite(v)) << "movement " << movement;
    // Values without a divisor must hold the marker itself. Being finite isn't enough, since an
    // arbitrary finite number would look like a real estimate.
    if (movement == 0.0) {
      EXPECT_EQ(f.RateCenToMoveAdd, kNoFourBarValue);
      EXPECT_EQ(f.EstDerivRate, kNoFourBarValue);
      EXPECT_EQ(f.EstDeriv, kNoFourBarValue);
    } else {
      EXPECT_EQ(f.RatioOne, kNoFourBarValue);
      EXPECT_EQ(f.MoveAddSlope, kNoFourBarValue);
    }
    std::vector<std::string> lines;
    // The marked values also go through the printed report, where further arithmetic on them could
    // still give a number that isn't finite.
    f.Show4barDetails(lines, 0.0);
    EXPECT_TRUE(report_testing::AllFinite(lines)) << "movement " << movement;
  }
}

}  // namespace
