/*
 * Builds elementary rotations, combines them and applies them to points, and reports whether a
 * matrix still has the properties of a rotation. The six builders share one nine-value writer;
 * their results can be chained with Multiply and undone with Transpose. Points go through
 * TransformVector, on which TransformPoint and TransformDifference both rest. CrossProduct needs
 * no matrix and signals bad geometry by a marker point and a message, not by a return value.
 * Nothing is remembered between calls.
 */
#include "core/transform_matrix.h"

#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "platform/messages.h"

void tTransformMatrix::Init() { *this = tTransformMatrix(); }

namespace {

// Takes the values row by row and writes all nine, so nothing of the matrix's earlier contents
// survives a builder.
void SetRows(tTransformMatrix& m, double a, double b, double c, double d, double e, double f, double g, double h,
             double i) {
  m.M[0][0] = a, m.M[0][1] = b, m.M[0][2] = c;
  m.M[1][0] = d, m.M[1][1] = e, m.M[1][2] = f;
  m.M[2][0] = g, m.M[2][1] = h, m.M[2][2] = i;
}

// The result is rounded: Cos(90) is about 6e-17, not 0, so a quarter turn does not compare equal,
// under the exact operator==, to a matrix typed in with zeros.
double Cos(double degrees) { return std::cos(degrees * std::numbers::pi / 180.0); }
double Sin(double degrees) { return std::sin(degrees * std::numbers::pi / 180.0); }

}  // namespace

void tTransformMatrix::SetRotationX(double a) { SetRows(*this, 1, 0, 0, 0, Cos(a), -Sin(a), 0, Sin(a), Cos(a)); }
void tTransformMatrix::SetRotationXInverse(double a) { SetRows(*this, 1, 0, 0, 0, Cos(a), Sin(a), 0, -Sin(a), Cos(a)); }
// At 90 degrees this takes (1, 0, 0) to (0, 0, 1), whereas SetRotationZ(90) takes it to (0, 1, 0).
void tTransformMatrix::SetRotationY(double a) { SetRows(*this, Cos(a), 0, -Sin(a), 0, 1, 0, Sin(a), 0, Cos(a)); }
void tTransformMatrix::SetRotationYInverse(double a) { SetRows(*this, Cos(a), 0, Sin(a), 0, 1, 0, -Sin(a), 0, Cos(a)); }
void tTransformMatrix::SetRotationZ(double a) { SetRows(*this, Cos(a), -Sin(a), 0, Sin(a), Cos(a), 0, 0, 0, 1); }
void tTransformMatrix::SetRotationZInverse(double a) { SetRows(*this, Cos(a), Sin(a), 0, -Sin(a), Cos(a), 0, 0, 0, 1); }

double CoordDistance(const tCoordVector& P1, const tCoordVector& P2) {
  const double dx = P2.X - P1.X, dy = P2.Y - P1.Y, dz = P2.Z - P1.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void Transpose(const tTransformMatrix& M, tTransformMatrix& Out) {
  // Written straight into an Out that is also M, element [0][1] would be overwritten before [1][0]
  // had read it, and the result would be symmetric.
  tTransformMatrix t;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) t.M[i][j] = M.M[j][i];
  Out = t;
}

// Applied to a column vector, the product acts as B first and then A, so the order of the
// arguments matters.
void Multiply(const tTransformMatrix& A, const tTransformMatrix& B, tTransformMatrix& C) {
  tTransformMatrix t;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) t.M[i][j] = A.M[i][0] * B.M[0][j] + A.M[i][1] * B.M[1][j] + A.M[i][2] * B.M[2][j];
  C = t;
}

void TransformVector(const tTransformMatrix& M, const tCoordVector& V, tCoordVector& Out) {
  const tCoordVector t{M.M[0][0] * V.X + M.M[0][1] * V.Y + M.M[0][2] * V.Z,
                       M.M[1][0] * V.X + M.M[1][1] * V.Y + M.M[1][2] * V.Z,
                       M.M[2][0] * V.X + M.M[2][1] * V.Y + M.M[2][2] * V.Z};
  Out = t;
}

