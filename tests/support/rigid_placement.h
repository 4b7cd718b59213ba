#pragma once
// A six-unknown goal-solver model with a known answer, shared by the solver's tests
// and its benchmark: a body of three points placed by a translation (values 0 to 2)
// and rotations about X, Y and Z in degrees (values 3 to 5); the results fix point A
// fully, B in Y and Z and C in Z (the usual 3-2-1 location).

#include <array>

#include "core/transform_matrix.h"

namespace testing_support {

inline void PlaceRigidBody(const std::array<double, 9>& v, std::array<double, 9>& r) {
  static const tCoordVector local[3] = {{0, 0, 0}, {10, 0, 0}, {0, 8, 0}};
  tTransformMatrix rx, ry, rz, m;
  rx.SetRotationX(v[3]);
  ry.SetRotationY(v[4]);
  rz.SetRotationZ(v[5]);
  Multiply(rz, ry, m);
  Multiply(m, rx, m);
  tCoordVector p[3];
  for (int i = 0; i < 3; ++i) TransformPoint(m, {v[0], v[1], v[2]}, local[i], p[i]);
  r = {p[0].X, p[0].Y, p[0].Z, p[1].Y, p[1].Z, p[2].Z};
}

}  // namespace testing_support
