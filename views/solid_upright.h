#pragma once
// The solid of an upright (hub carrier) as a rigid part in the wheel's own frame: the
// origin at the wheel centre, Y along the spindle (outward on the right, the mirror image
// on the left), Z up. A block at the hub face, a block at each ball joint reaching in to
// it, a block at the steering arm and five rings along the spindle; the aligners place it
// on the solved hub after every position, and its panels are made from the placed part.
//
// An upright whose joints and steering point all sit at the wheel centre, a point that is
// not a number or a block or ring size of zero or less is refused with one message and
// leaves the part as it was. A tire diameter of zero or less is said once and the rest is
// built, its alignment point then at the wheel centre's height.

#include <cstdint>
#include <string_view>

#include "views/solid_parts.h"

struct tJigUprightData;

// The design points the upright is built from.
struct tUprightPoints {
  t3Dpoint Hub;       // the wheel centre H (CreateUpright only; the local frame's origin)
  t3Dpoint Joint1;    // the two ball joints
  t3Dpoint Joint2;
  t3Dpoint Steering;  // the steering arm's outer point
};

struct tUprightSizes {
  double TireDiameter = 0.0;
  double WheelOffset = 0.0, WheelSpacer = 0.0, RimWidth = 0.0;
  double HubLength = 0.0;          // from the hub face to the wheel's mounting face
  double RingSize = 0.0;           // sets the spindle's ring diameters
  double BlockSize = 0.0;          // the hub and joint blocks
  double SteeringBlockSize = 0.0;  // the steering-arm block
};

// Stations around the spindle's rings by detail level (12, 24, 36).
std::int32_t UprightRingStations(std::int32_t DetailLevel);

// From design points in vehicle coordinates: the joints and the steering point are taken
// relative to the hub and turned back by the camber (degrees) into the wheel frame;
// KNdistance is the distance from the hub-centre extension K to the static contact N,
// which puts point 1 where the aligners expect K. True when the part was built.
bool CreateUpright(const tUprightPoints& points, double camber, double KNdistance, const tUprightSizes& sizes,
                   std::int32_t side, std::int32_t DetailLevel, std::string_view name, tShapePart& part);
// The same shape from joints and a steering point already in the wheel frame, their Y
// measured from the wheel's mounting face (Hub is not used).
bool CreateUprightLocal(const tUprightPoints& points, const tUprightSizes& sizes, std::int32_t side,
                        std::int32_t DetailLevel, std::string_view name, tShapePart& part);

// The upright as its fixture measures it: the fixture's lower and upper ball joints and
// steering point (jig B, E and S, in the fixture's frame, whose Y runs out along the
// spindle from the wheel's mounting face) built as CreateUprightLocal builds them; the
// wheel's own sizes come from the car. False, with nothing made or said, while the
// fixture lacks one of the three points; otherwise as CreateUprightLocal.
bool CreateFixtureUpright(const tJigUprightData& fixture, const tUprightSizes& sizes, std::int32_t side,
                          std::int32_t DetailLevel, std::string_view name, tShapePart& part);
// Whether the fixture holds the three points an upright is built from.
bool FixtureDefinesUpright(const tJigUprightData& fixture);

// The panels of the placed upright: the steering arm in colour B, the joint and hub
// blocks in colour A, seen only from outside however the upright is turned, and the
// spindle in silver (30 + 4 x the ring stations). Nothing for an empty part.
void CreateSurfaceUpright(std::int32_t colorA, std::int32_t colorB, std::int32_t side, std::string_view ID,
                          const t3Dpart* part, t3DsurfaceDraw& surface);
