#include "core/gauss_jordan.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "core/formatting.h"
#include "core/numeric_text.h"
#include "platform/messages.h"

namespace {

constexpr double kTinyPivot = 1e-5;
constexpr std::size_t kNameLength = 80;

// The N x N block of a matrix, addressed as tMatrix9x9; left unset beyond that block.
struct tShownMatrix {
  double Element[81];
  double& operator()(int row, int column) { return Element[(row - 1) * 9 + (column - 1)]; }
  double operator()(int row, int column) const { return Element[(row - 1) * 9 + (column - 1)]; }
};

// The messages of one inversion; every text names the system being solved.
class FailureReport {
public:
  FailureReport(const std::string& name, tGaussJordanStyle style, const tShownMatrix& original, int N, bool trace)
      : name_(name), style_(style), original_(original), n_(N), trace_(trace) {}

  void AllZeroes(double detPassedIn) const {
    std::string text = Line("ERROR: The solver derivative matrix is all zeroes. It is not valid.") + Locate();
    if (!style_.older) text += Line("Determinant" + RealToText15(detPassedIn));
    platform::ShowMessage(text + "O_Solver: ProcessGaussJordan");
  }

  void TinyPivot(double pivot, double det) const {
    std::string text = Line("ERROR: The solver inversion has a very small pivot=" + GeneralRealText(pivot, 15) +
                            " and can not be inverted.") +
                       Locate();
    if (!style_.older) text += Line((style_.arrayType ? "Determinant" : "Determinant ") + RealToText15(det));
    platform::ShowMessage(text + "O_Solver: ProcessGaussJordan pivot");
    ProblemDisplay(det);
  }

  void SingularAtEnd(int column, const int* count, const int* pivotRow, const int* pivotColumn, double det) const {
    std::string text = Line("ERROR: The solver derivative matrix is singular and can not be inverted.") + Locate();
    if (!style_.arrayType) {
      text += Line("K=" + std::to_string(column) + " of N=" + std::to_string(n_));
      text += Line("Index[K,3] = " + std::to_string(count[column - 1]));
      if (!style_.older) text += Line("Determinant" + RealToText15(det));
      text += "Index[K,3] =";
      for (int q = 0; q < n_; ++q)
        text += " " + std::to_string(q + 1) + "=" + std::to_string(pivotRow[q]) + " " + std::to_string(pivotColumn[q]) +
                " " + std::to_string(count[q]) + platform::kLineBreak;
    } else if (!style_.older) {
      text += Line("Determinant" + RealToText15(det));
    }
    platform::ShowMessage(text + "O_Solver: ProcessGaussJordan point two");
    ProblemDisplay(det);
  }

private:
  static std::string Line(const std::string& text) { return text + platform::kLineBreak; }
  std::string Locate() const { return Line("The solver is attempting to locate the " + name_); }

  // The matrix as it was handed in, so that the user can see what could not be inverted.
  void ProblemDisplay(double det) const {
    if (trace_) platform::ShowMessage("O_Solver  tGaussJordan.Process  ShowOriginalMatrix  PROBLEM");
    std::string text = Line("O_Solver  tGaussJorden.Process  ShowOriginalMatrix  PROBLEM");
    for (int r = 1; r <= n_; ++r) {
      std::string row = "row " + std::to_string(r) + "  ";
      for (int c = 1; c <= n_; ++c) row += CutText(FixedPointText(original_(r, c), 8, 3), 8) + " ";
      text += Line(CutText(row, 80));
    }
    text += "Can not invert this matrix.";
    if (!style_.older) text += platform::kLineBreak + std::string(style_.arrayType ? "Determinant" : "Determinant is ") + RealToText15(det);
    platform::ShowMessage(text);
  }

