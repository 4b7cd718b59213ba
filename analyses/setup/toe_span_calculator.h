#pragma once
// The toe-span example: how a toe angle reads as an offset over a toe-span bar held
// against the tire, for both front wheels, and the steering input that goes with the
// position (rack travel, or steering-wheel degrees through the box ratio). The values
// are the main window's at the time the example opens; nothing is written back.

#include <string>

#include "platform/canvas.h"

struct tToeSpanWheel {
  double TireDiameter = 24.0, RimWidth = 10.0;
  double StaticToe = -1.0;  // the initial toe, degrees
  double Toe = -2.0;        // the toe of the position, degrees; positive is toe-in
};

struct tToeSpanValues {
  tToeSpanWheel Left, Right;
  double ToeSpan = 28.0;
  bool DragLink = false;
  double SteeringInput = 0.0, RackTravel = 0.0, BoxRatio = 2.0, SteeringArm = 0.0, SteeringWheelAngle = 0.0;
  // The program's settings the texts follow: millimetres, and steering input in
  // steering-wheel degrees.
  bool Metric = false, SteeringBox = false;
  // Colour numbers of the drawing's background and pen.
  int BackColor = 0, PenColor = 15;
};

// The offset a toe angle shows over a bar of the span's length.
double ToeMeasure(double toeDegrees, double span);
// "Left " or "Right " with the toe and " degrees toe-in", " degrees toe-out" or " degrees".
std::string ToeSideText(const std::string& side, double toeDegrees);
// "Toe Measure " with the offset.
std::string ToeMeasureText(double measure);

// The texts of the steering panel, by the settings and the kind of steering.
struct tSteeringTexts {
  std::string InputUnits;       // of the steering input
  std::string RackTravelUnits;  // "" with a drag link
  std::string BoxRatioUnits;
  std::string SteeringWheel;      // the wheel's angle, or "Not Avail" without a ratio
  std::string SteeringArm;        // drag link only
  double SteeringBoxAngle = 0.0;  // of a drag link's box
};
tSteeringTexts SteeringTexts(const tToeSpanValues& values);

// The two wheels in plan view with their bars, the toes written beside them.
void DrawToeSpan(const tToeSpanValues& values, platform::Canvas& canvas);
// The steering wheel turned by its angle, with the box's arm below it for a drag link.
void DrawSteeringWheel(const tToeSpanValues& values, platform::Canvas& canvas);

// A number of the calculator's labels: 8 characters, 3 decimals.
std::string CalculatorNumber(double value);
