// Filling and emptying the solid model's polygon store, and what it tells about itself.

#include "views/surface_store.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/text_routines.h"
#include "core/trace.h"
#include "platform/messages.h"
#include "platform/program_state.h"
#include "views/solid_problems.h"

tSolidModelState SolidModelState;

namespace {
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { SolidModelState.Reset(); });

using platform::kLineBreak;

std::string Text(std::int64_t n) { return std::to_string(n); }

std::string CutID(std::string_view ID) { return std::string(ID.substr(0, kSurfaceIDLength)); }

t3Dpoint Between(const t3Dpoint& a, const t3Dpoint& b, std::int32_t k, std::int32_t n) {
  // (n - k)/n of the first and k/n of the second, so that both ends are met exactly.
  const double u = static_cast<double>(n - k) / n, v = static_cast<double>(k) / n;
  return {u * a.X + v * b.X, u * a.Y + v * b.Y, u * a.Z + v * b.Z, 0};
}

t3Dpoint Plus(const t3Dpoint& p, const t3Dpoint& offset) { return {p.X + offset.X, p.Y + offset.Y, p.Z + offset.Z, 0}; }
t3Dpoint Minus(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, 0}; }

// Twice the area of the panel (the cross product of its diagonals) below the square of
// the program's coincidence tolerance: its corners lie on one point or one line. A corner
// that is not a number makes the test fail the same way.
bool HasNoArea(const std::array<t3Dpoint, kPanelPoints>& p) {
  const t3Dpoint d1 = Minus(p[2], p[0]), d2 = Minus(p[3], p[1]);
  const double cx = d1.Y * d2.Z - d1.Z * d2.Y, cy = d1.Z * d2.X - d1.X * d2.Z, cz = d1.X * d2.Y - d1.Y * d2.X;
  constexpr double kCoincident = 5e-4;
  // A unit square has diagonals (1, 1, 0) and (-1, 1, 0), whose product has length 2; the limit is
  // 2.5e-7. The negated comparison also catches a result that is not a number.
  return !(std::sqrt(cx * cx + cy * cy + cz * cz) > kCoincident * kCoincident);
}

}  // namespace

// Everything is first put back to its defaults, so options set before this call are lost and must
// be set after it.
void t3DsurfaceDraw::Init(std::string_view name, std::int32_t maxElements, std::int32_t maxLines) {
  Trace("O_3surface  t3DsurfaceDraw.Init");
  *this = t3DsurfaceDraw{};
  Name = std::string(name);
  MaxElements = maxElements;
  MaxLines = maxLines;
  // Elements are numbered 0 to maxElements, hence one more than the maximum. The floor of 0 keeps
  // a negative request from turning into a huge unsigned size.
  const auto elements = static_cast<std::size_t>(std::max(maxElements + 1, 0));
  Elements.resize(elements);
  pPointerArray.resize(elements);
  pValueArray.resize(elements);
  paints_.resize(elements);
  sorting_.resize(elements);
  viewSums_.resize(elements);
  ArraysAllocated = true;
  // A negative maxLines means a store without lines, while 0 still gives room for one.
  if (maxLines >= 0) {
    Lines.resize(static_cast<std::size_t>(maxLines) + 1);
    LinesAllocated = true;
  }
  ElementMemory = static_cast<std::int64_t>(elements * sizeof(t3DsurfaceElement));
  LineMemory = static_cast<std::int64_t>(Lines.size() * sizeof(t3DsurfaceLine));
  if (!SolidModelState.SolidModelTrace) return;
  platform::ShowMessage("O_3surface has ArrayMemory=" + Text(ElementMemory) + kLineBreak + "SurfaceLines  " +
                        Text(LineMemory) + kLineBreak + "pPointerArray " +
                        Text(static_cast<std::int64_t>(elements * sizeof(std::int32_t))) + kLineBreak +
                        "pValueArray   " + Text(static_cast<std::int64_t>(elements * sizeof(double))));
  platform::ShowMessage("O_3surface allocation of " + Text(maxElements + std::int64_t{1}) + " MaxElements." +
                        kLineBreak + "Each Element has 14 t3Dpoint items using 28 bytes." + kLineBreak +
                        "Plus IDsurface using 13 bytres." + kLineBreak + "Plus one integer 4 bytes." + kLineBreak +
                        "Plus two TColor entries using 4 bytes.");
}

