#include "analyses/setup/ball_joint_calculator.h"

#include <cmath>

#include "core/formatting.h"

namespace {

// Degrees to radians as the calculator has always turned them.
constexpr double kDegreesPerRadian = 57.29577951308232;
// Rounding of the last bits leaves a stud laid flat with a tiny negative height.
constexpr double kFlatTolerance = 1e-12;

double SinOf(double degrees) { return std::sin(degrees / kDegreesPerRadian); }
double CosOf(double degrees) { return std::cos(degrees / kDegreesPerRadian); }
int Pixel(double value) { return static_cast<int>(std::lround(value)); }

void Line(platform::Canvas& canvas, platform::CanvasPoint from, platform::CanvasPoint to) {
  canvas.MoveTo(from.x, from.y);
  canvas.LineTo(to.x, to.y);
}

void FillWhite(platform::Canvas& canvas) {
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
}

// A circle drawn as 36 chords of 10 degrees.
void DrawCircle(platform::Canvas& canvas, double cx, double cy, double radius, platform::Color color) {
  canvas.pen = {color, 1, platform::PenStyle::Solid};
  canvas.MoveTo(Pixel(cx + radius), Pixel(cy));
  for (int step = 1; step <= 36; ++step) {
    const double angle = step * 10.0;
    canvas.LineTo(Pixel(cx + radius * CosOf(angle)), Pixel(cy + radius * SinOf(angle)));
  }
}

// The stud seen from one side: a red line up from the bottom's middle, leaning by the angle.
void DrawLean(double degrees, platform::Canvas& canvas) {
  FillWhite(canvas);
  const double w = canvas.Width(), h = canvas.Height();
  canvas.pen = {platform::Color{255, 0, 0}, 1, platform::PenStyle::Solid};
  Line(canvas, {Pixel(w / 2), Pixel(h - 10)},
       {Pixel(w / 2 + SinOf(degrees) * (h - 20)), Pixel(h - 10 - CosOf(degrees) * (h - 20))});
}

}  // namespace

bool ComputeBallJointCentre(const tBallJointInput& input, tBallJointCentre& centre) {
  const double l = input.Length;
  const double fore = l * SinOf(input.ForeAft), side = l * SinOf(input.Lateral);
  double below = l * l - fore * fore - side * side;
  if (below < -kFlatTolerance * l * l) return false;
  if (below < 0.0) below = 0.0;
  // The stud points down from the tip; a negative length points it up.
  const double down = std::copysign(std::sqrt(below), l);
  centre = {input.TipX + fore, input.TipY + side, input.TipZ - down};
  return true;
}

std::string BallJointResultText(const char* axis, double value) {
  return std::string(axis) + " = " + FixedPointText(value, 8, 3);
}

void DrawBallJointPlanView(const tBallJointInput& input, platform::Canvas& canvas) {
  FillWhite(canvas);
  const double w = canvas.Width(), h = canvas.Height();
  const double endX = w / 2 + SinOf(input.Lateral) * h / 4, endY = h / 2 - SinOf(input.ForeAft) * h / 4;
  canvas.pen = {platform::Color{255, 0, 0}, 1, platform::PenStyle::Solid};
  Line(canvas, {Pixel(w / 2), Pixel(h / 2)}, {Pixel(endX), Pixel(endY)});
  DrawCircle(canvas, w / 2, h / 2, h / 6, platform::Color{0, 0, 255});
  DrawCircle(canvas, endX, endY, h / 12, platform::Color{0, 255, 0});
}

void DrawBallJointSideView(const tBallJointInput& input, platform::Canvas& canvas) { DrawLean(input.ForeAft, canvas); }

void DrawBallJointFrontView(const tBallJointInput& input, platform::Canvas& canvas) { DrawLean(input.Lateral, canvas); }
