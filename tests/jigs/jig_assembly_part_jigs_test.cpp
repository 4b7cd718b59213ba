// The part jigs made from a car's points: every jig, mounted back on the car, gives the
// points it was made of and keeps their distances; the left side takes its own points
// (mirrored in the record, in true coordinates for the rear axle); an existing jig is
// rebuilt without losing its notes; the wrappers make only what their options call for
// and load the assembly targets.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <string>

#include "geometry/geometry_record.h"
#include "jigs/jig_aarm.h"
#include "jigs/jig_assembly_settings.h"
#include "jigs/jig_double_aa_preparation.h"
#include "jigs/jig_part.h"
#include "jigs/jig_part_jigs.h"
#include "jigs/jig_upright.h"
#include "platform/scripted_messages.h"

namespace {

using R = TSuspensionGeometryRecord;

double Distance(const tGeoPoint& a, const tGeoPoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }
t3Dpoint To3(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }
tGeoPoint ToG(const t3Dpoint& p) { return {p.X, p.Y, p.Z}; }
tGeoPoint Mirror(tGeoPoint p) {
  p.Y = -p.Y;
  return p;
}

::testing::AssertionResult Same(const tGeoPoint& a, const tGeoPoint& b) {
  if (Distance(a, b) < 1e-9) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.X << ", " << a.Y << ", " << a.Z << ") is not (" << b.X << ", "
                                       << b.Y << ", " << b.Z << ")";
}

// A front corner with its A-arms, upright, push rod and bell crank, drag-link steering,
// and a solid axle's points; the left side differs a little from the right, so that a
// jig that takes the wrong side's point shows it. Left points are stored mirrored.
R Car() {
  R g;
  const auto set = [&g](int n, double x, double y, double z) { g.Points[static_cast<std::size_t>(n)] = {x, y, z}; };
  set(1, -7.5, 11.0, 6.0);    // A
  set(2, 0.0, 25.5, 5.5);     // B
  set(3, 7.5, 11.0, 6.0);     // C
  set(4, -5.5, 14.0, 14.5);   // D
  set(5, 0.9, 23.5, 16.0);    // E
  set(6, 5.5, 14.0, 14.5);    // F
  set(7, 0.5, 22.0, 30.0);    // G
  set(8, -5.0, 25.0, 8.0);    // S
  set(9, -5.0, 11.65, 7.87);  // T
  set(10, 0.0, 27.75, 11.35); // H
  set(11, 0.0, 22.75, 11.3);  // K
  set(12, 0.0, 27.8, 0.0);    // N
  set(13, 0.1, 27.8, 0.0);    // contact
  set(27, 3.0, 10.0, 20.0);   // U
  set(28, 1.0, 20.0, 7.0);    // V
  set(29, 0.0, 9.0, 18.0);    // P
  set(30, 3.0, 9.0, 18.5);    // Q
  set(31, 1.5, 11.0, 17.0);   // M
  set(32, 1.5, 9.5, 20.5);    // W
  set(36, 2.0, 18.0, 6.5);    // anti-roll bar
  set(38, 0.0, 24.0, 11.3);   // half shaft
  set(40, 1.0, 2.0, 19.0);    // third spring
  set(51, -10.0, 8.0, 9.0);   // idler arm P
  set(52, -10.2, 8.1, 13.0);  // idler arm Q
  set(53, -14.0, 9.0, 9.5);   // X
  set(54, -13.0, 10.5, 9.4);  // Y
  set(55, -12.0, 9.5, 9.0);   // Z
  set(62, 1.2, 19.0, 7.2);    // shock lower
  set(64, 1.4, 18.0, 7.4);    // potentiometer lower
  set(71, 2.0, 15.0, 9.0);    // Panhard J
  set(72, 2.5, -15.0, 9.5);   // Panhard I
  set(73, 0.2, 25.3, 5.6);
  set(74, 1.0, 23.3, 15.8);
  for (int n = 1; n <= 99; ++n) {
    const tGeoPoint& p = g.Points[static_cast<std::size_t>(n)];
    g.Points[static_cast<std::size_t>(LeftTwin(n))] = {p.X + 0.25, p.Y + 0.5, p.Z - 0.125};
  }
  g.Tire_Diameter_Loaded = 22.7;
  g.Tire_Diameter_Unload = 22.8;
  g.Wheel_Offset_Loaded = g.Wheel_Offset_Unload = 1.5;
  g.Wheel_Spacer_Loaded = g.Wheel_Spacer_Unload = 4.0;
  g.Rim_Width_Loaded = g.Rim_Width_Unload = 6.0;
  return g;
}

const tGeoPoint& Pt(const R& g, int n) { return g.Points[static_cast<std::size_t>(n)]; }

// The jig's A, B and C mounted back on the car are the points it was made of, and the
// jig keeps their distances.
void ExpectMadeOf(const tJigAarmData& jig, const tGeoPoint& a, const tGeoPoint& b, const tGeoPoint& c) {
  EXPECT_TRUE(Same(ToG(MountOnBody(jig.Part, To3(jig.JigA))), a));
  EXPECT_TRUE(Same(ToG(MountOnBody(jig.Part, To3(jig.JigB))), b));
  EXPECT_TRUE(Same(ToG(MountOnBody(jig.Part, To3(jig.JigC))), c));
  EXPECT_NEAR(Distance(jig.JigA, jig.JigB), Distance(a, b), 1e-9);
  EXPECT_NEAR(Distance(jig.JigB, jig.JigC), Distance(b, c), 1e-9);
  EXPECT_NEAR(Distance(jig.JigA, jig.JigC), Distance(a, c), 1e-9);
}

struct tArmCase {
  const char* name;
  std::function<void(R&, int)> make;
  tJigAarmData R::*right;
  tJigAarmData R::*left;
  bool R::*haveRight;
  bool R::*haveLeft;
  int a, b, c;  // the points the jig is made of (right side; the left takes the twins)
};

}  // namespace

