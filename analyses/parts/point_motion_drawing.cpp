// The point-motion views: the static linkage of each ticked part group in its colour with
// its labelled points, a fuchsia line from every point to where its movement ends, and
// the reference paths.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "analyses/parts/part_display_common.h"
#include "analyses/parts/point_motion.h"
#include "core/drawing_unit.h"
#include "platform/messages.h"

namespace point_motion {

namespace {

using namespace part_display;

constexpr platform::Color kNavy{0, 0, 128}, kLime{0, 255, 0}, kFuchsia{255, 0, 255};
constexpr int kLabelSize = 5, kReferenceMarker = 7, kReferenceStatic = 7;

// Where the point names of one view stand: at the place asked, or, where that would meet
// a name written before (touching it side by side counts), at the nearest place beside,
// above or below a written name that meets none; each stands whole inside the picture,
// and a name with no such place is left out.
class tNamePlaces {
public:
  void TextOut(platform::Canvas& c, int x, int y, const std::string& text) {
    const int w = c.TextWidth(text), h = c.TextHeight(text), gap = c.TextWidth(" ");
    const auto inside = [&](int left, int top) {
      return platform::CanvasRect{std::clamp(left, 0, std::max(0, c.Width() - w)),
                                  std::clamp(top, 0, std::max(0, c.Height() - h)), 0, 0};
    };
    std::vector<platform::CanvasRect> tries{inside(x, y)};
    for (const platform::CanvasRect& other : placed_)
      for (const auto& [left, top] : {std::pair{other.right + gap, y}, {other.left - gap - w, y},
                                      {x, other.bottom + 1}, {x, other.top - 1 - h}})
        tries.push_back(inside(left, top));
    const platform::CanvasRect* best = nullptr;
    long nearest = 0;
    for (platform::CanvasRect& box : tries) {
      box.right = box.left + w, box.bottom = box.top + h;
      if (box.right > c.Width() || box.bottom > c.Height()) continue;
      if (std::any_of(placed_.begin(), placed_.end(), [&](const platform::CanvasRect& o) { return Meet(box, o); }))
        continue;
      const long distance = std::labs(box.left - x) + std::labs(box.top - y);
      if (!best || distance < nearest) best = &box, nearest = distance;
    }
    if (!best) return;
    placed_.push_back(*best);
    c.TextOut(best->left, best->top, text);
  }

private:
  // Side by side a clean pixel is kept past the pixel a glyph's ink may reach beyond its advance.
  static bool Meet(const platform::CanvasRect& a, const platform::CanvasRect& b) {
    using platform::kTextInkReach;
    return a.left <= b.right + kTextInkReach && b.left <= a.right + kTextInkReach && a.top < b.bottom - 1 &&
           b.top < a.bottom - 1;
  }
  std::vector<platform::CanvasRect> placed_;
};

class tMotionPainter {
public:
  tMotionPainter(const tPointMotion& m, const tDrawingUnit& unit, platform::Canvas& c) : m_(m), unit_(unit), c_(c) {}

