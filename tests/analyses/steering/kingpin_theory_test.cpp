// Kingpin inclination explained by steering the upright: the axes against the project's
// solver and mirrored on the left, the kingpin change by every choice of joint and
// movement, the sweep's rigid steerings and range, the contact's rise against the
// estimate on a hand-made upright, and what a sweep says.

#include <gmock/gmock.h>

#include "analyses/steering/kingpin_theory.h"
#include "tests/analyses/steering/steering_fixture.h"

using namespace steering_testing;
using steering::tKingpinMaintain;
using steering::tKingpinMovement;
using steering::tKingpinTheory;

namespace {

constexpr double kRad = std::numbers::pi / 180.0;
constexpr std::size_t kCaster = 52, kKingpin = 56, kOffset = 58;

void OnTestCar(tKingpinTheory& k, const TSuspensionGeometryRecord& g, bool right) {
  k.ReadSide(g, right);
  k.ComputeKingpinAxes();
  k.ComputeKingpinAdjustment();
}

// An upright with a caster of 6 degrees, no kingpin inclination and an offset of 3, its
// contact on ground 1 high, standing where it was designed.
void HandMade(tKingpinTheory& k) {
  steering::tKingpinCorner c;
  c.B = Pt(0, 27, 6), c.E = Pt(10 * std::tan(6 * kRad), 27, 16);
  c.H = Pt(0, 30, 12), c.K = Pt(0, 35, 12), c.N = Pt(0, 30, 1);
  c.A = Pt(-8, 12, 6), c.C = Pt(8, 12, 6), c.D = Pt(-6, 14, 16), c.F = Pt(6, 14, 16);
  k.Static = k.Current = c;
  k.TireRadius = 11.0, k.RimWidth = 6.0, k.CamberSetting = 0.0;
  k.ComputeKingpinAxes();
}

// Twice the area of the front-view triangle P, Q, R: 0 when R lies on the line P-Q.
double FrontCross(const t3Dpoint& P, const t3Dpoint& Q, const t3Dpoint& R) {
  return (Q.Y - P.Y) * (R.Z - P.Z) - (Q.Z - P.Z) * (R.Y - P.Y);
}

}  // namespace

TEST(KingpinTheory, TheAxesAreTheSolversAndTheLeftSideMirrorsTheRight) {
  tSolvedTestCar car;
  SolveAt(car, 0.0);
  const std::vector<double>& v = car.g().Results_Vector;
  tKingpinTheory right, left;
  right.AdjustValue = left.AdjustValue = 1.5;
  OnTestCar(right, car.g(), true);
  OnTestCar(left, car.g(), false);
  for (const auto* k : {&right, &left}) {
    SCOPED_TRACE(k->Right ? "right" : "left");
    const std::size_t at = k->Right ? 0 : 1;
    const double sign = k->Right ? 1.0 : -1.0;  // the solver gives the left as if on the right
    for (const steering::tKingpinAxis& axis : {k->StaticAxis, k->CurrentAxis}) {
      EXPECT_NEAR(axis.Caster, v[kCaster + at], 1e-9);
      EXPECT_NEAR(axis.Kingpin, sign * v[kKingpin + at], 1e-9);
      EXPECT_NEAR(axis.Offset, sign * v[kOffset + at], 1e-9);
    }
  }
  // A symmetric car: opposite kingpin and offset, the same caster and camber, and each
  // steering of the left corner the mirror image of the right's at the same toe.
  EXPECT_NEAR(left.StaticAxis.Kingpin, -right.StaticAxis.Kingpin, 1e-9);
  EXPECT_NEAR(left.AdjustedAxis.Kingpin, -right.StaticAxis.Kingpin + 1.5, 1e-9);
  EXPECT_NEAR(left.StaticAxis.Offset, -right.StaticAxis.Offset, 1e-9);
  EXPECT_NEAR(left.StaticAxis.Caster, right.StaticAxis.Caster, 1e-9);
  EXPECT_NEAR(left.CurrentCamber, right.CurrentCamber, 1e-9);
  EXPECT_NEAR(right.RotateJig(10).Toe, 10.0, 0.1);
  for (int i = -30; i <= 30; i += 5) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(left.At(i).N.Z, right.At(i).N.Z, 1e-9);
    EXPECT_NEAR(left.At(i).N.Y, -right.At(i).N.Y, 1e-9);
    EXPECT_NEAR(left.At(i).Contact.Z, right.At(i).Contact.Z, 1e-9);
  }
  // Help's listings: the first trial and the corrected turn, with its toe.
  const std::string details = right.RotateJigDetails(10.0);
  EXPECT_THAT(details, ::testing::StartsWith("RotateTarget( " + RealToText10(10.0)));
  EXPECT_THAT(details, ::testing::HasSubstr("RotateJig: RotateTarget( " + RealToText10(right.RotateJig(10).Redo)));
  EXPECT_THAT(details, ::testing::HasSubstr("Toesteer" + RealToText15(right.RotateJig(10).Toe)));
  EXPECT_THAT(right.AdjustJigDetails(10.0), ::testing::HasSubstr("JigN "));
  EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty());
}

