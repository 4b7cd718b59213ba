#pragma once
// The test cars of the kinematic solver: one geometry for each suspension kind the
// solver handles first, built here in code and committed as the geometry files in
// tests/data/geometry/ that the writer makes of them. Each is a plausible car of its
// kind in inches, symmetric, with the points its options call for and no others.

#include <array>
#include <string>

struct TSuspensionGeometryRecord;

enum class tTestCar { DoubleAarmFront, PushrodFront, MacPhersonFront, FourLinkPanhardRear, WattsLinkRear };

struct tTestCarFile {
  tTestCar car;
  const char* fileName;
};

inline constexpr std::array<tTestCarFile, 5> kTestCars{{
    {tTestCar::DoubleAarmFront, "double_aarm_front.gem"},
    {tTestCar::PushrodFront, "pushrod_front.gem"},
    {tTestCar::MacPhersonFront, "macpherson_front.gem"},
    {tTestCar::FourLinkPanhardRear, "four_link_panhard_rear.gem"},
    {tTestCar::WattsLinkRear, "watts_link_rear.gem"},
}};

// Point numbers by what they hold (right side; the left twin is n + kLeftTwinOffset).
// A solid axle gives some of them another use, named by the second set.
enum tCarPoint : int {
  kLowerArmFront = 1,     // A
  kLowerBallJoint = 2,    // B
  kLowerArmRear = 3,      // C
  kUpperArmFront = 4,     // D
  kUpperBallJoint = 5,    // E; a strut's top mount
  kUpperArmRear = 6,      // F
  kStrutAxis = 7,         // G
  kTieRodOuter = 8,       // S
  kTieRodInner = 9,       // T
  kHubCenter = 10,        // H
  kHubExtension = 11,     // K
  kStaticContact = 12,    // N
  kContactPoint = 13,
  kSpringUpper = 27,      // U, on the chassis
  kSpringLower = 28,      // V
  kPivotAxisOne = 29,     // P
  kPivotAxisTwo = 30,     // Q
  kRodPivot = 31,         // M
  kRodAttach = 32,        // W
  kShockUpper = 61,       // on the chassis
  kShockLower = 62,
  kPanhardOnAxle = 71,    // J
  kPanhardOnChassis = 72, // I
  kWattsBarLeft = 75,     // M of the left link
  kWattsLinkLeft = 76,    // W of the left link
  kCenterOfGravity = 199,

  // Solid axle.
  kLowerLinkChassis = kLowerArmFront,
  kLowerLinkAxle = kUpperBallJoint,
  kUpperLinkAxle = kTieRodOuter,
  kUpperLinkChassis = kTieRodInner,
  kWattsAxisOne = kPivotAxisOne,
  kWattsAxisTwo = kPivotAxisTwo,
  kWattsBarRight = kRodPivot,
  kWattsLinkRight = kRodAttach,
};

// The whole file part of the car, hub and contact points as the loaded-file object
// computes them from the side values.
TSuspensionGeometryRecord BuildTestCar(tTestCar car);

// tests/data/geometry/<file name>.
std::string TestCarPath(const tTestCarFile& file);