  const std::string& name_;
  tGaussJordanStyle style_;
  const tShownMatrix& original_;
  int n_;
  bool trace_;
};

void SwapRows(tMatrix9x9& m, int r1, int r2, int columns) {
  for (int c = 1; c <= columns; ++c) std::swap(m(r1, c), m(r2, c));
}

// row -= factor x pivot row. The pivot row is never one of the rows it reduces, and
// saying so as restricted parameters lets the compiler work on pairs of elements.
template <int Count>
void SubtractMultiple(double* __restrict row, const double* __restrict pivotRow, double factor) {
#pragma GCC unroll 9
  for (int c = 0; c < Count; ++c) row[c] -= pivotRow[c] * factor;
}

// The columns of an elimination not yet pivoted (the same numbers as its rows not yet
// pivoted), ascending and 1-based, and the search of a stage's pivot among them: the
// first element of the largest magnitude, rows and then columns ascending (one that is
// not a number is never taken); row and column stay 0 when every free element is 0.
// Each count of free columns has its own search, whose loops are unrolled.
template <int N>
class tFreeColumns {
public:
  tFreeColumns() {
    for (int k = 0; k < N; ++k) free_[k] = k + 1;
  }
  double FindPivot(const tMatrix9x9& A, int& row, int& column) const {
    return FindPivotOf<N>(A, row, column);
  }
  void Remove(int column) {
    for (int b = 0; b + 1 < N; ++b)
      if (b + 1 < count_ && free_[b] >= column) free_[b] = free_[b + 1];
    --count_;
  }

private:
  template <int C>
  double FindPivotOf(const tMatrix9x9& A, int& row, int& column) const {
    if constexpr (C > 1) {
      if (count_ < C) return FindPivotOf<C - 1>(A, row, column);
    }
    // The free columns in locals: the answers written through references could be them.
    int free[C];
    for (int b = 0; b < C; ++b) free[b] = free_[b];
    // Each row's largest first (the rows do not wait for each other), then the first row
    // whose largest is larger than those before: the first largest element overall.
    double largest[C];
    int at[C];
#pragma GCC unroll 9
    for (int a = 0; a < C; ++a) {
      const double* r = A.Element.data() + (free[a] - 1) * 9;
      double big = 0.0;
      int place = -1;
#pragma GCC unroll 9
      for (int b = 0; b < C; ++b) {
        const double size = std::fabs(r[free[b] - 1]);
        if (size > big) big = size, place = b;
      }
      largest[a] = big;
      at[a] = place;
    }
    double big = 0.0;
    for (int a = 0; a < C; ++a) {
      if (largest[a] > big) {
        big = largest[a];
        row = free[a];
        column = free[at[a]];
      }
    }
    return big;
  }

