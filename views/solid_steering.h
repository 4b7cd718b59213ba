#pragma once
// Solids of the steering and of a solid axle, made from their placed parts and solved
// points: the bell-crank pivot with its plates, the steering rack in its gaiters, the drag
// link with its pins and arms, the axle housing swelling to the differential, and the
// birdcage plate about the axle at a link mount. Each is drawn with the line shapes of
// solid_line_surfaces.h, and each call says what was wrong with its input in one message.

#include <cstdint>

#include "body/rigid_part.h"
#include "views/surface_store.h"

struct tPivotSolid {
  double PlateSpacing = 0.0;  // from the plate at point 0 to the second plate, along the pivot
  double TubeDiameter = 0.0;
  std::int32_t PlateColor = 0, TubeColor = 0;
};
// The pivot tube along line 0 (points 0 to 1) and two plates square to it, each spanning
// points 2 and 3 (the crank's arms), with a heavy line across each arm.
void CreateSurfacePivot(const t3Dpart* pivot, std::int32_t DetailLevel, const tPivotSolid& solid,
                        t3DsurfaceDraw& store);

// Every line of the right and of the left rack part as a gaiter (a coil of the rack's
// diameter); the panels carry the parts' names.
void CreateSurfaceSteeringRack(const t3Dpart* right, const t3Dpart* left, std::int32_t DetailLevel, double diameter,
                               std::int32_t color, t3DsurfaceDraw& store);

struct tDragLinkSolid {
  t3Dpoint A, B;    // the steering box's axis
  t3Dpoint Q1, Q2;  // the idler arm's axis
  double LinkDiameter = 0.0, PinDiameter = 0.0;
  std::int32_t LinkColor = 0, PinColor = 0;
};
// The drag link's tube along every line of its part, the steering box's pin (twice the pin
// diameter) with the pitman arms from the part's points 1 and 2 to B, and the idler arm's
// pin with its arm from point 0 to Q2.
void CreateSurfaceDragLink(const t3Dpart* link, const tDragLinkSolid& solid, std::int32_t DetailLevel,
                           t3DsurfaceDraw& store);

struct tAxleSolid {
  t3Dpoint Centre;          // where the drive shaft meets the axle (the differential)
  t3Dpoint MountA, MountB;  // the links' mounts on the axle, right and left
  double CentreDiameter = 0.0, TubeDiameter = 0.0;
  std::int32_t EndColor = 0, CentreColor = 0;
};
// The housing from the right part's point 3 to the left part's: eight tapered sections
// from the tube's diameter at its ends to the differential's at the centre, kept within a
// few units of the axle line fore and aft. Nothing when either part is missing.
void CreateSurfaceAxle(const t3Dpart* right, const t3Dpart* left, const tAxleSolid& solid, std::int32_t DetailLevel,
                       t3DsurfaceDraw& store);

struct tBirdcageSolid {
  double EarDiameter = 0.0, CageDiameter = 0.0;
  std::int32_t Color = 0;
};
// The birdcage about the axle line H1-H2 at the link mount M: a flat plate in the side
// view, from a ring about the axle out to an ear at the mount, and three square bars along
// its edges. A cage that reaches the mount is left out.
void CreateSurfaceBirdcage(const t3Dpoint& M, const t3Dpoint& H1, const t3Dpoint& H2, const tBirdcageSolid& solid,
                           std::int32_t DetailLevel, t3DsurfaceDraw& store);
