#pragma once
// Where the car pitches: a front file and a rear file combined in one side view (the
// front file's coordinates, front contact at X 0, rear contact at the front wheelbase W).
// For each side the line from each axle's contact point through its side-view swing-arm
// centre, and where the two lines cross: that side's pitch centre. A centre the solver
// did not find (parallel arm lines, a corner that did not close) is N/A, and so is the
// side's pitch centre: nothing is drawn or computed from it. Reads both record
// copies as their last computation left them; nothing is written back. The construction
// of each side is kept as a part ("Right-PC", "Left-PC") for the quick 3-D view.

#include <memory>
#include <string>
#include <vector>

#include "body/rigid_part.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

struct tPitchSide {
  bool Centres = false;               // both files have the side's swing-arm centre
  double FrontX = 0.0, FrontZ = 0.0;  // front swing-arm centre
  double RearX = 0.0, RearZ = 0.0;    // rear swing-arm centre, shifted by W
  bool Found = false;                 // the lines cross
  double X = 0.0, Z = 0.0;            // the pitch centre
};

struct tPitchCentreReport {
  std::vector<std::string> Lines;
  std::string FrontName, RearName;
  double Wheelbase = 0.0, FrontDiameter = 0.0, RearDiameter = 0.0;
  tPitchSide Right, Left;
  // Points 0 to 4 (front centre, front contact, rear centre, rear contact, pitch centre)
  // and their five lines, defined only where the side's lines cross.
  std::unique_ptr<t3Dpart> RightPart, LeftPart;
};

tPitchCentreReport PitchCentreReport(const TSuspensionGeometryRecord& front, const TSuspensionGeometryRecord& rear);

// The side view seen from the car's right (or left: mirrored, "Front" and "Rear" swapped),
// right side in blue and left in red. Without a wheelbase: the frame, names and labels.
void DrawPitchCentres(const tPitchCentreReport& report, bool fromRight, platform::Canvas& canvas);
