#pragma once
// The ball-joint calculator: from a measuring tip's position, the fore-aft and lateral
// inclinations of the stud and the distance from the tip to the joint's centre, where the
// centre lies, and the stud drawn in a plan, a side and a front view. The centre always
// lies at the given distance from the tip; a pair of inclinations no stud of that length
// can have is refused and leaves the last centre standing.

#include <string>

#include "platform/canvas.h"

struct tBallJointInput {
  double TipX = 0.0, TipY = 0.0, TipZ = 0.0;  // fore-aft, width, height of the tip
  double ForeAft = 0.0, Lateral = 0.0;        // inclinations of the stud, degrees
  double Length = 1.157;                      // tip to ball-joint centre
};

struct tBallJointCentre {
  double X = 0.0, Y = 0.0, Z = 0.0;
};

// The centre below the tip: X and Y moved by the length times the sine of the fore-aft
// and of the lateral inclination, Z down by what is left of the length. False, with the
// centre untouched, when the squared sines add up to more than one.
bool ComputeBallJointCentre(const tBallJointInput& input, tBallJointCentre& centre);

// "X = ", "Y = " and "Z = " with the value, 8 characters and 3 decimals.
std::string BallJointResultText(const char* axis, double value);

// The three views, each on a white canvas of its own: the stud's lean in plan with the
// joint and the tip's circles, the fore-aft inclination seen from the side and the
// lateral one seen from the front.
void DrawBallJointPlanView(const tBallJointInput& input, platform::Canvas& canvas);
void DrawBallJointSideView(const tBallJointInput& input, platform::Canvas& canvas);
void DrawBallJointFrontView(const tBallJointInput& input, platform::Canvas& canvas);
