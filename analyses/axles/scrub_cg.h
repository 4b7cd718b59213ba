#pragma once
// The tyres' sideways scrub in the computed position beside the sideways shift of the
// centre of gravity: the static and computed contact points, CG and (for a solid axle
// on a Panhard rod) the rod's ends, a lateral slide of the whole computed picture, and
// the rear view with the scrub texts plain, corrected by the CG shift and after the
// slide. Computed from a copy of the record; nothing is written back. No Qt.

#include <optional>
#include <string>

#include "core/drawing_unit.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

namespace axles {

struct tScrubCG {
  t3Dpoint StaticG, DynamicG, StaticR;
  t3Dpoint StaticRightC, DynamicRightC, StaticLeftC, DynamicLeftC;  // the left one at its true place
  t3Dpoint StaticI, DynamicI, StaticJ, DynamicJ;                    // Panhard rod: chassis I, axle J
  double Roll = 0.0;                                                // degrees
  double CGShift = 0.0;                                             // s: dynamic G.Y - static G.Y
  double ScrubRight = 0.0, ScrubLeft = 0.0;
  double DiameterRight = 0.0, RimRight = 0.0, DiameterLeft = 0.0, RimLeft = 0.0;
  bool Panhard = false;
  // The slide d and the computed points slid by it.
  double Slide = 0.0;
  t3Dpoint SlidG, SlidRightC, SlidLeftC, SlidI, SlidJ;
  std::optional<t3Dpoint> ApparentCentre;  // none when the position has no roll
  t3Dpoint BoxMin, BoxMax;                 // made once at loading; the slide keeps them
  double Multiple = 100.0;
  // Whether the axle closed at the solved position; else NotClosed says so.
  bool Closed = true;
  std::string NotClosed;

  double ShiftRight() const { return ScrubRight - CGShift; }
  double ShiftLeft() const { return ScrubLeft + CGShift; }
  double RodShift() const { return DynamicI.Y - StaticI.Y; }
  double AxleShift() const { return DynamicJ.Y - StaticJ.Y; }
};

// Whether the rear is a solid axle located by a Panhard rod.
bool HasPanhardRod(const TSuspensionGeometryRecord& record);
// Every value from the record, slide 0 and the extents.
void LoadScrubCG(const TSuspensionGeometryRecord& record, tScrubCG& scrub);
// The slid points and the apparent centre for the slide d.
void SlideScrubCG(tScrubCG& scrub, double d);
// A value as the scrub texts write it: no leading blanks, one blank before a value of 0 or more.
std::string SignedScrubText(double value);
// The rear view over the whole box.
void DrawScrubCG(const tScrubCG& scrub, tDrawingUnit& unit, platform::Canvas& canvas, int width, int height);

}  // namespace axles
