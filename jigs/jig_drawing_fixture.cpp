// The fixture drawing: scale and frame from the upright's points, the side view or the
// front/rear view (with the plan view beside it), dimension lines, values and the
// assembly's constraint legend.

#include "jigs/jig_drawing_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/trace.h"
#include "geometry/geometry_record.h"
#include "jigs/jig_drawing_fixture_frame.h"
#include "jigs/jig_drawing_style.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

using namespace jig_drawing;
using namespace jig_vector;
using platform::CanvasPoint;

namespace {

// Paints one plot record in stages. Frame derives scale and centre from the points, and Kingpin
// carries the B-E line to the hub's height and to the ground. tFixtureDrawing bundles both with
// the canvas, so the views share one projection. SideView or FrontView then paints, and Legend
// goes on top of the front view only. Pen, brush and font are shared state on the canvas: helpers
// change them as they draw, so a caller sets its pen again after a helper. The entry point starts
// and ends with EndPens.
constexpr double kDegrees = 180.0 / 3.14159265358979323846;
// Smallest span, in length units, that is still divided by: the height between the joints in
// Kingpin and the box sides in Frame.
constexpr double kTinySpan = 0.001;

// The kingpin line E-B where it meets the hub's height (K0) and the ground (Kg), its
// angles and the distances of the joints from K0.
struct tKingpin {
  tGeoPoint K0, Kg;
  // Both are signed and measured from the vertical; they stay zero when the joints are level.
  double Kpi = 0.0, Caster = 0.0;  // degrees
  // Straight distances in space. Upper and Lower add up to Total only while K0 lies between the
  // joints.
  double Upper = 0.0, Lower = 0.0, Total = 0.0;
};

tKingpin Kingpin(const tJigUprightPlotRecord& r) {
  tKingpin k;
  const tGeoPoint& E = r.E;
  const tGeoPoint& B = r.B;
  // The ground is taken half a tire diameter below the hub, whatever the camber: a hub at 0 with a
  // 24 tire gives -12.
  const double hubZ = r.P.Z, groundZ = r.P.Z - r.TireDiameter / 2;
  const tGeoPoint d = E - B;
  // Point of the joint line at height z, with t = 0 at B and 1 at E; values outside that range
  // extend the line. With B.Z = -4, E.Z = 6 and z = 0, t is 0.4. Level joints have no such point,
  // so B is moved straight to the height instead of dividing by almost zero.
  const auto at = [&](double z) {
    if (std::fabs(d.Z) <= kTinySpan) return tGeoPoint{B.X, B.Y, z};
    const double t = (z - B.Z) / d.Z;
    return tGeoPoint{B.X + t * d.X, B.Y + t * d.Y, z};
  };
  k.K0 = at(hubZ);
  k.Kg = at(groundZ);
  // The ratios to d.Z need the same guard as the line above. A d of (0, -1, 10) gives a Kpi of
  // about -5.71 and a Caster of 0.
  if (std::fabs(d.Z) > kTinySpan) {
    k.Kpi = std::atan(d.Y / d.Z) * kDegrees;
    k.Caster = std::atan(d.X / d.Z) * kDegrees;
  }
  k.Upper = Distance(E, k.K0);
  k.Lower = Distance(B, k.K0);
  k.Total = Distance(B, E);
  return k;
}

// The box of the hub's reach, the joints and the tie-rod point; the frame that fits it.
tFixtureFrame Frame(const tJigUprightPlotRecord& r, const tFixtureView& view, int Width, int Height) {
  // Two thirds of the diameter each way makes the box a third taller than the tire: 32 for a 24
  // tire. FrontView uses the same reach for its vertical centre line and its top dimension row.
  const double reach = 2.0 * r.TireDiameter / 3.0;
  // The reach has no Y part, so the width of the box comes from the joints, the tie-rod point and
  // the hub alone. Optional and auxiliary points do not widen it.
  tGeoPoint low = r.P + tGeoPoint{reach, 0.0, reach}, high = low;
  for (const tGeoPoint& p : {r.P - tGeoPoint{reach, 0.0, reach}, r.B, r.E, r.S, r.P}) {
    low = {std::min(low.X, p.X), std::min(low.Y, p.Y), std::min(low.Z, p.Z)};
    high = {std::max(high.X, p.X), std::max(high.Y, p.Y), std::max(high.Z, p.Z)};
  }
  if (high.Y <= low.Y) {
    // Drawn while painting: traced, never a box at each repaint.
    Trace("ERROR  GeoEditDrawUnit  PointYYY  MinY, MaxY" + R10(low.Y) + R10(high.Y) + "  MaxY reset to MinY+1.0");
    // Leaves a width of one unit, so the horizontal scale below has a span to divide by.
    high.Y = low.Y + 1.0;
  }
  tFixtureFrame f;
  f.MidX = (low.X + high.X) / 2;
  f.MidY = (low.Y + high.Y) / 2;
  f.MidZ = (low.Z + high.Z) / 2;
  // With a plan view the front view is centred at a quarter of the width and the plan at three
  // quarters, as Plan uses 3 cx: 200 and 600 on a canvas 800 wide. The side view stays in the
  // middle.
  f.cx = view.TwoViews && !view.SideView ? Width / 4 : Width / 2;
  f.cy = Height / 2;
  // A span too small to scale by is traced, and the picture drawn a thousand times larger.
  const auto scaleOf = [](double pixels, double lowValue, double highValue, const std::string& axis) {
    if (highValue - lowValue > kTinySpan) return pixels / (highValue - lowValue);
    Trace("ERROR in GeoEditDrawUnit  SetRearViewScale  " + axis + "-axis scale  Min" + axis + " " + R10(lowValue) +
          "  Max" + axis + " " + R10(highValue));
    // The same result as dividing by a span of exactly kTinySpan, so the scale stays finite.
    return 1000.0 * pixels;
  };
  const double vertical = scaleOf(Height, low.Z, high.Z, "Z");
  const double horizontal = scaleOf(Width, low.Y, high.Y, "Y");
  // One scale serves both axes to keep the proportions, and the smaller one wins. With 600 pixels
  // over 32 units (18.75) and 800 over 10 (80), it is 0.9 * 18.75 = 16.875, which leaves a margin
  // of five percent at top and bottom.
  f.Scale = 0.9 * std::min(vertical, horizontal);
  return f;
}

// Record, view and canvas are held by reference, so an object must not outlive the call that
// builds it. Its methods are const yet paint, because only the reference is fixed. It is filled by
// position, so the order of the fields must match the braces in DrawJigFixtureWithConstraints.
struct tFixtureDrawing {
  const tJigUprightPlotRecord& r;
  const tFixtureView& view;
  tFixtureFrame frame;
  tKingpin kp;
  int Width, Height;
  platform::Canvas& canvas;

