// The jig plots: four body views laid out by the drawing object with the jig frame's
// points in the magnified box.

#include "jigs/jig_plots.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/color_of_number.h"
#include "core/drawing_unit.h"
#include "jigs/jig_aarm.h"
#include "jigs/jig_vector.h"
#include "platform/label_places.h"
#include "platform/messages.h"

using namespace jig_vector;

namespace {

// Least extent worth laying out and least part of a move worth drawing, in model units.
constexpr double kTiny = 0.001;
// Circle size of a point, and also how far right and down of the point its name starts, in pixels.
constexpr int kCircle = 5;
// Colour numbers of the drawing palette.
constexpr int kBlue = 1, kRed = 4, kLime = 10, kSilver = 11, kFuchsia = 13;

// The bounding box of the points gathered so far and its largest extent.
struct tBounds {
  bool any = false;
  tGeoPoint low, high;
  void Add(const tGeoPoint& p) {
    if (!any) {
      // The first point sets both corners. Starting from a fixed corner would stretch the box:
      // points at X = 100 and 110 span 10, but 110 if zero were counted in.
      low = high = p;
      any = true;
      return;
    }
    low = {std::min(low.X, p.X), std::min(low.Y, p.Y), std::min(low.Z, p.Z)};
    high = {std::max(high.X, p.X), std::max(high.Y, p.Y), std::max(high.Z, p.Z)};
  }
  // Extents of 4, 10 and 6 give 10. With no points the result is 0, which LayOut takes as nothing
  // to draw.
  double Span() const { return any ? std::max({high.X - low.X, high.Y - low.Y, high.Z - low.Z}) : 0.0; }
  tGeoPoint Centre() const { return 0.5 * (low + high); }
};

// The font takes the pen's colour, so names and legend lines come out in the colour of the last
// SetPen. Style falls back to solid when not given, which also ends a dotted pen.
void SetPen(platform::Canvas& canvas, int colour, int width, platform::PenStyle style = platform::PenStyle::Solid) {
  canvas.pen.color = colour == 0 ? platform::colors::Black : ColorOfNumber(colour);
  canvas.pen.width = width;
  canvas.pen.style = style;
  canvas.font.color = canvas.pen.color;
}

// n counts from 1 to 6, the array from 0.
bool Attached(const tJigAarmData& jig, int n) { return jig.AuxAttached[static_cast<std::size_t>(n - 1)]; }

// The body views of four and the magnified view over the jig points; false when the
// body points span too little to draw.
bool LayOut(tDrawingUnit& unit, const tBounds& body, const tBounds& jig, double scalePercent, bool reverse,
            int magView, bool flipMag, int Width, int Height, platform::Canvas& canvas) {
  // Returns before the canvas or the unit is touched, so the callers can simply leave as well.
  if (body.Span() <= kTiny) return false;
  SetPen(canvas, 0, 1);
  canvas.brush.color = platform::colors::White;
  canvas.brush.style = platform::BrushStyle::Solid;
  unit.Init(true);
  const tGeoPoint centre = body.Centre();
  tViewLayout layout;
  layout.X0 = centre.X;
  layout.Y0 = centre.Y;
  layout.Z0 = centre.Z;
  // The largest extent is used for both width and height, so the span covers the points whichever
  // two axes a view shows.
  layout.SpanWidth = layout.SpanHeight = body.Span();
  layout.ScalePercent = scalePercent;
  layout.LeftPercent = 50;
  layout.Reverse = reverse;
  layout.Area = {0, 0, Width, Height};
  unit.DefineFourViews(layout, canvas);
  // Cleared here because the callers test MagOn later: when the jig points have no extent, the
  // magnified part of the plot is skipped.
  unit.MagOn = false;
  if (jig.Span() > kTiny) {
    const tGeoPoint jigCentre = jig.Centre();
    // The layout is reused: scale, reverse and area stay as set for the body views, while centre,
    // span and view change to the jig's.
    layout.X0 = jigCentre.X;
    layout.Y0 = jigCentre.Y;
    layout.Z0 = jigCentre.Z;
    layout.SpanWidth = layout.SpanHeight = jig.Span();
    layout.MagView = magView;
    unit.SetMagFlip(flipMag);
    unit.DefineMagView(layout, canvas);
    // Filled before the grids are drawn, since a later fill would cover their lines.
    unit.FillMagBox(ColorOfNumber(kSilver), canvas);
  }
  unit.DrawGrids(unit.MagOn, canvas);
  return true;
}

void Triangle3D(const tDrawingUnit& unit, const tGeoPoint& a, const tGeoPoint& b, const tGeoPoint& c,
                platform::Canvas& canvas) {
  unit.DrawLine3D(To3D(a), To3D(b), canvas);
  unit.DrawLine3D(To3D(a), To3D(c), canvas);
  unit.DrawLine3D(To3D(b), To3D(c), canvas);
}

void TriangleMag(const tDrawingUnit& unit, const tGeoPoint& a, const tGeoPoint& b, const tGeoPoint& c,
                 platform::Canvas& canvas) {
  unit.DrawMagLinePoints(To3D(a), To3D(b), canvas);
  unit.DrawMagLinePoints(To3D(a), To3D(c), canvas);
  unit.DrawMagLinePoints(To3D(b), To3D(c), canvas);
}

// The jig move of a point split into its X, Y and Z parts from the jig point (each part
// present only when it exceeds 0.001), on the body or on the jig.
std::vector<t3Dpoint> MoveComponents(const tJigAarmData& jig, const tGeoPoint& jigPoint, const tGeoPoint& move,
                                     bool onBody) {
  std::vector<t3Dpoint> links;
  for (int axis = 1; axis <= 3; ++axis) {
    if (std::fabs(Coord(move, axis)) <= kTiny) continue;
    // Each part starts again from the jig point and not from the end of the part before. A move of
    // (2, 0, 0.5) from (10, 4, 1) gives two links, to (12, 4, 1) and (10, 4, 1.5).
    tGeoPoint moved = jigPoint;
    Coord(moved, axis) += Coord(move, axis);
    // The whole end point is mounted, not the bare component, because the jig's axes may lie
    // aslant on the body and the offsets must be taken off as well.
    links.push_back(onBody ? MountOnBody(jig.Part, To3D(moved)) : To3D(moved));
  }
  return links;
}

// One part of at least 0.001 in size is enough, in either direction.
bool HasMove(const tGeoPoint& move) {
  return std::fabs(move.X) >= kTiny || std::fabs(move.Y) >= kTiny || std::fabs(move.Z) >= kTiny;
}

struct tMoveOfPoint {
  tAarmPoint point, move;
};
// Pairs each arm point with the point that stores its move; the body views and the magnified box
// both run through it.
constexpr tMoveOfPoint kMoves[] = {
    {tAarmPoint::A, tAarmPoint::MoveA}, {tAarmPoint::B, tAarmPoint::MoveB}, {tAarmPoint::C, tAarmPoint::MoveC}};

// The names of the plot's points, each inside its view between the view's title and its
// bottom row of grid figures, and clear of the names and the legend written before it:
// beside the text it would meet, or under it where the view has no room beside, or left
// out where it has neither. Each is written on its view's own ground, which the grid's
// lines under it give way to.
class tPointNames {
public:
  tPointNames(const tDrawingUnit& unit, platform::Canvas& canvas) : unit_(unit), canvas_(canvas) {}

