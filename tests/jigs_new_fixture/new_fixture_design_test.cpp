// The upright designed to new alignment targets: every design mode meets its targets and
// keeps what it holds, the upright stays rigid, and Compute writes what was designed.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../jigs_fixture_tool/fixture_tool_cars.h"
#include "core/formatting.h"
#include "jigs/new_fixture/new_fixture.h"

using namespace fixture_tool_tests;

namespace {

using T = tNewFixtureTarget;

// Activate leaves the design on the right side, so only the left needs SetSide, and only after the
// car has been handed over and activated.
struct tOpenDesign {
  tNewFixtureDesign d;
  tOpenDesign(const TSuspensionGeometryRecord& car, int side) {
    d.Geometry = car;
    d.Activate();
    if (side == 1) d.SetSide(1);
  }
};

// The car's points of a design side (0 right, 1 left) in the vehicle frame.
t3Dpoint CarAt(const TSuspensionGeometryRecord& r, int side, int n) { return SideAt(r, side == 1 ? 2 : 1, n); }

// Camber or toe of the hub axis over the existing |HK|.
double HubAngle(double rise, double hk) { return -std::asin(rise / hk) * kDeg; }
// Swapping p and q changes both signs and leaves the angle alone, so the order of the joints does
// not matter. They must differ in Z, or the quotient is undefined.
double SideAngle(const t3Dpoint& p, const t3Dpoint& q) { return std::atan((p.X - q.X) / (p.Z - q.Z)) * kDeg; }
// The wheel's plane is square to the hub axis, so its lowest point lies radius times the cosine of
// the axis tilt below H. With K 3 above H, a length of 5 and a radius of 12, s is 0.6 and the
// bottom is 12 * 0.8 = 9.6 below the hub. H and K must not coincide.
double TireBottom(const t3Dpoint& H, const t3Dpoint& K, double radius) {
  const double s = (K.Z - H.Z) / Dist(H, K);
  return H.Z - radius * std::sqrt(1.0 - s * s);
}

class NewFixtureDesignTest : public FixtureToolTest {};

}  // namespace

