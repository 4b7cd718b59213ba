// The picture of the bell-crank axis analysis: the crank in the turned view twice, the
// main view in the lower two thirds and the view from above in the upper part, with the
// design and (on request) the solved crank, the axis triads and the diagnostics.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "analyses/bellcrank/bell_crank_axis.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/label_places.h"
#include "platform/messages.h"

namespace {

using platform::Canvas;
using platform::Color;
using platform::PenStyle;

constexpr Color kRed{255, 0, 0}, kMaroon{128, 0, 0}, kGreen{0, 128, 0}, kLime{0, 255, 0};

// Lowers a point by r in model Z and keeps its ID; used to take the ride out of the solved points.
t3Dpoint Lowered(const t3Dpoint& p, double r) { return {p.X, p.Y, p.Z - r, p.ID}; }

std::string Pixels(const tViewPlace& v) {
  return std::to_string(v.PixA) + " " + std::to_string(v.PixB) + " " + std::to_string(v.PixC);
}

}  // namespace

// Paints in layers, later strokes over earlier ones: grid and triads, axis, rod side, spring side,
// then the diagnostics. Both views share a point's column PixA; PixB is its row in the main view
// and PixC its row in the upper one.
void tBellCrankAxis::DrawAxisView(Canvas& canvas) const {
  const tAxisView& v = View;
  const int W = v.Width, H = v.Height, cx = v.Cx(), cy = v.CyMain();
  const double k = v.PixelsPerUnit();
  const auto at = [&](const t3Dpoint& p) { return v.GetPixelLocation(p); };
  const auto setPen = [&](Color color, int width, PenStyle style = PenStyle::Solid) {
    canvas.pen.color = color, canvas.pen.width = width, canvas.pen.style = style;
  };
  // A segment in both views.
  const auto segment = [&](const t3Dpoint& a, const t3Dpoint& b) {
    const tViewPlace pa = at(a), pb = at(b);
    canvas.MoveTo(pa.PixA, pa.PixB);
    canvas.LineTo(pb.PixA, pb.PixB);
    canvas.MoveTo(pa.PixA, pa.PixC);
    canvas.LineTo(pb.PixA, pb.PixC);
  };
  // A point's name beside it, above it in the upper half; names of points that fall on one
  // place stand side by side, and a point off the picture has no name.
  platform::LabelPlaces names;
  const auto label = [&](int column, int row, const std::string& text) {
    if (column < 0 || column > W || row < 0 || row > H) return;
    const int wide = canvas.TextWidth(text), high = canvas.TextHeight(text);
    // The inner max keeps the upper bound from going below 0 when a text is wider or higher than
    // the picture, since std::clamp needs its bounds in order.
    const int x = std::clamp(column + 2, 0, std::max(0, W - wide)),
              y = std::clamp(row < cy ? row - high : row, 0, std::max(0, H - high));
    names.TextOut(canvas, x, y, text);
  };
  const auto labels = [&](const t3Dpoint& p, const std::string& text) {
    const tViewPlace pp = at(p);
    label(pp.PixA, pp.PixB, text);
    label(pp.PixA, pp.PixC, text);
  };
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, W, H});
  setPen(platform::colors::Black, 1, PenStyle::Dot);
  canvas.MoveTo(0, cy), canvas.LineTo(W, cy);
  canvas.MoveTo(cx, 0), canvas.LineTo(cx, H);
  // The grid step is the largest listed power of ten smaller than the height of the picture in
  // model units, or one unit if none is. With H 600 and 2 pixels per unit the height is 300 units,
  // so the step is 100 units or 200 pixels.
  double g = k;
  if (k > 0.0) {
    for (const double step : {10000.0, 1000.0, 100.0, 10.0})
      if (H / k > step) {
        g = step * k;
        break;
      }
  }
  const int n = ViewPixel(g);
  // A view without scale gives a step of 0 pixels; the test skips the grid and with it the
  // divisions by n.
  if (n > 0) {
    // Lines are counted outwards from the centre, so one falls on the centre line itself: W 800
    // and n 200 give i from -4 to 4.
    for (int i = -(W / n); i <= W / n; ++i) canvas.MoveTo(cx - i * n, 0), canvas.LineTo(cx - i * n, H);
    for (int i = -(H / n); i <= H / n; ++i) canvas.MoveTo(0, cy - i * n), canvas.LineTo(W, cy - i * n);
  }
  setPen(platform::colors::Black, 1);
  if (ShowText) {
    const tViewPlace up = at(v.GetReversal(0, 0, 1));
    canvas.TextOut(500, 2, std::to_string(up.PixA) + " " + std::to_string(up.PixB));
    const char* on[] = {"ON  Spin, Rotate, Elevat", "Spin does NOT work properly",
                        "Up/Down=Elevation works; Left/Right does NOT"};
    const char* off[] = {"OFF  Rotate, Elevat, Spin", "Spin works properly", "Up/Down and Left/Right work properly"};
    for (int i = 0; i < 3; ++i) canvas.TextOut(500, 22 + 20 * i, v.AlternateRotation ? on[i] : off[i]);
  }
  DrawAxisTriad(canvas, false);
  DrawAxisTriad(canvas, true);
  const tCrankPoints& s = Static;
  setPen(platform::colors::Black, 3);
  segment(s.P, s.Q);
  setPen(platform::colors::Black, 1);
  // Drawn thin over the thick design axis in the same colour, so it stands out only where the two
  // differ.
  segment(FirstP, FirstQ);
  if (ShowIntersections) {
    // These connecting lines use PixB alone and so appear in the main view and not in the upper
    // one.
    for (const auto& [a, b] : {std::pair{s.P, ProjectedP}, std::pair{s.Q, ProjectedQ}}) {
      canvas.MoveTo(at(a).PixA, at(a).PixB);
      canvas.LineTo(at(b).PixA, at(b).PixB);
    }
  }
  {
    const tViewPlace p = at(s.P), q = at(s.Q);
    // P and Q can fall on one pixel in one view and stay apart in the other, so each view decides
    // for itself between a joint name and two separate ones.
    const bool sameMain = p.PixA == q.PixA && p.PixB == q.PixB, sameUpper = p.PixA == q.PixA && p.PixC == q.PixC;
    label(p.PixA, p.PixB, sameMain ? "P=Q" : "P");
    if (!sameMain) label(q.PixA, q.PixB, "Q");
    label(p.PixA, p.PixC, sameUpper ? "P=Q" : "P");
    if (!sameUpper) label(q.PixA, q.PixC, "Q");
  }
  // The ride is subtracted from the solved points alone, so that with RideAdjust on the solved
  // crank can be compared with the design crank without the ride change between them.
  const double r = RideAdjust ? Record.Current_Ride : 0.0;
  const tCrankPoints& c = Current;
  if (ShowDynamic) segment(Lowered(c.P, r), Lowered(c.Q, r));
  // A member level in the screen plane gets a dashed line across the box in both views.
  const auto member = [&](const t3Dpoint& a, const t3Dpoint& b, Color colour) {
    const tViewPlace pa = at(a), pb = at(b);
    // The comparison is in whole pixels, so a member that is very slightly off level still gets
    // the dashed lines.
    if (pa.PixB == pb.PixB && pa.PixC == pb.PixC) {
      setPen(colour, 1, PenStyle::Dash);
      canvas.MoveTo(0, pa.PixB), canvas.LineTo(W, pa.PixB);
      canvas.MoveTo(0, pa.PixC), canvas.LineTo(W, pa.PixC);
    }
    // Also returns the pen to solid through the default style; otherwise the member would be drawn
    // dashed after its guide lines.
    setPen(colour, 5);
    segment(a, b);
  };
  // The member is drawn thicker than the two crank arms that join its end to P and Q, and the
  // solved position repeats both in a darker red.
  member(s.W, s.M, kRed);
  labels(s.W, "W"), labels(s.M, "M");
  setPen(kRed, 2);
  segment(s.M, s.P), segment(s.M, s.Q);
  if (ShowDynamic) {
    setPen(kMaroon, 3);
    segment(Lowered(c.W, r), Lowered(c.M, r));
    setPen(kMaroon, 2);
    segment(Lowered(c.M, r), Lowered(c.P, r)), segment(Lowered(c.M, r), Lowered(c.Q, r));
  }
  // The spring side follows the same pattern as the rod side, with V as the point on the crank and
  // lime for the solved position.
  member(s.U, s.V, kGreen);
  labels(s.U, "U"), labels(s.V, "V");
  setPen(kGreen, 2);
  segment(s.V, s.P), segment(s.V, s.Q);
  if (ShowDynamic) {
    setPen(kLime, 3);
    segment(Lowered(c.U, r), Lowered(c.V, r));
    setPen(kLime, 2);
    segment(Lowered(c.V, r), Lowered(c.P, r)), segment(Lowered(c.V, r), Lowered(c.Q, r));
  }
  setPen(platform::colors::Black, 1);
  if (ShowIntersections) {
    // Unlike segment, this draws in the main view only.
    const auto line = [&](const t3Dpoint& a, const t3Dpoint& b) {
      canvas.MoveTo(at(a).PixA, at(a).PixB);
      canvas.LineTo(at(b).PixA, at(b).PixB);
    };
    line(s.M, PlanePoint), line(s.V, PlanePoint);
    label(at(PlanePoint).PixA, at(PlanePoint).PixB, "I");
    line(RodClosest, SpringClosest), line(s.M, RodClosest), line(s.V, SpringClosest);
  }
  // The cross uses the stored pixel of the click and not the converted points, so it stays at that
  // place on the canvas when the view is turned.
  if (MouseSet) {
    setPen(platform::colors::Black, 3);
    canvas.MoveTo(MouseX - 5, MouseY - 5), canvas.LineTo(MouseX + 5, MouseY + 5);
    canvas.MoveTo(MouseX - 5, MouseY + 5), canvas.LineTo(MouseX + 5, MouseY - 5);
    setPen(platform::colors::Black, 1);
  }
  const auto& d = Derivative;
  // Derivative is read as three pairs, across and up, drawn at 1000 pixels per unit from one
  // common start. The second value is subtracted because canvas rows grow downwards: a pair of
  // 0.02 and 0.05 ends 20 pixels right of the start and 50 above it.
  for (int i = 0; i < 3; ++i) {
    canvas.MoveTo(W - 200, 100);
    canvas.LineTo(W - 200 + ViewPixel(1000 * d[2 * i]), 100 - ViewPixel(1000 * d[2 * i + 1]));
  }
  // Everything from here on is figures; the drawing itself is already complete without them.
  if (!ShowText) return;
  canvas.TextOut(W - 200, 102,
                 "Deriv " + std::to_string(ViewPixel(1000 * d[0])) + " " + std::to_string(ViewPixel(1000 * d[1])));
  const t3Dpoint& m = v.Center;
  // One unit along view X from the centre, in model coordinates: the same step that
  // AlignAxisWithView uses to find its direction.
  const t3Dpoint aim = v.GetReversal(m.X + 1, m.Y, m.Z);
  const tViewPlace aimAt = at(aim), p = at(s.P), vv = at(s.V), mm = at(s.M);
  // Screen angles from straight up towards the right.
  const auto screenAngle = [&](const tViewPlace& o) {
    // The row difference is taken as P minus the other point, so that up on the screen counts as
    // positive.
    return ViewPixel(GeoMath::AngleOfVector(o.PixA - p.PixA, p.PixB - o.PixB) * 180.0 / std::numbers::pi);
  };
  const int a1 = screenAngle(vv), a2 = screenAngle(mm);
  // Each entry pairs a canvas row with its text. The captions at the end fix the order in which
  // Distances must be filled: P-Q, P-V, P-U, P-M, P-W, V-M. The M-V angle is the P-V angle less
  // the P-M angle, so it is negative when M has the larger one.
  const std::pair<int, std::string> rows[] = {
      {100, "Center" + VectorToText10(m)},
      {120, "Aim  " + VectorToText10(aim)},
      {140, "Aim " + R10(aimAt.Y) + R10(aimAt.Z)},
      {160, "Pix " + std::to_string(aimAt.PixA) + " " + std::to_string(aimAt.PixB)},
      {190, "P " + Pixels(p)},
      {210, "Q " + Pixels(at(s.Q))},
      {230, "V " + Pixels(vv)},
      {250, "U " + Pixels(at(s.U))},
      {270, "M " + Pixels(mm)},
      {290, "W " + Pixels(at(s.W))},
      {310, "P-V angle " + std::to_string(a1) + " degrees"},
      {330, "P-M angle " + std::to_string(a2) + " degrees"},
      {350, "M-V angle " + std::to_string(a1 - a2) + " degrees"},
      {380, "P-Q" + R10(Distances[0])},
      {400, "P-V" + R10(Distances[1])},
      {420, "P-U" + R10(Distances[2])},
      {440, "P-M" + R10(Distances[3])},
      {460, "P-W" + R10(Distances[4])},
      {480, "V-M" + R10(Distances[5])}};
  for (const auto& [row, text] : rows) canvas.TextOut(2, row, text);
}