// Only the last indexes go back to -1; the old panels stay in the arrays until new ones overwrite
// them, so nothing may read past NumberElements or NumberLines. The capacity message is armed
// again, so an owner that wants it kept quiet must call KeepFullReportSaid after this, not before.
void t3DsurfaceDraw::Clear() {
  NumberElements = -1;
  NumberLines = -1;
  NeedsTransform = true;
  fullReported_ = false;
}

// The sizes are reported before the reset because it releases the arrays they are read from. The
// store is then as if never initialised.
void t3DsurfaceDraw::Done() {
  Trace("O_3surface  t3DsurfaceDraw.Done");
  if (SolidModelState.SolidModelTrace)
    platform::ShowMessage("O_Surface DONE ArrayMemory=" + Text(ElementMemory) + kLineBreak + "SurfaceLines  " +
                          Text(LineMemory) + kLineBreak + "pPointerArray " +
                          Text(static_cast<std::int64_t>(pPointerArray.size() * sizeof(std::int32_t))) +
                          kLineBreak + "pValueArray   " +
                          Text(static_cast<std::int64_t>(pValueArray.size() * sizeof(double))));
  *this = t3DsurfaceDraw{};
}

void t3DsurfaceDraw::DefineElement(const t3DpanelDefinition& panel) {
  // With MaxElements 2 the indexes 0, 1 and 2 are filled and the fourth panel is refused, as 2 >=
  // 2. Before Init and after Done both values are -1, so a panel is refused rather than written
  // into an empty array.
  if (NumberElements >= MaxElements) {
    // A generator fills on after the store is full: one message tells the user, not one a panel.
    if (fullReported_) return;
    fullReported_ = true;
    // Said once for its cause, at the window's next showing of the model's notices.
    platform::HoldNotice("Exceed limit of " + Text(MaxElements) + " in surface " + Name + kLineBreak +
                        "NameElement " + panel.IDsurface + kLineBreak + "NumberElements " + Text(NumberElements) +
                        kLineBreak + "NumberLines " + Text(NumberLines) + " of " + Text(MaxLines) + kLineBreak +
                        "O_3surface  DefineElement ");
    return;
  }
  ++NumberElements;
  // The slot's view copies still belong to whatever it held before, until the next
  // TransformSurface.
  NeedsTransform = true;
  t3DsurfaceElement& e = Elements[static_cast<std::size_t>(NumberElements)];
  std::copy(panel.Corners.begin(), panel.Corners.end(), e.Points.begin());
  // The first corner is the default foot of the reference arrow, and it remains when no projection
  // is wanted or none is possible.
  e.Points[kPlanePoint] = panel.Corners[0];
  e.Points[kInnerPoint] = panel.Inner;
  e.Points[kCentrePoint] = panel.Centre;
  // The corners must be in place before this test, and its result decides whether a plane point is
  // worth computing.
  e.Degenerate = HasNoArea(e.Points);
  if (panel.ComputePlanePoint && !e.Degenerate) StorePlanePoint(e);
  e.IDsurface.assign(panel.IDsurface, 0, std::min(panel.IDsurface.size(), kSurfaceIDLength));
  e.DrawOption = panel.DrawOption;
  e.Color1 = panel.Color1;
  e.Color2 = panel.Color2;
}

// The foot of the perpendicular from the inner point onto the plane of the first three
// corners, taken along the plane's normal. It is exact for a plane of any orientation,
// where a fit of one coordinate over the other two needs special cases and, for a
// vertical plane along the car, gives a point on the first edge instead (the panel would
// then seem to face the wrong way in oblique views). Corners on one line have no plane:
// the first corner stays.
void t3DsurfaceDraw::StorePlanePoint(t3DsurfaceElement& e) const {
  const auto& p = e.Points;
  const t3Dpoint u = Minus(p[1], p[0]), w = Minus(p[2], p[0]), r = Minus(p[kInnerPoint], p[0]);
  const t3Dpoint n{u.Y * w.Z - u.Z * w.Y, u.Z * w.X - u.X * w.Z, u.X * w.Y - u.Y * w.X, 0};
  const double nn = n.X * n.X + n.Y * n.Y + n.Z * n.Z;
  // The degenerate test does not make this one needless: with corners (0,0,0), (1,0,0), (2,0,0)
  // and (1,1,0) the panel has area, yet its first three corners span no plane and the division
  // below would be by zero.
  if (!(nn > 1e-18)) return;
  // The normal is not of unit length, so dividing by its square makes t a multiple of n itself.
  // For corners (0,0,0), (2,0,0), (2,2,0) and inner point (1,1,-3), n is (0,0,4), t is -12/16 =
  // -0.75, and the foot is (1,1,0).
  const double t = (r.X * n.X + r.Y * n.Y + r.Z * n.Z) / nn;
  const t3Dpoint& inner = p[kInnerPoint];
  e.Points[kPlanePoint] = {inner.X - t * n.X, inner.Y - t * n.Y, inner.Z - t * n.Z, kComputedPlanePointID};
}

