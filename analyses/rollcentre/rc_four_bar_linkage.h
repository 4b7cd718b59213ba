#pragma once
// The A-arms of one corner as a planar four-bar linkage in the rear view, at the design
// and at the solved position, with its two poles: the instant centre H (where the arms
// cross) and the pole V (where the chassis link and the upright link cross). The solved
// linkage can be drawn shifted so that a chosen point sits on its design place (Match)
// and turned about it so that a second point points at its design place (Aim), which
// shows what each link did. Reads a copy of the file only.
//
// A pole whose lines do not cross is not found: it reads "N/A" and nothing is drawn from it.

#include <string>
#include <vector>

#include "core/drawing_unit.h"
#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

// A* and D* are the inner pivot axes where they pass the plane X = 0; RC is the point the
// dialog takes for the roll centre (chassis clearance point 1).
struct tFourBarPoints {
  t3Dpoint A, B, D, E, S, T, N, RC, H, V;
  bool HFound = false, VFound = false;
};

// The points Match and Aim offer, after "None" (item 0).
inline constexpr const char* kFourBarItems[] = {"None",         "A Lower Inner", "B Lower BJ", "D Upper Inner",
                                                "E Upper BJ",   "S Steer Out",   "T Steer In", "N Contact",
                                                "H Ins Center", "V Ins center"};

struct tFourBarLinkage {
  tFourBarPoints Design, Solved, Shifted;
  double Diameter = 0.0, RimWidth = 0.0;
  bool RightSide = true;
  // Drawing: the model point at the box centre, the span across at 100 %, the scale.
  double Ydraw = 0.0, Zdraw = 12.0, Span = 150.0, Scale = 100.0;
  // The solved linkage's shift and its turn (degrees) about the centre.
  double Ydyn = 0.0, Zdyn = 0.0, CentreY = 0.0, CentreZ = 0.0, Angle = 0.0;
  bool Rotate = false;
  // Where the line from the solved H through S passes T's lateral place, and the height at
  // the centre line of the line from the solved contact through H; -99 when not found.
  double Tproject = -99.0, RollCen = -99.0;
  bool Computed = false;
  // The side's corner closed at the solved position; else its solved points are the mark
  // and NotClosed says where it did not close.
  bool Closed = true;
  std::string NotClosed;
  tDrawingUnit Drawing;

  // Both positions of the chosen side.
  void ComputeFourBar(const TSuspensionGeometryRecord& g);
  // A solved point shifted back by the offsets, then turned about the centre.
  t3Dpoint ShiftSolved(const t3Dpoint& P) const;
  // The shifted copies, Tproject and Roll Cen.
  void ShiftAll();
  // Match item n (0 none): the offsets that put the solved point on its design place,
  // which also becomes the centre of the turn.
  void Match(int item);
  // The turn (degrees) about the centre that carries the shifted point onto the line from
  // the centre to its design place; 0 for a point on the centre.
  double AimAngle(const t3Dpoint& design, const t3Dpoint& shifted) const;
  // Aim item n (0 none): the turn for that point, switched on; none turns nothing.
  void Aim(int item);
  static const t3Dpoint& Pick(const tFourBarPoints& p, int item);
  void DrawFourBar(platform::Canvas& canvas, int width, int height);
  // Lays groups of lines down the box and on across it in columns; what finds no room in
  // the box is left out whole.
  static void DrawListing(platform::Canvas& canvas, const std::vector<std::vector<std::string>>& groups, int width,
                          int height);
};
