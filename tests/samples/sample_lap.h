#pragma once
// The demonstration road course and one flying lap of a car around it, logged ten times a
// second in feet, miles per hour and inches: the text of samples/DemoRoadCourse.MAP.
// Every channel comes from one vehicle model, so that the channels agree: the distance
// is the running sum of speed x time, X, Y and the heading follow the course's
// curvature, lateral G = v^2 k / g, long G = dv/dt, the steering from the curvature and
// the understeer, the four travels from the load transfer, engine speed and gear from
// the ratios, throttle and brakes from long G.

#include <string>

// The model's stated values, for the tests that check the channels against them.
namespace demo_lap {
inline constexpr double kTimeInterval = 0.1;             // s
inline constexpr double kGravity = 32.174;              // ft/s^2
inline constexpr double kFeetPerSecondPerMph = 88.0 / 60.0;
inline constexpr double kWheelbase = 9.0;               // ft
inline constexpr double kSteeringRatio = 12.0;          // steering wheel to road wheel
inline constexpr double kUndersteer = 1.5;              // road-wheel degrees per g
inline constexpr double kFrontPitch = 0.5, kRearPitch = 0.4;  // inches per g of braking
inline constexpr double kFrontRoll = 0.7, kRearRoll = 0.8;    // inches per g of lateral acceleration
inline constexpr double kTireDiameter = 25.5;           // inches
inline constexpr double kFinalDrive = 3.7;
inline constexpr double kGearRatios[] = {3.0, 2.15, 1.7, 1.38, 1.15, 0.98};
inline constexpr double kShiftRPM = 7000.0;
inline constexpr int kTurns = 8;
}  // namespace demo_lap

struct tDemoLap {
  std::string Text;   // the .map file, version 07
  double LapLength = 0.0;  // ft, the length of the course
  int Points = 0;
};

tDemoLap DemoRoadCourseLap();