  int free_[N];
  int count_ = N;
};

// The elimination for N unknowns. N is fixed at compile time, and so are one or two
// right-hand sides (the goal solver's and the force problem's cases; kSides 0 takes
// the count at run time): the short row loops of the model's small systems then run
// without loop overhead, each element computed as in any loop.
// kInverse false solves the right-hand sides alone: a column already pivoted (which
// would come to hold the inverse) feeds neither the right-hand sides nor the columns
// still to be pivoted, so it is not put into its final form (it still takes the row
// operations, unread, which keeps the rows whole for the paired arithmetic) and every
// value read is computed by the same operations in the same order as with the inverse.
template <int N, int kSides, bool kInverse>
bool Eliminate(tMatrix9x9& A, tMatrix9x9& B, double& Det, int sides, bool& Singular, bool ShowMessages,
               const FailureReport& report) {
  const int M = kSides > 0 ? kSides : sides;
  const double detPassedIn = Det;
  int count[9] = {};
  int pivotRow[9] = {};  // 1-based; 0 for a stage that found no pivot
  int pivotColumn[9] = {};
  // The columns (and rows) not yet pivoted, ascending: a column is counted only when it
  // is free, so no count passes one and the search needs no check for one counted twice.
  tFreeColumns<N> free;
  Det = 1.0;
  for (int stage = 0; stage < N; ++stage) {
    int row = 0, column = 0;
    const double big = free.FindPivot(A, row, column);
    // The first search runs over the whole matrix: its pivot is the largest element.
    if (stage == 0 && big < kTinyPivot && ShowMessages) report.AllZeroes(detPassedIn);
    // Nothing left but exact zeros (equal rows, a zero matrix): the columns without a
    // pivot make the final check report the matrix as singular.
    if (row == 0) break;
    free.Remove(column);
    ++count[column - 1];
    pivotRow[stage] = row;
    pivotColumn[stage] = column;
    if (row != column) {
      if (Det != 0.0) Det = -Det;
      SwapRows(A, row, column, N);
      SwapRows(B, row, column, M);
    }
    const double pivot = A(column, column);
    if (std::fabs(pivot) < kTinyPivot) {
      if (ShowMessages) report.TinyPivot(pivot, Det);
      Det = 0.0;
      Singular = true;
    }
    if (Singular) continue;  // after a tiny pivot no more eliminations
    Det *= pivot;
    if constexpr (kInverse) A(column, column) = 1.0;
    // The stage's loops are laid out whole for the fixed counts: no loop overhead between
    // the short rows.
#pragma GCC unroll 9
    for (int c = 1; c <= N; ++c) A(column, c) /= pivot;
    for (int c = 1; c <= M; ++c) B(column, c) /= pivot;
    // The right-hand sides first, while the pivot column still holds the factors.
#pragma GCC unroll 9
    for (int r = 1; r <= N; ++r) {
      if (r == column) continue;
      if constexpr (kSides > 0)
        SubtractMultiple<kSides>(&B(r, 1), &B(column, 1), A(r, column));
      else
        for (int c = 1; c <= M; ++c) B(r, c) -= B(column, c) * A(r, column);
    }
#pragma GCC unroll 9
    for (int r = 1; r <= N; ++r) {
      if (r == column) continue;
      const double factor = A(r, column);
      if constexpr (kInverse) A(r, column) = 0.0;
      SubtractMultiple<N>(&A(r, 1), &A(column, 1), factor);
    }
  }
  if (kInverse && !Singular) {
    for (int stage = N - 1; stage >= 0; --stage) {
      const int r = pivotRow[stage], c = pivotColumn[stage];
      if (r == 0 || r == c) continue;
      for (int k = 1; k <= N; ++k) std::swap(A(k, r), A(k, c));
    }
  }
  for (int k = 1; k <= N; ++k) {
    if (count[k - 1] != 1) {
      if (ShowMessages) report.SingularAtEnd(k, count, pivotRow, pivotColumn, Det);
      Singular = true;
      break;
    }
  }
  return !Singular;
}

using tEliminate = bool (*)(tMatrix9x9&, tMatrix9x9&, double&, int, bool&, bool, const FailureReport&);
template <int kSides, bool kInverse>
constexpr tEliminate kEliminate[9] = {Eliminate<1, kSides, kInverse>, Eliminate<2, kSides, kInverse>,
                                      Eliminate<3, kSides, kInverse>, Eliminate<4, kSides, kInverse>,
                                      Eliminate<5, kSides, kInverse>, Eliminate<6, kSides, kInverse>,
                                      Eliminate<7, kSides, kInverse>, Eliminate<8, kSides, kInverse>,
                                      Eliminate<9, kSides, kInverse>};

}  // namespace

namespace {

bool Process(tMatrix9x9& A, tMatrix9x9& B, double& Det, int N, int M, bool& Singular, bool ShowMessages,
             bool TraceDebug, const std::string& name, tGaussJordanStyle style, bool inverse) {
  if (TraceDebug) platform::ShowMessage("O_Solver  tGaussJordan.ProcessGJ with TraceDebug " + name);
  Singular = false;
  if (N < 1 || N > 9 || M < 0 || M > 9) {
    Singular = true;
    Det = 0.0;
    return false;
  }
  // The matrix as handed in, for the report of a failure: only its N x N block is
  // shown, so only the rows that hold it are kept (in one block, from its first element
  // to its last), and nothing when no failure can be shown.
  tShownMatrix original;
  if (ShowMessages) std::memcpy(original.Element, A.Element.data(), sizeof(double) * ((N - 1) * 9 + N));
  const FailureReport report(name, style, original, N, TraceDebug);
  const tEliminate eliminate = !inverse ? (M == 2 ? kEliminate<2, false>[N - 1] : kEliminate<0, false>[N - 1])
                               : M == 1 ? kEliminate<1, true>[N - 1]
                               : M == 2 ? kEliminate<2, true>[N - 1]
                                        : kEliminate<0, true>[N - 1];
  return eliminate(A, B, Det, M, Singular, ShowMessages, report);
}

}  // namespace

bool GaussJordanInvert(tMatrix9x9& A, tMatrix9x9& B, double& Det, int N, int M, bool& Singular, bool ShowMessages,
                       bool TraceDebug, const std::string& name, tGaussJordanStyle style) {
  return Process(A, B, Det, N, M, Singular, ShowMessages, TraceDebug, name, style, true);
}

