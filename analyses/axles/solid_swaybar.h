#pragma once
// The U-shaped anti-roll bar of a solid rear axle between its design place and its
// computed place: per side the bar's rotation point X (33), blade point Z (35) and
// attach point R (36), and the shadow point X + R - Z that completes their
// parallelogram. The bar system is turned about the axis through the two attach points
// (once from each side), and two bar points of each side are put on arm jigs in four
// ways to give the blade's jig angle. No Qt: messages go through platform::ShowMessage
// and the views are drawn on a platform::Canvas.

#include <array>
#include <string>

#include "analyses/axles/linkage_rotation.h"
#include "core/drawing_unit.h"
#include "geometry/geometry_record.h"
#include "geometry/jig_records.h"
#include "platform/canvas.h"

namespace axles {

struct tBarSide {
  t3Dpoint X, Z, R, Shadow;
};

// One of the two exchanged solves: the moved M and N, the angle folded into -180 to 180,
// the largest distance error, and how far the moved N lies from the other side's
// computed shadow point.
struct tBarSolve {
  t3Dpoint M, N;
  double Angle = kNoValue, Error = kNoValue, Dist = kNoValue;
};

enum class tBarJigOption { Left, Right, LeftX, RightX };

struct tSolidSwaybar {
  tBarSide RightStatic, LeftStatic, RightDynamic, LeftDynamic;
  t3Dpoint MidStatic, MidDynamic;
  double BarAngleRight = kNoValue, BarAngleLeft = kNoValue;  // the last computation's blade turns
  tBarSolve Right, Left;
  t3Dpoint BoxMin, BoxMax;
  // The jigs' four points on the jig: bar one, blade one, bar two, blade two.
  std::array<t3Dpoint, 4> JigStatic{}, JigDynamic{};
  std::string JigResult;
  double JigAngle = kNoValue;  // the blade's turn on the jig, degrees
  double Scale = 100.0;
};

// An angle in degrees brought into (-180, 180].
double NormalizeAngle180(double angle);

// The points of both sides, their mid-points and the box that the views show.
void LoadBarPoints(const TSuspensionGeometryRecord& record, tSolidSwaybar& bar);
// The two solves; returns the three result texts (right, left, shadow points).
std::array<std::string, 3> SolveBar(tSolidSwaybar& bar);
// Both jigs placed for the option, their points and the blade's jig angle; false, with
// a message and the jigs as they were, for an option out of range.
bool ShowJigOption(tSolidSwaybar& bar, int option, bool metric, tJigAarmData& staticJig, tJigAarmData& dynamicJig);

enum class tBarView { Plan, Rear, Side };
void DrawBarView(const tSolidSwaybar& bar, tBarView view, tDrawingUnit& unit, platform::Canvas& canvas, int width,
                 int height);

}  // namespace axles
