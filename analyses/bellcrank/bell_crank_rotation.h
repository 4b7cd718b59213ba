#pragma once
// How far one side's bell crank has turned about its pivot axis between the design
// position and the record's solved position, measured at the rod end M, the spring end V
// and the shock's lower end, and how much it turns per unit of spring and shock travel.
// Each point is compared in three places: static (design), shadow (the design crank
// carried with the chassis, analyses/bellcrank/shadow_crank.h) and dynamic (solved); the
// chord between shadow and dynamic is the chord of the turn. Works on a copy of the
// record and writes nothing back. Results are label texts by control name. No Qt.

#include <array>
#include <map>
#include <memory>
#include <string>

#include "body/rigid_part.h"
#include "geometry/geometry_record.h"

class tBellCrankRotation {
public:
  tBellCrankRotation();
  ~tBellCrankRotation();
  tBellCrankRotation(const tBellCrankRotation&) = delete;
  tBellCrankRotation& operator=(const tBellCrankRotation&) = delete;

  // Handed in by the opener.
  TSuspensionGeometryRecord Record;

  bool RightSide = true;
  bool SpringOnCrank = false, ShockOnCrank = false;
  std::string UnitText;
  // The texts of the dialog's value labels, by control name.
  std::map<std::string, std::string> Labels;

  // Kept for Verify.
  double RodMovement = 0.0, RodRadius = 0.0, RodRotation = 0.0;
  double SpringMovement = 0.0, SpringRadius = 0.0, SpringRotation = 0.0;
  double LastStaticRadius = 0.0;
  t3Dpoint StaticCenter, StaticM, DynamicMFoot;
  double StaticMDistance = 0.0, DynamicMDistance = 0.0;

  // New shadow cranks for both sides, the right side, the analysis.
  void Activate();
  void ChooseSide(bool right);
  void PerformRotationAnalysis();
  // The two Verify messages.
  std::array<std::string, 2> VerifyTexts() const;

  // The turn in degrees of a point at `radius` from the axis whose chord is `movement`;
  // -99 for a radius of 0 or a chord longer than the circle's diameter.
  static double TurnAngle(double movement, double radius);

private:
  std::unique_ptr<t3Dpart> shadowR_, shadowL_;
  bool firstUseR_ = true, firstUseL_ = true;
};
