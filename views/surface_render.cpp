// Painting the store, painter style: the panels from the furthest to the nearest, each
// one flat-shaded polygon, then the lines on top. Nothing here allocates: the draw order
// and keys live in the store, pixels on the stack, and texts are made only for messages.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <span>

#include "core/formatting.h"
#include "platform/messages.h"
#include "views/surface_store.h"

tScreenPoint ScreenOffsetOf(tSurfaceRenderView view, const t3Dpoint& v) {
  switch (view) {
    case tSurfaceRenderView::Plan: return {v.Y, v.X};
    case tSurfaceRenderView::PlanSwapped: return {-v.X, v.Y};
    case tSurfaceRenderView::Side: return {-v.X, -v.Z};
    case tSurfaceRenderView::Rear: return {v.Y, -v.Z};
  }
  return {v.Y, -v.Z};
}

namespace {

using platform::Canvas;
using platform::CanvasPoint;
using platform::CanvasRect;

constexpr platform::Color kYellow{255, 255, 0};

platform::BrushStyle CanvasBrushStyle(std::uint8_t style) {
  using platform::BrushStyle;
  constexpr BrushStyle kStyles[] = {BrushStyle::Solid,     BrushStyle::Clear,     BrushStyle::Horizontal,
                                    BrushStyle::Vertical,  BrushStyle::FDiagonal, BrushStyle::BDiagonal,
                                    BrushStyle::Cross,     BrushStyle::DiagCross};
  return style < std::size(kStyles) ? kStyles[style] : BrushStyle::Solid;
}

// System colours (negative values) have no colour of their own here: lines take black.
platform::Color LineColor(std::int32_t value) {
  return value < 0 ? platform::colors::Black : platform::ColorFromValue(value);
}

std::int32_t SortTypeOf(tSurfaceRenderView view) {
  switch (view) {
    case tSurfaceRenderView::Plan:
    case tSurfaceRenderView::PlanSwapped: return kSortPlan;
    case tSurfaceRenderView::Side: return kSortSide;
    case tSurfaceRenderView::Rear: return kSortRear;
  }
  return kSortRear;
}

std::string_view RoutineOf(tSurfaceRenderView view) {
  switch (view) {
    case tSurfaceRenderView::Plan:
    case tSurfaceRenderView::PlanSwapped: return "RenderXY";
    case tSurfaceRenderView::Side: return "RenderXZ";
    case tSurfaceRenderView::Rear: return "RenderYZ";
  }
  return "RenderYZ";
}

// How one view puts view points on the screen: pixel factor f and centre pixel (XC, YC);
// under perspective each point is enlarged by its depth.
class tProjection {
public:
  tProjection(const t3DsurfaceDraw& store, tSurfaceRenderView view, double f)
      : store_(store), view_(view), f_(f), XC_(store.XFrom + (store.XTo - store.XFrom) / 2),
        YC_(store.YFrom + (store.YTo - store.YFrom) / 2) {}

  // The view coordinate that grows toward the viewer.
  double Depth(const t3Dpoint& v) const {
    switch (view_) {
      case tSurfaceRenderView::Plan:
      case tSurfaceRenderView::PlanSwapped: return v.Z;
      case tSurfaceRenderView::Side: return v.Y;
      case tSurfaceRenderView::Rear: return v.X;
    }
    return v.X;
  }

  // False for a point at or behind the eye, which has no place on the screen.
  bool Place(const t3Dpoint& v, CanvasPoint& pixel) const {
    double across = 0.0, down = 0.0;
    if (!Offsets(v, across, down)) return false;
    pixel = {Pixel(XC_, across), Pixel(YC_, down)};
    return true;
  }
  // The same place before rounding: the pixel offsets from the box's centre pixel.
  bool Offsets(const t3Dpoint& v, double& across, double& down) const {
    double factor = f_;
    if (store_.Perspective && !store_.PerspectiveFactor(factor, f_, Depth(v))) return false;
    const tScreenPoint offset = ScreenOffsetOf(view_, v);
    across = factor * offset.X, down = factor * offset.Y;
    return true;
  }
  int CentreX() const { return XC_; }
  int CentreY() const { return YC_; }

  // PixelAt's pixel, rounded the same way (halves to even) without a call: every corner
  // of every panel of every box goes through here at every frame.
  static int Pixel(int origin, double offset) {
    constexpr double kNear = 1.0e6;  // well within the pixels PixelAt keeps
    if (!(offset > -kNear && offset < kNear)) return PixelAt(origin, offset);
    constexpr double kRound = 6755399441055744.0;  // 1.5 x 2^52: adding it rounds to a whole number
    return origin + static_cast<int>((offset + kRound) - kRound);
  }

