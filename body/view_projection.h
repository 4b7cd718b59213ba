#pragma once
// The view coordinates shared by the assembly plot, the values store and the quick 3-D
// view: a vehicle point turned about a view centre by spin (about X), then rotation
// (about the vertical), then elevation, all in degrees, into depth (along the line of
// sight), horizontal (right on screen) and vertical (up); all three angles 0 give a
// rear view. The inverse undoes the three turns exactly. Pure functions, no state.
//
// Pixels are rounded to the nearest integer, halves to the even neighbour, and held
// within +-kPixelLimit, so that wild coordinates never overflow and a few pixels can
// still be added to any pixel.

#include "core/transform_matrix.h"

struct tViewAngles {
  double Rotation = 0.0, Elevation = 0.0, Spin = 0.0;  // degrees
};

struct tViewCoordinates {
  double Depth = 0.0, Horizontal = 0.0, Vertical = 0.0;
};

// A turn of the pair (a, b) by an angle in degrees: a' = c a - s b, b' = c b + s a.
class tPairTurn {
public:
  explicit tPairTurn(double degrees);
  void Apply(double& a, double& b) const;
  void Undo(double& a, double& b) const;

private:
  double c_, s_;
};

// The view coordinates of (x, y, z) about the centre, unscaled: X enters as centre - x.
tViewCoordinates ToViewCoordinates(const tViewAngles& angles, const tCoordVector& centre, double x, double y,
                                   double z);
// The vehicle point whose view coordinates are the given ones.
tCoordVector FromViewCoordinates(const tViewAngles& angles, const tCoordVector& centre,
                                 const tViewCoordinates& view);

inline constexpr int kPixelLimit = 1'000'000'000;

// A real rounded to a pixel (not a number gives 0).
int ClampPixel(double value);
// origin + the rounded offset, as a pixel.
int PixelAt(long long origin, double offset);
