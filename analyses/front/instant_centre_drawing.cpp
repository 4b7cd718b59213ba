// The instant centre's report lines and its picture: plan, rear and side view of the
// corner with the report in the fourth quadrant.

#include <cmath>
#include <numbers>

#include "analyses/front/instant_centre.h"
#include "body/values_store.h"
#include "core/fitted_texts.h"
#include "core/formatting.h"
#include "geometry/geometry_unit.h"
#include "platform/canvas.h"
#include "platform/label_places.h"
#include "suspension/corner_reporting.h"

namespace {

using platform::Canvas;
using platform::Color;

constexpr Color kRed{255, 0, 0}, kGreen{0, 128, 0}, kFuchsia{255, 0, 255}, kPurple{128, 0, 128},
    kYellow{255, 255, 0};

std::string Spaced(const t3Dpoint& p) { return R10(p.X) + " " + R10(p.Y) + " " + R10(p.Z); }

// Halves go to the even neighbour in the default rounding mode, so 2.5 gives 2 and 3.5 gives 4. A
// NaN or infinite coordinate becomes 0, because converting it to int would be undefined.
int Round(double v) {
  const double r = std::nearbyint(v);
  // A point far outside the picture is drawn at its edge of the integer range.
  return std::isfinite(r) ? static_cast<int>(std::fmax(-1e6, std::fmin(1e6, r))) : 0;
}

// The three views of the picture: plan top left, rear bottom left, side bottom right.
struct tViews {
  Canvas& canvas;
  int w2, h2;
  // oy is the Y shown on the middle column of the plan and rear quadrants, oz the height shown on
  // the middle row of the rear and side ones. s is pixels per unit of length, one factor for all
  // three views, so a point lines up between plan and rear and between rear and side.
  double oy, oz, s;
  platform::LabelPlaces& labels;

