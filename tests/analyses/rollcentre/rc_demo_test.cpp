// The roll-centre demonstration model on the solved double A-arm test car and on small
// corners built for one fault: instant centres, the front- and side-view balances, the
// 3-D balance with the tie rod, the tie rod's distance from the instant axis, the roll
// and pitch centres, and the explanation's stepping.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "analyses/rollcentre/rc_demo.h"
#include "analyses/rollcentre/rc_demo_record.h"
#include "core/geometry_math.h"
#include "geometry/result_variables.h"
#include "platform/scripted_messages.h"
#include "tests/tables/reports/report_fixtures.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"

namespace {

using report_testing::tSolvedTestCar;
using rollcentre_testing::tTestCorner;
using ::testing::HasSubstr;

constexpr double kHandWorked = 5e-4;

std::vector<std::string> Texts(platform::ScopedScriptedMessages& messages) {
  std::vector<std::string> texts;
  for (const auto& m : messages->log) texts.push_back(m.text);
  return texts;
}

int ResultIndex(const std::string& name) {
  for (int k = 0; k <= kResultsVectorLast; ++k) {
    if (GetResultVariableName(k) == name) return k;
  }
  ADD_FAILURE() << name;
  return 0;
}

// The model defined from a solved record as the explanation defines it.
struct tDemo {
  explicit tDemo(const TSuspensionGeometryRecord& g, double loadFactor = 80.0) {
    m.Init("GeoRCdemo", g.Suspension_File_Name);
    m.SetSolidAxle(g.RearAxle_Type);
    DefineDemoModel(m, g, loadFactor);
  }
  tRollCenter m;
};

// What the front-view balance leaves over: force along Y and Z and moment about the contact.
std::array<double, 3> FrontViewResidual(const tRcDemoSide& s) {
  const auto unit = [&](const t3Dpoint& bj) {
    const double d = std::hypot(bj.Y - s.FrontIC.Y, bj.Z - s.FrontIC.Z);
    return std::pair{(bj.Y - s.FrontIC.Y) / d, (bj.Z - s.FrontIC.Z) / d};
  };
  const auto [uy, uz] = unit(s.UpperBJ);
  const auto [ly, lz] = unit(s.LowerBJ);
  const auto moment = [&](const t3Dpoint& p, double y, double z) {
    return (p.Y - s.Contact.Y) * z - (p.Z - s.Contact.Z) * y;
  };
  return {uy * s.UpperForce2d + ly * s.LowerForce2d - s.LateralForce,
          uz * s.UpperForce2d + lz * s.LowerForce2d + s.JackingForce2d,
          moment(s.UpperBJ, uy, uz) * s.UpperForce2d + moment(s.LowerBJ, ly, lz) * s.LowerForce2d};
}

// What the 3-D lateral balance leaves over: the six members' forces along their lines
// against the lateral force at the contact, forces and moments about the origin.
double SpaceResidual(const tRcDemoSide& s) {
  const t3Dpoint q = s.Contact;
  const std::pair<t3Dpoint, t3Dpoint> members[6] = {{s.D, s.E}, {s.F, s.E}, {s.A, s.B}, {s.C, s.B}, {s.T, s.S},
                                                    {q, {q.X, q.Y, q.Z - 1.0, 0}}};
  const double f[6] = {s.ForceUpperD, s.ForceUpperF, s.ForceLowerA, s.ForceLowerC, s.ForceSteer, s.ForceJacking};
  std::array<double, 6> sum{};
  const auto add = [&](const t3Dpoint& p1, const t3Dpoint& p2, double size) {
    const double d = GeoMath::PointDistance(p1, p2);
    const double u[3] = {(p1.X - p2.X) / d, (p1.Y - p2.Y) / d, (p1.Z - p2.Z) / d};
    const double r[3] = {p1.X, p1.Y, p1.Z};
    sum[0] += size * u[0], sum[1] += size * u[1], sum[2] += size * u[2];
    sum[3] += size * (r[1] * u[2] - r[2] * u[1]);
    sum[4] += size * (r[2] * u[0] - r[0] * u[2]);
    sum[5] += size * (r[0] * u[1] - r[1] * u[0]);
  };
  for (int j = 0; j < 6; ++j) add(members[j].first, members[j].second, f[j]);
  add(q, {q.X, q.Y - 1.0, q.Z, 0}, -s.LateralForce);
  double worst = 0.0;
  for (double v : sum) worst = std::max(worst, std::fabs(v));
  return worst;
}

TEST(RollCentreDemo, TheTestCarsInstantAndRollCentresAreTheHandWorkedOnes) {
  tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  platform::ScopedScriptedMessages messages;
  const tDemo d(car.g());
  EXPECT_NEAR(d.m.Right.FrontIC.X, 0.0, 1e-9);
  EXPECT_NEAR(d.m.Right.FrontIC.Y, tTestCorner::kInsCenY, kHandWorked);
  EXPECT_NEAR(d.m.Right.FrontIC.Z, tTestCorner::kInsCenZ, kHandWorked);
  EXPECT_NEAR(d.m.Right.ICLength, 58.472, kHandWorked);
  EXPECT_TRUE(d.m.RCvalid);
  EXPECT_NEAR(d.m.KinematicRC.X, 0.0, 1e-9);
  EXPECT_NEAR(d.m.KinematicRC.Y, 0.0, 1e-9);
  EXPECT_NEAR(d.m.KinematicRC.Z, tTestCorner::kRollCentreHeight, kHandWorked);
  // Symmetric car: the left instant centre is the right one mirrored.
  EXPECT_NEAR(d.m.Left.FrontIC.Y, -d.m.Right.FrontIC.Y, 1e-9);
  EXPECT_NEAR(d.m.Left.FrontIC.Z, d.m.Right.FrontIC.Z, 1e-9);
}

TEST(RollCentreDemo, EverySplitOfTheLateralForceBalancesAtTheRollCentreHeight) {
  tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  const double solverHeight = car.g().Results_Vector[static_cast<std::size_t>(ResultIndex("Force-Based Hght R"))];
  platform::ScopedScriptedMessages messages;
  for (double loadFactor : {20.0, 50.0, 80.0}) {
    SCOPED_TRACE(loadFactor);
    const tDemo d(car.g(), loadFactor);
    const tRcDemoSide &r = d.m.Right, &l = d.m.Left;
    EXPECT_NEAR(r.LateralForce, 10.0 * loadFactor, 1e-9);
    EXPECT_NEAR(l.LateralForce, 1000.0 - 10.0 * loadFactor, 1e-9);
    EXPECT_NEAR(r.FAP2dHeight, tTestCorner::kRollCentreHeight, kHandWorked);
    EXPECT_NEAR(l.FAP2dHeight, tTestCorner::kRollCentreHeight, kHandWorked);
    // Each side's 3-D height does not depend on the size of its force: the two agree and
    // the force-based roll centre sits at that height under the centre of gravity.
    EXPECT_NEAR(r.FAP3dHeight, l.FAP3dHeight, 1e-9);
    EXPECT_NEAR(d.m.ForceBasedRC.Z, r.FAP3dHeight, 1e-9);
    EXPECT_EQ(d.m.ForceBasedRC.X, car.g().CurrentPoints[199].X);
    // Two independent statics of one corner: ours and the solver's.
    EXPECT_NEAR(r.FAP3dHeight, solverHeight, 1e-6);
    for (const tRcDemoSide* s : {&r, &l}) {
      for (double v : FrontViewResidual(*s)) EXPECT_LT(std::fabs(v), 1e-9);
      EXPECT_LT(SpaceResidual(*s), 1e-9);
    }
  }
}

// A planar corner in the front view: arms about fore-aft axes through the given inner
// points, the contact at the ground.
tRcCornerInput PlanarCorner(double li_y, double li_z, double lb_y, double lb_z, double ui_y, double ui_z, double ub_y,
                            double ub_z, double contact_y) {
  tRcCornerInput c;
  c.Contact = {0.0, contact_y, 0.0, 0};
  c.A = {-5.0, li_y, li_z, 0}, c.C = {5.0, li_y, li_z, 0}, c.B = {0.0, lb_y, lb_z, 0};
  c.D = {-4.0, ui_y, ui_z, 0}, c.F = {4.0, ui_y, ui_z, 0}, c.E = {0.0, ub_y, ub_z, 0};
  c.S = {-4.0, lb_y, (lb_z + ub_z) / 2.0, 0}, c.T = {-4.5, li_y, (li_z + ui_z) / 2.0, 0};
  c.H = {0.0, contact_y - 1.0, 11.0, 0};
  return c;
}

TEST(RollCentreDemo, TheForceApplicationHeightLiesOnTheLineFromTheContactThroughTheInstantCentre) {
  struct tCase {
    const char* name;
    tRcCornerInput corner;
  };
  const tCase cases[] = {
      {"test car", PlanarCorner(11.0, 6.0, 25.5, 5.5, 14.0, 14.5, 23.5, 16.0, 27.75)},
      {"parallel-ish arms", PlanarCorner(10.0, 6.0, 25.0, 6.5, 12.0, 15.0, 24.0, 15.2, 27.0)},
      {"instant centre outboard", PlanarCorner(10.0, 6.0, 25.0, 4.0, 12.0, 14.0, 24.0, 16.5, 27.0)},
      // The contact lies between the two link lines: an unsigned moment would turn a force.
      {"contact between the links", PlanarCorner(10.0, 8.0, 26.0, 1.0, 12.0, 6.0, 24.0, 12.0, 30.0)},
  };
  platform::ScopedScriptedMessages messages;
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    tRollCenter m;
    m.Init("test", "corner");
    m.DefineChassis({40.0, 0.0, 17.0, 0}, false, 100.0, 60.0, 0.8, false);
    m.DefineRightSide(c.corner);
    const tRcDemoSide& s = m.Right;
    ASSERT_TRUE(s.FrontViewOK);
    const double expected = s.Contact.Z + (m.CG.Y - s.Yc()) * (s.FrontIC.Z - s.Contact.Z) / (s.FrontIC.Y - s.Yc());
    EXPECT_NEAR(s.FAP2dHeight, expected, 1e-9);
    for (double v : FrontViewResidual(s)) EXPECT_LT(std::fabs(v), 1e-9);
  }
  EXPECT_THAT(Texts(messages), ::testing::IsEmpty());
}