  static void Line(platform::Canvas& canvas, CanvasPoint a, CanvasPoint b) {
    canvas.MoveTo(a.x, a.y);
    canvas.LineTo(b.x, b.y);
  }
  // A filled dot ten pixels across with its label to the right. The brush returns to white before
  // the text and the font to black after it, but the pen stays thin black, so lines that follow
  // need their own SetPen.
  void Mark(CanvasPoint p, platform::Color color, const std::string& label) const {
    canvas.pen = {kBlack, 1, platform::PenStyle::Solid};
    canvas.brush = {color, platform::BrushStyle::Solid};
    canvas.Ellipse({p.x - 5, p.y - 5, p.x + 5, p.y + 5});
    canvas.brush = {kWhite, platform::BrushStyle::Solid};
    canvas.font.color = color;
    canvas.TextOut(p.x + 10, p.y - 5, label);
    canvas.font.color = kBlack;
  }
  // A bar from the left margin towards the point's pixel.
  void BarMark(CanvasPoint p, int size, platform::Color color) const {
    canvas.pen = {kBlack, 1, platform::PenStyle::Solid};
    canvas.brush = {color, platform::BrushStyle::Solid};
    // The bar stops two sizes short of the point, which leaves the joint's own mark visible. Size
    // 5 and a point at (200, 150) give a bar from (10, 145) to (190, 155).
    canvas.Rectangle({2 * size, p.y - size, p.x - 2 * size, p.y + size});
    canvas.brush = {kWhite, platform::BrushStyle::Solid};
  }
  // Takes the projection as a callable, so one list of points serves the side, rear and plan
  // views.
  template <class Project>
  void OptionalMarks(Project project) const {
    // Refers to the record's points without copying them. B2 and E2 share the one flag Option1.
    const struct {
      bool present;
      const tGeoPoint& p;
      const char* label;
    } extras[] = {{r.Option1, r.B2, "B2"}, {r.Option1, r.E2, "E2"}, {r.Strut, r.G, "G"}, {r.Spare, r.J, "J"}};
    for (const auto& e : extras)
      if (e.present) Mark(project(e.p), kRed, e.label);
    // Labels count from one: index 0 is drawn as "1".
    for (std::size_t n = 0; n < 6; ++n)
      if (r.AuxAttached[n]) Mark(project(r.Aux[n]), kRed, std::to_string(n + 1));
  }

