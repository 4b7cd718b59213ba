// Solid-axle steering on the steered solid-axle demonstration car solved at its design
// position: no rack travel leaves every upright where the solve put it; any rack travel
// and tie-link option keeps each rod at its length and each upright rigid; the steered
// toe agrees with the solver's own steering; Accept hands back exactly what was edited.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analyses/axles/solid_steer.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "analyses/axles/record_values.h"
#include "platform/program_state.h"
#include "platform/scripted_messages.h"
#include "tests/tables/reports/report_fixtures.h"

using namespace axles;

namespace {

using GeoMath::PointDistance;

// demo88 solved once at ride 0 (the design position), shared read-only by the tests.
TSuspensionGeometryRecord SolvedDesign(double steer = 0.0) {
  report_testing::tSolvedTestCar car("demo88.gem");
  car.Compute(0.0, 0.0, 0.0, steer);
  return car.g();
}

const TSuspensionGeometryRecord& Design() {
  static const TSuspensionGeometryRecord r = SolvedDesign();
  return r;
}

[[maybe_unused]] void ExpectSame(const t3Dpoint& a, const t3Dpoint& b, double tol, const std::string& what) {
  EXPECT_NEAR(PointDistance(a, b), 0.0, tol) << what << VectorToText15(a) << " vs" << VectorToText15(b);
}

}  // namespace

constexpr int kOptions[] = {kTwoTierods, kTieLinkRight, kTieLinkLeft, kTieLinkPRight, kTieLinkPLeft};

tSolidSteer Steered(int option, double rack, const TSuspensionGeometryRecord& r = Design()) {
  tSolidSteer st;
  StartSolidSteer(r, st);
  st.TieLink = option;
  st.Rack = rack;
  ProcessSteering(st);
  return st;
}

TEST(SolidSteer, WithoutRackTravelEveryUprightStaysWhereTheSolvePutIt) {
  platform::ScopedScriptedMessages said;
  for (int option : kOptions) {
    const tSolidSteer st = Steered(option, 0.0);
    for (int side : {kSteerRight, kSteerLeft}) {
      const tSteerSide& s = st.Side[static_cast<std::size_t>(side)];
      const std::string what = "option " + std::to_string(option) + " side " + std::to_string(side) + ":";
      ExpectSame(s.SteerS, s.DynS, 1e-6, what + " S");
      ExpectSame(s.SteerH, s.DynH, 1e-6, what + " H");
      ExpectSame(s.SteerK, s.DynK, 1e-6, what + " K");
      EXPECT_NEAR(s.SteerToe, s.ToeDynamic, 1e-6) << what;
    }
    const std::string toe = st.Labels.at("LeftSteerToeLabel");
    EXPECT_EQ(toe.substr(0, toe.find(" Toe")), st.Labels.at("LeftSteerDynLabel").substr(0, toe.find(" Toe")));
    if (option >= kTieLinkPRight) {
      EXPECT_NEAR(st.ExtraLength, 0.0, 1e-9) << option;
      EXPECT_NEAR(st.Link.Steered, st.Link.Dynamic, 1e-9) << option;
    }
  }
  EXPECT_TRUE(said->Texts().empty()) << said->Texts().front();
}