// Modes pair up as 0-1 (hub track given), 2-3 (the car's arm lengths kept) and 4-5 (arm lengths
// typed). Within a pair, the even mode steers by the lower ball joint angle and the odd one by
// caster.
TEST_F(NewFixtureDesignTest, EveryModeMeetsItsTargetsAndKeepsTheUprightRigid) {
  for (const tCar car : {tCar::DoubleAarm, tCar::TestCar}) {
    const TSuspensionGeometryRecord r = LoadCar(car);
    for (int mode = 0; mode <= 5; ++mode) {
      for (const int side : {0, 1}) {
        SCOPED_TRACE(std::string(CarName(car)) + " mode " + std::to_string(mode) + " side " + std::to_string(side));
        platform::ScopedScriptedMessages said;
        tOpenDesign open(r, side);
        tNewFixtureDesign& d = open.d;
        d.SetDesignMode(mode);
        const t3Dpoint A = CarAt(r, side, 1), B = CarAt(r, side, 2), C = CarAt(r, side, 3), E = CarAt(r, side, 5),
                       S = CarAt(r, side, 8), H = CarAt(r, side, 10), K = CarAt(r, side, 11);
        // The existing H-K length also serves for the designed upright, since a rigid upright
        // cannot change it.
        const double hk = Dist(H, K), radius = d.TireDiameter / 2.0;
        const double camber = HubAngle(K.Z - H.Z, hk) + 1.0, toe = HubAngle(K.X - H.X, hk) - 0.25;
        const bool caster = mode % 2 == 1;
        const double angle = (caster ? SideAngle(B, E) : SideAngle(B, H)) + 2.0;
        // The track target is positive on both sides, while the left hub has negative Y in the
        // vehicle frame. A left hub at -30 gives a target of 30.5, and the designed hub is then
        // expected at -30.5.
        const double track = (side == 1 ? -H.Y : H.Y) + 0.5;
        d.Target(T::Camber) = camber;
        d.Target(T::Toe) = toe;
        d.Target(caster ? T::Caster : T::Lbj) = angle;
        if (mode <= 1) d.Target(T::HubTrack) = track;
        const double front = Dist(A, B) + 1.0, rear = Dist(C, B) + 1.0;
        // Only modes 4 and 5 take new arm lengths; in modes 2 and 3 the legs must come out as the
        // car has them.
        if (mode >= 4) {
          d.EditChange("AarmFrontEdit", FixedPointText(front, 1, 12));
          d.EditChange("AarmRearEdit", FixedPointText(rear, 1, 12));
        }
        ASSERT_TRUE(d.Redo());
        EXPECT_TRUE(said->log.empty()) << said->log.front().text;
        const tNewFixturePoints& n = d.Designed;
        EXPECT_NEAR(HubAngle(n.K.Z - n.H.Z, hk), camber, 1e-4);
        EXPECT_NEAR(HubAngle(n.K.X - n.H.X, hk), toe, 1e-4);
        EXPECT_NEAR(caster ? SideAngle(n.B, n.E) : SideAngle(n.B, n.H), angle, 1e-4);
        if (mode <= 1) {
          EXPECT_NEAR(n.H.Y, side == 1 ? -track : track, 1e-6);
          // Where the track is given, the fore-and-aft place is fixed by the tire contact, which
          // must land at X 0.
          EXPECT_NEAR(n.Contact.X, 0.0, 1e-6);
        } else {
          EXPECT_NEAR(Dist(A, n.B), mode <= 3 ? Dist(A, B) : front, 1e-6);
          EXPECT_NEAR(Dist(C, n.B), mode <= 3 ? Dist(C, B) : rear, 1e-6);
        }
        // Every mode holds the height of the tire's lowest point, so a new camber has to raise or
        // lower the hub a little to make up for the changed tilt.
        EXPECT_NEAR(TireBottom(n.H, n.K, radius), TireBottom(H, K, radius), 1e-6);
        EXPECT_NEAR(Dist(n.B, n.H), Dist(B, H), 1e-6);
        EXPECT_NEAR(Dist(n.E, n.H), Dist(E, H), 1e-6);
        EXPECT_NEAR(Dist(n.S, n.H), Dist(S, H), 1e-6);
        // Both labels are compared as text, so the distances shown for the designed upright must
        // agree with the original ones to the last digit printed.
        EXPECT_EQ(d.Labels["DistanceCheckLabel"], d.Labels["OriginalCheckLabel"]);
        // The listing is of the designed upright, in the vehicle frame.
        EXPECT_EQ(d.Labels["HubCenterLabel"], "Hub center          H" + VectorToText10(n.H));
        EXPECT_EQ(d.Labels["Check6Label"], "B-S  " + RealToText10(Dist(n.B, n.S)));
      }
    }
  }
}

TEST_F(NewFixtureDesignTest, UnchangedTargetsLeaveTheUprightAndAHeightAdjustmentRaisesTheHub) {
  const TSuspensionGeometryRecord r = LoadCar(tCar::DoubleAarm);
  for (const int side : {0, 1}) {
    SCOPED_TRACE(side);
    platform::ScopedScriptedMessages said;
    tOpenDesign open(r, side);
    tNewFixtureDesign& d = open.d;
    d.SetDesignMode(2);
    ASSERT_TRUE(d.Redo());
    // A reference, not a copy: after the second Redo below, n shows the raised upright.
    const tNewFixturePoints& n = d.Designed;
    for (const auto& [designed, existing] : {std::pair{n.B, 2}, {n.E, 5}, {n.S, 8}, {n.N, 12}, {n.H, 10}, {n.K, 11}})
      EXPECT_TRUE(Near(designed, CarAt(r, side, existing), 1e-6)) << existing;
    EXPECT_EQ(d.Labels["DistanceCheckLabel"], d.Labels["OriginalCheckLabel"]);

    const t3Dpoint H = CarAt(r, side, 10), K = CarAt(r, side, 11);
    // The adjustment acts along the wheel's tilted plane, so the hub rises by its cosine share:
    // with s = 0.1, an adjustment of 1 lifts it by about 0.995. The 0.01 check after it therefore
    // holds only for a nearly level axis.
    const double s = (K.Z - H.Z) / Dist(H, K);
    d.EditChange("CrudEdit", "1");
    ASSERT_TRUE(d.Redo());
    EXPECT_NEAR(n.H.Z - H.Z, std::sqrt(1.0 - s * s), 1e-6);
    EXPECT_NEAR(n.H.Z - H.Z, 1.0, 0.01);
    EXPECT_TRUE(said->log.empty());
  }
}