  tSurfaceRenderView View() const { return view_; }
  bool IsPlan() const { return view_ == tSurfaceRenderView::Plan || view_ == tSurfaceRenderView::PlanSwapped; }

private:
  const t3DsurfaceDraw& store_;
  tSurfaceRenderView view_;
  double f_;
  int XC_, YC_;
};

// What the first pass finds out about a panel.
enum : std::uint8_t {
  kPaintable = 1,  // a known draw option, an area and numbers: it takes part in the shading
  kVisible = 2,    // shown by its draw option, its side and the tire cutaway
  kPlaced = 4,     // every corner has a pixel (none at or behind the eye)
  kInBox = 8,      // some corner lies in the view-plot box
  kFill = 16,
  kFaded = 32,  // dimmed: its ID begins with none of the dim names
  kGlyph = 64,  // a panel of the steering wheel, which no text may lie over
};
constexpr std::int16_t kKeepLevel = std::numeric_limits<std::int16_t>::min();

bool BeginsWithDimName(const std::array<std::string, 3>& names, std::string_view ID) {
  return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
    if (name.empty() || ID.size() < name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
      if (std::toupper(static_cast<unsigned char>(ID[i])) != static_cast<unsigned char>(name[i])) return false;
    return true;
  });
}

std::int32_t Shaded(std::int32_t color, std::int32_t level, bool faded) {
  level = std::clamp(level, -100, 100);
  const auto shade = [&](std::int32_t c) {
    if (level > 0) c = (c * (100 - level) + 255 * level) / 100;
    if (level < 0) c = c * (100 + level) / 100;
    if (faded) c = (c + 765) / 4;
    return c;
  };
  return shade((color >> 16) & 0xFF) * 65536 + shade((color >> 8) & 0xFF) * 256 + shade(color & 0xFF);
}

// The first pass over one panel: everything but what depends on the panels drawn before it.
tSurfacePanelPaint Survey(const t3DsurfaceDraw& store, const tProjection& projection, const t3DsurfaceElement& e) {
  tSurfacePanelPaint paint;
  const auto& v = e.View;
  if (e.Degenerate || !IsKnownDrawOption(e.DrawOption) ||
      !std::all_of(v.begin(), v.begin() + kCentrePoint, IsFinitePoint))
    return paint;
  std::uint8_t flags = kPaintable;
  const bool facing = projection.Depth(v[kInnerPoint]) <= projection.Depth(v[kPlanePoint]);
  paint.Color = facing ? e.Color1 : e.Color2;
  const std::optional<std::int32_t> reflected = store.ReflectLevel(e, projection.View());
  paint.ReflectLevel = reflected ? static_cast<std::int16_t>(*reflected) : kKeepLevel;
  bool visible = IsDrawnSide(e.DrawOption, facing);
  if (store.ShowSide == kShowRightSide && e.Points[0].Y < 0) visible = false;
  if (store.ShowSide == kShowLeftSide && e.Points[0].Y > 0) visible = false;
  bool fill = store.ColorFill;
  if (store.CutawayTire && e.IDsurface.starts_with("Tire")) {
    if (projection.Depth(v[0]) - projection.Depth(v[kCentrePoint]) > 0.005) visible = false;
    fill = store.FillTires;
  }
  if (!visible) {
    paint.Flags = flags;
    return paint;
  }
  flags |= kVisible;
  if (fill) flags |= kFill;
  if (store.DimMode > 0 && !BeginsWithDimName(store.DimNames, e.IDsurface)) flags |= kFaded;
  if (e.IDsurface.starts_with("StrWhl")) flags |= kGlyph;
  bool placed = true, inBox = false;
  for (int c = 0; c < kPanelCorners && placed; ++c) {
    placed = projection.Place(v[c], paint.Pixels[c]);
    inBox = inBox || store.InViewPlot(paint.Pixels[c].x, paint.Pixels[c].y);
  }
  // A panel reaching to or behind the eye is left out: its corners have no place.
  if (placed) flags |= kPlaced;
  if (placed && inBox) flags |= kInBox;
  paint.Flags = flags;
  return paint;
}

