// The assembly's view projection: view coordinates of points and axes in its plot box,
// the axis triad and the orientation marker of box 1.

#include <algorithm>
#include <cmath>

#include "body/vehicle_assembly.h"
#include "core/color_of_number.h"
#include "core/formatting.h"
#include "core/numeric_text.h"
#include "core/view_plots.h"
#include "platform/canvas.h"
#include "platform/messages.h"

namespace {

// These two pen colours tell the marker's lines apart in DrawViewDirections: red for the
// horizontal direction, lime for the vertical one and for both stored directions.
constexpr platform::Color kRed{255, 0, 0};
constexpr platform::Color kLime{0, 255, 0};

platform::CanvasRect CircleAbout(int x, int y, int radius) { return {x - radius, y - radius, x + radius, y + radius}; }

}  // namespace

// View.PassNplot selects the box, and the lookup may yield null, which PlotFrame tests for. The
// triad and the marker do not go through here: they ask for box 1 directly.
const tPlotBox* t3Dbody::PlotBox() const { return ViewPlots.Box(View.PassNplot); }

tPlotFrame t3Dbody::PlotFrame() const {
  tPlotFrame frame;
  const tPlotBox* box = PlotBox();
  // A missing or idle box gives a default frame, so callers must look at InUse, or at a usable
  // PlotFactor, before relying on the numbers.
  if (!box || !box->InUse) return frame;
  frame.InUse = true;
  frame.Left = box->LeftX;
  frame.Top = box->TopY;
  frame.W = box->RightX - box->LeftX;
  frame.H = box->BottomY - box->TopY;
  // Pixels per length unit: a box 400 pixels wide with a ViewScale of 0.01 gives a factor of 4.
  // The height plays no part, so both screen directions share one scale.
  frame.PlotFactor = frame.W * View.ViewScale;
  return frame;
}

// The results are pixel distances from the view's centre, not positions in the box; PointToPixel
// adds the half width and half height. ViewOf works in length units, and the one factor scales all
// three coordinates, depth included.
void t3Dbody::ProjectPoint(const t3Dpoint& point, double& depth, double& horizontal, double& vertical) const {
  const double factor = PlotFrame().PlotFactor;
  const tViewCoordinates view = ViewOf(point.X, point.Y, point.Z);
  depth = view.Depth * factor;
  horizontal = view.Horizontal * factor;
  vertical = view.Vertical * factor;
}

void t3Dbody::PointToPixel(const t3Dpoint& point, std::int32_t& x, std::int32_t& y) const {
  const tPlotFrame frame = PlotFrame();
  // x and y keep the caller's values when the box is not in use.
  if (!frame.InUse) return;
  double depth = 0.0, horizontal = 0.0, vertical = 0.0;
  ProjectPoint(point, depth, horizontal, vertical);
  x = PixelAt(frame.W / 2, horizontal);
  // Vertical grows upwards but pixel rows grow downwards, hence the minus sign. The pixel counts
  // from the box's own corner, as Left and Top are not added.
  y = PixelAt(frame.H / 2, -vertical);
}

// With no box in use, factor and width come from the default frame, while viewScale is still the
// view's own setting.
void t3Dbody::GetViewScale(double& plotFactor, double& width, double& viewScale) const {
  const tPlotFrame frame = PlotFrame();
  plotFactor = frame.PlotFactor;
  width = frame.W;
  viewScale = View.ViewScale;
}

// Refreshes the stored axis fields from the present view. They do not follow a change of view by
// themselves, so code that reads XAxisView, YAxisView or ZAxisView must call this first.
void t3Dbody::ComputeViewAxes() {
  const tViewCoordinates origin = ViewOf(0, 0, 0);
  const auto axis = [&](double x, double y, double z) {
    const tViewCoordinates end = ViewOf(x, y, z);
    // Taking away the projected origin removes the shift caused by the view centre and leaves the
    // bare direction of a unit step, without the plot factor.
    return tViewCoordinates{end.Depth - origin.Depth, end.Horizontal - origin.Horizontal,
                            end.Vertical - origin.Vertical};
  };
  XAxisView = axis(1, 0, 0);
  YAxisView = axis(0, 1, 0);
  ZAxisView = axis(0, 0, 1);
}

void t3Dbody::GetViewAxes(tViewCoordinates& xAxis, tViewCoordinates& yAxis, tViewCoordinates& zAxis) {
  ComputeViewAxes();
  xAxis = XAxisView;
  yAxis = YAxisView;
  zAxis = ZAxisView;
}

