#pragma once
// Small solids for the polygon store's tests and a reading of the polygons a recording
// canvas saw.

#include <regex>
#include <string>
#include <vector>

#include "platform/recording_canvas.h"
#include "views/surface_store.h"

namespace surface_testing {

// A four-cornered panel with its inner point and the part centre at the inner point.
inline t3DpanelDefinition Panel(const t3Dpoint& a, const t3Dpoint& b, const t3Dpoint& c, const t3Dpoint& d,
                                const t3Dpoint& inner, std::int32_t color, std::string id = "Panel",
                                std::int32_t drawOption = kDrawAlways) {
  t3DpanelDefinition panel;
  panel.Corners = {a, b, c, d};
  panel.Inner = inner;
  panel.Centre = inner;
  panel.ComputePlanePoint = true;
  panel.DrawOption = drawOption;
  panel.IDsurface = std::move(id);
  panel.Color1 = color;
  panel.Color2 = color;
  return panel;
}

// A square facing +X at depth x (the rear view's viewer side) with its inner point behind it.
inline t3DpanelDefinition SquareAcrossX(double x, double half, std::int32_t color, std::string id = "Panel") {
  return Panel({x, -half, -half, 0}, {x, half, -half, 0}, {x, half, half, 0}, {x, -half, half, 0},
               {x - 1, 0, 0, 0}, color, std::move(id));
}

// The six faces of the cube from low to low + size, each seen only from outside, named
// by the side it faces: "X-", "X+", "Y-", "Y+", "Z-", "Z+".
inline void DefineCube(t3DsurfaceDraw& store, const t3Dpoint& low, double size, std::int32_t color) {
  const auto corner = [&](int i, int j, int k) {
    return t3Dpoint{low.X + i * size, low.Y + j * size, low.Z + k * size, 0};
  };
  const t3Dpoint centre{low.X + size / 2, low.Y + size / 2, low.Z + size / 2, 0};
  const auto face = [&](t3Dpoint a, t3Dpoint b, t3Dpoint c, t3Dpoint d, const char* id) {
    store.DefineElement(Panel(a, b, c, d, centre, color, id, kDrawOuterSide));
  };
  face(corner(0, 0, 0), corner(0, 1, 0), corner(0, 1, 1), corner(0, 0, 1), "X-");
  face(corner(1, 0, 0), corner(1, 1, 0), corner(1, 1, 1), corner(1, 0, 1), "X+");
  face(corner(0, 0, 0), corner(1, 0, 0), corner(1, 0, 1), corner(0, 0, 1), "Y-");
  face(corner(0, 1, 0), corner(1, 1, 0), corner(1, 1, 1), corner(0, 1, 1), "Y+");
  face(corner(0, 0, 0), corner(1, 0, 0), corner(1, 1, 0), corner(0, 1, 0), "Z-");
  face(corner(0, 0, 1), corner(1, 0, 1), corner(1, 1, 1), corner(0, 1, 1), "Z+");
}

struct tRecordedPolygon {
  std::vector<platform::CanvasPoint> Points;
  platform::Color Pen, Brush;
};

// The filled polygons a recording canvas saw, in order.
inline std::vector<tRecordedPolygon> Polygons(const platform::RecordingCanvas& canvas) {
  static const std::regex point(R"((-?\d+),(-?\d+))");
  static const std::regex colors(R"(pen=(\d+),(\d+),(\d+) brush=(\d+),(\d+),(\d+))");
  std::vector<tRecordedPolygon> found;
  for (const std::string& call : canvas.CallsOf("Polygon")) {
    tRecordedPolygon polygon;
    const std::string corners = call.substr(0, call.find(" pen="));
    for (auto it = std::sregex_iterator(corners.begin(), corners.end(), point); it != std::sregex_iterator(); ++it)
      polygon.Points.push_back({std::stoi((*it)[1]), std::stoi((*it)[2])});
    std::smatch m;
    if (std::regex_search(call, m, colors)) {
      const auto byte = [&](int i) { return static_cast<std::uint8_t>(std::stoi(m[i])); };
      polygon.Pen = {byte(1), byte(2), byte(3)};
      polygon.Brush = {byte(4), byte(5), byte(6)};
    }
    found.push_back(polygon);
  }
  return found;
}

inline std::vector<platform::Color> BrushesOf(const platform::RecordingCanvas& canvas) {
  std::vector<platform::Color> brushes;
  for (const tRecordedPolygon& p : Polygons(canvas)) brushes.push_back(p.Brush);
  return brushes;
}

}  // namespace surface_testing
