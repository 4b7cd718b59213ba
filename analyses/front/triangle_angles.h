#pragma once
// The angles of the triangle of three points, the box and scale that frame it in a
// view, and the same triangle in its own frame (for setting it up on a measuring jig):
// P1 at the origin, P2 along X and P3 in the X-Y plane at positive Y.

#include <array>
#include <string>

#include "core/point3d.h"

using tTriangle = std::array<t3Dpoint, 3>;

struct tTriangleAngles {
  std::array<double, 3> At{};  // degrees at P1, P2 and P3; -99 where a leg is shorter than 0.001
  double Sum = 0.0;            // of the three, as shown
};
tTriangleAngles ComputeTriangleAngles(const tTriangle& p);

enum class tTriangleView { Rear = 0, Side = 1, Plan = 2, ThreeViews = 3 };

struct tTriangleFrame {
  t3Dpoint Min, Max, Centre;
  double Across = 0.0, Up = 0.0;  // the spans of the view
  double BaseScale = 0.0;
};
// The bounding box of the points, its centre and, for the view, the spans and the scale
// that fits them into a box of the given pixel size.
tTriangleFrame EstimateScale(const tTriangle& p, tTriangleView view, int width, int height);

// The triangle in its own frame. A jig triangle whose sides differ from the original
// ones by more than 0.001 is reported (once per call); the points are returned anyway.
tTriangle CalculateJigPoints(const tTriangle& original);

namespace platform {
class Canvas;
}
// The triangle in the chosen view (or four views), its corners circled and numbered
// (1 red, 2 blue, 3 lime), with the position at the top left and the file at the right.
void DrawTriangle(const tTriangle& p, const tTriangleFrame& frame, tTriangleView view, double multiple, bool metric,
                  const std::string& fileName, const std::string& position, platform::Canvas& canvas);
