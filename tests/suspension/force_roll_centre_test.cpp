// The force-based roll centre of the test cars: every problem balances its two test
// loads, a symmetric car puts the centre on its centre plane, the SAE sign rules hold,
// and a linkage without a solution gives reported zeros.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/formatting.h"
#include "force_fixtures.h"
#include "suspension/force_roll_centre.h"

using namespace force_testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// The parts of one corner as the solver builds them, at the record's current points.
struct tCornerParts {
  std::unique_ptr<t3Dpart> chassis, upright, rack;
  tForceBasedCorner corner;

  tCornerParts(const TSuspensionGeometryRecord& g, bool right) {
    const int side = right ? 0 : kLeftTwinOffset;
    const auto p = [&](int n) { return Current(g, n + side); };
    chassis = MakePart(right ? "ChassisR" : "ChassisL", 20,
                       {{0, p(kForceA)}, {1, p(kForceC)}, {2, p(kForceD)}, {3, p(kForceF)},
                        {20, Current(g, kForceCenterOfGravity)}});
    upright = MakePart(right ? "UprightR" : "UprightL", 12,
                       {{0, p(kForceB)}, {2, p(kForceE)}, {4, p(kForceS)}, {10, p(kForceG)}});
    rack = MakePart(right ? "SteRackR" : "SteRackL", 1, {{0, p(kForceT)}});
    corner.Chassis = chassis.get();
    corner.Upright = upright.get();
    corner.SteeringRack = rack.get();
    corner.Contact = PlacedContact(g, right);
    corner.MacPherson = g.MacPherson_Type;
    corner.RightSide = right;
  }
};

// The loads of the two cases: 1,000 along +Y and along +X at the point, about the centre.
tForceTerms TestLoad(int m, const t3Dpoint& at, const t3Dpoint& centre) {
  const t3Dpoint from = m == 1 ? t3Dpoint{at.X, at.Y - 1, at.Z, 0} : t3Dpoint{at.X - 1, at.Y, at.Z, 0};
  return TermsOfForce(at, from, 1000.0, centre);
}

void ExpectBothCasesBalance(const t3Dforces& f, const t3Dpoint& loadPoint) {
  ExpectBalance(f, 1, TestLoad(1, loadPoint, f.Center));
  ExpectBalance(f, 2, TestLoad(2, loadPoint, f.Center));
}

}  // namespace

TEST(ForceRollCentre, SymmetricCarsPutTheRollCentreOnTheCentrePlane) {
  for (const char* file : {"double_aarm_front.gem", "macpherson_front.gem"}) {
    SCOPED_TRACE(file);
    const TSuspensionGeometryRecord g = SolvedTestCar(file);
    platform::ScopedScriptedMessages script;
    tForceBasedValues values[2];
    t3Dpoint contact[2];
    for (const bool right : {true, false}) {
      const tCornerParts parts(g, right);
      contact[right ? 0 : 1] = parts.corner.Contact;
      t3Dforces f;
      ASSERT_TRUE(SetUpForceBasedIndep(f, parts.corner));
      f.VerifyDefinitions();
      ExpectBothCasesBalance(f, parts.corner.Contact);
      const tForceBasedValues v = values[right ? 0 : 1] = ComputeForceBasedIndep(parts.corner);
      // M and L are the jacking force's torques about the centre of gravity.
      const t3Dpoint G = Current(g, kForceCenterOfGravity), P0 = parts.corner.Contact;
      EXPECT_NEAR(v.J, f.GetLinkForce(1, 6), 1e-9);
      EXPECT_NEAR(v.M, f.GetLinkForce(1, 6) * (G.Y - P0.Y), 1e-9 * std::fabs(v.M));
      EXPECT_NEAR(v.L, f.GetLinkForce(2, 6) * (P0.X - G.X), 1e-9 * std::fabs(v.L));
    }
    const tForceBasedValues &right = values[0], &left = values[1];
    EXPECT_GT(std::fabs(right.J), 1.0);
    EXPECT_NEAR(left.M, right.M, 1e-9 * std::fabs(right.M));
    EXPECT_NEAR(left.L, right.L, 1e-9 * std::fabs(right.L));
    EXPECT_NEAR(left.J, -right.J, 1e-9 * std::fabs(right.J));
    // Each side's arms carry the lateral load less the jacking force, on a line through
    // the contact point; the two lines cross on the centre plane at the height -M / 1000.
    const double slopeR = -right.J / 1000.0, slopeL = -left.J / 1000.0;
    const double y = (contact[1].Z - contact[0].Z + slopeR * contact[0].Y - slopeL * contact[1].Y) / (slopeR - slopeL);
    const double z = contact[0].Z + slopeR * (y - contact[0].Y);
    EXPECT_NEAR(y, 0.0, 1e-9);
    EXPECT_NEAR(z, -right.M / 1000.0, 1e-9);
    EXPECT_THAT(script->Messages(), IsEmpty());
  }
}

