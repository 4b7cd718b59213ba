#pragma once
// The picture language the link-force dialogs share: a plane view of one wheel (the rear
// view in Y and Z, or a side view in X and Z drawn with +X to the left), force arrows
// whose shafts chain into a force polygon, a navy cross at the polygon's end, and the
// torque about the centre of gravity as a band of degrees. A view without a usable scale
// draws nothing scaled; no pixel is made from a value that is not a number.

#include <string>

#include "jigs/jig_drawing_style.h"
#include "platform/canvas.h"

struct tPlanePoint {
  double H = 0.0, V = 0.0;  // across the view (Y, or X) and up (Z)
};

// How a view turns the arrow and torque rules (the rear view and the side view differ).
struct tSketchRules {
  int Across = 1;  // +1: H grows to the right; -1: to the left
  int Shaft = 1;   // the shaft runs from the base by +(F / 50)·e or by -(F / 50)·e
  platform::Color ShaftColor;
  double TorqueHeight = 2.0;      // the dotted line reaches this times G's height
  double DegreesPerUnit = 0.002;  // one degree of band per 1 / this of torque
  int PositiveSense = 1;          // the band's direction factor for a torque of 0 or more
};

class tForceSketch {
public:
  tForceSketch(platform::Canvas& canvas, const tSketchRules& rules, double scale, int x0, int y0);

  platform::CanvasPoint Pixel(tPlanePoint p) const;
  void Line(tPlanePoint a, tPlanePoint b);
  // 24 chords around the centre.
  void Circle(tPlanePoint centre, double radius);
  // The force polygon starts here, with a circle of radius 1.
  void StartPolygon(tPlanePoint at);
  // The arrow of force F at `base` toward `toward`; its shaft also extends the polygon.
  void Arrow(double force, tPlanePoint base, tPlanePoint toward);
  void Cross();
  void Torque(double torque, tPlanePoint centreOfGravity);
  platform::CanvasPoint PolygonEnd() const { return polygon_; }

private:
  platform::Canvas& canvas_;
  tSketchRules rules_;
  double scale_;
  int x0_, y0_;
  platform::CanvasPoint polygon_;
};

// The drawing colours the force views use.
namespace force_colors {
inline constexpr platform::Color Red = jig_drawing::kRed, Blue = jig_drawing::kBlue, Maroon = jig_drawing::kMaroon;
inline constexpr platform::Color Green = jig_drawing::kGreen, Lime = jig_drawing::kLime;
inline constexpr platform::Color Navy = platform::ColorFromValue(0x800000);
inline constexpr platform::Color Purple = platform::ColorFromValue(0x800080);
inline constexpr platform::Color Yellow = platform::ColorFromValue(0x00FFFF);
}  // namespace force_colors

// A whole pixel for a length on the screen: nearest, halves to even; a value that is not
// a number, or is beyond any screen, is held at the edge of what a canvas can take.
int PixelRound(double value);

// The white box with its frame, the file's name in a yellow box at the top left and the
// two ends' names at the bottom corners. Each text is written only where it stands whole
// in the box: the file's name without its folder where the whole path is too wide, the
// ends' names only where the box has a line for them below the name's box.
void DrawForceViewFrame(platform::Canvas& canvas, const std::string& name, const std::string& leftEnd,
                        const std::string& rightEnd);