  // Positive X runs down the plan and, in Side, to the left, which agrees with the Front and Rear
  // captions Draw writes. With w2 = 400, h2 = 300, oy = 20 and s = 10, a point at X = 5, Y = 30
  // lands on pixel (300, 200).
  platform::CanvasPoint Plan(const t3Dpoint& p) const { return {w2 / 2 + Round((p.Y - oy) * s), h2 / 2 + Round(p.X * s)}; }
  platform::CanvasPoint Rear(double y, double z) const {
    return {w2 / 2 + Round((y - oy) * s), 3 * h2 / 2 - Round((z - oz) * s)};
  }
  platform::CanvasPoint Side(const t3Dpoint& p) const {
    return {3 * w2 / 2 - Round(p.X * s), 3 * h2 / 2 - Round((p.Z - oz) * s)};
  }
  void Segment(platform::CanvasPoint a, platform::CanvasPoint b) const {
    canvas.MoveTo(a.x, a.y);
    canvas.LineTo(b.x, b.y);
  }
  void Line3D(const t3Dpoint& a, const t3Dpoint& b) const {
    Segment(Plan(a), Plan(b));
    RearLine(a, b);
    Segment(Side(a), Side(b));
  }
  // Reads only Y and Z, so callers may pass points with X left at 0 when they know just a
  // front-view position.
  void RearLine(const t3Dpoint& a, const t3Dpoint& b) const { Segment(Rear(a.Y, a.Z), Rear(b.Y, b.Z)); }
  // Points that fall on one place of a view (an arm's pivots seen end on) are named side by side.
  void Label(const t3Dpoint& p, const std::string& text) const {
    for (const platform::CanvasPoint q : {Plan(p), Rear(p.Y, p.Z), Side(p)}) labels.TextOut(canvas, q.x, q.y, text);
  }
  void Mark(const t3Dpoint& p) const {
    for (const platform::CanvasPoint q : {Plan(p), Rear(p.Y, p.Z), Side(p)}) {
      Segment({q.x - 8, q.y - 8}, {q.x + 8, q.y + 8});
      Segment({q.x - 8, q.y + 8}, {q.x + 8, q.y - 8});
    }
  }
  void Pen(Color colour, int width, platform::PenStyle style = platform::PenStyle::Solid) const {
    canvas.pen = {colour, width, style};
  }
};

// Z of the line through a and b at y (a's Z when the line stands upright).
double InterpolateAtY(const t3Dpoint& a, const t3Dpoint& b, double y) {
  if (std::fabs(a.Y - b.Y) <= 0.001) return a.Z;
  // Not limited to the stretch between a and b: with a at Y 10, Z 5 and b at Y 20, Z 7, y = -10
  // gives 5 + 2 * (-20) / 10 = 1. The section lines in Draw rely on this to run past the pivots.
  return a.Z + (b.Z - a.Z) * (y - a.Y) / (b.Y - a.Y);
}

// Leaves the brush yellow, so Draw has to set it back to white before writing its captions.
void YellowBox(Canvas& canvas, int left, int right, int t, const std::string& text) {
  canvas.brush = {kYellow, platform::BrushStyle::Solid};
  canvas.pen = {platform::colors::Black, 1};
  canvas.Rectangle({left, 0, right, t + 8});
  canvas.TextOut(left + 4, 4, text);
}

// The report, and the station's rows after an empty row, in the top-right quadrant below
// the file's label: rows four pixels apart where they fit, else a line apart in a smaller
// font, a point at a time down to six points; rows that still find no room are left out
// rather than written over the side view.
void ReportInQuadrant(Canvas& canvas, int w2, int h2, int t, const std::vector<std::string>& report,
                      const std::vector<std::string>& station) {
  std::vector<std::string> rows = report;
  if (!station.empty()) {
    rows.emplace_back();
    rows.insert(rows.end(), station.begin(), station.end());
  }
  const int count = static_cast<int>(rows.size());
  // With t = 16 and the 25 rows of a two-arm corner, a pitch of 20 needs 20 + 500 = 520 pixels.
  // Where h2 is 450 that fails; a text height of 16 then gives pitch 17, and 20 + 425 = 445 passes
  // the limit of 448.
  const auto fits = [&](int pitch) { return t + 4 + count * pitch <= h2 - 2; };
  int pitch = t + 4;
  const int size = canvas.font.size;
  while (!fits(pitch)) {
    // Measured afresh on each pass, since the font may just have been made smaller; t keeps the
    // height of the original font because the label above was drawn with it.
    pitch = canvas.TextHeight("Ag") + 1;
    if (fits(pitch) || canvas.font.size <= 6) break;
    --canvas.font.size;
  }
  const int right = 2 * w2 - 2;
  for (int k = 0; k < count; ++k) {
    const int y = t + 4 + k * pitch;
    if (y + canvas.TextHeight("Ag") > h2 - 2) break;
    // A row too wide for the quadrant is skipped but keeps its place, so the other rows don't
    // move; the empty row before the station's shows as a gap.
    if (!rows[k].empty() && w2 + 4 + canvas.TextWidth(rows[k]) <= right) canvas.TextOut(w2 + 4, y, rows[k]);
  }
  // The shrunken font must not outlast the report, as the canvas belongs to the caller.
  canvas.font.size = size;
}

}  // namespace

