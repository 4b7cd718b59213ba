// From the screen back to the model: pixels to view coordinates, the panel under the
// mouse, single points to pixels, and the model move or angle change that gives a wanted
// change on the screen (dragging in the 3-D window). No perspective here.

#include <algorithm>
#include <cmath>

#include "core/formatting.h"
#include "core/gauss_jordan.h"
#include "platform/messages.h"
#include "views/surface_store.h"

namespace {

using platform::CanvasPoint;

// The pixel factor of a paint box; false when it vanishes.
bool PixelFactor(const tSurfacePaintBox& box, double& f) {
  f = box.Width * box.Scale / 100.0;
  return std::fabs(f) > 1e-6 && std::isfinite(f);
}

t3Dpoint Difference(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, 0}; }

// Solves matrix x result = wanted; the result is no change when the matrix cannot be
// inverted. A result that does not give the wanted change is reported with both.
t3Dpoint Solve3by3(const tViewMatrix& matrix, const t3Dpoint& wanted, std::string_view routine) {
  tGaussJordanArray solver;
  solver.Init(std::string(routine));
  const double rhs[3] = {wanted.X, wanted.Y, wanted.Z};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) solver.SetElement(r + 1, c + 1, matrix[r][c]);
    solver.SetRhsElement(r + 1, 1, rhs[r]);
  }
  double det = 0.0;
  bool singular = false;
  double result[3] = {0.0, 0.0, 0.0};
  if (solver.ProcessGaussJordan(det, 3, 1, singular, false, false) && !singular)
    for (int r = 0; r < 3; ++r) result[r] = solver.GetResult(r + 1, 1);
  solver.Done();
  double obtained[3];
  bool off = false;
  for (int r = 0; r < 3; ++r) {
    obtained[r] = matrix[r][0] * result[0] + matrix[r][1] * result[1] + matrix[r][2] * result[2];
    off = off || !(std::fabs(obtained[r] - rhs[r]) <= 0.001);
  }
  if (off)
    platform::ShowMessage(platform::Lines({"ERROR Solve for Viewing translation",
                                           "Depth " + RealToText10(rhs[0]) + RealToText10(obtained[0]),
                                           "Horiz " + RealToText10(rhs[1]) + RealToText10(obtained[1]),
                                           "Vert= " + RealToText10(rhs[2]) + RealToText10(obtained[2]),
                                           "O_3surface  " + std::string(routine)}));
  return {result[0], result[1], result[2], 0};
}

}  // namespace

bool t3DsurfaceDraw::PixelToYZ(const tSurfacePaintBox& box, CanvasPoint pixel, double& Y, double& Z) const {
  double f = 0.0;
  if (!InViewPlot(pixel.x, pixel.y) || !PixelFactor(box, f)) return false;
  Y = (pixel.x - box.Width / 2) / f;
  Z = (box.Height / 2 - pixel.y) / f;
  return true;
}

bool t3DsurfaceDraw::PixelToXY(const tSurfacePaintBox& box, CanvasPoint pixel, tPlanAxes axes, double& X,
                               double& Y) const {
  double f = 0.0;
  if (!InViewPlot(pixel.x, pixel.y) || !PixelFactor(box, f)) return false;
  if (axes == tPlanAxes::Swapped) {
    X = (box.Width / 2 - pixel.x) / f;
    Y = (pixel.y - box.Height / 2) / f;
  } else {
    Y = (pixel.x - box.Width / 2) / f;
    X = (pixel.y - box.Height / 2) / f;
  }
  return true;
}

bool t3DsurfaceDraw::PixelToXZ(const tSurfacePaintBox& box, CanvasPoint pixel, double& X, double& Z) const {
  double f = 0.0;
  if (!InViewPlot(pixel.x, pixel.y) || !PixelFactor(box, f)) return false;
  X = (box.Width / 2 - pixel.x) / f;
  Z = (box.Height / 2 - pixel.y) / f;
  return true;
}

CanvasPoint t3DsurfaceDraw::ViewPointToPixelYZ(const t3Dpoint& viewPoint, double Scale) {
  if (XFrom < 0 || XTo < 0 || YFrom < 0 || YTo < 0) Refuse(BoxText("RenderYZ", "needs SetViewPlot"));
  const double f = (XTo - XFrom) * Scale / 100.0;
  const int XC = XFrom + (XTo - XFrom) / 2, YC = YFrom + (YTo - YFrom) / 2;
  return {PixelAt(XC, f * viewPoint.Y), PixelAt(YC, -(f * viewPoint.Z))};
}

CanvasPoint t3DsurfaceDraw::PointToPixelYZ(const t3Dpoint& point, double Scale, const tSolidView& view) {
  return ViewPointToPixelYZ(RotateToView(point, view), Scale);
}