TEST(ForceRollCentre, SaeUnitsKeepTheLinkForcesAndFlipTheSignsAsDocumented) {
  const TSuspensionGeometryRecord g = SolvedTestCar("double_aarm_front.gem");
  const tCornerParts parts(g, true);
  const tForceBasedValues plain = ComputeForceBasedIndep(parts.corner);
  DisplayOptions.ShowForces_SAEunits = true;
  DisplayOptions.SavedShowForces.Problem = 7;  // a caller's own saved set
  const tSavedShowForces before = CurrentShowForces();
  t3Dforces f;
  ASSERT_TRUE(SetUpForceBasedIndep(f, parts.corner));
  f.VerifyDefinitions();
  ExpectBothCasesBalance(f, parts.corner.Contact);
  const tForceBasedValues sae = ComputeForceBasedIndep(parts.corner);
  EXPECT_NEAR(sae.M, plain.M, 1e-9 * std::fabs(plain.M));
  EXPECT_NEAR(sae.L, -plain.L, 1e-9 * std::fabs(plain.L));
  EXPECT_NEAR(sae.J, -plain.J, 1e-9 * std::fabs(plain.J));
  // The options and the caller's saved set are as they were.
  const tSavedShowForces after = CurrentShowForces();
  EXPECT_EQ(after.SAEunits, before.SAEunits);
  EXPECT_EQ(after.Input, before.Input);
  EXPECT_EQ(DisplayOptions.SavedShowForces.Problem, 7);
}

TEST(ForceRollCentre, CalculatedFromPointsAsTheCornerGivesIt) {
  const TSuspensionGeometryRecord g = SolvedTestCar("double_aarm_front.gem");
  const tCornerParts parts(g, true);
  const auto p = [&](int n) { return Current(g, n); };
  // The contact lies on the ground, where both routines' jacking links coincide.
  const tForceBasedPoints points{p(kForceA), p(kForceB), p(kForceC), p(kForceD), p(kForceE),
                                 p(kForceF), p(kForceT), p(kForceS), p(kForceCenterOfGravity),
                                 parts.corner.Contact, true};
  ASSERT_EQ(points.Contact.Z, 0.0);
  platform::ScopedScriptedMessages script;
  const tForceBasedResult result = CalculateForceBased(points);
  EXPECT_TRUE(result.Solved);
  EXPECT_NE(result.Determinant, 0.0);
  EXPECT_EQ(result.Centre.X, points.G.X);
  EXPECT_EQ(result.Centre.Z, points.G.Z);
  EXPECT_NEAR(result.M, ComputeForceBasedIndep(parts.corner).M, 1e-9 * std::fabs(result.M));
  t3Dforces f;
  SetUpForceBased(f, points);
  f.VerifyDefinitions();
  ExpectBothCasesBalance(f, points.Contact);
  EXPECT_THAT(script->Messages(), IsEmpty());
}

TEST(ForceRollCentre, ParallelLinksAreReportedAndGiveZero) {
  platform::ScopedScriptedMessages script;
  // Every link upright, as the jacking link is.
  tForceBasedPoints points;
  points.A = {0, 10, 2, 0}, points.B = {0, 10, 5, 0}, points.C = {0, 10, 8, 0};
  points.D = {1, 9, 12, 0}, points.E = {1, 9, 15, 0}, points.F = {1, 9, 18, 0};
  points.T = {-3, 11, 6, 0}, points.S = {-3, 11, 8, 0};
  points.G = {10, 0, 15, 0};
  points.Contact = {0, 12, 0, 0};
  const tForceBasedResult result = CalculateForceBased(points);
  EXPECT_FALSE(result.Solved);
  EXPECT_EQ(result.Determinant, 0.0);
  EXPECT_EQ(result.M, 0.0);
  ASSERT_FALSE(script->Messages().empty());
  EXPECT_EQ(script->Messages().back(), "ERROR in O_Forces: DetermFAP is " + RealToText15(0.0));
}