TEST(PartJigs, EachArmJigMountedBackGivesItsPointsOnEitherSide) {
  platform::ScopedScriptedMessages quiet;
  const tArmCase cases[] = {
      {"lower", [](R& g, int s) { CalculateJigLower(g, s, {}); }, &R::RightLowerJig, &R::LeftLowerJig,
       &R::Have_RightLower, &R::Have_LeftLower, 1, 2, 3},
      {"upper", [](R& g, int s) { CalculateJigUpper(g, s, {}); }, &R::RightUpperJig, &R::LeftUpperJig,
       &R::Have_RightUpper, &R::Have_LeftUpper, 4, 5, 6},
      {"push-pull", [](R& g, int s) { CalculateJigPushPull(g, s, {}); }, &R::RightPushPullJig, &R::LeftPushPullJig,
       &R::Have_RightPushPull, &R::Have_LeftPushPull, 31, 28, 32},
      {"bell crank", [](R& g, int s) { CalculateJigBellCrank(g, s, {}); }, &R::RightBellCrankJig,
       &R::LeftBellCrankJig, &R::Have_RightBellCrank, &R::Have_LeftBellCrank, 29, 31, 30},
      {"drag link", [](R& g, int s) { CalculateJigDragLink(g, s, {}); }, &R::RightDragLinkJig, &R::LeftDragLinkJig,
       &R::Have_RightDragLink, &R::Have_LeftDragLink, 51, 53, 52},
  };
  for (const tArmCase& k : cases) {
    SCOPED_TRACE(k.name);
    R g = Car();
    k.make(g, 1);
    ASSERT_TRUE(g.*k.haveRight);
    EXPECT_FALSE(g.*k.haveLeft);
    ExpectMadeOf(g.*k.right, Pt(g, k.a), Pt(g, k.b), Pt(g, k.c));
    // Side 0 (both) builds the right jig; 2 the left one from the left twins.
    k.make(g, 2);
    ASSERT_TRUE(g.*k.haveLeft);
    ExpectMadeOf(g.*k.left, Pt(g, LeftTwin(k.a)), Pt(g, LeftTwin(k.b)), Pt(g, LeftTwin(k.c)));
    EXPECT_TRUE((g.*k.left).LeftSide);
  }
}