  // The point's circle in the body views and its name beside each.
  void Body(const t3Dpoint& p, const std::string& name) {
    // The circle is drawn with an empty label and the name is placed separately, so that this
    // class decides where it goes. An empty name leaves just the circle.
    unit_.DrawPointLabel(p, kCircle, "", canvas_);
    if (name.empty()) return;
    // Each view places the name for itself, so a name may be left out of one view and still stand
    // in another.
    for (tDrawingUnit::tView view : kMainViews)
      if (unit_.IsOn(view)) Name(view, p, name);
  }
  // The same in the magnified box.
  void Mag(const t3Dpoint& p, const std::string& name) {
    unit_.DrawMagPointLabel(p, kCircle, "", canvas_);
    if (!name.empty()) Name(tDrawingUnit::tView::Mag, p, name);
  }
  // A text of the magnified box the names keep clear of.
  void Text(int x, int y, const std::string& text) {
    // A text goes exactly where asked, with no test against what is already there. It therefore
    // has to be written before the names, which then move around it.
    OnGround(tDrawingUnit::tView::Mag, BoxOf(x, y, text), text);
    taken_.push_back(BoxOf(x, y, text));
  }

private:
  platform::CanvasRect BoxOf(int x, int y, const std::string& text) {
    return {x, y, x + canvas_.TextWidth(text), y + canvas_.TextHeight(text)};
  }
  // Texts side by side with no clean pixel between them read as one.
  static bool Meet(const platform::CanvasRect& a, const platform::CanvasRect& b) {
    // Sideways, a right edge at 50 meets a left edge at 51 but not one at 52. Up and down, edges
    // that touch do not meet, and Name relies on this when it puts a name directly under another
    // text.
    return a.left <= b.right + 1 && b.left <= a.right + 1 && a.top < b.bottom && b.top < a.bottom;
  }