// The four-sided panel is cut by linear interpolation along its edges, and each piece goes through
// DefineElement as a panel of its own. NumberMajor 2 with NumberMinor 3 gives six consecutive
// elements, strip by strip. If the store fills up midway, the pieces already defined stay.
void t3DsurfaceDraw::DefineMultiElement(const t3DpanelDefinition& panel, std::int32_t NumberMajor,
                                        std::int32_t NumberMinor) {
  if (NumberMajor < 1) {
    platform::ShowMessage("O_3surface  DefineMultiElement has invalid NumberMajor=" + Text(NumberMajor));
    return;
  }
  const auto& [P1, P2, P3, P4] = panel.Corners;
  // Each piece gets an inner point at this same offset from its own first corner, which keeps it
  // on the same side of a flat panel. The centre is shared by all the pieces, as they belong to
  // one part.
  const t3Dpoint innerOffset = Minus(panel.Inner, P1);
  t3DpanelDefinition piece = panel;
  const auto define = [&](const t3Dpoint& a, const t3Dpoint& b, const t3Dpoint& c, const t3Dpoint& d) {
    piece.Corners = {a, b, c, d};
    piece.Inner = Plus(a, innerOffset);
    DefineElement(piece);
  };
  const std::int32_t N = NumberMajor, M = NumberMinor;
  for (std::int32_t i = 1; i <= N; ++i) {
    // A and B are the strip's near edge, D and C its far edge. With N = 4, strip 2 starts a
    // quarter of the way from P1 to P4. The far edge of one strip and the near edge of the next
    // come from the same arithmetic, so neighbours share exact corners. Going A, B, C, D keeps the
    // corner order of the whole panel.
    const t3Dpoint A = Between(P1, P4, i - 1, N), B = Between(P2, P3, i - 1, N);
    const t3Dpoint C = Between(P2, P3, i, N), D = Between(P1, P4, i, N);
    if (M < 2) {
      define(A, B, C, D);
      continue;
    }
    for (std::int32_t j = 1; j <= M; ++j)
      define(Between(A, B, j - 1, M), Between(A, B, j, M), Between(D, C, j, M), Between(D, C, j - 1, M));
  }
}

bool t3DsurfaceDraw::GetElement(std::int32_t n, t3DpanelDefinition& panel) const {
  // The limit is the last defined element, not the array size, as slots beyond it may hold panels
  // from an earlier filling.
  if (n < 0 || n > NumberElements) return false;
  const t3DsurfaceElement& e = Elements[static_cast<std::size_t>(n)];
  std::copy_n(e.Points.begin(), kPanelCorners, panel.Corners.begin());
  panel.Inner = e.Points[kInnerPoint];
  panel.Centre = e.Points[kCentrePoint];
  // The element does not record whether its foot was projected, so a copy defined from this result
  // asks for the projection even if the source took its first corner.
  panel.ComputePlanePoint = true;
  panel.DrawOption = e.DrawOption;
  panel.IDsurface = e.IDsurface;
  panel.Color1 = e.Color1;
  panel.Color2 = e.Color2;
  return true;
}

void t3DsurfaceDraw::DefineSurfaceLine(std::int32_t penWidth, std::int32_t color, const t3Dpoint& A,
                                       const t3Dpoint& B) {
  if (!LinesAllocated || NumberLines >= MaxLines) return;
  ++NumberLines;
  NeedsTransform = true;
  t3DsurfaceLine& line = Lines[static_cast<std::size_t>(NumberLines)];
  line.A = A;
  line.B = B;
  line.PenWidth = penWidth;
  line.Color = color;
}

