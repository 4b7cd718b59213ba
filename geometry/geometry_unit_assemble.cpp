// The check of a loaded file's points against its jig-assembly solution (the main
// window's jig-verify command).

#include <array>
#include <cstddef>
#include <string>

#include "core/formatting.h"
#include "core/trace.h"
#include "geometry/design_point_measures.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/messages.h"

namespace {

// Compares six stored points on each side of the car with the positions in the record's assembled
// arrays and reports the outcome in messages. VerifyAssemble takes the right side, then the left;
// a side without a solution gets a single notice instead of a comparison. The record is only read,
// and nothing here computes the assembled positions.
struct tAssemblePoint {
  int Number;
  const char* Label;
};
// The order must match the assembled arrays, which are paired with this table by index; Number is
// the right side's point.
constexpr std::array<tAssemblePoint, 6> kAssemblePoints{{{10, "H Hub center"},
                                                         {11, "K Hub extend"},
                                                         {12, "N Contact"},
                                                         {5, "E Upper BJ"},
                                                         {2, "B Lower BJ"},
                                                         {8, "S Tierod"}}};
// In the record's own length unit, so it is a tighter test on a millimetre file than on an inch
// one.
constexpr double kSamePoint = 0.001;

// True when the point agrees with its assembled position; otherwise says so.
bool VerifyAssemblePoint(const char* side, const char* label, const tGeoPoint& point, const tGeoPoint& assembled) {
  const double distance = PointDistance(point, assembled);
  // Strictly less: a distance of exactly 0.001 is reported.
  if (distance < kSamePoint) return true;
  platform::ShowMessage(platform::Lines({std::string(side) + " Assemble solution differs at " + label +
                                             "  Dist=" + RealToText10(distance),
                                         "Points =" + VectorToText10(point), "Assemble" + VectorToText10(assembled)}));
  return false;
}

void VerifySide(const TSuspensionGeometryRecord& g, const char* side, int twin, bool present,
                const std::array<tGeoPoint, 6>& assembled) {
  if (!present) {
    platform::ShowMessage("There is no " + std::string(side) + " Assemble solution");
    return;
  }
  bool allAgree = true;
  for (std::size_t i = 0; i < kAssemblePoints.size(); ++i) {
    const tAssemblePoint& p = kAssemblePoints[i];
    // The &= does not short-circuit, so later points are still checked and reported after one
    // differs.
    allAgree &= VerifyAssemblePoint(side, p.Label, g.Points[static_cast<std::size_t>(p.Number + twin)], assembled[i]);
  }
  if (allAgree) platform::ShowMessage("there are NO problems with the " + std::string(side) + " Assemble solution.");
}

}  // namespace

void tGeometryUnit::VerifyAssemble() const {
  Trace("O_GEOMTY  tGeometryUnit.VerifyAssemble");
  const TSuspensionGeometryRecord& g = *record_;
  VerifySide(g, "Right", 0, g.Have_RightAssemble, g.RightAssemble);
  // The offset turns right-side numbers into left ones: the hub center is read from 10 +
  // kLeftTwinOffset.
  VerifySide(g, "Left", kLeftTwinOffset, g.Have_LeftAssemble, g.LeftAssemble);
}
