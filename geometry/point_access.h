#pragma once
// Points of a geometry record by number: distances and angles between design points
// (and between the first three points of a jig), the solved (current) points with the
// special points of the last solved position, and the hub and contact points that the
// wheel values give. They keep no state and change nothing but what SetHubPoints writes.
//
// Numbers: 0 to 99 right side and centre plane, 100 to 199 the left twins, 200 the last
// slot; 400 roll centre, 401/402 and 501/502 the right and left front-view and side-view
// instant centres; 601, 621, 641 (right lower, upper A-arm jig, upright fixture) and 701,
// 721, 741 (left) begin blocks of twenty whose first three numbers are the jig's points
// 1 to 3. A left design point is stored mirrored (positive Y outboard); a current point
// holds its true coordinates. -99 marks a length and 999 an angle that cannot be taken.

#include <string_view>

#include "core/point3d.h"

struct TSuspensionGeometryRecord;

inline constexpr double kUndefinedLength = -99.0;
inline constexpr double kUndefinedAngle = 999.0;

inline constexpr int kGravityCentrePoint = 199;
inline constexpr int kRollCentrePoint = 400;
inline constexpr int kRightFrontViewCentre = 401, kRightSideViewCentre = 402;
inline constexpr int kLeftFrontViewCentre = 501, kLeftSideViewCentre = 502;

// The straight-line distance between two design points (true distance across the car
// for a right and a left point), or between two points of one jig block; -99 for any
// other pair, an absent jig or a reserved number of a block.
double DistanceBetweenPoints(const TSuspensionGeometryRecord& Geo, int First, int Second);
// Degrees above the horizontal of the line First -> Second (positive when Second is
// higher); 999 for a vertical line and for numbers outside 0 to 200.
double InclinationBetweenPoints(const TSuspensionGeometryRecord& Geo, int First, int Second);
// Degrees from the vertical seen from the side (X change over Z change) and from the
// front (Y change over Z change); 999 for a level line and numbers outside 0 to 200.
double SideViewAngleBetweenPoints(const TSuspensionGeometryRecord& Geo, int First, int Second);
double FrontViewAngleBetweenPoints(const TSuspensionGeometryRecord& Geo, int First, int Second);

// Whether the record's type and options use design point n (0 to 200): the origin and
// point 99 always, the others as the suspension type and its members call for them.
bool PointUsedByType(const TSuspensionGeometryRecord& Geo, int n);
// Whether the geometry file must hold a line for point n: a point of the type that never
// stands at the origin (the corner pickups 1 to 13, the ends of the members the file
// wants, the steering and axle points, and the centre of gravity 199). The writer
// writes such a point even at zero, and the reader says when one is missing.
bool PointLineRequired(const TSuspensionGeometryRecord& Geo, int n);

// The current point of the number, or the special point (the coordinate its view lacks
// returned as 0); the origin for every other number. The point carries the number asked.
t3Dpoint GetGeometryPoint(const TSuspensionGeometryRecord& Geo, int Number);

// Design points 10 to 13 and 110 to 113 from each side's track, tire diameter, camber,
// toe and fore-aft wheel position (Wheelbase_Loaded right, Wheelbase_Offset left).
void SetHubPoints(TSuspensionGeometryRecord& Geo);

// Guards of the part model: true when the pointer is set (VerifyNotNil) or not set
// (VerifyNil); otherwise they show their message naming the pointer and return false.
bool VerifyNotNil(const void* pointer, std::string_view name);
bool VerifyNil(const void* pointer, std::string_view name);
