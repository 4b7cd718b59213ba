#pragma once
// What the verify-points form shows of two chosen points: each point's name, its defined
// coordinates as the record stores them (a left point with its Y mirrored, as the point
// editor shows it) and its solved position, then the distance between the two in both
// states. The defined distance is taken between the points' true positions, so that a
// right and a left point measure across the car as the solved ones do. A point of a side
// whose corner did not close has no solved position to show: "N/A".

#include <array>
#include <string>

struct TSuspensionGeometryRecord;

// The highest point number the form shows (the centre of gravity).
inline constexpr int kLastVerifiedPoint = 199;

struct tVerifiedPoint {
  std::string Name;
  std::array<std::string, 3> Static, Dynamic;  // X, Y, Z
};

struct tVerifiedPointPair {
  std::array<tVerifiedPoint, 2> Points;
  std::string StaticDistance, DynamicDistance;
  // "The left corner did not close at steer 5.000: its values are N/A." when a point
  // shown is on such a corner; empty otherwise.
  std::string NotClosed;
};

// A number as the form's labels show it: 3 decimals, at least 8 characters wide, and
// then only its first 8 characters.
std::string VerifyPointText(double value);

// Points a and b, each 0 to kLastVerifiedPoint.
tVerifiedPointPair VerifyPoints(const TSuspensionGeometryRecord& record, int a, int b);