std::vector<std::string> tInstantCentre::ReportLines() const {
  if (!Available) return {};
  std::vector<std::string> lines;
  const auto add = [&lines](std::string line) { lines.push_back(std::move(line)); };
  add(Left ? "Left side IC" : "Right side IC");
  // A strut has no upper arm to cut, so its upper line is taken from E to the solver's centre. An
  // angle of 174.3 degrees (dz = 1, dy = -10) is above the 135 limit and reads -5.7; one of 100
  // stays 100 here, while the station's limit of 90 would make it -80.
  const double upper = Strut ? SectionIncline(E.Z - S8.Z, S8.Y - E.Y, 135.0) : SectionIncline(Fp.Z - Dp.Z, Dp.Y - Fp.Y, 135.0);
  add("Upper incline " + R10(upper) + " degreees");
  add("Lower incline " + R10(SectionIncline(Cp.Z - Ap.Z, Ap.Y - Cp.Y, 135.0)) + " degreees");
  add("InsCen point  " + R10(S8.Y) + " width" + R10(S8.X) + " fore-aft");
  add(std::string(14, ' ') + R10(S8.Z) + " height");
  // dh keeps its sign, the length doesn't: dh = 40 with S8.Z = 30 gives 50. The height counts from
  // Z = 0, where Draw puts the ground line.
  const double dh = S8.Y - P9.Y, length = std::hypot(dh, S8.Z);
  add("InsCen horiz  " + R10(dh) + " horizontal");
  add("InsCen length " + R10(length) + " diagonal");
  add("InsCen incline" + R10(MarkedRatio(S8.Z, dh)));
  add("Center Gravity" + R10(CGd.Y) + R10(CGd.Z));
  add("FAP point     " + R10(CGd.Y) + R10(FapHeight));
  add("Lateral incline " + R15(LateralIncline));
  add("Roll Cen hght " + R10(0.0) + R10(RollCentre));
  // Factor from file units to metres: a length of 50 inches becomes 1.27 m, and the swing arm row
  // below then shows 1 / 1.27 = 0.787.
  const double metres = (Metric ? 1.0 : kMillimetresPerInch) * 0.001;
  // The mark for a missing value goes through unscaled; multiplied by the inch factor, -99 would
  // read as a believable -2.5 m.
  add("Sarovel Roll Cen" + R15(RollCentre == kNoValue ? kNoValue : RollCentre * metres) + " meters");
  // A centre lying on the contact would divide by zero, so lengths up to 1e-9 m give the missing
  // mark instead.
  add("Front SwingArm  " + R15(length * metres > 1e-9 ? 1.0 / (length * metres) : kNoValue) + " 1/meters");
  add("Dax analysis:");
  add("Chassis forces" + R10(Marked(1000.0 * SolverIncline)) + " " + R10(Marked(1000.0 * SolverArm)));
  add("InsCen Upper  " + Spaced(U) + " from O_Suspen");
  add("InsCen Lower  " + Spaced(L) + " from O_Suspen");
  add("InsCen Contact" + Spaced(P9) + " from O_Suspen");
  add("InsCen Point  " + Spaced(S8) + " from O_Suspen");
  add("A projected   " + Spaced(Ap) + " Plane Analysis");
  add("C projected   " + Spaced(Cp) + " Plane Analysis");
  if (!Strut) {
    add("D projected   " + Spaced(Dp));
    add("F projected   " + Spaced(Fp));
  }
  // This analysis's own centre, for comparison with the solver's in the "InsCen Point" row.
  add("Instant Center" + Spaced(IC));
  if (Strut) {
    add("MacPherson Strut analysis");
    add("Upper E BJproj" + Spaced(Q) + " Plane Analysis");
    add("Lower B BJproj" + Spaced(Bp) + " Plane Analysis");
    add("Lower G Strut " + Spaced(G) + " raw data");
  }
  return lines;
}

std::vector<std::string> tInstantCentre::StationLines() const {
  if (!Available || !StationEntered) return {};
  std::vector<std::string> lines{"Incline in the X=" + R10(Station) + " plane"};
  // For a strut no upper arm is cut at the station, so the row stays but carries the missing mark.
  const double upper = Strut ? kNoValue : SectionIncline(Fs.Z - Ds.Z, Ds.Y - Fs.Y, 90.0);
  lines.push_back("Upper incline " + R10(upper) + " degreees");
  lines.push_back("Lower incline " + R10(SectionIncline(Cs.Z - As.Z, As.Y - Cs.Y, 90.0)) + " degreees");
  if (StationForceLine) {
    lines.push_back("Instant Center" + R10(StationY) + " " + R10(StationZ));
    lines.push_back("Chassis forces" + R10(StationChassis1) + " " + R10(StationChassis2));
  }
  return lines;
}

