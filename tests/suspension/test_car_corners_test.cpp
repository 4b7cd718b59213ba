// The corner routines on the design position of the test cars: the wheel they give
// back is the one the file was built from, the steering axes have the inclination and
// caster the cars were drawn with, and both sides give the same numbers.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/geometry_math.h"
#include "corner_fixtures.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "platform/scripted_messages.h"
#include "suspension/steering_axis.h"
#include "suspension/wheel_position.h"

using namespace suspension_testing;
using ::testing::IsEmpty;

namespace {

// A right-side point on the given side.
t3Dpoint RecordPoint(const tGeoPoint& p, double side) { return {p.X, side * p.Y, p.Z, 0}; }

t3Dpoint RecordPoint(const TSuspensionGeometryRecord& record, int n, double side) {
  // The files keep a symmetric car's left points with their right twins' values.
  return RecordPoint(record.Points[static_cast<std::size_t>(side > 0 ? n : n + kLeftTwinOffset)], side);
}

}  // namespace

TEST(TestCarCorners, WheelAndSteeringAxisOfTheFrontTestCars) {
  const struct {
    const char* file;
    double camber, inclination, caster;  // degrees, as the cars were drawn (axis angles to 0.1)
  } cars[] = {
      {"double_aarm_front.gem", -0.5, 10.8, 4.9},
      {"pushrod_front.gem", -2.0, 6.9, 5.0},
      {"macpherson_front.gem", -0.5, 13.4, 4.0},
  };
  for (const auto& car : cars) {
    SCOPED_TRACE(car.file);
    platform::ScopedScriptedMessages script;
    TSuspensionGeometryRecord record;
    ASSERT_TRUE(ReadNewGeometryFile(record, false, std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + car.file));
    const tWheelInput input{record.Tire_Diameter_Loaded, record.Track_Loaded * 0.5, 0, 0, 0, 0, nullptr};
    tNetWheelValues net;
    tKingpinValues kingpin[2];
    int k = 0;
    for (double side : {kRight, kLeft}) {
      tCornerRig rig(side);
      // Upright points: lower ball joint, upper ball joint (strut top), N.
      for (const auto& [local, point] : {std::pair{0, 2}, {2, 5}, {5, 12}})
        tCornerRig::Set(rig.upright, local, RecordPoint(record, point, side));
      // The hub as the loaded-file object places it from the side values (the file
      // keeps it to three decimals only).
      t3Dpoint H, K;
      GeoMath::DetermineHubPoints(false, record.Track_Loaded, record.Tire_Diameter_Loaded,
                                  record.Camber_Setting_Loaded, record.Toe_Setting_Loaded,
                                  RecordPoint(record, 13, side).X, H.X, H.Y, H.Z, K.X, K.Y, K.Z);
      tCornerRig::Set(rig.upright, 6, RecordPoint({H.X, H.Y, H.Z}, side));
      tCornerRig::Set(rig.upright, 7, RecordPoint({K.X, K.Y, K.Z}, side));
      GetSuspension(rig.corner, input, net);
      // The corner finds the contact and the camber the hub was placed from.
      EXPECT_NEAR(rig.corner.Camber, car.camber, 1e-9);
      EXPECT_NEAR(rig.corner.ToeSteer, 0.0, 1e-9);
      ExpectPoint(rig.corner.ContactPoint, RecordPoint(record, 13, side));
      EXPECT_NEAR(rig.corner.Scrub, 0.0, 1e-9);
      kingpin[k++] = GetKingpin(rig.corner, nullptr);
    }
    EXPECT_NEAR(kingpin[0].KingpinAngle, car.inclination, 0.05);
    EXPECT_NEAR(kingpin[0].Caster, car.caster, 0.05);
    EXPECT_GT(kingpin[0].Trail, 0.0);
    EXPECT_NEAR(kingpin[1].Caster, kingpin[0].Caster, 1e-9);
    EXPECT_NEAR(kingpin[1].Trail, kingpin[0].Trail, 1e-9);
    EXPECT_NEAR(kingpin[1].KingpinAngle, kingpin[0].KingpinAngle, 1e-9);
    EXPECT_NEAR(kingpin[1].KingpinOffset, kingpin[0].KingpinOffset, 1e-9);
    EXPECT_NEAR(net.Steer, 0.0, 1e-9);
    EXPECT_NEAR(net.Scrub, 0.0, 1e-9);
    EXPECT_THAT(script->Messages(), IsEmpty());
  }
}
