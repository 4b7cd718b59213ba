#pragma once
// The plan triangle of one A-arm: the base L between the two inner mounts, the legs a
// (forward mount to ball joint) and b (rearward mount to ball joint), the perpendicular
// p from the ball joint to the base, the offset o of its foot from the middle of the
// base, and the base's forward part c (forward mount to foot) and rearward part L - c.
// Either pair (the legs, or perpendicular and offset) gives the others.

struct tAarmDesignTriangle {
  double Forward = 0.0, Rearward = 0.0;  // a and b
  double Base = 0.0;                     // L, read only
  double Perpendicular = 0.0, Offset = 0.0;
  double ForwardPart = 0.0, RearwardPart = 0.0;  // c and L - c

  // From the legs. False, with the derived values as they were, when the base is 0.001
  // or less or the legs cannot meet across it.
  bool SolveFromLengths();
  // From the perpendicular and offset: the legs and the base's two parts.
  void SolveFromPerpendicular();
};

// What the calculator's drawing needs: the ball joint at the origin, u along the base
// (negative toward the front) and v across toward the base, in pixels of a W x H box.
struct tAarmPixel {
  int X = 0, Y = 0;
};
// Side above 1 (the left) draws the ball joint a quarter across, else three quarters.
tAarmPixel AarmDesignPixel(double u, double v, double scale, int width, int height, int side);
// The scale that fits the shape: the least of 0.5 W / p, 0.4 H / c and 0.4 H / (L - c),
// leaving out any of them whose length is not positive (1 when none is).
double AarmDesignScale(const tAarmDesignTriangle& shape, int width, int height);

namespace platform {
class Canvas;
}

// The calculator's picture: the arm as it opened (thin) with the current perpendicular,
// the current arm (thick), and the five lengths written beside their lines.
void DrawAarmDesign(platform::Canvas& canvas, const tAarmDesignTriangle& opening, const tAarmDesignTriangle& current,
                    int side);
