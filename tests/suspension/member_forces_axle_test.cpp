// Member forces of a solid rear axle: each link layout balances the load at the centre of
// gravity, the springs (or jacks) carry it as links 5 and 6, the listing ends with its
// sum tables, and spring codes the axle can not carry are reported.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "force_fixtures.h"
#include "suspension/member_force_results.h"
#include "suspension/member_forces_axle.h"

using namespace force_testing;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Each test gets its own solved car and its own empty listing. The listing grows with each routine
// run, so tests that loop over cases clear it themselves.
class AxleForces : public ::testing::Test {
protected:
  AxleForces() : g(SolvedTestCar("four_link_panhard_rear.gem")) {}
  // Built anew at each call, so a test can change g between calls and the next routine works on
  // the changed car.
  tForceRun Run() { return {g, list}; }

  // Upper links splayed in plan, so that four links locate the axle sideways too.
  void SplayUpperLinks() {
    for (const int n : {int{kForceT}, kForceT + kLeftTwinOffset}) {
      const t3Dpoint T = Current(g, n);
      // Scaling Y moves each side away from the centre line whatever its sign: 10 becomes 16 and
      // -10 becomes -16. X and Z stay, so only the plan view changes.
      SetCurrent(g, n, {T.X, T.Y * 1.6, T.Z, 0});
    }
  }

  // Declared before g because members are initialised in this order: the scripted messages are in
  // place before the car is solved.
  platform::ScopedScriptedMessages script;
  TSuspensionGeometryRecord g;
  std::vector<std::string> list;
};

}  // namespace

