/*
 * Checks how a value's label and the display options decide whether the value is shown, and how
 * stored values at one place are listed as conflicts. The fixture hands ProcessValueByName a label
 * and a location and keeps the location afterwards, since the call may move it. The options are
 * one global record that the classifier and the store's conflict listing both obey, so a test sets
 * them before it classifies or lists. Labels that are not recognised leave a message, which the
 * scripted messages catch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "body/values_store.h"
#include "geometry/display_options.h"
#include "platform/scripted_messages.h"

using platform::ScopedScriptedMessages;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ValueClassifier : public ::testing::Test {
protected:
  // The location is set afresh from the arguments, so a move made by an earlier call cannot leak
  // into the next one.
  bool Classify(const std::string& label, double y = 40, double z = 10) {
    locateY = y;
    locateZ = z;
    return ProcessValueByName(label, locateY, locateZ);
  }
  double locateY = 0, locateZ = 0;
  // A reference and not a copy: what a test writes here is what the code under test reads.
  TGeoDisplayOptionsRecord& options = DisplayOptions.GeoDisplayOptions;
};

}  // namespace

TEST_F(ValueClassifier, PositionValuesFollowOneSwitchAndOtherRollLabelsAreShown) {
  ScopedScriptedMessages script;
  TGeoDisplayOptionsRecord& o = options;
  o.vRide = false;
  o.vRC = 1;
  EXPECT_FALSE(Classify("Ride"));
  EXPECT_FALSE(Classify("Roll"));
  EXPECT_FALSE(Classify("Steering"));
  // Shown although vRide is off: labels that begin with "Roll C" go by vRC, while the bare "Roll"
  // goes by vRide.
  EXPECT_TRUE(Classify("Roll C"));
  EXPECT_TRUE(Classify(std::string("Roll") + kDegreeMarkCharacter));
  o.vRC = 0;
  EXPECT_FALSE(Classify("Roll Cen"));
  EXPECT_TRUE(Classify("Roll-Ang"));
  o.vRide = true;
  EXPECT_TRUE(Classify("Roll"));
  // An unknown label would be shown too, but with a message; the empty list proves that these were
  // recognised.
  EXPECT_THAT(script->Messages(), IsEmpty());
}

TEST_F(ValueClassifier, EachLabelFollowsTheOptionOfItsKind) {
  struct tCase {
    const char* label;
    // A pointer to member lets a row name its option, so that one loop can switch it on whatever
    // option it is.
    int TGeoDisplayOptionsRecord::*option;
  };
  const tCase cases[] = {
      {"Camber", &TGeoDisplayOptionsRecord::vCamber}, {"Steer-X", &TGeoDisplayOptionsRecord::vSterX},
      {"Steer", &TGeoDisplayOptionsRecord::vSteer},   {"NetScrub", &TGeoDisplayOptionsRecord::vNetSc},
      {"Ins.Cen.", &TGeoDisplayOptionsRecord::vIC},   {"Ins-CenM", &TGeoDisplayOptionsRecord::vRCscrub},
      {"Dudi R", &TGeoDisplayOptionsRecord::vRC},     {"Moment", &TGeoDisplayOptionsRecord::vChassis},
      {"M-SVSA", &TGeoDisplayOptionsRecord::vRCscrub}, {"SV-Mot", &TGeoDisplayOptionsRecord::vMot2IC},
      {"Poten", &TGeoDisplayOptionsRecord::vData},    {"2shock", &TGeoDisplayOptionsRecord::vData},
      {"Cross", &TGeoDisplayOptionsRecord::vThird},   {"Rotate", &TGeoDisplayOptionsRecord::vPivRot},
      {"Pinion", &TGeoDisplayOptionsRecord::vPlunge}, {"Anti-Out", &TGeoDisplayOptionsRecord::vAntiO},
      {"F.A.P.", &TGeoDisplayOptionsRecord::vPiSim},  {"FAP-SV", &TGeoDisplayOptionsRecord::vFAS},
      {"Acker-2", &TGeoDisplayOptionsRecord::vAcker}, {"dIClng", &TGeoDisplayOptionsRecord::vIClen},
  };
  ScopedScriptedMessages script;
  for (const tCase& c : cases) {
    // Clears what the row before left behind. vRCscrub and vData serve two rows each, and a stale
    // one could hide a label tied to the wrong option.
    options = {};
    EXPECT_FALSE(Classify(c.label)) << c.label;
    options.*c.option = 1;
    EXPECT_TRUE(Classify(c.label)) << c.label;
    EXPECT_EQ(locateY, 40) << c.label;
    options.*c.option = -200;  // hidden, location remembered
    EXPECT_FALSE(Classify(c.label)) << c.label;
  }
  EXPECT_THAT(script->Messages(), IsEmpty());
}

TEST_F(ValueClassifier, ALocationCodeMovesTheRecordKeepingItsSide) {
  // The sum is 3337. Less 25 it is 3312, which is 30 times 110 with 12 over, and these come back
  // as Y 30 and Z 12. The code carries no sign for Y: a record at -50 goes to -30.
  options.vCamber = 25 + 110 * 30 + 12;
  EXPECT_TRUE(Classify("Camber", -50, 3));
  EXPECT_EQ(locateY, -30);
  EXPECT_EQ(locateZ, 12);
  // A record at Y = 0 counts as on the positive side.
  EXPECT_TRUE(Classify("Camber", 0, 3));
  EXPECT_EQ(locateY, 30);
}

TEST_F(ValueClassifier, HubHeightsAreHiddenAndUnknownLabelsReportedAndShown) {
  ScopedScriptedMessages script;
  EXPECT_FALSE(Classify("HubZ-R"));
  EXPECT_TRUE(Classify("Mystery"));
  // The second call leaves a second message: reports are not limited to one for a label.
  EXPECT_TRUE(Classify("Mystery"));
  EXPECT_THAT(script->Messages(), ElementsAre("O_3body  ProcessValueByName:  Name is \"Mystery\"",
                                              "O_3body  ProcessValueByName:  Name is \"Mystery\""));
}

TEST_F(ValueClassifier, ConflictsAreListedOnceFromTheLowerIndex) {
  options.vCamber = options.vSteer = 1;
  options.vScrub = 0;
  t3Dvalues store;
  store.Init("Values", 20);
  // Camber and Steer differ by 0.4 in Y and in Z, yet they conflict, and both are listed at 30 by
  // 12.
  store.StoreValue("Camber", 1, 0, 30.4, 12, 1.5, 0, 0, 0);
  store.StoreValue("Steer", 1, 0, 30, 11.6, -0.25, 0, 0, 0);
  store.StoreValue("Scrub", 1, 0, 30, 12, 2, 0, 0, 0);  // hidden: never in conflict
  std::vector<std::string> memo{"old"};
  // Two records and the proposed value share the place. The pair of records is reported under
  // record 0 and not again under record 1. The remark about the same value appears where the
  // proposed label equals the stored one. The "old" line is gone, as the list is replaced.
  store.ListValueConflicts(30, 12, "Camber", memo, false);
  const std::string camberValues = "                 1.500     0.000     0 Camber";
  const std::string steerValues = "                -0.250     0.000     1 Steer";
  EXPECT_THAT(memo, ElementsAre("Value Conflicts:", "Conflict at   30 by  12 between proposed Camber and    0 Camber",
                                camberValues, "                 This may be the same Value",
                                "Conflict at   30 by  12 between    1 Steer and    0 Camber", camberValues,
                                steerValues, "", "Conflict at   30 by  12 between proposed Camber and    1 Steer",
                                steerValues, ""));

  // Nothing stands at 0 by 0, so the proposed value adds no conflict. The last argument adds a
  // line for each record, hidden ones included and marked "no".
  store.ListValueConflicts(0, 0, "Spring", memo, true);
  EXPECT_THAT(memo, ElementsAre("Value Conflicts:", " SHOW    0 Camber     at   30 by  12     1.500     0.000",
                                "Conflict at   30 by  12 between    1 Steer and    0 Camber", camberValues,
                                steerValues, " SHOW    1 Steer      at   30 by  12    -0.250     0.000",
                                " no      2 Scrub      at   30 by  12     2.000     0.000"));

  // Y is compared with its sign: the mirrored place on the other side is no conflict.
  store.Values[1].LocateY = -30;
  store.ListValueConflicts(0, 0, "Spring", memo, false);
  EXPECT_THAT(memo, ElementsAre("Value Conflicts:", "No conflicts found"));
}
