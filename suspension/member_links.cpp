/*
 * Lists the pivot links of an upright or an A-arm into a force problem under fixed numbers,
 * leaving link 6 to the caller, and link 5 too for the upright.
 */
#include "suspension/member_links.h"

#include <string>

#include "suspension/static_equilibrium.h"

void DefineUprightPivotLinks(t3Dforces& forces, const tUprightLinkPoints& p) {
  forces.DefineLink(1, p.A, p.B, "A to B");
  if (p.FiveLink || p.MultiLinkStrut)
    forces.DefineLink(2, p.C, p.SecondLower, "C to P");
  else
    forces.DefineLink(2, p.C, p.B, "C to B");
  if (p.MacPherson) {
    // One unit from E along X, so link 3 has a pure X direction; link 4 reuses it as its third
    // point.
    const t3Dpoint behind{p.E.X - 1.0, p.E.Y, p.E.Z, 0};
    forces.DefineLink(3, behind, p.E, "E-Xaxis");
    forces.DefineLinkByPoints(4, p.E, p.StrutAxis, behind, "E-Yaxis");
    // D and F are not read for a strut.
    return;
  }
  forces.DefineLink(3, p.D, p.E, "D to E");
  if (p.FiveLink)
    forces.DefineLink(4, p.F, p.SecondUpper, "F to Q");
  else
    forces.DefineLink(4, p.F, p.E, "F to E");
}

void DefineArmLinks(t3Dforces& forces, const tArmLinkPoints& arm) {
  const std::string rear(1, arm.RearLetter), joint(1, arm.JointLetter);
  forces.DefineCenter(arm.Joint);
  // Takes numbers 1 to 3, so the rear links start at 4.
  forces.DefineAxisLinks(1, arm.Front, std::string(1, arm.FrontLetter));
  forces.DefineLink(4, arm.Rear, arm.Joint, rear + " to " + joint);
  forces.DefineLinkByPoints(5, arm.Rear, arm.Joint, arm.Front, rear + "-" + joint + " Perp");
}
