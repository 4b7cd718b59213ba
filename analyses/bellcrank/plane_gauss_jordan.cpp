// The plane frame's own small inverter: a frame's matrix is at most 3 x 3, and its
// messages name the frame's inversion so that a user can tell it from the solver's.

#include <algorithm>
#include <cmath>
#include <utility>

#include "analyses/bellcrank/plane_frame.h"
#include "core/formatting.h"
#include "core/numeric_text.h"
#include "platform/messages.h"

namespace {

constexpr const char* kBreak = "\n";
// Limit for a usable pivot and for calling the whole matrix zero. It is absolute, so it suits
// matrices with entries around 1, such as unit rows.
constexpr double kTinyPivot = 1e-5;
const std::string kLocate = std::string("The solver is attempting to locate the Invert3by3") + kBreak;

}  // namespace

std::string tPlaneTransformationUnit::OriginalMatrixText(const tMatrix3& a, int n) {
  std::string text = std::string("Matrix_Math_Unit  ProcessGaussJorden  ShowOriginalMatrix  PROBLEM") + kBreak;
  for (int r = 0; r < n; ++r) {
    std::string row = "row " + std::to_string(r + 1) + "  ";
    for (int c = 0; c < n; ++c)
      row += CutText(FixedPointText(a[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], 8, 3), 8) + " ";
    text += CutText(row, 80) + kBreak;
  }
  return text + "Can not invert this matrix.";
}

// Works in place: each step picks the largest remaining element, swaps it onto the diagonal and
// clears its column, while the inverse grows in the freed slots of `a`. After a false result `a`
// and `b` may be swapped or partly reduced and must not be used.
bool tPlaneTransformationUnit::ProcessGaussJordan(tMatrix3& a, tMatrix3& b, double& determinant, int n, int m,
                                                  bool& failed, bool showErrors, bool traceDebug) {
  // Keeps the indices inside the 3 x 3 arrays; m = 0 inverts without a right-hand side.
  n = std::clamp(n, 1, 3);
  m = std::clamp(m, 0, 3);
  const auto at = [](tMatrix3& x, int r, int c) -> double& {
    return x[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
  };
  if (traceDebug) platform::ShowMessage("Matrix_Math_Unit  ProcessGaussJordan with TraceDebug Invert3by3");
  failed = false;
  // The elimination overwrites `a`, so the report needs its own copy.
  const tMatrix3 original = a;
  // What one inversion finds wrong is said in one box, with the matrix it was given.
  std::string said;
  const auto say = [&](const std::string& text) {
    if (showErrors) said += text + kBreak;
  };
  const auto report = [&] {
    if (!said.empty()) platform::ShowMessage(said + OriginalMatrixText(original, n));
  };
  double big = 0.0;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) big = std::max(big, std::fabs(at(a, r, c)));
  // Does not return: the pivot search or the small-pivot test below then fails and adds its text
  // to the same box.
  if (big < kTinyPivot)
    say("ERROR: The solver derivative matrix is all zeroes. It is not valid." + std::string(kBreak) + kLocate +
        "Matrix_Math_Unit: ProcessGaussJordan");
  // `count` marks the columns already used as pivots; the other two remember each step's swap so
  // it can be undone at the end.
  int count[3] = {}, stepRow[3] = {}, stepColumn[3] = {};
  determinant = 1.0;
  for (int step = 0; step < n; ++step) {
    double best = 0.0;
    int row = -1, column = -1;
    for (int j = 0; j < n; ++j) {
      if (count[j] == 1) continue;
      for (int k = 0; k < n; ++k) {
        // The strict comparison with a start of 0 means a zero is never picked, which leaves row
        // at -1 when only zeros remain.
        if (count[k] == 0 && std::fabs(at(a, j, k)) > best) {
          best = std::fabs(at(a, j, k));
          row = j;
          column = k;
        }
      }
    }
    // Nothing but zeros left to pivot on: the matrix is singular, and there is no
    // element to move onto the diagonal.
    if (row < 0) {
      say("ERROR: The solver derivative matrix is singular and can not be inverted." + std::string(kBreak) + kLocate +
          "Matrix_Math_Unit: ProcessGaussJordan point one");
      if (traceDebug) platform::ShowMessage("Matrix_Math_Unit  ProcessGaussJordan  ShowOriginalMatrix  PROBLEM");
      failed = true;
      determinant = 0.0;
      report();
      return false;
    }
    ++count[column];
    stepRow[step] = row;
    stepColumn[step] = column;
    // Swapping two rows flips the determinant's sign. `b` is swapped along so that each equation
    // keeps its right-hand side.
    if (row != column) {
      determinant = -determinant;
      std::swap(a[static_cast<std::size_t>(row)], a[static_cast<std::size_t>(column)]);
      std::swap(b[static_cast<std::size_t>(row)], b[static_cast<std::size_t>(column)]);
    }
    const double pivot = at(a, column, column);
    if (std::fabs(pivot) < kTinyPivot) {
      if (!failed) {
        say("ERROR: The solver inversion has a very small pivot=" + GeneralRealText(pivot, 15) +
            " and can not be inverted." + kBreak + kLocate + "Matrix_Math_Unit: ProcessGaussJordan pivot");
        if (traceDebug) platform::ShowMessage("Matrix_Math_Unit  ProcessGaussJordan  ShowOriginalMatrix  PROBLEM");
      }
      determinant = 0.0;
      failed = true;
    }
    // After a small pivot the remaining steps only search and swap, so nothing is divided by it.
    if (failed) continue;
    determinant *= pivot;
    // Putting 1 in the pivot's slot before the division leaves 1 / pivot there, the inverse's own
    // entry: a pivot of 4 becomes 0.25.
    at(a, column, column) = 1.0;
    for (int c = 0; c < n; ++c) at(a, column, c) /= pivot;
    for (int c = 0; c < m; ++c) at(b, column, c) /= pivot;
    for (int r = 0; r < n; ++r) {
      if (r == column) continue;
      const double factor = at(a, r, column);
      // Cleared after its value is saved, so that the subtraction leaves the inverse's entry in
      // this slot.
      at(a, r, column) = 0.0;
      for (int c = 0; c < n; ++c) at(a, r, c) -= at(a, column, c) * factor;
      for (int c = 0; c < m; ++c) at(b, r, c) -= at(b, column, c) * factor;
    }
  }
  if (!failed) {
    // Row swaps in the input become column swaps in the inverse, undone last first. For rows (0,2)
    // and (4,0), pivot 4 swaps the rows, elimination leaves (0.25,0) and (0,0.5), and swapping the
    // columns gives the inverse (0,0.25) and (0.5,0); the determinant is -(4 * 2) = -8. `b` is
    // already in the order of the unknowns.
    for (int step = n - 1; step >= 0; --step) {
      if (stepRow[step] == stepColumn[step]) continue;
      for (int k = 0; k < n; ++k) std::swap(at(a, k, stepRow[step]), at(a, k, stepColumn[step]));
    }
  }
  report();
  return !failed;
}
