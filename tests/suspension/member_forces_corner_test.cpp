// Member forces of the independent test cars: every member of each chain balances its
// load, each member's load lies on the line of the link before it, the two sides of the
// symmetric cars mirror each other, and the attachment codes a member can not carry are
// reported and leave nothing solved.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/formatting.h"
#include "force_fixtures.h"
#include "suspension/member_force_results.h"
#include "suspension/member_forces_corner.h"

using namespace force_testing;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

class CornerForces : public ::testing::Test {
protected:
  void Load(const char* file) {
    g = SolvedTestCar(file);
    rods = std::make_unique<tRods>(g);
  }
  tForceRun Run() { return {g, list, nullptr, nullptr, rods->right.get(), rods->left.get()}; }

  // The input load of the force options as equation terms.
  static tForceTerms InputLoad() { return DisplayOptions.ShowForces_Input; }

  // Solves a set-up problem and checks that it balances its load.
  static void SolveAndBalance(t3Dforces& f, const tForceTerms& load) {
    f.VerifyDefinitions();
    ExpectBalance(f, 1, load);
  }

  std::vector<double> Forces(const t3Dforces& f) {
    std::vector<double> forces;
    for (int n = 1; n <= kForceLinks; ++n) forces.push_back(f.GetLinkForce(1, n));
    return forces;
  }

  platform::ScopedScriptedMessages script;
  TSuspensionGeometryRecord g;
  std::vector<std::string> list;
  std::unique_ptr<tRods> rods;
};

}  // namespace

TEST_F(CornerForces, DoubleAarmUprightAndSpringArmBalanceAndMirror) {
  Load("double_aarm_front.gem");
  std::vector<double> upright[2], arm[2];
  for (const bool right : {true, false}) {
    t3Dforces f;
    SetUpUprightHub(f, Run(), right);
    EXPECT_THAT(f.LinkNames.items, ElementsAre("A to B", "C to B", "D to E", "F to E", "T to S", "LowerBJ"));
    SolveAndBalance(f, InputLoad());
    upright[right ? 0 : 1] = Forces(f);
    // The routine hands on the ball joint's normal force and keeps its results.
    const double normal = ComputeForcesUprightHub(Run(), right);
    EXPECT_DOUBLE_EQ(normal, f.GetLinkForce(1, 6));
    EXPECT_DOUBLE_EQ(MemberForceResults.TieRodForce, f.GetLinkForce(1, 5));
    EXPECT_DOUBLE_EQ(MemberForceResults.MemberTorqueYZ, f.SumLinkTorqueYZ(1, 6, 6));
    EXPECT_DOUBLE_EQ(MemberForceResults.MemberTorqueXZ, f.SumLinkTorque(1, 6, 6));

    // The lower A-arm takes that force on the same line at its ball joint.
    t3Dforces a;
    SetUpLowerAarm(a, Run(), right, normal);
    EXPECT_EQ(a.LinkNames[6], "Spring");
    const tVec given = LinkDirection(f.Links[6][1]), taken = LinkDirection(a.InputForce);
    EXPECT_NEAR(given.x, taken.x, 1e-12);
    EXPECT_NEAR(given.y, taken.y, 1e-12);
    EXPECT_NEAR(given.z, taken.z, 1e-12);
    EXPECT_EQ(a.InputForce.Attach.Y, f.Links[6][1].Attach.Y);
    SolveAndBalance(a, LoadOfForceVector(a));
    arm[right ? 0 : 1] = Forces(a);
    EXPECT_DOUBLE_EQ(ComputeForcesLowerAarm(Run(), right, normal), a.GetLinkForce(1, 6));
    // The spring works nearer the pivots than the wheel does: it carries more than the load.
    EXPECT_GT(std::fabs(a.GetLinkForce(1, 6)), 1000.0);
  }
  // Mirror images: the same forces, but the ball joint's Y link points the other way.
  for (std::size_t n = 0; n < 6; ++n) {
    EXPECT_NEAR(upright[1][n], upright[0][n], 1e-9 * std::fabs(upright[0][n]) + 1e-9) << n;
    EXPECT_NEAR(arm[1][n], n == 1 ? -arm[0][n] : arm[0][n], 1e-9 * std::fabs(arm[0][n]) + 1e-9) << n;
  }
  EXPECT_THAT(script->Messages(), IsEmpty());
}

