#pragma once
// Single points of the car shown as values: the height of a chassis clearance point,
// the pinion angle of a solid rear axle's drive shaft, and the place of the point the
// user marked.

#include <string>

#include "geometry/corner_records.h"

// The Z of chassis point n; `name` is "Clear1" to "Clear4" (Clear1 also fills its
// result slot). Another name is reported and shows nothing.
double GetHeight(tVehicleSuspension& corner, int n, const std::string& name);

// The angle in side view between the axle's line from the shaft's axle end J (axle
// point 14) to its hub centre (3) and the drive shaft from J to its chassis end (chassis
// point 16), degrees. A line without fore-aft length counts as level.
double GetPinionAngle(tVehicleSuspension& corner);

// "PointX", "PointY", "PointZ": the marked point on the right, its twin on the left.
void ShowPointRight(tVehicleSuspension& corner, const t3Dpoint& point);
void ShowPointLeft(tVehicleSuspension& corner, const t3Dpoint& point);
