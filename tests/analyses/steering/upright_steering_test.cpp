// The upright steered in its jig: the hub axis's toe, the tire's contact, and the
// steering about B-E on the double A-arm test car and on a hand-made upright whose
// steering axis stands straight up.

#include <gmock/gmock.h>

#include "analyses/steering/upright_steering.h"
#include "core/program_options.h"
#include "jigs/jig_part.h"
#include "jigs/jig_part_rotations.h"
#include "tests/analyses/steering/steering_fixture.h"

using namespace steering_testing;
using steering::GetToeSteer;
using steering::TireContact;
using steering::tUprightJig;

namespace {

constexpr double kRad = std::numbers::pi / 180.0;

}  // namespace

TEST(UprightSteering, ToeOfAHubAxisByTheSteerOption) {
  const t3Dpoint H = Pt(0, 30, 10);
  const double l = 5.0;
  const t3Dpoint K = Pt(H.X - l * std::sin(2 * kRad) * std::cos(kRad), H.Y + l * std::cos(2 * kRad) * std::cos(kRad),
                        H.Z + l * std::sin(kRad));
  ProgramOptions.UseNewSteer = false;
  EXPECT_NEAR(GetToeSteer(H, K), 1.99970, 5e-6) << "the whole length of a cambered axis";
  ProgramOptions.UseNewSteer = true;
  EXPECT_NEAR(GetToeSteer(H, K), 2.0, 1e-9) << "its plan length";
  ProgramOptions.UseNewSteer = false;
  EXPECT_EQ(GetToeSteer(H, Pt(0, 30.0005, 10.0005)), -99.0);
  EXPECT_EQ(GetToeSteer(H, H), -99.0);
}

TEST(UprightSteering, TheContactIsTheLowestPointOfTheWheelCircle) {
  platform::ScopedScriptedMessages messages;
  const double R = 11.0;
  const t3Dpoint H = Pt(1, 30, 11);
  const t3Dpoint level = TireContact(H, Pt(1, 35, 11), R);
  EXPECT_NEAR(Distance(level, Pt(1, 30, 0)), 0.0, 1e-12);

  // The lowest point of the circle about H in the plane square to the axis, found from
  // the downward direction with its part along the axis taken out.
  const t3Dpoint K = Pt(1.3, 35, 10.2), d = Minus(K, H);
  const double n = std::sqrt(Dot(d, d));
  const t3Dpoint u = Pt(d.X / n, d.Y / n, d.Z / n);
  t3Dpoint down = Pt(u.Z * u.X, u.Z * u.Y, u.Z * u.Z - 1.0);
  const double m = std::sqrt(Dot(down, down));
  const t3Dpoint lowest = Pt(H.X + R * down.X / m, H.Y + R * down.Y / m, H.Z + R * down.Z / m);
  EXPECT_NEAR(Distance(TireContact(H, K, R), lowest), 0.0, 1e-9);
  EXPECT_THAT(messages->Messages(), ::testing::IsEmpty());

  // A hub axis pointing straight up has no lowest point: said once, the contact under H.
  const t3Dpoint up = TireContact(H, Pt(1, 30, 16), R);
  EXPECT_EQ(up.X, H.X);
  EXPECT_EQ(up.Y, H.Y);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0],
              ::testing::StartsWith("GeoBuild  EvalAssemble  There is a problem with Dist_HK2="));
}

