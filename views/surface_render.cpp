// Painting the store, painter style: the panels from the furthest to the nearest, each
// one flat-shaded polygon, then the lines on top. Nothing here allocates: the draw order
// and keys live in the store, pixels on the stack, and texts are made only for messages.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/formatting.h"
#include "platform/messages.h"
#include "views/surface_store.h"

namespace {

using platform::Canvas;
using platform::CanvasPoint;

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

bool IsTire(const std::string& ID) { return ID.starts_with("Tire"); }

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
    double factor = f_;
    if (store_.Perspective && !store_.PerspectiveFactor(factor, f_, Depth(v))) return false;
    switch (view_) {
      case tSurfaceRenderView::Plan: pixel = {PixelAt(XC_, factor * v.Y), PixelAt(YC_, factor * v.X)}; break;
      case tSurfaceRenderView::PlanSwapped: pixel = {PixelAt(XC_, -(factor * v.X)), PixelAt(YC_, factor * v.Y)}; break;
      case tSurfaceRenderView::Side: pixel = {PixelAt(XC_, -(factor * v.X)), PixelAt(YC_, -(factor * v.Z))}; break;
      case tSurfaceRenderView::Rear: pixel = {PixelAt(XC_, factor * v.Y), PixelAt(YC_, -(factor * v.Z))}; break;
    }
    return true;
  }

  bool IsPlan() const { return view_ == tSurfaceRenderView::Plan || view_ == tSurfaceRenderView::PlanSwapped; }

  // The part of a panel's reference arrow that the light falls along: the depth, except
  // in the rear view, whose light comes from 30 degrees above its line of sight.
  double LightComponent(const t3Dpoint& arrow) const {
    if (view_ != tSurfaceRenderView::Rear) return Depth(arrow);
    constexpr double kCos30 = std::numbers::sqrt3 / 2.0, kSin30 = 0.5;
    return arrow.X * kCos30 + arrow.Z * kSin30;
  }

private:
  const t3DsurfaceDraw& store_;
  tSurfaceRenderView view_;
  double f_;
  int XC_, YC_;
};

bool Visible(std::int32_t drawOption, bool facing) {
  return drawOption == kDrawAlways || (drawOption == kDrawOuterSide && facing) ||
         (drawOption == kDrawInnerSide && !facing);
}

bool KnownDrawOption(std::int32_t drawOption) {
  return drawOption == kDrawAlways || drawOption == kDrawOuterSide || drawOption == kDrawInnerSide;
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
  Render(view, RoutineOf(view), canvas, Scale);
}

void t3DsurfaceDraw::RenderXZ(Canvas& canvas, double Scale) {
  Render(tSurfaceRenderView::Side, RoutineOf(tSurfaceRenderView::Side), canvas, Scale);
}

void t3DsurfaceDraw::RenderYZ(Canvas& canvas, double Scale) {
  Render(tSurfaceRenderView::Rear, RoutineOf(tSurfaceRenderView::Rear), canvas, Scale);
}