// Origin is added after the turn, so it is given in the output frame. For a rotation,
// TransformDifference with the transposed matrix and Origin as P1 leads back to P.
void TransformPoint(const tTransformMatrix& M, const tCoordVector& Origin, const tCoordVector& P, tCoordVector& Out) {
  tCoordVector t;
  TransformVector(M, P, t);
  Out = {t.X + Origin.X, t.Y + Origin.Y, t.Z + Origin.Z};
}

void TransformDifference(const tTransformMatrix& M, const tCoordVector& P1, const tCoordVector& P2,
                         tCoordVector& Out) {
  TransformVector(M, {P2.X - P1.X, P2.Y - P1.Y, P2.Z - P1.Z}, Out);
}

void CrossProduct(const tCoordVector& Attach, const tCoordVector& Direct, const tCoordVector& Target, double Distance,
                  const std::string& Caller, double& Magnitude, tCoordVector& Result) {
  const double d1 = CoordDistance(Attach, Direct);
  const double d2 = CoordDistance(Attach, Target);
  // Both distances are divisors below. A NaN coordinate fails these comparisons too and ends in
  // the error branch.
  bool valid = d1 > 0.001 && d2 > 0.001;
  tCoordVector n;
  Magnitude = 0.0;
  if (valid) {
    const tCoordVector u{(Direct.X - Attach.X) / d1, (Direct.Y - Attach.Y) / d1, (Direct.Z - Attach.Z) / d1};
    const tCoordVector v{(Target.X - Attach.X) / d2, (Target.Y - Attach.Y) / d2, (Target.Z - Attach.Z) / d2};
    n = {u.Y * v.Z - v.Y * u.Z, u.Z * v.X - v.Z * u.X, u.X * v.Y - v.X * u.Y};
    Magnitude = std::sqrt(n.X * n.X + n.Y * n.Y + n.Z * n.Z);
    // The magnitude of two unit vectors' product is the sine of the angle between them, so this
    // limit is about 0.006 degrees from a straight line, however far apart the points are. A
    // rejected magnitude is still returned to the caller.
    valid = Magnitude > 0.0001;
  }
  if (valid) {
    // Dividing by Magnitude makes the normal a unit vector. With Attach (0, 0, 0), Direct (2, 0,
    // 0), Target (0, 3, 0) and Distance 5, n is (0, 0, 1) and Result (0, 0, 5); swapping Direct
    // and Target gives (0, 0, -5).
    Result = {Attach.X + Distance * n.X / Magnitude, Attach.Y + Distance * n.Y / Magnitude,
              Attach.Z + Distance * n.Z / Magnitude};
    return;
  }
  // The text is composed before Result is set, because Result may be one of the points it quotes.
  const std::string text = platform::Lines({
      "O_Coords  CrossProduct ERROR: " + Caller,
      "Attach" + VectorToText10(Attach),
      "Direct" + VectorToText10(Direct),
      "Target" + VectorToText10(Target),
      "Distance Direct-to-Target" + RealToText15(CoordDistance(Direct, Target)),
      "Cross Product magnitude =" + RealToText15(Magnitude) + " > 0.0001",
  });
  Result = {-99.0, -99.0, -99.0};
  platform::ShowMessage(text);
}

std::string ToText(const tTransformMatrix& M) {
  std::string text;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) text += platform::kLineBreak;
    for (int j = 0; j < 3; ++j) text += RealToText15(M.M[i][j]);
  }
  return text;
}