void tInstantCentre::Draw(Canvas& canvas, double scalePercent) const {
  const int W = canvas.Width(), Ht = canvas.Height();
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.pen = {platform::colors::Black, 1};
  canvas.Rectangle({0, 0, W, Ht});
  // The frame is painted before this test, so a corner with nothing to analyse leaves a blank
  // white page rather than the previous picture.
  if (!Available) return;
  const int t = canvas.TextHeight("X"), w2 = W / 2, h2 = Ht / 2;
  canvas.MoveTo(0, h2), canvas.LineTo(W, h2);
  canvas.MoveTo(w2, 0), canvas.LineTo(w2, Ht);
  const int positionEnd = canvas.TextWidth(PositionText) + 8;
  // The position text gets its full width first and the file name only what is left of the row; a
  // name that comes back empty gets no box.
  const std::string name = FileNameThatFits(canvas, FileName, W - positionEnd - canvas.TextWidth(" "), 4);
  if (!name.empty()) YellowBox(canvas, W - canvas.TextWidth(name) - 8, W, t, name);
  YellowBox(canvas, 0, positionEnd, t, PositionText);
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  const auto centred = [&](int quadrantLeft, int y, const std::string& text) {
    canvas.TextOut(quadrantLeft + (w2 - canvas.TextWidth(text)) / 2, y, text);
  };
  centred(0, t + 8, "Plan View");
  canvas.TextOut(4, t + 8, "Front");
  canvas.TextOut(4, h2 - t - 4, "Rear");
  centred(0, h2 + 4, "Rear View");
  centred(w2, h2 + 4, "Side View");
  canvas.TextOut(w2 + 4, Ht - t - 4, "Rear");
  canvas.TextOut(W - canvas.TextWidth("Front") - 4, Ht - t - 4, "Front");

  const double R = H.Z - N.Z;
  // A contact on the centre line gives no track to scale by: the wheel fills the box instead.
  const double span = std::fabs(N.Y) > 0.001 ? 3.0 * std::fabs(N.Y) : 3.0 * std::fmax(std::fabs(R), 1.0);
  platform::LabelPlaces labels;
  const tViews v{canvas, w2, h2, 2.0 * N.Y / 3.0, H.Z, Ht / span * scalePercent * 0.01, labels};
  // The ground at Z = 0 runs over the full width, since the rear and side views share the same
  // height scale.
  v.Segment({0, v.Rear(0.0, 0.0).y}, {W, v.Rear(0.0, 0.0).y});

  // The tire: 24 segments of its outer and inner rim.
  v.Pen(platform::colors::Black, 1);
  t3Dpoint lastOuter{}, lastInner{};
  // Step 24 comes back to the angle of step 0, which closes both rims.
  for (int i = 0; i <= 24; ++i) {
    const double a = 15.0 * i * std::numbers::pi / 180.0;
    // The cosine term leans the wheel: with H.Y = 30 and N.Y = 31 the middle of the tread is at Y
    // 29 on top and 31 at the bottom, where it meets the contact. "Outer" is the rim at the
    // greater Y, whichever side the corner is on.
    const t3Dpoint outer{H.X + R * std::sin(a), H.Y + std::cos(a) * (H.Y - N.Y) + RimWidth / 2.0,
                         H.Z + R * std::cos(a), 0};
    const t3Dpoint inner{outer.X, outer.Y - RimWidth, outer.Z, 0};
    v.Line3D(outer, inner);
    if (i >= 1) v.Line3D(lastOuter, outer), v.Line3D(lastInner, inner);
    lastOuter = outer, lastInner = inner;
  }
  v.Pen(platform::colors::Black, 1, platform::PenStyle::Dot);
  v.Line3D({0, N.Y, -0.25 * R, 0}, {0, N.Y, 2.25 * R, 0});
  v.Line3D({1.25 * R, N.Y, 0, 0}, {-1.25 * R, N.Y, 0, 0});
  v.Line3D({0, 0, -0.25 * R, 0}, {0, 0, 2.25 * R, 0});
  v.Line3D(CGd, {CGd.X, 0, CGd.Z, 0});
  if (StationEntered) {
    // A typed 5 on the left side is drawn at X = -5, while StationLines prints the 5 as typed.
    const double xs = Left ? -Station : Station;
    v.Line3D({xs, N.Y, -0.25 * R, 0}, {xs, N.Y, 2.25 * R, 0});
    v.Line3D({xs, 1.25 * N.Y, 0, 0}, {xs, -0.25 * N.Y, 0, 0});
  }
  v.Pen(kRed, 3);
  v.Line3D(A, B), v.Line3D(C, B);
  v.Label(A, "A"), v.Label(B, "B"), v.Label(C, "C");
  v.Pen(kGreen, 3);
  if (Strut) {
    v.Line3D(G, E);
    v.Label(G, "G"), v.Label(E, "E");
  } else {
    v.Line3D(D, E), v.Line3D(F, E);
    v.Label(D, "D"), v.Label(E, "E"), v.Label(F, "F");
  }
  const auto sectionLine = [&](const t3Dpoint& a, const t3Dpoint& b) {
    v.RearLine({0, -1.5 * R, InterpolateAtY(a, b, -1.5 * R), 0}, {0, 1.5 * R, InterpolateAtY(a, b, 1.5 * R), 0});
  };
  v.Pen(kRed, 1);
  v.Line3D(Ap, B), v.Line3D(Cp, B);
  v.Pen(platform::colors::Black, 1);
  v.RearLine(Ap, Cp);
  sectionLine(Ap, Cp);
  if (!Strut) {
    v.Pen(kGreen, 1);
    v.Line3D(Dp, E), v.Line3D(Fp, E);
  }
  v.Pen(platform::colors::Black, 1);
  if (Strut) {
    v.RearLine(Q, Fp);
  } else {
    v.RearLine(Dp, Fp);
    sectionLine(Dp, Fp);
  }
  // The ring round the centre of gravity has its radius in car units, so it grows with the scale,
  // unlike the crosses of Mark, which keep their size in pixels.
  const double r = Metric ? 25.0 : 1.0;
  v.Pen(kFuchsia, 1);
  for (int i = 1; i <= 24; ++i) {
    const double a0 = (i - 1) * std::numbers::pi / 12.0, a1 = i * std::numbers::pi / 12.0;
    v.Segment(v.Rear(CGd.Y + r * std::cos(a0), CGd.Z + r * std::sin(a0)),
              v.Rear(CGd.Y + r * std::cos(a1), CGd.Z + r * std::sin(a1)));
  }
  v.RearLine(P9, S8);
  const t3Dpoint fap{CGd.X, CGd.Y, FapHeight, 0};
  v.Pen(kFuchsia, 3);
  // A missing height has to be skipped: -99 would be drawn as a real point far below the ground.
  // The roll centre below is tested for the same reason.
  if (FapHeight != kNoValue) v.RearLine(P9, fap), v.RearLine(CGd, fap);
  v.Pen(kPurple, 3);
  if (RollCentre != kNoValue) v.RearLine({0, 0, 0, 0}, {0, 0, RollCentre, 0});
  v.Pen(platform::colors::Black, 1);

  const std::vector<std::string> report = ReportLines();
  const std::vector<std::string> station = StationEntered ? StationLines() : std::vector<std::string>{};
  ReportInQuadrant(canvas, w2, h2, t, report, station);
  if (!StationEntered) return;
  v.Mark(As), v.Mark(Cs);
  v.RearLine(As, Cs);
  if (Strut) {
    // There is no upper section at the station for a strut, so the line from E to the centre in
    // the contact plane stands in for it.
    v.RearLine(E, IC);
  } else {
    v.Mark(Ds), v.Mark(Fs);
    v.RearLine(Ds, Fs);
  }
}
