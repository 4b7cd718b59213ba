#include "body/roll_centre_sketch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "body/vehicle_assembly.h"
#include "core/color_of_number.h"
#include "platform/canvas.h"

namespace {

constexpr std::size_t kMostPairs = 6;
constexpr double kSquareHalfInches = 0.5;

bool Finite(const t3Dpoint& p) { return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z); }

}  // namespace

void SketchRCconstruction(const t3Dbody& body, const tRollCentreConstruction& c, std::int32_t colour,
                          platform::Canvas& canvas) {
  const platform::Color previous = canvas.pen.color;
  canvas.pen.color = ColorOfNumber(colour);
  const std::size_t pairs = std::min({c.Starts.size(), c.Through.size(), kMostPairs});
  for (std::size_t i = 0; i < pairs; ++i) {
    const t3Dpoint& start = c.Starts[i];
    const t3Dpoint& through = c.Through[i];
    if (!Finite(start) || !Finite(through)) continue;
    const std::array<t3Dpoint, 2> toThrough{start, through};
    body.SketchPolyline(toThrough, 1, canvas);
    // The roll centre lies on the same line, before or beyond the point it runs through.
    if (c.Valid && Finite(c.RollCentre)) {
      const std::array<t3Dpoint, 2> toCentre{start, c.RollCentre};
      body.SketchPolyline(toCentre, 1, canvas);
    }
  }
  if (c.Valid && Finite(c.RollCentre)) {
    body.SketchSquare(colour, canvas, c.RollCentre.X, c.RollCentre.Y, c.RollCentre.Z, kSquareHalfInches * c.UnitFactor);
    if (Finite(c.Gravity)) {
      const std::array<t3Dpoint, 2> arm{c.RollCentre, c.Gravity};
      body.SketchPolyline(arm, 1, canvas);
    }
  }
  canvas.pen.color = previous;
}