// The reference arrow from the plane point through the inner point and as far again,
// labelled with the panel's place in the draw order.
void DrawArrow(const tProjection& projection, const t3DsurfaceElement& e, std::int32_t position, Canvas& canvas) {
  const t3Dpoint& plane = e.View[kPlanePoint];
  const t3Dpoint& inner = e.View[kInnerPoint];
  const t3Dpoint beyond{2 * inner.X - plane.X, 2 * inner.Y - plane.Y, 2 * inner.Z - plane.Z, 0};
  CanvasPoint a, b, c;
  if (!projection.Place(plane, a) || !projection.Place(inner, b) || !projection.Place(beyond, c)) return;
  canvas.pen.width = 5;
  canvas.pen.color = LineColor(e.Color1);
  canvas.MoveTo(a.x, a.y);
  canvas.LineTo(b.x, b.y);
  canvas.pen.width = 3;
  canvas.LineTo(c.x, c.y);
  canvas.pen.color = kYellow;
  canvas.brush.color = kYellow;
  canvas.font.color = platform::colors::Black;
  canvas.TextOut(c.x, c.y, std::to_string(position));
  canvas.pen.width = 1;
  canvas.pen.color = platform::colors::Black;
}

}  // namespace

void t3DsurfaceDraw::RenderXY(tPlanAxes axes, Canvas& canvas, double Scale) {
  const auto view = axes == tPlanAxes::Swapped ? tSurfaceRenderView::PlanSwapped : tSurfaceRenderView::Plan;
  t3DsurfaceDraw* self = this;
  RenderSurfaces({&self, 1}, view, canvas, Scale);
}

void t3DsurfaceDraw::RenderXZ(Canvas& canvas, double Scale) {
  t3DsurfaceDraw* self = this;
  RenderSurfaces({&self, 1}, tSurfaceRenderView::Side, canvas, Scale);
}

void t3DsurfaceDraw::RenderYZ(Canvas& canvas, double Scale) {
  t3DsurfaceDraw* self = this;
  RenderSurfaces({&self, 1}, tSurfaceRenderView::Rear, canvas, Scale);
}

std::optional<tScreenPoint> t3DsurfaceDraw::ScreenPointOf(tSurfaceRenderView view, const t3Dpoint& point,
                                                          const tSolidView& solid, double Scale) const {
  if (XFrom < 0 || XTo <= XFrom || YFrom < 0 || YTo <= YFrom) return std::nullopt;
  const tProjection projection(*this, view, (XTo - XFrom) * Scale / 100.0);
  double across = 0.0, down = 0.0;
  if (!projection.Offsets(RotateToView(point, solid), across, down) || !std::isfinite(across) || !std::isfinite(down))
    return std::nullopt;
  return tScreenPoint{projection.CentreX() + across, projection.CentreY() + down};
}

// One store's share of a render: its survey of the panels, its place in the merged draw
// order, the painting of its panels with its own options and then of its lines.
class tSurfaceRenderPass {
public:
  tSurfaceRenderPass(t3DsurfaceDraw& store, tSurfaceRenderView view, double Scale)
      : store_(store), projection_(store, view, (store.XTo - store.XFrom) * Scale / 100.0) {}

  t3DsurfaceDraw& Store() const { return store_; }

  // Whether the store draws at all; surveys its panels in its sorted order.
  bool Begin(tSurfaceRenderView view, std::string_view routine, double Scale) {
    t3DsurfaceDraw& s = store_;
    if (!s.PlotReady(routine, Scale)) return false;
    const bool haveLines = s.LinesAllocated && s.NumberLines >= 0;
    if (s.NumberElements >= 0 || haveLines) s.WarnIfStale();
    if (s.NumberElements < 0) return true;
    if (s.SortType != SortTypeOf(view)) s.SortElements(SortTypeOf(view));
    for (std::int32_t i = 0; i <= s.NumberElements; ++i) {
      const t3DsurfaceElement& e = s.Elements[static_cast<std::size_t>(i)];
      s.paints_[static_cast<std::size_t>(i)] = Survey(s, projection_, e);
      if (!unknownDrawOption_ && !IsKnownDrawOption(e.DrawOption) && !e.Degenerate)
        unknownDrawOption_ = e.DrawOption;
    }
    next_ = 0;
    return true;
  }

  bool Done() const { return next_ > store_.NumberElements; }
  // The depth key of the next panel in the store's order (larger: further away).
  double NextKey() const { return store_.pValueArray[static_cast<std::size_t>(NextIndex())]; }

