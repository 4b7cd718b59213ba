#pragma once
// What a recorded view drew between two model points: the LineTo calls that join their
// pixels in the drawing unit's view, in either direction, whatever the pen.

#include <string>
#include <vector>

#include "core/drawing_unit.h"
#include "platform/recording_canvas.h"

namespace axle_tests {

inline std::string PixelText(const tDrawingUnit& unit, tDrawingUnit::tView view, const t3Dpoint& p) {
  const auto px = unit.MapPoint(view, p).Pixel;
  return std::to_string(px.x) + "," + std::to_string(px.y);
}

// The pens ("pen=r,g,b/width/style") of every line drawn from a to b.
inline std::vector<std::string> LinesBetween(const platform::RecordingCanvas& canvas, const tDrawingUnit& unit,
                                             tDrawingUnit::tView view, const t3Dpoint& a, const t3Dpoint& b) {
  const std::string pa = PixelText(unit, view, a), pb = PixelText(unit, view, b);
  std::vector<std::string> pens;
  for (const std::string& call : canvas.CallsOf("LineTo")) {
    const std::string forward = "LineTo " + pa + "-" + pb + " ", backward = "LineTo " + pb + "-" + pa + " ";
    if (call.rfind(forward, 0) == 0 || call.rfind(backward, 0) == 0) pens.push_back(call.substr(call.find("pen=")));
  }
  return pens;
}

}  // namespace axle_tests