// Redo must come before Implement, as Implement writes the upright that the last successful solve
// left in Designed.
TEST_F(NewFixtureDesignTest, ComputeWritesTheDesignedUprightWithItsStoredSign) {
  const TSuspensionGeometryRecord r = LoadCar(tCar::DoubleAarm);
  for (const int side : {0, 1}) {
    SCOPED_TRACE(side);
    platform::ScopedScriptedMessages said;
    tOpenDesign open(r, side);
    tNewFixtureDesign& d = open.d;
    d.Target(T::Camber) += 1.0;
    d.Target(T::Toe) -= 0.25;
    ASSERT_TRUE(d.Redo());
    ASSERT_TRUE(d.Implement());
    const TSuspensionGeometryRecord& g = d.Geometry;
    const tNewFixturePoints& n = d.Designed;
    // Left points are stored 100 higher and with Y positive, so the sign turns them back into the
    // vehicle frame before they are compared.
    const int offset = side == 1 ? 100 : 0;
    const double sign = side == 1 ? -1.0 : 1.0;
    for (const auto& [p, k] : {std::pair{n.B, 2}, {n.E, 5}, {n.S, 8}, {n.N, 12}, {n.H, 10}, {n.K, 11}, {n.J, 38}}) {
      t3Dpoint stored = At(g, k + offset);
      stored.Y *= sign;
      EXPECT_TRUE(Near(stored, p, 1e-9)) << k;
    }
    // The track is twice the contact's distance from the centre line, stored positive for both
    // sides: a left contact at Y -31 gives 2 * -1 * -31 = 62.
    EXPECT_NEAR(side == 1 ? g.Track_Unload : g.Track_Loaded, 2.0 * sign * n.Contact.Y, 1e-9);
    EXPECT_GT(side == 1 ? g.Track_Unload : g.Track_Loaded, 0.0);
    EXPECT_DOUBLE_EQ(side == 1 ? g.Camber_Setting_Unload : g.Camber_Setting_Loaded, d.Target(T::Camber));
    EXPECT_DOUBLE_EQ(side == 1 ? g.Toe_Setting_Unload : g.Toe_Setting_Loaded, d.Target(T::Toe));
    EXPECT_TRUE(g.GeometryChanged);
    // The other side is untouched.
    for (const int k : {2, 5, 8, 10, 11}) EXPECT_TRUE(Near(At(g, k + 100 - offset), At(r, k + 100 - offset), 0));
    // Writing the right side reports its track and camber in one message; writing the left says
    // nothing.
    ASSERT_EQ(said->log.size(), side == 0 ? 1u : 0u);
    if (side == 0) {
      EXPECT_EQ(said->log[0].text, "GeoSolveFix Implement Track is " + RealToText10(g.Track_Loaded) + "  Camber=" +
                                       RealToText10(d.Target(T::Camber)));
    }
  }
}

