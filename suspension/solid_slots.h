#pragma once
// The solid parts of the model's surface sets: shapes built from the design points when
// the model is prepared (wheels, A-arms, uprights, tie rods, rack, half shafts, the
// Panhard rod, a solid axle's upper links; the eye candy's body, frame and other axle's
// tires), moved onto every solved position and turned into panels when the sets are
// filled. They live and die with the model; a slot the record's options leave out stays
// empty, and every step that uses a slot passes an empty one by.

#include "body/rigid_part.h"

#include <memory>

struct tSolidParts {
  using tSlot = std::unique_ptr<t3Dpart>;
  // "Prime3D": the suspension members.
  tSlot SurfaceTireRight, SurfaceTireLeft;
  tSlot SurfacePanhardRod;
  tSlot SurfaceLowerAarmRight, SurfaceLowerAarmLeft, SurfaceUpperAarmRight, SurfaceUpperAarmLeft;
  tSlot SurfaceUprightRight, SurfaceUprightLeft;
  tSlot SurfaceSteerTierodRight, SurfaceSteerTierodLeft, SurfaceSteeringRack;
  tSlot SurfaceHalfshaftRight, SurfaceHalfshaftLeft;
  // The upper links of a solid axle without truck arms.
  tSlot SurfaceRearLinkRight, SurfaceRearLinkLeft;
  // Moved when they hold a shape; no preparation fills them yet.
  tSlot SurfaceTruckArmRight, SurfaceTruckArmLeft;
  tSlot SurfaceFrameRight, SurfaceFrameLeft;
  // "Candy3D": the eye candy.
  tSlot SurfaceBody, SurfaceFrame, SurfaceCandyTireRight, SurfaceCandyTireLeft;

  void Release() { *this = tSolidParts{}; }
};
