#pragma once
// A small hand-built vehicle for the drawing tests: the right front corner (lower and
// upper A-arms, upright, spring) with its mirror image on the left, the chassis pivots
// joining them and a steering rack, listed in an assembly; and the plot boxes set up
// as the views would.

#include <deque>
#include <string>
#include <vector>

#include "body/rigid_part.h"
#include "body/vehicle_assembly.h"
#include "core/view_plots.h"

namespace body_testing {

// Points of the right corner (inches): lower pivots A, C and ball joint B, upper pivots
// D, F and ball joint E, tie-rod end S, hub centre H and extension K, spring ends U, V.
inline constexpr t3Dpoint kA{-5, 10, 5, 1}, kC{5, 10, 5, 3}, kB{0, 24, 5, 2};
inline constexpr t3Dpoint kD{-4, 12, 14, 4}, kF{4, 12, 14, 6}, kE{0, 22, 15, 5};
inline constexpr t3Dpoint kS{3, 23, 9, 19}, kH{0, 25, 10, 8}, kK{0, 30, 10, 11};
inline constexpr t3Dpoint kU{0, 16, 5.5, 21}, kV{0, 13, 20, 22};

inline t3Dpoint Left(t3Dpoint p) {
  p.Y = -p.Y;
  p.ID += 100;
  return p;
}

inline void SetBox(std::int32_t n, int left, int top, int right, int bottom) {
  *ViewPlots.Box(n) = {left, top, right, bottom, true};
}

// A point given by its lateral place and height (and fore-aft place), as rear views show it.
inline t3Dpoint At(double y, double z, double x = 0.0) { return {x, y, z, 0}; }

// A line as the recording canvas writes it; pen is "r,g,b/width/style".
inline std::string LineCall(int x1, int y1, int x2, int y2, const std::string& pen = "0,0,0/1/Solid") {
  return "LineTo " + std::to_string(x1) + "," + std::to_string(y1) + "-" + std::to_string(x2) + "," +
         std::to_string(y2) + " pen=" + pen;
}

class tSmallVehicle {
public:
  tSmallVehicle() {
    body.Init("Vehicle", 40, 50);
    for (const double side : {1.0, -1.0}) {
      const auto at = [side](t3Dpoint p) { return side > 0 ? p : Left(p); };
      const std::string s = side > 0 ? "R" : "L";
      Add("Lower" + s, {at(kA), at(kB), at(kC)}, {{0, 1}, {1, 2}});
      Add("Upper" + s, {at(kD), at(kE), at(kF)}, {{0, 1}, {1, 2}});
      Add("Upright" + s, {at(kB), at(kE), at(kS), at(kH), at(kK)}, {{0, 1}, {1, 2}, {0, 2}, {3, 4}});
      Add("Spring" + s, {at(kU), at(kV)}, {{0, 1}});
    }
    Add("ChassisR", {kA, kC, kF, kD, Left(kA), Left(kC), Left(kF), Left(kD)},
        {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}});
    Add("SteRackR", {t3Dpoint{3, 8, 9, 0}, t3Dpoint{3, -8, 9, 0}}, {{0, 1}});
  }

  t3Dpart& Add(const std::string& name, const std::vector<t3Dpoint>& points,
               const std::vector<std::pair<int, int>>& lines) {
    parts.emplace_back();
    t3Dpart& part = parts.back();
    part.Init(name, static_cast<int>(lines.size()) - 1, static_cast<int>(points.size()) - 1);
    for (std::size_t n = 0; n < points.size(); ++n)
      part.DefineLocalPointID(static_cast<int>(n), points[n].ID, points[n].X, points[n].Y, points[n].Z);
    for (const auto& [a, b] : lines) part.DefineLine(a, b);
    body.AddPart(&part);
    return part;
  }

  t3Dpart& Part(const std::string& name) {
    for (t3Dpart& part : parts)
      if (part.Name == name) return part;
    return parts.front();
  }

  std::deque<t3Dpart> parts;
  t3Dbody body;
};

}  // namespace body_testing
