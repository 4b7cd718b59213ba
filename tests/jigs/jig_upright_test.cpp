// The upright jig record: the jig sits on the spindle axis beyond the hub by the wheel's
// offset and spacer, keeps the upright's shape, and lists its kingpin.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "jig_test_parts.h"
#include "jigs/jig_displays.h"
#include "jigs/jig_plot_records.h"
#include "jigs/jig_point_edits.h"
#include "jigs/jig_upright.h"
#include "platform/scripted_messages.h"

using namespace jig_tests;

namespace {

// In the order H, K, E, B, S. The spindle axis from K to H is sqrt(25.0025) = 5.00025 long.
const tUprightBodyPoints kUpright{P(0.0, 26.0, 11.35), P(0.0, 21.0, 11.3), P(0.9, 23.5, 16.0), P(0.0, 25.5, 5.5),
                                  P(-5.0, 25.0, 8.0)};

}  // namespace

TEST(JigUpright, TheJigSitsOnTheSpindleAxisAndKeepsTheUprightsShape) {
  platform::ScopedScriptedMessages messages;
  // beyondHub is (spacer - offset) / 5: (4.0 - 1.5) / 5 = 0.5 and (1.0 - 3.0) / 5 = -0.4. It
  // scales the real length H-K, so the second row sets P 2.500125 beyond H, not 2.5.
  const struct {
    double offset, spacer;
    double beyondHub;  // P beyond H, away from K, in lengths H-K
  } cases[] = {{1.5, 1.5, 0.0}, {1.5, 4.0, 0.5}, {3.0, 1.0, -0.4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spacer);
    tJigUprightData jig;
    Init(jig, "Right Upright", false);
    EXPECT_EQ(jig.PlotTitle, "Default");
    EXPECT_EQ(jig.WheelOffset, -99.0);
    SetUprightPoints(jig, kUpright, {2, 3}, 0, {c.offset, c.spacer, 22.7, 6.0});
    const double axis = Dist(kUpright.H, kUpright.K);
    EXPECT_NEAR(Dist(FromGeo(jig.BodyP), kUpright.H), std::fabs(c.beyondHub) * axis, 1e-9);
    // The distance to H does not tell the side, the one to K does: 1.5 lengths when P lies beyond
    // the hub, 0.6 when it lies between H and K.
    EXPECT_NEAR(Dist(FromGeo(jig.BodyP), kUpright.K), (1.0 + c.beyondHub) * axis, 1e-9);
    EXPECT_NEAR(Dist(FromGeo(jig.BodyQ), FromGeo(jig.BodyP)), axis, 1e-9);
    // N lies below P on the body by half the third wheel number, 11.35.
    EXPECT_NEAR(jig.BodyP.Z - jig.BodyN.Z, 22.7 / 2, 1e-12);
    EXPECT_EQ(jig.Major, 2);
    EXPECT_EQ(jig.Minor, 3);
    // P at the jig origin, the spindle along jig Y; distances of the upright stay.
    EXPECT_TRUE(Near(FromGeo(jig.JigP), P(0, 0, 0), 1e-9));
    EXPECT_NEAR(Dist(FromGeo(jig.JigE), FromGeo(jig.JigB)), Dist(kUpright.E, kUpright.B), 1e-9);
    EXPECT_NEAR(Dist(FromGeo(jig.JigS), FromGeo(jig.JigB)), Dist(kUpright.S, kUpright.B), 1e-9);
    EXPECT_TRUE(VerifyJigUpright(jig, kUpright, c.offset, c.spacer));
    tUprightBodyPoints moved = kUpright;
    moved.S.Z += 0.3;
    EXPECT_FALSE(VerifyJigUpright(jig, moved, c.offset, c.spacer));
  }
  EXPECT_THAT(messages->Texts(), ::testing::IsEmpty());
}

