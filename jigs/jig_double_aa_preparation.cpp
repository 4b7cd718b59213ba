#include "jigs/jig_double_aa_preparation.h"

#include <cstddef>

#include "geometry/geometry_record.h"
#include "jigs/jig_aarm.h"
#include "jigs/jig_upright.h"

namespace {

t3Dpoint BodyPoint(const TSuspensionGeometryRecord& g, int n, bool left) {
  const tGeoPoint& p = g.Points[static_cast<std::size_t>(left ? LeftTwin(n) : n)];
  return {p.X, p.Y, p.Z, n};
}

bool MakeArm(TSuspensionGeometryRecord& g, tJigAarmData& jig, bool& have, int a, int c, int b, bool left,
             const char* name) {
  if (have) return true;
  tJigAarmData made;
  Init(made, name, g.Metric_Units, left);
  if (!SetAarmPoints(made, {BodyPoint(g, a, left), BodyPoint(g, b, left), BodyPoint(g, c, left)}, {0, 0}, 0,
                     tInitial::Set))
    return false;
  jig = made;
  have = true;
  return true;
}

bool MakeUpright(TSuspensionGeometryRecord& g, bool left) {
  bool& have = left ? g.Have_LeftFix : g.Have_RightFix;
  if (have) return true;
  tJigUprightData made;
  Init(made, left ? "Left Upright" : "Right Upright", g.Metric_Units);
  const tUprightBodyPoints points{BodyPoint(g, 10, left), BodyPoint(g, 11, left), BodyPoint(g, 5, left),
                                  BodyPoint(g, 2, left), BodyPoint(g, 8, left)};
  const tWheelDims dims{left ? g.Wheel_Offset_Unload : g.Wheel_Offset_Loaded,
                        left ? g.Wheel_Spacer_Unload : g.Wheel_Spacer_Loaded,
                        left ? g.Tire_Diameter_Unload : g.Tire_Diameter_Loaded,
                        left ? g.Rim_Width_Unload : g.Rim_Width_Loaded};
  if (!SetUprightPoints(made, points, {2, 3}, 0, dims)) return false;
  (left ? g.LeftFix : g.RightFix) = made;
  have = true;
  return true;
}

}  // namespace

bool CalculateJigDoubleAA(TSuspensionGeometryRecord& g, int side) {
  const bool left = side == 2;
  bool made = MakeArm(g, left ? g.LeftLowerJig : g.RightLowerJig, left ? g.Have_LeftLower : g.Have_RightLower, 1, 3,
                      2, left, left ? "Lower Left A-arm" : "Lower Right A-arm");
  made = MakeArm(g, left ? g.LeftUpperJig : g.RightUpperJig, left ? g.Have_LeftUpper : g.Have_RightUpper, 4, 6, 5,
                 left, left ? "Upper Left A-arm" : "Upper Right A-arm") &&
         made;
  return MakeUpright(g, left) && made;
}
