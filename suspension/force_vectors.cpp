// The link forces of a solved member as vectors on the vehicle assembly's plot: each
// link's force of problem 1 as an arrow at its point of action along its line.

#include "body/vehicle_assembly.h"
#include "suspension/static_equilibrium.h"

void t3Dforces::DrawForceVectors(t3Dbody& vehicle, int colour, bool showAmount, platform::Canvas& canvas) const {
  // Style -1 writes the amount beside the arrow, 0 draws the arrow alone.
  const std::int32_t style = showAmount ? -1 : 0;
  for (int n = 1; n <= kForceLinks; ++n) {
    const t3DforceLine& link = Links[n][1];
    vehicle.SketchVectors(link.Attach, link.Direct, link.Amount, style, colour, canvas);
  }
}