  // Half the text height sizes the arrowheads and gaps, so dimensions follow the font.
  int Half(const std::string& label) const { return canvas.TextHeight(label) / 2; }
  // The direction is a unit step along one axis. A tip at (100, 50) pointing right with h = 8 gets
  // strokes to (92, 54) and (92, 46).
  void Arrow(CanvasPoint tip, int dx, int dy, int h) const {
    // Arrowhead of length and spread h pointing along (dx, dy).
    Line(canvas, tip, {tip.x - dx * h + dy * h / 2, tip.y - dy * h + dx * h / 2});
    Line(canvas, tip, {tip.x - dx * h - dy * h / 2, tip.y - dy * h - dx * h / 2});
  }
  // A horizontal dimension between two pixel columns at the row, with dotted extensions
  // from the points; the text at (textX + h, row).
  void AcrossDim(CanvasPoint p1, CanvasPoint p2, int row, double value, const std::string& label, int textX) const {
    // The value is passed in length units and not measured from pixels, so rounding to the screen
    // never reaches the text.
    const std::string text = Number(value) + " " + label;
    const int h = Half(text), y = row + h / 2;
    // Sorting lets callers give the two points in either order.
    const int left = std::min(p1.x, p2.x), right = std::max(p1.x, p2.x);
    SetPen(canvas, kBlack);
    Line(canvas, {left, y}, {right, y});
    // Two heads of length h need room between the ends. Below three times h they move outside and
    // point at each other; with h = 8 that happens under 24 pixels.
    if (right - left >= 3 * h) {
      Arrow({left, y}, -1, 0, h);
      Arrow({right, y}, 1, 0, h);
    } else {
      Arrow({left, y}, 1, 0, h);
      Arrow({right, y}, -1, 0, h);
    }
    SetPen(canvas, kBlack, 1, platform::PenStyle::Dot);
    // The extensions run straight up or down from each point to the dimension line, so they show
    // which points are measured even when the row is far away.
    Line(canvas, p1, {p1.x, y});
    Line(canvas, p2, {p2.x, y});
    SetPen(canvas, kBlack);
    canvas.TextOut(textX + h, row, text);
  }
  // A vertical dimension between two pixel rows at the column; the text beside the first point.
  void UpDim(CanvasPoint p1, CanvasPoint p2, int column, double value, bool textAbove) const {
    const std::string text = Number(value);
    const int h = Half(text), x = column + h / 2;
    // Pixel rows grow downwards, so the smaller y is the upper end.
    const int top = std::min(p1.y, p2.y), bottom = std::max(p1.y, p2.y);
    SetPen(canvas, kBlack);
    Line(canvas, {x, top}, {x, bottom});
    // The same rule as in AcrossDim: heads sit inside the span if it is at least 3 h long,
    // otherwise outside it.
    const bool outward = bottom - top >= 3 * h;
    Arrow({x, top}, 0, outward ? -1 : 1, h);
    Arrow({x, bottom}, 0, outward ? 1 : -1, h);
    SetPen(canvas, kBlack, 1, platform::PenStyle::Dot);
    Line(canvas, p1, {x, p1.y});
    Line(canvas, p2, {x, p2.y});
    SetPen(canvas, kBlack);
    // Twice h is about the full text height, so the text ends just above the first point's row or
    // starts just below it.
    canvas.TextOut(x + 2, textAbove ? p1.y - 2 * h - 2 : p1.y + 2, text);
  }

