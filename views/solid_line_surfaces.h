#pragma once
// Members of the solid model drawn along their lines: each line of a placed rigid part
// (or a line between two points) wrapped in panels as a tube, a tapered tube, a half
// tube, a rectangular box or a coil; and the post that marks a chassis clearance point
// and the ground plate under the car. Springs, dampers, bars, rods, links, half shafts,
// frame tubes, pins and axle sections are all drawn this way.
//
// Every section lies in the plane square to its line, through the line's end points: a
// tube of diameter D keeps every corner D/2 from its line whichever way the line runs.
// The first cross axis is the coordinate axis that follows the line's major axis (Y for
// a line mostly along X, X for the others), the second the remaining one, both brought
// square to the line; so a line along a coordinate axis has its sections in the
// coordinate plane.
//
// A line shorter than the program's coincidence tolerance (5e-4), a point that is not a
// number, a section size that is zero or negative and an unknown surface type add
// nothing; each kind of fault is said once per call, in one message.

#include <cstdint>
#include <string>

#include "body/rigid_part.h"
#include "views/solid_problems.h"
#include "views/surface_store.h"

// SurfaceType: the shape along a line.
inline constexpr std::int32_t kSurfaceTube = 0;         // ellipse D1 x D2 from the first point to the second
inline constexpr std::int32_t kSurfaceBox = 1;          // open box D1 x D2, each end extended by Extension
inline constexpr std::int32_t kSurfaceCoil = 2;         // a band of 7 turns, with optional seats at the ends
inline constexpr std::int32_t kSurfaceTaperedTube = 3;  // the second end's section scaled by EndSize / D1
inline constexpr std::int32_t kSurfaceTaperedBox = 4;   // the second end's section scaled by D1 / D2
inline constexpr std::int32_t kSurfaceFirstHalf = 5;    // tube from the first point to the midpoint
inline constexpr std::int32_t kSurfaceSecondHalf = 6;   // tube from the midpoint to the second point

// PartKind: what a member is; a tapered link section of a part named "Axle..." keeps its
// rings within a few units of the line fore and aft (the differential seen from above).
inline constexpr std::int32_t kPartKindFrame = 1;   // frame tubes, boxes, pins and arms
inline constexpr std::int32_t kPartKindLink = 2;    // links, rack, drag link, axle sections
inline constexpr std::int32_t kPartKindSpring = 3;  // springs, dampers, potentiometers, bars, rods

// Detail levels of the solid model: 0 Basic, 1 Advanced, 2 Presentation, 3 Maximum
// (a level outside them counts as the nearest).
inline constexpr std::int32_t kMaximumDetailLevel = 3;

struct tLineSurface {
  std::int32_t SurfaceType = kSurfaceTube;
  std::int32_t PartKind = kPartKindFrame;
  double D1 = 0.0, D2 = 0.0;  // section sizes on the first and the second cross axis
  double CapStart = 0.0;      // a coil's seat diameter at the first point (none at 0.001 or less)
  double CapEnd = 0.0;        // the same at the second point
  double Extension = 0.0;     // a box reaches this far past each end
  double EndSize = 0.0;       // a tapered tube's size at the second end
  std::int32_t DetailLevel = 0;
  std::int32_t Color1 = 0, Color2 = 0;  // outer and inner side
  std::string Label;                    // names the member in messages
};

// Stations around a section and the pieces a panel is cut into along its line, by level.
std::int32_t SectionStations(std::int32_t DetailLevel);

// Lines Pick1 to Pick2 of the placed part (every line for Pick1 < 0; a pick beyond the
// part's lines is said and the nearest sensible range drawn). Panels carry the part's
// name, cut to 12 characters. Nothing for an empty part.
void GenerateSurfaceFromLine(const t3Dpart* part, std::int32_t Pick1, std::int32_t Pick2, const tLineSurface& surface,
                             t3DsurfaceDraw& store);
// One member from P1 to P2 (no seats), its panels named "Axis".
void GenerateSurfaceBetweenPoints(const t3Dpoint& P1, const t3Dpoint& P2, const tLineSurface& surface,
                                  t3DsurfaceDraw& store);
// One member from P to the foot of its perpendicular on the line L1-L2, named "Axis":
// the arms of bell cranks and rockers.
void GenerateSurfaceFromPointToLine(const t3Dpoint& P, const t3Dpoint& L1, const t3Dpoint& L2,
                                    const tLineSurface& surface, t3DsurfaceDraw& store);

// A block from P one unit along the normal of the plane through P, Q and R, on the side
// of the plane that faces up (either side of a plane standing upright, as the points
// give it), named "Axis": the mount of a push rod on an A-arm. Points that are not
// numbers or that lie on one line add nothing.
void GenerateSurfaceAlongNormal(const t3Dpoint& P, const t3Dpoint& Q, const t3Dpoint& R, const tLineSurface& surface,
                                t3DsurfaceDraw& store);

// The same for generators that build a whole member from several lines and say its
// problems once: the panels carry the given ID, the faults go to the caller's collector.
void GenerateSurfaceFromLine(const t3Dpart* part, std::int32_t Pick1, std::int32_t Pick2, const tLineSurface& surface,
                             t3DsurfaceDraw& store, tShapeProblems& problems);
void GenerateSurfaceAlongLine(const t3Dpoint& P1, const t3Dpoint& P2, const tLineSurface& surface, std::string_view ID,
                              t3DsurfaceDraw& store, tShapeProblems& problems);

// The clearance-point marker: a square post of side w from P down to the ground, ID
// "DudiPoint". Axis code 3 (vertical) is the only post there is; another code, a post of
// no side or no height adds nothing and says so.
void CreateSurfaceMarker(const t3Dpoint& P, std::int32_t axisCode, std::int32_t DetailLevel, t3DsurfaceDraw& store,
                         std::int32_t color, double w);
// The ground plate: two half discs about the contact centres (0, YR, 0) and (0, -YL, 0),
// joined by two strips, seen only from above, ID "Ground"; the radius is the larger half
// track. A plate of no radius adds nothing and says so.
void CreateSurfaceGround(std::int32_t color, std::int32_t DetailLevel, t3DsurfaceDraw& store, double YR, double YL);