TEST(ForceRollCentre, AStrutWithoutInclinationHoldsItsTopSideways) {
  TSuspensionGeometryRecord g = SolvedTestCar("macpherson_front.gem");
  // The strut axis upright in the front view: its plane with X stands vertical, and the
  // top is held along Y.
  const t3Dpoint E = Current(g, kForceE), G = Current(g, kForceG);
  SetCurrent(g, kForceG, {G.X, E.Y, G.Z, 0});
  const tCornerParts parts(g, true);
  platform::ScopedScriptedMessages script;
  t3Dforces f;
  ASSERT_TRUE(SetUpForceBasedIndep(f, parts.corner));
  const tVec u = LinkDirection(f.Links[4][1]);
  EXPECT_NEAR(std::fabs(u.y), 1.0, 1e-12);
  f.VerifyDefinitions();
  ExpectBothCasesBalance(f, parts.corner.Contact);
  EXPECT_THAT(script->Messages(), IsEmpty());

  // A strut axis along X has no plane with X: reported, and nothing is solved.
  SetCurrent(g, kForceG, {E.X + 10, E.Y, E.Z, 0});
  const tCornerParts along(g, true);
  const tForceBasedValues v = ComputeForceBasedIndep(along.corner);
  EXPECT_EQ(v.M, 0.0);
  EXPECT_EQ(v.L, 0.0);
  EXPECT_EQ(v.J, 0.0);
  ASSERT_FALSE(script->Messages().empty());
  EXPECT_THAT(script->Messages()[0], HasSubstr("three points on one line do NOT define a plane"));
}

TEST(ForceRollCentre, MissingPartsAreReportedAndGiveZero) {
  const TSuspensionGeometryRecord g = SolvedTestCar("double_aarm_front.gem");
  tCornerParts parts(g, false);
  platform::ScopedScriptedMessages script;
  parts.corner.DragLinkSteering = true;
  const tForceBasedValues v = ComputeForceBasedIndep(parts.corner);
  EXPECT_EQ(v.M, 0.0);
  parts.corner.DragLinkSteering = false;
  parts.corner.SteeringRack = nullptr;
  EXPECT_EQ(ComputeForceBasedIndep(parts.corner).J, 0.0);
  EXPECT_THAT(script->Messages(), ElementsAre("pDragLink is nil before ComputeForceBasedIndep Left",
                                              "O_Forces  ComputeForceBasedIndep  has no tie-rod part"));
}

namespace {

// The solid axle's parts at the record's points: lower link chassis end A and axle end E,
// upper link chassis end T and axle end S, the Panhard rod from I (point 0) to J.
struct tAxleParts {
  std::unique_ptr<t3Dpart> chassisR, chassisL, axleR, axleL, panhard;
  tForceBasedAxle axle;

  explicit tAxleParts(const TSuspensionGeometryRecord& g) {
    const auto side = [&](bool right, int n) { return Current(g, right ? n : n + kLeftTwinOffset); };
    chassisR = MakePart("ChassisR", 20,
                        {{0, side(true, kForceA)}, {4, side(true, kForceT)}, {20, Current(g, kForceCenterOfGravity)}});
    chassisL = MakePart("ChassisL", 20, {{0, side(false, kForceA)}, {4, side(false, kForceT)}});
    axleR = MakePart("RearaxleR", 15, {{0, side(true, kForceE)}, {1, side(true, kForceS)}});
    axleL = MakePart("RearaxleL", 15, {{0, side(false, kForceE)}, {1, side(false, kForceS)}});
    panhard = MakePart("Panhard", 1, {{0, Current(g, kForceI)}, {1, Current(g, kForceJ)}});
    axle = {chassisL.get(), axleL.get(), chassisR.get(), axleR.get(), panhard.get(),
            PlacedContact(g, false), PlacedContact(g, true), false};
  }
};

t3Dpoint Midway(const t3Dpoint& a, const t3Dpoint& b) {
  return {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2, 0};
}

}  // namespace

