#pragma once
// The pixel frame of one fixture drawing and the wheel section drawn in it: shared by
// the fixture's views (jig_drawing_fixture.cpp) and its wheel (jig_drawing_wheel.cpp).

#include <cmath>

#include "geometry/geo_point.h"
#include "jigs/jig_plot_records.h"
#include "platform/canvas.h"

namespace jig_drawing {

// The box's middle, pixels per length unit and the pixel centre of the front/rear and
// side views; the plan view is centred at 3 cx, beside the front/rear view.
struct tFixtureFrame {
  double MidX = 0.0, MidY = 0.0, MidZ = 0.0, Scale = 1.0;
  int cx = 0, cy = 0;
  int Px(double v) const { return static_cast<int>(std::lround(v * Scale)); }
  platform::CanvasPoint Rear(const tGeoPoint& p) const { return {cx + Px(p.Y - MidY), cy - Px(p.Z - MidZ)}; }
  platform::CanvasPoint Plan(const tGeoPoint& p) const { return {3 * cx + Px(p.Y - MidY), cy + Px(p.X - MidX)}; }
  platform::CanvasPoint Side(const tGeoPoint& p) const { return {cx - Px(p.X - MidX), cy - Px(p.Z - MidZ)}; }
};

// The wheel about its ground point Sw, as the front/rear view shows it.
struct tWheelSection {
  tGeoPoint Sw;
  double D = 0.0, W = 0.0, a = 0.0;  // tire diameter, rim width, tire section
  double Offset = 0.0, Spacer = 0.0, HubDepth = 0.0;
  double Camber = 0.0, PlanAngle = 0.0;  // degrees: the front view's turn, the plan copy's
  bool TwoViews = false;
  bool BodyKind = false;
};

// The filled wheel parts, the upright body and the outlines (front/rear view, and the
// plan copy with two views).
void DrawWheelSection(const tFixtureFrame& frame, const tWheelSection& wheel, const tJigUprightPlotRecord& record,
                      platform::Canvas& canvas);

}  // namespace jig_drawing
