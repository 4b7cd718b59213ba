#pragma once
// How the kinematic roll centre under the centre of gravity moves when the tyre's centre
// of pressure moves away from the solved contact point: for each side the line from the
// shifted contact through the side's front-view instant centre is carried to the centre
// of gravity's lateral place, and its height there is read beside the unshifted one.

#include <array>
#include <string>

#include "core/drawing_unit.h"
#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

struct tRcVariation {
  // [0] right, [1] left: the solved contact point, the front-view instant centre (Y, Z),
  // the arms' solved points, the tyre and the camber.
  struct tSide {
    t3Dpoint Contact, InstantCentre, A, B, D, E;
    t3Dpoint Shift;  // the centre of pressure's offset from the contact
    double Diameter = 0.0, RimWidth = 0.0, Camber = 0.0;
    double CurrentHeight = 0.0, ShiftedHeight = 0.0;
    // Whether the corner closed: one that did not has no solved corner, its figures are
    // -99 and it is not drawn. The centre can be missing (arms parallel in the front
    // view): the heights are -99 then.
    bool Closed = true, CentreFound = true;
    t3Dpoint Shifted() const { return {Contact.X + Shift.X, Contact.Y + Shift.Y, Contact.Z + Shift.Z, 0}; }
  };
  std::array<tSide, 2> Sides;
  std::string NotClosed;  // what says a corner did not close, once; empty when both did
  t3Dpoint CG;  // design position
  double Scale = 100.0;

  // Whether the record holds a solved position to work on; said when it does not.
  static bool RefuseUnsolved(const TSuspensionGeometryRecord& g);
  // The points of the solved position; false without one.
  bool LoadVariationPoints(const TSuspensionGeometryRecord& g);
  // The height under the centre of gravity of the line from P through the side's instant
  // centre; P's own height when P stands straight below the centre.
  double HeightFor(const tSide& side, const t3Dpoint& P) const;
  void ComputeVariation();
  void DrawVariation(platform::Canvas& canvas, int width, int height);
  tDrawingUnit Drawing;
};
