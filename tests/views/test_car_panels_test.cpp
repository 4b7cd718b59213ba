// The steering panels on the double A-arm test car at its design position, solved by
// the corner model: the ground points the panels draw give the trail and kingpin
// offset the corner model reports, both sides mirror each other, and the straight
// wheels show no toe. Pictures of the caster and kingpin panels go under the build folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/display_options.h"
#include "geometry/geometry_file.h"
#include "panel_fixtures.h"
#include "platform/scripted_messages.h"
#include "suspension/steering_axis.h"
#include "suspension/wheel_position.h"
#include "tests/suspension/corner_fixtures.h"
#include "views/display_panel_routing.h"
#include "views/panel_kept_values.h"
#include "views/steer_plan_panels.h"
#include "views/steering_axis_panels.h"

using namespace panel_testing;
using namespace suspension_testing;
using platform::RecordingCanvas;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Solves a right and a left corner of one car from a geometry file, copies the outcome into a
// single record, and checks what the steering panels derive from that record. Set-up fills the
// uprights, runs the corner model on each side and keeps its kingpin values for comparison. Each
// checking test then sketches a panel on a recording canvas and afterwards reads the shared
// SpecialPanels values, so the sketch call has to come first. Left points come from twin slots at
// a fixed offset, with Y multiplied by the side.
t3Dpoint SidePoint(const TSuspensionGeometryRecord& record, int n, double side) {
  const tGeoPoint& p = record.Points[static_cast<std::size_t>(side > 0 ? n : n + kLeftTwinOffset)];
  return {p.X, side * p.Y, p.Z, 0};
}

struct TestCarPanels : ::testing::Test {
  void SetUp() override {
    // A fatal failure here ends the set-up and keeps the test body from running on an empty
    // record.
    ASSERT_TRUE(ReadNewGeometryFile(record, false, std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem"));
    DisplayOptions.GeoDisplayOptions.Data[0].Color = 1;
    const tWheelInput input{record.Tire_Diameter_Loaded, record.Track_Loaded * 0.5, 0, 0, 0, 0, nullptr};
    tNetWheelValues net;
    for (auto* rig : {&right, &left}) {
      const double side = rig == &right ? kRight : kLeft;
      // Upright: 0 lower and 2 upper ball joint, 4 tie-rod end, 5 N, 6 H, 7 K; 8 stays at the origin.
      for (const auto& [local, point] : {std::pair{0, 2}, {2, 5}, {4, 8}, {5, 12}})
        tCornerRig::Set(rig->upright, local, SidePoint(record, point, side));
      t3Dpoint H, K;
      // The hub points are calculated anew for each side and their Y is multiplied by the side
      // afterwards, just as SidePoint does.
      GeoMath::DetermineHubPoints(false, record.Track_Loaded, record.Tire_Diameter_Loaded,
                                  record.Camber_Setting_Loaded, record.Toe_Setting_Loaded,
                                  SidePoint(record, 13, side).X, H.X, H.Y, H.Z, K.X, K.Y, K.Z);
      tCornerRig::Set(rig->upright, 6, {H.X, side * H.Y, H.Z, 0});
      tCornerRig::Set(rig->upright, 7, {K.X, side * K.Y, K.Z, 0});
      // The same two points go into the record's current points, where the left twins sit 100
      // higher: 10 and 11 become 110 and 111.
      SetCurrent(record, side > 0 ? 10 : 110, {H.X, side * H.Y, H.Z, 0});
      SetCurrent(record, side > 0 ? 11 : 111, {K.X, side * K.Y, K.Z, 0});
      GetSuspension(rig->corner, input, net);
      // Must follow GetSuspension, because it reads the corner that call has solved. Index 0 is
      // the right side, 1 the left.
      kingpin[side > 0 ? 0 : 1] = GetKingpin(rig->corner, nullptr);
      // Both sides share one results vector. Slots holding -99.0 are skipped, so the left pass,
      // which runs second, does not wipe out values from the right.
      for (std::size_t k = 0; k < rig->results.size(); ++k)
        if (rig->results[k] != -99.0) record.Results_Vector[k] = rig->results[k];
    }
    // The record holds the addresses of the fixture's own uprights, while the contact points below
    // are copied, so they must be taken after both solves.
    record.tSuspenRight.pUpright = &right.upright;
    record.tSuspenLeft.pUpright = &left.upright;
    const t3Dpoint& contactRight = right.corner.ContactPoint;
    const t3Dpoint& contactLeft = left.corner.ContactPoint;
    record.RightContactPoint = {contactRight.X, contactRight.Y, contactRight.Z};
    record.LeftContactPoint = {contactLeft.X, contactLeft.Y, contactLeft.Z};
  }

  // Declared first, so it is in place before the other members are built and outlives them.
  platform::ScopedScriptedMessages script;
  TSuspensionGeometryRecord record;
  tCornerRig right{kRight}, left{kLeft};
  tKingpinValues kingpin[2];
};

TEST_F(TestCarPanels, GroundPointsGiveTheCornerModelsTrailAndOffset) {
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  SketchCaster(record, 1, box);
  const tSteeringAxis& r = SpecialPanels.AxisRight;
  const tSteeringAxis& l = SpecialPanels.AxisLeft;
  // Magnitudes are compared, so this check does not depend on the sign convention of either side.
  EXPECT_NEAR(std::fabs(r.C.X - r.G.X), std::fabs(kingpin[0].Trail), 1e-9);
  EXPECT_NEAR(std::fabs(r.C.Y - r.G.Y), std::fabs(kingpin[0].KingpinOffset), 1e-9);
  EXPECT_NEAR(r.G.X, l.G.X, 1e-9);
  EXPECT_NEAR(r.G.Y, -l.G.Y, 1e-9);
  // The values written are the corner model's.
  EXPECT_THAT(TextsAt(box, kBoxWidth - 7 * kCharWidth - 2, kTextHeight + 2),
              ElementsAre(FixedPointText(kingpin[0].Caster, 7, 3)));
  EXPECT_THAT(script->Messages(), IsEmpty());
}

TEST_F(TestCarPanels, StraightWheelsShowNoToeAndArmsMeetOnTheCentreLine) {
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  SketchNetSteer(record, 1, box);
  EXPECT_NEAR(SpecialPanels.Toe.AngleRight, 0.0, 1e-9);
  EXPECT_NEAR(SpecialPanels.Toe.NetSpan, 0.0, 1e-9);

  RecordingCanvas ackermann(kBoxWidth, kBoxHeight);
  SketchAckermann(record, 1, ackermann);
  EXPECT_THAT(TextsAt(ackermann, 2, kBoxHeight - kTextHeight - 2), ElementsAre("Wheelbase     89.200"));
  const tAckermannValues& ack = SpecialPanels.Ackermann;
  // Stops here if no valid crossing was found, since the coordinates below would then mean
  // nothing.
  ASSERT_TRUE(ack.TieRodValid);
  EXPECT_NEAR(ack.TieRodY, 0.0, 1e-9);
  // The distance is a percentage of the 89.2 wheelbase checked above: a crossing at X = 44.6 would
  // give 50.
  EXPECT_NEAR(ack.TieRodPercent, std::fabs(ack.TieRodX) * 100 / 89.2, 1e-9);
}

TEST_F(TestCarPanels, Pictures) {
  for (const int display : {1, 2, 3, 4, 5}) {
    SavePanelPicture("test_car_display_" + std::to_string(display), 300, 300, [&](platform::Canvas& canvas) {
      const tSolvedPositionValues solved;
      SpecialDisplay({record, solved, 1, 1}, display, true, canvas);
    });
  }
}

}  // namespace
