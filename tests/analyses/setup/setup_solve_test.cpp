// The setup solve of one double A-arm corner: an unchanged corner gives the file's own
// values; a moved mount keeps the arms, the tie rod and the tire's ground height and gives
// what the kinematic solver gives for the same setup record; the left side mirrors the
// right; the terms of the tie-rod and loaded-radius changes act as their names say.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/analyses/setup/setup_fixture.h"
#include "tests/suspension/solver_fixture.h"

using setup_testing::Distance;
using setup_testing::tSessionRig;
using setup_testing::VehiclePoint;

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

// The solved corner keeps what the solve holds: both arms' legs, the tie rod (less its
// change) and the contact height (raised by the loaded-radius change).
void ExpectRigidCorner(const tSetupSession& s) {
  const tSetupDynamicPoints& d = s.Solve.Dynamic;
  const TSuspensionGeometryRecord& g = s.Record;
  const int side = s.Side;
  const auto at = [&](int n) { return VehiclePoint(g, n, side); };
  EXPECT_NEAR(Distance(d.A, d.B), Distance(at(1), at(2)), 1e-5);
  EXPECT_NEAR(Distance(d.C, d.B), Distance(at(3), at(2)), 1e-5);
  EXPECT_NEAR(Distance(d.D, d.E), Distance(at(4), at(5)), 1e-5);
  EXPECT_NEAR(Distance(d.F, d.E), Distance(at(6), at(5)), 1e-5);
  EXPECT_NEAR(Distance(d.S, d.T), Distance(at(8), at(9)) - TierodLength(s.Deltas), 1e-5);
  // The upright itself stays rigid.
  EXPECT_NEAR(Distance(d.B, d.E), Distance(at(2), at(5)), 1e-6);
  EXPECT_NEAR(Distance(d.B, d.S), Distance(at(2), at(8)), 1e-6);
}

TEST(SetupSolve, AnUnchangedCornerGivesTheFilesOwnValues) {
  for (const int side : {0, 1, 2}) {
    SCOPED_TRACE(side);
    tSessionRig rig(side);
    const tSetupSolve& solve = rig.session.Solve;
    const TSuspensionGeometryRecord& g = rig.session.Record;
    const t3Dpoint B = VehiclePoint(g, 2, side), E = VehiclePoint(g, 5, side);
    EXPECT_NEAR(solve.Original.Camber, g.Camber_Setting_Loaded, 0.02);
    EXPECT_NEAR(solve.Original.Toe, g.Toe_Setting_Loaded, 0.02);
    EXPECT_NEAR(solve.Original.Caster, std::atan((E.X - B.X) / (E.Z - B.Z)) * kDegrees, 1e-9);
    EXPECT_NEAR(solve.Original.Contact.Z, 0.0, 0.002);
    // The solve stays where the file put the upright.
    EXPECT_NEAR(solve.Static.Camber, solve.Original.Camber, 1e-6);
    EXPECT_NEAR(solve.Static.Toe, solve.Original.Toe, 1e-6);
    EXPECT_NEAR(solve.Static.Caster, solve.Original.Caster, 1e-6);
    EXPECT_NEAR(solve.Static.Contact.Y, solve.Original.Contact.Y, 1e-6);
    EXPECT_NEAR(solve.StaticIcY, solve.OriginalIcY, 1e-6);
    EXPECT_NEAR(solve.StaticIcZ, solve.OriginalIcZ, 1e-6);
    EXPECT_TRUE(rig.messages->log.empty());
  }
}

// Each setup record solved by the setup form and by the kinematic solver at ride 0: the
// same corner, so the same camber and toe.
TEST(SetupSolve, AMovedMountKeepsTheCornerAndAgreesWithTheKinematicSolver) {
  // Whole arms move (the kinematic solver's arm parts keep their bases), the steering
  // point and the tie rod.
  using R = TSetupDeltaRecord;
  struct tCase {
    const char* name;
    void (*apply)(R&);
  } const cases[] = {
      {"lower arm out", [](R& r) { AddMountDelta(r, tSetupMount::A, {0, 0.25, 0, 0}), AddMountDelta(r, tSetupMount::C, {0, 0.25, 0, 0}); }},
      {"lower arm raised", [](R& r) { AddMountDelta(r, tSetupMount::A, {0, 0, 0.3, 0}), AddMountDelta(r, tSetupMount::C, {0, 0, 0.3, 0}); }},
      {"upper arm rearward", [](R& r) { AddMountDelta(r, tSetupMount::D, {0.4, 0, 0, 0}), AddMountDelta(r, tSetupMount::F, {0.4, 0, 0, 0}); }},
      {"upper arm in", [](R& r) { AddMountDelta(r, tSetupMount::D, {0, -0.2, 0, 0}), AddMountDelta(r, tSetupMount::F, {0, -0.2, 0, 0}); }},
      {"steering point raised", [](R& r) { AddMountDelta(r, tSetupMount::T, {0, 0, 0.15, 0}); }},
  };
  // The hub points as the kinematic solver writes them from the file's camber and track.
  solver_testing::tSolvedCar unchanged("double_aarm_front.gem");
  ASSERT_FALSE(unchanged.Solve(0, 0, 0));
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    tSessionRig rig(unchanged.g(), 1, false);
    c.apply(rig.session.Deltas);
    rig.session.ShowSetupValues();
    ExpectRigidCorner(rig.session);
    const tSetupSolve& solve = rig.session.Solve;
    EXPECT_NEAR(solve.Static.Contact.Z, solve.Original.Contact.Z, 1e-6);
    EXPECT_GT(std::fabs(solve.Static.Camber - solve.Original.Camber) + std::fabs(solve.Static.Toe - solve.Original.Toe),
              1e-3);

    solver_testing::tSolvedCar car("double_aarm_front.gem");
    car.g().PartPositionRight = rig.session.Deltas;
    car.g().PartPositionLeft = rig.session.Deltas;
    ASSERT_FALSE(car.Solve(0, 0, 0));
    EXPECT_NEAR(car.g().Results_Vector[3], solve.Static.Camber, 1e-4);
    EXPECT_NEAR(car.g().Results_Vector[5], solve.Static.Toe, 1e-4);
  }
}

