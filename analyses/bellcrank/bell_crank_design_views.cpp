// The crank design's pictures: plan, rear and side views and a magnified view of the
// crank, rod, spring, present axis and new axis, in global or plane coordinates, and the
// debug projection that reports where the axis ends land and how to look along the axis.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analyses/bellcrank/bell_crank_design.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/label_places.h"

namespace {

constexpr const char* kBreak = "\n";
namespace colour {
constexpr platform::Color Black{0, 0, 0}, Red{255, 0, 0}, Maroon{128, 0, 0}, Blue{0, 0, 255}, Navy{0, 0, 128},
    Fuchsia{255, 0, 255}, Green{0, 128, 0}, Lime{0, 255, 0};
}

t3Dpoint Mid(const t3Dpoint& a, const t3Dpoint& b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2, 0}; }

// The first point replaces both corners, so nothing of an earlier box survives and no extreme
// starting values are needed.
void Extend(t3Dpoint& low, t3Dpoint& high, const t3Dpoint& p, bool first) {
  if (first) {
    low = high = p;
    return;
  }
  low = {std::min(low.X, p.X), std::min(low.Y, p.Y), std::min(low.Z, p.Z), 0};
  high = {std::max(high.X, p.X), std::max(high.Y, p.Y), std::max(high.Z, p.Z), 0};
}

// The width, symmetric about centre, that still covers low to high. From 2 to 10 about 4 the
// farther side is 6 away, so the result is 12, covering -2 to 10.
double Span(double low, double high, double centre) {
  return 2.0 * std::max(std::fabs(low - centre), std::fabs(high - centre));
}

double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// A canvas on another on which no text stands over one written before: a view's names
// and scale values that would meet an earlier text are left out, and a point's name goes
// beside the texts it would cover.
class tClearTexts : public platform::ClearTextCanvas {
public:
  explicit tClearTexts(platform::Canvas& target) : ClearTextCanvas(target) {}

  // Whichever text is written first keeps its place, so the order of drawing decides which texts
  // survive.
  void TextOut(int x, int y, const std::string& text) override {
    const platform::CanvasRect box = BoxAt(x, y, text);
    if (std::any_of(written_.begin(), written_.end(), [&](const platform::CanvasRect& w) { return Meet(box, w); }))
      return;
    Write(box, text);
  }

  // Beside the texts it would cover, or below them where beside runs past the picture;
  // left out where neither stands whole inside it.
  void Beside(int x, int y, const std::string& text) {
    const platform::CanvasRect asked = BoxAt(x, y, text);
    const int gap = TextWidth(" ");
    for (const bool across : {true, false}) {
      // Each of the two passes starts again from the place asked for, so the downward pass does
      // not inherit the sideways shift.
      platform::CanvasRect box = asked;
      // A move may bring the box onto a text already passed in the list, so the list is gone
      // through again until a whole round moves nothing.
      for (bool moved = true; moved;) {
        moved = false;
        for (const platform::CanvasRect& w : written_) {
          if (!Meet(box, w)) continue;
          // A text 20 wide asked for at 100 that meets one spanning 90 to 115, with a gap of 4,
          // goes to 119 and ends at 139.
          if (across) box.left = w.right + gap, box.right = box.left + asked.Width();
          else box.top = w.bottom, box.bottom = box.top + asked.Height();
          moved = true;
        }
      }
      // The box moves only right or down from where it was asked for, so only those two edges are
      // tested.
      if (box.right <= Width() && box.bottom <= Height()) {
        Write(box, text);
        return;
      }
    }
  }

private:
  static bool Meet(const platform::CanvasRect& a, const platform::CanvasRect& b) { return platform::TextsMeet(a, b); }
  platform::CanvasRect BoxAt(int x, int y, const std::string& text) {
    return {x, y, x + TextWidth(text), y + TextHeight(text)};
  }
  void Write(const platform::CanvasRect& box, const std::string& text) {
    written_.push_back(box);
    // Calls the base class directly: this class's own TextOut would find the box just recorded and
    // drop the text.
    ClearTextCanvas::TextOut(box.left, box.top, text);
  }
  std::vector<platform::CanvasRect> written_;
};

}  // namespace

