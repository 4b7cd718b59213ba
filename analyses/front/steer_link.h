#pragma once
// A steering link whose inner end is attached to one leg of an A-arm instead of to the
// chassis or the rack: the arm's three points, the link's two, the point on the leg where
// the link is attached and the lengths that result, static and solved.

#include <string>

#include "core/point3d.h"

struct TSuspensionGeometryRecord;
namespace platform {
class Canvas;
}

struct tSteerLink {
  bool Defined = false;  // the file's steer-link type names an arm leg (1, 3, 4 or 6)
  std::string Undefined;  // otherwise what to say
  std::string SideLabel;  // "Right Lower A-arm" ...
  // The arm's forward and rearward inner points and ball joint, the link's inner (T) and
  // outer (S) points and the point on the leg; static ones of the left side mirrored to
  // positive Y, solved ones as solved.
  t3Dpoint Fs, Rs, Js, Ts, Ss, Ps;
  t3Dpoint Fd, Rd, Jd, Td, Sd, Pd;
  double Fraction = 0.0;  // along the leg from the ball joint toward the inner pivot
  double LinkLength = 0.0, ArmLinkLength = 0.0, Offset = 0.0;  // |Ts-Ss|, |Ps-Ss|, |Ts-Ps|
  bool Closed = true;  // the side's corner closed at the last solve
  t3Dpoint BoxMin, BoxMax;  // of the arm and link points, static and solved (not the leg points)
};
tSteerLink ComputeSteerLink(const TSuspensionGeometryRecord& g, bool left);

// The four views titled with the file's description: the static arm and link in black, the
// link from the leg point in lime, the solved arm and link in red.
void DrawSteerLink(const tSteerLink& s, double multiple, bool metric, const std::string& title,
                   platform::Canvas& canvas);
