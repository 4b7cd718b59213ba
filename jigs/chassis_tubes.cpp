/*
 * Works out four tube ends from the lower and upper A-arm pivots, shows them in one question and
 * writes them to the record only after a yes. All four are computed before the first write.
 */
#include "jigs/chassis_tubes.h"

#include <string>

#include "core/formatting.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"

namespace {

// Tubes take four numbers in a row from kFirstTube: 81 lower front, 82 lower rear, 83 upper front,
// 84 upper rear. The tubes array in AlignTubes must keep that order.
enum : int { kLowerFront = 1, kLowerRear = 3, kUpperFront = 4, kUpperRear = 6, kFirstTube = 81 };

// The point beyond `a`, as far from it as `b` is on the other side, lowered by `o` in Y.
tGeoPoint Beyond(const tGeoPoint& a, const tGeoPoint& b, double o) {
  // With a.Y = 5, b.Y = 3 and o = 1, Y becomes 10 - 3 - 1 = 6.
  return {2.0 * a.X - b.X, 2.0 * a.Y - b.Y - o, 2.0 * a.Z - b.Z};
}

std::string Text(const tGeoPoint& p) { return RealToText10(p.X) + RealToText10(p.Y) + RealToText10(p.Z); }

}  // namespace

bool AlignTubes(TSuspensionGeometryRecord& g, int side, double o) {
  if (side == 2) {
    platform::ShowMessage("AlignTubes  Left side NYI");
    return false;
  }
  const auto& p = g.Points;
  const tGeoPoint lowerF = Beyond(p[kLowerFront], p[kLowerRear], o), lowerR = Beyond(p[kLowerRear], p[kLowerFront], o);
  const tGeoPoint upperF = Beyond(p[kUpperFront], p[kUpperRear], o), upperR = Beyond(p[kUpperRear], p[kUpperFront], o);
  if (!platform::AskYesNo("Align chassis tubes to upper and lower A-arms\r\nUpper F" + Text(upperF) + "\r\nUpper R" +
                          Text(upperR) + "\r\nLower F" + Text(lowerF) + "\r\nLower R" + Text(lowerR) +
                          "\r\nDo you ACCEPT these points?"))
    return false;
  g.Want_Chassis_Tubes = true;
  const tGeoPoint tubes[4] = {lowerF, lowerR, upperF, upperR};
  for (int k = 0; k < 4; ++k) {
    g.Points[kFirstTube + k] = tubes[k];
    if (side == 0) g.Points[LeftTwin(kFirstTube + k)] = tubes[k];
  }
  return true;
}