TEST(KingpinTheory, EveryChoiceOfJointAndMovementGivesTheNewKingpin) {
  tSolvedTestCar car;
  SolveAt(car, 0.0);
  struct Case {
    tKingpinMaintain maintain;
    tKingpinMovement movement;
  };
  const Case cases[] = {{tKingpinMaintain::Upper, tKingpinMovement::Lateral},
                        {tKingpinMaintain::Lower, tKingpinMovement::Lateral},
                        {tKingpinMaintain::Offset, tKingpinMovement::Lateral},
                        {tKingpinMaintain::Upper, tKingpinMovement::AarmPlane},
                        {tKingpinMaintain::Lower, tKingpinMovement::AarmPlane},
                        {tKingpinMaintain::Offset, tKingpinMovement::AarmPlane}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.maintain)) + " " + std::to_string(static_cast<int>(c.movement)));
    tKingpinTheory k;
    k.Maintain = c.maintain, k.Movement = c.movement;
    OnTestCar(k, car.g(), true);
    const steering::tKingpinCorner& s = k.Static;
    const double K0 = k.StaticAxis.Kingpin;
    // No change: the joints stay and both sweeps are one.
    EXPECT_NEAR(Distance(k.AdjB, s.B), 0.0, 1e-12);
    EXPECT_NEAR(Distance(k.AdjE, s.E), 0.0, 1e-12);
    EXPECT_NEAR(k.AdjustedAxis.Kingpin, K0, 1e-9);
    for (int i = -30; i <= 30; ++i) EXPECT_NEAR(Distance(k.AdjAt(i).N, k.At(i).N), 0.0, 1e-9) << i;

    k.AdjustValue = 1.0;
    k.ComputeKingpinAdjustment();
    EXPECT_NEAR(k.AdjustedAxis.Kingpin, K0 + 1.0, 1e-9);
    EXPECT_EQ(k.AdjB.X, s.B.X);
    EXPECT_EQ(k.AdjE.X, s.E.X);
    if (c.maintain == tKingpinMaintain::Lower) {
      EXPECT_NEAR(Distance(k.AdjB, s.B), 0.0, 1e-12);
    } else if (c.maintain == tKingpinMaintain::Upper) {
      EXPECT_NEAR(Distance(k.AdjE, s.E), 0.0, 1e-12);
    } else {
      EXPECT_NEAR(k.AdjustedAxis.Offset, k.StaticAxis.Offset, 1e-9);
    }
    if (c.movement == tKingpinMovement::AarmPlane) {
      // A moved joint stays on its arm: on the front-view line from the arm's pivot line
      // (where it passes the joint) to the joint.
      const auto pivot = [](const t3Dpoint& p1, const t3Dpoint& p2, double x) {
        const double t = (x - p1.X) / (p2.X - p1.X);
        return Pt(x, p1.Y + t * (p2.Y - p1.Y), p1.Z + t * (p2.Z - p1.Z));
      };
      if (c.maintain != tKingpinMaintain::Lower) {
        EXPECT_NEAR(FrontCross(pivot(s.A, s.C, s.B.X), s.B, k.AdjB), 0.0, 1e-9);
        EXPECT_GT(Distance(k.AdjB, s.B), 0.01);
      }
      if (c.maintain != tKingpinMaintain::Upper) {
        EXPECT_NEAR(FrontCross(pivot(s.D, s.F, s.E.X), s.E, k.AdjE), 0.0, 1e-9);
        EXPECT_GT(Distance(k.AdjE, s.E), 0.01);
      }
    } else {
      EXPECT_EQ(k.AdjB.Z, s.B.Z);
      EXPECT_EQ(k.AdjE.Z, s.E.Z);
    }
    // The upright turns rigidly about the new axis to the toe asked for.
    const steering::tKingpinCorner& u = k.Current;
    for (const int i : {-30, -1, 1, 30}) {
      const steering::tSteeredUpright a = k.AdjustJig(i);
      EXPECT_NEAR(a.Toe, i, 0.01 * std::abs(i)) << i;
      EXPECT_NEAR(Distance(a.H, k.AdjB), Distance(u.H, k.AdjB), 1e-9);
      EXPECT_NEAR(Distance(a.K, k.AdjE), Distance(u.K, k.AdjE), 1e-9);
      EXPECT_NEAR(Distance(a.N, k.AdjB), Distance(u.N, k.AdjB), 1e-9);
      EXPECT_NEAR(Distance(a.H, a.K), Distance(u.H, u.K), 1e-9);
    }
  }
  EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty());
}