// Measures the three unit axes as pixel offsets from the model origin in the main view and returns
// the longest. Offsets (3, 4), (0, -2) and (1, 0) give 5. The offsets are stored as well if the
// caller passes an array; null asks for the length alone.
double tBellCrankAxis::TriadSpan(std::array<platform::CanvasPoint, 3>* tips) const {
  const tViewPlace o = View.GetPixelLocation({0, 0, 0, 0});
  const t3Dpoint unit[3] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
  double span = 0.0;
  for (std::size_t i = 0; i < 3; ++i) {
    const tViewPlace t = View.GetPixelLocation(unit[i]);
    const platform::CanvasPoint d{t.PixA - o.PixA, t.PixB - o.PixB};
    if (tips) (*tips)[i] = d;
    span = std::max(span, std::hypot(static_cast<double>(d.x), static_cast<double>(d.y)));
  }
  return span;
}

void tBellCrankAxis::DrawAxisTriad(Canvas& canvas, bool upper) const {
  const int textHeight = canvas.TextHeight("X");
  const int box = 6 * textHeight, half = box / 2;
  // The triad sits in the bottom left corner of its view, and the upper view ends at a third of
  // the height.
  const int h = upper ? View.Height / 3 : View.Height;
  std::array<platform::CanvasPoint, 3> tips{};
  const double span = TriadSpan(&tips);
  // Scales the longest arm to half the box less one text height, which leaves room for the letter.
  // With a text height of 15 the box is 90 and that arm 30 pixels, so a span of 60 gives 0.5.
  // Offsets are whole pixels, so a span under 0.1 means all are zero; the factor 1 then avoids a
  // division by zero and the letters gather at the box centre.
  const double f = span > 0.1 ? (half - textHeight) / span : 1.0;
  const char* names[] = {"X", "Y", "Z"};
  for (std::size_t i = 0; i < 3; ++i) {
    const int x = half + ViewPixel(f * tips[i].x), y = h - half + ViewPixel(f * tips[i].y);
    canvas.MoveTo(half, h - half);
    canvas.LineTo(x, y);
    canvas.TextOut(x - canvas.TextWidth(names[i]) / 2, y - textHeight / 2, names[i]);
  }
}

// Reports a scale so small that the triad has no visible arms, once for that scale. A good span
// returns without clearing the remembered scale, so coming back to it does not repeat the message.
void tBellCrankAxis::CheckTriadSpan(int textHeight) {
  const double span = TriadSpan(nullptr);
  if (span > 0.1 || View.Scale == spanWarnedScale_) return;
  // Remembered before the message is shown, so a further call at this scale returns early.
  spanWarnedScale_ = View.Scale;
  const int box = 6 * textHeight;
  platform::ShowMessage(platform::Lines({"BoxSize is " + std::to_string(box), "Span is" + R15(span),
                                         "Span is " + std::to_string(span)}));
}