TEST(PartJigs, AnArmsFrameAndWhatItCarries) {
  platform::ScopedScriptedMessages quiet;
  R g = Car();
  g.Want_Spring = g.Want_Shock = g.Want_Shock_Pivot = true;
  g.Attach_Spring = 3;      // on the lower A-arm
  g.Attach_Shock = 2;       // on the upper one
  g.Attach_Push_Pull = 3;   // the push rod on the lower A-arm
  ASSERT_TRUE(CalculateJigLower(g, 1, {true, false, true}));
  const tJigAarmData& lower = g.RightLowerJig;
  // X major, Y minor, the ball joint at jig X 0.
  EXPECT_EQ(lower.AarmMajor, 1);
  EXPECT_EQ(lower.AarmMinor, 2);
  EXPECT_NEAR(lower.JigB.X, 0.0, 1e-9);
  EXPECT_EQ((std::array<bool, 6>{true, false, false, false, false, true}), lower.AuxAttached);
  EXPECT_TRUE(Same(lower.BodyAux[0], Pt(g, 28)));
  EXPECT_TRUE(Same(lower.BodyAux[5], Pt(g, 32)));
  CalculateJigUpper(g, 1, {});
  EXPECT_EQ((std::array<bool, 6>{false, true, false, false, false, false}), g.RightUpperJig.AuxAttached);
  EXPECT_EQ(g.RightUpperJig.PointNames[0], "D");

  // Rebuilt from moved points without a baseline: the arm follows, its notes and its
  // auxiliary points stay.
  g.RightLowerJig.Notes = {"measured 12 May"};
  g.Points[2].Z += 0.5;
  g.Points[28].Z += 3.0;
  CalculateJigLower(g, 1, {false, false, false});
  EXPECT_EQ(g.RightLowerJig.Notes, std::vector<std::string>{"measured 12 May"});
  EXPECT_TRUE(Same(g.RightLowerJig.BodyB, Pt(g, 2)));
  EXPECT_FALSE(Same(g.RightLowerJig.BodyAux[0], Pt(g, 28)));
}

TEST(PartJigs, TheBellCrankCarriesWAndUAndTheLeftTakesTheLeftU) {
  platform::ScopedScriptedMessages quiet;
  R g = Car();
  CalculateJigBellCrank(g, 2, {});
  const tJigAarmData& crank = g.LeftBellCrankJig;
  EXPECT_TRUE(Same(crank.BodyP, Pt(g, 132)));
  EXPECT_TRUE(Same(crank.BodyQ, Pt(g, 127)));
  EXPECT_TRUE(crank.HaveP && crank.HaveQ && !crank.HaveB2);
  EXPECT_EQ(crank.PointNames[3], "W");
  EXPECT_EQ(crank.PointNames[4], "U");
  EXPECT_EQ(crank.BodyAux[5], kJigPointNotSet);
}

TEST(PartJigs, TheUprightTakesItsSidesWheelAndExtraPointsByTheOptions) {
  platform::ScopedScriptedMessages quiet;
  R g = Car();
  g.MacPherson_Type = true;
  g.Camber_Setting_Unload = -1.25;
  g.Want_Halfshaft = true;
  ASSERT_TRUE(CalculateJigUpright(g, 2, {true, false, true}));
  const tJigUprightData& fix = g.LeftFix;
  EXPECT_EQ(fix.Description, "Left");
  EXPECT_TRUE(fix.Strut);
  EXPECT_FALSE(fix.Option1);
  EXPECT_DOUBLE_EQ(fix.TireDiameter, 22.8);
  EXPECT_DOUBLE_EQ(fix.Camber, -1.25);
  EXPECT_TRUE(fix.HalfShaftAttached);
  EXPECT_TRUE(Same(fix.BodyJ, Pt(g, 138)));
  EXPECT_TRUE(Same(fix.BodyE, Pt(g, 105)));
  // The ball joints keep their distance on the jig.
  EXPECT_NEAR(Distance(fix.JigE, fix.JigB), Distance(Pt(g, 105), Pt(g, 102)), 1e-9);
  g.MacPherson_Type = false;
  g.FiveLink_Type = true;
  CalculateJigUpright(g, 2, {});
  EXPECT_TRUE(g.LeftFix.Option1);
  EXPECT_FALSE(g.LeftFix.Strut);
}

TEST(PartJigs, TheRearAxleJigsWorkInTrueCoordinates) {
  platform::ScopedScriptedMessages quiet;
  R g = Car();
  CalculateJigRearaxleSides(g, true);
  ASSERT_TRUE(g.Have_RearRightJig && g.Have_RearLeftJig);
  ExpectMadeOf(g.RearRightJig, Pt(g, 10), Pt(g, 12), Mirror(Pt(g, 110)));
  // The left jig's own points have Y negated; its direct point is the right hub centre.
  ExpectMadeOf(g.RearLeftJig, Mirror(Pt(g, 110)), Mirror(Pt(g, 112)), Pt(g, 10));
  EXPECT_TRUE(Same(g.RearLeftJig.BodyP, Mirror(Pt(g, 105))));
  EXPECT_TRUE(g.RearRightJig.AuxAttached[4]);
  EXPECT_EQ(g.RearRightJig.AuxNames[4].find("Rod") != std::string::npos, true);
  EXPECT_TRUE(Same(g.RearRightJig.BodyAux[4], Pt(g, 71)));
  EXPECT_FALSE(g.RearLeftJig.AuxAttached[4]);
  EXPECT_FALSE(g.RearLeftJig.AuxAttached[5]);

  CalculateJigRearaxleLinks(g, true);
  ASSERT_TRUE(g.Have_RearAxleJig);
  ExpectMadeOf(g.RearAxleJig, Mirror(Pt(g, 110)), Mirror(Pt(g, 112)), Pt(g, 10));
  EXPECT_EQ((std::array<bool, 6>{true, true, true, true, true, false}), g.RearAxleJig.AuxAttached);
  EXPECT_TRUE(Same(g.RearAxleJig.BodyAux[0], Mirror(Pt(g, 105))));
  EXPECT_TRUE(Same(g.RearAxleJig.BodyAux[4], Pt(g, 8)));
}