TEST_F(CornerForces, PushRodChainReachesTheBellCrank) {
  Load("pushrod_front.gem");
  DisplayOptions.ShowForces_Member[kForceLower] = DisplayOptions.ShowForces_Member[kForcePivot] = true;
  ComputeCornerForces(Run(), true);
  for (const char* problem : {"t3Dforces: Upright Right", "t3Dforces: Lower Arm Right", "t3Dforces: BellCrank Right"})
    EXPECT_THAT(list, Contains(problem));

  // Each member of the chain balances the force the one before hands it.
  t3Dforces u, a, b;
  SetUpUprightHub(u, Run(), true);
  SolveAndBalance(u, InputLoad());
  EXPECT_EQ(u.LinkNames[6], "LowerBJ");
  SetUpLowerAarm(a, Run(), true, u.GetLinkForce(1, 6));
  SolveAndBalance(a, LoadOfForceVector(a));
  EXPECT_EQ(a.LinkNames[6], "Pivot Rod");
  SetUpBellCrank(b, Run(), true, a.GetLinkForce(1, 6));
  SolveAndBalance(b, LoadOfForceVector(b));
  EXPECT_EQ(b.LinkNames[6], "V to U");
  // The bell crank is loaded along the rod, from M towards W.
  EXPECT_EQ(b.InputForce.Attach.Z, Current(g, kForceW).Z);
  EXPECT_EQ(b.InputForce.Direct.Z, Current(g, kForceM).Z);
  EXPECT_THAT(list, Contains("   Force  " + RealToText10(a.GetLinkForce(1, 6))));
  EXPECT_THAT(script->Messages(), IsEmpty());
}

TEST_F(CornerForces, StrutTopCarriesNoForceAlongTheStrut) {
  Load("macpherson_front.gem");
  for (const bool right : {true, false}) {
    t3Dforces f;
    SetUpUprightHub(f, Run(), right);
    EXPECT_THAT(f.LinkNames.items, ElementsAre("A to B", "C to B", "E-Xaxis", "E-Yaxis", "T to S", "Spring"));
    // Link 4 stands square to the strut axis.
    const tVec u = LinkDirection(f.Links[4][1]);
    const tVec axis = Sub(Current(g, kForceE + (right ? 0 : kLeftTwinOffset)),
                          Current(g, kForceG + (right ? 0 : kLeftTwinOffset)));
    EXPECT_NEAR(u.x * axis.x + u.y * axis.y + u.z * axis.z, 0.0, 1e-12);
    SolveAndBalance(f, InputLoad());
  }
  EXPECT_THAT(script->Messages(), IsEmpty());
}

TEST_F(CornerForces, JackingProblemHoldsTheUprightAtItsContact) {
  Load("double_aarm_front.gem");
  DisplayOptions.ShowForces_Problem = 1;
  g.Attach_Spring = 8;  // ignored: the sixth link is the vertical reaction
  t3Dforces right, left;
  SetUpUprightHub(right, Run(), true);
  SetUpUprightHub(left, Run(), false);
  for (t3Dforces* f : {&right, &left}) {
    EXPECT_EQ(f->LinkNames[6], "Jacking");
    const tVec u = LinkDirection(f->Links[6][1]);
    EXPECT_EQ(u.z, 1.0);
    SolveAndBalance(*f, InputLoad());
  }
  EXPECT_EQ(right.Links[6][1].Attach.Y, Current(g, kForceContact).Y);
  // The right upright is loaded at the centre of gravity, the left at its contact point.
  EXPECT_EQ(right.Center.X, Current(g, kForceCenterOfGravity).X);
  EXPECT_EQ(left.Center.Y, PlacedContact(g, false).Y);
  EXPECT_GT(std::fabs(right.GetLinkForce(1, 1) - left.GetLinkForce(1, 1)), 1.0);
  EXPECT_THAT(script->Messages(), IsEmpty());
}

TEST_F(CornerForces, UserCentreMovesTheUprightsLoadButNotTheArms) {
  Load("double_aarm_front.gem");
  DisplayOptions.ShowForces_UseCenter = true;
  DisplayOptions.ShowForces_Center = {3, 20, 8};
  DisplayOptions.ShowForces_Input = {0, 400, 1000, 0, 0, 0};
  t3Dforces u, a;
  SetUpUprightHub(u, Run(), true);
  EXPECT_EQ(u.Center.Y, 20.0);
  SolveAndBalance(u, InputLoad());
  SetUpLowerAarm(a, Run(), true, u.GetLinkForce(1, 6));
  EXPECT_EQ(a.Center.Y, Current(g, kForceB).Y);
}

TEST_F(CornerForces, ListingOfTheUprightRun) {
  Load("double_aarm_front.gem");
  ComputeForcesUprightHub(Run(), true);
  const std::size_t equations = IndexOf(list, "t3Dforces: Upright Right");
  const std::size_t inverse = IndexOf(list, "Inverse of force matrix:", equations);
  const std::size_t about = IndexOf(list, "About to ShowSumResults of UprightHub", inverse);
  const std::size_t caption = IndexOf(list, "Upright", about);
  const std::size_t finished = IndexOf(list, "Finished ShowSumResults of UprightHub", caption);
  EXPECT_LT(equations, inverse);
  EXPECT_LT(finished, list.size());
  // The sum table's totals are the load: 1,000 up at the contact point.
  EXPECT_EQ(list[finished - 2].substr(0, 31), "Totals                    0.000");
  EXPECT_EQ(list[finished - 2].substr(43, 10), "  1000.000");
}

