#include "views/render_view.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
// A drag turns the model a quarter of a degree a pixel, in whichever direction: a hand
// steers it, and a sweep across a view box turns it a good part of a turn.
constexpr double kTurnPerPixel = 0.25;

// Brings an angle that has reached a whole turn back by one turn.
double OneTurnBack(double angle) { return angle >= 360.0 ? angle - 360.0 : angle; }

// The angle increments scaled to the wanted length; tiny increments are left alone, as
// their direction means nothing.
tViewAngles ScaledTo(tViewAngles d, double length) {
  const double size = std::sqrt(d.Elevation * d.Elevation + d.Rotation * d.Rotation + d.Spin * d.Spin);
  if (size < 0.001) return d;
  const double f = length / size;
  return {d.Rotation * f, d.Elevation * f, d.Spin * f};
}

void AddAngles(tRenderView& view, const tViewAngles& d) {
  view.Elevation += d.Elevation;
  view.Rotation += d.Rotation;
  view.Spin += d.Spin;
}

double PadAngle(platform::CanvasPoint centre, platform::CanvasPoint p) {
  return std::atan2(static_cast<double>(p.y - centre.y), static_cast<double>(p.x - centre.x)) * kDegrees;
}

}  // namespace

tRenderView DefaultRenderView(bool metric) {
  tRenderView view;
  if (metric) {
    view.Scale = 0.031;
    view.Zc = 300.0;
    view.PerspectiveDistance = 2500.0;
  }
  return view;
}

int AngleScrollPosition(double angle, bool reversed) {
  if (!std::isfinite(angle)) return 0;
  const long turned = std::lround(angle) % 360;  // keeps the sign, as the bar's folding expects
  const int position = static_cast<int>(turned <= 180 ? turned : turned - 360);
  return reversed ? -position : position;
}

void ApplyPreset(tRenderView& view, const tRenderPreset& preset, bool metric) {
  view.Elevation = preset.Elevation;
  view.Rotation = preset.Rotation;
  view.Spin = 0.0;
  if (!preset.ResetScaleAndCentre) return;
  const tRenderView start = DefaultRenderView(metric);
  view.Scale = start.Scale;
  view.Xc = start.Xc;
  view.Yc = start.Yc;
  view.Zc = start.Zc;
}

void AnimationStep(tRenderView& view) {
  view.Elevation = OneTurnBack(view.Elevation + 5.0);
  view.Rotation = OneTurnBack(view.Rotation + 1.0);
  view.Spin = OneTurnBack(view.Spin + 0.2);
}

int ScaleDecimals(double scale) {
  const double size = std::fabs(scale);
  return size < 0.0001 ? 6 : size < 0.001 ? 5 : size < 0.01 ? 4 : 3;
}

tPadStep ApplyPadStep(tRenderView& view, t3DsurfaceDraw& store, const tMousePad& pad, std::int32_t zone,
                      platform::CanvasPoint last, platform::CanvasPoint current) {
  tPadStep step;
  const double dx = last.x - current.x;
  const double dy = current.y - last.y;
  switch (zone) {
    case 1: {
      if (dx == 0.0 && dy == 0.0) break;
      store.BuildTranslationMatrix(view.Solid());
      const t3Dpoint d = store.SolveTrans3by3({0.0, dx, dy});
      view.Xc += d.X;
      view.Yc += d.Y;
      view.Zc += d.Z;
      break;
    }
    case 2: {
      if (dx == 0.0 && dy == 0.0) break;
      store.BuildAngleMatrix(view.Solid());
      AddAngles(view, ScaledTo(store.SolveAngle3by3({0.0, dx, dy}), kTurnPerPixel * std::hypot(dx, dy)));
      break;
    }
    case 3: {
      const platform::CanvasPoint centre = pad.SpinCentre();
      step.LastAngle = PadAngle(centre, last);
      step.CurrentAngle = PadAngle(centre, current);
      // Across the left of the centre the measured angle jumps by a turn; the drag did not.
      const double d = std::remainder(step.CurrentAngle - step.LastAngle, 360.0);
      if (d == 0.0) break;
      store.BuildAngleMatrix(view.Solid());
      AddAngles(view, ScaledTo(store.SolveAngle3by3({-d, 0.0, 0.0}), std::fabs(d)));
      break;
    }
    default:
      break;
  }
  return step;
}
