#pragma once
// An upright as it sits in its fixture, drawn on any canvas: a side view, or a front
// (left upright) or rear view with an optional plan view in the right half, with its
// joints, hub, auxiliary points, the wheel in section, the kingpin line, dimension lines
// and the kingpin, caster and camber values. The drawings read the plot record only and
// end with a thin solid black pen on a white brush.

#include "jigs/jig_plot_records.h"
#include "platform/canvas.h"

struct TSuspensionGeometryRecord;

struct tFixtureView {
  bool Dimensions = false;  // dimension lines (repeated in the plan view)
  bool SideView = false;    // else the front/rear view
  bool BodyKind = false;    // the record holds body points, else jig points
  bool TwoViews = false;    // the front/rear view in the left half, the plan view in the right
  bool Values = false;      // caster, kingpin and camber values and the kingpin distances
  bool Left = false;        // a left upright
  double TirePercent = 0.0;  // of the rim width, the tire's section
  double HubDepth = 0.0;
};
// The two values of the geometry record the fixture needs: its tire section percentage
// and the hub depth of its solid model for the side.
tFixtureView FixtureViewOf(const TSuspensionGeometryRecord& record, bool left);

// Which parts of an assembly are held and which the solve moves (red held, lime free),
// with the camber, half-track and toe-steer targets.
struct tFixtureConstraints {
  bool Legend = false;
  bool UpperFixed = false, LowerFixed = false, TierodFixed = false, CamberFixed = false, HalftrackFixed = false;
  double Camber = 0.0, Halftrack = 0.0, Toesteer = 0.0;
};
// The legend with every part free, until the assembly's settings say otherwise.
inline tFixtureConstraints FreeAssemblyLegend() {
  tFixtureConstraints legend;
  legend.Legend = true;
  return legend;
}

void DrawJigFixtureWithConstraints(const tJigUprightPlotRecord& record, const tFixtureView& view,
                                   const tFixtureConstraints& constraints, int Width, int Height,
                                   platform::Canvas& canvas);
inline void DrawJigFixture(const tJigUprightPlotRecord& record, const tFixtureView& view, int Width, int Height,
                           platform::Canvas& canvas) {
  DrawJigFixtureWithConstraints(record, view, {}, Width, Height, canvas);
}

// The upright jig of a side in its fixture as the assembly holds it: the front/rear view
// of its jig points with the constraint legend. Side 2 draws the left fixture, any other
// side the right one; a side without its fixture draws nothing.
void DrawAssembleFixture(const TSuspensionGeometryRecord& record, int side, int Width, int Height,
                         platform::Canvas& canvas, const tFixtureConstraints& constraints = FreeAssemblyLegend());
