#pragma once
// The steering hand wheel as the steering analyses show it: a half rim and two spokes
// turned by the wheel's angle, a text at the top left and one at the bottom left.

#include <string>

#include "platform/canvas.h"

// Draws over the whole canvas; a box too small to lay a view out in draws nothing.
void DrawSteeringHandWheel(double angleDegrees, const std::string& topText, const std::string& bottomText,
                           platform::Canvas& canvas);
