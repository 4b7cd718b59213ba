#pragma once
// A vehicle's gear set: gearbox ratios, final drive (a ratio or ring and pinion teeth), an
// optional drop gear and second reduction, tire diameter and engine speed limit; and the
// engine speed a road speed gives in a gear, and the gear a driver would be in. Speeds
// are in km/h with the tire in millimetres (Metric) or in MPH with the tire in inches.
// A set that cannot give an engine speed (a tire diameter or a tooth count that is not
// positive, a gear it does not have) gives -99, never a division by zero.

#include <cstdint>
#include <string>

#include "core/one_based.h"

inline constexpr std::int32_t MaximumGears = 9;

struct tGearData {
  bool Metric = false;
  bool SecondStage = false;    // a second reduction after the drop gear
  bool TopGearDirect = false;  // the top gear bypasses the drop gear and the second reduction
  std::string GearFileName;
  std::int32_t GearCount = 0;  // gears 1 to GearCount, at most MaximumGears
  OneBased<double, MaximumGears> GearRatio{};
  std::int32_t MaxRPM = 0;
  double TireDiameter = 0.0;
  // Each reduction is a ratio or a tooth pair; a positive second member makes the pair count.
  double FinalDrive = 0.0;
  std::int32_t PinionTeeth = 0, RingTeeth = 0;
  double DropRatio = 0.0;
  std::int32_t DropTeethIn = 0, DropTeethOut = 0;
  double SecondRatio = 0.0;
  std::int32_t SecondTeethIn = 0, SecondTeethOut = 0;
  // Working values of the last RPMForGear, and the top road speed of each gear.
  double SpeedConstant = 0.0, TireFactor = 0.0;
  OneBased<double, MaximumGears> GearMaxSpeeds{};

  // The engine speed at road speed v in gear g; overallRatio gets the gear's ratio from
  // engine to wheel. -99 for both when the set cannot tell.
  double RPMForGear(std::int32_t g, double v, double& overallRatio);

  // The lowest gear from startGear on (1 when startGear is no gear) whose engine speed,
  // raised by adjustPercent of the overall ratio, stays at or below rpmLimit; the top gear
  // when none does or the limit is negative. Without gears the outputs stay as they are;
  // a set that cannot tell gives -99 for all three.
  void FindGear(std::int32_t startGear, double v, double rpmLimit, double adjustPercent, double& rpm,
                std::int32_t& gear, double& overallRatio);

  // The top road speed of each gear, where its engine speed reaches MaxRPM; -99 for a gear
  // the set cannot tell.
  void FillMaxSpeeds();

  double GetMaxRPM() const { return MaxRPM; }
  std::string GetGearFileName() const { return GearFileName; }
};