  void SideView(int L) const;
  void FrontView(int L) const;
  void Legend(const tFixtureConstraints& c, int L) const;
};

// Everything here goes through frame.Side, where a larger X lies further left. L is the row pitch,
// and margins and text rows are multiples of it.
void tFixtureDrawing::SideView(int L) const {
  const auto px = [&](const tGeoPoint& p) { return frame.Side(p); };
  canvas.TextOut(2, L, "Side View");
  if (view.Values) canvas.TextOut(2, 3 * L, "Caster " + Number(kp.Caster));
  Mark(px(r.P), kBlack, "Hub");
  Mark(px(r.B), kRed, "B");
  Mark(px(r.E), kRed, "E");
  Mark(px(r.S), kMaroon, "S");
  OptionalMarks(px);
  const CanvasPoint hub = px(r.P);
  SetPen(canvas, kBlue, 1, platform::PenStyle::Dot);
  Line(canvas, {2 * L, hub.y}, {Width - 2 * L, hub.y});
  Line(canvas, {hub.x, 2 * L}, {hub.x, Height - 2 * L});
  SetPen(canvas, kBlack);
  // Steps of five degrees from 0 to 360 take 73 points; the last falls on the first and closes the
  // circle.
  std::array<CanvasPoint, 73> tire{};
  for (std::size_t i = 0; i < tire.size(); ++i) {
    // Dividing by kDegrees turns degrees into radians. The circle starts at the top of the tire,
    // where the sine is 0 and the cosine 1.
    const double angle = 5.0 * static_cast<double>(i) / kDegrees, R = r.TireDiameter / 2;
    tire[i] = px({r.P.X + R * std::sin(angle), r.P.Y, r.P.Z + R * std::cos(angle)});
  }
  canvas.Polyline(tire);
  if (view.Dimensions) {
    // E is dimensioned along the top and B along the bottom, with S one row further in, so the
    // three lines do not share a row. Each text starts right of the rightmost of its two points.
    AcrossDim(px(r.E), hub, 2 * L, std::fabs(r.E.X - r.P.X), "", std::max(px(r.E).x, hub.x));
    AcrossDim(px(r.B), hub, Height - 2 * L, std::fabs(r.B.X - r.P.X), "", std::max(px(r.B).x, hub.x));
    AcrossDim(px(r.S), hub, r.S.Z >= 0 ? 3 * L : Height - 3 * L, std::fabs(r.S.X - r.P.X), "",
              std::max(px(r.S).x, hub.x));
    // The heights get a column each: B and E at the left, S at the right edge.
    UpDim(px(r.B), hub, L, std::fabs(r.B.Z - r.P.Z), false);
    UpDim(px(r.E), hub, 2 * L, std::fabs(r.E.Z - r.P.Z), true);
    UpDim(px(r.S), hub, Width - L, std::fabs(r.S.Z - r.P.Z), r.S.Z > r.P.Z);
  }
  if (view.Values) {
    // A sample text reserves the column's width, so the rows start far enough from the right edge
    // in the current font.
    const int x = Width - canvas.TextWidth("KPI span 00.000 ");
    // The numbers are rows in units of L; skipping 5 leaves a blank line between the distances and
    // the offset.
    const std::pair<int, std::string> lines[] = {{1, "KPI distance"},
                                                 {2, "Upper" + R10(kp.Upper)},
                                                 {3, "Lower" + R10(kp.Lower)},
                                                 {4, "Total" + R10(kp.Total)},
                                                 {6, "KPI Offset"},
                                                 {7, "Xaxis" + R10(kp.K0.X)}};
    for (const auto& [row, text] : lines) canvas.TextOut(x, row * L, text);
  }
}

// The filled wheel and upright come first, because they would cover lines and marks drawn earlier.
// Marks follow lines so that the dots sit on the line ends, and dimensions and texts come last.
void tFixtureDrawing::FrontView(int L) const {
  const bool plan = view.TwoViews;
  const auto rear = [&](const tGeoPoint& p) { return frame.Rear(p); };
  const auto planPx = [&](const tGeoPoint& p) { return frame.Plan(p); };
  const double D = r.TireDiameter, W = r.RimWidth;
  tWheelSection wheel;
  // The wheel's centre plane lies offset minus spacer from the hub towards smaller Y: offset 1.5
  // and spacer 0.25 put it at P.Y - 1.25.
  wheel.Sw = {r.P.X, r.P.Y - (r.WheelOffset - r.WheelSpacer), r.P.Z - D / 2};
  wheel.D = D;
  wheel.W = W;
  // A percentage of the rim width: 50 with a rim of 8 gives a section of 4.
  wheel.a = view.TirePercent * W / 100.0;
  wheel.Offset = r.WheelOffset;
  wheel.Spacer = r.WheelSpacer;
  wheel.HubDepth = view.HubDepth;
  wheel.Camber = r.Camber;
  // Toe turns the plan copy in opposite senses for the two sides.
  wheel.PlanAngle = view.Left ? r.Toe : -r.Toe;
  wheel.TwoViews = plan;
  wheel.BodyKind = view.BodyKind;
  DrawWheelSection(frame, wheel, r, canvas);

  // The tie-rod arm is drawn from the lower joint when S is at or below zero height, otherwise
  // from the upper one.
  const tGeoPoint& tieRodJoint = r.S.Z <= 0 ? r.B : r.E;
  // Generic, because the rear and plan projections are different lambda types. In the plan the
  // vertical centre line shrinks to one pixel, since Plan ignores Z.
  const auto lines = [&](auto project) {
    SetPen(canvas, kRed, 4);
    Line(canvas, project(r.B), project(r.E));
    SetPen(canvas, kMaroon, 2);
    Line(canvas, project(tieRodJoint), project(r.S));
    SetPen(canvas, kRed, 1);
    Line(canvas, project(r.B), project(kp.Kg));
    SetPen(canvas, kRed, 1, platform::PenStyle::Dot);
    Line(canvas, project(r.P - tGeoPoint{0, 0, 2 * D / 3}), project(r.P + tGeoPoint{0, 0, 2 * D / 3}));
  };
  lines(rear);
  SetPen(canvas, kRed, 1, platform::PenStyle::Dot);
  Line(canvas, rear({0.0, -W, 0.0}), rear({0.0, W, 0.0}));
  const auto marks = [&](auto project) {
    Mark(project(r.B), kRed, "B");
    Mark(project(r.E), kRed, "E");
    OptionalMarks(project);
    Mark(project(r.S), kMaroon, "S");
  };
  marks(rear);
  // The plan repeats lines and marks only when dimensions are wanted too; the wheel's plan copy
  // depends on TwoViews alone.
  if (view.Dimensions && plan) {
    lines(planPx);
    marks(planPx);
  }
  SetPen(canvas, kBlack);
  const std::string title = view.Left ? "Front View: Left" : "Rear View";
  canvas.TextOut(2, L, title);
  const int L2 = canvas.TextHeight(title) + 4;

  if (view.Dimensions) {
    const bool jigKind = !view.BodyKind;
    const double spacer = r.WheelSpacer, offset = r.WheelOffset;
    const auto atY = [&](double y) { return rear({r.P.X, y, r.P.Z}); };
    if (jigKind) {
      // This height is above the tire, so the rows start there and step down by L2.
      const int row = rear(r.P + tGeoPoint{0, 0, 2 * D / 3}).y;
      // Rim edges measured from the hub. Spacer 0.25, offset 1.5 and rim width 8 give -5.25 and
      // 2.75, and a back distance of 0.25 + 5.25 = 5.5.
      const double rimIn = spacer - offset - W / 2, rimOut = spacer - offset + W / 2;
      const int textX = atY(rimOut).x;
      AcrossDim(atY(rimIn), atY(rimOut), row, W, "Rim Width", textX);
      AcrossDim(atY(rimIn), atY(spacer), row + L2, std::fabs(spacer - rimIn), "Back Distance", textX);
      AcrossDim(atY(spacer - offset), atY(spacer), row + 2 * L2, std::fabs(offset), "Offset", textX);
      SetPen(canvas, kBlack);
      // Draws the mounting face's extension line in the front view and again in the plan, 2 cx to
      // the right; -1 stands for no plan and is skipped.
      for (int shift : {0, plan ? 2 * frame.cx : -1}) {
        if (shift < 0) continue;
        const int x = atY(spacer).x + shift;
        Line(canvas, {x, row + L2 / 2}, {x, row + 3 * L2 + L2 / 2});
      }
      AcrossDim(atY(spacer), atY(0.0), row + 3 * L2, std::fabs(spacer), "Spacer", textX);
    }
    // The joints' lateral distances from the centre (jig) or the hub (body).
    const double groundZ = jigKind ? -D / 2 : wheel.Sw.Z;
    // The joint rows start at ground level and run downwards, one for each joint.
    const int row = rear({0.0, 0.0, groundZ}).y;
    const double refY = jigKind ? 0.0 : r.P.Y;
    const tGeoPoint ref{r.P.X, refY, groundZ};
    const int textX = rear(r.P).x;
    const struct {
      const tGeoPoint& p;
      const char* label;
    } joints[] = {{r.B, "Lower BJ B"}, {r.E, "Upper BJ E"}, {r.S, "Tierod S"}};
    int k = 0;
    for (const auto& j : joints) {
      AcrossDim(rear(j.p), rear(ref), row + k * L2, std::fabs(j.p.Y - refY), j.label, textX);
      // The same row and value, but the extension lines start from the plan's pixels and the text
      // moves by the distance between the view centres.
      if (plan) AcrossDim(planPx(j.p), planPx(ref), row + k * L2, std::fabs(j.p.Y - refY), j.label, textX + 2 * frame.cx);
      ++k;
    }
    UpDim(rear(r.B), rear(r.P), L2, std::fabs(r.B.Z - r.P.Z), false);
    UpDim(rear(r.E), rear(r.P), 2 * L2, std::fabs(r.E.Z - r.P.Z), true);
    if (plan) {
      // Vertical distance in the plan is X, so these columns show how far S and E lie from the hub
      // along X.
      UpDim(planPx(r.S), planPx(r.P), L2 + 2 * frame.cx, std::fabs(r.S.X - r.P.X), false);
      UpDim(planPx(r.E), planPx(r.P), 2 * L2 + 2 * frame.cx, std::fabs(r.E.X - r.P.X), true);
    }
  }
  SetPen(canvas, kBlack);
  if (view.Values) {
    // The sign is turned, so an upper joint at a smaller Y than the lower one reads as positive.
    canvas.TextOut(2, 3 * L2, "KPI " + Number(-kp.Kpi) + " deg");
    if (kp.K0.Y <= 0 && !view.BodyKind) {
      canvas.TextOut(2, 4 * L2, "KPI width/not");
      canvas.TextOut(2, 5 * L2, R10(kp.K0.Y));
    }
    if (view.BodyKind) canvas.TextOut(2, 6 * L2, "Camber " + Number(r.Camber));
  }
  if (plan) {
    const std::string text = "Plan View";
    canvas.TextOut(planPx(r.P).x - canvas.TextWidth(text) / 2, 2, text);
  }
}

// Relies on frame.Rear for every position, so it fits the front or rear view only. Each part takes
// its colour from its own flag.
void tFixtureDrawing::Legend(const tFixtureConstraints& c, int L) const {
  const auto colour = [](bool fixed) { return fixed ? kRed : kLime; };
  // Restores the black font after each text, so no colour leaks into the next one.
  const auto say = [&](platform::Color color, int x, int y, const std::string& text) {
    canvas.font.color = color;
    canvas.TextOut(x, y, text);
    canvas.font.color = kBlack;
  };
  const CanvasPoint B = frame.Rear(r.B), E = frame.Rear(r.E), hub = frame.Rear(r.P);
  BarMark(B, 5, colour(c.LowerFixed));
  say(colour(c.LowerFixed), 2, B.y + 6, "Lower");
  BarMark(E, 5, colour(c.UpperFixed));
  say(colour(c.UpperFixed), 2, E.y + 6, "Upper");
  // The tie-rod bar is drawn at the hub's height and not at S.Z.
  const CanvasPoint tieRod = frame.Rear({r.S.X, r.S.Y, r.P.Z});
  BarMark(tieRod, 2, colour(c.TierodFixed));
  say(colour(c.TierodFixed), 2, tieRod.y + 3, "Tierod");

  // The arrows of the goals: an arc over the wheel (camber), an arc at the tie rod (toe
  // steer) and a double arrow under the hub (half track), each with its value when held.
  const auto arc = [&](CanvasPoint centre, double radius, platform::Color color, const std::string& label,
                       const std::string& value) {
    // The radius is given in length units and scales with the picture, while the arrowheads keep a
    // fixed pixel size.
    const int rp = frame.Px(radius);
    SetPen(canvas, color, 3);
    canvas.Arc({centre.x - rp, centre.y - rp, centre.x + rp, centre.y + rp}, {centre.x + rp, centre.y - rp / 2},
               {centre.x - rp, centre.y - rp / 2});
    Line(canvas, {centre.x + rp, centre.y - rp / 2}, {centre.x + rp - 7, centre.y - rp / 2 - 5});
    Line(canvas, {centre.x - rp, centre.y - rp / 2}, {centre.x - rp + 7, centre.y - rp / 2 - 5});
    say(color, centre.x + rp + 4, centre.y - rp, label);
    if (!value.empty()) say(color, centre.x + rp + 4, centre.y - rp + L, value);
  };
  // Four sevenths of the diameter puts the arc just outside the tire: about 13.7 against a radius
  // of 12 for a 24 tire.
  arc(hub, 4.0 * r.TireDiameter / 7.0, colour(c.CamberFixed), "Camber", c.CamberFixed ? Number(c.Camber) : "");
  // The colours are swapped here because the tie rod and toe steer exclude each other: a held tie
  // rod leaves toe steer free, and a free one makes it a target whose value is shown.
  arc(frame.Rear({r.S.X, r.P.Y + 2.0 * r.RimWidth / 3.0, r.P.Z}), 4.0 * r.RimWidth / 7.0,
      c.TierodFixed ? kLime : kRed, "Toesteer", c.TierodFixed ? "" : Number(c.Toesteer));
  const int below = hub.y + frame.Px(4.0 * r.TireDiameter / 7.0), reach = frame.Px(r.RimWidth);
  const platform::Color track = colour(c.HalftrackFixed);
  SetPen(canvas, track, 3);
  Line(canvas, {hub.x - reach, below}, {hub.x + reach, below});
  Arrow({hub.x - reach, below}, -1, 0, 7);
  Arrow({hub.x + reach, below}, 1, 0, 7);
  say(track, hub.x + reach + 4, below - L / 2, "Htrack");
  if (c.HalftrackFixed) say(track, hub.x + reach + 4, below - L / 2 + L, Number(c.Halftrack));
}

}  // namespace

