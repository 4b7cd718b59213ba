// The whole assembly command: the upper arm's inner mounts as the option asks, the
// acceptance (a rejected corner changes nothing, jigs included), the write-back of one
// side or both, the verdict of the rebuilt jigs, and the car the kinematic solver then
// computes from the written file.

#include "jigs/assembly/front_assembly.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assembly_fixture.h"
#include "geometry/geometry_unit.h"
#include "jigs/assembly/arm_slide.h"
#include "jigs/assembly/assembly_hooks.h"
#include "jigs/jig_verification.h"
#include "platform/program_state.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"

using namespace assembly_testing;

namespace {

class FrontAssembly : public ::testing::Test {
protected:
  void SetUp() override {
    platform::ResetProgramState();
    InstallAssemblyHooks({[this](tAssemblyAcceptRequest& r) {
                            asked = r;
                            ++dialogs;
                            r.Accepted = accept;
                          },
                          {}});
    car = std::make_unique<TSuspensionGeometryRecord>();
    ASSERT_TRUE(LoadWithJigs(*car, TestCar("double_aarm_front.gem"), 1));
  }
  // Both arms solved to new camber and caster, so that the ball joints move.
  void SolveBothArms(int upperOption) {
    auto& s = AssembleSettings;
    s.AssembleLowerOption = 1;
    s.AssembleUpperOption = upperOption;
    s.AssembleCamber = -1.5;
    s.AssembleCaster = 6.0;
    s.AssembleForeaft = Point(*car, 13).X + 0.25;
    s.AssembleHalftrack = Point(*car, 13).Y + 0.5;
  }
  tFrontAssemblyInputs Inputs() {
    tFrontAssemblyInputs in;
    EXPECT_TRUE(GatherFrontAssembly(*car, 1, in));
    return in;
  }

  platform::ScopedScriptedMessages script;
  std::unique_ptr<TSuspensionGeometryRecord> car;
  bool accept = true;
  int dialogs = 0;
  tAssemblyAcceptRequest asked;
};

t3Dpoint Minus(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, 0}; }
// Distance of E from the line D-F, and how far along D-F its foot lies from D.
double PerpendicularFromLine(const t3Dpoint& D, const t3Dpoint& F, const t3Dpoint& E) {
  const t3Dpoint u = Minus(F, D), w = Minus(E, D);
  const double cx = u.Y * w.Z - u.Z * w.Y, cy = u.Z * w.X - u.X * w.Z, cz = u.X * w.Y - u.Y * w.X;
  return std::hypot(cx, cy, cz) / std::hypot(u.X, u.Y, u.Z);
}
double FootFromD(const t3Dpoint& D, const t3Dpoint& F, const t3Dpoint& E) {
  const t3Dpoint u = Minus(F, D), w = Minus(E, D);
  return (u.X * w.X + u.Y * w.Y + u.Z * w.Z) / std::hypot(u.X, u.Y, u.Z);
}

}  // namespace

TEST_F(FrontAssembly, InnerMountsFollowTheUpperOption) {
  const tFrontAssemblyInputs in = Inputs();
  accept = false;
  tFrontAssemblyOutcome o;
  // Kept: the arm's own inner mounts.
  SolveBothArms(1);
  EXPECT_FALSE(AssembleDoubleAAcompute(*car, false, 1, {}, &o));
  EXPECT_LT(Dist(o.SolvedD, in.UpperD), 1e-12);
  EXPECT_LT(Dist(o.SolvedF, in.UpperF), 1e-12);
  // Extended: the mounts move exactly as the ball joint did.
  SolveBothArms(2);
  EXPECT_FALSE(AssembleDoubleAAcompute(*car, false, 1, {}, &o));
  const t3Dpoint moved = Minus(o.Solution.E, in.JigE);
  EXPECT_GT(std::hypot(moved.X, moved.Y, moved.Z), 0.01);
  for (const auto& [solved, jig] : {std::pair{o.SolvedD, in.JigD}, {o.SolvedF, in.JigF}}) {
    const t3Dpoint d = Minus(solved, jig);
    EXPECT_NEAR(d.X, moved.X, 1e-12);
    EXPECT_NEAR(d.Y, moved.Y, 1e-12);
    EXPECT_NEAR(d.Z, moved.Z, 1e-12);
  }
  // Slid: the mounts keep their heights and the arm its shape.
  SolveBothArms(3);
  EXPECT_FALSE(AssembleDoubleAAcompute(*car, false, 1, {}, &o));
  EXPECT_NEAR(o.SolvedD.Z, in.JigD.Z, 1e-6);
  EXPECT_NEAR(o.SolvedF.Z, in.JigF.Z, 1e-6);
  EXPECT_NEAR(Dist(o.SolvedD, o.SolvedF), Dist(in.JigD, in.JigF), 0.001);
  EXPECT_NEAR(Dist(o.SolvedD, o.Solution.E), Dist(in.JigD, in.JigE), 0.001);
  EXPECT_NEAR(Dist(o.SolvedF, o.Solution.E), Dist(in.JigF, in.JigE), 0.001);
  EXPECT_EQ(dialogs, 3);
  EXPECT_TRUE(script->Messages().empty());
}