// The test car with the lower front pivot raised: its side-view links now meet.
struct tRaisedPivotCar : tSolvedTestCar {
  tRaisedPivotCar() {
    g().Points[1].Z += 1.0;
    g().Points[101].Z += 1.0;
    Compute(0.0, 0.0);
  }
};

TEST(RollCentreDemo, TheSideViewCentreCarriesTheBrakingForceAlongTheLineFromItsPoint) {
  tRaisedPivotCar car;
  platform::ScopedScriptedMessages messages;
  tDemo d(car.g());
  const tRcDemoSide& r = d.m.Right;
  ASSERT_TRUE(r.SideViewOK);
  double x = 0.0, z = 0.0;
  ASSERT_TRUE(GeoMath::IntersectTwoLines(r.ProjA.X, r.ProjA.Z, r.ProjC.X, r.ProjC.Z, r.ProjD.X, r.ProjD.Z, r.ProjF.X,
                                         r.ProjF.Z, false, "", x, z));
  EXPECT_NEAR(r.SVSA.X, x, 1e-9);
  EXPECT_NEAR(r.SVSA.Z, z, 1e-9);
  // The projections lie on the links, in the plane of the contact.
  for (const auto& [p, inner] : {std::pair{r.ProjA, r.A}, {r.ProjC, r.C}}) {
    t3Dpoint foot;
    EXPECT_NEAR(GeoMath::PointToLineDistance(inner, r.B, p, foot), 0.0, 1e-9);
    EXPECT_EQ(p.Y, r.Yc());
  }
  for (const bool inboard : {false, true}) {
    SCOPED_TRACE(inboard);
    d.m.ComputeLongitudinal(false, inboard);
    for (const tRcDemoSide* s : {&d.m.Right, &d.m.Left}) {
      const t3Dpoint& q = s->LongPoint();
      const double expected = q.Z + (d.m.CG.X - q.X) * (s->SVSA.Z - q.Z) / (s->SVSA.X - q.X);
      EXPECT_NEAR(s->SideFAPHeight, expected, 1e-9);
      EXPECT_NEAR(s->LongForce, -800.0, 1e-9);
    }
    const double mean = (80.0 * d.m.Right.Anti3dHeight + 20.0 * d.m.Left.Anti3dHeight) * 0.01;
    EXPECT_NEAR(d.m.PitchCenter.Z, mean, 1e-12);
  }
  EXPECT_THAT(Texts(messages), ::testing::IsEmpty());
}

