#pragma once
// The turnable view of the bell-crank axis analysis: three angles and a scale that turn
// the model about the middle of the pivot axis and map it to the pixels of a main view
// (looking along view X: view Y across, view Z up) and an upper view above it (view X
// down the screen), the exact inverse of that turn, and the size of the drawing box the
// pixels are counted in. No state beyond these values; reading never changes them.

#include <algorithm>

#include "core/drawing_unit.h"
#include "core/point3d.h"

// A pixel of the view: far beyond the box it is held at a billion, so that offsets added
// to it stay integers.
inline int ViewPixel(double value) { return RoundPixel(std::clamp(value, -1e9, 1e9)); }

// A point in view coordinates and its pixels: PixA the column of both views, PixB the
// row of the main view, PixC the row of the upper view.
struct tViewPlace {
  double X = 0.0, Y = 0.0, Z = 0.0;
  int PixA = 0, PixB = 0, PixC = 0;
};

struct tAxisView {
  double Elevation = 0.0, Rotation = 0.0, Spin = 0.0;  // degrees
  double Scale = 1.0;                                    // pixels per length unit over the box width
  bool AlternateRotation = false;                        // spin first, then rotation, then elevation
  int Width = 1000, Height = 600;                        // the drawing box
  t3Dpoint Center;                                       // the P-Q midpoint

  int Cx() const { return Width / 2; }
  int CyMain() const { return (Height * 2) / 3; }
  int CyUpper() const { return Height / 3; }
  double PixelsPerUnit() const { return Scale * Width; }

  tViewPlace GetPixelLocation(const t3Dpoint& point) const;
  // The model point whose view coordinates these are.
  t3Dpoint GetReversal(double viewX, double viewY, double viewZ) const;
};