  void OnGround(tDrawingUnit::tView view, const platform::CanvasRect& box, const std::string& text) {
    // The ground must match what lies behind the text: the fill colour in a filled magnified box,
    // white elsewhere.
    platform::TextOnGround(
        canvas_, box.left, box.top, text,
        view == tDrawingUnit::tView::Mag && unit_.MagFilled ? unit_.MagFillColor : platform::colors::White);
  }

  void Name(tDrawingUnit::tView view, const t3Dpoint& p, const std::string& name) {
    const tBoxPixel mapped = unit_.MapPoint(view, p);
    // A point outside the view gets no name there, instead of one pinned to the border.
    if (!mapped.Inside) return;
    const tViewBox& box = unit_.Box(view);
    const int w = canvas_.TextWidth(name), h = canvas_.TextHeight(name), gap = canvas_.TextWidth(" ");
    const int textHeight = canvas_.TextHeight("Jg");
    // For a box at (0, 0), 200 wide and 150 high, with text 12 high, names may use X from 1 to 198
    // and Y from 17 to 135.
    const platform::CanvasRect room{box.Left + 1, box.Top + textHeight + 5, box.Left + box.Width - 2,
                                    box.Top + box.Height - textHeight - 3};
    // std::clamp needs its lower bound not above its upper one, so a view too small for the name
    // has to be left here.
    if (room.right - room.left < w || room.bottom - room.top < h) return;
    // Starts to the lower right of the point and is pulled back into the room. With a right limit
    // of 198, a name 40 wide for a point at X = 190 starts at 158 instead of 195.
    const int x = std::clamp(mapped.Pixel.x + kCircle, room.left, room.right - w);
    const int y = std::clamp(mapped.Pixel.y + kCircle, room.top, room.bottom - h);
    platform::CanvasRect at = BoxOf(x, y, name);
    // Each round looks for one text in the way and moves past it. The count keeps the search
    // finite; a name without a free place when it runs out is left out.
    for (std::size_t tries = 0; tries <= 2 * taken_.size(); ++tries) {
      const auto met = std::find_if(taken_.begin(), taken_.end(), [&](const auto& t) { return Meet(at, t); });
      if (met == taken_.end()) {
        OnGround(view, at, name);
        taken_.push_back(at);
        return;
      }
      // To the right of the text met, on the same row and one space away, as long as the name
      // still ends inside the room.
      if (met->right + gap + w <= room.right)
        at = BoxOf(met->right + gap, at.top, name);
      else if (met->bottom + h <= room.bottom)
        at = BoxOf(x, met->bottom, name);
      else
        return;
    }
  }

  // Both are held by reference, so the drawing unit and the canvas must outlive this object.
  const tDrawingUnit& unit_;
  platform::Canvas& canvas_;
  // Boxes in canvas pixels, shared by all views. Whatever is written first keeps its place, so the
  // order of the calls decides which name has to move.
  std::vector<platform::CanvasRect> taken_;
};

// Has to run before the first point name, because the title and legend do not look for free room.
// With the legend it leaves a red pen, so the callers set their own afterwards.
void WriteTitle(const tDrawingUnit& unit, const std::string& title, bool withLegend, tPointNames& names,
                platform::Canvas& canvas) {
  int left = 0, top = 0, width = 0, height = 0;
  unit.GetMagBox(left, top, width, height);
  const int textHeight = canvas.TextHeight("Jg");
  SetPen(canvas, 0, 1);
  names.Text(left + 2, top + 2, title);
  if (!withLegend) return;
  // With text 12 high the three lines start 2, 28 and 54 pixels below the top of the box.
  names.Text(left + 2, top + 2 * textHeight + 4, "Original is black");
  SetPen(canvas, kRed, 1);
  names.Text(left + 2, top + 4 * textHeight + 6, "Revised is RED");
}

}  // namespace

