/*
 * Draws the loaded points on a canvas and turns a pixel column back into a point index. Draw sets
 * the scales in Drawing and PickedPoint reads them, with Scaled telling whether they can be used.
 * The scales belong to the last Draw, so after ForceView or the data change the picture must be
 * drawn again before a pick is read.
 */
#include "analyses/forces/bump_rubber_views.h"

#include <algorithm>
#include <cmath>

#include "core/formatting.h"

namespace {

constexpr platform::Color kGreen{0, 128, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255};

tDataAxis Axis(double low, double high) { return {low, high, low, high, -1.0}; }

std::string Title(const std::string& name, double low, double high) {
  return name + RealToText10(low) + RealToText10(high);
}

void VerticalLine(platform::Canvas& canvas, int x) {
  canvas.MoveTo(x, 0);
  canvas.LineTo(x, canvas.Height());
}

}  // namespace

void tBumpViews::Draw(const tBumpRubberData& data, platform::Canvas& canvas) {
  const int w = canvas.Width(), h = canvas.Height();
  canvas.pen = {};
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.Rectangle({0, 0, w, h});
  // Cleared before the early return, so a pick on an empty picture is refused instead of using the
  // scales of an earlier one.
  Scaled = false;
  // BumpCount is the last index, so 1 means two points, the fewest that make a line.
  if (data.BumpCount < 1) {
    if (!ForceView) canvas.TextOut(20, 20, kNoBumpData);
    return;
  }
  const auto point = [&](int i) { return static_cast<std::size_t>(i); };
  if (!ForceView) {
    // The axis runs 2.5 percent past both ends: with a last point of 200 it spans -5 to 205, which
    // keeps the range markers off the edges.
    const double count = data.BumpCount;
    Drawing.SetDataScales(3, Title("Disp", data.DispLow, data.DispHigh), Axis(-0.025 * count, 1.025 * count),
                          Axis(data.DispLow, data.DispHigh), Axis(data.SlopeLow, data.SlopeHigh),
                          Title("Deriv", data.SlopeLow, data.SlopeHigh), Axis(data.ForceLow, data.ForceHigh),
                          Title("Force", SampleForceLow, SampleForceHigh), 1, "", w, h, canvas);
    for (int i = 1; i <= data.BumpCount; ++i) {
      const double a = i - 1, b = i;
      Drawing.DrawPanelLine(1, canvas, a, data.Disp[point(i - 1)], b, data.Disp[point(i)]);
      Drawing.DrawPanelLine(2, canvas, a, data.Slope[point(i - 1)], b, data.Slope[point(i)]);
      Drawing.DrawPanelLine(3, canvas, a, data.Force[point(i - 1)], b, data.Force[point(i)]);
    }
    const std::pair<int, platform::Color> markers[] = {{data.RangeStart, kGreen}, {data.RangeEnd, kRed}};
    // A typed range may lie outside the points, and RangeEnd is -1 before a file is loaded; such a
    // marker is left out.
    for (const auto& [index, color] : markers)
      if (index >= 0 && index <= data.BumpCount) {
        canvas.pen = {color, 3};
        VerticalLine(canvas, Drawing.GetDataXpixel(index));
      }
  } else {
    const double margin = (data.DispHigh - data.DispLow) * 0.025;
    Drawing.SetDataScales(2, "", Axis(data.DispLow - margin, data.DispHigh + margin),
                          Axis(data.ForceLow, data.ForceHigh), Axis(data.SlopeLow, data.SlopeHigh),
                          Title("Deriv", data.SlopeLow, data.SlopeHigh), tDataAxis{}, "", 1, "", w, h, canvas);
    canvas.pen = {platform::colors::Black, 2};
    VerticalLine(canvas, Drawing.GetDataXpixel(0.0));
    for (int panel : {1, 2}) {
      const int y = Drawing.GetDataYpixel(panel, 0.0);
      canvas.MoveTo(0, y);
      canvas.LineTo(w, y);
    }
    for (int i = 1; i <= data.BumpCount; ++i) {
      // A step is named by its end point, so a range of 10 to 12 colors the steps 10-11 and 11-12,
      // not the one that ends at 10.
      const bool chosen = data.RangeStart < i && i <= data.RangeEnd;
      canvas.pen = chosen ? platform::Pen{kRed, 3} : platform::Pen{kBlue, 1};
      const double a = data.Disp[point(i - 1)], b = data.Disp[point(i)];
      Drawing.DrawPanelLine(1, canvas, a, data.Force[point(i - 1)], b, data.Force[point(i)]);
      Drawing.DrawPanelLine(2, canvas, a, data.Slope[point(i - 1)], b, data.Slope[point(i)]);
    }
  }
  canvas.pen = {};
  Scaled = true;
}

bool tBumpViews::PickedPoint(const tBumpRubberData& data, int column, double& value, int& index) const {
  // On false, value and index are left untouched.
  if (!Scaled || data.BumpCount < 1) return false;
  value = Drawing.GetDataXvalue(column);
  if (ForceView) {
    // A pick in the force view names the point whose displacement lies nearest.
    index = 0;
    // Displacements need not be in order, so every point is compared. The strict test keeps the
    // lowest index on a tie: with 1.0, 2.0, 2.0 a pick at 2.1 gives point 1.
    for (int i = 1; i <= data.BumpCount; ++i)
      if (std::fabs(data.Disp[static_cast<std::size_t>(i)] - value) <
          std::fabs(data.Disp[static_cast<std::size_t>(index)] - value))
        index = i;
    return true;
  }
  // The margins of the axis lie outside the points: with a last point of 200, a pick at 204 gives
  // 200 and one at -3.2 gives 0.
  index = std::clamp(static_cast<int>(std::lround(value)), 0, data.BumpCount);
  return true;
}
