#pragma once
// The jigs of a car's parts made from its design points (never the solved positions):
// the A-arms, upright, push-pull rod, bell crank, drag links, cross tie and the solid
// rear axle's side and link jigs, each in the geometry record's own slot with its flag
// (Have_RightLower and its kin). A slot is initialised only when its flag is false; an
// existing one is rebuilt from the current points and keeps its notes. Points a part
// does not have are carried as the undefined point (-99, -99, -99); no routine refuses a
// geometry. Side 2 is the left side, every other value the right one. The wrappers make
// only the missing jigs of a group; those of the rear axle also load the rear assembly
// targets (jigs/jig_assembly_settings.h), CalculateJigDoubleAA the front ones.

#include <string>
#include <vector>

#include "jigs/jig_pitman_arm.h"

struct TSuspensionGeometryRecord;

// Each returns the jig's check when build.Verify is set (shown with build.ShowVerify),
// else true. Without build.Baseline an A-arm jig keeps its former auxiliary points.
bool CalculateJigLower(TSuspensionGeometryRecord& g, int side, const tJigBuild& build);
bool CalculateJigUpper(TSuspensionGeometryRecord& g, int side, const tJigBuild& build);
bool CalculateJigUpright(TSuspensionGeometryRecord& g, int side, const tJigBuild& build);
bool CalculateJigPushPull(TSuspensionGeometryRecord& g, int side, const tJigBuild& build);
bool CalculateJigBellCrank(TSuspensionGeometryRecord& g, int side, const tJigBuild& build);
// The right drag-link jig is the idler arm's (points 51-55), the left the pitman arm's.
bool CalculateJigDragLink(TSuspensionGeometryRecord& g, int side, const tJigBuild& build);
// The cross tie from the pitman arm's X and Y (153, 154) to the idler arm's X (53); a
// frame other than Y major, Z minor is said, and the jig stays as built.
void CalculateJigCrossTie(TSuspensionGeometryRecord& g, bool baseline);
// The rear axle's jigs in true vehicle coordinates (every left point with Y negated):
// one per side from its hub centre, contact point and the other side's hub centre, and
// the link jig that carries the links' and Panhard rod's axle points.
void CalculateJigRearaxleSides(TSuspensionGeometryRecord& g, bool baseline);
void CalculateJigRearaxleLinks(TSuspensionGeometryRecord& g, bool baseline);

// Wrappers: the missing jigs of a group, as baselines and unchecked.
void CalculateJigPushPullBellCrank(TSuspensionGeometryRecord& g, int side);  // with a bell crank only
void CalculateJigDragLinkCrossTie(TSuspensionGeometryRecord& g, int side);   // with drag-link steering only
// The rear-axle side jigs (link jig) when missing, then the eleven rear targets.
void CalculateJigRearaxle(TSuspensionGeometryRecord& g);
void CalculateJigRearLinks(TSuspensionGeometryRecord& g);

// The kingpin lines of the side's upright jig (side 1 or 2), when it exists.
void ListJigKingpin(const TSuspensionGeometryRecord& g, int side, std::vector<std::string>& lines);
