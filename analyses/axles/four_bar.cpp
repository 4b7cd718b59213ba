/*
 * Works out an axle linkage in side view, turns it through a chosen angle and draws the result,
 * with all state held in the tFourBar passed in. Points go in through SetFourBarInputs;
 * RecomputeFourBar then derives lengths, instant centres, the turned analysis frame and the
 * drawing extents, and empties the history. SimulateFourBar builds on those lengths and on
 * FrameStatic, so a change of points or of Base needs a recompute before the next simulation. Each
 * simulation also starts from the last place of S, which makes the order of the angles visited
 * matter.
 */
#include "analyses/axles/four_bar.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/geometry_math.h"
#include "jigs/jig_drawing_style.h"

namespace axles {
namespace {

using namespace jig_drawing;
using platform::PenStyle;

constexpr double kToDegrees = 180.0 / std::numbers::pi;
// How far a candidate for S may miss the axle length, in the units of the input points, and still
// count as closing the linkage.
constexpr double kCloseTolerance = 0.001;

double Distance(const t3Dpoint& a, const t3Dpoint& b) { return std::hypot(b.X - a.X, b.Z - a.Z); }
// The height difference goes in first, as with atan2. Callers feed the result straight to sine and
// cosine, so it is used as radians from the X axis towards Z.
double Direction(const t3Dpoint& from, const t3Dpoint& to) {
  return GeoMath::AngleOfVector(to.Z - from.Z, to.X - from.X);
}

// Where lines a-b and d-e cross in side view; parallel lines have no crossing (the
// fallback point of the intersection is no centre of the linkage).
tCentre Crossing(const t3Dpoint& a, const t3Dpoint& b, const t3Dpoint& d, const t3Dpoint& e, const char* text) {
  tCentre c;
  double x = 0, z = 0;
  c.Valid = GeoMath::IntersectTwoLines(a.X, a.Z, b.X, b.Z, d.X, d.Z, e.X, e.Z, false, text, x, z);
  if (c.Valid) c.P = {x, 0, z, 0};
  return c;
}

// A point turned about the pivot into the frame whose X axis has the given direction.
t3Dpoint IntoFrame(const t3Dpoint& p, const t3Dpoint& pivot, double base) {
  // Subtracting the base from the direction turns the point while its distance from the pivot is
  // kept. With the pivot at the origin and a base of 90 degrees, a point at X 0, Z 10 lands on X
  // 10, Z 0. A point on the pivot has length 0 and becomes the origin whatever its angle.
  const double length = Distance(pivot, p), angle = Direction(pivot, p) - base;
  return {length * std::cos(angle), 0, length * std::sin(angle), 0};
}
tCentre IntoFrame(const tCentre& c, const t3Dpoint& pivot, double base) {
  return {c.Valid ? IntoFrame(c.P, pivot, base) : t3Dpoint{}, c.Valid};
}

// With Base on, the quarter turn taken off makes A-T stand along the frame's Z axis; with it off,
// E lies on the X axis. If T is straight above A, the first case gives 0 and the frame is parallel
// to the side view.
double BaseAngle(const std::array<t3Dpoint, 4>& p, bool base) {
  return base ? Direction(p[tFourBar::A], p[tFourBar::T]) - std::numbers::pi / 2
              : Direction(p[tFourBar::A], p[tFourBar::E]);
}

void Widen(t3Dpoint& lo, t3Dpoint& hi, const t3Dpoint& p) {
  lo = {std::min(lo.X, p.X), 0, std::min(lo.Z, p.Z), 0};
  hi = {std::max(hi.X, p.X), 0, std::max(hi.Z, p.Z), 0};
}
// A centre that does not exist must not stretch the view, so it leaves the extents alone.
void Widen(t3Dpoint& lo, t3Dpoint& hi, const tCentre& c) {
  if (c.Valid) Widen(lo, hi, c.P);
}

}  // namespace

// Each point takes two neighbouring inputs, the current ones eight places after the static: E
// reads its static place from 2 and 3 and its current place from 10 and 11. Nothing derived is
// updated here.
void SetFourBarInputs(tFourBar& bar, const std::array<double, 16>& in) {
  for (int k = 0; k < 4; ++k) {
    bar.Static[k] = {in[2 * k], 0, in[2 * k + 1], 0};
    bar.Current[k] = {in[8 + 2 * k], 0, in[8 + 2 * k + 1], 0};
  }
}

// Link lengths come from the static points alone, and the simulation closes the linkage with them;
// the current points add centres and extents. The Horiz centres are where the two links cross, the
// Vert ones where the chassis line and the axle cross.
void RecomputeFourBar(tFourBar& b) {
  using F = tFourBar;
  const auto& s = b.Static;
  const auto& c = b.Current;
  b.Lower = Distance(s[F::A], s[F::E]);
  b.Chassis = Distance(s[F::A], s[F::T]);
  b.Upper = Distance(s[F::T], s[F::S]);
  b.Axle = Distance(s[F::E], s[F::S]);
  b.StaticHoriz = Crossing(s[F::A], s[F::E], s[F::T], s[F::S], "Sta Horiz");
  b.StaticVert = Crossing(s[F::A], s[F::T], s[F::E], s[F::S], "Sta Vert");
  b.DynamicHoriz = Crossing(c[F::A], c[F::E], c[F::T], c[F::S], "Dyn Horiz");
  b.DynamicVert = Crossing(c[F::A], c[F::T], c[F::E], c[F::S], "Dyn Vert");

  // Starting from a real point instead of zero keeps the origin out of the extents unless the
  // linkage reaches it.
  b.OrigMin = b.OrigMax = s[F::A];
  for (const auto& p : {s[F::E], s[F::T], s[F::S]}) Widen(b.OrigMin, b.OrigMax, p);
  Widen(b.OrigMin, b.OrigMax, b.StaticHoriz);
  Widen(b.OrigMin, b.OrigMax, b.StaticVert);
  for (const auto& p : c) Widen(b.OrigMin, b.OrigMax, p);
  Widen(b.OrigMin, b.OrigMax, b.DynamicHoriz);
  Widen(b.OrigMin, b.OrigMax, b.DynamicVert);

  // Static and current linkage each get their own pivot and base angle, so both have A at the
  // origin and the same reference line aligned. What still differs between them in this frame is
  // movement relative to that line.
  const double staticBase = BaseAngle(s, b.Base), currentBase = BaseAngle(c, b.Base);
  for (int k = 0; k < 4; ++k) {
    b.FrameStatic[k] = IntoFrame(s[k], s[F::A], staticBase);
    b.FrameCurrent[k] = IntoFrame(c[k], c[F::A], currentBase);
  }
  b.FrameStaticHoriz = IntoFrame(b.StaticHoriz, s[F::A], staticBase);
  b.FrameStaticVert = IntoFrame(b.StaticVert, s[F::A], staticBase);
  b.FrameDynamicHoriz = IntoFrame(b.DynamicHoriz, c[F::A], currentBase);
  b.FrameDynamicVert = IntoFrame(b.DynamicVert, c[F::A], currentBase);

  // The link that turns starts where it stands: its direction K in the frame is shown as
  // K - 90, and the simulation then puts it back on its static place.
  const auto& f = b.FrameStatic;
  // With Base off and the chassis line at 80 degrees in the frame, StartAngle is -10 and Theta is
  // 10 degrees in radians; the simulation then places T along (sin 10, cos 10), which is the 80
  // degree direction again.
  const double k = (b.Base ? Direction(f[F::A], f[F::E]) : Direction(f[F::A], f[F::T])) * kToDegrees;
  b.StartAngle = k - 90.0;
  b.Theta = -b.StartAngle / kToDegrees;

  b.AnalMin = b.AnalMax = f[F::A];
  for (const auto& p : {f[F::E], f[F::T], f[F::S]}) Widen(b.AnalMin, b.AnalMax, p);
  Widen(b.AnalMin, b.AnalMax, b.FrameStaticHoriz);
  Widen(b.AnalMin, b.AnalMax, b.FrameStaticVert);
  for (const auto& p : b.FrameCurrent) Widen(b.AnalMin, b.AnalMax, p);
  Widen(b.AnalMin, b.AnalMax, b.FrameDynamicHoriz);
  Widen(b.AnalMin, b.AnalMax, b.FrameDynamicVert);

  // Visited centres belong to the old geometry and are dropped. SimHoriz and SimVert are not
  // renewed here; they follow with the next SimulateFourBar.
  b.History = {};
  b.Sim = f;  // the simulated axle point starts on the static one
}

void SimulateFourBar(tFourBar& b) {
  enum { Pa, Pe, Pt, Ps };
  auto& p = b.Sim;
  const auto& f = b.FrameStatic;
  p[Pa] = f[tFourBar::A];
  // Theta is measured from the Z axis towards X, hence the sine in X: 0 stands upright and 90
  // degrees lies along X.
  const t3Dpoint turned{std::sin(b.Theta), 0, std::cos(b.Theta), 0};
  if (b.Base) {
    p[Pt] = f[tFourBar::T];
    p[Pe] = {p[Pa].X + b.Lower * turned.X, 0, p[Pa].Z + b.Lower * turned.Z, 0};
  } else {
    p[Pe] = f[tFourBar::E];
    p[Pt] = {p[Pa].X + b.Chassis * turned.X, 0, p[Pa].Z + b.Chassis * turned.Z, 0};
  }
  // Close the linkage: S at upper-link length from T and axle length from E. Of the two
  // closures the one nearer the last place of S keeps the linkage on its branch; with
  // none, S stays where it was.
  const double d = Distance(p[Pt], p[Pe]);
  // With T and E on the same spot there is no line to build on and the divisions below would fail,
  // so S keeps its place.
  if (d > 0) {
    // By the law of cosines, a is the distance from T along T-E to the foot below S, and h the
    // height of S off that line. Upper 5, Axle 5 and d 6 give a = 3 and h = 4. If the links cannot
    // reach, say Upper 2 and Axle 2 with d 6, h is 0 and both candidates sit 3 from E, which the
    // tolerance test then rejects.
    const double a = (d * d + b.Upper * b.Upper - b.Axle * b.Axle) / (2 * d);
    const double h = b.Upper * b.Upper > a * a ? std::sqrt(b.Upper * b.Upper - a * a) : 0.0;
    const t3Dpoint foot{(p[Pe].X * a + p[Pt].X * (d - a)) / d, 0, (p[Pe].Z * a + p[Pt].Z * (d - a)) / d, 0};
    const double phi = Direction(p[Pt], p[Pe]);
    const t3Dpoint one{foot.X + h * std::sin(phi), 0, foot.Z - h * std::cos(phi), 0};
    const t3Dpoint two{foot.X - h * std::sin(phi), 0, foot.Z + h * std::cos(phi), 0};
    const bool oneCloses = std::fabs(Distance(one, p[Pe]) - b.Axle) <= kCloseTolerance;
    const bool twoCloses = std::fabs(Distance(two, p[Pe]) - b.Axle) <= kCloseTolerance;
    // Both distances are measured from the previous S, before it is overwritten.
    if (oneCloses && twoCloses) p[Ps] = Distance(one, p[Ps]) < Distance(two, p[Ps]) ? one : two;
    else if (twoCloses || oneCloses) p[Ps] = twoCloses ? two : one;
  }
  b.SimHoriz = Crossing(p[Pa], p[Pe], p[Pt], p[Ps], "Sta Horiz");
  b.SimVert = Crossing(p[Pa], p[Pt], p[Pe], p[Ps], "Sta Vert");
  // The extents only grow between recomputes, so a centre that ran far out at one angle keeps the
  // analysis view wide afterwards.
  Widen(b.AnalMin, b.AnalMax, b.SimHoriz);
  Widen(b.AnalMin, b.AnalMax, b.SimVert);
  // With Base on, the turning link has Theta 90 when it lies along X, so 90 is taken off to centre
  // the range. Theta 90 then goes to slot 90, as Theta 0 does with Base off. Degrees outside -90
  // to 90 are simulated but not kept, and a second visit overwrites its slot.
  const long index = std::lround(b.Theta * kToDegrees) - (b.Base ? 90 : 0);
  if (index >= -90 && index <= 90) b.History[static_cast<std::size_t>(index + 90)] = {true, b.SimHoriz, b.SimVert};
}

// The shown angle runs against Theta, so passing StartAngle brings back the static linkage.
void SetFourBarRotation(tFourBar& b, double degrees) {
  b.Theta = -degrees / kToDegrees;
  SimulateFourBar(b);
}

int VisitedDegrees(const tFourBar& b) {
  return static_cast<int>(std::count_if(b.History.begin(), b.History.end(), [](const auto& h) { return h.Visited; }));
}

double CentreDistance(const t3Dpoint& from, const tCentre& c) { return c.Valid ? Distance(from, c.P) : -99.0; }

void DrawFourBarView(const tFourBar& b, tFourBarView view, tDrawingUnit& u, platform::Canvas& c, int width,
                     int height) {
  const bool analysis = view == tFourBarView::Analysis;
  const t3Dpoint lo = analysis ? b.AnalMin : b.OrigMin, hi = analysis ? b.AnalMax : b.OrigMax;
  SetPen(c, kBlack);
  c.brush = {kWhite, platform::BrushStyle::Solid};
  c.Rectangle({0, 0, width, height});
  tViewLayout layout;
  layout.Caption = analysis ? "Analysis" : "Original";
  layout.X0 = (lo.X + hi.X) / 2, layout.Z0 = (lo.Z + hi.Z) / 2;
  layout.SpanWidth = hi.X - lo.X, layout.SpanHeight = hi.Z - lo.Z;
  layout.ScalePercent = b.Multiple;
  layout.Area = {0, 0, width, height};
  u.SetSideScales(layout, c);

  const auto line = [&](const t3Dpoint& p, const t3Dpoint& q) { u.DrawLine3D(p, q, c); };
  const auto toCentre = [&](const t3Dpoint& p, const tCentre& centre) {
    if (centre.Valid) line(p, centre.P);
  };
  // The links, and the lines to their two instant centres.
  const auto linkage = [&](const std::array<t3Dpoint, 4>& p, const tCentre& horiz, const tCentre& vert,
                           platform::Color color, int width, PenStyle links, PenStyle pivot) {
    enum { A, E, T, S };
    SetPen(c, color, width, links);
    line(p[A], p[E]), line(p[A], p[T]), line(p[E], p[S]), line(p[T], p[S]);
    SetPen(c, color);
    // The pivot style sets no pen; it just decides whether A gets a point mark, which the static
    // linkage has and the current one does not.
    if (pivot == PenStyle::Solid) u.DrawPoint(c, p[A].X, 0, p[A].Z);
    SetPen(c, color, 1, PenStyle::Dot);
    toCentre(p[A], horiz), toCentre(p[T], horiz);
    SetPen(c, color, 1, PenStyle::Dash);
    toCentre(p[A], vert), toCentre(p[E], vert);
  };
  if (analysis) {
    linkage(b.FrameStatic, b.FrameStaticHoriz, b.FrameStaticVert, kBlue, 3, PenStyle::Solid, PenStyle::Solid);
    linkage(b.FrameCurrent, b.FrameDynamicHoriz, b.FrameDynamicVert, kRed, 1, PenStyle::Dash, PenStyle::Dash);
    // The simulated linkage: Pa, Pe, Pt, Ps.
    const auto& p = b.Sim;
    SetPen(c, kFuchsia);
    line(p[0], p[2]), line(p[0], p[1]), line(p[1], p[3]), line(p[2], p[3]);
    SetPen(c, kFuchsia, 1, PenStyle::Dot);
    toCentre(p[0], b.SimHoriz), toCentre(p[2], b.SimHoriz);
    SetPen(c, kFuchsia, 1, PenStyle::Dash);
    toCentre(p[0], b.SimVert), toCentre(p[1], b.SimVert);
    SetPen(c, kFuchsia, 1, PenStyle::Dot);
    // Only neighbouring degrees that were both visited are joined: after 10, 11 and 13 there is a
    // line from 10 to 11 and a gap after it.
    for (std::size_t k = 1; k < b.History.size(); ++k) {
      const auto &before = b.History[k - 1], &now = b.History[k];
      if (!before.Visited || !now.Visited) continue;
      if (before.Horiz.Valid && now.Horiz.Valid) line(before.Horiz.P, now.Horiz.P);
      if (before.Vert.Valid && now.Vert.Valid) line(before.Vert.P, now.Vert.P);
    }
    if (const int visited = VisitedDegrees(b); visited > 0) c.TextOut(200, 2, "nSim=" + std::to_string(visited));
  } else {
    linkage(b.Static, b.StaticHoriz, b.StaticVert, kBlue, 3, PenStyle::Solid, PenStyle::Solid);
    linkage(b.Current, b.DynamicHoriz, b.DynamicVert, kRed, 1, PenStyle::Dash, PenStyle::Dash);
  }
  EndPens(c);
}

}  // namespace axles