// Measures the points as they are drawn, so it has to run again after a change of Static, of
// CoordsOn or, with CoordsOn, of Frame. S, T and the dynamic points do not widen the boxes.
void tBellCrankDesign::ComputeViewBoxes() {
  const tCrankPoints& s = Static;
  bool first = true;
  for (const t3Dpoint* p : {&s.P, &s.Q, &s.W, &s.M, &s.U, &s.V}) {
    Extend(BoxMin, BoxMax, Shown(*p), first);
    first = false;
  }
  first = true;
  for (const t3Dpoint* p : {&s.P, &s.Q, &s.M, &s.V}) {
    Extend(MagMin, MagMax, Shown(*p), first);
    first = false;
  }
}

std::string tBellCrankDesign::MinMaxText() const {
  const auto pair = [](double a, double b) { return RealToText10(a) + RealToText10(b); };
  return "Graphical Min and Max" + std::string(kBreak) + "3-View X" + pair(BoxMin.X, BoxMax.X) + kBreak + "3-View Y" +
         pair(BoxMin.Y, BoxMax.Y) + kBreak + "3-View Z" + pair(BoxMin.Z, BoxMax.Z) + kBreak + "Mag X" +
         pair(MagMin.X, MagMax.X) + kBreak + "Mag Y" + pair(MagMin.Y, MagMax.Y) + kBreak + "Mag Z" +
         pair(MagMin.Z, MagMax.Z);
}