  void PaintNext(Canvas& canvas) {
    t3DsurfaceDraw& s = store_;
    const std::int32_t k = next_++;
    const std::int32_t index = s.pPointerArray[static_cast<std::size_t>(k)];
    tSurfacePanelPaint& paint = s.paints_[static_cast<std::size_t>(index)];
    if (!(paint.Flags & kPaintable)) return;
    if (s.Reflect != 0 && paint.ReflectLevel != kKeepLevel) s.ShadeLevel = paint.ReflectLevel;
    if (!(paint.Flags & kVisible) || s.ShadeLevel == 100 || !(paint.Flags & kPlaced)) return;
    if (paint.Flags & kInBox) {
      std::int32_t color = paint.Color;
      // System colours are the platform's own: they are neither shaded nor filled.
      if (s.ShadeLevel != 0 && color >= 0) color = Shaded(color, s.ShadeLevel, paint.Flags & kFaded);
      canvas.brush.style = CanvasBrushStyle(s.BrushStyle);
      if ((paint.Flags & kFill) && color >= 0) {
        canvas.brush.color = platform::ColorFromValue(color);
        if (s.HidePanelOutlines) canvas.pen.color = canvas.brush.color;
        canvas.FlatPolygon(paint.Pixels);
      } else {
        const std::array<CanvasPoint, kPanelCorners + 1> outline{paint.Pixels[0], paint.Pixels[1], paint.Pixels[2],
                                                                  paint.Pixels[3], paint.Pixels[0]};
        canvas.Polyline(outline);
      }
      ++s.PanelsDrawn;
      if (paint.Flags & kGlyph)
        for (const CanvasPoint& p : paint.Pixels)
          wheel_ = wheel_ ? CanvasRect{std::min(wheel_->left, p.x), std::min(wheel_->top, p.y),
                                       std::max(wheel_->right, p.x + 1), std::max(wheel_->bottom, p.y + 1)}
                          : CanvasRect{p.x, p.y, p.x + 1, p.y + 1};
    }
    if (s.ShowPerpendicular && ((paint.Flags & kInBox) || !projection_.IsPlan()))
      DrawArrow(projection_, s.Elements[static_cast<std::size_t>(index)], k, canvas);
  }

  void Finish(std::string_view routine, Canvas& canvas) {
    t3DsurfaceDraw& s = store_;
    if (s.NumberElements >= 0) ++s.RenderCount;
    if (s.LinesAllocated && s.NumberLines >= 0) {
      canvas.pen.color = platform::colors::Black;
      for (std::int32_t i = 0; i <= s.NumberLines; ++i) {
        const t3DsurfaceLine& line = s.Lines[static_cast<std::size_t>(i)];
        CanvasPoint a, b;
        if (!IsFinitePoint(line.ViewA) || !IsFinitePoint(line.ViewB) || !projection_.Place(line.ViewA, a) ||
            !projection_.Place(line.ViewB, b))
          continue;
        canvas.pen.width = line.PenWidth;
        canvas.pen.color = LineColor(line.Color);
        canvas.MoveTo(a.x, a.y);
        canvas.LineTo(b.x, b.y);
      }
    }
    if (wheel_) canvas.MarkGlyph(*wheel_, "steering wheel");
    // One message for the whole render, not one a panel.
    if (unknownDrawOption_)
      platform::ShowMessage(std::string(routine) + " has DrawOption=" + std::to_string(*unknownDrawOption_));
  }

private:
  std::int32_t NextIndex() const { return store_.pPointerArray[static_cast<std::size_t>(next_)]; }

  t3DsurfaceDraw& store_;
  tProjection projection_;
  std::int32_t next_ = 0;
  std::optional<std::int32_t> unknownDrawOption_;
  std::optional<CanvasRect> wheel_;
};

void RenderSurfaces(std::span<t3DsurfaceDraw* const> stores, tSurfaceRenderView view, Canvas& canvas,
                    double Scale) {
  constexpr std::size_t kMostStores = 8;
  const std::string_view routine = RoutineOf(view);
  std::array<std::optional<tSurfaceRenderPass>, kMostStores> passes;
  const std::size_t count = std::min(stores.size(), kMostStores);
  canvas.pen.color = platform::colors::Black;
  for (std::size_t i = 0; i < count; ++i) {
    if (stores[i] == nullptr) continue;
    passes[i].emplace(*stores[i], view, Scale);
    if (!passes[i]->Begin(view, routine, Scale)) passes[i].reset();
  }
  std::size_t active = 0;
  tSurfaceRenderPass* only = nullptr;
  for (std::size_t i = 0; i < count; ++i)
    if (passes[i]) ++active, only = &*passes[i];
  if (active == 1)
    while (!only->Done()) only->PaintNext(canvas);
  // The furthest panel of all the stores goes first; on equal keys the earlier store's,
  // so that a later store is painted over an earlier one as when painted in turn.
  while (active > 1) {
    tSurfaceRenderPass* furthest = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
      tSurfaceRenderPass* pass = passes[i] ? &*passes[i] : nullptr;
      if (pass == nullptr || pass->Done()) continue;
      if (furthest == nullptr || pass->NextKey() > furthest->NextKey()) furthest = pass;
    }
    if (furthest == nullptr) break;
    furthest->PaintNext(canvas);
  }
  for (std::size_t i = 0; i < count; ++i)
    if (passes[i]) passes[i]->Finish(routine, canvas);
  canvas.pen.width = 1;
  canvas.pen.color = platform::colors::Black;
  canvas.brush.color = platform::colors::White;
  canvas.brush.style = platform::BrushStyle::Solid;
}