// Draws the initial arm first and the revised one over it, so that the revised one stays visible
// where they coincide. The body views and the magnified box go through the same steps, one with
// body points and the other with jig points.
void DrawJigAarmPlot(const tJigAarmData& jig, const std::string& name, const tJigAarmPlot& plot, int Width,
                     int Height, platform::Canvas& canvas) {
  const auto initialBody = [&](tAarmPoint p) { return jig.InitialBody[static_cast<std::size_t>(p)]; };
  const auto initialJig = [&](tAarmPoint p) { return jig.InitialJig[static_cast<std::size_t>(p)]; };
  tBounds body, onJig;
  // Initial and revised points both count, so that each arm fits into the views however far a
  // point has moved.
  for (tAarmPoint p : {tAarmPoint::A, tAarmPoint::B, tAarmPoint::C}) {
    body.Add(AarmBodyPoint(jig, p));
    body.Add(initialBody(p));
    onJig.Add(AarmJigPoint(jig, p));
    onJig.Add(initialJig(p));
  }
  // Attached points count whether or not ShowAux is on, so switching them on or off does not
  // change the scale.
  for (int n = 1; n <= 6; ++n) {
    if (!Attached(jig, n)) continue;
    body.Add(AarmBodyPoint(jig, AuxPoint(n)));
    onJig.Add(AarmJigPoint(jig, AuxPoint(n)));
  }
  tDrawingUnit unit;
  if (!LayOut(unit, body, onJig, plot.ScalePercent, plot.Reverse, plot.View, plot.FlipMag, Width, Height, canvas))
    return;
  tPointNames names(unit, canvas);
  // View 0 is the plan and any other number the rear view. A flipped box is marked in the title,
  // as in "Jig Rear View*X: " followed by the name.
  const std::string view = plot.View == 0 ? "Jig Plan View" : "Jig Rear View";
  WriteTitle(unit, view + (plot.FlipMag ? "*X: " : ": ") + name, true, names, canvas);

  const tGeoPoint &A = jig.BodyA, &B = jig.BodyB, &C = jig.BodyC;
  // The body views: the initial arm in black, the revised one in red.
  SetPen(canvas, 0, 6);
  Triangle3D(unit, initialBody(tAarmPoint::A), initialBody(tAarmPoint::B), initialBody(tAarmPoint::C), canvas);
  // The initial points get circles without names; the revised points carry them, so no name is
  // written twice for one arm point.
  for (tAarmPoint p : {tAarmPoint::A, tAarmPoint::B, tAarmPoint::C}) names.Body(To3D(initialBody(p)), "");
  if (plot.ShowAux)
    for (int n = 1; n <= 6; ++n)
      if (Attached(jig, n)) names.Body(To3D(initialBody(AuxPoint(n))), "");
  SetPen(canvas, kRed, 6);
  Triangle3D(unit, A, B, C, canvas);
  // Relies on A, B and C being the enumerators 0, 1 and 2, in the order of PointNames.
  for (int i = 0; i < 3; ++i)
    names.Body(To3D(AarmBodyPoint(jig, static_cast<tAarmPoint>(i))), jig.PointNames[static_cast<std::size_t>(i)]);
  SetPen(canvas, kRed, 3);
  if (plot.ShowAux)
    for (int n = 1; n <= 6; ++n)
      if (Attached(jig, n))
        names.Body(To3D(AarmBodyPoint(jig, AuxPoint(n))), jig.AuxNames[static_cast<std::size_t>(n - 1)]);
  SetPen(canvas, kBlue, 3);
  for (const tMoveOfPoint& m : kMoves) {
    // The body move decides whether anything is drawn, but the links are split along the jig's
    // axes and then mounted, so they show the directions in which the jig is adjusted.
    if (!HasMove(AarmBodyPoint(jig, m.move))) continue;
    const auto links = MoveComponents(jig, AarmJigPoint(jig, m.point), AarmJigPoint(jig, m.move), true);
    unit.DrawPointWithLinks(To3D(AarmBodyPoint(jig, m.point)), links, kCircle, canvas);
  }

  if (unit.MagOn) {
    SetPen(canvas, 0, 6);
    TriangleMag(unit, initialJig(tAarmPoint::A), initialJig(tAarmPoint::B), initialJig(tAarmPoint::C), canvas);
    for (tAarmPoint p : {tAarmPoint::A, tAarmPoint::B, tAarmPoint::C}) names.Mag(To3D(initialJig(p)), "");
    SetPen(canvas, 0, 3);
    if (plot.ShowAux)
      for (int n = 1; n <= 6; ++n)
        if (Attached(jig, n)) names.Mag(To3D(initialJig(AuxPoint(n))), "");
    SetPen(canvas, kRed, 6);
    TriangleMag(unit, jig.JigA, jig.JigB, jig.JigC, canvas);
    for (int i = 0; i < 3; ++i)
      names.Mag(To3D(AarmJigPoint(jig, static_cast<tAarmPoint>(i))), jig.PointNames[static_cast<std::size_t>(i)]);
    SetPen(canvas, kRed, 3);
    if (plot.ShowAux)
      for (int n = 1; n <= 6; ++n)
        if (Attached(jig, n))
          names.Mag(To3D(AarmJigPoint(jig, AuxPoint(n))), jig.AuxNames[static_cast<std::size_t>(n - 1)]);
    SetPen(canvas, kFuchsia, 6);
    // The origin of the jig's coordinates.
    names.Mag(t3Dpoint{}, "O");
    // The arm's centre line across the jig, from Y = 1 at A's height to Y = -1 at C's.
    SetPen(canvas, kLime, 1, platform::PenStyle::Dot);
    // Halfway between A and C along the jig's X: with A at 2 and C at 6 the line runs at X = 4.
    const double middle = 0.5 * (jig.JigA.X + jig.JigC.X);
    unit.DrawMagLinePoints({middle, 1.0, jig.JigA.Z, 0}, {middle, -1.0, jig.JigC.Z, 0}, canvas);
    SetPen(canvas, kBlue, 3);
    for (const tMoveOfPoint& m : kMoves) {
      if (!HasMove(AarmBodyPoint(jig, m.move))) continue;
      const auto links = MoveComponents(jig, AarmJigPoint(jig, m.point), AarmJigPoint(jig, m.move), false);
      unit.DrawMagPointWithLinks(To3D(AarmJigPoint(jig, m.point)), links, kCircle, canvas);
    }
  }
  // Leaves a thin solid black pen, so that the next drawing on this canvas does not inherit the
  // wide coloured one.
  SetPen(canvas, 0, 1);
}