bool GaussJordanSolve(tMatrix9x9& A, tMatrix9x9& B, double& Det, int N, int M, bool& Singular, bool ShowMessages,
                      bool TraceDebug, const std::string& name, tGaussJordanStyle style) {
  return Process(A, B, Det, N, M, Singular, ShowMessages, TraceDebug, name, style, false);
}

tGaussJordan::tGaussJordan(const tGaussJordan& other)
    : BufferSize(other.BufferSize), Allocated(other.Allocated), Name(other.Name), style_(other.style_) {
  if (other.matrix_) matrix_ = std::make_unique<tMatrix9x9>(*other.matrix_);
  if (other.rightSide_) rightSide_ = std::make_unique<tMatrix9x9>(*other.rightSide_);
}

tGaussJordan& tGaussJordan::operator=(const tGaussJordan& other) {
  if (this != &other) *this = tGaussJordan(other);
  return *this;
}

void tGaussJordan::Init(tMatrix9x9*& A, tMatrix9x9*& B, const std::string& name) {
  matrix_ = std::make_unique<tMatrix9x9>();
  rightSide_ = std::make_unique<tMatrix9x9>();
  A = matrix_.get();
  B = rightSide_.get();
  BufferSize = static_cast<int>(sizeof(tMatrix9x9::Element));
  Allocated = true;
  Name = name.substr(0, kNameLength);
}

bool tGaussJordan::ProcessGaussJordan(tMatrix9x9& A, tMatrix9x9& B, double& Det, int N, int M, bool& Singular,
                                      bool ShowMessages, bool TraceDebug) {
  if (!Allocated) {
    if (TraceDebug) platform::ShowMessage("O_Solver  tGaussJordan.ProcessGJ with TraceDebug " + Name);
    Singular = false;
    return false;
  }
  return GaussJordanInvert(A, B, Det, N, M, Singular, ShowMessages, TraceDebug, Name, style_);
}

void tGaussJordan::Done(tMatrix9x9*& A, tMatrix9x9*& B) {
  matrix_.reset();
  rightSide_.reset();
  A = nullptr;
  B = nullptr;
  Allocated = false;
}

void tGaussJordanArray::Init(const std::string& name) {
  BufferSize = static_cast<int>(sizeof(tMatrix9x9::Element));
  Allocated = true;
  Name = name.substr(0, kNameLength);
}

namespace {
bool InRange(int row, int column) { return row >= 1 && row <= 9 && column >= 1 && column <= 9; }
}  // namespace

void tGaussJordanArray::SetElement(int row, int column, double value) {
  if (InRange(row, column)) Matrix(row, column) = value;
}

void tGaussJordanArray::SetRhsElement(int row, int column, double value) {
  if (InRange(row, column)) RightSide(row, column) = value;
}

double tGaussJordanArray::GetResult(int row, int column) const {
  return InRange(row, column) ? RightSide(row, column) : 0.0;
}

bool tGaussJordanArray::ProcessGaussJordan(double& Det, int N, int M, bool& Singular, bool ShowMessages,
                                           bool TraceDebug) {
  if (!Allocated) {
    if (TraceDebug) platform::ShowMessage("O_Solver  tGaussJordan.ProcessGJ with TraceDebug " + Name);
    Singular = false;
    return false;
  }
  return GaussJordanInvert(Matrix, RightSide, Det, N, M, Singular, ShowMessages, TraceDebug, Name, style_);
}

std::string FormatRealWithExponent(int Width, int Decimals, double Value) {
  const int width = std::min(Width, 14);
  std::string text;
  if (std::fabs(Value) < 0.001 && Value != 0.0) {
    int e = 0;
    do {
      Value *= 10.0;
      ++e;
    } while (e < 9 && std::fabs(Value) < 0.1);
    text = CutText(FixedPointText(Value, width - 3, std::max(Decimals - 3, 0)), 14) + "E-" + static_cast<char>('0' + e);
    text = CutText(text, 14);
  } else {
    text = CutText(FixedPointText(Value, Width, std::max(Decimals, 0)), 14);
  }
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}