std::optional<std::int32_t> t3DsurfaceDraw::ReflectLevel(const t3DsurfaceElement& e, tSurfaceRenderView view) const {
  if (Reflect == 0) return std::nullopt;
  const auto& v = e.View;
  const t3Dpoint arrow{v[kInnerPoint].X - v[kPlanePoint].X, v[kInnerPoint].Y - v[kPlanePoint].Y,
                       v[kInnerPoint].Z - v[kPlanePoint].Z, 0};
  const double length = std::sqrt(arrow.X * arrow.X + arrow.Y * arrow.Y + arrow.Z * arrow.Z);
  // A panel without an arrow of its own keeps the level the one before it left.
  if (!(length > 0.001)) return std::nullopt;
  double light = 0.0;
  switch (view) {
    case tSurfaceRenderView::Plan:
    case tSurfaceRenderView::PlanSwapped: light = arrow.Z; break;
    case tSurfaceRenderView::Side: light = arrow.Y; break;
    case tSurfaceRenderView::Rear: {
      // The rear view's light comes from 30 degrees above its line of sight.
      constexpr double kCos30 = std::numbers::sqrt3 / 2.0, kSin30 = 0.5;
      light = arrow.X * kCos30 + arrow.Z * kSin30;
      break;
    }
  }
  // At most |Reflect| in size: the conversion truncates as trunc does, without a call.
  const std::int32_t lit = static_cast<std::int32_t>(std::fabs(light) / length * Reflect);
  return std::clamp(Reflect - lit, -99, 99);
}

std::int32_t t3DsurfaceDraw::DrawnColor(std::int32_t color, std::int32_t level, std::string_view ID) const {
  // System colours are the platform's own: they are neither shaded nor filled.
  if (level == 0 || color < 0) return color;
  return ShadeColor(color, level, ID);
}

bool t3DsurfaceDraw::PerspectiveFactor(double& factor, double plainFactor, double depth) const {
  if (!(depth < EyeDistance)) return false;
  factor = EyeDistance * plainFactor / (EyeDistance - depth);
  return true;
}

std::int32_t t3DsurfaceDraw::ShadeColor(std::int32_t color, std::int32_t level, std::string_view ID) const {
  return Shaded(color, level, DimMode > 0 && !BeginsWithDimName(DimNames, ID));
}

bool t3DsurfaceDraw::PlotReady(std::string_view routine, double Scale) {
  if (XFrom < 0 || XTo < 0 || YFrom < 0 || YTo < 0) {
    Refuse(BoxText(routine, "needs SetViewPlot"));
    return false;
  }
  if (XTo <= XFrom || YTo <= YFrom) {
    Refuse(BoxText(routine, "has an empty view plot"));
    return false;
  }
  const double f = (XTo - XFrom) * Scale / 100.0;
  if (!(std::fabs(f) > 1e-6) || !std::isfinite(f)) {
    Refuse("O_3surface  " + std::string(routine) + "  draws nothing at Scale=" + RealToTrimmedText10(Scale) +
           platform::kLineBreak + "Name is " + Name);
    return false;
  }
  lastRefusal_.clear();
  return true;
}

std::string t3DsurfaceDraw::BoxText(std::string_view routine, std::string_view what) const {
  using platform::kLineBreak;
  return "O_3surface  " + std::string(routine) + "  " + std::string(what) + kLineBreak + "Name is " + Name +
         kLineBreak + "X view plot " + std::to_string(XFrom) + " " + std::to_string(XTo) + kLineBreak +
         "Y view plot " + std::to_string(YFrom) + " " + std::to_string(YTo);
}

void t3DsurfaceDraw::Refuse(const std::string& why) {
  if (why == lastRefusal_) return;
  lastRefusal_ = why;
  platform::ShowMessage(why);
}

void t3DsurfaceDraw::WarnIfStale() const {
  if (NeedsTransform) platform::ShowMessage("O_3surface NeedTransform for " + Name);
}