TEST(PartJigs, WrappersMakeOnlyWhatTheOptionsCallForAndWhatIsMissing) {
  platform::ScopedScriptedMessages quiet;
  R g = Car();
  CalculateJigPushPullBellCrank(g, 1);
  CalculateJigDragLinkCrossTie(g, 1);
  EXPECT_FALSE(g.Have_RightPushPull || g.Have_RightBellCrank || g.Have_RightDragLink || g.Have_DragLinkCross);

  g.Want_Shock_Pivot = g.DragLink_Type = true;
  CalculateJigPushPullBellCrank(g, 2);
  CalculateJigDragLinkCrossTie(g, 2);
  EXPECT_TRUE(g.Have_LeftPushPull && g.Have_LeftBellCrank && g.Have_LeftDragLink && g.Have_DragLinkCross);
  EXPECT_FALSE(g.Have_RightPushPull);
  // An existing jig is left as it stands, edits and all.
  g.LeftPushPullJig.JigB.Z += 1.0;
  const tJigAarmData edited = g.LeftPushPullJig;
  CalculateJigPushPullBellCrank(g, 2);
  EXPECT_EQ(g.LeftPushPullJig, edited);
}

TEST(PartJigs, TheDoubleAarmWrapperLoadsTheFrontTargetsEveryTime) {
  platform::ScopedScriptedMessages quiet;
  R g = Car();
  g.Camber_Setting_Loaded = -0.5;
  g.Toe_Setting_Loaded = 0.1;
  g.Track_Loaded = 55.5;
  g.tSuspenRight.Caster = 4.9;
  ASSERT_TRUE(CalculateJigDoubleAA(g, 1));
  EXPECT_TRUE(g.Have_RightLower && g.Have_RightUpper && g.Have_RightFix);
  SetAssembleCamber(3.0);
  SetAssembleHalftrack(1.0);
  const tJigAarmData lower = g.RightLowerJig;
  CalculateJigDoubleAA(g, 1);
  EXPECT_EQ(g.RightLowerJig, lower);
  const tAssembleSettings& s = AssembleSettings;
  EXPECT_DOUBLE_EQ(s.AssembleCamber, -0.5);
  EXPECT_DOUBLE_EQ(s.AssembleCaster, 4.9);
  EXPECT_DOUBLE_EQ(s.AssembleToesteer, 0.1);
  EXPECT_DOUBLE_EQ(s.AssembleHalftrack, 27.75);
  EXPECT_DOUBLE_EQ(s.AssembleForeaft, 0.1);
}

// The cross tie spans the car from the pitman arm's X (153) to the idler arm's X (53):
// across (Y) with its tie-rod point Y-L below or above the line (Z). A tie whose Y-L
// stands fore or aft of the line gets another frame, said twice and kept.
TEST(PartJigs, TheCrossTieSpansTheCarInTrueCoordinates) {
  platform::ScopedScriptedMessages said;
  R g = Car();
  g.Points[154] = {-14.0, 9.0, 12.0};  // above the pitman arm's X
  CalculateJigCrossTie(g, true);
  ASSERT_TRUE(g.Have_DragLinkCross);
  const tJigAarmData& tie = g.DragLinkCrossJig;
  ExpectMadeOf(tie, Mirror(Pt(g, 153)), Mirror(Pt(g, 154)), Pt(g, 53));
  EXPECT_EQ(tie.AarmMajor, 2);
  EXPECT_EQ(tie.AarmMinor, 3);
  EXPECT_EQ(tie.PointNames[0], "X-L");
  EXPECT_TRUE(said->Messages().empty());

  g.Points[154] = {-10.0, 9.0, 9.375};  // ahead of the line
  CalculateJigCrossTie(g, true);
  ExpectMadeOf(tie, Mirror(Pt(g, 153)), Mirror(Pt(g, 154)), Pt(g, 53));
  ASSERT_EQ(said->Messages().size(), 2u);
  EXPECT_EQ(said->Messages()[1], "Unexpected Cross-Tie Axis");
}
