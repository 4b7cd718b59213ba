#pragma once
// The places where the solver's units plug in: the parts of a solid rear axle and of
// the dependent members (springs, dampers, bars, rockers, links), the pitman-arm jig,
// the drag-link and rear-axle solutions and the placement of the dependent members at
// each position. Each is called at its step of the preparation or of the solution of a
// position. The member parts (member_parts.cpp), the pitman-arm jig (pitman_arm_jig.cpp)
// and the placement (arm_placement.cpp and its neighbours) are built; the solid-axle and
// drag-link units do nothing until they are filled, and the results they would give
// stay -99.
//
// A geometry whose corners cannot be solved without one of the missing solutions runs
// all the same: each of its positions is stored flagged as a problem whose line names
// the kind not yet solved, with its corner results left at -99.

#include <string>

#include "suspension/solver_model.h"

struct TSuspensionGeometryRecord;
class tProblemLog;

// Which member parts a call of DefineMemberParts defines, in the preparation's order:
// the right side's members, the left side's, then the bars and the monoshock.
enum class tMemberStage { RightSide, LeftSide, BarsAndMonoshock };

// ---- preparation ----
void BuildPitmanArmJig(TSuspensionGeometryRecord& Geo);
void DefineRearAxleParts(tKinematicModel& model, TSuspensionGeometryRecord& Geo, tSide side);
void DefineMemberParts(tKinematicModel& model, TSuspensionGeometryRecord& Geo, tMemberStage stage);

// ---- solution of a position ----
// Goals of the drag-link and rear-axle solvers (first position of a run).
void SetDragLinkGoals(TSuspensionGeometryRecord& Geo, tKinematicModel& model);
void SetRearAxleGoals(TSuspensionGeometryRecord& Geo, tKinematicModel& model);
// Each returns true when its solver failed, after writing its line to the problem log.
bool SolveDragLink(TSuspensionGeometryRecord& Geo, tKinematicModel& model, bool listing, tProblemLog& log);
bool SolveRearAxle(TSuspensionGeometryRecord& Geo, tKinematicModel& model, bool listing, tProblemLog& log);
// Places every dependent member on the solved corners; true when a member could not be
// placed (its line written to the problem log).
bool PlaceDependentParts(TSuspensionGeometryRecord& Geo, tKinematicModel& model, tProblemLog& log);

// The kind of suspension whose solution is still missing ("a solid rear axle",
// "drag-link steering", "pitman-arm steering"); empty when the solver can solve the geometry.
std::string UnsolvedKind(const TSuspensionGeometryRecord& Geo);
// The problem-list line of a position of such a geometry.
std::string NotYetSolvedText(const std::string& kind);
