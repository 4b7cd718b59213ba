// Jig points edited through the loaded file: the body point follows through the jig's
// placement, a change of 0.001 as typed marks the jig changed, and an edit that cannot
// be made changes nothing and says so once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/jig_points.h"
#include "jig_test_parts.h"
#include "jigs/jig_aarm.h"
#include "jigs/jig_point_edits.h"
#include "jigs/jig_upright.h"
#include "platform/scripted_messages.h"

using namespace jig_tests;

namespace {

// A loaded file whose right lower arm and right upright are on their jigs, with the
// jig model's editor behind the file's SaveJigPoint.
struct File : ::testing::Test {
  tGeometryUnit unit;
  // The comma expression runs Init first and then binds g to the record Geometry() returns, so the
  // jigs set up in the constructor are the very ones that SaveJigPoint edits. The unit is declared
  // before g because g refers into it.
  TSuspensionGeometryRecord& g;
  File() : g((unit.Init(false), unit.Geometry())) {
    InstallJigPointEdits();
    platform::ScopedScriptedMessages quiet;
    Init(g.RightLowerJig, "Lower Right A-arm", false, false);
    SetAarmPoints(g.RightLowerJig, {P(-7.5, 11.0, 6.0), P(0.0, 25.5, 5.5), P(7.5, 11.0, 6.0)}, {1, 2}, 2,
                  tInitial::Set);
    g.Have_RightLower = true;
    Init(g.RightFix, "Right Upright", false);
    SetUprightPoints(g.RightFix, {P(0.0, 26.0, 11.35), P(0.0, 21.0, 11.3), P(0.9, 23.5, 16.0), P(0.0, 25.5, 5.5),
                                  P(-5.0, 25.0, 8.0)},
                     {2, 3}, 0, {1.5, 4.0, 22.7, 6.0});
    g.Have_RightFix = true;
  }
};

}  // namespace

