#include "suspension/solver_extensions.h"

#include "geometry/geometry_record.h"

void DefineRearAxleParts(tKinematicModel&, TSuspensionGeometryRecord&, tSide) {}

void SetDragLinkGoals(TSuspensionGeometryRecord&, tKinematicModel&) {}
void SetRearAxleGoals(TSuspensionGeometryRecord&, tKinematicModel&) {}
bool SolveDragLink(TSuspensionGeometryRecord&, tKinematicModel&, bool, tProblemLog&) { return false; }
bool SolveRearAxle(TSuspensionGeometryRecord&, tKinematicModel&, bool, tProblemLog&) { return false; }

std::string UnsolvedKind(const TSuspensionGeometryRecord& Geo) {
  if (Geo.RearAxle_Type) return "a solid rear axle";
  if (Geo.DragLink_Type && !Geo.MacPherson_Type) return "drag-link steering";
  if (Geo.PitmanArm_Type) return "pitman-arm steering";
  return {};
}

std::string NotYetSolvedText(const std::string& kind) {
  return "O_RivUze  SolveGeometry  " + kind + " is not yet solved";
}
