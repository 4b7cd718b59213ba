#pragma once
// Reading back what the solid-shape generators put in a store, a little geometry to
// check it by, and pictures of the shapes under the build folder for review.

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "platform/qt/painter_canvas.h"
#include "views/solid_vectors.h"
#include "views/surface_store.h"

namespace solid_testing {

using namespace solid_vectors;

// Every panel of the store, as GetElement gives it back.
inline std::vector<t3DpanelDefinition> Panels(const t3DsurfaceDraw& store) {
  std::vector<t3DpanelDefinition> panels;
  for (std::int32_t n = 0; n <= store.GetNumberElements(); ++n) {
    t3DpanelDefinition panel;
    store.GetElement(n, panel);
    panels.push_back(panel);
  }
  return panels;
}

// Every corner of every panel.
inline std::vector<t3Dpoint> Corners(const t3DsurfaceDraw& store) {
  std::vector<t3Dpoint> corners;
  for (const t3DpanelDefinition& panel : Panels(store))
    corners.insert(corners.end(), panel.Corners.begin(), panel.Corners.end());
  return corners;
}

// The distance of P from the line through A and B, and how far along it (from A) its foot lies.
inline double DistanceFromAxis(const t3Dpoint& P, const t3Dpoint& A, const t3Dpoint& B, double* along = nullptr) {
  const t3Dpoint u = Unit(B - A);
  const double t = Dot(P - A, u);
  if (along) *along = t;
  return Length(P - (A + t * u));
}

// The unit normal of a panel's plane (its first three corners).
inline t3Dpoint Normal(const t3DpanelDefinition& panel) {
  const auto& c = panel.Corners;
  return Unit(Cross(c[1] - c[0], c[2] - c[0]));
}

inline bool AllFinite(const t3DsurfaceDraw& store) {
  const std::vector<t3Dpoint> corners = Corners(store);
  return std::all_of(corners.begin(), corners.end(), IsFinitePoint);
}

// A point turned by `degrees` about the axis through `centre` along `axis` (Rodrigues).
inline t3Dpoint Turned(const t3Dpoint& p, const t3Dpoint& centre, const t3Dpoint& axis, double degrees) {
  const t3Dpoint k = Unit(axis), v = p - centre;
  const double a = degrees * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
  return centre + c * v + s * Cross(k, v) + ((1 - c) * Dot(k, v)) * k;
}

// The store painted shaded in an oblique view that fits the picture, saved as
// test-output/solid_model/<name>.png.
inline QImage SavePicture(t3DsurfaceDraw& store, const std::string& name, double elevation = 25, double rotation = -35,
                          double spin = 0) {
  constexpr int kSize = 400;
  t3Dpoint centre;
  double size = 0;
  store.GetCenterAndSize(centre, size);
  tSolidView view;
  view.Centre = centre;
  view.Angles.Elevation = elevation;
  view.Angles.Rotation = rotation;
  view.Angles.Spin = spin;
  store.SetViewPlot(0, kSize, 0, kSize);
  store.SetReflect(-50);
  // Centred on what the view shows, not on the middle of the model's box.
  store.TransformSurface(view);
  double lowY = 1e300, highY = -1e300, lowZ = 1e300, highZ = -1e300;
  for (std::int32_t n = 0; n <= store.GetNumberElements(); ++n)
    for (int k = 0; k < kPanelCorners; ++k) {
      const t3Dpoint& v = store.Elements[static_cast<std::size_t>(n)].View[static_cast<std::size_t>(k)];
      lowY = std::min(lowY, v.Y), highY = std::max(highY, v.Y), lowZ = std::min(lowZ, v.Z),
      highZ = std::max(highZ, v.Z);
    }
  view.Centre = t3DsurfaceDraw::RotateFromView({0, (lowY + highY) / 2, (lowZ + highZ) / 2, 0}, view);
  store.TransformSurface(view);
  const double scale = 0.9 * store.ComputeFitScale(kFitRearView, kSize, kSize);
  QImage image(kSize, kSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, kSize, kSize, &image);
    store.RenderYZ(canvas, scale);
  }
  const std::filesystem::path folder = std::filesystem::path(ZARIRIZ_TEST_OUTPUT) / "solid_model";
  std::filesystem::create_directories(folder);
  image.save(QString::fromStdString((folder / (name + ".png")).string()));
  return image;
}

// The share of the picture's pixels that are not the white page.
inline double PaintedShare(const QImage& image) {
  long painted = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) painted += image.pixelColor(x, y) != QColor(Qt::white);
  return static_cast<double>(painted) / (image.width() * image.height());
}

}  // namespace solid_testing
