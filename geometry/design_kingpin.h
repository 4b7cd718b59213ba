#pragma once
// The steering axis of one side's design geometry: the line through the lower and upper
// ball joints (B and E, a strut's top mount for a MacPherson strut) and where it meets
// the ground at the tire contact point's height. Reads the record only.

struct TSuspensionGeometryRecord;

// Angles in degrees; caster positive with the upper joint behind the lower, kingpin angle
// positive with the upper joint inboard, trail and scrub radius positive with the axis
// meeting the ground ahead of and inboard of the contact point. Left design points are
// stored mirrored, so both sides share these signs. A level axis gives -99 throughout.
struct tDesignKingpin {
  double KingpinAngle = -99.0, ScrubRadius = -99.0, Caster = -99.0, CasterTrail = -99.0;
};

// side 1 right, 2 left.
tDesignKingpin ComputeKingpinValues(const TSuspensionGeometryRecord& record, int side);