// Draws through the clearing canvas throughout, so the names and scale values of all the views
// compete for room in the order written here.
void tBellCrankDesign::DrawDesign(platform::Canvas& target) const {
  tClearTexts canvas(target);
  const tCrankPoints& g = Static;
  const t3Dpoint P = Shown(g.P), Q = Shown(g.Q), M = Shown(g.M), W = Shown(g.W), V = Shown(g.V), U = Shown(g.U);
  // The ends come from the global S and T, not from LocalS and LocalT, so an edited plane Z shows
  // only after DynamicCompute.
  const t3Dpoint s = CoordsOn ? Shown(S) : S, t = CoordsOn ? Shown(T) : T;
  // The views are centred on the middle of the present axis and not on the box, which is why the
  // sizes come from Span rather than from high minus low.
  const t3Dpoint c = Mid(P, Q);
  const double spanX = Span(BoxMin.X, BoxMax.X, c.X), spanY = Span(BoxMin.Y, BoxMax.Y, c.Y),
               spanZ = Span(BoxMin.Z, BoxMax.Z, c.Z);
  tDrawingUnit unit;
  unit.Init(Record.Metric_Units);
  tViewLayout layout;
  layout.n = 1;
  layout.X0 = c.X, layout.Y0 = c.Y, layout.Z0 = c.Z;
  // One width serves both X and Z, so the larger of the two is given.
  layout.SpanWidth = std::max(spanX, spanZ);
  layout.SpanHeight = spanY;
  layout.ScalePercent = ViewScale;
  layout.LeftPercent = 60;
  layout.Area = {0, 0, canvas.Width(), canvas.Height()};
  unit.DefineFourViews(layout, canvas);

  // Sets the text colour along with the line colour, so a point's name matches the lines drawn
  // under the same call; pen has to come before label.
  const auto pen = [&](platform::Color colour, int width, platform::PenStyle style = platform::PenStyle::Solid) {
    canvas.pen = {colour, width, style};
    canvas.font.color = colour;
  };
  const auto line = [&](const t3Dpoint& a, const t3Dpoint& b) { unit.DrawLine3D(a, b, canvas); };
  // Each point a circle and its name beside it in every view it falls in, the name kept
  // whole inside the view's box.
  const auto viewLabel = [&](tDrawingUnit::tView view, const t3Dpoint& p, const std::string& text) {
    constexpr int size = 5;
    const tBoxPixel at = unit.MapPoint(view, p);
    // A point outside the view gets neither circle nor name.
    if (!at.Inside) return;
    canvas.Ellipse({at.Pixel.x - size, at.Pixel.y - size, at.Pixel.x + size, at.Pixel.y + size});
    const tViewBox& box = unit.Box(view);
    // The inner limit keeps the name's far edge inside the box: in a box from 0 to 200 a name 30
    // wide for a point at 190 would start at 195 and is drawn back to 169. The outer limit wins
    // when the name is wider than the box, so it then starts at the left edge.
    canvas.Beside(std::max(box.Left, std::min(at.Pixel.x + size, box.Left + box.Width - canvas.TextWidth(text) - 1)),
                  std::max(box.Top, std::min(at.Pixel.y + size, box.Top + box.Height - canvas.TextHeight(text) - 1)),
                  text);
  };
  const auto label = [&](const t3Dpoint& p, const std::string& text) {
    for (const tDrawingUnit::tView view : kMainViews)
      if (unit.IsOn(view)) viewLabel(view, p, text);
  };
  const tCrankPoints d{Shown(Dynamic.U), Shown(Dynamic.V), Shown(Dynamic.P),
                       Shown(Dynamic.Q), Shown(Dynamic.M), Shown(Dynamic.W)};

  pen(colour::Red, 3);
  line(M, W);
  label(M, "M"), label(W, "W");
  if (DynamicOn) pen(colour::Maroon, 2), line(d.M, d.W);
  pen(colour::Blue, 3);
  line(U, V);
  label(U, "U"), label(V, "V");
  if (DynamicOn) pen(colour::Navy, 2), line(d.U, d.V);
  if (DebugOn) {
    // How the frame was built: the given points, the foot and the perpendicular point.
    t3Dpoint origin, base, perp, foot, perpPoint;
    // The frame's own points go through Shown like the crank's, so the construction lines lie in
    // the same coordinates as the rest of the picture.
    Frame.GetDefiningPoints(origin, base, perp);
    Frame.GetFootAndPerpendicular(foot, perpPoint);
    pen(colour::Fuchsia, 1);
    line(Shown(origin), Shown(perpPoint));
    pen(colour::Fuchsia, 1, platform::PenStyle::Dot);
    line(Shown(base), Shown(perpPoint));
    line(Shown(base), Shown(perp));
    line(Shown(perp), Shown(foot));
  }
  // The line S-T is drawn in plane coordinates only. In global coordinates the pen still has to be
  // set, as it colours the two names that follow.
  if (CoordsOn) {
    pen(colour::Blue, 1);
    line(s, t);
  } else {
    pen(colour::Fuchsia, 1);
  }
  label(s, "S"), label(t, "T");
  pen(colour::Green, 1);
  line(P, V), line(Q, V), line(P, M), line(Q, M);
  if (!CoordsOn) line(M, V);
  if (CoordsOn) {
    pen(colour::Lime, 3);
    line(P, Q);
    // An axis seen end-on in the plane shows both names at each end.
    const bool endOn = std::fabs(P.X - Q.X) < 0.01 && std::fabs(P.Y - Q.Y) < 0.01;
    // Where the axis is seen end-on, both names ask for the same place, and Beside puts the second
    // next to the first.
    label(P, endOn ? "P-Q" : "P"), label(Q, endOn ? "Q-P" : "Q");
  } else {
    pen(colour::Black, 1);
    label(P, "P"), label(Q, "Q");
  }
  // In plane coordinates the dynamic axis gets a line of its own and its arms turn green; in
  // global coordinates the arms alone are drawn, in lime.
  if (DynamicOn) {
    if (CoordsOn) {
      pen(colour::Lime, 2);
      line(d.P, d.Q);
      pen(colour::Green, 1);
    } else {
      pen(colour::Lime, 1);
    }
    line(d.P, d.V), line(d.Q, d.V), line(d.P, d.M), line(d.Q, d.M);
  }

  // Keeps the centre and area of the main views but takes its size from the smaller box, with Z
  // across and Y up. Leaving U and W out of that box lets the crank itself fill the view.
  tViewLayout mag = layout;
  mag.SpanWidth = Span(MagMin.Z, MagMax.Z, c.Z);
  mag.SpanHeight = Span(MagMin.Y, MagMax.Y, c.Y);
  mag.ScalePercent = MagScale;
  mag.MagView = 0;
  unit.DefineMagView(mag, canvas);
  const auto magLine = [&](const t3Dpoint& a, const t3Dpoint& b) { unit.DrawMagLinePoints(a, b, canvas); };
  const auto magLabel = [&](const t3Dpoint& p, const char* text) {
    // Works only once the magnified view is defined, since the point is mapped through that view's
    // box.
    viewLabel(tDrawingUnit::tView::Mag, p, text);
    canvas.brush.color = platform::colors::White;
  };
  pen(colour::Red, 3);
  // The crank appears here as two thick arms, M to P and V to Q, with the rod and the spring
  // thinner in the same colours.
  magLine(M, P);
  magLabel(M, "M");
  pen(colour::Red, 2);
  magLine(M, W);
  pen(colour::Blue, 3);
  magLine(V, Q);
  magLabel(V, "V");
  pen(colour::Blue, 2);
  magLine(V, U);
  pen(colour::Fuchsia, 1);
  magLabel(P, "P"), magLabel(Q, "Q");
  magLine(P, Q);
  if (CoordsOn) {
    pen(colour::Lime, 1);
    magLabel(s, "S"), magLabel(t, "T");
    magLine(s, t);
  }
  pen(colour::Black, 1);
  // Comes last so that scale values give way to the point names and not the other way round.
  unit.DrawGrids(true, canvas);
}

