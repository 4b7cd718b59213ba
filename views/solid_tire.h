#pragma once
// The solid of a wheel: one rigid part carrying the tire, the rim, the wheel face, the
// brake disc and the hub as rings of local points about the wheel's axis, built upright
// at its place on the ground and then aligned on the solved hub (its points 0, 1 and 2
// on the hub centre H, the hub-centre extension K and the static contact point N); and
// the panels of the placed part.
//
// Every call rebuilds the part at the detail level asked for. A size that is not a number
// is refused with one message and leaves the part as it was; a tire diameter of zero or
// less is said once and the part still built (its rings then collapse to points and add
// no panel that could be drawn).

#include <cstdint>
#include <string_view>

#include "views/solid_parts.h"

struct tTireSizes {
  double CentreX = 0.0, CentreY = 0.0;  // where the wheel stands; a left wheel takes its half track as a positive Y
  double Diameter = 0.0;
  double RimWidth = 0.0;
  double WheelOffset = 0.0, WheelSpacer = 0.0;  // -99 (not set) counts as 0
  double KNdistance = 0.0;                     // from the hub-centre extension K to the static contact N
  double Sidewall = 0.0;                       // the sidewall's height
  double BrakeDisc = 0.0, HubDiameter = 0.0, HubLength = 0.0;
};

// The solid model's switches that change how tires are drawn.
struct tTireDrawing {
  bool OutlineTire = false;    // every wheel at the Basic detail level
  bool Circumference = false;  // only the tread's centre line, as a ring of panels without width
};

struct tTireColors {
  std::int32_t Tread = 0, Sidewall = 0, Rim = 0, Face = 0, Disc = 0, Hub = 0;
};

// Stations around the tire's rings and around the hub's at a detail level.
struct tTireStations {
  std::int32_t Tire = 24, Hub = 12;
};
tTireStations TireStations(std::int32_t DetailLevel, const tTireDrawing& drawing);

// Releases any part in the pointer and builds the wheel as the part `name`: point 0 the
// hub centre, 1 beside it where the aligners put K, 2 the contact point, then the rings.
void CreateSurfaceTirePart(std::int32_t side, std::int32_t DetailLevel, std::string_view name, const tTireSizes& sizes,
                           const tTireDrawing& drawing, tShapePart& part);

// The panels of the placed wheel: tread, sidewalls, rim, the wheel face with Spokes open
// sectors (0 for a solid face), the brake disc and the hub. Rings below the ground are
// drawn on it. Nothing for an empty part.
void CreateSurfaceTire(const tTireColors& colors, double WheelOffset, double WheelSpacer, std::int32_t Spokes,
                       std::int32_t side, std::int32_t DetailLevel, const tTireDrawing& drawing, std::string_view ID,
                       const t3Dpart* part, t3DsurfaceDraw& store);