// No Redo is called here, so both the fixture and what is written must come from the existing
// upright.
TEST_F(NewFixtureDesignTest, BeforeARedoTheDesignIsTheExistingUpright) {
  const TSuspensionGeometryRecord r = LoadCar(tCar::TestCar);
  for (const int side : {0, 1}) {
    platform::ScopedScriptedMessages said;
    tOpenDesign open(r, side);
    tNewFixtureDesign& d = open.d;
    d.DoFixture();
    // The fixture frame has its Y origin at the hub's Y plus the adjustment, and its Z origin one
    // tire radius up. With a diameter of 24, a joint at Z 17 reads 5. The right side's points
    // serve for both sides because the car is symmetric.
    const double rh = CarAt(r, 0, 10).Y + d.AdjustValue, radius = d.TireDiameter / 2.0;
    const t3Dpoint E = CarAt(r, 0, 5);
    EXPECT_NEAR(d.FixturePoints[0], E.X, 1e-12);
    EXPECT_NEAR(d.FixturePoints[1], E.Y - rh, 1e-12);
    EXPECT_NEAR(d.FixturePoints[2], E.Z - radius, 1e-12);
    EXPECT_EQ(d.EditTexts["EditFixtureEdit1yEdit"], RealToText10(E.Y - rh));
    ASSERT_TRUE(d.Implement());
    EXPECT_NEAR(side == 1 ? d.Geometry.Track_Unload : d.Geometry.Track_Loaded, 2.0 * At(r, 13).Y, 1e-9);
  }
}

// The fixture points of a left upright are given in right-hand form, so a symmetric car must yield
// the same nine numbers and the same texts on both sides, even after a solve with a changed
// camber.
TEST_F(NewFixtureDesignTest, TheLeftFixtureOfASymmetricCarIsTheRights) {
  const TSuspensionGeometryRecord r = LoadCar(tCar::TestCar);
  std::array<std::array<double, 9>, 2> points{};
  std::array<std::string, 2> checks;
  for (const int side : {0, 1}) {
    platform::ScopedScriptedMessages said;
    tOpenDesign open(r, side);
    tNewFixtureDesign& d = open.d;
    d.SetDesignMode(3);
    d.Target(T::Camber) += 1.0;
    ASSERT_TRUE(d.Redo());
    d.DoFixture();
    points[static_cast<std::size_t>(side)] = d.FixturePoints;
    checks[static_cast<std::size_t>(side)] =
        d.Labels["Check1Label"] + d.Labels["Check2Label"] + d.Labels["Check3Label"] + d.Labels["LowerFixtureLabel"];
  }
  for (std::size_t k = 0; k < 9; ++k) EXPECT_NEAR(points[1][k], points[0][k], 1e-9) << k;
  EXPECT_EQ(checks[1], checks[0]);
}

// The three lengths Base, Front and Rear determine Perpendicular and Offset, and an edit of either
// group recomputes the other.
TEST_F(NewFixtureDesignTest, TheArmDesignFollowsItsTriangle) {
  const TSuspensionGeometryRecord r = LoadCar(tCar::TestCar);
  platform::ScopedScriptedMessages said;
  tOpenDesign open(r, 0);
  tNewFixtureDesign& d = open.d;
  d.Arm.Base = 12.0;
  d.EditChange("AarmFrontEdit", "10");
  d.EditChange("AarmRearEdit", "10");
  // Equal legs of 10 on a base of 12 put the foot of the perpendicular in the middle: sqrt(10*10 -
  // 6*6) = 8, with an offset of 0.
  EXPECT_NEAR(d.Arm.Perpendicular, 8.0, 1e-12);
  EXPECT_NEAR(d.Arm.Offset, 0.0, 1e-12);
  EXPECT_EQ(d.EditTexts["AarmPerpEdit"], RealToText10(8.0));
  d.EditChange("AarmOffsetEdit", "2");
  // An offset of 2 moves the foot towards the front pivot, 4 from it and 8 from the rear one. With
  // the perpendicular kept at 8, the legs become sqrt(16 + 64) and sqrt(64 + 64).
  EXPECT_NEAR(d.Arm.Front, std::sqrt(80.0), 1e-12);
  EXPECT_NEAR(d.Arm.Rear, std::sqrt(128.0), 1e-12);
  EXPECT_EQ(d.EditTexts["AarmRearEdit"], RealToText10(std::sqrt(128.0)));
  // A triangle that does not close, or no base, keeps the dependent edits.
  d.Arm.Front = 2.0;
  // Legs of 2 and 2 cannot span a base of 12. Front was set directly, so this edit is the first to
  // see the impossible triangle, and Perpendicular and Offset must stay at 8 and 2.
  d.EditChange("AarmRearEdit", "2");
  d.Arm.Base = 0.0;
  d.EditChange("AarmFrontEdit", "9");
  EXPECT_NEAR(d.Arm.Perpendicular, 8.0, 1e-12);
  EXPECT_NEAR(d.Arm.Offset, 2.0, 1e-12);
  EXPECT_EQ(d.EditTexts["AarmPerpEdit"], RealToText10(8.0));
  EXPECT_TRUE(said->log.empty());
}

