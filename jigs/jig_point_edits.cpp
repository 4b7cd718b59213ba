#include "jigs/jig_point_edits.h"

#include <cmath>
#include <string>

#include "geometry/jig_points.h"
#include "jigs/jig_part.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

using namespace jig_vector;

namespace {

// Jig coordinates are typed in decimals and stored in binary: 3 to 3.001 differs by
// 0.00099999999999989, which is the 0.001 the user made. The comparison allows for that
// rounding; a value that was not a number counts as changed.
constexpr double kChangedBy = 0.001;
constexpr double kRounding = 1e-9;
bool ChangedBy(double before, double after) { return !(std::fabs(after - before) < kChangedBy - kRounding); }

bool ValidCoordinate(int coordinate) { return coordinate >= 1 && coordinate <= 3; }

std::string Head(const char* routine, int nJig) { return std::string(routine) + "( " + std::to_string(nJig) + " )  "; }

// One message for a value that is not a number; true when refused.
bool RefuseValue(const char* routine, int nJig, double value) {
  if (std::isfinite(value)) return false;
  platform::ShowMessage(Head(routine, nJig) + "ERROR  the value is not a number");
  return true;
}

// Sets the coordinate of the slot's jig point and its body point through the part's
// placement; one message and nothing changed when the part has no frame to carry it.
bool EditThroughFrame(const tJigPart& part, const tJigPointSlot& slot, int coordinate, double value,
                      const char* routine, int nJig, bool& changed) {
  if (!HasStaticFrame(part)) {
    platform::ShowMessage(Head(routine, nJig) + "ERROR  the jig has no frame: place its part first");
    return false;
  }
  tGeoPoint edited = *slot.jig;
  Coord(edited, coordinate) = value;
  const t3Dpoint body = slot.move ? VectorToBody(part, To3D(edited)) : MountOnBody(part, To3D(edited));
  if (IsNotSet(body)) return false;  // the transform said why
  changed = changed || ChangedBy(Coord(*slot.jig, coordinate), value);
  *slot.jig = edited;
  *slot.body = ToGeo(body);
  return true;
}

}  // namespace

bool SaveAarmJigPoint(tJigAarmData& jig, int, int nJig, int coordinate, int, double value) {
  constexpr const char* kRoutine = "O_Jig_Aarm_Unit  SaveAarmJigPoint";
  const tJigPointSlot slot = AarmJigSlot(jig, nJig);
  if (slot.body == nullptr || !ValidCoordinate(coordinate)) {
    ShowUndefinedJigPoint(nJig, kRoutine);
    return false;
  }
  if (RefuseValue(kRoutine, nJig, value)) return false;
  return EditThroughFrame(jig.Part, slot, coordinate, value, kRoutine, nJig, jig.AarmChanged);
}

bool SaveUprightJigPoint(tJigUprightData& jig, int, int nJig, int coordinate, int, double value) {
  constexpr const char* kRoutine = "O_Jig_Upright_Unit  SaveUprightJigPoint";
  const bool wheel = nJig == 380 || nJig == 381;
  const tJigPointSlot slot = UprightJigSlot(jig, nJig);
  if ((!wheel && slot.jig == nullptr) || !ValidCoordinate(coordinate)) {
    ShowUndefinedJigPoint(nJig, kRoutine);
    return false;
  }
  if (RefuseValue(kRoutine, nJig, value)) return false;
  if (!wheel) return EditThroughFrame(jig.Part, slot, coordinate, value, kRoutine, nJig, jig.FixChanged);
  // The wheel dimensions as a triple: offset, spacer, tire diameter.
  double& stored = coordinate == 1 ? jig.WheelOffset : coordinate == 2 ? jig.WheelSpacer : jig.TireDiameter;
  jig.FixChanged = jig.FixChanged || ChangedBy(stored, value);
  stored = value;
  return true;
}

void InstallJigPointEdits() { InstallJigPointEditor({SaveAarmJigPoint, SaveUprightJigPoint}); }