  void Group(platform::Color color) { SetPen(c_, color, 1), c_.font.color = color, color_ = color; }
  // The point's circle and its name, placed clear of the names written before.
  void Label(int i, const std::string& text) {
    const t3Dpoint& point = m_.StaticPoints[i];
    unit_.DrawPointLabel(point, kLabelSize, "", c_);
    using enum tDrawingUnit::tView;
    for (const tDrawingUnit::tView view : {Plan, Rear, Side}) {
      if (!unit_.IsOn(view)) continue;
      const tBoxPixel at = unit_.MapPoint(view, point);
      if (at.Inside) names_.TextOut(c_, at.Pixel.x + kLabelSize, at.Pixel.y + kLabelSize, text);
    }
  }
  void Line(int i, int k) const { unit_.DrawLine3D(m_.StaticPoints[i], m_.StaticPoints[k], c_); }
  void Move(int i) const {
    if (!m_.Moved) return;
    SetPen(c_, kFuchsia, 1);
    unit_.DrawLine3D(m_.StaticPoints[i], m_.MovedPoints[i], c_);
    SetPen(c_, color_, 1);
  }
  // An A-arm: inner, outer and inner point with its optional second joint.
  void Arm(platform::Color color, int inner1, int outer, int inner2, int joint, bool withJoint, const char* (&names)[3]) {
    Group(color);
    Label(inner1, names[0]), Label(outer, names[1]), Label(inner2, names[2]);
    if (withJoint) Label(joint, "5");
    Line(inner1, outer), Line(outer, inner2);
    if (withJoint) Line(inner1, joint), Line(joint, inner2);
    else Line(inner1, inner2);
    Move(inner1), Move(outer), Move(inner2);
    if (withJoint) Move(joint);
  }

private:
  const tPointMotion& m_;
  const tDrawingUnit& unit_;
  platform::Canvas& c_;
  platform::Color color_ = kBlack;
  tNamePlaces names_;
};

void DrawReferencePaths(const tPointMotion& m, const tDrawingUnit& unit, platform::Canvas& c) {
  const auto markers = [&] {
    SetPen(c, kBlack, c.pen.width);
    for (const tReferencePath& path : m.ReferencePaths) unit.DrawPointLabel(path[kReferenceStatic], kReferenceMarker, "", c);
  };
  SetPen(c, kBlack, 1);
  markers();
  for (int i = 1; i <= m.ReferenceCount && i < kReferencePoints; ++i) {
    SetPen(c, i <= 6 ? kRed : i <= 8 ? kBlack : kLime, 3);
    for (const tReferencePath& path : m.ReferencePaths) unit.DrawLine3D(path[i - 1], path[i], c);
    if (i == kReferenceStatic) markers();
  }
  c.pen.width = 1;
}

}  // namespace

void DrawMotionView(const TSuspensionGeometryRecord& g, const tPointMotion& m, int view, bool magnified,
                    platform::Canvas& c) {
  // Drawn at every paint: a corner too small to fit is drawn at one pixel per unit, and
  // a paint shows no box.
  platform::GatheredMessages quiet;
  platform::ScopedMessageRoute route(quiet);
  SetPen(c, kBlack, 1);
  c.brush = {kWhite};
  c.Rectangle({0, 0, c.Width(), c.Height()});
  const tViewSettings& at = magnified ? m.Magnifier : m.ThreeView;
  const t3Dpoint span{m.Overall.Max.X - m.Overall.Min.X, m.Overall.Max.Y - m.Overall.Min.Y,
                      m.Overall.Max.Z - m.Overall.Min.Z, 0};
  tDrawingUnit unit;
  unit.Init(g.Metric_Units);
  tViewLayout layout;
  layout.X0 = at.X, layout.Y0 = at.Y, layout.Z0 = at.Z;
  layout.ScalePercent = at.Scale;
  layout.Area = {0, 0, c.Width(), c.Height()};
  const platform::Font font = c.font;
  switch (view) {
    case 0:
      layout.Caption = "Plan View", layout.SpanWidth = span.Y, layout.SpanHeight = span.X;
      unit.SetPlanScales(layout, c);
      break;
    case 1:
      layout.Caption = "Rear View", layout.SpanWidth = span.Y, layout.SpanHeight = span.Z;
      unit.SetRearScales(layout, c);
      break;
    default:
      layout.Caption = "Side View", layout.SpanWidth = span.X, layout.SpanHeight = span.Z;
      unit.SetSideScales(layout, c);
      break;
  }
  tMotionPainter p(m, unit, c);
  const tGroups& d = m.Draw;
  const bool strut = m.Available.Strut;
  if (d.LowerArm) {
    const char* names[3] = {"B", "A", "C"};
    p.Arm(kBlue, B, A, C, LowerJoint2, d.LowerJoint2, names);
  }
  if (d.UpperArm) {
    const char* names[3] = {"E", "D", "F"};
    p.Arm(kRed, E, D, F, UpperJoint2, d.UpperJoint2, names);
  }
  if (d.Steering) {
    p.Group(kBlack);
    p.Label(S, "S"), p.Label(T, "T");
    p.Line(S, T);
    p.Move(S), p.Move(T);
  }
  if (d.Upright) {
    p.Group(kNavy);
    p.Label(H, "H"), p.Label(K, "K");
    if (strut) p.Label(G, "G");
    p.Line(H, K);
    if (d.TireContact) p.Line(H, N);
    if (strut) p.Line(G, E);
    p.Move(H), p.Move(K);
    if (strut) p.Move(G);
  }
  if (d.TireContact) {
    p.Group(kNavy);
    p.Label(N, "N");
    p.Move(N);
    SetPen(c, kBlack, 1);
    if (m.Moved) unit.DrawLine3D(m.StaticPoints[Contact], m.MovedPoints[Contact], c);
  }
  if (d.Springs) {
    p.Group(kLime);
    p.Label(U, "U"), p.Label(V, "V");
    p.Line(U, V);
    p.Move(U), p.Move(V);
  }
  if (d.Shocks) {
    p.Group(kLime);
    p.Label(ShockTop, "W"), p.Label(ShockBottom, "X");
    p.Line(ShockTop, ShockBottom);
    p.Move(ShockTop), p.Move(ShockBottom);
  }
  if (m.IncludeReference && m.ReferenceCount >= 0) DrawReferencePaths(m, unit, c);
  SetPen(c, kBlack, 1);
  c.font = font;
}

}  // namespace point_motion
