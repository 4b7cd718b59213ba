#include "suspension/solver_extensions.h"

#include "geometry/geometry_record.h"

std::string UnsolvedKind(const TSuspensionGeometryRecord& Geo) {
  // The pitman arm's steering input needs its jig, which the preparation does not build yet.
  if (Geo.PitmanArm_Type) return "pitman-arm steering";
  return {};
}

std::string NotYetSolvedText(const std::string& kind) {
  return "O_RivUze  SolveGeometry  " + kind + " is not yet solved";
}
