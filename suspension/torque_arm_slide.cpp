#include "suspension/torque_arm_slide.h"

#include "geometry/geometry_record.h"
#include "suspension/solver_state.h"

double TorqueArmSlide(const TSuspensionGeometryRecord& g) {
  if (!g.TorqueArm_Type) return 0.0;
  // The left half's two alignment angles come before the extra variable when they are solved.
  return g.tSolverRearaxle.Values[SolverState.SystemAlignRearaxle ? 8 : 6];
}
