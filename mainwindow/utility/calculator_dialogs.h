#pragma once
// The small calculators of the Utility menu: the toe-span example, the ball-joint
// calculator and the steering-box display. They are windows of the setup tools, a layer
// above the main window, and install themselves here; until they do, their items stay
// disabled. Each is modal, works on what it is handed and writes nothing back.

#include <functional>

// What the toe-span example shows: the current file's wheels, toes and steering at its
// last solved position, or the example's own values when no file is open.
struct tToeSpanExample {
  double LeftTireDiameter = 24.0, LeftRimWidth = 10.0, LeftStaticToe = -1.0, LeftToe = -2.0;
  double RightTireDiameter = 24.0, RightRimWidth = 10.0, RightStaticToe = -1.0, RightToe = -2.0;
  double ToeSpan = 28.0;
  bool ToeSpanMeasure = false;  // toe shown as a length over the span
  bool DragLink = false;
  bool Metric = false;  // lengths in millimetres: the current file's units, else the program's
  double SteeringInput = 0.0, Steer = 0.0, BoxRatio = 2.0, SteeringArm = 0.0, SteeringWheelAngle = 0.0;
  int BackColor = 0, PenColor = 15;  // the main picture's colour numbers
};

struct tCalculatorDialogs {
  std::function<void(const tToeSpanExample&)> ToeSpan;
  std::function<void()> BallJoint;
  std::function<void()> BoxRatio;
};

// Installs the dialogs (an empty member keeps the one installed) and returns those they replace.
tCalculatorDialogs InstallCalculatorDialogs(tCalculatorDialogs dialogs);
const tCalculatorDialogs& InstalledCalculatorDialogs();

// The example's values: from the current file, or the example's own without one.
tToeSpanExample CurrentToeSpanExample();
