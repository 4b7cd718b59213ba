// Lines of the drawing unit: clipped to one box or drawn in every active view, links
// drawn as bars, and filled shapes that are drawn only when they lie wholly in a box.

#include <array>
#include <cmath>

#include "core/drawing_unit.h"
#include "core/geometry_math.h"

using platform::CanvasPoint;
using tView = tDrawingUnit::tView;

namespace {

t3Dpoint Minus(const t3Dpoint& P, const t3Dpoint& Q) { return {P.X - Q.X, P.Y - Q.Y, P.Z - Q.Z}; }

}  // namespace

// A point with a coordinate that is not a number drops the line here, before it can reach the
// pixel mapping. The clipping below works in pixels relative to the view's box, so the box origin
// is subtracted first and added back only when drawing.
void tDrawingUnit::DrawViewLine(tView view, const t3Dpoint& P1, const t3Dpoint& P2, platform::Canvas& canvas) const {
  if (!IsNumberPoint(P1) || !IsNumberPoint(P2)) return;
  const tViewBox& box = Box(view);
  // An end beyond the valid range is reported and drawn from the canvas corner.
  const auto boxPixel = [&](const t3Dpoint& P) {
    // The Mag view skips the range check because the test short-circuits, so its points are mapped
    // whatever their size.
    const bool valid = view == tView::Mag || VerifyValidPoint(P.X, P.Y, P.Z);
    const CanvasPoint pixel = valid ? MapPoint(view, P).Pixel : CanvasPoint{0, 0};
    // With a box at Left 400, Top 300, canvas pixel (450, 320) becomes (50, 20), while the canvas
    // corner used for an invalid end becomes (-400, -300), which is outside and so sends the line
    // to clipping.
    return CanvasPoint{pixel.x - box.Left, pixel.y - box.Top};
  };
  CanvasPoint from = boxPixel(P1), to = boxPixel(P2);
  // Both borders count as inside: x may equal Width and y may equal Height.
  const auto inside = [&](CanvasPoint p) { return p.x >= 0 && p.x <= box.Width && p.y >= 0 && p.y <= box.Height; };
  if (!inside(from) || !inside(to)) {
    bool clipped = false;
    // Plan and Mag try the one-edge clip on all edges and Rear on its side edges only; Side has no
    // such attempt and goes straight to the general clip.
    if (view == tView::Plan || view == tView::Mag) clipped = ClipAtOneEdge(from, to, box.Width, box.Height, tEdgeRule::AllEdges);
    else if (view == tView::Rear) clipped = ClipAtOneEdge(from, to, box.Width, box.Height, tEdgeRule::SideEdgesOnly);
    // The general clip runs only when the first attempt did not settle the line. If it fails too,
    // nothing is drawn.
    if (!clipped && !ClipLineToBox(from, to, box.Width, box.Height, from, to)) return;
  }
  canvas.MoveTo(box.Left + from.x, box.Top + from.y);
  canvas.LineTo(box.Left + to.x, box.Top + to.y);
}

// Like the Rear, Side and Mag versions below, this draws without asking whether the view is on;
// only DrawLine3D makes that test.
void tDrawingUnit::DrawPlanLine(platform::Canvas& canvas, double X1, double Y1, double Z1, double X2, double Y2,
                                double Z2) const {
  DrawViewLine(tView::Plan, {X1, Y1, Z1}, {X2, Y2, Z2}, canvas);
}

void tDrawingUnit::DrawRearLine(platform::Canvas& canvas, double X1, double Y1, double Z1, double X2, double Y2,
                                double Z2) const {
  DrawViewLine(tView::Rear, {X1, Y1, Z1}, {X2, Y2, Z2}, canvas);
}

void tDrawingUnit::DrawSideLine(platform::Canvas& canvas, double X1, double Y1, double Z1, double X2, double Y2,
                                double Z2) const {
  DrawViewLine(tView::Side, {X1, Y1, Z1}, {X2, Y2, Z2}, canvas);
}

void tDrawingUnit::DrawMagLine(platform::Canvas& canvas, double X1, double Y1, double Z1, double X2, double Y2,
                               double Z2) const {
  DrawViewLine(tView::Mag, {X1, Y1, Z1}, {X2, Y2, Z2}, canvas);
}

