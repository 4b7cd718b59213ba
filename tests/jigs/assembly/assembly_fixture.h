#pragma once
// The cars the assembly tests build from their own jigs, and the measures the tests take
// of a solved corner with their own formulas.

#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include "core/geometry_math.h"
#include "core/point3d.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "jigs/jig_assembly_settings.h"
#include "jigs/jig_double_aa_preparation.h"

namespace assembly_testing {

inline std::string TestCar(const std::string& name) { return std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + name; }
inline std::string Sample(const std::string& name) { return std::string(ZARIRIZ_SAMPLES_SOURCE) + "/" + name; }

// The hub centre, hub extension and contact point of each side where the side values
// place them: the files keep the points to three decimals only, which would leave the
// upright jig (made from the wheel dimensions) and the points a little apart.
inline void PlaceHubs(TSuspensionGeometryRecord& g) {
  for (bool left : {false, true}) {
    const int twin = left ? 100 : 0;
    const double track = left ? g.Track_Unload : g.Track_Loaded;
    const double contactX = left ? g.Wheelbase_Offset : g.Wheelbase_Loaded;
    double hx = 0, hy = 0, hz = 0, kx = 0, ky = 0, kz = 0;
    GeoMath::DetermineHubPoints(false, track, left ? g.Tire_Diameter_Unload : g.Tire_Diameter_Loaded,
                                left ? g.Camber_Setting_Unload : g.Camber_Setting_Loaded,
                                left ? g.Toe_Setting_Unload : g.Toe_Setting_Loaded, contactX, hx, hy, hz, kx, ky, kz);
    g.Points[static_cast<std::size_t>(10 + twin)] = {hx, hy, hz};
    g.Points[static_cast<std::size_t>(11 + twin)] = {kx, ky, kz};
    g.Points[static_cast<std::size_t>(13 + twin)] = {contactX, 0.5 * track, 0.0};
  }
}

// The car read from its file, its hubs placed by its side values, with the jigs of the
// side made from its design points (a strut has no upper arm jig).
inline bool MakeJigs(TSuspensionGeometryRecord& g, int side) {
  PlaceHubs(g);
  CalculateJigDoubleAA(g, side);
  return side == 2 ? g.Have_LeftFix && g.Have_LeftLower : g.Have_RightFix && g.Have_RightLower;
}
inline bool LoadWithJigs(TSuspensionGeometryRecord& g, const std::string& path, int side) {
  return ReadNewGeometryFile(g, false, path) && MakeJigs(g, side);
}

inline tGeoPoint Point(const TSuspensionGeometryRecord& g, int n) { return g.Points[static_cast<std::size_t>(n)]; }
inline t3Dpoint P3(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }
inline double Dist(const t3Dpoint& a, const t3Dpoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }
inline double Dist(const t3Dpoint& a, const tGeoPoint& b) { return Dist(a, P3(b)); }
inline double Dist(const tGeoPoint& a, const tGeoPoint& b) { return Dist(P3(a), P3(b)); }

constexpr double kDeg = 180.0 / std::numbers::pi;
// Camber of the hub axis H-K and the side-view slope of the ball-joint axis B-E.
inline double Camber(const t3Dpoint& H, const t3Dpoint& K) { return -std::asin((K.Z - H.Z) / Dist(K, H)) * kDeg; }
inline double Caster(const t3Dpoint& B, const t3Dpoint& E) { return std::atan((B.X - E.X) / (B.Z - E.Z)) * kDeg; }

}  // namespace assembly_testing