std::string Verify(const tTransformMatrix& M, bool Force) {
  const double a = M.M[0][0], b = M.M[0][1], c = M.M[0][2];
  const double d = M.M[1][0], e = M.M[1][1], f = M.M[1][2];
  const double g = M.M[2][0], h = M.M[2][1], i = M.M[2][2];
  std::string text = "Verify Transform matrix";
  auto addLine = [&text](const std::string& line) { text += platform::kLineBreak + line; };
  // Each group lists its failing items, or one line saying they all pass.
  auto check = [&](const char* const labels[3], const double values[3], double target, const char* valid) {
    bool any = false;
    for (int k = 0; k < 3; ++k) {
      // The limit applies to the squared length, so a row may be off by about 0.0005 in length
      // before it is listed.
      if (std::fabs(values[k] - target) > 0.001) {
        addLine(labels[k] + RealToText15(values[k]));
        any = true;
      }
    }
    if (!any) addLine(valid);
  };
  const char* rowLabels[3] = {"X Row Sum squares", "Y Row Sum squares", "Z Row Sum squares"};
  const double rows[3] = {a * a + b * b + c * c, d * d + e * e + f * f, g * g + h * h + i * i};
  check(rowLabels, rows, 1.0, "Row Sum squares are valid");
  const char* columnLabels[3] = {"X Column Sum squares", "Y Column Sum squares", "Z Column Sum squares"};
  const double columns[3] = {a * a + d * d + g * g, b * b + e * e + h * h, c * c + f * f + i * i};
  check(columnLabels, columns, 1.0, "Column Sum squares are valid");
  const char* productLabels[3] = {"Cross product of Y and Z", "Cross Product of X and Z", "Cross Product of X and Y"};
  // Each value is the dot product of two rows, which is 0 when they are perpendicular.
  const double products[3] = {d * g + e * h + f * i, g * a + h * b + i * c, d * a + e * b + f * c};
  check(productLabels, products, 0.0, "Cross Products are valid");

  // P1 and P3 each equal the determinant, expanded along the first and third row. P2 has the signs
  // of the second row reversed and equals minus the determinant, so K is the determinant once: for
  // the identity 1 - 1 + 1 = 1. A mirror such as diagonal 1, 1, -1 passes all the checks above and
  // shows up only here, with K = -1.
  const double P1 = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  const double P2 = d * (b * i - c * h) - e * (a * i - c * g) + f * (a * h - b * g);
  const double P3 = g * (b * f - c * e) - h * (a * f - c * d) + i * (a * e - b * d);
  const double K = P1 + P2 + P3;
  if (std::fabs(K - 1.0) <= 0.001 && !Force) {
    addLine("Determinant" + RealToText15(K) + " is valid");
    return text;
  }
  addLine("Determinant Error" + RealToText15(K) + "  Error" + RealToText15(1.0 - K));
  addLine("Determinant parts" + RealToText15(P1) + RealToText15(P2) + RealToText15(P3));
  // Lists the minor without its sign but the product with it, and returns the product for the
  // row's sum.
  auto cofactor = [&](const char* label, double element, double minor, double product) {
    addLine(label + RealToText15(element) + RealToText15(minor) + RealToText15(product));
    return product;
  };
  double sum = cofactor("CoefXX", a, e * i - f * h, a * (e * i - f * h));
  sum += cofactor("CoefXY", b, d * i - f * g, -b * (d * i - f * g));
  sum += cofactor("CoefXZ", c, d * h - e * g, c * (d * h - e * g));
  addLine("Sum Xs" + RealToText15(sum));
  // The signs here are those of a true expansion, so this sum is plus the determinant although P2
  // was listed as minus it.
  sum = cofactor("CoefYX", d, b * i - c * h, -d * (b * i - c * h));
  sum += cofactor("CoefYY", e, a * i - c * g, e * (a * i - c * g));
  sum += cofactor("CoefYZ", f, a * h - b * g, -f * (a * h - b * g));
  addLine("Sum Ys" + RealToText15(sum));
  sum = cofactor("CoefZX", g, b * f - c * e, g * (b * f - c * e));
  sum += cofactor("CoefZY", h, a * f - c * d, -h * (a * f - c * d));
  sum += cofactor("CoefZZ", i, a * e - b * d, i * (a * e - b * d));
  addLine("Sum Zs" + RealToText15(sum));
  return text;
}
