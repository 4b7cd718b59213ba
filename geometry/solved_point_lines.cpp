/*
 * Takes a listing line apart, removes the chassis motion from a point and builds a line again. The
 * parser and the line builder share tSolvedPointLine, while ChassisPoint works on a bare point and
 * returns a new one. No state is kept between calls.
 */
#include "geometry/solved_point_lines.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "core/formatting.h"
#include "core/text_routines.h"

namespace {
constexpr std::size_t kTextColumn = 36;  // column 37, counted from 0

bool Field(const std::string& line, std::size_t from, std::size_t width, double& value) {
  return TextToReal(line.substr(from, width), value);
}

// Turns the offset (a, b) from the centre (ca, cb) by angle radians.
void Turn(double& a, double& b, double ca, double cb, double angle) {
  const double da = a - ca, db = b - cb;
  const double d = std::sqrt(da * da + db * db);
  // An offset this short has no dependable direction, so the point stays where it is.
  if (d <= 0.001) return;
  // A positive angle turns the a axis towards the b axis: offset (1, 0) turned by 90 degrees
  // becomes (0, 1).
  const double direction = std::atan2(db, da) + angle;
  a = ca + d * std::cos(direction);
  b = cb + d * std::sin(direction);
}
}  // namespace

std::optional<tSolvedPointLine> ParseSolvedPointLine(const std::string& line) {
  // The Z field ends at offset 36, so this length lets every substr below start within the line;
  // exactly 36 characters give an empty text.
  if (line.size() < kTextColumn) return std::nullopt;
  std::int32_t number = 0;
  tSolvedPointLine parsed{line.substr(0, 3), {}, line.substr(kTextColumn)};
  if (!TextToInteger(parsed.Number, number) || !Field(line, 4, 10, parsed.Point.X) ||
      !Field(line, 15, 10, parsed.Point.Y) || !Field(line, 26, 10, parsed.Point.Z)) {
    return std::nullopt;
  }
  return parsed;
}

std::string SolvedPointLineText(const tSolvedPointLine& line) {
  // Built in place: a listed position writes one of these for every point it stores.
  std::string text;
  text.reserve(line.Number.size() + line.Text.size() + 36);
  text += line.Number;
  for (const double value : {line.Point.X, line.Point.Y, line.Point.Z}) {
    text += ' ';
    text += FixedPointText(value, 10, 5);
  }
  text += ' ';
  text += line.Text;
  return text;
}

tGeoPoint ChassisPoint(const tGeoPoint& point, const tChassisMotion& motion) {
  constexpr double kRadians = std::numbers::pi / 180.0;
  tGeoPoint p = point;
  p.Z -= motion.Ride;
  if (std::fabs(motion.Roll) >= 1e-6) Turn(p.Y, p.Z, motion.Centre.Y, motion.Centre.Z, motion.Roll * kRadians);
  // Works on the Z that ride and roll have already changed, so the order of the three steps
  // affects the result.
  if (std::fabs(motion.Pitch) >= 1e-6) Turn(p.X, p.Z, motion.Centre.X, motion.Centre.Z, motion.Pitch * kRadians);
  return p;
}