TEST(UprightSteering, OnTheTestCarTheUprightTurnsRigidlyAboutBE) {
  tSolvedTestCar car;
  SolveAt(car, 0.0);
  tSteerAxisAnalysis a;
  a.Activate(car.g());
  const double R = car.g().Tire_Diameter_Loaded / 2.0;
  for (const bool right : {true, false}) {
    const tSteerAxisSide& s = a.Side(right);
    ASSERT_TRUE(s.Closed);
    tUprightJig jig;
    ASSERT_TRUE(jig.Place(s.B, s.E, s.H, s.K, s.N, R, "Jig-Steer"));
    const auto distances = [&](const t3Dpoint& H, const t3Dpoint& K) {
      return std::vector<double>{Distance(s.B, H), Distance(s.E, H), Distance(s.B, K), Distance(s.E, K),
                                 Distance(H, K)};
    };
    const std::vector<double> before = distances(s.H, s.K);
    // The jig part's own sense of rotation about B-E, from a part placed as the jig's.
    tJigPart reference;
    Init(reference, "Reference");
    ASSERT_TRUE(RotateToJig(reference, {s.B, s.E, s.H}, {3, 2}, 0));
    const t3Dpoint turned = RotateTarget(reference, 10.0);
    const double sense = Distance(turned, Rotate(s.H, s.B, s.E, 10.0)) < 1e-9 ? 1.0 : -1.0;
    ASSERT_NEAR(Distance(turned, Rotate(s.H, s.B, s.E, 10.0 * sense)), 0.0, 1e-9);
    for (const double wanted : {-10.0, -1.0, 1.0, 10.0}) {
      SCOPED_TRACE(std::string(right ? "right " : "left ") + std::to_string(wanted));
      const steering::tSteeredUpright steered = jig.Steer(wanted);
      EXPECT_NEAR(steered.Toe, wanted, 0.01 * std::fabs(wanted)) << "one linear correction";
      // The whole upright turns by the redo angle about B-E, in the sense the jig part
      // turns its target.
      EXPECT_NEAR(Distance(steered.H, RotateTarget(reference, steered.Redo)), 0.0, 1e-9);
      EXPECT_NEAR(Distance(steered.H, Rotate(s.H, s.B, s.E, sense * steered.Redo)), 0.0, 1e-9);
      EXPECT_NEAR(Distance(steered.K, Rotate(s.K, s.B, s.E, sense * steered.Redo)), 0.0, 1e-9);
      EXPECT_NEAR(Distance(steered.N, Rotate(s.N, s.B, s.E, sense * steered.Redo)), 0.0, 1e-9);
      const std::vector<double> after = distances(steered.H, steered.K);
      for (std::size_t k = 0; k < before.size(); ++k) EXPECT_NEAR(after[k], before[k], 1e-9);
      EXPECT_TRUE(steered.Rigid);
      EXPECT_NEAR(Distance(steered.Contact, TireContact(steered.H, steered.K, R)), 0.0, 0.0);
    }
    Done(reference);
    const steering::tSteeredUpright straight = jig.Steer(0.0);
    EXPECT_EQ(straight.Redo, 0.0);
    EXPECT_NEAR(Distance(straight.H, s.H), 0.0, 1e-9);
    EXPECT_NEAR(Distance(straight.N, s.N), 0.0, 1e-9);
  }
  EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty());
}

TEST(UprightSteering, AVerticalAxisTurnsTheHubOnALevelCircle) {
  platform::ScopedScriptedMessages messages;
  const double R = 11.0;
  const t3Dpoint B = Pt(0, 25, 5), E = Pt(0, 25, 15), H = Pt(0, 30, 11), K = Pt(0, 35, 11), N = Pt(0, 30, 0);
  tUprightJig jig;
  ASSERT_TRUE(jig.Place(B, E, H, K, N, R, "Jig-Steer"));
  for (const double wanted : {-25.0, -3.0, 0.5, 20.0}) {
    SCOPED_TRACE(wanted);
    const steering::tSteeredUpright s = jig.Steer(wanted);
    EXPECT_NEAR(s.Toe, wanted, 1e-9) << "turning a level axis about a vertical one gives its toe exactly";
    EXPECT_NEAR(s.H.Z, 11.0, 1e-9);
    EXPECT_NEAR(std::hypot(s.H.X - B.X, s.H.Y - B.Y), 5.0, 1e-9);
    EXPECT_NEAR(s.Contact.Z, s.H.Z - R, 1e-9);
    EXPECT_NEAR(std::hypot(s.Contact.X - s.H.X, s.Contact.Y - s.H.Y), 0.0, 1e-9);
    // The tire's outline starts at the locked-wheel point and has its top 2R above it.
    const steering::tTireOutline outline = jig.Outline(N, 0.0, s.Redo);
    EXPECT_NEAR(Distance(outline[0], s.N), 0.0, 1e-9);
    EXPECT_NEAR(Distance(outline[180], Pt(s.N.X, s.N.Y, s.N.Z + 2 * R)), 0.0, 1e-9);
  }
  EXPECT_THAT(messages->Messages(), ::testing::IsEmpty());

  // A hub axis of no length has no toe: the upright stays where it was.
  ASSERT_TRUE(jig.Place(B, E, H, H, N, R, "Jig-Steer"));
  const steering::tSteeredUpright none = jig.Steer(5.0);
  EXPECT_EQ(none.Toe, -99.0);
  EXPECT_EQ(none.Redo, 0.0);
  EXPECT_EQ(Distance(none.H, H), 0.0);
  EXPECT_EQ(Distance(none.N, N), 0.0);
}
