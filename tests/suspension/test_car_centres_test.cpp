// The centres of the test cars at their design position: the front cars' roll centres
// lie on the centre line at the height their arms were drawn for, both sides mirror
// each other, and the Panhard car's roll centre is where its rod crosses the centre line.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "corner_fixtures.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "platform/scripted_messages.h"
#include "suspension/instant_centres.h"
#include "suspension/roll_centre.h"
#include "suspension/solid_axle_roll_centres.h"

using namespace suspension_testing;
using ::testing::IsEmpty;

namespace {

TSuspensionGeometryRecord ReadCar(const char* file) {
  TSuspensionGeometryRecord record;
  EXPECT_TRUE(ReadNewGeometryFile(record, false, std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + file));
  return record;
}

// A right-side point of the file on the given side (the files keep the left twins mirrored).
t3Dpoint CarPoint(const TSuspensionGeometryRecord& record, int n, double side) {
  const tGeoPoint& p = record.Points[static_cast<std::size_t>(n)];
  return {p.X, side * p.Y, p.Z, 0};
}

// Where the front-view lines (y1, z1)-(y2, z2) and (y3, z3)-(y4, z4) cross.
std::pair<double, double> Crossing(double y1, double z1, double y2, double z2, double y3, double z3, double y4,
                                   double z4) {
  const double m1 = (z2 - z1) / (y2 - y1), m2 = (z4 - z3) / (y4 - y3);
  const double y = (z3 - z1 + m1 * y1 - m2 * y3) / (m1 - m2);
  return {y, z1 + m1 * (y - y1)};
}

}  // namespace

TEST(TestCarCentres, FrontCarsRollCentresOnTheCentreLine) {
  const struct {
    const char* file;
    // The arms in the front view (pivot axes run fore and aft): lower inner pivot and
    // ball joint, upper inner pivot and ball joint.
    double lower[4], upper[4];
  } cars[] = {
      {"double_aarm_front.gem", {11.0, 6.0, 25.5, 5.5}, {14.0, 14.5, 23.5, 16.0}},
      {"pushrod_front.gem", {8.0, 4.5, 28.0, 5.0}, {10.0, 13.0, 26.6, 16.5}},
  };
  for (const auto& car : cars) {
    SCOPED_TRACE(car.file);
    platform::ScopedScriptedMessages script;
    const TSuspensionGeometryRecord record = ReadCar(car.file);
    tCornerRig right(kRight), left(kLeft);
    SetResultMap(left.corner, &right.results, kLeftCornerResultMap);
    t3Dpart icRight, icLeft, rollCentre;
    icRight.Init("IC-Right", 3, 9);
    icLeft.Init("IC-Left", 3, 9);
    rollCentre.Init("Roll-Cen", 7, 8);
    JackingRecord jacking;
    tFrontViewCentre ic[2];
    for (int k = 0; k < 2; ++k) {
      tCornerRig& rig = k == 0 ? right : left;
      const double side = rig.corner.Side;
      // Chassis A, C, D, F and the centre of gravity; upright B and E; the contact point.
      for (const auto& [local, point] : {std::pair{0, 1}, {1, 3}, {2, 4}, {3, 6}})
        tCornerRig::Set(rig.chassis, local, CarPoint(record, point, side));
      tCornerRig::Set(rig.chassis, 20, CarPoint(record, 199, 1.0));
      tCornerRig::Set(rig.upright, 0, CarPoint(record, 2, side));
      tCornerRig::Set(rig.upright, 2, CarPoint(record, 5, side));
      rig.corner.ContactPoint = CarPoint(record, 13, side);
      ic[k] = GetInstantCenter(rig.corner, {k == 0 ? &icRight : &icLeft, false, 0}, jacking);
    }
    const auto [y, z] = Crossing(car.lower[0], car.lower[1], car.lower[2], car.lower[3], car.upper[0], car.upper[1],
                                 car.upper[2], car.upper[3]);
    EXPECT_NEAR(ic[0].Y, y, 1e-9);
    EXPECT_NEAR(ic[0].Z, z, 1e-9);
    EXPECT_NEAR(ic[1].Y, -y, 1e-9);
    EXPECT_NEAR(ic[1].Z, z, 1e-9);

    const tRollCentre rc = GetIndependentRC(left.corner, {&rollCentre, &icRight, &icLeft, 1.0});
    const double contactY = record.Points[13].Y;
    EXPECT_TRUE(rc.Valid);
    EXPECT_NEAR(rc.Y, 0, 1e-9);
    EXPECT_NEAR(rc.Z, z * contactY / (contactY - y), 1e-9);
    EXPECT_NEAR(jacking.RightHeight, rc.Z, 1e-9) << "the centre of gravity is on the centre line";
    EXPECT_NEAR(jacking.LeftHeight, rc.Z, 1e-9);
    EXPECT_THAT(script->Messages(), IsEmpty());
  }
}

TEST(TestCarCentres, PanhardCarRollCentreWhereTheRodCrossesTheCentreLine) {
  const TSuspensionGeometryRecord record = ReadCar("four_link_panhard_rear.gem");
  tCornerRig right(kRight, true), left(kLeft, true);
  SetResultMap(left.corner, &right.results, kLeftCornerResultMap);
  for (int k = 0; k < 2; ++k) {
    tCornerRig& rig = k == 0 ? right : left;
    const double side = rig.corner.Side;
    tCornerRig::Set(rig.chassis, 0, CarPoint(record, 1, side));
    tCornerRig::Set(rig.rearaxle, 0, CarPoint(record, 5, side));
    tCornerRig::Set(rig.rearaxle, 2, CarPoint(record, 12, side));
    tCornerRig::Set(rig.rearaxle, 3, CarPoint(record, 10, side));
  }
  tCornerRig::Set(left.chassis, 20, CarPoint(record, 199, 1.0));
  t3Dpart sketch, panhard;
  sketch.Init("Roll-Cen", 7, 8);
  panhard.Init("Panhard", 0, 1);
  panhard.Define3LocalPoint(0, CarPoint(record, 71, 1.0), 71);
  panhard.Define3LocalPoint(1, CarPoint(record, 72, 1.0), 72);
  tAxleRollCentre centre;
  GetRearaxleRC(left.corner, {&sketch, &panhard, &right.rearaxle, &right.chassis, &left.rearaxle, &left.chassis},
                centre);
  // The rod from the axle (4, -21, 11.5) to the body (4, 20, 12.5) crosses the centre
  // line 20 / 41 of the way from the body end.
  EXPECT_NEAR(centre.Width, 0, 1e-9);
  EXPECT_NEAR(centre.Height, 492.5 / 41, 1e-9);
  EXPECT_NEAR(right.results[14], 492.5 / 41, 1e-9);
}