TEST_F(FrontAssembly, SlidingAnArmMovedAlongXMovesItsMountsByThatX) {
  const tFrontAssemblyInputs in = Inputs();
  t3Dpoint E = in.JigE, D, F;
  E.X += 0.75;
  std::string failure;
  EXPECT_TRUE(SlideAarm(in.JigE, E, in.JigD, in.JigF, D, F, failure));
  EXPECT_TRUE(failure.empty());
  for (const auto& [moved, jig] : {std::pair{D, in.JigD}, {F, in.JigF}}) {
    EXPECT_NEAR(moved.X, jig.X + 0.75, 1e-9);
    EXPECT_NEAR(moved.Y, jig.Y, 1e-9);
    EXPECT_NEAR(moved.Z, jig.Z, 1e-9);
  }
}

TEST_F(FrontAssembly, CarriedPointsMoveWithTheirArms) {
  // The push rod's car: its rod is carried by the lower arm. The lower arm is given, so
  // it keeps its shape while its ball joint swings to the new camber and caster.
  car = std::make_unique<TSuspensionGeometryRecord>();
  ASSERT_TRUE(LoadWithJigs(*car, TestCar("pushrod_front.gem"), 1));
  const tFrontAssemblyInputs in = Inputs();
  accept = false;
  SolveBothArms(1);
  AssembleSettings.AssembleLowerOption = 0;
  tFrontAssemblyOutcome o;
  EXPECT_FALSE(AssembleDoubleAAcompute(*car, false, 1, {}, &o));
  EXPECT_GT(Dist(o.Solution.B, in.B), 0.01);
  int carried = 0;
  for (std::size_t i = 0; i < 6; ++i) {
    // A point both arms carry goes with the upper one.
    if (!car->RightLowerJig.AuxAttached[i] || car->RightUpperJig.AuxAttached[i]) continue;
    ++carried;
    SCOPED_TRACE(i);
    const t3Dpoint& before = in.Aux[i];
    const t3Dpoint& after = asked.AuxSolution[i];
    EXPECT_NEAR(Dist(after, in.LowerA), Dist(before, in.LowerA), 1e-6);
    EXPECT_NEAR(Dist(after, in.LowerC), Dist(before, in.LowerC), 1e-6);
    EXPECT_NEAR(Dist(after, o.Solution.B), Dist(before, in.B), 1e-6);
  }
  EXPECT_GT(carried, 0);
}

TEST_F(FrontAssembly, ShimsAndSlugsMoveTheBallJointOnTheArm) {
  const tFrontAssemblyInputs in = Inputs();
  const double designPerp = PerpendicularFromLine(in.UpperD, in.UpperF, in.E);
  const double designFoot = FootFromD(in.UpperD, in.UpperF, in.E);
  accept = false;
  auto& s = AssembleSettings;
  s.AssembleLowerOption = 0;
  s.AssembleUpperOption = 1;
  s.AssembleCamber = -1.0;
  s.AssembleCaster = 5.0;
  tFrontAssemblyOutcome o;
  // A camber shim: E nearer the pivot axis by the shim.
  SetAssembleUpperConstraint(2, 0.125, 0.0);
  EXPECT_FALSE(AssembleDoubleAAcompute(*car, false, 1, {}, &o));
  EXPECT_TRUE(o.Solution.Converged);
  EXPECT_NEAR(PerpendicularFromLine(in.UpperD, in.UpperF, o.Solution.E), designPerp - 0.125, 1e-6);
  // A caster slug: the foot nearer F by the slug.
  SetAssembleUpperConstraint(1, 0.0, 0.2);
  EXPECT_FALSE(AssembleDoubleAAcompute(*car, false, 1, {}, &o));
  EXPECT_TRUE(o.Solution.Converged);
  EXPECT_NEAR(FootFromD(in.UpperD, in.UpperF, o.Solution.E), designFoot + 0.2, 1e-6);
  // No shim, no slug: the design triangle.
  SetAssembleUpperConstraint(3, 0.0, 0.0);
  EXPECT_FALSE(AssembleDoubleAAcompute(*car, false, 1, {}, &o));
  EXPECT_NEAR(PerpendicularFromLine(in.UpperD, in.UpperF, o.Solution.E), designPerp, 1e-6);
  EXPECT_NEAR(FootFromD(in.UpperD, in.UpperF, o.Solution.E), designFoot, 1e-6);
}

TEST_F(FrontAssembly, ARejectedCornerChangesNothing) {
  for (int option : {1, 2, 3}) {
    SCOPED_TRACE(option);
    SolveBothArms(option);
    const std::vector<std::string> file = GeometryFileText(*car);
    const TSuspensionGeometryRecord before = *car;
    accept = false;
    EXPECT_FALSE(AssembleDoubleAAcompute(*car, false, 1, {}));
    EXPECT_EQ(GeometryFileText(*car), file);
    EXPECT_TRUE(car->RightLowerJig == before.RightLowerJig);
    EXPECT_TRUE(car->RightUpperJig == before.RightUpperJig);
    EXPECT_TRUE(car->RightFix == before.RightFix);
    EXPECT_EQ(car->Have_RightAssemble, before.Have_RightAssemble);
    EXPECT_EQ(car->GeometryChanged, before.GeometryChanged);
  }
  // The dialog was shown the corner it would write.
  EXPECT_LT(Dist(asked.Points[tAssemblyAcceptRequest::B].first, Point(*car, 2)), 1e-12);
  EXPECT_NEAR(asked.Camber.second, -1.5, 1e-6);
}