// Whatever the travel and the option, each steered arm end lies at its rod's length from
// what pulls it, each upright turns rigidly on its solved kingpin, and the rack slides
// along itself toward the left by the travel.
TEST(SolidSteer, RodsKeepTheirLengthsAndUprightsStayRigid) {
  platform::ScopedScriptedMessages said;
  for (int option : kOptions)
    for (double rack : {-2.0, -0.5, 0.7, 2.5}) {
      const tSolidSteer st = Steered(option, rack);
      const std::string what = "option " + std::to_string(option) + " travel " + std::to_string(rack);
      const tSteerSide& r = st.Side[kSteerRight];
      const tSteerSide& l = st.Side[kSteerLeft];
      const double a = PointDistance(l.T, r.T), dynamic = PointDistance(l.DynT, r.DynT);
      for (const tSteerSide* s : {&r, &l}) {
        // The rack's move: along the rack from right to left, by s x (dynamic / static length).
        const double move = PointDistance(s->SteerT, s->DynT);
        EXPECT_NEAR(move, std::fabs(rack) * dynamic / a, 1e-9) << what;
        EXPECT_NEAR((s->SteerT.Y - s->DynT.Y) * rack, -move * std::fabs(rack) * std::fabs(l.DynT.Y - r.DynT.Y) / dynamic,
                    1e-9)
            << what << " toward the left";
        for (const auto& [design, steered] : {std::pair{s->S, s->SteerS}, std::pair{s->H, s->SteerH},
                                             std::pair{s->K, s->SteerK}}) {
          EXPECT_NEAR(PointDistance(steered, s->DynP), PointDistance(design, s->P), 1e-6) << what << " rigid to P";
          EXPECT_NEAR(PointDistance(steered, s->DynQ), PointDistance(design, s->Q), 1e-6) << what << " rigid to Q";
        }
      }
      const auto ownRod = [&](const tSteerSide& s, bool lengthened) {
        EXPECT_NEAR(PointDistance(s.SteerS, s.SteerT), PointDistance(s.S, s.T) + (lengthened ? st.ExtraLength : 0.0),
                    1e-6)
            << what << " own tierod";
      };
      const auto tieLink = [&] {
        EXPECT_NEAR(PointDistance(l.SteerS, r.SteerS), PointDistance(l.S, r.S), 1e-6) << what << " tie link";
      };
      switch (option) {
        case kTwoTierods: ownRod(r, false), ownRod(l, false); break;
        case kTieLinkRight: ownRod(r, false), tieLink(); break;
        case kTieLinkLeft: ownRod(l, false), tieLink(); break;
        case kTieLinkPRight: ownRod(r, true), tieLink(); break;
        case kTieLinkPLeft: ownRod(l, true), tieLink(); break;
      }
    }
  EXPECT_TRUE(said->Texts().empty()) << said->Texts().front();
}

// The solver's steer input moves the rack the other way: its +s is the dialog's -s. The
// solver also re-seats the axle on both tyres (caster lifts one end and drops the other,
// rolling the axle), which the dialog, holding the axle where the solve put it, does not:
// their toes agree in sign and within 3 % of each other, and each of the dialog's
// steered tyres leaves the ground by opposite amounts at opposite travels.
TEST(SolidSteer, SteeredToeAgreesWithTheSolversSteering) {
  platform::ScopedScriptedMessages said;
  ASSERT_EQ(Design().Attach_CrossTie, kTwoTierods);
  for (double steer : {0.1, -0.3, 1.0}) {
    const auto solved = SolvedDesign(steer);
    const tSolidSteer st = Steered(Design().Attach_CrossTie, -steer);
    const double solverToe[2] = {ResultOf(solved, 5), ResultOf(solved, 6)};
    for (int side : {kSteerRight, kSteerLeft}) {
      const double toe = st.Side[static_cast<std::size_t>(side)].SteerToe;
      EXPECT_GT(toe * solverToe[side], 0.0) << steer;
      EXPECT_NEAR(toe / solverToe[side], 1.0, 0.03) << steer << " side " << side;
    }
    const tSolidSteer back = Steered(Design().Attach_CrossTie, steer);
    for (int side : {kSteerRight, kSteerLeft}) {
      const double lift = st.Side[static_cast<std::size_t>(side)].SteerContact.Z;
      EXPECT_NEAR(back.Side[static_cast<std::size_t>(side)].SteerContact.Z, -lift, 0.1 * std::fabs(lift) + 1e-6);
    }
  }
}

TEST(SolidSteer, AcceptHandsBackTheEditedPointsAndTheTieLinkChoice) {
  platform::ScopedScriptedMessages said;
  TSuspensionGeometryRecord r = Design();
  r.Attach_CrossTie = kTieLinkPLeft;
  r.Propor_Tierod = 85.0;
  tSolidSteer st;
  StartSolidSteer(r, st);
  EXPECT_DOUBLE_EQ(st.Proportion, 0.85);
  TSuspensionGeometryRecord back = r;
  for (int n : {16, 17, 18, 19, 116, 117, 118, 119}) back.Points[static_cast<std::size_t>(n)] = {};
  AcceptSolidSteer(st, back);
  EXPECT_EQ(back.Points, r.Points) << "unchanged edits give the file's points, the left ones mirrored twice";
  EXPECT_EQ(back.Attach_CrossTie, kTieLinkPLeft);
  EXPECT_NEAR(back.Propor_Tierod, 85.0, 1e-12);

  st.Side[kSteerLeft].P.Y = -23.0;  // a true left position is kept mirrored
  st.TieLink = kTieLinkRight;
  st.Proportion = 0.4;
  AcceptSolidSteer(st, back);
  EXPECT_DOUBLE_EQ(back.Points[116].Y, 23.0);
  EXPECT_EQ(back.Attach_CrossTie, kTieLinkRight);
  EXPECT_NEAR(back.Propor_Tierod, 40.0, 1e-12);
}