TEST(SetupSolve, TheLeftSideMirrorsTheRightForTheSameRecord) {
  tSessionRig right(1), left(2);
  for (tSessionRig* rig : {&right, &left}) {
    SetMountDelta(rig->session.Deltas, tSetupMount::A, {0.1, 0.2, -0.1, 0});
    SetMountDelta(rig->session.Deltas, tSetupMount::F, {0.0, -0.15, 0.05, 0});
    TierodLength(rig->session.Deltas) = 0.05;
    rig->session.ShowSetupValues();
    ExpectRigidCorner(rig->session);
  }
  const tSetupSolve &r = right.session.Solve, &l = left.session.Solve;
  EXPECT_NEAR(l.Static.Camber, r.Static.Camber, 1e-7);
  EXPECT_NEAR(l.Static.Toe, r.Static.Toe, 1e-7);
  EXPECT_NEAR(l.Static.Caster, r.Static.Caster, 1e-7);
  EXPECT_NEAR(l.Static.Contact.Y, -r.Static.Contact.Y, 1e-7);
  EXPECT_NEAR(l.SwingArmLength, r.SwingArmLength, 1e-6);
  for (const auto& [a, b] : {std::pair{r.Dynamic.A, l.Dynamic.A}, {r.Dynamic.B, l.Dynamic.B}, {r.Dynamic.E, l.Dynamic.E}}) {
    EXPECT_NEAR(b.X, a.X, 1e-7);
    EXPECT_NEAR(b.Y, -a.Y, 1e-7);
    EXPECT_NEAR(b.Z, a.Z, 1e-7);
  }
  // An outboard delta on the left moves the mount toward negative Y.
  EXPECT_NEAR(l.Dynamic.A.Y, VehiclePoint(left.session.Record, 1, 2).Y - 0.2, 1e-12);
}

TEST(SetupSolve, TheTieRodAndLoadedRadiusChangesActAsNamed) {
  tSessionRig rig(1);
  const tSetupSolve& solve = rig.session.Solve;
  const t3Dpoint H = VehiclePoint(rig.session.Record, 10, 1), K = VehiclePoint(rig.session.Record, 11, 1);
  const double cosine = std::sqrt(1.0 - std::pow((K.Z - H.Z) / Distance(H, K), 2));
  TireSquash(rig.session.Deltas) = 0.5;
  TierodLength(rig.session.Deltas) = 0.1;  // 0.1 shorter
  rig.session.ShowSetupValues();
  ExpectRigidCorner(rig.session);
  EXPECT_NEAR(solve.Static.Contact.Z, solve.Original.Contact.Z + 0.5 * cosine, 1e-6);
}

TEST(SetupSolve, AStrutIsRefusedAndLeftAsItWas) {
  tSessionRig rig(1, false, "macpherson_front.gem");
  EXPECT_FALSE(rig.session.Solve.Solved);
  ASSERT_EQ(rig.messages->Messages().size(), 1u);
  EXPECT_THAT(rig.messages->Messages()[0], testing::StartsWith("Can not calculate this suspension\nRearaxle_Type is False\nMacPherson_Type =True"));
  EXPECT_EQ(rig.session.Solve.Labels.StaticCamber, "   N/A");
}

// Parallel arms have no instant centre: the values say "not computed", not a last iterate.
TEST(SetupSolve, ParallelArmsGiveNoInstantCentre) {
  platform::ScopedScriptedMessages messages;
  tSetupSession session;
  session.Record = setup_testing::TestCar();
  for (const auto& [upper, lower] : {std::pair{4, 1}, {6, 3}, {5, 2}}) {
    tGeoPoint& p = session.Record.Points[static_cast<std::size_t>(upper)];
    p = session.Record.Points[static_cast<std::size_t>(lower)];
    p.Z += 9.0;
  }
  session.Side = 1;
  session.Activate();
  EXPECT_EQ(session.Solve.OriginalIcY, -99.0);
  EXPECT_EQ(session.Solve.SwingArmLength, -99.0);
  // The form says so rather than show the mark as a length.
  EXPECT_EQ(session.Solve.Labels.OriginalInsCen, "V. Swing-Arm    parallel");
  EXPECT_EQ(session.Solve.Labels.StaticInsCen, "  parallel");
}

}  // namespace