TEST(RollCentreDemo, ParallelSideViewLinksLeaveTheSideViewCentreMissing) {
  tSolvedTestCar car;  // fore-aft pivot axes: the side-view links are parallel
  car.Compute(0.0, 0.0);
  platform::ScopedScriptedMessages messages;
  tDemo d(car.g());
  EXPECT_FALSE(d.m.Right.SideViewOK);
  EXPECT_FALSE(d.m.Right.DistanceOK);
  EXPECT_EQ(d.m.Right.TieRodDistance, kRcNoValue);
  EXPECT_EQ(d.m.Right.DistanceAdjustment, kRcNoValue);
  d.m.ComputeLongitudinal(false, false);
  EXPECT_EQ(d.m.Right.SideFAPHeight, kRcNoValue);
  EXPECT_EQ(d.m.PitchCenter.Z, kRcNoValue == d.m.Right.Anti3dHeight ? kRcNoValue : d.m.PitchCenter.Z);
  // The front view is untouched by it.
  EXPECT_NEAR(d.m.KinematicRC.Z, tTestCorner::kRollCentreHeight, kHandWorked);
}

TEST(RollCentreDemo, ASolidAxleTakesTheSolversSideViewCentre) {
  tSolvedTestCar car("demo88.gem");
  car.Compute(0.0, 0.0);
  const TSuspensionGeometryRecord& g = car.g();
  ASSERT_TRUE(g.RearAxle_Type);
  platform::ScopedScriptedMessages messages;
  tDemo d(g);
  EXPECT_EQ(d.m.Right.SVSA.X, g.SpecialPoints400[2].X);
  EXPECT_EQ(d.m.Right.SVSA.Z, g.SpecialPoints400[2].Z);
  d.m.ComputeLongitudinal(false, false);
  for (const tRcDemoSide* s : {&d.m.Right, &d.m.Left}) {
    const t3Dpoint& q = s->Contact;
    ASSERT_NE(s->SVSA.X, q.X);
    const double expected = q.Z + (d.m.CG.X - q.X) * (s->SVSA.Z - q.Z) / (s->SVSA.X - q.X);
    EXPECT_NEAR(s->SideFAPHeight, expected, 1e-9);
  }
  // A contact under the centre of gravity carries no side-view force.
  tRollCenter m = d.m;
  m.CG.X = m.Right.Xc();
  m.ComputeSideViewFromSVSA(m.Right);
  EXPECT_EQ(m.Right.JackingForceSide, kRcNoValue);
}