TEST_F(File, AnEditedJigPointCarriesItsBodyPointThroughThePlacement) {
  platform::ScopedScriptedMessages messages;
  // A copy, since the edit overwrites JigB in the record. In the calls here 201 reaches the lower
  // arm and 203 the upright, and the third argument picks the coordinate: 3 is Z and 1 is X.
  const tGeoPoint jigB = g.RightLowerJig.JigB;
  unit.SaveJigPoint(201, 602, 3, 1, jigB.Z + 1.0);
  EXPECT_EQ(g.RightLowerJig.JigB, (tGeoPoint{jigB.X, jigB.Y, jigB.Z + 1.0}));
  // The ball joint rose 1 off the plane of the arm, on the body: not to the jig's numbers.
  EXPECT_TRUE(Near(FromGeo(g.RightLowerJig.BodyB), P(0.0, 25.5345, 6.4994), 1e-4));
  // The arm runs (0, 14.5, -0.5) from its inner line to the ball joint, so its unit normal is (0,
  // 0.0345, 0.9994), which takes B from (0, 25.5, 5.5) to the numbers above. This check ties BodyB
  // to the stored placement far more tightly.
  EXPECT_TRUE(Near(FromGeo(g.RightLowerJig.BodyB), MountOnBody(g.RightLowerJig.Part, FromGeo(g.RightLowerJig.JigB)),
                   1e-12));

  const tGeoPoint jigS = g.RightFix.JigS;
  unit.SaveJigPoint(203, 643, 1, 1, jigS.X + 0.5);
  EXPECT_TRUE(Near(FromGeo(g.RightFix.BodyS), MountOnBody(g.RightFix.Part, FromGeo(g.RightFix.JigS)), 1e-12));
  // A rigid placement keeps lengths, so 0.5 along the jig's X is 0.5 on the body whichever way the
  // jig is turned.
  EXPECT_NEAR(Dist(FromGeo(g.RightFix.BodyS), P(-5.0, 25.0, 8.0)), 0.5, 1e-9);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(File, AChangeOfOneThousandthAsTypedMarksTheJigChanged) {
  // In binary 3.001 - 3.0 falls about 1.1e-16 short of 0.001 and 1000.001 - 1000.0 about 2.4e-14
  // short, so a bare comparison with 0.001 would miss both. 3.0005 and -4.2009 are real changes
  // below the limit and leave the flags down.
  const struct {
    double from, to;
    bool changed;
  } cases[] = {{3.0, 3.001, true}, {3.0, 2.999, true}, {1000.0, 1000.001, true}, {3.0, 3.0005, false},
               {3.0, 3.0, false},  {-4.2, -4.2009, false}};
  for (const auto& c : cases) {
    unit.SaveJigPoint(201, 611, 2, 1, c.from);
    unit.SaveJigPoint(203, 651, 2, 1, c.from);
    // Saving the starting value may itself raise the flags, so they are lowered between the two
    // saves.
    g.RightLowerJig.AarmChanged = g.RightFix.FixChanged = false;
    unit.SaveJigPoint(201, 611, 2, 1, c.to);
    unit.SaveJigPoint(203, 651, 2, 1, c.to);
    EXPECT_EQ(g.RightLowerJig.AarmChanged, c.changed) << c.from << " to " << c.to;
    EXPECT_EQ(g.RightFix.FixChanged, c.changed) << c.from << " to " << c.to;
  }
}

TEST_F(File, AnEditThatCannotBeMadeChangesNothingAndSaysSoOnce) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    int nEdit, nJig;
    double value;
    bool freshJig;
    const char* message;
  } cases[] = {
      {201, 602, nan, false, "O_Jig_Aarm_Unit  SaveAarmJigPoint( 602 )  ERROR  the value is not a number"},
      {203, 642, nan, false, "O_Jig_Upright_Unit  SaveUprightJigPoint( 642 )  ERROR  the value is not a number"},
      {203, 380, nan, false, "O_Jig_Upright_Unit  SaveUprightJigPoint( 380 )  ERROR  the value is not a number"},
      {201, 602, 1.0, true, "O_Jig_Aarm_Unit  SaveAarmJigPoint( 602 )  ERROR  the jig has no frame: place its part first"},
      {203, 642, 1.0, true,
       "O_Jig_Upright_Unit  SaveUprightJigPoint( 642 )  ERROR  the jig has no frame: place its part first"},
      {201, 666, 1.0, false, "O_Geomty  SaveJigPoint( 201, 666, 1 ) is not defined"},
  };
  for (const auto& c : cases) {
    // Init drops the placement, and the jigs stay unplaced afterwards. The NaN rows therefore come
    // first, on placed jigs, and the last row runs on the fresh ones.
    if (c.freshJig) {
      Init(g.RightLowerJig, "Lower Right A-arm", false, false);
      Init(g.RightFix, "Right Upright", false);
    }
    const tJigAarmData arm = g.RightLowerJig;
    const tJigUprightData upright = g.RightFix;
    platform::ScopedScriptedMessages messages;
    unit.SaveJigPoint(c.nEdit, c.nJig, 3, 1, c.value);
    EXPECT_TRUE(g.RightLowerJig == arm && g.RightFix == upright) << c.message;
    EXPECT_EQ(messages->Messages(), std::vector<std::string>{c.message});
  }
}

TEST(JigPointEditor, WithoutTheJigModelTheFileEditsNothing) {
  tGeometryUnit unit;
  unit.Init(false);
  TSuspensionGeometryRecord& g = unit.Geometry();
  g.Have_RightLower = true;
  // The edit asks for 4 where Z is 3, so a write that slipped through would break the comparison
  // with the copy.
  g.RightLowerJig.JigB = {1, 2, 3};
  const tJigAarmData before = g.RightLowerJig;
  platform::ScopedScriptedMessages messages;
  unit.SaveJigPoint(201, 602, 3, 1, 4.0);
  EXPECT_TRUE(g.RightLowerJig == before);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"O_Geomty  SaveJigPoint  no jig model is installed"});
}
