#pragma once
// The sketch of the solved vehicle in one view-plot box: the surface sets of the solved
// model, a line sketch of every part group whose sketch item asks for lines, the
// roll-centre mark and, while it runs, the load-transfer explanation. Works on the
// current points and on the model the last solution left in the record; the model is
// not changed. A point that is not a number leaves out the shapes it belongs to.

#include <cstdint>

#include "platform/canvas.h"

struct TSuspensionGeometryRecord;
struct tSolvedPositionValues;

// The roll-centre mark the user set on the rear view: lateral place, height and the
// ride height at marking. The point mark draws the same square again.
struct tRollCentreMark {
  bool Set = false;
  double Y = 0.0, Z = 0.0;
  double RideAtMark = 0.0;
  bool PointMark = false;
};

struct tSketchInput {
  TSuspensionGeometryRecord& Record;
  const tSolvedPositionValues& Solved;  // for the load-transfer explanation
  tRollCentreMark Mark;
};

// Draws into view-plot box n; the part sketches go through the model's assembly
// "Vehicle" with the view the caller set on it. Without a solved model only the
// surface sets and the error texts are drawn.
void SketchVehicle(tSketchInput& input, std::int32_t n, platform::Canvas& canvas);

// Whether the car has a Panhard rod: a solid axle with lateral location that is not a
// Watt's linkage. Without one the rod's points are unset, and nothing is drawn of it.
bool HasPanhardRod(const TSuspensionGeometryRecord& g);

// The line sketch of the part groups alone, through the model's assembly "Vehicle" with
// the view the caller set on it (no surface sets, no error texts): the sketch the shaded
// 3-D window lays over its rear view. Nothing without a solved model.
void SketchVehicleParts(const TSuspensionGeometryRecord& g, platform::Canvas& canvas);
