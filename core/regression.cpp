/*
 * Gathers paired data into running sums for means, deviations, correlation and slope, and solves
 * small linear systems by elimination in place. AddPair updates the sums in one pass without
 * storing the pairs, and Compute derives its figures from them without changing them, so more
 * pairs can follow. StatGaussJordan is independent of that class and overwrites both of its
 * matrices.
 */
#include "core/regression.h"

#include <algorithm>
#include <cmath>

#include "core/formatting.h"
#include "core/numeric_text.h"
#include "platform/messages.h"

void tSimpleCorrelation::Init() { *this = tSimpleCorrelation(); }

void tSimpleCorrelation::AddPair(double x, double y) {
  // Taken about the first pair, which is near the others (exact when it is within a
  // factor of two of them): data far from zero keeps the digits of its spread.
  if (count_ == 0) shiftX_ = x, shiftY_ = y;
  x -= shiftX_;
  y -= shiftY_;
  ++count_;
  const double dx = x - meanX_, dy = y - meanY_, share = 1.0 / count_;
  meanX_ += dx * share;
  meanY_ += dy * share;
  // One factor is the distance from the old mean, the other from the new one; their product is
  // exactly what the sum of squares grows by. For x = 10, 12, 14 the shifted values are 0, 2, 4,
  // the means 0, 1, 2 and the sum 0, 2, 8.
  squaresX_ += dx * (x - meanX_);
  squaresY_ += dy * (y - meanY_);
  products_ += dx * (y - meanY_);
}

bool tSimpleCorrelation::Compute(double& MeanX, double& MeanY, double& StDevX, double& StDevY, double& Correlation,
                                 double& Slope) const {
  if (count_ < 2) {
    MeanX = MeanY = Correlation = Slope = 0.0;
    StDevX = StDevY = 1.0;
    return false;
  }
  const double n = count_;
  MeanX = shiftX_ + meanX_;
  MeanY = shiftY_ + meanY_;
  const double varX = squaresX_ / n;
  // Written as a negation so that a NaN variance fails too.
  if (!(varX > 0.0)) return false;
  const double varY = squaresY_ / n;
  if (!(varY > 0.0)) return false;
  StDevX = std::sqrt(varX);
  StDevY = std::sqrt(varY);
  Correlation = products_ / n / (StDevX * StDevY);
  Slope = StDevY * Correlation / StDevX;
  return true;
}

bool StatGaussJordan(tStatMatrix& A, tStatMatrix& B, int m, int n, bool& Singular, double& Determinant) {
  n = std::clamp(n, 0, kRegressionSize);
  m = std::clamp(m, 0, kRegressionSize);
  Singular = false;
  Determinant = 1.0;
  int mark[kRegressionSize] = {};
  int stepRow[kRegressionSize] = {}, stepColumn[kRegressionSize] = {};
  // The pivot of the previous step stays in place when a step finds none.
  int row = -99, column = -99;
  for (int step = 0; step < n; ++step) {
    double big = 0.0;
    for (int j = 0; j < n; ++j) {
      // A row already used as pivot row is skipped; after the swap below it lies at the index of
      // its column, so one mark serves both.
      if (mark[j] == 1) continue;
      for (int k = 0; k < n; ++k) {
        if (mark[k] > 1) {
          platform::ShowMessage("ERROR: matrix is singular");
          Singular = true;
          return false;
        }
        if (mark[k] == 0 && std::fabs(A[j][k]) > big) {
          big = std::fabs(A[j][k]);
          row = j;
          column = k;
        }
      }
    }
    if (row == -99) {
      platform::ShowMessage("OOP_STAT error in GaussJordan with Icol=" + std::to_string(column) +
                            " and Irow=" + std::to_string(row) + "  Big=" + GeneralRealText(big, 15) +
                            platform::kLineBreak + "Matrix is all zeroes.  SHOULD SHOW MATRIX");
      Singular = true;
      return false;
    }
    ++mark[column];
    stepRow[step] = row;
    stepColumn[step] = column;
    // The swap brings the pivot onto the diagonal and turns the sign of the determinant. For rows
    // (0, 2) and (3, 0) the pivot 3 needs a swap, giving -1 * 3, and the next pivot 2 makes it -6.
    if (row != column) {
      Determinant = -Determinant;
      std::swap(A[row], A[column]);
      std::swap(B[row], B[column]);
    }
    const double pivot = A[column][column];
    Determinant *= pivot;
    // The 1 goes in before the division, so the inverse builds up in A's own storage.
    A[column][column] = 1.0;
    for (int c = 0; c < n; ++c) A[column][c] /= pivot;
    for (int c = 0; c < m; ++c) B[column][c] /= pivot;
    for (int r = 0; r < n; ++r) {
      if (r == column) continue;
      const double factor = A[r][column];
      A[r][column] = 0.0;
      for (int c = 0; c < n; ++c) A[r][c] -= A[column][c] * factor;
      for (int c = 0; c < m; ++c) B[r][c] -= B[column][c] * factor;
    }
  }
  // The row swaps left the inverse with its columns permuted; they are undone last swap first.
  for (int step = n - 1; step >= 0; --step) {
    if (stepRow[step] == stepColumn[step]) continue;
    for (int k = 0; k < n; ++k) std::swap(A[k][stepRow[step]], A[k][stepColumn[step]]);
  }
  // Catches a pivot reused in the last step: with all entries 1 and n = 2, the second step finds
  // nothing, column 0 is marked twice and column 1 never.
  for (int k = 0; k < n; ++k) {
    if (mark[k] != 1) {
      platform::ShowMessage("ERROR: matrix singular");
      Singular = true;
      return false;
    }
  }
  return true;
}