// A spindle axis of no length, or a lower ball joint on it, places no jig: the record
// stays as it was and the part says so once; such points verify nothing.
TEST(JigUpright, ConstructionPointsThatDefineNoFrameLeaveTheRecord) {
  tUprightBodyPoints noAxis = kUpright, jointOnAxis = kUpright;
  noAxis.K = noAxis.H;
  jointOnAxis.B = P(0.0, 23.0, 11.32);  // on the line H-K
  for (const tUprightBodyPoints& points : {noAxis, jointOnAxis}) {
    tJigUprightData jig;
    Init(jig, "Right Upright", false);
    // A good placement comes first, so that the refused one has something to spoil; the log opened
    // after it counts the refusal alone.
    SetUprightPoints(jig, kUpright, {2, 3}, 0, {1.5, 4.0, 22.7, 6.0});
    const tJigUprightData before = jig;
    platform::ScopedScriptedMessages messages;
    EXPECT_FALSE(SetUprightPoints(jig, points, {2, 3}, 0, {1.5, 4.0, 22.7, 6.0}));
    EXPECT_TRUE(jig == before);
    ASSERT_EQ(messages->Messages().size(), 1u);
    EXPECT_THAT(messages->Messages()[0], ::testing::StartsWith("OOP_Jig  RotateToJig  ERROR  the points define no frame"));
    EXPECT_FALSE(VerifyJigUpright(jig, points, 1.5, 4.0));
  }
}

TEST(JigUpright, KingpinListing) {
  tJigUprightData jig;
  Init(jig, "Right Upright", false);
  // The listing reads the jig points as they stand, so no placement is needed. B to E is (0, -1,
  // 10): spread sqrt(101) = 10.050, angle atan(1 / 10) = 5.711 degrees.
  jig.JigB = {0.0, 1.0, -5.0};
  jig.JigE = {0.0, 0.0, 5.0};
  std::vector<std::string> lines{"first"};
  ListKingpin(jig, lines);
  // The kingpin leans 1 in 10 toward -Y and reaches Z 0 at Y 0.5.
  EXPECT_EQ(lines, (std::vector<std::string>{"first", "Right Upright", "Ball Joint Spread    10.050",
                                             "Kingpin angle         5.711 degrees", "Kingpin length        0.500"}));
  // B and E now share Z -5, so the line through them does not cross Z 0 and the length is listed
  // as -99.
  jig.JigE = {0.0, 3.0, -5.0};
  lines.clear();
  ListKingpin(jig, lines);
  EXPECT_EQ(lines[3], "Kingpin length      -99.000");
}

