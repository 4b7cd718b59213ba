#pragma once
// What the fillers of the surface sets share: the display options' sketch items by
// level and colour, the solid-model sizes by name, the current points, and members drawn
// along a line between two points or along the lines of a placed part with the element
// name on their panels. A member with a point that is not a number is left out without
// a word: the solver has said why the position has no such point. So is a member whose
// ends stand on one place (points the file leaves at zero, as chassis tubes that were
// never placed): it has no length to draw.

#include <cstdint>
#include <string>
#include <string_view>

#include "body/rigid_part.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "views/solid_line_surfaces.h"
#include "views/solid_tire.h"

namespace member_shapes {

inline constexpr int kSolidLevel = 3;
inline constexpr int kLeft = 100;

// Solid-model sizes, by their place in the record's table of sizes.
enum tSize : int {
  kUpright = 3, kLowerAarm = 4, kUpperAarm = 5, kSteering = 6, kDraglink = 7, kTubes = 8, kRollCage = 8,
  kHalfshaft = 10, kSpring = 12, kShock = 13, kShock2 = 14, kDataPot = 15, kSwaybar = 16, kSwaybar2 = 17,
  kClearance = 19, kPivot1 = 20, kPivot2 = 21, kRod = 22, kRearTrans = 24, kRearaxle = 25, kTruckArms1 = 26,
  kTruckArms2 = 27, kPanhard = 29, kLinks = 30, kSteerWhl = 31, kUpperMount = 33,
};
// Size p as the file holds it; a size the file leaves at zero or below (a file written
// without sketch sizes) is the standard size of its car type, so that every member has a
// section. The file's sizes are not changed.
double Size(const TSuspensionGeometryRecord& g, int p);

// The point's current (solved) position.
t3Dpoint Current(const TSuspensionGeometryRecord& g, int n);
bool Finite(const t3Dpoint& p);
bool Apart(const t3Dpoint& a, const t3Dpoint& b);  // more than 0.001 apart

// Fixed colours of the store.
inline constexpr std::int32_t kGray = 0x808080, kSilver = 0xC0C0C0, kDarkGray = 0x606060;
inline constexpr std::int32_t kRed = 0x0000FF, kLime = 0x00FF00, kNavy = 0x800000, kBlue = 0xFF0000;

// A wheel's colours: tread and sidewall dark gray and the rim silver, as a tire looks; the
// wheel face, brake disc and hub in the colours of the tire, rim and hub items.
tTireColors TireColors(const TGeoDisplayOptionsRecord& o);

// A shape along a line: surface type (0 to 6), section code (1 frame, 2 link, 3 spring)
// and four sizes (the two section sizes, then a coil's seats, a box's extension or, for a
// tapered tube, the size at its second end).
struct tShape {
  std::int32_t Type = kSurfaceTube, Section = 1;
  double D1 = 0.0, D2 = 0.0, S3 = 0.0, S4 = 0.0;
  std::int32_t Detail = 0;
  std::int32_t Color1 = 0, Color2 = 0;  // store colours
};

// One member from a to b, its panels named `name`.
void Between(const t3Dpoint& a, const t3Dpoint& b, const tShape& shape, std::string_view name,
             t3DsurfaceDraw& store);
// A block from p one unit along the normal of the plane (p, q, r), facing up, its
// panels named "Axis".
void AlongNormal(const t3Dpoint& p, const t3Dpoint& q, const t3Dpoint& r, const tShape& shape, t3DsurfaceDraw& store);
// Lines first to last of the placed part (-1, -1: every line), named `name`.
void AlongLines(const t3Dpart* part, std::int32_t first, std::int32_t last, const tShape& shape,
                std::string_view name, t3DsurfaceDraw& store);

}  // namespace member_shapes
