#include "core/regression.h"

#include <algorithm>
#include <cmath>

#include "core/formatting.h"
#include "core/numeric_text.h"
#include "platform/messages.h"

void tSimpleCorrelation::Init() { *this = tSimpleCorrelation(); }

void tSimpleCorrelation::AddPair(double x, double y) {
  ++count_;
  sumX_ += x;
  sumX2_ += x * x;
  sumY_ += y;
  sumY2_ += y * y;
  sumXY_ += x * y;
}

bool tSimpleCorrelation::Compute(double& MeanX, double& MeanY, double& StDevX, double& StDevY, double& Correlation,
                                 double& Slope) const {
  if (count_ < 2) {
    MeanX = MeanY = Correlation = Slope = 0.0;
    StDevX = StDevY = 1.0;
    return false;
  }
  const double n = count_;
  MeanX = sumX_ / n;
  MeanY = sumY_ / n;
  const double varX = sumX2_ / n - MeanX * MeanX;
  if (!(varX > 0.0)) return false;
  const double varY = sumY2_ / n - MeanY * MeanY;
  if (!(varY > 0.0)) return false;
  StDevX = std::sqrt(varX);
  StDevY = std::sqrt(varY);
  Correlation = (sumXY_ / n - MeanX * MeanY) / (StDevX * StDevY);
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
    if (row != column) {
      Determinant = -Determinant;
      std::swap(A[row], A[column]);
      std::swap(B[row], B[column]);
    }
    const double pivot = A[column][column];
    Determinant *= pivot;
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
  for (int step = n - 1; step >= 0; --step) {
    if (stepRow[step] == stepColumn[step]) continue;
    for (int k = 0; k < n; ++k) std::swap(A[k][stepRow[step]], A[k][stepColumn[step]]);
  }
  for (int k = 0; k < n; ++k) {
    if (mark[k] != 1) {
      platform::ShowMessage("ERROR: matrix singular");
      Singular = true;
      return false;
    }
  }
  return true;
}

void tMultipleRegression::Init(int n, int m, const std::string& name) {
  *this = tMultipleRegression();
  n_ = std::clamp(n, 0, kRegressionSize);
  m_ = std::clamp(m, 0, kRegressionSize);
  name_ = name;
  for (int i = 0; i < kRegressionSize; ++i) {
    independentNames_[i] = "Indep" + IntegerText(i + 1, 2);
    dependentNames_[i] = "Depen" + IntegerText(i + 1, 2);
  }
}

void tMultipleRegression::NameIndependent(int i, const std::string& name) {
  if (i >= 1 && i <= n_) independentNames_[i - 1] = CutText(name, 8);
}

void tMultipleRegression::NameDependent(int j, const std::string& name) {
  if (j >= 1 && j <= m_) dependentNames_[j - 1] = CutText(name, 8);
}

void tMultipleRegression::AddPoint() {
  ++NumberPoints;
  for (int j = 0; j < m_; ++j) {
    sumY_[j] += Y[j];
    sumSqY_[j] += Y[j] * Y[j];
  }
  for (int i = 0; i < n_; ++i) {
    sumX_[i] += X[i];
    sumSqX_[i] += X[i] * X[i];
    for (int k = 0; k < n_; ++k) crossXX_[i][k] += X[i] * X[k];
    for (int j = 0; j < m_; ++j) crossXY_[i][j] += X[i] * Y[j];
  }
}

bool tMultipleRegression::Regress() {
  tStatMatrix A = crossXX_, B = crossXY_;
  bool singular = false;
  double determinant = 0.0;
  StatGaussJordan(A, B, m_, n_, singular, determinant);
  bool accepted = true;
  if (std::fabs(determinant) < 1e-12) {
    accepted = platform::AskYesNo(platform::Lines({"Multiple regression of " + name_,
                                                   "OOP_Stat has a very small Determinant " +
                                                       GeneralRealText(determinant, 15),
                                                   "This may be due to small values or a problem.",
                                                   "Do you want to continue?"}));
  }
  const bool failed = singular || !accepted;
  for (int i = 0; i < kRegressionSize; ++i) {
    inverseDiagonal_[i] = failed ? 1.0 : A[i][i];
    for (int j = 0; j < kRegressionSize; ++j) coefficients_[i][j] = failed ? 0.0 : B[i][j];
  }
  return true;
}

double tMultipleRegression::MeanIndependent(int i) const {
  return i >= 1 && i <= n_ && NumberPoints > 0 ? sumX_[i - 1] / NumberPoints : 0.0;
}

double tMultipleRegression::MeanDependent(int j) const {
  return j >= 1 && j <= m_ && NumberPoints > 0 ? sumY_[j - 1] / NumberPoints : 0.0;
}

