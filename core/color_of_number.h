#pragma once
// Colours travel through the program as small colour numbers (stored in files,
// settings and records); every drawing turns them into colours here.

#include "platform/canvas.h"

// 1 to 15 the named colours, 21 to 24 olive, tire gray, orange and tan, 25 to 28
// the four custom colours (clCustom1 to clCustom4, which the user may change);
// every other number, 0 included, is white.
platform::Color ColorOfNumber(int number);

// Grades of the track map: 1 green, 2 yellow, 3 orange, 4 red, 5 fuchsia; others black.
platform::Color GradeColorOfNumber(int grade);

// Pen and font colour by colour number.
void SetViewPlotColor(int number, platform::Canvas& canvas);
