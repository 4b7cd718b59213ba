/*
 * Paints a white background, then goes over the open files twice: first to find the Y and Z range
 * of their used points, then to draw links, crosses and file names with one scale fitted to that
 * range. Both passes take their points through ViewPoint, so what is measured and what is drawn
 * agree on the side of each point.
 */
#include "mainwindow/compute/design_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/fitted_texts.h"
#include "geometry/geometry_record.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/canvas.h"

namespace {

// Lower arm, upper arm, upright, tie rod and hub axis of the right side.
constexpr std::array<std::pair<int, int>, 7> kLinks{{{1, 2}, {3, 2}, {4, 5}, {6, 5}, {2, 5}, {9, 8}, {10, 11}}};

constexpr std::array<platform::Color, MaxGeoFiles> kFileColors{{
    {0, 0, 192}, {192, 0, 0}, {0, 128, 0}, {160, 0, 160}, {0, 128, 128}}};

// Starts inside out, so the first point sets all four limits and an extent that met no point still
// reports Empty.
struct tExtent {
  double minY = 1e300, maxY = -1e300, minZ = 1e300, maxZ = -1e300;
  bool Empty() const { return minY > maxY; }
};

// Left points are stored with their Y mirrored; the view shows them on their own side.
tGeoPoint ViewPoint(const tGeometryUnit& file, int n) {
  tGeoPoint p = file.GetAbsolutePoint(n);
  // Both bounds are exclusive: the offset itself and the numbers from kSymmetryCenterOfGravity up
  // keep their sign. Only the local copy is mirrored.
  if (n > kLeftTwinOffset && n < kSymmetryCenterOfGravity) p.Y = -p.Y;
  return p;
}

template <class Visit>
void ForEachUsedPoint(const tGeometryUnit& file, Visit visit) {
  for (int n = 1; n <= 200; ++n)
    if (file.IsPointUsed(n)) visit(n, ViewPoint(file, n));
}

}  // namespace

void DrawOpenFilesAtDesignPosition(platform::Canvas& canvas) {
  auto& st = MainWindowState;
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
  tExtent extent;
  for (int k = 1; k <= st.nGeoFiles; ++k)
    ForEachUsedPoint(st.GeoFile(k), [&](int, const tGeoPoint& p) {
      extent.minY = std::min(extent.minY, p.Y), extent.maxY = std::max(extent.maxY, p.Y);
      extent.minZ = std::min(extent.minZ, p.Z), extent.maxZ = std::max(extent.maxZ, p.Z);
    });
  if (extent.Empty()) return;
  const int margin = 20;
  // The floor on the spans prevents a division by zero when the points share one Y or one Z.
  const double spanY = std::max(extent.maxY - extent.minY, 1e-6), spanZ = std::max(extent.maxZ - extent.minZ, 1e-6);
  // The tighter direction decides, so the picture keeps its proportions. On an 840 by 640 canvas,
  // spans of 1600 and 600 give 0.5 and 1.0, and 0.5 is used. A canvas no larger than the two
  // margins gives zero or less, and nothing more is drawn.
  const double scale = std::min((canvas.Width() - 2 * margin) / spanY, (canvas.Height() - 2 * margin) / spanZ);
  if (scale <= 0.0) return;
  const double centreY = (extent.minY + extent.maxY) / 2, centreZ = (extent.minZ + extent.maxZ) / 2;
  // Looking from behind: right (positive Y) to the right, Z up.
  const auto pixel = [&](const tGeoPoint& p) {
    return platform::CanvasPoint{static_cast<int>(std::lround(canvas.Width() / 2.0 + (p.Y - centreY) * scale)),
                                 static_cast<int>(std::lround(canvas.Height() / 2.0 - (p.Z - centreZ) * scale))};
  };
  for (int k = 1; k <= st.nGeoFiles; ++k) {
    tGeometryUnit& file = st.GeoFile(k);
    // The current file stands out by a pen two pixels wide.
    canvas.pen = {kFileColors[k - 1], k == st.nGeoFeature ? 2 : 1, platform::PenStyle::Solid};
    for (const auto& [a, b] : kLinks)
      for (int twin : {0, kLeftTwinOffset})
        if (file.IsPointUsed(a + twin) && file.IsPointUsed(b + twin)) {
          const auto from = pixel(ViewPoint(file, a + twin)), to = pixel(ViewPoint(file, b + twin));
          canvas.MoveTo(from.x, from.y);
          canvas.LineTo(to.x, to.y);
        }
    ForEachUsedPoint(file, [&](int, const tGeoPoint& p) {
      const auto c = pixel(p);
      canvas.MoveTo(c.x - 3, c.y);
      canvas.LineTo(c.x + 4, c.y);
      canvas.MoveTo(c.x, c.y - 3);
      canvas.LineTo(c.x, c.y + 4);
    });
    canvas.font.color = kFileColors[k - 1];
    const std::string number = std::to_string(k) + "  ";
    const std::string name = FileNameThatFits(canvas, file.GetFileName(), canvas.Width() - 8 - canvas.TextWidth(number), 0);
    canvas.TextOut(4, 4 + 14 * (k - 1), number + name);
  }
}
