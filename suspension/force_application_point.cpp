/*
 * Turns the moments of the force-based roll centre into a height and a side-view value, adjusts
 * their signs for the chosen units, and stores them for display. A base pass must come first on
 * the same sketch, because its height is what later passes measure their rate against.
 */
#include "suspension/force_application_point.h"

#include "body/rigid_part.h"
#include "core/program_options.h"
#include "geometry/display_options.h"
#include "suspension/corner_reporting.h"

namespace {
constexpr int kBaseHeight = 5;
constexpr double kLoad = 1000.0;  // the lateral load the force-based roll centre applies
}  // namespace

double GetForceApplicationPoint(tVehicleSuspension& corner, const tForceApplicationInput& input) {
  const t3Dpoint& P = corner.ContactPoint;
  const t3Dpoint& G = corner.WorkPointGravity;
  const bool sae = DisplayOptions.ShowForces_SAEunits;
  // A moment of -3500 gives a height of 3.5.
  double height = -input.Moment / kLoad;
  // The factor follows the sign of P.Y so both sides agree: height 3 at 30 from G gives 300 / 30 =
  // 10 on the right and -300 / -30 = 10 on the left.
  const double percent = MarkedRatio(height * (P.Y >= 0.0 ? 100.0 : -100.0), P.Y - G.Y);
  double side = input.SideMoment / kLoad;
  if (sae) side = -side;
  // For an unsteered suspension this cancels the change of sign made just above for the side
  // value, so the height alone ends up negated.
  if (input.NoSteering && sae) {
    height = -height;
    side = -side;
  }
  if (corner.BasePass && input.Sketch != nullptr) input.Sketch->StoreBaseValue(kBaseHeight, height);
  // A base pass stores no result and no display value.
  if (corner.BasePass) return Marked(height);
  // Without a sketch there is no base height, so the rate is shown as 0.
  const double rate = input.Sketch != nullptr ? RateAgainst(corner, height, input.Sketch->GetBaseValue(kBaseHeight))
                                              : 0.0;

  StoreResult(corner, tCornerSlot::ForceApplicationHeight, height);
  const bool percentLinks = ProgramOptions.FAP2pct == 1;
  StoreDisplayValue(corner, "F.A.P.", 2, {0, 25, 20}, height, percentLinks ? percent : rate, 0);
  StoreDisplayValue(corner, "FAP-SV", 2, {0, 50, 20}, side,
                    percentLinks ? MarkedRatio(side * -100.0, P.X - G.X) : 0.02 * side, 0);
  return Marked(height);
}