void tDrawingUnit::DrawLineXYZ(platform::Canvas& canvas, double X1, double Y1, double Z1, double X2, double Y2,
                               double Z2) const {
  DrawLine3D({X1, Y1, Z1}, {X2, Y2, Z2}, canvas);
}

// The line is mapped and clipped separately for each view, so one that misses the box of one view
// can still appear in another.
void tDrawingUnit::DrawLine3D(const t3Dpoint& P1, const t3Dpoint& P2, platform::Canvas& canvas) const {
  for (tView view : kMainViews)
    if (IsOn(view)) DrawViewLine(view, P1, P2, canvas);
}

// Shifts both ends so that Origin becomes the zero point: with P1.X = 120 and Origin.X = 100 the
// line starts at X = 20.
void tDrawingUnit::DrawLineRelative(const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& Origin,
                                    platform::Canvas& canvas) const {
  DrawLine3D(Minus(P1, Origin), Minus(P2, Origin), canvas);
}

void tDrawingUnit::DrawMagLinePoints(const t3Dpoint& P1, const t3Dpoint& P2, platform::Canvas& canvas) const {
  DrawViewLine(tView::Mag, P1, P2, canvas);
}

// Draws Length along the line from P1 with the caller's pen, then marks the difference from the
// real distance. For points 10 apart, Length 7 puts Q at 0.7 of the way and draws Q to P2 in
// FarColor; Length 12 puts Q 2 beyond P2 and draws that excess in OverColor. Differences within
// 0.001 get no mark.
void tDrawingUnit::DrawLineWidth(const t3Dpoint& P1, const t3Dpoint& P2, double Length, int Width,
                                 platform::Color FarColor, platform::Color OverColor, platform::Canvas& canvas) const {
  const double d = GeoMath::PointDistance(P1, P2);
  // Guards the division by d below. Written as a negation, it also catches a distance that is not
  // a number.
  if (!(d > 0.001)) {
    DrawLine3D(P1, P2, canvas);
    return;
  }
  const double s = Length / d;
  const t3Dpoint Q{P1.X + s * (P2.X - P1.X), P1.Y + s * (P2.Y - P1.Y), P1.Z + s * (P2.Z - P1.Z)};
  DrawLine3D(P1, Q, canvas);
  // A copy, so that the caller's colour and width can be put back after the marked part.
  const platform::Pen pen = canvas.pen;
  if (d > Length + 0.001) {
    canvas.pen.color = FarColor;
    canvas.pen.width = Width;
    DrawLine3D(Q, P2, canvas);
  } else if (d < Length - 0.001) {
    canvas.pen.color = OverColor;
    canvas.pen.width = Width;
    DrawLine3D(P2, Q, canvas);
  }
  canvas.pen.color = pen.color;
  canvas.pen.width = pen.width;
}

// Only the rear view shows the width; plan and side get a plain line. With the rear view off, the
// round ends are skipped as well.
void tDrawingUnit::DrawWideLine(tRoundEnds ends, const t3Dpoint& P1, const t3Dpoint& P2, double HalfWidth,
                                platform::Canvas& canvas) const {
  if (PlanOn) DrawViewLine(tView::Plan, P1, P2, canvas);
  if (SideOn) DrawViewLine(tView::Side, P1, P2, canvas);
  if (!RearOn || !IsNumberPoint(P1) || !IsNumberPoint(P2)) return;
  DrawViewLine(tView::Rear, P1, P2, canvas);
  const double theta = AngleOfVector(P2.Z - P1.Z, P2.Y - P1.Y);
  const double a = HalfWidth * std::sin(theta), b = -HalfWidth * std::cos(theta);
  // The corners differ from the ends by HalfWidth within the Y-Z plane, X unchanged. They run
  // around the outline, both at P1 and then both at P2 starting from the same side, so the edges
  // do not cross.
  const std::array<t3Dpoint, 4> corners{{{P1.X, P1.Y + a, P1.Z + b},
                                         {P1.X, P1.Y - a, P1.Z - b},
                                         {P2.X, P2.Y - a, P2.Z - b},
                                         {P2.X, P2.Y + a, P2.Z + b}}};
  std::array<CanvasPoint, 4> pixels{};
  bool allInside = true;
  CanvasPoint previous{0, 0};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const t3Dpoint& C = corners[i];
    // A corner that fails the range check is never mapped: it takes the previous pixel as a filler
    // and counts as outside, which prevents the fill.
    tBoxPixel mapped{previous, false};
    if (VerifyValidPoint(C.X, C.Y, C.Z)) mapped = MapPoint(tView::Rear, C);
    pixels[i] = previous = mapped.Pixel;
    allInside = allInside && mapped.Inside;
  }
  // A bar reaching out of the box would paint over the neighbouring view.
  if (allInside) canvas.Polygon(pixels);
  if (ends.Start) DrawPointCircle(P1, ' ', HalfWidth, canvas);
  if (ends.End) DrawPointCircle(P2, ' ', HalfWidth, canvas);
}

