/*
 * Works out a triangle's angles, the box and scale that frame it in a view, and its copy laid flat
 * in its own frame, and draws it. The functions share no state: the caller takes the frame from
 * EstimateScale and hands it to DrawTriangle. Both must be given the same view, because the
 * frame's spans are already those of one view.
 */
#include "analyses/front/triangle_angles.h"

#include <algorithm>
#include <cmath>

#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/messages.h"

tTriangleAngles ComputeTriangleAngles(const tTriangle& p) {
  tTriangleAngles a;
  for (std::size_t k = 0; k < 3; ++k) {
    // The indices wrap round, so the last pass takes P3 with P1 and P2 as its legs.
    a.At.at(k) = GeoMath::AngleAtVertex(p.at(k), p.at((k + 1) % 3), p.at((k + 2) % 3));
    a.Sum += a.At.at(k);
  }
  return a;
}

// Points (0,0,0), (10,4,0) and (2,8,6) give the centre (5,4,3) and spans, across by up, of 10 by 6
// from the side, 8 by 10 in plan and 8 by 6 from the rear. The default case serves the three-view
// choice too, with the rear spans.
tTriangleFrame EstimateScale(const tTriangle& p, tTriangleView view, int width, int height) {
  tTriangleFrame f;
  f.Min = f.Max = p[0];
  for (const t3Dpoint& q : p) {
    f.Min = {std::min(f.Min.X, q.X), std::min(f.Min.Y, q.Y), std::min(f.Min.Z, q.Z), 0};
    f.Max = {std::max(f.Max.X, q.X), std::max(f.Max.Y, q.Y), std::max(f.Max.Z, q.Z), 0};
  }
  f.Centre = {(f.Min.X + f.Max.X) / 2.0, (f.Min.Y + f.Max.Y) / 2.0, (f.Min.Z + f.Max.Z) / 2.0, 0};
  const double dx = f.Max.X - f.Min.X, dy = f.Max.Y - f.Min.Y, dz = f.Max.Z - f.Min.Z;
  switch (view) {
    case tTriangleView::Side: f.Across = dx, f.Up = dz; break;
    case tTriangleView::Plan: f.Across = dy, f.Up = dx; break;
    default: f.Across = dy, f.Up = dz; break;
  }
  // Three points at one place in the view have no size to fit; the scaler would say so
  // at every paint.
  f.BaseScale = f.Across < 0.001 && f.Up < 0.001 ? 1.0 : ScaleToSpanArea(width, height, f.Across, f.Up);
  return f;
}

// Lays the base along X from the origin and places P3 by its distance along the base and its
// height over it. For P1 (0,0,0), P2 (4,0,0) and P3 (-1,0,3) the dot product gives x = -4 / 4 = -1
// and the cross product h = 12 / 4 = 3, so P3 becomes (-1,3,0).
tTriangle CalculateJigPoints(const tTriangle& original) {
  const auto& [p1, p2, p3] = original;
  const double d12 = GeoMath::PointDistance(p1, p2);
  const double d13 = GeoMath::PointDistance(p1, p3);
  const double d23 = GeoMath::PointDistance(p2, p3);
  // The foot of P3 on P1-P2 by its signed place along the base: negative beyond P1, and
  // right also for a base too short for the general point-to-line routine (which takes
  // the base's middle then) or a foot far beyond P2.
  const t3Dpoint u{p2.X - p1.X, p2.Y - p1.Y, p2.Z - p1.Z, 0}, v{p3.X - p1.X, p3.Y - p1.Y, p3.Z - p1.Z, 0};
  const double x = d12 > 0.0 ? (u.X * v.X + u.Y * v.Y + u.Z * v.Z) / d12 : 0.0;
  const double cx = u.Y * v.Z - u.Z * v.Y, cy = u.Z * v.X - u.X * v.Z, cz = u.X * v.Y - u.Y * v.X;
  // With P1 and P2 at one place there is no base to divide by; P3 then goes straight up Y at its
  // distance from P1, which still keeps all three lengths.
  const double h = d12 > 0.0 ? std::sqrt(cx * cx + cy * cy + cz * cz) / d12 : d13;
  const tTriangle jig{t3Dpoint{0, 0, 0, 0}, t3Dpoint{d12, 0, 0, 0}, t3Dpoint{x, h, 0, 0}};
  // The sides are measured again from the finished points, so the check covers the whole
  // construction and not just the base.
  const double j12 = GeoMath::PointDistance(jig[0], jig[1]);
  const double j13 = GeoMath::PointDistance(jig[0], jig[2]);
  const double j23 = GeoMath::PointDistance(jig[1], jig[2]);
  if (std::abs(j12 - d12) > 0.001 || std::abs(j13 - d13) > 0.001 || std::abs(j23 - d23) > 0.001)
    platform::ShowMessage(platform::Lines({"ERROR in Jig points", "Point 1-2" + R15(j12) + R15(d12),
                                           "Point 1-3" + R15(j13) + R15(d13), "Point 2-3" + R15(j23) + R15(d23),
                                           "GeoAngle3dUnit  CalculateJigPoints"}));
  return jig;
}

void DrawTriangle(const tTriangle& p, const tTriangleFrame& frame, tTriangleView view, double multiple, bool metric,
                  const std::string& fileName, const std::string& position, platform::Canvas& canvas) {
  const int w = canvas.Width(), h = canvas.Height();
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.pen = {platform::colors::Black, 1};
  canvas.Rectangle({0, 0, w, h});
  tDrawingUnit d;
  d.Init(metric);
  tViewLayout layout;
  layout.X0 = frame.Centre.X, layout.Y0 = frame.Centre.Y, layout.Z0 = frame.Centre.Z;
  layout.SpanWidth = frame.Across, layout.SpanHeight = frame.Up;
  layout.ScalePercent = multiple;
  layout.Area = {0, 0, w, h};
  switch (view) {
    case tTriangleView::Rear: layout.Caption = "Rear view", d.SetRearScales(layout, canvas); break;
    case tTriangleView::Side: layout.Caption = "Side view", d.SetSideScales(layout, canvas); break;
    case tTriangleView::Plan: layout.Caption = "Plan view", d.SetPlanScales(layout, canvas); break;
    case tTriangleView::ThreeViews: layout.LeftPercent = 40, d.DefineFourViews(layout, canvas); break;
  }
  const int captionEnd = d.DrawCaptionLeft(position, canvas);
  // The position is drawn first because its end, plus the width of a blank, is handed to the call
  // for the file name.
  d.DrawCaptionRight(fileName, w - 4, canvas, captionEnd + canvas.TextWidth(" "));
  canvas.pen = {platform::colors::Black, 1};
  canvas.brush.style = platform::BrushStyle::Clear;
  for (std::size_t k = 0; k < 3; ++k) {
    d.DrawLine3D(p.at(k), p.at((k + 1) % 3), canvas);
    d.DrawPoint(canvas, p.at(k).X, p.at(k).Y, p.at(k).Z);
  }
  static constexpr platform::Color kColours[] = {{255, 0, 0}, {0, 0, 255}, {0, 255, 0}};
  const platform::Color text = canvas.font.color;
  for (std::size_t k = 0; k < 3; ++k) {
    int px = 0, py = 0;
    // A corner that gets no pixel in the first view goes without its number.
    if (!d.FirstViewPixel(px, py, p.at(k).X, p.at(k).Y, p.at(k).Z)) continue;
    canvas.font.color = kColours[k];
    canvas.TextOut(px + 2, py + 2, std::to_string(k + 1));
  }
  // The caller's font colour is put back, since the numbers changed it on the shared canvas.
  canvas.font.color = text;
}