TEST(RollCentreDemo, TheTieRodsDistanceIsTheCommonPerpendicularOfTheTwoLines) {
  tRaisedPivotCar car;
  platform::ScopedScriptedMessages messages;
  const tDemo d(car.g());
  const tRcDemoSide& s = d.m.Right;
  ASSERT_TRUE(s.DistanceOK);
  const auto dot = [](const t3Dpoint& a, const t3Dpoint& b, const t3Dpoint& c, const t3Dpoint& e) {
    return (a.X - b.X) * (c.X - e.X) + (a.Y - b.Y) * (c.Y - e.Y) + (a.Z - b.Z) * (c.Z - e.Z);
  };
  const double length = GeoMath::PointDistance(s.AxisNear, s.TieRodNear);
  EXPECT_NEAR(length, s.TieRodDistance, 1e-9);
  const double axis = GeoMath::PointDistance(s.FrontIC, s.SVSA), rod = GeoMath::PointDistance(s.S, s.T);
  EXPECT_NEAR(dot(s.AxisNear, s.TieRodNear, s.FrontIC, s.SVSA) / (length * axis), 0.0, 1e-9);
  EXPECT_NEAR(dot(s.AxisNear, s.TieRodNear, s.S, s.T) / (length * rod), 0.0, 1e-9);
  EXPECT_NEAR(s.DistanceUnderCG, (d.m.CG.Y - s.Yc()) * s.TieRodDistance / (s.AxisNear.Y - s.Yc()), 1e-9);
}