TEST(ForceRollCentre, SolidAxleOnItsLinksBalancesBothLoads) {
  TSuspensionGeometryRecord g = SolvedTestCar("four_link_panhard_rear.gem");
  platform::ScopedScriptedMessages script;
  {
    const tAxleParts parts(g);
    t3Dforces f;
    ASSERT_TRUE(SetUpForceBasedSolid(f, parts.axle));
    f.VerifyDefinitions();
    ExpectBothCasesBalance(f, Midway(parts.axle.ContactLeft, parts.axle.ContactRight));
    const tForceBasedValues v = ComputeForceBasedSolid(parts.axle);
    EXPECT_NEAR(v.J, f.GetLinkForce(1, 6), 1e-9);
    EXPECT_NEAR(v.M, f.SumLinkTorqueYZ(1, 5, 6), 1e-9 * std::fabs(v.M));
    // SAE units: M negated, L and J as they were.
    DisplayOptions.ShowForces_SAEunits = true;
    const tForceBasedValues sae = ComputeForceBasedSolid(parts.axle);
    EXPECT_NEAR(sae.M, -v.M, 1e-9 * std::fabs(v.M));
    EXPECT_NEAR(sae.L, v.L, 1e-9 * std::fabs(v.L) + 1e-9);
    EXPECT_NEAR(sae.J, v.J, 1e-9 * std::fabs(v.J));
    DisplayOptions.ShowForces_SAEunits = false;
  }
  // Without a lateral link the upper links, splayed in plan, locate the axle sideways.
  for (const bool right : {true, false}) {
    const int side = right ? 0 : kLeftTwinOffset;
    const t3Dpoint T = Current(g, kForceT + side);
    SetCurrent(g, kForceT + side, {T.X, T.Y * 1.6, T.Z, 0});
  }
  tAxleParts parts(g);
  parts.axle.NoLateralLink = true;
  parts.axle.Panhard = nullptr;
  t3Dforces f;
  ASSERT_TRUE(SetUpForceBasedSolid(f, parts.axle));
  EXPECT_EQ(f.LinkNames[4], "Left S-T");
  f.VerifyDefinitions();
  ExpectBothCasesBalance(f, Midway(parts.axle.ContactLeft, parts.axle.ContactRight));
  EXPECT_THAT(script->Messages(), IsEmpty());
  // With a lateral link expected and no rod part there is nothing to solve.
  parts.axle.NoLateralLink = false;
  EXPECT_EQ(ComputeForceBasedSolid(parts.axle).M, 0.0);
  EXPECT_THAT(script->Messages(), ElementsAre("O_Forces  ComputeForceBasedSolid  has no Panhard rod part"));
}

TEST(ForceRollCentre, AgreesWithTheFrontViewInstantCentreOfADoubleAarmCar) {
  // With the arms' pivot axes along X the lateral force passes through the roll centre
  // of the front-view construction: contact point to instant centre, across the centre
  // plane. (Caster and the tie rod leave a small difference.)
  const TSuspensionGeometryRecord g = SolvedTestCar("double_aarm_front.gem");
  const auto p = [&](int n) { return Current(g, n); };
  const auto line = [](const t3Dpoint& a, const t3Dpoint& b) {
    const double slope = (b.Z - a.Z) / (b.Y - a.Y);
    return std::pair{slope, a.Z - slope * a.Y};
  };
  const auto [lowerSlope, lowerZ0] = line(p(kForceA), p(kForceB));
  const auto [upperSlope, upperZ0] = line(p(kForceD), p(kForceE));
  const double icY = (upperZ0 - lowerZ0) / (lowerSlope - upperSlope), icZ = lowerZ0 + lowerSlope * icY;
  const t3Dpoint contact = PlacedContact(g, true);
  const double rollCentre = contact.Z + (icZ - contact.Z) * (0 - contact.Y) / (icY - contact.Y);
  const tCornerParts parts(g, true);
  EXPECT_NEAR(-ComputeForceBasedIndep(parts.corner).M / 1000.0, rollCentre, 0.01);
}

TEST(ForceRollCentre, AKeptProblemGivesWhatAFreshOneGives) {
  platform::ScopedScriptedMessages script;
  t3Dforces kept;
  // A strut after a double A-arm and each side after the other: nothing of the last
  // problem may carry over, not even after a problem refused for a missing part.
  for (const char* file : {"double_aarm_front.gem", "macpherson_front.gem"}) {
    SCOPED_TRACE(file);
    const TSuspensionGeometryRecord g = SolvedTestCar(file);
    for (const bool right : {true, false}) {
      const tCornerParts parts(g, right);
      const tForceBasedValues fresh = ComputeForceBasedIndep(parts.corner);
      const tForceBasedValues again = ComputeForceBasedIndep(parts.corner, kept);
      EXPECT_EQ(again.M, fresh.M);
      EXPECT_EQ(again.L, fresh.L);
      EXPECT_EQ(again.J, fresh.J);
      tForceBasedCorner missing = parts.corner;
      missing.SteeringRack = nullptr;
      EXPECT_EQ(ComputeForceBasedIndep(missing, kept).M, 0.0);
    }
  }
}