// Leaves the drawing flags at false, which selects a single front or rear view of jig points
// without dimensions or values.
tFixtureView FixtureViewOf(const TSuspensionGeometryRecord& record, bool left) {
  tFixtureView view;
  view.Left = left;
  view.TirePercent = record.Tire_Aspect_Ratio;
  // The solid model's third tire size: never below its share of the rim width.
  const double rimWidth = left ? record.Rim_Width_Unload : record.Rim_Width_Loaded;
  // For a rim width of 8 the depth is at least 2.0 on the left and 0.8 on the right; a larger
  // stored value wins.
  view.HubDepth = std::max(record.SKP[1][3], rimWidth * (left ? 0.25 : 0.1));
  return view;
}

void DrawJigFixtureWithConstraints(const tJigUprightPlotRecord& record, const tFixtureView& view,
                                   const tFixtureConstraints& constraints, int Width, int Height,
                                   platform::Canvas& canvas) {
  EndPens(canvas);
  // Row pitch for all texts, taken from the canvas's current font.
  const int L = canvas.TextHeight("X") + 4;
  if (constraints.Legend) {
    // The two headings double as the colour key: red for held, lime for free.
    canvas.font.color = kRed;
    canvas.TextOut(2, 2, "Constraints");
    canvas.font.color = kLime;
    canvas.TextOut(2, L, "Free");
  } else {
    canvas.TextOut(2, 2, "Upright or Spindle");
  }
  canvas.font.color = kBlack;
  const tFixtureDrawing drawing{record, view, Frame(record, view, Width, Height), Kingpin(record), Width, Height,
                                canvas};
  if (view.SideView) drawing.SideView(L);
  else drawing.FrontView(L);
  // Comes after the view so that bars and arrows lie over the wheel.
  if (constraints.Legend && !view.SideView) drawing.Legend(constraints, L);
  EndPens(canvas);
}

void DrawAssembleFixture(const TSuspensionGeometryRecord& record, int side, int Width, int Height,
                         platform::Canvas& canvas, const tFixtureConstraints& constraints) {
  const bool left = side == 2;
  // Returns before the canvas is touched, so an earlier picture stays.
  if (left ? !record.Have_LeftFix : !record.Have_RightFix) return;
  const tFixtureView view = FixtureViewOf(record, left);
  // A temporary plot record lives until this call returns, which is as long as the drawing refers
  // to it.
  DrawJigFixtureWithConstraints(GetJigPlotRecord(left ? record.LeftFix : record.RightFix), view, constraints, Width,
                                Height, canvas);
}