TEST_F(FrontAssembly, AnAcceptedCornerIsWrittenAndItsJigsVerify) {
  // Both arms given, the design targets: the corner the jigs were made of.
  AssembleSettings.AssembleLowerOption = 0;
  AssembleSettings.AssembleUpperOption = 0;
  tFrontAssemblyOutcome o;
  ASSERT_TRUE(AssembleDoubleAAcompute(*car, false, 1, {}, &o));
  EXPECT_EQ(o.Right.Verdict, "All parts are VERIFIED");
  EXPECT_FALSE(o.VerifyRequested);
  EXPECT_TRUE(car->GeometryChanged);
  EXPECT_TRUE(car->Have_RightAssemble);
  EXPECT_LT(Dist(o.Solution.H, car->RightAssemble[0]), 1e-12);
  EXPECT_EQ(car->FIX_Extra[1][1], car->RightFix.WheelOffset);
  EXPECT_EQ(car->FIX_Extra[1][2], car->RightFix.WheelSpacer);
  script->log.clear();
  VerifyAssembleSolution(*car);
  EXPECT_EQ(script->Messages().front(), "there are NO problems with the Right Assemble solution.");
  EXPECT_EQ(VerifyJigAssembly(*car, 1), "All CONSTRAINED parts are verified");
}

TEST_F(FrontAssembly, ASolvedArmThatNoLongerFitsItsJigIsNotHeldAgainstTheCorner) {
  // The upper arm's ball joint moved on its jig, and the arm solved: the rebuilt upper jig
  // differs, but the arm was not a constraint.
  car->RightUpperJig.JigB.Z += 0.3;
  SolveBothArms(1);
  AssembleSettings.AssembleLowerOption = 0;
  tFrontAssemblyOutcome o;
  ASSERT_TRUE(AssembleDoubleAAcompute(*car, false, 1, {}, &o));
  EXPECT_FALSE(o.Right.UpperOk);
  EXPECT_EQ(o.Right.Verdict, "All CONSTRAINED parts are verified");
}

TEST_F(FrontAssembly, BothSidesTakeTheRightSolution) {
  SolveBothArms(3);
  tFrontAssemblyOutcome o;
  ASSERT_TRUE(AssembleDoubleAAcompute(*car, false, 0, {}, &o));
  for (int n : {1, 2, 3, 4, 5, 6, 8, 10, 11, 13, 28, 36})
    EXPECT_LT(Dist(Point(*car, n), Point(*car, LeftTwin(n))), 1e-12) << n;
  EXPECT_EQ(car->Track_Loaded, car->Track_Unload);
  EXPECT_EQ(car->Camber_Setting_Loaded, car->Camber_Setting_Unload);
  EXPECT_NEAR(car->Camber_Setting_Loaded, -1.5, 1e-6);
}

TEST(FrontAssemblySolver, TheComputedCarShowsTheTargets) {
  platform::ResetProgramState();
  platform::ScopedScriptedMessages script;
  InstallSolver();
  tGeometryUnit unit;
  unit.Init(false);
  ASSERT_TRUE(unit.ReadGeometryFile(TestCar("double_aarm_front.gem"), false));
  TSuspensionGeometryRecord& g = unit.Geometry();
  PlaceHubs(g);
  CalculateJigDoubleAA(g, 0);
  auto& s = AssembleSettings;
  s.AssembleLowerOption = 1;
  s.AssembleUpperOption = 3;
  s.AssembleCamber = -1.5;
  s.AssembleCaster = 6.0;
  const double foreaft = Point(g, 13).X + 0.2, halftrack = Point(g, 13).Y + 0.3;
  s.AssembleForeaft = foreaft;
  s.AssembleHalftrack = halftrack;
  ASSERT_TRUE(AssembleDoubleAAcompute(g, true, 0, {}));
  g.Ride_Start = g.Ride_Finish = 0.0;
  g.Ride_Delta = 1.0;
  g.Roll_Value = g.Steer_Value = 0.0;
  tComputeRequest request;
  request.nCompute = 2;
  unit.ComputeSuspension(request);
  for (const tVehicleSuspension* corner : {&g.tSuspenRight, &g.tSuspenLeft}) {
    SCOPED_TRACE(corner->Name);
    EXPECT_NEAR(corner->Camber, -1.5, 0.01);
    EXPECT_NEAR(corner->Caster, 6.0, 0.01);
    EXPECT_NEAR(corner->ContactPoint.X, foreaft, 1e-3);
    EXPECT_NEAR(std::fabs(corner->ContactPoint.Y), halftrack, 1e-3);
  }
  unit.Done();
}
