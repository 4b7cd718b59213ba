#pragma once
// A corner rigged as the kinematic solver rigs it: its own chassis, upright and (when
// asked) rear-axle parts with every point the routines read, a values store, a result
// vector of -99 and the standard result map of its side. The parts are not placed, so
// a point is set where it is read (local and current alike).

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "body/rigid_part.h"
#include "body/values_store.h"
#include "suspension/corner_model.h"
#include "suspension/corner_results.h"

namespace suspension_testing {

inline constexpr double kRight = 1.0, kLeft = -1.0;

inline double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
inline double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

inline void ExpectPoint(const t3Dpoint& p, double x, double y, double z) {
  EXPECT_NEAR(p.X, x, 1e-9);
  EXPECT_NEAR(p.Y, y, 1e-9);
  EXPECT_NEAR(p.Z, z, 1e-9);
}
inline void ExpectPoint(const t3Dpoint& p, const t3Dpoint& q) { ExpectPoint(p, q.X, q.Y, q.Z); }

inline void DefineZeroPoints(t3Dpart& part, const char* name, int highest) {
  part.Init(name, 10, highest);
  for (int n = 0; n <= highest; ++n) part.DefineLocalPoint(n, 0, 0, 0);
}

struct tCornerRig {
  t3Dpart chassis, upright, rearaxle;
  t3Dvalues values;
  std::vector<double> results = std::vector<double>(80, -99.0);
  tVehicleSuspension corner;

  explicit tCornerRig(double side, bool withRearaxle = false, bool listOn = true) {
    DefineZeroPoints(chassis, side > 0 ? "ChassisR" : "ChassisL", 20);
    DefineZeroPoints(upright, side > 0 ? "UprightR" : "UprightL", 12);
    DefineZeroPoints(rearaxle, side > 0 ? "RearaxleR" : "RearaxleL", 15);
    values.Init("Values", 200);
    Init(corner, {&chassis, &upright, withRearaxle ? &rearaxle : nullptr, listOn, &values, side,
                  side > 0 ? kRightCornerName : kLeftCornerName});
    SetResultMap(corner, &results, side > 0 ? kRightCornerResultMap : kLeftCornerResultMap);
  }
  tCornerRig(const tCornerRig&) = delete;
  tCornerRig& operator=(const tCornerRig&) = delete;

  static void Set(t3Dpart& part, int n, const t3Dpoint& p) { part.ChangeLocalPoint(n, p.X, p.Y, p.Z); }
  double Result(tCornerSlot slot) const {
    const int index = ResultIndex(corner, slot);
    return index < 0 ? NAN : results[static_cast<std::size_t>(index)];
  }
  // The first stored value whose label is exactly this one; nullptr when none.
  const t3Dvalue* Value(const std::string& label) const {
    for (int k = 0; k <= values.NumberValues; ++k)
      if (values.Values[static_cast<std::size_t>(k)].Label == label) return &values.Values[static_cast<std::size_t>(k)];
    return nullptr;
  }
  std::vector<std::string> Labels() const {
    std::vector<std::string> labels;
    for (int k = 0; k <= values.NumberValues; ++k) labels.push_back(values.Values[static_cast<std::size_t>(k)].Label);
    return labels;
  }
};

// The hub extension of a wheel at H with the given camber and toe (degrees) on a side:
// the axis points outboard, up for negative camber and fore-aft by the toe.
inline t3Dpoint HubExtension(const t3Dpoint& H, double side, double camber, double toe, double length = 100.0) {
  const double up = std::sin(Radians(-camber));
  const double back = std::sin(Radians(-toe));
  const double out = std::sqrt(1.0 - up * up - back * back);
  return {H.X + length * back, H.Y + side * length * out, H.Z + length * up, 0};
}

}  // namespace suspension_testing