// Draws in one view at most: the first main view that is on decides. If a corner lies outside that
// view's box, nothing is drawn and later views are not tried. After drawing, the pen stays black
// with width 1 and the brush keeps the bar's colour.
void tDrawingUnit::DrawBarBetweenPoints(const t3Dpoint& P1, const t3Dpoint& P2, double From, double To,
                                        double HalfWidth, platform::Color color, platform::Canvas& canvas) const {
  // The order From, To on one side and To, From on the other follows the outline; swapping the
  // last two would give a crossed shape.
  const std::array<t3Dpoint, 4> corners{PointBesideLine(P1, P2, From, 90, HalfWidth),
                                        PointBesideLine(P1, P2, To, 90, HalfWidth),
                                        PointBesideLine(P1, P2, To, -90, HalfWidth),
                                        PointBesideLine(P1, P2, From, -90, HalfWidth)};
  for (tView view : kMainViews) {
    if (!IsOn(view)) continue;
    std::array<CanvasPoint, 4> pixels{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const tBoxPixel mapped = MapPoint(view, corners[i]);
      if (!mapped.Inside) return;
      pixels[i] = mapped.Pixel;
    }
    canvas.pen.width = 1;
    canvas.pen.color = platform::colors::Black;
    canvas.brush.color = color;
    canvas.Polygon(pixels);
    return;
  }
}

// All four corners are mapped before the canvas is touched, so a quad with a corner outside leaves
// pen and brush as they were. The corners must come in outline order.
void tDrawingUnit::FillQuad(tView view, platform::Color color, platform::Canvas& canvas, const t3Dpoint& P1,
                            const t3Dpoint& P2, const t3Dpoint& P3, const t3Dpoint& P4) const {
  std::array<CanvasPoint, 4> pixels{};
  const std::array<const t3Dpoint*, 4> corners{&P1, &P2, &P3, &P4};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const tBoxPixel mapped = MapPoint(view, *corners[i]);
    if (!mapped.Inside) return;
    pixels[i] = mapped.Pixel;
  }
  canvas.brush.color = color;
  // The outline takes the fill colour so that no border shows. Afterwards the pen is set to black,
  // not to its earlier colour, and the brush keeps the fill colour.
  canvas.pen.color = color;
  canvas.Polygon(pixels);
  canvas.pen.color = platform::colors::Black;
}

void tDrawingUnit::FillPlanQuad(platform::Color color, platform::Canvas& canvas, const t3Dpoint& P1,
                                const t3Dpoint& P2, const t3Dpoint& P3, const t3Dpoint& P4) const {
  FillQuad(tView::Plan, color, canvas, P1, P2, P3, P4);
}

void tDrawingUnit::FillRearQuad(platform::Color color, platform::Canvas& canvas, const t3Dpoint& P1,
                                const t3Dpoint& P2, const t3Dpoint& P3, const t3Dpoint& P4) const {
  FillQuad(tView::Rear, color, canvas, P1, P2, P3, P4);
}

void tDrawingUnit::FillSideQuad(platform::Color color, platform::Canvas& canvas, const t3Dpoint& P1,
                                const t3Dpoint& P2, const t3Dpoint& P3, const t3Dpoint& P4) const {
  FillQuad(tView::Side, color, canvas, P1, P2, P3, P4);
}
