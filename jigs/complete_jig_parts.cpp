#include "jigs/complete_jig_parts.h"

#include "geometry/geometry_record.h"
#include "jigs/jig_assembly_settings.h"
#include "jigs/jig_double_aa_preparation.h"
#include "jigs/jig_part_jigs.h"

void CompleteJigParts(TSuspensionGeometryRecord& g) {
  constexpr int kRight = 1, kLeft = 2;
  if (g.RearAxle_Type) {
    // The side jigs are made together, so a missing one on either side makes both.
    if (!g.Have_RearRightJig || !g.Have_RearLeftJig) {
      CalculateJigRearaxleSides(g, true);
      LoadRearAssembleTargets(g);
    }
  } else {
    if (!g.Have_RightUpper) CalculateJigDoubleAA(g, kRight);
    if (!g.Have_LeftUpper) CalculateJigDoubleAA(g, kLeft);
  }
  for (int side : {kRight, kLeft}) {
    CalculateJigDragLinkCrossTie(g, side);   // only with drag-link steering, only what is missing
    CalculateJigPushPullBellCrank(g, side);  // only with bell cranks, only what is missing
  }
}