TEST_F(NewFixtureDesignTest, EditsStepsAndZeroShowAndStoreTheirValues) {
  const TSuspensionGeometryRecord r = LoadCar(tCar::TestCar);
  platform::ScopedScriptedMessages said;
  tOpenDesign open(r, 0);
  tNewFixtureDesign& d = open.d;
  const t3Dpoint H = At(r, 10);
  EXPECT_EQ(d.EditTexts["FixtureHubTrackEdit"], " " + RealToTrimmedText10(H.Y));
  EXPECT_EQ(d.EditTexts["CrudEdit"], " 0.000");
  EXPECT_EQ(d.EditTexts["AdjustEdit"], " " + RealToTrimmedText10(1.25 - 0.5));
  const double was = d.Target(T::Camber);
  // Text that is no number turns the edit red and keeps the old target; the next valid number
  // clears the red.
  d.EditChange("FixtureCamberEdit", "abc");
  EXPECT_TRUE(d.EditRed["FixtureCamberEdit"]);
  EXPECT_EQ(d.Target(T::Camber), was);
  d.EditChange("FixtureCamberEdit", "1.5");
  EXPECT_FALSE(d.EditRed["FixtureCamberEdit"]);
  EXPECT_EQ(d.Target(T::Camber), 1.5);
  // Typing a target only stores it. The upright stays where it was until Redo.
  EXPECT_TRUE(Near(d.Designed.H, H, 0));  // nothing solved

  d.Target(T::HubTrack) = 30.0;
  // A step is 0.1 and starts from the stored target, not from the edit's text, which still shows
  // the old value here. The new text is padded to eight characters.
  d.StepTarget(T::HubTrack, true);
  EXPECT_EQ(d.EditTexts["FixtureHubTrackEdit"], "    30.1");
  d.Target(T::Camber) = 0.0;
  d.StepTarget(T::Camber, false);
  EXPECT_EQ(d.EditTexts["FixtureCamberEdit"], "  -0.100");
  EXPECT_NEAR(d.Target(T::Camber), -0.1, 1e-15);

  d.EditChange("CrudEdit", "2");
  d.Zero();
  EXPECT_EQ(d.Target(T::Camber), 0.0);
  EXPECT_EQ(d.Target(T::Lbj), 0.0);
  // Zero puts camber, toe and the lower ball joint angle to 0, but sets caster back to the car's
  // own value. The height adjustment typed before must be cleared as well.
  EXPECT_EQ(d.Target(T::Caster), d.Caster);
  EXPECT_EQ(d.HeightAdjustment, 0.0);
  EXPECT_EQ(d.EditTexts["FixtureToeEdit"], " 0.000");
  EXPECT_EQ(d.EditTexts["FixtureCasterEdit"], " " + RealToText10(d.Caster));
  EXPECT_TRUE(said->log.empty());
}

