#pragma once
// A car whose front wheel the fixture tests put on the hub-and-spindle fixture, and a
// runner of the fixture computation that draws on a recording canvas.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/geometry_record.h"
#include "jig_test_parts.h"
#include "jigs/fixture_computation.h"
#include "platform/recording_canvas.h"

namespace jig_tests {

inline constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// A sports car's front on double A-arms: -0.5 degrees camber, a 22.7 in tire on a 55.5 in
// track, offset 1.25 and spacer 0.5, both sides alike (left twins keep Y outboard).
inline TSuspensionGeometryRecord FixtureCar() {
  TSuspensionGeometryRecord r;
  r.Description = "Fixture test car";
  const struct {
    int n;
    double x, y, z;
  } points[] = {{1, -7.5, 11.0, 6.0},  {2, 0.0, 25.5, 5.5},    {3, 7.5, 11.0, 6.0},
                {4, -5.5, 14.0, 14.8}, {5, 0.9, 23.5, 16.0},   {6, 5.5, 14.0, 14.2},
                {8, -5.0, 25.0, 8.0},  {9, -5.0, 11.65, 7.87}, {55, -4.0, 20.0, 8.5}};
  for (const auto& p : points) r.Points[p.n] = r.Points[LeftTwin(p.n)] = {p.x, p.y, p.z};
  r.Track_Loaded = r.Track_Unload = 55.5;
  r.Tire_Diameter_Loaded = r.Tire_Diameter_Unload = 22.7;
  r.Rim_Width_Loaded = r.Rim_Width_Unload = 6.0;
  r.Camber_Setting_Loaded = r.Camber_Setting_Unload = -0.5;
  r.Wheel_Offset_Loaded = r.Wheel_Offset_Unload = 1.25;
  r.Wheel_Spacer_Loaded = r.Wheel_Spacer_Unload = 0.5;
  CopyWheelValuesToFixture(r);
  return r;
}

inline t3Dpoint Point(const TSuspensionGeometryRecord& r, int n) {
  return {r.Points[n].X, r.Points[n].Y, r.Points[n].Z, 0};
}
inline t3Dpoint Fix(const TSuspensionGeometryRecord& r, int side, int k) {
  const tGeoPoint& p = r.FIXcoords[side][k];
  return {p.X, p.Y, p.Z, 0};
}

struct tRunner {
  platform::RecordingCanvas canvas{800, 600};
  double caster = 0.0;
  void operator()(TSuspensionGeometryRecord& r, int sideX, const tFixtureSettings& settings = {},
                  bool implement = false, bool originalCall = true, bool draw = false) {
    Edit_Fixture_Data(r, sideX, originalCall, settings, caster, implement, draw, canvas.Height(), canvas.Width(),
                      canvas, "Test");
  }
};

}  // namespace jig_tests
