#pragma once
// The places where the solver's units plug in: the parts of a solid rear axle and of
// the dependent members (springs, dampers, bars, rockers, links), the pitman-arm jig,
// the drag-link and rear-axle solutions and the placement of the dependent members at
// each position. Each is called at its step of the preparation or of the solution of a
// position; the units live in their own files (rear_axle_*.cpp, drag_link_solution.cpp,
// member_parts.cpp, pitman_arm_jig.cpp, arm_placement.cpp and its neighbours).

#include "suspension/drag_link_solution.h"
#include "suspension/rear_axle_parts.h"
#include "suspension/rear_axle_solution.h"
#include "suspension/solver_model.h"

struct TSuspensionGeometryRecord;
class tProblemLog;

// Which member parts a call of DefineMemberParts defines, in the preparation's order:
// the right side's members, the left side's, then the bars and the monoshock.
enum class tMemberStage { RightSide, LeftSide, BarsAndMonoshock };

// ---- preparation ----
// The pitman-arm jig made anew from the design points (an earlier one released first).
void BuildPitmanArmJig(TSuspensionGeometryRecord& Geo);
// The jig of a car steered by a pitman arm (or of one that has a jig): built, or, where
// its points allow none, released and said so once.
void PreparePitmanArmJig(TSuspensionGeometryRecord& Geo);
// The pitman arm's axis points on the right rack part, carried with the chassis.
inline constexpr int kRackPitmanP = 2, kRackPitmanQ = 3;
// The rack parts' points 0: the jig set on that axis and turned by the steering input.
void TurnPitmanArmJig(TSuspensionGeometryRecord& Geo, t3Dpart& rackR, t3Dpart& rackL);
void DefineMemberParts(tKinematicModel& model, TSuspensionGeometryRecord& Geo, tMemberStage stage);

// ---- solution of a position ----
// Places every dependent member on the solved corners; true when a member could not be
// placed (its line written to the problem log).
bool PlaceDependentParts(TSuspensionGeometryRecord& Geo, tKinematicModel& model, tProblemLog& log);