tPanelPick t3DsurfaceDraw::FindPanelAtPixelYZ(const tSurfacePaintBox& box, CanvasPoint pick, std::int32_t color) {
  tPanelPick found;
  if (NumberElements < 0) return found;
  WarnIfStale();
  if (SortType != kSortRear) SortElements(kSortRear);
  const double f = box.Width * box.Scale / 100.0;
  const int XC = box.Width / 2, YC = box.Height / 2;
  bool unknownDrawOption = false;
  // The shade level walks through the draw order as the render's does.
  std::int32_t level = ShadeLevel;
  for (std::int32_t k = 0; k <= NumberElements; ++k) {
    const std::int32_t index = pPointerArray[static_cast<std::size_t>(k)];
    const t3DsurfaceElement& e = Elements[static_cast<std::size_t>(index)];
    const auto& v = e.View;
    if (e.Degenerate || !std::all_of(v.begin(), v.begin() + kCentrePoint, IsFinitePoint)) continue;
    if (!IsKnownDrawOption(e.DrawOption)) {
      if (!unknownDrawOption) platform::ShowMessage("RenderXY has DrawOption=" + std::to_string(e.DrawOption));
      unknownDrawOption = true;
      continue;
    }
    if (const std::optional<std::int32_t> reflected = ReflectLevel(e, tSurfaceRenderView::Rear)) level = *reflected;
    const bool facing = v[kInnerPoint].X <= v[kPlanePoint].X;
    if (!IsDrawnSide(e.DrawOption, facing)) continue;
    // The colour taken from the screen is the panel's as painted, shaded or not.
    const std::int32_t own = facing ? e.Color1 : e.Color2;
    if (own != color && DrawnColor(own, level, e.IDsurface) != color) continue;
    int left = 0, right = 0, top = 0, bottom = 0;
    for (int c = 0; c < kPanelCorners; ++c) {
      const int x = PixelAt(XC, f * v[c].Y), y = PixelAt(YC, -(f * v[c].Z));
      left = c == 0 ? x : std::min(left, x), right = c == 0 ? x : std::max(right, x);
      top = c == 0 ? y : std::min(top, y), bottom = c == 0 ? y : std::max(bottom, y);
    }
    if (pick.x < left || pick.x > right || pick.y < top || pick.y > bottom) continue;
    // The draw order runs toward the viewer: the last hit is the panel in front.
    ++found.Count;
    found.Index = index;
    found.ID = e.IDsurface;
  }
  return found;
}

void t3DsurfaceDraw::BuildTranslationMatrix(const tSolidView& view) {
  const t3Dpoint origin = RotateToView({0, 0, 0, 0}, view);
  const t3Dpoint axes[3] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
  for (int column = 0; column < 3; ++column) {
    const t3Dpoint moved = Difference(RotateToView(axes[column], view), origin);
    TranslationMatrix[0][column] = moved.X;
    TranslationMatrix[1][column] = moved.Y;
    TranslationMatrix[2][column] = moved.Z;
  }
}

t3Dpoint t3DsurfaceDraw::SolveTrans3by3(const t3Dpoint& wanted) const {
  return Solve3by3(TranslationMatrix, wanted, "SolveTrans3by3");
}

// How one degree of each angle moves two model points one unit from the centre along
// the view's depth (P1) and horizontal (P2) axes: the line of sight tilts (P1 sideways
// and up) and the picture rolls (P2 up).
void t3DsurfaceDraw::BuildAngleMatrix(const tSolidView& view) {
  const t3Dpoint P1 = RotateFromView({1, 0, 0, 0}, view), P2 = RotateFromView({0, 1, 0, 0}, view);
  const t3Dpoint base1 = RotateToView(P1, view), base2 = RotateToView(P2, view);
  for (int column = 0; column < 3; ++column) {
    tSolidView turned = view;
    double& angle = column == 0 ? turned.Angles.Elevation : column == 1 ? turned.Angles.Rotation : turned.Angles.Spin;
    angle += 1.0;
    const t3Dpoint d1 = Difference(RotateToView(P1, turned), base1);
    const t3Dpoint d2 = Difference(RotateToView(P2, turned), base2);
    AngleMatrix[0][column] = column == 0 ? d2.X : d2.Z;
    AngleMatrix[1][column] = d1.Y;
    AngleMatrix[2][column] = d1.Z;
  }
}

tViewAngles t3DsurfaceDraw::SolveAngle3by3(const t3Dpoint& wanted) const {
  const t3Dpoint change = Solve3by3(AngleMatrix, wanted, "SolveAngle3by3");
  tViewAngles angles;
  angles.Elevation = change.X;
  angles.Rotation = change.Y;
  angles.Spin = change.Z;
  return angles;
}