// The body views show either body or jig points as plot.Body says, while the magnified box shows
// jig points in both cases. The part type decides which sides and links are drawn.
void DrawJigBasePlot(const tJigAarmData& jig, const std::string& name, const tJigBasePlot& plot, int Width,
                     int Height, platform::Canvas& canvas) {
  (void)name;
  // The eleven points A, B, C, P, Q, Aux1 to Aux6; the left side's body points are
  // drawn mirrored onto the right.
  const bool mirror = plot.Body && plot.Side == 2;
  // Bounds, lines and circles of the body views all take their points from here, so the mirrored
  // side stays consistent. A left point at Y = -20 is drawn at Y = 20; jig points are not
  // mirrored.
  const auto point = [&](tAarmPoint p) {
    tGeoPoint q = plot.Body ? AarmBodyPoint(jig, p) : AarmJigPoint(jig, p);
    if (mirror) q.Y = -q.Y;
    return q;
  };
  // A, B and C count as present in each jig. The test for Aux1 and above needs the auxiliary
  // points to be the last enumerators and to follow one another; Aux1 gives number 1.
  const auto present = [&](tAarmPoint p) {
    if (p == tAarmPoint::P) return jig.HaveP;
    if (p == tAarmPoint::Q) return jig.HaveQ;
    if (p >= tAarmPoint::Aux1) return Attached(jig, static_cast<int>(p) - static_cast<int>(tAarmPoint::Aux1) + 1);
    return true;
  };
  const tAarmPoint all[] = {tAarmPoint::A,    tAarmPoint::B,    tAarmPoint::C,    tAarmPoint::P,
                            tAarmPoint::Q,    tAarmPoint::Aux1, tAarmPoint::Aux2, tAarmPoint::Aux3,
                            tAarmPoint::Aux4, tAarmPoint::Aux5, tAarmPoint::Aux6};
  tBounds main, onJig;
  for (tAarmPoint p : all) {
    // A point the jig does not have is left out, since its coordinates would stretch the box.
    if (!present(p)) continue;
    main.Add(point(p));
    onJig.Add(AarmJigPoint(jig, p));
  }
  tDrawingUnit unit;
  if (!LayOut(unit, main, onJig, plot.ScalePercent, false, 0, false, Width, Height, canvas)) return;
  std::string sideWord;
  switch (plot.Side) {
    case 0: sideWord = "Chassis "; break;
    case 1: sideWord = "Right "; break;
    case 2: sideWord = "Left "; break;
    default:
      // An unknown side is reported, and the plot goes on with no side word in its title.
      platform::ShowMessage(platform::Lines(
          {"ERROR Unknown PassSide=" + std::to_string(plot.Side), "DrawJigBasePlot  O_Jig_Aarm_Unit"}));
      break;
  }
  tPointNames names(unit, canvas);
  WriteTitle(unit, sideWord + (plot.Body ? "Body points" : "Jig points"), false, names, canvas);

  const auto line = [&](tAarmPoint a, tAarmPoint b) { unit.DrawLine3D(To3D(point(a)), To3D(point(b)), canvas); };
  const auto name_of = [&](tAarmPoint p) -> std::string {
    if (p >= tAarmPoint::Aux1) return jig.AuxNames[static_cast<std::size_t>(p) - static_cast<std::size_t>(tAarmPoint::Aux1)];
    // P and Q have the fixed places 3 and 4 among the names, which are not their enumerator values
    // because B2 stands before them in the enumeration.
    return jig.PointNames[p == tAarmPoint::P ? 3 : p == tAarmPoint::Q ? 4 : static_cast<std::size_t>(p)];
  };
  const tJigPartType type = plot.PartType;
  using P = tAarmPoint;
  SetPen(canvas, kRed, 6);
  // For a pitman arm A and C are the two ends of the axis, and B only fixes the frame. So just A-C
  // is drawn, and B gets neither circle nor name in the body views.
  if (type == tJigPartType::PitmanArm) {
    line(P::A, P::C);
  } else {
    line(P::A, P::B);
    line(P::A, P::C);
    // For these two types the part is drawn as two sides meeting at A; the others get the closed
    // triangle.
    if (type != tJigPartType::CrossTie && type != tJigPartType::PushPullRod) line(P::B, P::C);
  }
  for (P p : {P::A, P::B, P::C, P::P, P::Q}) {
    if (p == P::B && type == tJigPartType::PitmanArm) continue;
    if (present(p)) names.Body(To3D(point(p)), name_of(p));
  }
  // The links of each part type: (colour, from, to).
  struct tLink {
    int colour;
    P from, to;
  };
  std::vector<tLink> links;
  switch (type) {
    case tJigPartType::DragLink: links = {{0, P::B, P::P}, {0, P::C, P::P}, {kFuchsia, P::P, P::Q}}; break;
    case tJigPartType::CrossTie:
      links = {{0, P::C, P::Q}, {0, P::B, P::P}, {0, P::A, P::P}, {kFuchsia, P::P, P::Q}};
      break;
    case tJigPartType::PushPullRod: links = {{0, P::P, P::Q}}; break;
    case tJigPartType::BellCrank:
      links = {{0, P::A, P::Aux1}, {0, P::C, P::Aux1}, {kFuchsia, P::B, P::P}, {kFuchsia, P::Q, P::Aux1}};
      break;
    case tJigPartType::PitmanArm:
      links = {{kLime, P::A, P::P}, {kLime, P::C, P::P}, {kFuchsia, P::P, P::Q}, {kFuchsia, P::A, P::Q},
               {kFuchsia, P::C, P::Q}};
      break;
    // A rear axle has no links; its triangle and points are all that is drawn.
    case tJigPartType::RearAxle: break;
  }
  // The last link's pen stays in use for the auxiliary points below. Without links that is still
  // the wide red pen of the arm.
  for (const tLink& link : links) {
    SetPen(canvas, link.colour, 3);
    line(link.from, link.to);
  }
  for (int n = 1; n <= 6; ++n)
    if (Attached(jig, n)) names.Body(To3D(point(AuxPoint(n))), name_of(AuxPoint(n)));

  if (unit.MagOn) {
    SetPen(canvas, 0, 6);
    // Taken straight from the jig and not through point, so neither the mirroring nor the choice
    // of body points reaches the magnified box.
    TriangleMag(unit, jig.JigA, jig.JigB, jig.JigC, canvas);
    for (P p : {P::A, P::B, P::C}) names.Mag(To3D(AarmJigPoint(jig, p)), name_of(p));
    SetPen(canvas, kRed, 3);
    for (int n = 1; n <= 6; ++n)
      if (Attached(jig, n))
        names.Mag(To3D(AarmJigPoint(jig, AuxPoint(n))), name_of(AuxPoint(n)));
  }
  SetPen(canvas, 0, 1);
}