// Turns the point about Centre in three steps, each working on the result of the one before:
// Rotation mixes X and Y, Elevation mixes that result with Z, and Spin turns the picture in its
// own plane. With all angles zero the view runs along X, with Y to the right and Z up.
tDesignPixel tBellCrankDesign::GetPixelLocation(const t3Dpoint& p, int width, int height) const {
  const double k = width * ProjectionScale;
  const double rot = Rotation * std::numbers::pi / 180.0, el = Elevation * std::numbers::pi / 180.0,
               spin = Spin * std::numbers::pi / 180.0;
  const double dX = p.X - Centre.X, dY = p.Y - Centre.Y, dZ = p.Z - Centre.Z;
  const double a = std::cos(rot) * dX - std::sin(rot) * dY, b = std::cos(rot) * dY + std::sin(rot) * dX;
  const double e = std::cos(el) * a - std::sin(el) * dZ, f = std::cos(el) * dZ + std::sin(el) * a;
  const double g = std::cos(spin) * b - std::sin(spin) * f, z = std::cos(spin) * f + std::sin(spin) * b;
  tDesignPixel pixel;
  pixel.Rotated = {e + Centre.X, g + Centre.Y, z + Centre.Z, 0};
  // Far points are held at the edge of what a pixel can hold rather than overflow it.
  const auto round = [](double v) { return static_cast<int>(std::clamp(std::round(v), -1e9, 1e9)); };
  // The limit of 1e9 lies well below the int maximum of 2147483647, which leaves room to add the
  // offsets. Centre itself lands at 300 across, 200 down and depth 100 in a picture 600 by 300.
  pixel.Depth = height / 3 + round(k * e);
  pixel.Horizontal = width / 2 + round(k * g);
  pixel.Vertical = 2 * height / 3 - round(k * z);
  return pixel;
}

// Reports on the new axis when there is one and on P-Q otherwise. The two pixel texts are always
// filled; with a solution the best angles and SolidModel follow, without one only Angles.
tBellCrankDesign::tPixelTexts tBellCrankDesign::ShowPixelValues(int width, int height) const {
  tPixelTexts texts;
  const t3Dpoint& a = SolutionExists ? S : Static.P;
  const t3Dpoint& b = SolutionExists ? T : Static.Q;
  const auto text = [&](const t3Dpoint& p) {
    const tDesignPixel pixel = GetPixelLocation(p, width, height);
    return std::to_string(pixel.Horizontal) + " " + std::to_string(pixel.Vertical) + " " + std::to_string(pixel.Depth);
  };
  texts.First = text(a);
  texts.Second = text(b);
  const double dX = a.X - b.X, dY = a.Y - b.Y, dZ = a.Z - b.Z, hd = std::hypot(dX, dY);
  // The negated heading turns the axis into the viewing direction: for a difference of (3, 4, 0) a
  // rotation of -53.13 degrees makes the sideways part 0.6 * 4 - 0.8 * 3 = 0. The elevation
  // removes the remaining height in the same way, so both ends fall on one pixel whatever Spin is.
  const double rot = -Degrees(GeoMath::AngleOfVector(dX, dY)), elev = -Degrees(GeoMath::AngleOfVector(hd, dZ)),
               third = -Degrees(GeoMath::AngleOfVector(-hd, dZ));
  const std::string angles = "Elevation" + RealToText10(elev) + "  Rotation" + RealToText10(rot);
  if (SolutionExists) {
    texts.BestElevation = RealToText10(elev);
    texts.BestRotation = RealToText10(rot);
    texts.SolidModel = angles + RealToText10(third);
  } else {
    texts.Angles = angles;
  }
  return texts;
}