TEST(KingpinTheory, TheSweepCoversTheRangeAndTheContactRisesAsCasterAndOffsetSay) {
  platform::ScopedScriptedMessages messages;
  tKingpinTheory k;
  HandMade(k);
  EXPECT_NEAR(k.StaticAxis.Kingpin, 0.0, 1e-12);
  EXPECT_NEAR(k.StaticAxis.Caster, 6.0, 1e-9);
  EXPECT_NEAR(k.StaticAxis.Offset, 3.0, 1e-9);
  k.RangeMin = -5, k.RangeMax = 5;
  k.ComputeKingpinAdjustment();
  int steered = 0;
  for (int i = -30; i <= 30; ++i) steered += Distance(k.At(i).H, Pt(0, 0, 0)) > 0.0 ? 1 : 0;
  EXPECT_EQ(steered, 11);
  EXPECT_LE(k.HeightMin, -0.005 * k.TireRadius);
  EXPECT_GE(k.HeightMax, 0.005 * k.TireRadius);
  for (const int s : {-1, 1}) {
    const double rise = k.At(s).N.Z - k.Current.N.Z;
    EXPECT_NEAR(rise, k.Theory(s), 0.02 * std::fabs(k.Theory(s))) << s;
  }
  EXPECT_NEAR(k.Theory(1.0), std::sin(6 * kRad) * 3.0 * kRad, 1e-12);

  // Keeping the offset on ground that is not at height 0.
  k.Maintain = tKingpinMaintain::Offset, k.AdjustValue = 4.0;
  k.ComputeKingpinAdjustment();
  EXPECT_NEAR(k.AdjustedAxis.Kingpin, 4.0, 1e-9);
  EXPECT_NEAR(k.AdjustedAxis.Offset, 3.0, 1e-9);
  EXPECT_THAT(messages->Messages(), ::testing::IsEmpty());
}

TEST(KingpinTheory, ASweepSaysItsProblemOnceNamingHowOften) {
  platform::ScopedScriptedMessages messages;
  tKingpinTheory k;
  HandMade(k);
  // A hub axis pointing straight up: no wheel circle has a lowest point.
  k.Current.K = Pt(0, 30, 17);
  k.ComputeKingpinAxes();
  k.ComputeKingpinAdjustment();
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], ::testing::HasSubstr("Dist_HK2="));
  // Unsteered by both jigs at 0 and at the cursor; turned about the tilted axis it leans.
  EXPECT_THAT(messages->Messages()[0], ::testing::HasSubstr("Said at 3 steerings"));
  EXPECT_TRUE(k.SweepReady);
  EXPECT_EQ(k.CurrentCamber, -90.0);
  k.CursorSteer = 3.0;
  k.ComputeKingpinAdjustment();
  EXPECT_EQ(messages->Messages().size(), 1u) << "said once for the life of the analysis";
}
