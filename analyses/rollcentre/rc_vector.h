#pragma once
// The force arrows of the roll-centre explanation: model points projected into a paint
// box through a turned view, and arrows whose length follows the force's size while a
// second "aim" point gives only the direction. The head of an arrow sits on the point
// where the force acts. Nothing here owns the canvas; pen and brush are given back.
//
// A drawing problem (an aim on the point itself, an arrow of no pixel length) is said
// once per explanation item: the animation draws the same item ten times a second.

#include <set>
#include <string>

#include "core/point3d.h"
#include "platform/canvas.h"

namespace rc_colors {
using platform::Color;
inline constexpr Color Red{255, 0, 0}, Aqua{0, 255, 255}, Teal{0, 128, 128}, Yellow{255, 255, 0}, Lime{0, 255, 0},
    Fuchsia{255, 0, 255}, Maroon{128, 0, 0}, Silver{192, 192, 192}, Blue{0, 0, 255}, Green{0, 128, 0},
    Black{0, 0, 0}, White{255, 255, 255}, Orange{255, 128, 0}, Navy{0, 0, 128};
}  // namespace rc_colors

class tDrawVector {
public:
  std::string Name;
  double OriginX = 0.0, OriginY = 0.0, OriginZ = 0.0;
  double Elevation = 0.0, Rotation = 0.0, Spin = 0.0;  // degrees
  double Scale = 100.0;         // pixels per model unit = Width x Scale x 0.01
  double VectorScale = 10.0;    // model length of an arrow per 1000 units of force
  int Width = 0, Height = 0;
  bool Moving = false;

  void Init(const std::string& name) { Name = name; }
  void SetView(int width, int height, double originX, double originY, double originZ, double elevation,
               double rotation, double spin, double scale, double vectorScale);
  void ClearMoving() { Moving = false; }
  bool IsMoving() const { return Moving; }
  static double Distance(const t3Dpoint& P, const t3Dpoint& Q);
  platform::CanvasPoint PointToPixel(const t3Dpoint& P) const;

  // A force arrow of the given magnitude whose head is at VectorPoint, its shaft towards
  // AimPoint; Negate shows the magnitude's negative as the label.
  void DrawPixelVector(const t3Dpoint& vectorPoint, const t3Dpoint& aimPoint, double magnitude, bool negate,
                       platform::Color color, platform::Canvas& canvas);
  // The same arrow carried the fraction moveFactor of the way from VectorPoint to MoveAim;
  // aimOption 0 keeps AimPoint, 1 aims along +X, 2 along +Y, 3 straight down.
  void MovePixelVector(const t3Dpoint& vectorPoint, const t3Dpoint& aimPoint, const t3Dpoint& moveAim,
                       double magnitude, bool negate, int aimOption, platform::Color color, double moveFactor,
                       platform::Canvas& canvas);
  void DrawRotationArrow(const t3Dpoint& center, const t3Dpoint& aim, platform::Color color, double angle,
                         platform::Canvas& canvas);
  void DrawPointDudi(const t3Dpoint& P, platform::Canvas& canvas) const;
  // The anti-percentage bar at the right or left edge, from GroundZ up to TopZ at 100 %.
  void DrawAntiBar(bool rightSide, platform::Color boxColor, double groundZ, double topZ, double percent,
                   double boxValue, double barValue, platform::Color barColor, platform::Canvas& canvas) const;
  void Done() {}

  // Forget which problems were said: the owner calls it when a new item is shown.
  void ClearReported() { reported_.clear(); }

private:
  void ReportOnce(const std::string& key, const std::string& text);
  std::set<std::string> reported_;
};
