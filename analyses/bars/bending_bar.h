#pragma once
// A bending anti-roll bar across the car, its ends joined by rigid links to the two bell
// cranks. The geometry borrows each side's data pot for it: the lower end (64, 164) on
// the crank, the upper end (63, 163) the bar's end. At the solved position each bar end
// is put where a link of its design length holds it (P), the bar's half span is laid
// from its centre M towards P (Q), and the bar's deflection is M's distance from the
// line through the two P. No Qt: the views draw on a platform::Canvas.

#include <string>

#include "core/drawing_unit.h"
#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

namespace bars {

// One side, in true coordinates (the left design points mirrored back).
struct tBendingSide {
  t3Dpoint StaticCrank, StaticBar, DynamicCrank, DynamicBar;
  double StaticLength = 0.0, DynamicLength = 0.0, Difference = 0.0;
  t3Dpoint P, Q;  // the bar end held by a rigid link; the bent bar's end
};

struct tBendingBar {
  tBendingSide Right, Left;
  t3Dpoint M;             // the bar's centre: the middle of the solved bar ends
  double HalfSpan = 0.0;  // half the design distance of the bar ends
  double BarLength = 0.0, VerifyLength = 0.0, VerifySum = 0.0, Deflection = 0.0;
  t3Dpoint Min, Max;      // what the views show
  // False when a link has no length at the solved position or M lies on a point P: the
  // panels are filled, P and Q are not made and nothing is drawn.
  bool Drawable = false;
  std::string Problem;  // why not, said once by the window
};

tBendingBar AnalyseBendingBar(const TSuspensionGeometryRecord& g);

// The rear view (Y across, Z up) and the plan view (Y across, X down) over the canvas,
// at `multiple` per cent of the fitted scale.
void DrawBendingRearView(const tBendingBar& bar, double multiple, tDrawingUnit& unit, platform::Canvas& canvas);
void DrawBendingPlanView(const tBendingBar& bar, double multiple, tDrawingUnit& unit, platform::Canvas& canvas);

}  // namespace bars