// Attachment codes a member can not carry: the message, no sixth link, nothing solved.
TEST_F(CornerForces, SpringCodesWithoutASixthLinkAreReported) {
  Load("double_aarm_front.gem");
  const struct {
    int spring, pushPull;
    bool wantSpring;
    std::vector<std::string> messages;
  } cases[] = {
      {8, 0, true, {"O_Forces should not have an Upright with Truck-arms\nO_Forces  ComputeForcesUprightHub"}},
      {9, 0, true, {"O_Forces should not have an Upright with Solid Rearaxle\nO_Forces  ComputeForcesUprightHub"}},
      {5, 0, true, {"Unknown Attach_Spring value of 5\nO_Forces  ComputeForcesUprightHub"}},
      {4, 7, true, {}},
      {3, 0, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spring);
    script->log.clear();
    g.Attach_Spring = c.spring;
    g.Attach_Push_Pull = c.pushPull;
    g.Want_Spring = c.wantSpring;
    MemberForceResults.TieRodForce = 99.0;
    EXPECT_EQ(ComputeForcesUprightHub(Run(), false), 0.0);
    EXPECT_EQ(MemberForceResults.TieRodForce, 0.0);
    EXPECT_EQ(MemberForceResults.MemberTorqueYZ, 0.0);
    std::vector<std::string> expected = c.messages;
    expected.push_back("O_Forces Upright Left needs to define the Equation 6.");
    EXPECT_EQ(script->Messages(), expected);
  }
}

TEST_F(CornerForces, ArmsAndBellCrankReportCodesTheyCanNotCarry) {
  Load("pushrod_front.gem");
  const struct {
    int spring;
    double (*routine)(const tForceRun&, bool, double);
    std::string message;
  } cases[] = {
      {8, ComputeForcesUpperAarm, "O_Forces should not have an Upright with Truck-arms\nO_Forces  ComputeForcesUpperAarm"},
      {6, ComputeForcesLowerAarm, "Unknown Attach_Spring value of 6\nO_Forces  ComputeForcesLowerAarm"},
      {1, ComputeForcesBellCrank, "O_Forces  ComputeForcesBellCrank should not have Attach_Spring to Upright"},
      {3, ComputeForcesBellCrank, "O_Forces  ComputeForcesBellCrank should not have Attach_Spring to Lower A-arm"},
      {9, ComputeForcesBellCrank, "O_Forces should not have an BellCrank with Solid Rearaxle\nO_Forces  ComputeForcesBellCrank"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    script->log.clear();
    g.Attach_Spring = c.spring;
    EXPECT_EQ(c.routine(Run(), true, 500.0), 0.0);
    ASSERT_EQ(script->Messages().size(), 2u);
    EXPECT_EQ(script->Messages()[0], c.message);
    EXPECT_THAT(script->Messages()[1], ::testing::EndsWith("needs to define the Equation 6."));
  }
}

TEST_F(CornerForces, RodOnTheHubLoadsTheBellCrankDirectly) {
  Load("pushrod_front.gem");
  g.Attach_Push_Pull = 1;
  DisplayOptions.ShowForces_Member[kForcePivot] = true;
  t3Dforces u;
  SetUpUprightHub(u, Run(), false);
  EXPECT_EQ(u.LinkNames[6], "PivotRod");
  SolveAndBalance(u, InputLoad());
  ComputeCornerForces(Run(), false);
  EXPECT_THAT(list, Not(Contains("t3Dforces: Lower Arm Left")));
  EXPECT_THAT(list, Not(Contains("t3Dforces: Upper Arm Left")));
  EXPECT_THAT(list, Contains("t3Dforces: BellCrank Left"));
  EXPECT_THAT(list, Contains("   Force  " + RealToText10(u.GetLinkForce(1, 6))));
}

TEST_F(CornerForces, OtherProblemsRockerSteerAndMissingRodsAreReported) {
  Load("pushrod_front.gem");
  DisplayOptions.ShowForces_Problem = 2;
  g.RockerSteer_Type = true;
  g.Suspension_File_Name = "rocker.gem";
  ComputeForcesUprightHub(Run(), false);
  EXPECT_THAT(script->Messages(),
              ElementsAre("ERROR  ShowForces_Problem is 2\nO_Forces  ComputeForcesUprightHub, Left side",
                          "Can not Compute Forces for a Rocker-Steer suspension yet.\nO_Forces  "
                          "ComputeForcesUprightHub for rocker.gem",
                          "O_Forces Upright Left needs to define the Center point."));
  script->log.clear();
  const tForceRun noRods{g, list};
  EXPECT_EQ(ComputeForcesBellCrank(noRods, true, 100.0), 0.0);
  EXPECT_EQ(script->Messages().front(), "O_Forces  ComputeForcesBellCrank  has no RodR part");
}
