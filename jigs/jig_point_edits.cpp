#include "jigs/jig_point_edits.h"

#include "geometry/jig_points.h"
#include "jigs/jig_part.h"
#include "jigs/jig_vector.h"

namespace {

void CarryToBody(const tJigPart& part, const tJigPointSlot& slot) {
  if (slot.jig == nullptr || slot.body == nullptr) return;
  const t3Dpoint jig = jig_vector::To3D(*slot.jig);
  *slot.body = jig_vector::ToGeo(slot.move ? VectorToBody(part, jig) : MountOnBody(part, jig));
}

}  // namespace

bool EditAarmJigPoint(tJigAarmData& jig, int nEdit, int nJig, int coordinate, int side, double value) {
  if (!SaveAarmJigPoint(jig, nEdit, nJig, coordinate, side, value)) return false;
  CarryToBody(jig.Part, AarmJigSlot(jig, nJig));
  return true;
}

bool EditUprightJigPoint(tJigUprightData& jig, int nEdit, int nJig, int coordinate, int side, double value) {
  if (!SaveUprightJigPoint(jig, nEdit, nJig, coordinate, side, value)) return false;
  CarryToBody(jig.Part, UprightJigSlot(jig, nJig));
  return true;
}
