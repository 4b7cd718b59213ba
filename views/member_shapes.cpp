/*
 * Turns a tShape and a pair of points into panels in a surface store. Between, and AlongLines for
 * each line of a placed part, check that both ends are finite and apart, then pass the shape,
 * translated by LineSurface, to GenerateSurfaceAlongLine. AlongNormal checks only that its three
 * points are finite. Sizes and points are read from the record on each call, so nothing is kept
 * between calls.
 */
#include "views/member_shapes.h"

#include <cmath>

#include "geometry/sketch_parameters.h"
#include "views/solid_problems.h"
#include "views/surface_sets.h"

namespace member_shapes {

double Size(const TSuspensionGeometryRecord& g, int p) {
  const double own = SolidModelSize(g.SKP, p);
  if (own > 0.0) return own;
  // A file written without sketch sizes draws with the standard sizes of its car type.
  tSketchTable standard{};
  double aspectRatio = 0.0;
  // A Sketch_Vehicle outside 1 to 4, such as 0, takes option 1.
  const int option = g.Sketch_Vehicle >= 1 && g.Sketch_Vehicle <= 4 ? g.Sketch_Vehicle : 1;
  SetStandardSketchParms(standard, aspectRatio, g.Metric_Units, option);
  return SolidModelSize(standard, p);
}

t3Dpoint Current(const TSuspensionGeometryRecord& g, int n) {
  const tGeoPoint& p = g.CurrentPoints[static_cast<std::size_t>(n)];
  return {p.X, p.Y, p.Z, n};
}

bool Finite(const t3Dpoint& p) { return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z); }

bool Apart(const t3Dpoint& a, const t3Dpoint& b) {
  // The test is per axis, not on the distance: an offset of (0.0009, 0.0009, 0) counts as one
  // place, though its length is about 0.0013.
  return std::fabs(a.X - b.X) > 0.001 || std::fabs(a.Y - b.Y) > 0.001 || std::fabs(a.Z - b.Z) > 0.001;
}

tTireColors TireColors(const TGeoDisplayOptionsRecord& o) {
  return {kDarkGray, kDarkGray, kSilver, StoreColor(o.SketchColor_Tire), StoreColor(o.SketchColor_Rim),
          StoreColor(o.SketchColor_Hub)};
}

namespace {

tLineSurface LineSurface(const tShape& shape, std::string_view name) {
  tLineSurface s;
  s.SurfaceType = shape.Type;
  s.PartKind = shape.Section;
  s.D1 = shape.D1, s.D2 = shape.D2;
  // S3 and S4 are read by type: both for a coil, S3 alone for a box. For the other types they are
  // dropped, so a tube's 1.0, 1.0 changes nothing.
  if (shape.Type == kSurfaceCoil) s.CapStart = shape.S3, s.CapEnd = shape.S4;
  if (shape.Type == kSurfaceBox) s.Extension = shape.S3;
  if (shape.Type == kSurfaceTaperedTube) s.EndSize = shape.D2;
  s.DetailLevel = shape.Detail;
  s.Color1 = shape.Color1, s.Color2 = shape.Color2;
  s.Label = std::string(name);
  return s;
}

// Whether a member stands between its ends: both numbers, and apart.
bool Placed(const t3Dpoint& a, const t3Dpoint& b) { return Finite(a) && Finite(b) && Apart(a, b); }

}  // namespace

void Between(const t3Dpoint& a, const t3Dpoint& b, const tShape& shape, std::string_view name,
             t3DsurfaceDraw& store) {
  if (!Placed(a, b)) return;
  tShapeProblems problems;
  GenerateSurfaceAlongLine(a, b, LineSurface(shape, name), name, store, problems);
}

void AlongNormal(const t3Dpoint& p, const t3Dpoint& q, const t3Dpoint& r, const tShape& shape, t3DsurfaceDraw& store) {
  if (Finite(p) && Finite(q) && Finite(r)) GenerateSurfaceAlongNormal(p, q, r, LineSurface(shape, "Axis"), store);
}

void AlongLines(const t3Dpart* part, std::int32_t first, std::int32_t last, const tShape& shape,
                std::string_view name, t3DsurfaceDraw& store) {
  if (part == nullptr) return;
  const std::int32_t lastLine = part->GetNumberLines();
  // A negative first replaces both bounds, whatever last holds. The loop includes last, so 1, 3
  // covers three lines.
  if (first < 0) first = 0, last = lastLine;
  if (last > lastLine) last = lastLine;
  const tLineSurface surface = LineSurface(shape, name);
  tShapeProblems problems;
  for (std::int32_t n = first; n <= last; ++n) {
    t3Dpoint a, b;
    part->GetLinePoints(n, a.X, a.Y, a.Z, b.X, b.Y, b.Z);
    if (Placed(a, b)) GenerateSurfaceAlongLine(a, b, surface, name, store, problems);
  }
}

}  // namespace member_shapes
