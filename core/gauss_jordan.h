#pragma once
// Gauss-Jordan elimination with full pivoting for the small linear systems of the
// vehicle model (up to nine unknowns): inverts the matrix in place, solves up to nine
// right-hand sides in the same pass and yields the determinant. A pivot below 1e-5
// counts as zero, since the model's systems are small and often ill-conditioned; on
// request a failure is explained to the user together with the offending matrix.
//
// tGaussJordan hands its two buffers to the caller, who fills and reads them;
// tGaussJordanArray keeps them inside and is reached element by element.
// O_GaussJordan holds the older copies, whose messages leave the determinant out.

#include <array>
#include <memory>
#include <string>

// 9 x 9 reals, row-major, addressed from 1: element (r, c) is real (r - 1) * 9 + (c - 1).
struct tMatrix9x9 {
  std::array<double, 81> Element{};
  double& operator()(int row, int column) { return Element[(row - 1) * 9 + (column - 1)]; }
  double operator()(int row, int column) const { return Element[(row - 1) * 9 + (column - 1)]; }
};

// Which texts an inverter's messages use.
struct tGaussJordanStyle {
  bool arrayType = false;  // tGaussJordanArray rather than tGaussJordan
  bool older = false;      // the older copies: no determinant in the messages
};

// The elimination shared by every inverter type.
bool GaussJordanInvert(tMatrix9x9& A, tMatrix9x9& B, double& Det, int N, int M, bool& Singular, bool ShowMessages,
                       bool TraceDebug, const std::string& name, tGaussJordanStyle style);
// The same for the right-hand sides alone, with the same results, messages and
// determinant: A is left partly reduced rather than inverted.
bool GaussJordanSolve(tMatrix9x9& A, tMatrix9x9& B, double& Det, int N, int M, bool& Singular, bool ShowMessages,
                      bool TraceDebug, const std::string& name, tGaussJordanStyle style);

class tGaussJordan {
public:
  tGaussJordan() = default;
  tGaussJordan(const tGaussJordan& other);
  tGaussJordan& operator=(const tGaussJordan& other);
  tGaussJordan(tGaussJordan&&) = default;
  tGaussJordan& operator=(tGaussJordan&&) = default;

  int BufferSize = 0;
  bool Allocated = false;
  std::string Name;

  // Allocates the matrix and right-hand-side buffers and hands them to the caller.
  void Init(tMatrix9x9*& A, tMatrix9x9*& B, const std::string& name);
  // Inverts A for N unknowns and solves the M right-hand columns of B; true on success.
  bool ProcessGaussJordan(tMatrix9x9& A, tMatrix9x9& B, double& Det, int N, int M, bool& Singular, bool ShowMessages,
                          bool TraceDebug);
  void Done(tMatrix9x9*& A, tMatrix9x9*& B);

  // The buffers that Init handed out (nullptr before Init and after Done).
  tMatrix9x9* Matrix() const { return matrix_.get(); }
  tMatrix9x9* RightSide() const { return rightSide_.get(); }

protected:
  tGaussJordanStyle style_;

private:
  std::unique_ptr<tMatrix9x9> matrix_;
  std::unique_ptr<tMatrix9x9> rightSide_;
};

class tGaussJordanArray {
public:
  int BufferSize = 0;
  bool Allocated = false;
  std::string Name;
  tMatrix9x9 Matrix;
  tMatrix9x9 RightSide;

  void Init(const std::string& name);
  // Rows and columns 1 to 9; others are ignored (GetResult gives 0).
  void SetElement(int row, int column, double value);
  void SetRhsElement(int row, int column, double value);
  double GetResult(int row, int column) const;
  bool ProcessGaussJordan(double& Det, int N, int M, bool& Singular, bool ShowMessages, bool TraceDebug);
  void Done() {}

protected:
  tGaussJordanStyle style_{true, false};
};

namespace O_GaussJordan {

class tGaussJordan : public ::tGaussJordan {
public:
  tGaussJordan() { style_ = {false, true}; }
};

class tGaussJordanArray : public ::tGaussJordanArray {
public:
  tGaussJordanArray() { style_ = {true, true}; }
};

}  // namespace O_GaussJordan

// A real in Width characters (at most 14) that keeps small values readable: below
// 0.001 (and not 0) it is scaled by tens up to 0.1 and written with "E-" and the digit
// of the scale, e.g. (12, 7) of 1.25E-5 gives "   0.1250E-4".
std::string FormatRealWithExponent(int Width, int Decimals, double Value);