// Must use the same size formula as DrawAxisTriad, or texts kept clear of this area would meet the
// triad. With th = 10 and tw = 8, half is 30 and the area is 68 wide and 70 high, in the lower
// left corner of the box.
platform::CanvasRect t3Dbody::AxisTriadArea(const tPlotBox& box, platform::Canvas& canvas) {
  // The lines reach half the square less a text height from its centre, their letters a
  // letter beyond.
  const int th = canvas.TextHeight("X"), tw = canvas.TextWidth("X");
  const int half = (6 * th) / 2;
  return {box.LeftX, box.BottomY - 2 * half - th, box.LeftX + 2 * half + tw, box.BottomY};
}

void t3Dbody::DrawAxisTriad(platform::Canvas& canvas) {
  ComputeViewAxes();
  const tPlotBox* box = ViewPlots.Box(1);
  if (!box->InUse) return;
  const int th = canvas.TextHeight("X"), tw = canvas.TextWidth("X");
  const int half = (6 * th) / 2;
  const tViewCoordinates* axes[3] = {&XAxisView, &YAxisView, &ZAxisView};
  double span = 0.0;
  // The longest axis as seen on the screen sets one common scale, so the foreshortening between
  // the three axes stays visible.
  for (const tViewCoordinates* axis : axes) span = std::max(span, std::hypot(axis->Horizontal, axis->Vertical));
  double s = 1.0;
  if (span > 0.1) {
    // The longest line becomes half - th pixels: with th = 10 and a span of 0.8 that is 20 / 0.8 =
    // 25 pixels per unit.
    s = (half - th) / span;
  } else {
    platform::ShowMessage(platform::Lines({"BoxSize is " + std::to_string(6 * th), "Span is" + RealToText15(span),
                                           "Span is " + GeneralRealText(span, 15)}));
  }
  const int originX = PixelAt(box->LeftX, half), originY = PixelAt(box->BottomY, -half);
  int ends[3][2];
  platform::CanvasRect lines{originX, originY, originX + 1, originY + 1};
  for (int i = 0; i < 3; ++i) {
    // Ends are kept as distances from the box's lower left corner, counted upwards; the sign is
    // turned when a pixel row is formed. The label step below reads them in this same form.
    ends[i][0] = PixelAt(half, s * axes[i]->Horizontal);
    ends[i][1] = PixelAt(half, s * axes[i]->Vertical);
    canvas.MoveTo(originX, originY);
    const int x = PixelAt(box->LeftX, ends[i][0]), y = PixelAt(box->BottomY, -ends[i][1]);
    canvas.LineTo(x, y);
    lines = {std::min(lines.left, x), std::min(lines.top, y), std::max(lines.right, x + 1), std::max(lines.bottom, y + 1)};
  }
  canvas.MarkGlyph(lines, "axis triad");
  canvas.font.color = platform::colors::Black;
  const char* names[3] = {"X", "Y", "Z"};
  for (int i = 0; i < 3; ++i) {
    const int ex = ends[i][0], ey = ends[i][1];
    // An end counts as middle when it lies within half a letter of the triad's centre in that
    // direction. Otherwise the letter goes on the outer side of the end: with half = 30 and tw =
    // 8, an end at 50 puts it at 51, and one at 10 puts it at 2.
    const bool middleX = ex <= half + tw / 2 && ex >= half - tw / 2;
    const bool middleY = ey <= half + th / 2 && ey >= half - th / 2;
    int lx = ex > half + tw / 2 ? ex + 1 : ex < half - tw / 2 ? ex - tw : ex - tw / 2;
    int ly = ey > half + th / 2 ? ey + th : ey < half - th / 2 ? ey - 1 : ey + th / 2;
    // An axis pointing nearly along the line of sight ends at the centre, so its letter moves to
    // the lower left instead of covering the origin.
    if (middleX && middleY) {
      lx = ex - tw;
      ly = ey + 1;
    }
    canvas.TextOut(PixelAt(box->LeftX, lx), PixelAt(box->BottomY, -ly), names[i]);
  }
}

// Keeps the present directions in vehicle coordinates, so DrawViewDirections can later project
// them through a changed view and show how far it has turned.
void t3Dbody::StoreViewDirections() {
  GetViewDirections(DepthDirection, HorizontalDirection, VerticalDirection);
  HaveViewDirections = true;
}

