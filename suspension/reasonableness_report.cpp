/*
 * Builds a text report that tests each side's hub, ball joints and tire contact point against the
 * size of the car itself. A table pairs each joint with limits on its three coordinates, and one
 * routine walks that table for the right side and then the left, appending a line for each limit
 * that fails. The limits are fractions of track or tire diameter, so the same table fits cars of
 * different size and either length unit. Headings are written even when nothing fails.
 */
#include "suspension/reasonableness_report.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "core/formatting.h"
#include "geometry/geometry_record.h"

namespace {

// Hub, LowerJoint, UpperJoint and Contact are indices into the record's Points. The struct is
// filled by position, so the order of its members must match the braces in ReasonablenessCheck.
struct tUprightSide {
  int Hub, LowerJoint, UpperJoint, Contact;
  double Track, Diameter, CasterTrail;
};

// One bound of Table A: the text is written with the tested coordinate when it fails.
struct tBound {
  const char* Text;
  // A pointer to member, so one table row names X, Y or Z and is applied to whichever point is
  // being tested.
  double tGeoPoint::*Coordinate;
  double Low, High;  // fractions of the track (Y) or the diameter (X, Z); Low < 0: |value| > High
  bool OfTrack;
};

struct tPointChecks {
  int tUprightSide::*Point;
  std::array<tBound, 3> Bounds;
};

// Rows run in the order the lines appear in the report. The -1 in the fore-aft rows is only the
// mark for a limit on the absolute value, since a point may lie ahead of or behind the origin.
const tPointChecks kChecks[] = {
    {&tUprightSide::Hub,
     {{{"Hub center fore-aft is at ", &tGeoPoint::X, -1, 0.5, false},
       {"Hub center lateral is at ", &tGeoPoint::Y, 0.45, 0.55, true},
       {"Hub center vertical is at ", &tGeoPoint::Z, 0.45, 0.55, false}}}},
    {&tUprightSide::LowerJoint,
     {{{"Lower Ball Joint fore-aft is at ", &tGeoPoint::X, -1, 0.5, false},
       {"Lower Ball Joint lateral is at ", &tGeoPoint::Y, 0.25, 0.6, true},
       {"Lower Ball Joint vertical is at ", &tGeoPoint::Z, 0.2, 0.5, false}}}},
    {&tUprightSide::UpperJoint,
     {{{"Upper Ball Joint fore-aft is at ", &tGeoPoint::X, -1, 0.5, false},
       {"Upper Ball Joint lateral is at ", &tGeoPoint::Y, 0.25, 0.6, true},
       {"Upper Ball Joint vertical is at ", &tGeoPoint::Z, 0.2, 1.0, false}}}},
};

bool Fails(const tBound& bound, double value, const tUprightSide& side) {
  // With a track of 60, limits of 0.45 and 0.55 accept a Y from 27 to 33; a value exactly on a
  // limit passes. The left side meets the same positive limits, so its Y must be stored positive
  // as well.
  const double scale = bound.OfTrack ? side.Track : side.Diameter;
  if (bound.Low < 0) return std::fabs(value) > bound.High * scale;
  return value < bound.Low * scale || value > bound.High * scale;
}

void UprightChecks(const TSuspensionGeometryRecord& g, const tUprightSide& side, std::vector<std::string>& lines) {
  const auto point = [&g](int n) -> const tGeoPoint& { return g.Points[static_cast<std::size_t>(n)]; };
  for (const tPointChecks& checks : kChecks) {
    const tGeoPoint& p = point(side.*checks.Point);
    for (const tBound& bound : checks.Bounds) {
      if (Fails(bound, p.*bound.Coordinate, side)) lines.push_back(bound.Text + RealToText10(p.*bound.Coordinate));
    }
  }
  // With a diameter of 25 a trail beyond 2.5 either way is reported, followed by the four points
  // that let the reader find the cause.
  if (std::fabs(side.CasterTrail) > 0.1 * side.Diameter) {
    lines.push_back("Caster Trail (" + RealToText10(side.CasterTrail) + " is large; check Fore-aft contact point");
    lines.push_back("  Upper Ball joint  " + VectorToText10(point(side.UpperJoint)));
    lines.push_back("  Lower Ball joint  " + VectorToText10(point(side.LowerJoint)));
    lines.push_back("  Hub center        " + VectorToText10(point(side.Hub)));
    lines.push_back("  Tire Contact point" + VectorToText10(point(side.Contact)));
  }
}

}  // namespace

void ReasonablenessCheck(const TSuspensionGeometryRecord& g, std::vector<std::string>& lines) {
  lines.clear();
  lines.push_back("Reasonableness check for " + g.Suspension_File_Name);
  lines.push_back("Original file name       " + g.Original_File_Name);
  lines.push_back("Description              " + g.Description);
  lines.emplace_back();
  const double originZ = g.Points[0].Z;
  if (originZ > 0) {
    lines.push_back("Your vertical origin is at " + RealToText10(originZ));
    lines.push_back("     This means your origin is BELOW ground.  This is very rare.");
    lines.push_back("     It is much more common for the origin to be on the car and above ground.");
  }
  lines.emplace_back();
  lines.push_back("Right side upright:");
  UprightChecks(g, {10, 2, 5, 13, g.Track_Loaded, g.Tire_Diameter_Loaded, g.tSuspenRight.CasterTrail}, lines);
  lines.emplace_back();
  lines.push_back("Left side upright:");
  // Left points carry the right side's numbers plus 100.
  UprightChecks(g, {110, 102, 105, 113, g.Track_Unload, g.Tire_Diameter_Unload, g.tSuspenLeft.CasterTrail}, lines);
  const double leftX = g.Points[113].X, rightX = g.Points[13].X;
  // Compares the two sides with each other, which the checks of a single side cannot do; only a
  // fore-aft offset of more than one whole tire diameter is reported.
  if (std::fabs(leftX - rightX) > g.Tire_Diameter_Loaded) {
    lines.push_back("Tire Contact point misalignment: Left" + RealToText10(leftX) + "  Right" + RealToText10(rightX));
  }
}
