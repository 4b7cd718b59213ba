#pragma once
// Theory lines of the solid model: the construction lines of the theory parts (kingpin
// axes, instant-centre and Ackermann lines and the like) copied into a store's lines,
// and three indicators drawn at a wheel from its solved points: camber, toe steer and
// the kingpin axis. An indicator is drawn wide while the display options highlight its
// keyword ("CAMBER", "TOESTEER", "KINGPIN").
//
// Also the pixel stripping that fades the vehicle sketch to a light screen.
//
// Lines go to the store's line array; a store without one, or a full one, drops them.
// Points that are not numbers draw nothing; nor does an indicator that has no direction
// (a spin axis without a lateral part, a level kingpin axis).

#include <cstdint>

#include "body/rigid_part.h"
#include "platform/canvas.h"
#include "views/surface_store.h"

// The three points of one wheel an indicator is drawn from.
struct tWheelPoints {
  t3Dpoint Contact;       // P, the tire's contact point
  t3Dpoint HubCenter;     // H
  t3Dpoint HubExtension;  // K, on the spin axis outboard of H
};

inline constexpr std::int32_t kRightWheel = 1, kLeftWheel = 2;

enum class tKingpinView { Front = 1, Side = 2 };

// Every line of the placed part as a surface line, in line order.
void DefinePartLines(const t3Dpart* part, std::int32_t penWidth, std::int32_t color, t3DsurfaceDraw& store);

// Three lines up from the contact point: the vertical, the wheel's plane through P and H in
// the cross plane at P, and the camber angle itself (degrees; side 1 right, 2 left).
void CreateSurfaceCamberLabel(const tWheelPoints& wheel, t3DsurfaceDraw& store, std::int32_t color,
                              std::int32_t side, double camber);

// Two lines forward from the contact point over twice the hub height: straight ahead, and
// the wheel's heading square to its spin axis in plan view.
void CreateSurfaceToeSteerLabel(const tWheelPoints& wheel, t3DsurfaceDraw& store, std::int32_t color);

// The kingpin axis of the placed kingpin part (points 0 and 1 on the axis, 2 its ground
// point) from the ground to 1.2 x the tire diameter, and beside it the same line projected
// onto the plane X = 0 (front view) or Y = sidePlaneY (side view).
void CreateSurfaceKingpinLabel(const t3Dpart* kingpin, tKingpinView view, t3DsurfaceDraw& store,
                               std::int32_t color, double sidePlaneY, double tireDiameter);

// Whitens every pixel of 0..width x 0..height whose x or y is not a multiple of step;
// nothing for a step of 1 or less.
void StripCanvasPixels(std::int32_t step, std::int32_t width, std::int32_t height, platform::Canvas& canvas);
