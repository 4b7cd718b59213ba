#pragma once
// Where a tire force acts on the body, two ways, in one plane of one corner: the
// kinematic point, where the line from the contact point through the instant centre
// crosses the vertical through the centre of gravity, and the force-based point that the
// member-force statics give. The plane is the front view (Y, Z; roll-centre heights) or
// the side view (X, Z; anti percentages). A value whose divisor is zero is the program's
// no-value mark (-99) and shows as "N/A"; the diagram then has no scale and draws nothing
// scaled. No state.

#include <map>
#include <string>

#include "core/point3d.h"
#include "platform/canvas.h"

struct tApplicationPointInput {
  t3Dpoint IC, CP, CG;         // instant centre, tire contact point, centre of gravity
  double ForceHeight = 0.0;    // height of the force-based application point
  double MidPoint = 0.0;       // half the wheelbase in the side view, 0 in the front view
  bool Longitudinal = false;   // side view (X, Z) rather than front view (Y, Z)
  bool Mirrored = false;       // the right side in the front view: kinematic signs turned
};

struct tApplicationPointResults {
  // Kinematic and force-based slope, incline (degrees), height and anti percentage.
  double KSlope = -99, KIncline = -99, KHeight = -99, KAnti = -99;
  double FSlope = -99, FIncline = -99, FHeight = -99, FAnti = -99;
  double MinH = 0, MaxH = 0, MinZ = 0, MaxZ = 0;  // the plot range over CP, IC and CG
};

tApplicationPointResults ComputeApplicationPoints(const tApplicationPointInput& in);

// The dialog's label texts by label name (ICxLabel ... FantiLabel); the mid-point goes
// into MDxLabel in the side view and MDyLabel in the front view, the other is absent.
std::map<std::string, std::string> ApplicationPointTexts(const tApplicationPointInput& in,
                                                         const tApplicationPointResults& r);

// The kinematic anti computation in the side view (X and Z in either mode), seven lines.
std::string KinematicAntiText(const tApplicationPointInput& in);

// The scaled diagram: the range texts, the lines CP-IC, CP-foot of IC and IC-foot, and
// square markers at CG, the kinematic point (from the unmirrored line) and the
// force-based point.
void DrawApplicationDiagram(const tApplicationPointInput& in, const tApplicationPointResults& r,
                            platform::Canvas& canvas);
