#pragma once
// The kingpin explained on the axis the kingpin analysis adjusted: how far the static
// hub centre H, hub extension K and contact N stand from the axis, the axis's
// inclination as a total angle and a plan direction with the kingpin and caster
// estimated from them, and for a steer angle the measured rise of each point against
// the rise the inclination predicts. Works on the record's static points of the side;
// nothing is written back.

#include <array>
#include <string>

#include "analyses/steering/kingpin_theory.h"
#include "analyses/steering/upright_steering.h"

struct TSuspensionGeometryRecord;

namespace steering {

// One of H, K, N: where it stands from the axes, and how it moved at the steer.
struct tExplainedPoint {
  double Axis = 0.0;       // H, K: along the hub axis from its closest approach to the static steering axis; N: from that axis
  double Dist = 0.0;       // from the static steering axis
  double AxisAngle = 0.0;  // plan direction of the perpendicular to that axis, from +Y towards +X
  double RelAngle = 0.0, SlopeTheory = 0.0;
  // At the steer: the steered point, its distance from the adjusted axis, its move.
  t3Dpoint Steered;
  double SteerDist = 0.0;
  bool SlopeFormed = false;  // the point moved fore-aft by more than 0.001
  double Slope = 0.0;
  double Move = 0.0, Sin = 0.0, TheoryMove = 0.0;  // kept from the last steer they were formed at
  double Travel = 0.0, Arc = 0.0, TheoryRaw = 0.0;
};

class tKingpinExplanation {
public:
  // ---- handed over by the kingpin analysis ----
  t3Dpoint AdjB, AdjE, ContactIn;
  double CamberIn = 0.0;
  bool Right = true;

  // ---- the side's static points and values (ReadSide, or set by hand) ----
  tKingpinCorner Static;
  double TireRadius = 0.0, RimWidth = 0.0, CamberSetting = 0.0, ToeSetting = 0.0;

  // ---- ExplainKingpinAxis ----
  tKingpinAxis Adjusted;  // at the level of ContactIn; its offset from the static contact
  double TotalAngle = 0.0, PlanDir = 0.0, KingpinEst1 = 0.0, CasterEst1 = 0.0, KingpinEst2 = 0.0, CasterEst2 = 0.0;
  double TheorySlope = 0.0;
  tExplainedPoint H, K, N;

  // ---- ExplainSteering ----
  double Steer = 0.0;
  tSteeredUpright Steered;
  double SteeredCamber = -99.0, ToeSteered = -99.0;
  double CamberRate = -99.0, CamberAngle = -99.0;  // -99 unsteered, or without an inverse sine
  tTireOutline Outline{};

  void ReadSide(const TSuspensionGeometryRecord& g, bool right);
  void ExplainKingpinAxis();
  // Steers the static upright about the adjusted axis to the toe Steer. A steering that
  // does not keep the upright rigid is said once for the life of the explanation, in one
  // box with what the jig said placing it: its distances, then the adjusted joints and the
  // static and steered points.
  void ExplainSteering();

  // The reports of the Hub Cen and Hub Ext buttons.
  std::string HubCenText() const;
  std::string HubExtText() const;

private:
  std::string VerifyText() const;

  tUprightJig jig_;
  bool problemSaid_ = false;
};

// -asin(s) in degrees; -99 when |s| is 1 or more.
double SlopeAngle(double s);

}  // namespace steering
