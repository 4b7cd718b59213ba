#pragma once
// The motion ratio of a spring, shock or data potentiometer on the lower A-arm built up
// about the corner's instantaneous axis of rotation (the line through its front-view and
// side-view instant centres, about which the upright turns for a small wheel movement):
// axis ratio (ball joint to contact patch distances from the axis) x A-arm ratio
// (auxiliary to ball joint distances from the arm's pivot line) x the auxiliary's
// inclination cosine / the contact patch's cosine to the axis, set against the motion
// ratio the suspension model reports. Read from the solved model of the record copy;
// nothing is solved or changed here.

#include <array>
#include <string>
#include <vector>

#include "core/point3d.h"

struct TSuspensionGeometryRecord;
namespace platform {
class Canvas;
}

enum class tAuxiliary { Spring = 0, Shock = 1, DataPot = 2 };
enum class tAxisView { Full = 0, Partial = 1, Aarm = 2 };

class tAxisRotation {
public:
  // The chosen side and auxiliary. False (said once) for a file without a solved model.
  // A missing auxiliary or one not on the lower A-arm is said once per auxiliary for the
  // life of the object (one opening of the dialog); the computation goes on.
  bool Compute(const TSuspensionGeometryRecord& g, bool left, tAuxiliary auxiliary);

  // The value labels: with `wide` the ratio and its parts, else the ratio alone.
  std::string AxisRatioText(bool wide) const;
  std::string AarmRatioText(bool wide) const;
  std::string AarmCosineText(bool wide) const;
  std::string UpperAarmText(bool wide = true) const;
  std::string MotionRatioText(bool wide = true) const;
  std::string ModelText() const;  // "Spring" + the model's ratio + the difference
  std::vector<std::string> MemoLines(bool wide) const;
  // 0 below 0.0005 difference, 1 below 0.005, 2 beyond (the panel's normal, aqua, yellow).
  int Agreement() const;

  // The explanations, each said in messages; Explain 0 checks against the solved position.
  void Explain(int n, const TSuspensionGeometryRecord& g, bool wide) const;
  // The movement of point n (of the chosen side) from its design place with the ride taken off.
  double ShowPointMovement(const TSuspensionGeometryRecord& g, int n) const;

  void Draw(platform::Canvas& canvas, tAxisView view) const;

  bool Available = false, Left = false;
  bool SideFound = true;  // the side-view centre lies at a finite place
  t3Dpoint AxisPoint{};   // the axis' second point: the side centre, or one along the arms' planes
  tAuxiliary Auxiliary = tAuxiliary::Spring;
  t3Dpoint FrontIC{}, SideIC{}, P{}, A{}, B{}, C{}, E{}, U{}, V{};
  t3Dpoint F0{}, FB{}, FE{}, FA{}, FV{}, Up{};
  double AxisCon = 0.0, AxisB = 0.0, AxisE = 0.0, RadB = 0.0, RadV = 0.0, Dist1 = 0.0, Dist2 = 0.0;
  double CPIncline = 0.0, BIncline = 0.0, EIncline = 0.0;
  double AxisRatio = 0.0, UpperRatio = 0.0, AarmRatio = 0.0, AarmCosine = 0.0, AxisCosine = 0.0;
  double MotionRatio = 0.0, ModelRatio = -99.0, Difference = 0.0;
  double FrontVerify = 0.0, SideVerify = 0.0;
  double TireDiameter = 0.0, RimWidth = 0.0;

private:
  std::array<bool, 3> said_{};
  bool said_noModel_ = false;
};