// An edited kingpin point no longer matches the solved one: its placement says so once;
// an edited arm or rack end leaves P and Q alone and says nothing.
TEST(SolidSteer, EditedKingpinPointsAreReportedOnceAndMoveTheCaster) {
  platform::ScopedScriptedMessages said;
  tSolidSteer st;
  StartSolidSteer(Design(), st);
  const double caster = st.Side[kSteerLeft].CasterDynamic;
  const t3Dpoint steered = st.Side[kSteerLeft].SteerS;
  st.Side[kSteerLeft].P.X += 0.5;
  PlaceKingpin(st, kSteerLeft);
  ASSERT_EQ(said->Texts().size(), 1u);
  EXPECT_EQ(said->Texts()[0].rfind("Verify Axle Kingpin Upper Left   Distance", 0), 0u) << said->Texts()[0];
  EXPECT_GT(st.Side[kSteerLeft].CasterDynamic, caster);
  EXPECT_NEAR(st.Side[kSteerLeft].DynP.X - st.Side[kSteerLeft].CurP.X, 0.5, 1e-6);
  ExpectSame(st.Side[kSteerLeft].SteerS, steered, 0.0, "steering waits for the next change");

  st.Side[kSteerLeft].P.X -= 0.5;
  st.Side[kSteerRight].S.Z += 0.25;
  st.Side[kSteerRight].T.Y += 0.25;
  PlaceKingpin(st, kSteerLeft);
  PlaceKingpin(st, kSteerRight);
  EXPECT_EQ(said->Texts().size(), 1u);
}

TEST(SolidSteer, DefaultPointsStandInsideTheWheelOnTheirSide) {
  platform::ScopedScriptedMessages said;
  tSolidSteer st;
  StartSolidSteer(Design(), st);
  for (int side : {kSteerRight, kSteerLeft}) {
    SetDefaultPoints(st, side);
    const tSteerSide& s = st.Side[static_cast<std::size_t>(side)];
    const double out = side == kSteerRight ? 1.0 : -1.0;
    EXPECT_NEAR(s.P.Z, 2 * s.Diameter / 3, 1e-12);
    EXPECT_NEAR((s.H.Y - s.P.Y) * out, s.Rim / 2, 1e-12) << "P half a rim inboard";
    EXPECT_NEAR(s.P.X, -s.Q.X, 1e-12) << "kingpin leaned back by caster";
    EXPECT_NEAR(s.T.Y * out, s.Rim / 2.2, 1e-12) << "rack end on its own side";
    EXPECT_EQ(s.S.X, s.T.X);
  }
}

TEST(SolidSteer, BadInputIsRefusedOnceAndLeavesNoValues) {
  platform::ScopedScriptedMessages said;
  TSuspensionGeometryRecord r = Design();
  // Both static rack ends at one place (the left one is stored mirrored).
  const t3Dpoint right = PointOf(r.Points[19]);
  r.Points[119] = {right.X, -right.Y, right.Z};
  tSolidSteer st = Steered(kTwoTierods, 1.0, r);
  ASSERT_GE(said->Texts().size(), 1u);
  const std::size_t start = said->Texts().size();
  st.Rack = 0.5;
  ProcessSteering(st);
  EXPECT_EQ(said->Texts().size(), start + 1) << "one message per steering change";
  EXPECT_NE(said->Texts().back().find("rack length 0"), std::string::npos) << said->Texts().back();
  EXPECT_EQ(st.Side[kSteerLeft].SteerToe, -99.0);
  EXPECT_EQ(st.Labels.at("RightSteerToeLabel"), "       N/A Toe steer");
  EXPECT_EQ(st.Labels.at("LeftSteeringDynXLabel"), "       N/A");

  tSolidSteer good = Steered(kTwoTierods, 0.0);
  const std::size_t before = said->Texts().size();
  good.TieLink = 7;
  good.Rack = 1.0;
  ProcessSteering(good);
  ASSERT_EQ(said->Texts().size(), before + 1);
  EXPECT_EQ(said->Texts().back(), "ProcessSteering TieLink_Option 7 not defined.");
}
