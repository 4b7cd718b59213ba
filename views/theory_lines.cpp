// Theory lines and indicators of the solid model, and the sketch's pixel stripping.

#include "views/theory_lines.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "core/text_routines.h"
#include "geometry/display_options.h"

namespace {

// Wide while the display options highlight the indicator.
std::int32_t IndicatorWidth(std::string_view keyword) {
  const TGeoDisplayOptionsRecord& options = DisplayOptions.GeoDisplayOptions;
  return UpperCaseText(options.Highlight) == keyword ? options.HighWidth : 1;
}

bool AllNumbers(std::initializer_list<t3Dpoint> points) {
  for (const t3Dpoint& p : points)
    if (!IsFinitePoint(p)) return false;
  return true;
}

}  // namespace

void DefinePartLines(const t3Dpart* part, std::int32_t penWidth, std::int32_t color, t3DsurfaceDraw& store) {
  if (part == nullptr) return;
  for (std::int32_t i = 0; i <= part->GetNumberLines(); ++i) {
    t3Dpoint a, b;
    part->GetLinePoints(i, a.X, a.Y, a.Z, b.X, b.Y, b.Z);
    store.DefineSurfaceLine(penWidth, color, a, b);
  }
}

void CreateSurfaceCamberLabel(const tWheelPoints& wheel, t3DsurfaceDraw& store, std::int32_t color,
                              std::int32_t side, double camber) {
  const t3Dpoint &P = wheel.Contact, &H = wheel.HubCenter;
  if (!AllNumbers({P, H}) || !std::isfinite(camber)) return;
  const double s = side <= kRightWheel ? 1.0 : -1.0;
  const std::int32_t width = IndicatorWidth("CAMBER");
  store.DefineSurfaceLine(width, color, P, {P.X, P.Y, 3.0 * H.Z, 0});
  store.DefineSurfaceLine(width, color, P, {P.X, P.Y + 3.0 * (H.Y - P.Y), 3.0 * H.Z, 0});
  const double radians = camber * std::numbers::pi / 180.0;
  store.DefineSurfaceLine(1, color, P, {P.X, P.Y + s * std::sin(radians) * 2.5 * H.Z, 2.5 * H.Z, 0});
}

void CreateSurfaceToeSteerLabel(const tWheelPoints& wheel, t3DsurfaceDraw& store, std::int32_t color) {
  const t3Dpoint &P = wheel.Contact, &H = wheel.HubCenter, &K = wheel.HubExtension;
  if (!AllNumbers({P, H, K})) return;
  const std::int32_t width = IndicatorWidth("TOESTEER");
  const double ahead = P.X - 2.0 * H.Z;
  store.DefineSurfaceLine(width, color, P, {ahead, P.Y, P.Z, 0});
  // A spin axis without a lateral part (a wheel turned square) has no heading to draw.
  const double lateral = H.Y - K.Y;
  if (std::fabs(lateral) <= 1e-6) return;
  const double m = 2.0 * H.Z / lateral;
  store.DefineSurfaceLine(width, color, P, {ahead, P.Y - m * (K.X - H.X), P.Z, 0});
}

void CreateSurfaceKingpinLabel(const t3Dpart* kingpin, tKingpinView view, t3DsurfaceDraw& store,
                               std::int32_t color, double sidePlaneY, double tireDiameter) {
  if (kingpin == nullptr) return;
  t3Dpoint A, B, G;
  kingpin->GetPointLocation3(0, A);
  kingpin->GetPointLocation3(1, B);
  kingpin->GetPointLocation3(2, G);
  // A level axis never reaches the height it is drawn to.
  const double rise = B.Z - A.Z;
  if (!AllNumbers({A, B, G}) || !std::isfinite(tireDiameter) || std::fabs(rise) <= 1e-6) return;
  const double top = 1.2 * tireDiameter;
  const t3Dpoint T{B.X + (top - B.Z) * (B.X - A.X) / rise, B.Y + (top - B.Z) * (B.Y - A.Y) / rise, top, 0};
  const std::int32_t width = IndicatorWidth("KINGPIN");
  store.DefineSurfaceLine(width, color, G, T);
  if (view == tKingpinView::Front)
    store.DefineSurfaceLine(width, color, {0.0, G.Y, G.Z, 0}, {0.0, T.Y, top, 0});
  else
    store.DefineSurfaceLine(width, color, {G.X, sidePlaneY, G.Z, 0}, {T.X, sidePlaneY, top, 0});
}

void StripCanvasPixels(std::int32_t step, std::int32_t width, std::int32_t height, platform::Canvas& canvas) {
  if (step <= 1 || width < 0 || height < 0) return;
  // Whole rows and columns in white rather than pixel by pixel: a row whose y is not a
  // multiple of the step, and a column likewise, cover exactly the pixels to whiten, in
  // a few hundred fills where single pixels would take a million painter calls.
  const platform::Brush kept = canvas.brush;
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  for (std::int32_t y = 0; y <= height; ++y)
    if (y % step != 0) canvas.FillRect({0, y, width + 1, y + 1});
  for (std::int32_t x = 0; x <= width; ++x)
    if (x % step != 0) canvas.FillRect({x, 0, x + 1, height + 1});
  canvas.brush = kept;
}