void t3Dbody::DrawViewDirections(platform::Canvas& canvas) {
  const tPlotBox* box = ViewPlots.Box(1);
  if (!box->InUse) return;
  const int th = canvas.TextHeight("X");
  // The marker sits in box 1 like everything else drawn there.
  const int cx = PixelAt(box->RightX, -4.0 * th), cy = PixelAt(box->BottomY, -4.0 * th);
  tCoordVector depthDirection, horizontalDirection, verticalDirection;
  GetViewDirections(depthDirection, horizontalDirection, verticalDirection);
  const auto project = [&](const tCoordVector& v) {
    tViewCoordinates p;
    ProjectPoint({v.X, v.Y, v.Z, 0}, p.Depth, p.Horizontal, p.Vertical);
    return p;
  };
  // The projected vehicle origin o is subtracted from each direction below, which cancels the
  // offset of the view centre.
  const tViewCoordinates o = project({}), d = project(depthDirection), h = project(horizontalDirection),
                         v = project(verticalDirection);
  // A zero plot factor collapses the view; the marker then keeps only its centre.
  const double across = std::fabs(h.Horizontal - o.Horizontal);
  // Scales the marker so that the horizontal direction spans three text heights, whatever the plot
  // factor: th = 10 and across = 4 give s = 7.5.
  const double s = across > 1e-12 ? 3.0 * th / across : 0.0;
  // What the marker covers, its thick pen included: the texts laid out after it keep clear.
  platform::CanvasRect covered{cx, cy, cx + 1, cy + 1};
  const auto cover = [&](int x, int y, int reach) {
    covered = {std::min(covered.left, x - reach), std::min(covered.top, y - reach),
               std::max(covered.right, x + reach + 1), std::max(covered.bottom, y + reach + 1)};
  };
  // Draws from the pen's current place, but the end is always measured from the marker's centre,
  // so a caller has to MoveTo first.
  const auto to = [&](double dx, double dy) {
    const int x = PixelAt(cx, s * dx), y = PixelAt(cy, s * dy);
    canvas.LineTo(x, y);
    cover(x, y, 2);
  };
  const auto circle = [&](int x, int y) {
    canvas.Ellipse(CircleAbout(x, y, 3));
    cover(x, y, 5);
  };

  canvas.pen.width = 3;
  circle(cx, cy);
  canvas.MoveTo(cx, cy);
  to(d.Depth - o.Depth, d.Horizontal - o.Horizontal);
  canvas.pen.color = kRed;
  canvas.MoveTo(cx, cy);
  to(h.Horizontal - o.Horizontal, h.Vertical - o.Vertical);
  const int redX = PixelAt(cx, s * (h.Horizontal - o.Horizontal)), redY = PixelAt(cy, s * (h.Vertical - o.Vertical));
  canvas.pen.color = kLime;
  canvas.MoveTo(cx, cy);
  to(v.Horizontal - o.Horizontal, v.Vertical - o.Vertical);

  if (HaveViewDirections) {
    const tViewCoordinates sd = project(DepthDirection), sh = project(HorizontalDirection);
    canvas.MoveTo(cx, cy);
    to(sd.Horizontal - o.Horizontal, sd.Vertical - o.Vertical);
    // The stored horizontal direction starts at the tip of the red line, so this stroke joins the
    // present tip to the stored one.
    canvas.MoveTo(redX, redY);
    to(sh.Horizontal - o.Horizontal, sh.Vertical - o.Vertical);
    const double q1 = d.Horizontal - sd.Horizontal, q2 = d.Vertical - sd.Vertical;
    const double q3 = h.Horizontal - sh.Horizontal, q4 = h.Vertical - sh.Vertical;
    const double q = q1 * q1 + q2 * q2 + q3 * q3 + q4 * q4;
    // With the stored and present directions equal there is no turn to show, and dividing by the
    // root of q would fail.
    if (q > 0.0) {
      // Brings the four differences together to a length of two text heights, so the circles show
      // which way the view turned, not how much. With th = 10, q1 = 3, q3 = 4 and the others 0, k
      // is 4 and the offsets are 12 and 16.
      const double k = 4.0 * th / (2.0 * std::sqrt(q));
      canvas.pen.color = platform::colors::Black;
      circle(PixelAt(cx, k * q1), PixelAt(cy, k * q2));
      canvas.pen.color = kRed;
      circle(PixelAt(redX, k * q3), PixelAt(redY, k * q4));
    }
  }
  canvas.pen.color = platform::colors::Black;
  canvas.pen.width = 1;
  canvas.MarkGlyph(covered, "view directions");
}