TEST(RollCentreDemo, ATieRodInAForeAftPlaneAimsAtTheUpperArmsMiddleAndSaysSoOnce) {
  tRaisedPivotCar car;
  TSuspensionGeometryRecord& g = car.g();
  g.CurrentPoints[9].Y = g.CurrentPoints[8].Y;
  platform::ScopedScriptedMessages messages;
  const tDemo d(g);
  const tRcDemoSide& s = d.m.Right;
  EXPECT_EQ(s.SteerAim.X, s.S.X);
  EXPECT_DOUBLE_EQ(s.SteerAim.Y, (s.D.Y + s.F.Y) * 0.5);
  EXPECT_DOUBLE_EQ(s.SteerAim.Z, (s.D.Z + s.F.Z) * 0.5);
  int aims = 0;
  for (const std::string& m : Texts(messages)) aims += m.find("Steering Arm Aim") != std::string::npos;
  EXPECT_EQ(aims, 1);
  EXPECT_TRUE(d.m.RCvalid);  // the definition went on
}

TEST(RollCentreDemo, FailuresMarkWhatIsMissingAndAreSaidOncePerDefinition) {
  platform::ScopedScriptedMessages messages;
  tRollCenter m;
  m.Init("test", "corner");
  m.DefineChassis({40.0, 0.0, 17.0, 0}, false, 0.0, 60.0, 0.8, false);
  EXPECT_EQ(Texts(messages).size(), 1u);
  EXPECT_THAT(Texts(messages).front(), HasSubstr("Wheelbase is zero"));
  // A pivot axis across the car has no front view: no instant centre, no roll centre.
  tRcCornerInput corner = PlanarCorner(11.0, 6.0, 25.5, 5.5, 14.0, 14.5, 23.5, 16.0, 27.75);
  corner.C.X = corner.A.X;
  m.DefineRightSide(corner);
  EXPECT_FALSE(m.Right.FrontViewOK);
  EXPECT_FALSE(m.RCvalid);
  EXPECT_EQ(m.Right.FAP2dHeight, kRcNoValue);
  m.KinematicRC = {1.0, 2.0, 3.0, 0};
  m.ComputeKinematicRC();
  EXPECT_EQ(m.KinematicRC.Z, 3.0);  // kept as it was
}

TEST(RollCentreDemo, TheLessonsStepThroughTheirItems) {
  platform::ScopedScriptedMessages messages;
  tRollCenter m;
  m.Init("test", "car");
  struct tStep {
    int option, from, to;
    bool ok;
  };
  const tStep steps[] = {{0, 17, 18, true}, {0, 18, 18, false}, {5, 21, 22, true}, {5, 22, 23, true},
                         {5, 23, 21, true}, {8, -1, 90, true},  {8, 96, 96, false}, {-1, 55, 0, true}};
  for (const tStep& s : steps) {
    int item = s.from;
    EXPECT_EQ(m.GetNextStep(s.option, item), s.ok) << s.option << " " << s.from;
    EXPECT_EQ(item, s.to) << s.option << " " << s.from;
  }
  ASSERT_EQ(Texts(messages).size(), 2u);
  EXPECT_EQ(Texts(messages)[0], "With Current Option 0 and Step 18\r\nThere is no Next step.");
  m.SetSolidAxle(true);
  int item = -5;
  EXPECT_TRUE(m.GetNextStep(-1, item));
  EXPECT_EQ(item, 120);
  item = 3;
  EXPECT_FALSE(m.GetNextStep(0, item));
  EXPECT_EQ(item, 3);
  bool inboard = false, side = false;
  EXPECT_TRUE(m.DeclareOption(10, item, inboard, side));
  EXPECT_EQ(item, 120);
  EXPECT_TRUE(inboard && side);
  EXPECT_FALSE(m.DeclareOption(14, item, inboard, side));
  EXPECT_EQ(Texts(messages).back(), "RC_Demo Option 14 is not defined");
  EXPECT_FALSE(IsRcItem(20));
  EXPECT_TRUE(IsRcItem(19));
}

}  // namespace
