#pragma once
// Moving points between coordinate frames: a 3-D vector, a 3 x 3 transform matrix
// with the six elementary rotations (degrees), products and transforms, a point on
// the normal of a plane through three points, and a check that a matrix is a proper
// rotation. Every operation builds its result before writing it, so an output may
// be the same object as an input.

#include <string>

struct tCoordVector {
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;
  void Init() { X = Y = Z = 0.0; }
};

// Nine reals row by row; the matrix maps a column vector (row 1 times V gives X).
struct tTransformMatrix {
  double M[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  void Init();  // identity
  // Rotations by an angle in degrees, each replacing the whole matrix. The inverse
  // builders give the transpose of the forward ones. SetRotationY places -sin in the
  // upper triangle like the others, which turns by -angle in the right-handed sense.
  void SetRotationX(double degrees);
  void SetRotationXInverse(double degrees);
  void SetRotationY(double degrees);
  void SetRotationYInverse(double degrees);
  void SetRotationZ(double degrees);
  void SetRotationZInverse(double degrees);

  friend bool operator==(const tTransformMatrix&, const tTransformMatrix&) = default;
};

double CoordDistance(const tCoordVector& P1, const tCoordVector& P2);
void Transpose(const tTransformMatrix& M, tTransformMatrix& Out);
void Multiply(const tTransformMatrix& A, const tTransformMatrix& B, tTransformMatrix& C);  // C := A x B
void TransformVector(const tTransformMatrix& M, const tCoordVector& V, tCoordVector& Out);  // M x V
void TransformPoint(const tTransformMatrix& M, const tCoordVector& Origin, const tCoordVector& P,
                    tCoordVector& Out);  // M x P + Origin
void TransformDifference(const tTransformMatrix& M, const tCoordVector& P1, const tCoordVector& P2,
                         tCoordVector& Out);  // M x (P2 - P1)

// The point Distance from Attach along the unit normal (Direct - Attach) x (Target - Attach).
// When Direct or Target lies within 0.001 of Attach, or the three points lie on one line,
// Result is (-99, -99, -99) and a message naming the Caller is shown. Magnitude is the
// length of the cross product of the two unit directions (0 when one is undefined).
void CrossProduct(const tCoordVector& Attach, const tCoordVector& Direct, const tCoordVector& Target, double Distance,
                  const std::string& Caller, double& Magnitude, tCoordVector& Result);

// Three lines of three 15-character fields.
std::string ToText(const tTransformMatrix& M);
// The rotation check report: unit rows and columns, orthogonal rows, determinant 1.
// With Force the determinant's details are written even when it is valid.
std::string Verify(const tTransformMatrix& M, bool Force);
