#pragma once
// The pitman-arm jig of a geometry with pitman-arm steering: the arm held on its axis,
// P (point 51) and Q (point 52), with a point 5 behind P that fixes its frame, carrying
// the two tie-rod ends (T of each side: point 9, or 19 on a steered solid axle; the left
// one in true coordinates). The steering input turns the jig about its axis, and with it
// the tie-rod ends. The jig lives in the geometry record (PitmanArmJig, made when
// Have_PitmanArm is set); these routines build it from the design points.

#include <string>

#include "geometry/geometry_record.h"
#include "jigs/jig_aarm.h"

// The frame of the arm on its axis P-Q: P, the point behind it, Q.
tAarmBodyPoints PitmanArmFrame(const t3Dpoint& P, const t3Dpoint& Q);

struct tPitmanArmJigPoints {
  tAarmBodyPoints Arm;       // P, the point behind it, Q
  tAarmExtraPoints TieRods;  // P the right tie-rod end, Q the left one
};
// The jig's points from the design points.
tPitmanArmJigPoints PitmanArmJigPoints(const TSuspensionGeometryRecord& g);

// Why no jig the arm can turn on can be built from the design points: a point that is
// not a number or not defined (-99), an axis of no length (points 51 and 52 both left
// out of the file), or an axis nearer the level than upright (the jig turns the arm
// about its jig Z axis only). Empty when a jig can be built.
std::string PitmanArmJigFault(const TSuspensionGeometryRecord& g);

struct tJigBuild {
  bool Verify = false;      // check the jig once built; the routine then returns the check
  bool ShowVerify = false;  // the check shows what it compared
  bool Baseline = true;     // the points become the jig's original points too
};
// Builds the jig from the design points (a jig already there keeps its notes) and sets
// Have_PitmanArm. True, or the check's result when asked for.
bool CalculateJigPitmanArm(TSuspensionGeometryRecord& g, const tJigBuild& build);

// The jig editor's entry: with pitman-arm steering and no jig yet, builds it as the
// editor starts from (unchecked, the points as its baseline) and says so.
void CalculateJigPitman(TSuspensionGeometryRecord& g);
