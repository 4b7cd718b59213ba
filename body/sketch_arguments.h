#pragma once
// The argument records of the assembly's larger sketches and of the inverse of its
// projection: a wheel as the tire, hub-flange and upright sketches see it, the car
// outline of the chassis sketch, the six points of a link bar, the band of a moment,
// and the derivatives and directions of a view.

#include <cstdint>

#include "core/point3d.h"
#include "core/transform_matrix.h"

// One corner's wheel: hub centre H, hub extension K (its side tells outboard from
// inboard), static contact point N, and the rim, tire and spacer sizes.
struct tWheelSketch {
  t3Dpoint HubCenter, HubExtend, Contact;
  double RimWidth = 0.0;
  double Aspect = 0.0;  // tire aspect ratio, percent
  double WheelOffset = 0.0, WheelSpacer = 0.0;
};

// The rear-view outline of a car: the driver's helmet and face, and the cockpit rim of
// a formula car (DrawType 1) or the roof and beltline of a closed body (2 to 4).
struct tChassisSketch {
  std::int32_t DrawType = 1;  // 1 formula car, 2 and 4 left-hand drive, 3 right-hand drive
  bool DrawHelmet = false;
  double Track = 0.0, TireDiameter = 0.0, RimWidth = 0.0;
  double Ride = 0.0, Roll = 0.0;  // Roll in degrees
  std::int32_t RoofColour = 0, HelmetColour = 0;  // colour numbers
  bool Metric = false;  // outline offsets in millimetres
};

// A link bar from A to B with its pivot C, and the points D, E and F that the two
// links run to.
struct tLinkBarPoints {
  t3Dpoint A, B, C, D, E, F;
};

// The band of arc lines of a moment about a point: radii in length units.
struct tMomentBand {
  double Outer = 0.0, Inner = 0.0;
  bool ShowValue = false;
};

// The inverse of the projection's derivative matrix (dX/dDepth ... dZ/dVert), the
// screen angles (degrees) of each vehicle axis to the screen's horizontal and vertical,
// and the view's depth, horizontal and vertical directions in vehicle coordinates.
struct tViewDerivatives {
  double dXdDepth = 0.0, dXdHoriz = 0.0, dXdVert = 0.0;
  double dYdDepth = 0.0, dYdHoriz = 0.0, dYdVert = 0.0;
  double dZdDepth = 0.0, dZdHoriz = 0.0, dZdVert = 0.0;
  double XAngleHorizontal = 0.0, XAngleVertical = 0.0;
  double YAngleHorizontal = 0.0, YAngleVertical = 0.0;
  double ZAngleHorizontal = 0.0, ZAngleVertical = 0.0;
  tCoordVector DepthDirection, HorizontalDirection, VerticalDirection;
};