// Works on model coordinates, so it may be called before the store is turned. Inner points and
// part centres do not count, but the corners of a panel without area do.
bool t3DsurfaceDraw::GetCenterAndSize(t3Dpoint& centre, double& size) const {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  t3Dpoint low{kInf, kInf, kInf, 0}, high{-kInf, -kInf, -kInf, 0};
  bool any = false;
  const auto take = [&](const t3Dpoint& p) {
    // One bad coordinate drops the whole point, which keeps the ranges finite.
    if (!IsFinitePoint(p)) return;
    any = true;
    low = {std::min(low.X, p.X), std::min(low.Y, p.Y), std::min(low.Z, p.Z), 0};
    high = {std::max(high.X, p.X), std::max(high.Y, p.Y), std::max(high.Z, p.Z), 0};
  };
  for (std::int32_t i = 0; i <= NumberElements; ++i)
    for (int k = 0; k < kPanelCorners; ++k) take(Elements[static_cast<std::size_t>(i)].Points[k]);
  for (std::int32_t i = 0; LinesAllocated && i <= NumberLines; ++i) {
    take(Lines[static_cast<std::size_t>(i)].A);
    take(Lines[static_cast<std::size_t>(i)].B);
  }
  if (!any) return false;
  centre = {(low.X + high.X) / 2, (low.Y + high.Y) / 2, (low.Z + high.Z) / 2, 0};
  // The size is the longest side, not a diagonal: ranges of 120, 60 and 40 give 120.
  size = std::max({high.X - low.X, high.Y - low.Y, high.Z - low.Z});
  return true;
}

// Measures the view copies, so TransformSurface must have run for the wanted view; stale copies
// give the scale of the old one. Perspective is not taken into account.
double t3DsurfaceDraw::ComputeFitScale(std::int32_t RenderView, std::int32_t width, std::int32_t height) const {
  if (RenderView != kFitRearView) {
    platform::ShowMessage("O_3surface has unknown RenderView=" + Text(RenderView));
    return 0.0;
  }
  constexpr double kInf = std::numeric_limits<double>::infinity();
  double lowY = kInf, highY = -kInf, lowZ = kInf, highZ = -kInf;
  bool any = false;
  const auto take = [&](const t3Dpoint& p) {
    if (!IsFinitePoint(p)) return;
    any = true;
    lowY = std::min(lowY, p.Y), highY = std::max(highY, p.Y);
    lowZ = std::min(lowZ, p.Z), highZ = std::max(highZ, p.Z);
  };
  for (std::int32_t i = 0; i <= NumberElements; ++i)
    for (int k = 0; k < kPanelCorners; ++k) take(Elements[static_cast<std::size_t>(i)].View[k]);
  for (std::int32_t i = 0; LinesAllocated && i <= NumberLines; ++i) {
    take(Lines[static_cast<std::size_t>(i)].ViewA);
    take(Lines[static_cast<std::size_t>(i)].ViewB);
  }
  if (!any) return 0.0;
  const double dY = highY - lowY, dZ = highZ - lowZ;
  constexpr double kFlat = 0.001;
  // The height that fits; a box without width fits nothing.
  const auto byHeight = [&] { return width >= 1 ? height * 100.0 / (dZ * width) : 0.0; };
  // An extent flat in one direction is fitted by the other alone, which avoids dividing by almost
  // nothing; a single point gets the scale 1.
  if (dY <= kFlat) return dZ <= kFlat ? 1.0 : byHeight();
  const double byWidth = 100.0 / dY;
  if (dZ > kFlat && width > 1) return std::min(byWidth, byHeight());
  return byWidth;
}

void t3DsurfaceDraw::ShowUtilization(std::string_view step) const {
  platform::ShowMessage("O_3surface  Utilization at " + std::string(step) + kLineBreak + "Elements " +
                        Text(NumberElements) + " of " + Text(MaxElements) + kLineBreak + "Lines =  " +
                        Text(NumberLines) + " of " + Text(MaxLines) + kLineBreak + "Name " + Name);
}

void t3DsurfaceDraw::SetDimParts(std::int32_t mode, std::string_view name1, std::string_view name2,
                                 std::string_view name3) {
  DimMode = mode;
  // Names are cut to the length of a stored panel ID, since a longer one could never be the
  // beginning of any ID.
  DimNames = {UpperCaseText(CutID(name1)), UpperCaseText(CutID(name2)), UpperCaseText(CutID(name3))};
}

void t3DsurfaceDraw::GetDimParts(std::int32_t& mode, std::string& name1, std::string& name2,
                                 std::string& name3) const {
  mode = DimMode;
  name1 = DimNames[0];
  name2 = DimNames[1];
  name3 = DimNames[2];
}

// Both ends of each range belong to the box, as InViewPlot tests them.
void t3DsurfaceDraw::SetViewPlot(std::int32_t xFrom, std::int32_t xTo, std::int32_t yFrom, std::int32_t yTo) {
  XFrom = xFrom;
  XTo = xTo;
  YFrom = yFrom;
  YTo = yTo;
  // With a new box, a refusal worded like the last one is worth telling again.
  lastRefusal_.clear();
}