TEST(JigUpright, ExtraAndAuxiliaryPointsGoOntoTheJig) {
  platform::ScopedScriptedMessages messages;
  tJigUprightData jig;
  Init(jig, "Right Upright", false);
  SetUprightPoints(jig, kUpright, {2, 3}, 0, {1.5, 4.0, 22.7, 6.0});
  SetExtraPoints(jig, P(0.9, 23.0, 16.0), P(0.0, 25.0, 5.5), P(0.5, 24.0, 12.0), true, false);
  SetAuxPoints(jig, {P(1, 21, 5), P(2, 21, 5), P(3, 21, 5), P(4, 21, 5), P(5, 21, 5), P(6, 21, 5)}, P(0, 20, 11));
  // A point counts as attached where its number equals the single 1 given after the list and its
  // flag is true: #2 has 0, #5 has 2 and #3 has a false flag, which leaves #1, #4 and #6.
  SetAuxiliaryFlags(jig, {1, 0, 1, 1, 2, 1}, 1, {true, true, false, true, true, true}, true);
  EXPECT_EQ(jig.AuxAttached, (std::array<bool, 6>{true, false, false, true, false, true}));
  EXPECT_TRUE(jig.HalfShaftAttached && jig.Option1 && !jig.Strut);
  // Mounting the jig point back on the body gives the point handed in: the extra points went
  // through the placement made by SetUprightPoints, which therefore has to come first.
  EXPECT_TRUE(Near(MountOnBody(jig.Part, FromGeo(jig.JigG)), P(0.5, 24.0, 12.0), 1e-9));
  EXPECT_TRUE(Near(MountOnBody(jig.Part, FromGeo(jig.JigAux[5])), P(6, 21, 5), 1e-9));
  EXPECT_EQ(jig.InitialJig[13], jig.JigJ);
  // The move is kept beside JigB and added by GetMovedJigB on request; setting it leaves JigB
  // itself as placed.
  jig.JigMoveB = {0.0, 0.0, 0.25};
  EXPECT_TRUE(Near(GetMovedJigB(jig), P(jig.JigB.X, jig.JigB.Y, jig.JigB.Z + 0.25), 1e-12));
  ClearMoves(jig);
  EXPECT_EQ(jig.JigMoveB, tGeoPoint{});
  EXPECT_EQ(GetWheelDims(jig).RimWidth, 6.0);
  SetOptions(jig, -0.5, 0.1);
  const tJigUprightPlotRecord onJig = GetJigPlotRecord(jig), onBody = GetBodyPlotRecord(jig);
  EXPECT_EQ(onJig.G, jig.JigG);
  EXPECT_EQ(onBody.G, jig.BodyG);
  EXPECT_EQ(onJig.Aux[5], jig.JigAux[5]);
  // Camber shows in the body's record but not in the jig's, which reads 0 though SetOptions gave
  // -0.5.
  EXPECT_EQ(onJig.Camber, 0.0);
  EXPECT_EQ(onBody.Camber, -0.5);
  EXPECT_EQ(onBody.Toe, 0.1);
  EXPECT_EQ(onBody.PlotTitle, "Default");
  EXPECT_TRUE(onBody.Option1 && onBody.AuxAttached[3]);
  ShowJigListing(jig);
  ASSERT_EQ(messages->Messages().size(), 2u);
  EXPECT_THAT(messages->Messages()[0], ::testing::HasSubstr("\nAuxiliary points:\n#1 Spring "));
  EXPECT_THAT(messages->Messages()[0], ::testing::HasSubstr("\n#4 Swaybar"));
  EXPECT_THAT(messages->Messages()[0], ::testing::EndsWith("\nFixChanged is False"));
  EXPECT_THAT(messages->Messages()[1], ::testing::StartsWith("O_Jig_Upright_Unit  BODY Display Right Upright\nAarmPointP"));
  // The half-shaft point, given to SetAuxPoints apart from the six, is listed as the seventh.
  EXPECT_THAT(messages->Messages()[1], ::testing::HasSubstr("\n#7 H-Shaft     0.000    20.000    11.000\n"));
}

TEST(JigUpright, EditedJigPointsCarryOntoTheBody) {
  tJigUprightData jig;
  Init(jig, "Right Upright", false);
  platform::ScopedScriptedMessages messages;
  SetUprightPoints(jig, kUpright, {2, 3}, 0, {1.5, 4.0, 22.7, 6.0});
  ASSERT_TRUE(SaveUprightJigPoint(jig, 203, 643, 3, 1, jig.JigS.Z + 0.25));
  EXPECT_TRUE(jig.FixChanged);
  EXPECT_TRUE(Near(FromGeo(jig.BodyS), MountOnBody(jig.Part, FromGeo(jig.JigS)), 1e-12));
  EXPECT_NEAR(Dist(FromGeo(jig.BodyS), kUpright.S), 0.25, 1e-9);
  ASSERT_TRUE(SaveUprightJigPoint(jig, 203, 662, 1, 1, 0.5));
  // A move is a difference, not a place: it is turned onto the body without the jig's origin being
  // added, so its length of 0.5 is kept.
  EXPECT_NEAR(Dist(FromGeo(jig.MoveB), P(0, 0, 0)), 0.5, 1e-12);
  ASSERT_TRUE(SaveUprightJigPoint(jig, 203, 380, 3, 1, 24.0));
  EXPECT_EQ(jig.TireDiameter, 24.0);
  EXPECT_FALSE(SaveUprightJigPoint(jig, 203, 648, 1, 1, 1.0));
  // The one message is the refusal's, so the three good edits above said nothing.
  EXPECT_EQ(messages->Messages(),
            std::vector<std::string>{"Undefined nJig=648\nO_Jig_Upright_Unit  SaveUprightJigPoint( 648 )"});
}
