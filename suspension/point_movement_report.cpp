/*
 * Builds the text from two sources: the record gives the design points, the current points and the
 * results vector, and the caller gives the spring and tire values. A single pass over the points
 * writes one row each and gathers the largest distance for the line below the table. The later
 * sections depend on the record's flags, and their numbers go through RealToExponentText.
 */
#include "suspension/point_movement_report.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

#include "core/formatting.h"
#include "core/numeric_text.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "geometry/point_names.h"

namespace {

// Inclusive: the loop runs from point 0 to point 100.
constexpr int kLastListedPoint = 100;

// Scientific notation with `significant` digits and at least two exponent digits.
std::string ScientificText(double value, int significant) {
  std::array<char, 64> buffer{};
  // One digit stands before the decimal point, so the precision is one less than the digits
  // wanted: 12.5 with six digits gives 1.25000e+01, and the step below makes it 1.25000E+01.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::scientific, significant - 1);
  // to_chars writes no terminating null, so the returned pointer marks where the text ends.
  std::string text(buffer.data(), result.ptr);
  std::transform(text.begin(), text.end(), text.begin(), [](char c) { return c == 'e' ? 'E' : c; });
  return text;
}

double Entry(const TSuspensionGeometryRecord& g, int k) { return g.Results_Vector[static_cast<std::size_t>(k)]; }

t3Dpoint AsPoint(const tGeoPoint& p) { return VectorToPoint(p.X, p.Y, p.Z); }

}  // namespace

std::string RealToExponentText(double value) {
  return (value > 0 ? " " : "") + ScientificText(value, 10);
}

void ShowPointMovement(const TSuspensionGeometryRecord& g, const tSpringLoadValues& springs,
                       std::vector<std::string>& lines) {
  lines.clear();
  lines.push_back("Show Point Movement for " + g.Suspension_File_Name);
  lines.push_back("Original file name       " + g.Original_File_Name);
  lines.push_back("Description              " + g.Description);
  lines.emplace_back();

  double maxDist = 0.0;
  for (int n = 0; n <= kLastListedPoint; ++n) {
    const tGeoPoint& design = g.Points[static_cast<std::size_t>(n)];
    // A design point equal to a default one counts as not given: it gets no row and can't affect
    // the maximum.
    if (design == tGeoPoint{}) continue;
    const double d = GeoMath::PointDistance(AsPoint(design), AsPoint(g.CurrentPoints[static_cast<std::size_t>(n)]));
    maxDist = std::max(maxDist, d);
    lines.push_back(IntegerText(n, 4) + VectorToText10(design) + "  " + ScientificText(d, 6) + "  " +
                    GetPointDescription(n));
  }
  lines.push_back("MaxDist is " + GeneralRealText(maxDist, 15));
  lines.emplace_back();
  // Without springs the report ends after the movement table, so the bar and motion ratio sections
  // are left out too.
  if (!g.Want_Spring) return;

  const auto value = [&lines](const char* label, double v) { lines.push_back(label + RealToExponentText(v)); };
  value("Right Spring displacement  ", springs.RightSpringDisplacement);
  value("Left Spring displacement   ", springs.LeftSpringDisplacement);
  value("Right Spring force         ", springs.RightSpringForce);
  value("Left Spring force          ", springs.LeftSpringForce);
  value("Right Tire load            ", springs.RightTireLoad);
  value("Left Tire load             ", springs.LeftTireLoad);
  if (g.Want_Swaybar) {
    lines.emplace_back();
    lines.push_back("Swaybar analysis:");
    value("Right Swaybar Arm ARBdis   ", Entry(g, 48));
    value("Right Swaybar Mot ARBmot   ", Entry(g, 50));
    // The bar has one twist, entry 23, shown again under the left arm.
    value("Swaybar Twist in degrees   ", Entry(g, 23));
    value("Left Swaybar Arm ARBdis    ", Entry(g, 49));
    value("Left Swaybar Mot ARBmot    ", Entry(g, 51));
    value("Swaybar Twist in degrees   ", Entry(g, 23));
  }
  lines.emplace_back();
  lines.push_back("Motion Ratio analysis:");
  value("Right Motion Ratio         ", Entry(g, 19));
  // Guards the division by a force near zero, on either sign; a load of 300 over a force of 400
  // lists 0.75.
  if (std::fabs(springs.RightSpringForce) > 0.001) {
    value("Right MoRatio Load/Force   ", springs.RightTireLoad / springs.RightSpringForce);
  }
  lines.emplace_back();
  value("Left Motion Ratio          ", Entry(g, 20));
  if (std::fabs(springs.LeftSpringForce) > 0.001) {
    value("Left MoRatio  Load/Force   ", springs.LeftTireLoad / springs.LeftSpringForce);
  }
}
