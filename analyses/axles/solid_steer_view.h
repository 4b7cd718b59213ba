#pragma once
// The solid-axle steering picture: the static (filled), solved (heavy) and steered (red)
// axle, kingpins, tierods or tie link and tyres, seen through a rotatable view from the
// rear or from above. Reads the steering state only; draws on the canvas it is given.

#include "analyses/axles/solid_steer.h"
#include "platform/canvas.h"

namespace axles {

struct tSteerView {
  double Elevation = 0.0, Rotation = 0.0;  // degrees
  bool Plan = false;
  double Multiple = 100.0;  // percent
};

// The box of the points drawn: the static points and the tyres' reach about them.
void SteeredVehicleBox(const tSolidSteer& steer, t3Dpoint& lo, t3Dpoint& hi);
void DrawSteeredVehicle(const tSolidSteer& steer, const tSteerView& view, platform::Canvas& canvas, bool metric);

}  // namespace axles
