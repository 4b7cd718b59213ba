#pragma once
// A link joining the right and the left bell crank at their N points (the data pot's lower
// point on the crank): how far apart the two N points stand at the solved position against
// the design, with both bell-crank systems drawn in a rear view (design thin, solved
// thick), their angles and spring lengths. Reads a copy of the file only.
//
// What cannot be read is not shown as a number: without the member on the crank the link
// distances are -99 ("N/A") and the link is not drawn; without a spring part the spring
// is left out; a solved right rod end on the centre line leaves the drawing without a
// scale, and it says so.

#include <array>
#include <string>

#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

struct tRadicalPoints {
  t3Dpoint P, Q, M, W, U, V, N;
};

struct tRadicalSide {
  tRadicalPoints Design, Present;
  // Whether the side's corner closed: one that did not has no present crank, and its
  // present figures are -99.
  bool Closed = true;
  bool HaveSpring = false;
  // Degrees in the rear view from P to N; lengths; -99 where not read.
  double PresentAngle = -99.0, DesignAngle = -99.0, DesignPN = -99.0;
  double DesignSpring = -99.0, PresentSpring = -99.0;
};

struct tRadicalLink {
  std::array<tRadicalSide, 2> Sides;  // 0 right, 1 left
  std::string FileName;
  bool HaveN = false;  // the data pot's lower point rides on the bell cranks
  double Present = -99.0, Design = -99.0, Difference = -99.0;
  std::string NotClosed;  // what says a corner did not close, once; empty when both did
  int Scale = 100;  // per cent

  // Said, once, when the record has no solved bell cranks and rods to read.
  static bool RefuseUnsolved(const TSuspensionGeometryRecord& g);
  // False without the solved bell cranks and rods.
  bool Load(const TSuspensionGeometryRecord& g);
  void Draw(platform::Canvas& canvas, int width, int height) const;
};
