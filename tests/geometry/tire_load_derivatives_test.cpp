#include <gtest/gtest.h>

#include <numbers>

#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/scripted_messages.h"

namespace {

// Springs of rate 1000 at motion ratio 0.5 on a track of 60, each wheel carrying 500.
class TireLoadDerivatives : public ::testing::Test {
protected:
  void SetUp() override {
    unit.Init(false);
    g().Track_Loaded = g().Track_Unload = 60;
    g().Results_Vector[19] = g().Results_Vector[20] = 0.5;
  }
  void TearDown() override { unit.Done(); }
  TSuspensionGeometryRecord& g() { return unit.Geometry(); }
  tGeometryUnit unit;
};

TEST_F(TireLoadDerivatives, SymmetricCornersAnswerLoadErrorsWithRideAndRoll) {
  tTireLoadDerivatives d;
  unit.ComputeTireLoadDerivatives(500, 500, d);
  EXPECT_DOUBLE_EQ(d.SpringForceRight, 1000);
  EXPECT_DOUBLE_EQ(d.SpringDisplacementLeft, -1);
  EXPECT_DOUBLE_EQ(d.WheelDisplacementRight, -2);
  EXPECT_DOUBLE_EQ(d.WheelRateLeft, 500);
  EXPECT_DOUBLE_EQ(d.LoadPerRideRight, -250);
  const double perRoll = 250 * 60 * std::numbers::pi / 360;  // half the track per degree
  EXPECT_DOUBLE_EQ(d.LoadPerRollRight, perRoll);
  EXPECT_DOUBLE_EQ(d.LoadPerRollLeft, -perRoll);
  // A unit load error on either side is half carried by ride; roll takes the difference.
  EXPECT_NEAR(d.RidePerRightError, -1.0 / 500, 1e-12);
  EXPECT_NEAR(d.RidePerLeftError, -1.0 / 500, 1e-12);
  EXPECT_NEAR(d.RollPerRightError, 1 / (2 * perRoll), 1e-12);
  EXPECT_NEAR(d.RollPerLeftError, -1 / (2 * perRoll), 1e-12);
}

TEST_F(TireLoadDerivatives, ThirdSpringStiffensRide) {
  g().Want_Tbar = true;
  g().Third_Spring_Rate = 400;
  g().Results_Vector[46] = 0.5;
  tTireLoadDerivatives d;
  unit.ComputeTireLoadDerivatives(500, 500, d);
  EXPECT_DOUBLE_EQ(d.LoadPerRideLeft, -(250 + 400 * 0.5 * 0.5 * 0.5));
}

TEST_F(TireLoadDerivatives, SingularLoadsKeepTheErrorAnswersAndAZeroRatioKeepsNumbers) {
  platform::ScopedScriptedMessages messages;
  g().Results_Vector[19] = g().Results_Vector[20] = 0.0;
  tTireLoadDerivatives d;
  d.RidePerLeftError = 7;
  unit.ComputeTireLoadDerivatives(500, 500, d);
  EXPECT_EQ(d.RidePerLeftError, 7);
  EXPECT_EQ(messages->Messages().size(), 1u);
  // Without a usable ratio the spring carries the load itself and the wheel moves with it.
  EXPECT_DOUBLE_EQ(d.SpringForceRight, 500);
  EXPECT_DOUBLE_EQ(d.WheelDisplacementRight, -0.5);
}

}  // namespace
