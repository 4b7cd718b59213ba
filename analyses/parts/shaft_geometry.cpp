#include "analyses/parts/shaft_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "body/attach_points.h"

using namespace attach_points;

double JointAngle(const t3Dpoint& A, const t3Dpoint& B, const t3Dpoint& C, const t3Dpoint& D, t3Dpoint& P) {
  P = A;
  const double w = Distance(A, B), line = Distance(C, D);
  if (!(w > 0.0) || !(line > 0.0)) return kShaftNoValue;
  double e = w / line;
  if (B.Y < A.Y || D.Y < C.Y) e = -e;
  P = A + e * (D - C);
  // The chord between B and P subtends the angle at A; rounding may carry the sine past 1.
  double angle = 2.0 * std::asin(std::min(1.0, Distance(B, P) / (2.0 * w)));
  if (angle > std::numbers::pi / 2.0) angle = std::numbers::pi - angle;
  return angle * 180.0 / std::numbers::pi;
}

double PointToLine(const t3Dpoint& C, const t3Dpoint& P1, const t3Dpoint& P2, double R, t3Dpoint& X, double* term) {
  const t3Dpoint d = P2 - P1, c = P1 - C;
  const double G = Dot(d, d), K = 2.0 * Dot(d, c), M = Dot(c, c) - R * R;
  const double D = K * K - 4.0 * G * M;
  // A line of no length has no direction to slide along; only a miss has a term to tell.
  if (!(G > 0.0)) return kShaftNoValue;
  if (D < 0.0) {
    if (term) *term = D;
    return kShaftNoValue;
  }
  const double root = std::sqrt(D);
  const double t1 = (-K + root) / (2.0 * G), t2 = (-K - root) / (2.0 * G);
  const double t = std::fabs(t1) >= std::fabs(t2) ? t2 : t1;
  X = (1.0 - t) * P1 + t * P2;
  return Distance(P1, X);
}
