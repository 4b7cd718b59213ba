#pragma once
// A four-link solid rear axle in its solved position against its design: the twist, as
// each axle end's rotation about the axle line (the side-view tilt of its locked-wheel
// line N-H), and the bend, as each wheel's spin axis leaving the line between the hub
// centres and as the lateral link's axle points standing off that line. Drawn in plan,
// a magnified plan (the focus), side and a magnified side view. Computed once from a
// copy of the record; nothing is written back. No Qt.

#include <array>
#include <string>

#include "core/drawing_unit.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

namespace axles {

// One side's points: contact C, hub centre H, hub extension K, locked wheel N (computed
// only), lower link A-E, upper link T-S, lateral link I-J (chassis, axle).
struct tBendSide {
  t3Dpoint C, H, K, N, A, E, T, S, I, J;
};

struct tTwistBend {
  std::array<tBendSide, 2> Static{}, Dynamic{};  // right, left; true places
  std::array<double, 2> Rotation{};              // degrees, of each axle end
  std::array<t3Dpoint, 2> SpinPoint{};           // on each side's spin axis at the other side's K.Y; -99 X, Z for none
  std::array<t3Dpoint, 2> Foot{};                // of each J on the dynamic hub-centre line
  std::array<double, 2> Bend{};                  // each J's distance from that line
  std::array<double, 2> Diameter{}, Rim{}, ToeStatic{}, ToeDynamic{};
  t3Dpoint BoxMin, BoxMax;
  double Multiple = 100.0, Focus = 10.0;
  // Whether the axle closed at the solved position; else its solved figures are the mark
  // and NotClosed says so.
  bool Closed = true;
  std::string NotClosed;
};

inline constexpr int kBendRight = 0, kBendLeft = 1;

void LoadTwistBend(const TSuspensionGeometryRecord& record, tTwistBend& axle);

void DrawTwistBendPlan(const tTwistBend& axle, tDrawingUnit& unit, platform::Canvas& canvas, int width, int height);
void DrawTwistBendFocus(const tTwistBend& axle, tDrawingUnit& unit, platform::Canvas& canvas, int width, int height);
void DrawTwistBendSide(const tTwistBend& axle, tDrawingUnit& unit, platform::Canvas& canvas, int width, int height);
void DrawTwistBendMagnified(const tTwistBend& axle, tDrawingUnit& unit, platform::Canvas& canvas, int width,
                            int height);

}  // namespace axles
