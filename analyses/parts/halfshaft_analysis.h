#pragma once
// How the drive half shafts of an independent suspension sit at the file's solved
// position: for each side the joints, the shaft's inclinations (rear, plan and against
// the rolled chassis), its static and current length, the hub camber, the working angles
// of both constant-velocity joints and how far each joint would have to slide along its
// own line to keep the static length. Reads the record copy and the solved model it
// carries; nothing is solved again and nothing is written back. The drawing of one side
// goes on a platform canvas.

#include <string>
#include <vector>

#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

struct tHalfshaftSide {
  t3Dpoint InnerJoint, OuterJoint, ContactPoint, HubCentre, HubExtension;
  double VerticalInclination = 0.0, ForeAftInclination = 0.0, Inclination3D = 0.0, Camber = 0.0;
  double InnerVerticalAngle = 0.0, OuterVerticalAngle = 0.0, InnerAngle = 0.0, OuterAngle = 0.0;
  t3Dpoint RollProjected, Midpoint, InnerAxisPoint, OuterAxisPoint;
  double StaticLength = 0.0, DynamicLength = 0.0, Plunge = 0.0;
  t3Dpoint InnerTravelPoint, OuterTravelPoint;
  // Signed like the plunge; -99 when the joint's line misses the static length.
  double InnerTravel = 0.0, OuterTravel = 0.0;
};

struct tHalfshaftReport {
  std::vector<std::string> Lines;
  tHalfshaftSide Right, Left;
  bool Computed = false;  // the file has half shafts and both sides were measured
};

// Whether the half-shaft analysis applies: half shafts on an independent suspension.
bool HasHalfshafts(const TSuspensionGeometryRecord& g);

// The report of both sides. A joint whose line misses the static length is said once,
// as "PointToLine  Term=" with the first such discriminant, and its travel is -99.
tHalfshaftReport HalfshaftReport(const TSuspensionGeometryRecord& g);

// The four-quarter drawing of one side (plan, rear, side and the angles' texts) at
// `multiple` per cent: at 100 the half track fills a third of the box's height. A contact
// point on the centre plane gives the frame and the texts but no scaled lines.
void DrawHalfshaft(const TSuspensionGeometryRecord& g, const tHalfshaftReport& report, bool rightSide,
                   double multiple, platform::Canvas& canvas);
