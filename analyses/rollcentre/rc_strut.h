#pragma once
// The strut of one corner at the design and at the last solved position, in a rear and a
// side view: the upper chassis point E and the lower strut-axis point G with the strut
// length at both, and the design E carried rigidly with the solved upright (the upper
// extension E'). The distance from E' to the solved G and the point of the solved strut
// axis at the height of E' check whether the strut axis stayed fixed in the upright. A car
// without struts shows its upper A-arm instead and has no strut values. Reads a copy.

#include "core/drawing_unit.h"
#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

struct tStrutPoints {
  t3Dpoint A, B, C, D, E, F, G, H, K, U, V, N;
  t3Dpoint RimInner, RimOuter;
};

struct tStrutAnalysis {
  tStrutPoints Design, Solved;  // the design points where they stand (a left one mirrored)
  t3Dpoint Contact;             // the solved contact
  t3Dpoint Extension;           // E'
  double StaticLength = 0.0, DynamicLength = 0.0, ProjectedLength = 0.0;
  double VerifyX = -99.0, VerifyY = -99.0;  // -99 without struts or on a level strut axis
  double Diameter = 0.0, RimWidth = 0.0, CamberSetting = 0.0, SolvedCamber = 0.0;
  bool LeftSide = false, MacPherson = false, Spring = false;
  // Whether the side's corner closed; one that did not has only its design strut, and
  // its solved figures are -99.
  bool Closed = true;
  double Scale = 100.0;
  t3Dpoint Min, Max;  // everything drawn
  tDrawingUnit Rear, Side;

  // Said, once, when the record has no solved upright to carry E with.
  static bool RefuseUnsolved(const TSuspensionGeometryRecord& g);
  // The chosen side's points and values; false without the solved upright.
  bool ComputeStrut(const TSuspensionGeometryRecord& g);
  // The first call sets the bounds to the point, later ones widen them.
  void ExtendBounds(const t3Dpoint& P, bool first);
  void DrawStrutRear(platform::Canvas& canvas, int width, int height);
  void DrawStrutSide(platform::Canvas& canvas, int width, int height);

private:
  // The cleared box, the view fitted to the bounds and the two captions.
  void StartView(platform::Canvas& canvas, int width, int height, bool side);
  void DrawMembers(platform::Canvas& canvas, bool side) const;
};
