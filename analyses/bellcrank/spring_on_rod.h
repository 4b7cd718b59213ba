#pragma once
// A spring whose lower end rides on the push or pull rod of a bell crank: where a spring
// from the chassis point U meets the rod square in the design geometry, that attachment
// carried along the rod into the solved position, and the length changes with their
// motion ratios over the ride, for the spring as defined (U to V, the chassis line) and
// for V to the attachment on the rod (the rod line). Reads the solved parts of the record's
// model and its design points; writes nothing back. No Qt.

#include <array>
#include <string>

#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

struct tSpringOnRod {
  bool Available = false;  // the side's crank, rod and spring parts were there to read
  // Whether the side's corner closed: one that did not has no solved crank, and its
  // solved lengths are -99.
  bool Closed = true;
  t3Dpoint DynP, DynQ, DynM, DynW, DynU, DynV;
  t3Dpoint P, Q, M, W, U, V;  // design points in true coordinates of the side
  t3Dpoint Foot;              // of U on the design rod line W-M
  double UtoRod = 0.0;
  // Where the foot lies along W->M, in rod lengths: negative beyond W, so that the
  // attachment at the design position is the foot itself.
  double K = 0.0;
  t3Dpoint Attach, StaticAttach;
  double ChassisDynamic = 0.0, ChassisStatic = 0.0, RodDynamic = 0.0, RodStatic = 0.0;
};

// The foot of U on the line W-M, its distance and the signed proportion along W->M.
void FootOnRod(const t3Dpoint& W, const t3Dpoint& M, const t3Dpoint& U, t3Dpoint& foot, double& distance, double& K);

// Both sides at the record's solved position (a side that did not close stands as
// designed, and is drawn so).
std::array<tSpringOnRod, 2> ComputeSpringOnRod(const TSuspensionGeometryRecord& record);

// The five result texts of a side: U to the rod, chassis lengths, chassis ratio, rod
// lengths, rod ratio ("N/A" for a ride within 0.001 of 0).
std::array<std::string, 5> SpringOnRodTexts(const tSpringOnRod& side, double ride);

struct tSpringOnRodView {
  bool Right = true;
  int View = 0;  // 0 rear, 1 side, 2 plan, 3 special (tilted by Elevation)
  int Elevation = 0, Multiple = 100;
};
void DrawSpringOnRod(const tSpringOnRod& side, const tSpringOnRodView& view, double ride, platform::Canvas& canvas);