TEST_F(NewFixtureDesignTest, AHubAxisOfNoLengthAndAFailedSolveAreRefusedOnce) {
  TSuspensionGeometryRecord r = LoadCar(tCar::TestCar);
  {
    TSuspensionGeometryRecord flat = r;
    // K placed on H makes the length 0, so camber and toe would be 0 divided by 0. Both read -99
    // instead, and no "nan" may reach the label.
    flat.Points[11] = flat.Points[10];
    platform::ScopedScriptedMessages said;
    tOpenDesign open(flat, 0);
    tNewFixtureDesign& d = open.d;
    EXPECT_EQ(d.Camber, -99.0);
    EXPECT_EQ(d.Toe, -99.0);
    EXPECT_EQ(d.Labels["SettingLabel"].find("nan"), std::string::npos);
    // Messages from opening the design are dropped, so the count below is that of Redo alone.
    said->log.clear();
    EXPECT_FALSE(d.Redo());
    EXPECT_EQ(said->log.size(), 1u);
  }
  platform::ScopedScriptedMessages said;
  tOpenDesign open(r, 0);
  tNewFixtureDesign& d = open.d;
  d.SetDesignMode(4);
  // Legs far shorter than the base: no ball joint closes the arm.
  d.Arm.Front = d.Arm.Rear = 1.0;
  // Copies taken before the solve, to show that a failed Redo changes neither the listing nor the
  // designed points.
  const auto labels = d.Labels;
  const tNewFixturePoints designed = d.Designed;
  said->log.clear();
  EXPECT_FALSE(d.Redo());
  EXPECT_TRUE(d.SolveFailed);
  // One message: the failure, with where the trials left the range (once) behind it.
  ASSERT_EQ(said->log.size(), 1u);
  EXPECT_EQ(said->log[0].text.rfind("O_RIVUZE Problem=True after pSolverRight\nSolverMessage is \"", 0), 0u);
  const std::string& behind = said->log[0].details;
  // Equal first and last positions mean that the text does not occur twice, however many trials
  // the solver made.
  EXPECT_EQ(behind.find("O_RivUze  EvalAArack/"), behind.rfind("O_RivUze  EvalAArack/"));
  // The listing and the design stay those of the upright as it is.
  EXPECT_TRUE(d.Labels == labels);
  EXPECT_TRUE(Near(d.Designed.B, designed.B, 0));
  EXPECT_TRUE(Near(d.Designed.E, designed.E, 0));
  const std::size_t before_ = said->log.size();
  const TSuspensionGeometryRecord before = d.Geometry;
  // After a failed solve Implement refuses with one message of its own and leaves the car as it
  // was, including its changed flag.
  EXPECT_FALSE(d.Implement());
  EXPECT_EQ(said->log.size(), before_ + 1);
  EXPECT_FALSE(d.Geometry.GeometryChanged);
  EXPECT_TRUE(Near(At(d.Geometry, 2), At(before, 2), 0));
}

TEST_F(NewFixtureDesignTest, ALevelSteeringAxisGivesNoCaster) {
  TSuspensionGeometryRecord r = LoadCar(tCar::TestCar);
  // With no height between the ball joints the caster quotient would divide by zero; the design
  // reports a caster of 0 instead.
  r.Points[5].Z = r.Points[2].Z;  // the upper ball joint level with the lower
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown);
    // The option is set before the design is opened, because Activate already works out the caster
    // and reports the level axis when messages are shown.
    ProgramOptions.ShowMathMessages = shown;
    platform::ScopedScriptedMessages said;
    tOpenDesign open(r, 0);
    tNewFixtureDesign& d = open.d;
    EXPECT_EQ(d.Caster, 0.0);
    const std::size_t activation = said->log.size();
    EXPECT_EQ(activation, shown ? 1u : 0u) << said->log[0].text;
    // Mode 2 steers by the angle from B to H, which does not need the caster, so the solve still
    // succeeds.
    d.SetDesignMode(2);
    ASSERT_TRUE(d.Redo());
    // The count from activation is taken off, which leaves the message of the Redo itself: one
    // when messages are shown, none otherwise.
    EXPECT_EQ(said->log.size() - activation, shown ? 1u : 0u);
    const std::string& setting = d.Labels["SettingLabel"];
    // The last 20 characters hold two numbers, 0 and -99, so the undefined quotient does not show
    // in the listing.
    EXPECT_EQ(setting.substr(setting.size() - 20), RealToText10(0.0) + RealToText10(-99.0));
  }
  ProgramOptions.ShowMathMessages = false;
}
