#pragma once
// The wind-up of a solid rear axle's housing about its own axle line in the computed
// position: the drive shaft I-J, the pinion axis J-K and the torque arm U-V, static and
// computed, and the housing turned (a rigid part of the hub centres, the right hub's
// ground point, K, J and V) either by an angle or until the torque arm has changed
// its length by a target, while both hub centres keep their computed X and Z. Every
// solve builds its own goal solver and part. No Qt: a failed solve says one message
// through the message handler and leaves the placement of the last solve that closed
// (the computed position before the first) and its rotation as they were.

#include <string>

#include "core/drawing_unit.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class tGeometryUnit;

namespace axles {

enum class tAxleSolveMode { Rotation, Length };
enum class tAxleView { Side, Rear, Plan, ThreeView };

struct tAxleRotation {
  // Static (design) and dynamic (computed) points; J', K', V' the solved ones.
  t3Dpoint I, J, K, U, V;
  t3Dpoint DynI, DynJ, DynK, DynU, DynV, HubRight, HubLeft;
  t3Dpoint MovedJ, MovedK, MovedV;
  t3Dpoint F;  // the foot of dynamic V on the dynamic axle line
  double StaticIJ = 0.0, StaticUV = 0.0, StaticPinion = 0.0;
  double LastRotation = 0.0;  // degrees, of the last solve that closed
  bool Solved = false;        // a solve has closed: the U-V length is listed from then on
  // What the views draw besides.
  t3Dpoint ContactRight, ContactLeft;
  double Diameter = 0.0, Rim = 0.0;
  double CamberRight = 0.0, CamberLeft = 0.0, ToeRight = 0.0, ToeLeft = 0.0;
  std::string Description, FileName;
  t3Dpoint BoxMin, BoxMax;
  double Multiple = 100.0;
  tAxleView View = tAxleView::Side;
  // The solid view's angles, kept for the 3-View option.
  double Elevation = 0.0, Rotation = 0.0;
  int Side = 0;
};

// The lengths and angle the dynamic panel lists for the moved points.
struct tAxleListing {
  double IJ = 0.0, IJchange = 0.0, UV = 0.0, UVchange = 0.0, Pinion = 0.0;
};

// Every value from the record, J', K', V' at the dynamic points and the extents.
void LoadAxleRotation(const TSuspensionGeometryRecord& record, tAxleRotation& axle);
// The side-view tilt (degrees) of the line from the ground point to the hub centre: 0
// upright, positive with the hub centre ahead (+X) of the ground point.
double AxleRotationAngle(const t3Dpoint& hub, const t3Dpoint& ground);
// One solve for the target (degrees, or the torque arm's length change from its static
// length); false, after its one message and with J', K', V' unchanged, when it failed.
bool SolveAxleRotation(tAxleRotation& axle, tAxleSolveMode mode, double target);
tAxleListing ListAxleRotation(const tAxleRotation& axle);

// The 2-D drawing over the whole box.
void DrawAxleRotation(const tAxleRotation& axle, tDrawingUnit& unit, platform::Canvas& canvas, int width,
                      int height);
// The drawing over the file's shaded solid model (its renderer options and view values
// put back after); the 3-View option keeps the angles of the last drawing. A file
// without a solved model draws the lines it can and says nothing: `SolidModelReady`
// says it where the caller wants it said.
void DrawAxleRotationSolid(tAxleRotation& axle, tGeometryUnit& file, platform::Canvas& canvas, int width, int height);

}  // namespace axles