double tMultipleRegression::Coefficient(int i, int j) const {
  return i >= 1 && i <= kRegressionSize && j >= 1 && j <= kRegressionSize ? coefficients_[i - 1][j - 1] : 0.0;
}

double tMultipleRegression::InverseDiagonal(int i) const {
  return i >= 1 && i <= kRegressionSize ? inverseDiagonal_[i - 1] : 0.0;
}

namespace {

const std::string kNoData = "  no data";
const std::string kGap = "    ";

std::string Field(double value) { return FixedPointText(value, 9, 3); }
// A name of at most 8 characters, padded on the left to 8.
std::string RightAligned(const std::string& name) { return std::string(8 - std::min<size_t>(8, name.size()), ' ') + name; }

// Appends the label while the line is still shorter than 70 characters.
std::string WithLabel(std::string line, const std::string& label) {
  if (line.size() < 70) line += label;
  return line;
}

}  // namespace

void tMultipleRegression::ShowCorrelations(std::vector<std::string>& memo) const {
  const double points = NumberPoints;
  auto mean = [&](double sum) { return sum / points; };
  auto deviation = [&](double sum, double sumSq) {
    const double average = mean(sum);
    const double variance = sumSq / points - average * average;
    if (variance < 0.0) {
      platform::ShowMessage(platform::Lines({"OOP_Stat bug SumSqZ=" + GeneralRealText(sumSq, 15),
                                             "SumSqX/NumberPoints=" + GeneralRealText(sumSq / points, 15),
                                             "MeanX=" + GeneralRealText(average, 15) +
                                                 "  MeanX*MeanX=" + GeneralRealText(average * average, 15),
                                             "Valu=" + GeneralRealText(variance, 15)}));
      return -99.0;
    }
    return std::sqrt(variance);
  };
  std::array<double, kRegressionSize> sdX{}, sdY{};
  if (NumberPoints >= 2) {
    for (int i = 0; i < n_; ++i) sdX[i] = deviation(sumX_[i], sumSqX_[i]);
    for (int j = 0; j < m_; ++j) sdY[j] = deviation(sumY_[j], sumSqY_[j]);
  }

  memo.insert(memo.end(), {"", "Show Correlations of Multiple Regression calculations:", name_});
  std::string line;
  for (int i = 0; i < n_; ++i) line += " " + RightAligned(independentNames_[i]);
  line += kGap;
  for (int j = 0; j < m_; ++j) line += " " + RightAligned(dependentNames_[j]);
  memo.push_back(line);

  line.clear();
  for (int i = 0; i < n_; ++i) line += NumberPoints > 0 ? Field(mean(sumX_[i])) : kNoData;
  line += kGap;
  for (int j = 0; j < m_; ++j) line += NumberPoints > 0 ? Field(mean(sumY_[j])) : kNoData;
  memo.push_back(WithLabel(line, "  Average"));
  memo.emplace_back();

  line.clear();
  for (int i = 0; i < n_; ++i) line += NumberPoints >= 2 ? Field(sdX[i]) : kNoData;
  line += kGap;
  for (int j = 0; j < m_; ++j) line += NumberPoints >= 2 ? Field(sdY[j]) : kNoData;
  memo.push_back(WithLabel(line, "  St Dev."));
  memo.emplace_back();

  auto correlation = [&](double cross, double meanA, double meanB, double sdA, double sdB) {
    if (NumberPoints < 2) return kNoData;
    if (!(sdA > 0.0) || !(sdB > 0.0)) return std::string(" constant");
    return Field((cross / points - meanA * meanB) / (sdA * sdB));
  };
  for (int i = 0; i < n_; ++i) {
    line.clear();
    const double meanI = NumberPoints > 0 ? mean(sumX_[i]) : 0.0;
    for (int k = 0; k < n_; ++k)
      line += correlation(crossXX_[i][k], meanI, NumberPoints > 0 ? mean(sumX_[k]) : 0.0, sdX[i], sdX[k]);
    line += kGap;
    for (int j = 0; j < m_; ++j)
      line += correlation(crossXY_[i][j], meanI, NumberPoints > 0 ? mean(sumY_[j]) : 0.0, sdX[i], sdY[j]);
    memo.push_back(WithLabel(line, "  " + independentNames_[i]));
  }
  memo.emplace_back();
}

std::string tMultipleRegression::EquationText() const {
  std::string text = "r" + dependentNames_[0] + "=";
  for (int i = 0; i < n_; ++i)
    text += " + " + FixedPointText(coefficients_[i][0], 9, 5) + "*" + independentNames_[i];
  return text;
}