void t3DsurfaceDraw::Render(tSurfaceRenderView view, std::string_view routine, Canvas& canvas, double Scale) {
  if (!PlotReady(routine, Scale)) return;
  const tProjection projection(*this, view, (XTo - XFrom) * Scale / 100.0);
  canvas.brush.style = CanvasBrushStyle(BrushStyle);
  const bool haveLines = LinesAllocated && NumberLines >= 0;
  if (NumberElements >= 0 || haveLines) WarnIfStale();
  std::optional<std::int32_t> unknownDrawOption;
  if (NumberElements >= 0) {
    canvas.pen.color = platform::colors::Black;
    if (SortType != SortTypeOf(view)) SortElements(SortTypeOf(view));
    for (std::int32_t k = 0; k <= NumberElements; ++k) {
      const t3DsurfaceElement& e = Elements[static_cast<std::size_t>(pPointerArray[static_cast<std::size_t>(k)])];
      const auto& v = e.View;
      if (e.Degenerate || !std::all_of(v.begin(), v.begin() + kCentrePoint, IsFinitePoint)) continue;
      if (!KnownDrawOption(e.DrawOption)) {
        if (!unknownDrawOption) unknownDrawOption = e.DrawOption;
        continue;
      }
      const bool facing = projection.Depth(v[kInnerPoint]) <= projection.Depth(v[kPlanePoint]);
      bool visible = Visible(e.DrawOption, facing);
      if (Reflect != 0) {
        const t3Dpoint arrow{v[kInnerPoint].X - v[kPlanePoint].X, v[kInnerPoint].Y - v[kPlanePoint].Y,
                             v[kInnerPoint].Z - v[kPlanePoint].Z, 0};
        const double length = std::sqrt(arrow.X * arrow.X + arrow.Y * arrow.Y + arrow.Z * arrow.Z);
        // A panel without an arrow of its own keeps the level the one before it left.
        if (length > 0.001) {
          const double lit = std::trunc(std::fabs(projection.LightComponent(arrow)) / length * Reflect);
          ShadeLevel = static_cast<std::int32_t>(std::clamp(Reflect - lit, -99.0, 99.0));
        }
      }
      if (ShadeLevel == 100) visible = false;
      if (ShowSide == kShowRightSide && e.Points[0].Y < 0) visible = false;
      if (ShowSide == kShowLeftSide && e.Points[0].Y > 0) visible = false;
      bool fill = ColorFill;
      if (CutawayTire && IsTire(e.IDsurface)) {
        if (projection.Depth(v[0]) - projection.Depth(v[kCentrePoint]) > 0.005) visible = false;
        fill = FillTires;
      }
      if (!visible) continue;
      // A panel reaching to or behind the eye is left out: its corners have no place.
      std::array<CanvasPoint, kPanelCorners + 1> pixels{};
      bool placed = true, inBox = false;
      for (int c = 0; c < kPanelCorners && placed; ++c) {
        placed = projection.Place(v[c], pixels[c]);
        inBox = inBox || InViewPlot(pixels[c].x, pixels[c].y);
      }
      if (!placed) continue;
      if (inBox) {
        std::int32_t color = facing ? e.Color1 : e.Color2;
        // System colours are the platform's own: they are neither shaded nor filled.
        if (ShadeLevel != 0 && color >= 0) color = ShadeColor(color, ShadeLevel, e.IDsurface);
        if (fill && color >= 0) {
          canvas.brush.color = platform::ColorFromValue(color);
          if (HidePanelOutlines) canvas.pen.color = canvas.brush.color;
          canvas.Polygon(std::span(pixels.data(), kPanelCorners));
        } else {
          pixels[kPanelCorners] = pixels[0];
          canvas.Polyline(pixels);
        }
        ++PanelsDrawn;
      }
      if (ShowPerpendicular && (inBox || !projection.IsPlan())) DrawArrow(projection, e, k, canvas);
    }
    ++RenderCount;
  }
  if (haveLines) {
    canvas.pen.color = platform::colors::Black;
    for (std::int32_t i = 0; i <= NumberLines; ++i) {
      const t3DsurfaceLine& line = Lines[static_cast<std::size_t>(i)];
      CanvasPoint a, b;
      if (!IsFinitePoint(line.ViewA) || !IsFinitePoint(line.ViewB) || !projection.Place(line.ViewA, a) ||
          !projection.Place(line.ViewB, b))
        continue;
      canvas.pen.width = line.PenWidth;
      canvas.pen.color = LineColor(line.Color);
      canvas.MoveTo(a.x, a.y);
      canvas.LineTo(b.x, b.y);
    }
  }
  canvas.pen.width = 1;
  canvas.pen.color = platform::colors::Black;
  canvas.brush.color = platform::colors::White;
  canvas.brush.style = platform::BrushStyle::Solid;
  // One message for the whole render, not one a panel.
  if (unknownDrawOption)
    platform::ShowMessage(std::string(routine) + " has DrawOption=" + std::to_string(*unknownDrawOption));
}

bool t3DsurfaceDraw::PerspectiveFactor(double& factor, double plainFactor, double depth) const {
  if (!(depth < EyeDistance)) return false;
  factor = EyeDistance * plainFactor / (EyeDistance - depth);
  return true;
}

std::int32_t t3DsurfaceDraw::ShadeColor(std::int32_t color, std::int32_t level, std::string_view ID) const {
  level = std::clamp(level, -100, 100);
  const auto beginsWith = [&](const std::string& name) {
    if (name.empty() || ID.size() < name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
      if (std::toupper(static_cast<unsigned char>(ID[i])) != static_cast<unsigned char>(name[i])) return false;
    return true;
  };
  const bool faded = DimMode > 0 && !std::any_of(DimNames.begin(), DimNames.end(), beginsWith);
  const auto shade = [&](std::int32_t c) {
    if (level > 0) c = (c * (100 - level) + 255 * level) / 100;
    if (level < 0) c = c * (100 + level) / 100;
    if (faded) c = (c + 765) / 4;
    return c;
  };
  const std::int32_t red = shade(color & 0xFF), green = shade((color >> 8) & 0xFF), blue = shade((color >> 16) & 0xFF);
  return blue * 65536 + green * 256 + red;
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
