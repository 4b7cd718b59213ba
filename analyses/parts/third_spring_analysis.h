#pragma once
// The U-bar and its third spring at each open file's solved position: how the twists of
// the two bar ends spread along the bar, the twist that reaches the third spring's
// lever, where that lever puts the spring and how far the spring moves; the open files
// side by side in comparison rows. Reads the solved model of each file only: nothing is
// solved and nothing is written back.
//
// A file without a U-bar gets its header and a line that says so; every other file is
// analysed. A comparison row keeps one column per open file: a file without a value
// leaves its cell blank. A bar whose two halves have no length has no proportion: the
// proportion, the twist at the spring and what follows from them are the -99 mark.

#include <span>
#include <string>
#include <vector>

#include "core/point3d.h"
#include "geometry/geometry_record.h"

// What the drawing shows of file 1, kept from the last report that could compute it.
struct tThirdSpringKept {
  double FileOneNetTwist = 0.0;                 // degrees
  double FileOneThirdSpringDisplacement = 0.0;  // right dynamic less static spring length
};

// The share of the bar's twist on the right: right half / (right + left half); -99 when
// both halves are 0.
double ThirdSpringProportion(double rightHalf, double leftHalf);
// The twist at the third spring from the end twists (any unit); -99 when p is.
double TwistAtThirdSpring(double p, double rightTwist, double leftTwist);
// The side-view angle of (dx, dz): atan(dz / dx), plus pi when dx < 0; pi/2 or 3pi/2
// straight up or down; 0 for no vector.
double SideViewAngle(double dx, double dz);
// The lever point: `middle` plus the lever, `sideLength` long in the side view, turned to
// theta3 - leverAngle (radians) there; across the car it keeps its static offset from
// the middle point (the bar turns about its lateral axis).
t3Dpoint ThirdSpringLeverPoint(const t3Dpoint& middle, double sideLength, double lateralOffset, double leverAngle,
                               double theta3);

// One file's bar and third spring, as its report states them (angles in degrees).
struct tThirdSpringFile {
  bool Ubar = false, Third = false;
  double Proportion = -99.0, TwistAtSpring = -99.0, NetTwist = 0.0;
  double RightTwist = 0.0, LeftTwist = 0.0;
  t3Dpoint LeverRight, LeverLeft;          // the lever points L
  double DynamicRight = -99.0, DynamicLeft = -99.0;
  double SolvedRight = -99.0, SolvedLeft = -99.0;
  double StaticRight = 0.0, StaticLeft = 0.0;  // spring lengths
  bool OneSpring = false;
};
tThirdSpringFile AnalyseThirdSpring(const TSuspensionGeometryRecord& g);

// The report of files[0 .. count - 1] (count limited to the files there are), file n
// numbered n + 1. `details` adds the detail lines and rows. The kept values are written
// for file 1 when it has a U-bar (and, for the displacement, a third spring).
std::vector<std::string> ThirdSpringAnalysis(std::span<const TSuspensionGeometryRecord> files, bool details,
                                             tThirdSpringKept& kept);
