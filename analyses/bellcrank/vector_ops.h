#pragma once
// The few vector operations the crank design's frames and ratios are written in.

#include <cmath>

#include "core/point3d.h"

namespace crank_vectors {

inline t3Dpoint Minus(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, 0}; }
inline t3Dpoint Plus(const t3Dpoint& a, const t3Dpoint& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z, 0}; }
inline t3Dpoint Times(const t3Dpoint& a, double k) { return {a.X * k, a.Y * k, a.Z * k, 0}; }
inline double Dot(const t3Dpoint& a, const t3Dpoint& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
inline double Length(const t3Dpoint& a) { return std::sqrt(Dot(a, a)); }
inline t3Dpoint Cross(const t3Dpoint& a, const t3Dpoint& b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X, 0};
}

}  // namespace crank_vectors