TEST_F(AxleForces, EveryLayoutBalancesTheLoadAtTheCentreOfGravity) {
  SplayUpperLinks();
  // Five of the six terms are non-zero and they differ in size, so a dropped or swapped term
  // upsets the balance.
  DisplayOptions.ShowForces_Input = {150, -400, 1000, 0, 2500, -800};
  const struct {
    tAxleLayout layout;
    void (*routine)(const tForceRun&);
    const char* name;
    std::vector<std::string> links;
  } cases[] = {
      {tAxleLayout::TwoUpperLinks, ComputeForcesRearaxle, "Rearaxle",
       {"Left S-T", "Left E-A", "Right S-T", "Panhard", "Right V-U", "Left V-U"}},
      {tAxleLayout::TruckArms, ComputeForcesTruckArm, "TruckArm",
       {"Left E-A", "Right E-A", "Right S-T", "Panhard", "Right V-U", "Left V-U"}},
      {tAxleLayout::NoLateral, ComputeForcesNoLateral, "NoLateral",
       {"Left E-A", "Right E-A", "Right S-T", "Left S-T", "Right V-U", "Left V-U"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    t3Dforces f;
    SetUpAxle(f, Run(), c.layout);
    EXPECT_EQ(f.Name, c.name);
    // The names are compared in slot order. LinkNames is indexed from 1, so the last two names
    // here are links 5 and 6.
    EXPECT_EQ(std::vector<std::string>(f.LinkNames.begin(), f.LinkNames.end()), c.links);
    EXPECT_EQ(f.Center.X, Current(g, kForceCenterOfGravity).X);
    f.VerifyDefinitions();
    ExpectBalance(f, 1, DisplayOptions.ShowForces_Input);
    // The routine solves the problem with the share of the link it leaves out.
    t3Dforces shared;
    // A second problem is set up because the share has to go in before VerifyDefinitions, while f
    // must balance the plain input load.
    SetUpAxle(shared, Run(), c.layout);
    EXPECT_TRUE(ShareAmongTheLinks(shared, Run(), c.layout));
    shared.VerifyDefinitions();
    // Drops what the earlier cases and set-ups listed, so the titles searched for below come from
    // this routine alone.
    list.clear();
    c.routine(Run());
    // The stored torques cover links 5 and 6 only, the two springs, not the four locating links.
    EXPECT_NEAR(MemberForceResults.MemberTorqueYZ, shared.SumLinkTorqueYZ(1, 5, 6), 1e-9);
    EXPECT_NEAR(MemberForceResults.MemberTorqueXZ, shared.SumLinkTorque(1, 5, 6), 1e-9);
    // The listing ends with the four sum tables.
    const std::size_t chassis = IndexOf(list, "Chassis"), jacking = IndexOf(list, "Jacking", chassis);
    // Each search starts at the title found before it, so the tables must also come in this order.
    const std::size_t verify = IndexOf(list, "Verify", jacking), verifyCG = IndexOf(list, "VerifyCG", verify);
    EXPECT_LT(verifyCG, list.size());
    // The two verify tables are one table under two titles.
    EXPECT_EQ(std::vector<std::string>(list.begin() + static_cast<std::ptrdiff_t>(verify + 1),
                                       list.begin() + static_cast<std::ptrdiff_t>(verifyCG - 1)),
              std::vector<std::string>(list.begin() + static_cast<std::ptrdiff_t>(verifyCG + 1), list.end()));
  }
  EXPECT_THAT(script->Messages(), IsEmpty());
}

TEST_F(AxleForces, JackingProblemStandsTheAxleOnItsContacts) {
  DisplayOptions.ShowForces_Problem = 1;
  g.Attach_Spring = 8;  // not read in the jacking problem
  t3Dforces f;
  SetUpAxle(f, Run(), tAxleLayout::TwoUpperLinks);
  EXPECT_EQ(f.LinkNames[5], "Right Jack");
  EXPECT_EQ(f.LinkNames[6], "Left Jack");
  // The jack link is vertical in its Z terms: its second point lies exactly one unit below the
  // first, so an attachment at height 0 gives -1.
  EXPECT_EQ(f.Links[6][1].Direct.Z, f.Links[6][1].Attach.Z - 1.0);
  f.VerifyDefinitions();
  ExpectBalance(f, 1, DisplayOptions.ShowForces_Input);
  EXPECT_THAT(script->Messages(), IsEmpty());
}

TEST_F(AxleForces, SpringCodesTheAxleCanNotCarryAreReported) {
  g.Suspension_File_Name = "axle.gem";
  const struct {
    int code;
    void (*routine)(const tForceRun&);
    std::string message;
  } cases[] = {
      {8, ComputeForcesTruckArm, "O_Forces should not have an Upright with Truck-arms\nO_Forces  ComputeForcesTruckArm"},
      {7, ComputeForcesTruckArm, "Unknown Attach_Spring value of 7\nO_Forces  ComputeForcesTruckArm for axle.gem"},
      {7, ComputeForcesRearaxle, "Unknown Attach_Spring value of 7\nO_Forces  ComputeForcesRearaxle"},
      {4, ComputeForcesRearaxle, "O_Forces needs to consider Attach_Push_Pull=2\nO_Forces  ComputeForcesRearaxle"},
      {2, ComputeForcesNoLateral, "O_Forces: Rearaxle should not have spring attached to the Upper A-arm"},
  };
  // Stays set for every case, but only the message for spring code 4 quotes it.
  g.Attach_Push_Pull = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    script->log.clear();
    g.Attach_Spring = c.code;
    // A non-zero value left from before must be cleared by the failing routine, or a stale torque
    // would pass for a result.
    MemberForceResults.MemberTorqueYZ = 5.0;
    c.routine(Run());
    EXPECT_EQ(MemberForceResults.MemberTorqueYZ, 0.0);
    // Exactly three messages in this order: the cause, then links 5 and 6, which stay undefined
    // because no spring could be placed.
    EXPECT_THAT(script->Messages(), ::testing::ElementsAre(c.message, ::testing::EndsWith("the Equation 5."),
                                                           ::testing::EndsWith("the Equation 6.")));
  }
}

TEST_F(AxleForces, TheForceCommandChoosesTheLayoutByTheAxlesOptions) {
  SplayUpperLinks();
  const struct {
    bool noLateral, twist, watts;
    // A null problem means that the command must list nothing at all.
    const char* problem;
  } cases[] = {
      {true, true, false, "t3Dforces: NoLateral"},
      {false, true, false, "t3Dforces: TruckArm"},
      {false, false, false, "t3Dforces: Rearaxle"},
      {false, false, true, nullptr},
  };
  for (const auto& c : cases) {
    list.clear();
    // The first case sets both this flag and the twist flag and expects NoLateral, so this option
    // has to win over the truck arms.
    g.NoLateral_Type = c.noLateral;
    g.TwistAxle_Type = c.twist;
    g.WattsPivot_Type = c.watts;
    ComputeAxleForces(Run());
    if (c.problem == nullptr)
      EXPECT_THAT(list, IsEmpty());
    else
      EXPECT_THAT(list, Contains(c.problem));
  }
}
