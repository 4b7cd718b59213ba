#include "suspension/solver_extensions.h"

#include "geometry/geometry_record.h"
#include "platform/messages.h"

void BuildPitmanArmJig(TSuspensionGeometryRecord&) {}
void DefineRearAxleParts(tKinematicModel&, TSuspensionGeometryRecord&, tSide) {}
void DefineMemberParts(tKinematicModel&, TSuspensionGeometryRecord&, tMemberStage) {}

void SetDragLinkGoals(TSuspensionGeometryRecord&, tKinematicModel&) {}
void SetRearAxleGoals(TSuspensionGeometryRecord&, tKinematicModel&) {}
bool SolveDragLink(TSuspensionGeometryRecord&, tKinematicModel&, bool, tProblemLog&) { return false; }
bool SolveRearAxle(TSuspensionGeometryRecord&, tKinematicModel&, bool, tProblemLog&) { return false; }
bool PlaceDependentParts(TSuspensionGeometryRecord&, tKinematicModel&, tProblemLog&) { return false; }

std::string UnsolvedGeometryText(const TSuspensionGeometryRecord& Geo) {
  const char* kind = nullptr;
  if (Geo.RearAxle_Type) {
    kind = "a solid rear axle";
  } else if (Geo.DragLink_Type && !Geo.MacPherson_Type) {
    kind = "drag-link steering";
  } else if (Geo.PitmanArm_Type) {
    kind = "pitman-arm steering";
  }
  if (!kind) return {};
  return platform::Lines({std::string("The solver can not yet solve a geometry with ") + kind + ".",
                          "O_RivUze  ComputeGeometry  " + Geo.Suspension_File_Name});
}
