// The multiple regression: the points kept as they come, the fit solved on centred and
// scaled columns by a QR factorisation with column pivoting, whose rank tells terms that
// depend on one another from terms that do not.

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>

#include "core/formatting.h"
#include "core/numeric_text.h"
#include "core/regression.h"

namespace {

// A pivot of the scaled columns' factorisation this small beside the largest is a
// column that the others make: its coefficient could be anything.
constexpr double kRankThreshold = 1e-10;
// A share of a column this small in a dependence is rounding, not part of it.
constexpr double kNegligibleShare = 1e-9;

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

std::string Points(int count) { return count == 1 ? "is 1" : "are " + std::to_string(count); }

// "a + 2*c - b": the terms of a dependence, each coefficient shown unless it is 1.
class tCombination {
public:
  void Add(double coefficient, const std::string& name) {
    const double size = std::fabs(coefficient);
    std::string term = std::fabs(size - 1.0) < 1e-9 ? name : GeneralRealText(size, 6) + "*" + name;
    if (text_.empty()) text_ = coefficient < 0.0 ? "-" + term : term;
    else text_ += (coefficient < 0.0 ? " - " : " + ") + term;
  }
  const std::string& Text() const { return text_; }

private:
  std::string text_;
};

using tColumnFigures = std::array<double, 2 * kRegressionSize>;
using tNames = std::array<std::string, kRegressionSize>;

// "columns b and a + c are dependent", of the centred and scaled columns A: the
// independents `columns` (the constant term, `constant`, left out of A).
std::string Dependence(const Eigen::MatrixXd& A, const std::vector<int>& columns, const tColumnFigures& mean,
                       const tColumnFigures& scale, int constant, double constantValue, const tNames& names) {
  // The first column, in the caller's order, that the columns before it make.
  const int k = static_cast<int>(A.cols());
  int t = 1;
  for (; t < k; ++t) {
    Eigen::ColPivHouseholderQR<Eigen::MatrixXd> prefix(A.leftCols(t + 1));
    prefix.setThreshold(kRankThreshold);
    if (prefix.rank() < t + 1) break;
  }
  const int dependent = columns[static_cast<std::size_t>(t)];
  Eigen::VectorXd z = Eigen::VectorXd::Zero(t);
  if (t > 0) z = A.leftCols(t).colPivHouseholderQr().solve(Eigen::VectorXd(A.col(t)));
  // In the columns' own units: x_dependent = sum of coefficient * x_c (+ a constant).
  tCombination made;
  double offset = mean[dependent];
  for (int u = 0; u < t; ++u) {
    if (std::fabs(z(u)) < kNegligibleShare) continue;
    const int c = columns[static_cast<std::size_t>(u)];
    const double coefficient = z(u) * scale[dependent] / scale[c];
    made.Add(coefficient, names[c]);
    offset -= coefficient * mean[c];
  }
  if (constant >= 0 &&
      std::fabs(offset) > kNegligibleShare * std::max(std::fabs(mean[dependent]), scale[dependent]))
    made.Add(offset / constantValue, names[constant]);
  return "columns " + names[dependent] + " and " + (made.Text().empty() ? "0" : made.Text()) +
         " are dependent";
}

}  // namespace

void tMultipleRegression::Init(int n, int m, const std::string& name) {
  *this = tMultipleRegression();
  n_ = std::clamp(n, 0, kRegressionSize);
  m_ = std::clamp(m, 0, kRegressionSize);
  width_ = n_ + m_;
  name_ = name;
  inverseDiagonal_.fill(1.0);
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
  points_.insert(points_.end(), X.begin(), X.begin() + n_);
  points_.insert(points_.end(), Y.begin(), Y.begin() + m_);
}

double tMultipleRegression::ColumnMean(int column) const {
  if (NumberPoints <= 0) return 0.0;
  double sum = 0.0;
  for (int p = 0; p < NumberPoints; ++p) sum += Value(p, column);
  return sum / NumberPoints;
}

int tMultipleRegression::ConstantTerm() const {
  if (NumberPoints <= 0) return -1;
  // The caller's constant is the value 1; another column of one value serves without it.
  int found = -1;
  for (int i = 0; i < n_; ++i) {
    const double first = Value(0, i);
    if (first == 0.0) continue;
    bool same = true;
    for (int p = 1; p < NumberPoints && same; ++p) same = Value(p, i) == first;
    if (!same) continue;
    if (first == 1.0) return i;
    if (found < 0) found = i;
  }
  return found;
}

tMultipleRegression::tCentre tMultipleRegression::ColumnCentre(int column) const {
  // The mean in two steps: the plain one, then the mean of what is left about it, which
  // carries the digits that a mean far from zero cannot hold.
  tCentre centre{ColumnMean(column), 0.0};
  double rest = 0.0;
  for (int p = 0; p < NumberPoints; ++p) rest += Value(p, column) - centre.First;
  centre.Rest = NumberPoints > 0 ? rest / NumberPoints : 0.0;
  return centre;
}

void tMultipleRegression::Fail(const std::string& problem) {
  problem_ = problem;
  coefficients_ = {};
  inverseDiagonal_.fill(1.0);
}

bool tMultipleRegression::Regress() {
  problem_.clear();
  coefficients_ = {};
  inverseDiagonal_.fill(1.0);
  constant_ = -1;
  const int N = NumberPoints;
  if (N < n_ || n_ == 0) {
    const std::string model = model_.empty() ? "a fit of " + std::to_string(n_) + " terms" : model_;
    Fail(model + " needs at least " + std::to_string(std::max(n_, 1)) + " points, and there " + Points(N));
    return false;
  }
  for (int c = 0; c < width_; ++c)
    for (int p = 0; p < N; ++p)
      if (!std::isfinite(Value(p, c))) {
        Fail("column " + (c < n_ ? independentNames_[c] : dependentNames_[c - n_]) +
             " holds a value that is not a number");
        return false;
      }
  std::array<tCentre, 2 * kRegressionSize> centre{};
  std::array<double, 2 * kRegressionSize> mean{}, scale{};
  // With a constant term every other column is taken about its mean, which the constant
  // absorbs; without one the fit must pass through zero and the columns keep their origin.
  constant_ = ConstantTerm();
  const double constantValue = constant_ >= 0 ? Value(0, constant_) : 0.0;
  for (int c = 0; c < width_; ++c) {
    const tCentre about = ColumnCentre(c);
    mean[c] = about.First + about.Rest;
    if (constant_ >= 0) centre[c] = about;
    double squares = 0.0;
    for (int p = 0; p < N; ++p) squares += Centred(Value(p, c), centre[c]) * Centred(Value(p, c), centre[c]);
    scale[c] = std::sqrt(squares / N);
  }
  std::vector<int> columns;  // the independents other than the constant term
  for (int i = 0; i < n_; ++i) {
    if (i == constant_) continue;
    if (scale[i] > 0.0) {
      columns.push_back(i);
    } else if (constant_ >= 0 && mean[i] != 0.0) {
      tCombination same;
      same.Add(mean[i] / constantValue, independentNames_[constant_]);
      Fail("columns " + independentNames_[i] + " and " + same.Text() + " are dependent");
      return false;
    } else {
      Fail("column " + independentNames_[i] + " is 0 at every point");
      return false;
    }
  }
  const int k = static_cast<int>(columns.size());
  Eigen::MatrixXd A(N, k), B(N, m_);
  for (int a = 0; a < k; ++a) {
    const int c = columns[static_cast<std::size_t>(a)];
    for (int p = 0; p < N; ++p) A(p, a) = Centred(Value(p, c), centre[c]) / scale[c];
  }
  std::array<double, kRegressionSize> scaleY{};
  for (int j = 0; j < m_; ++j) {
    const int c = n_ + j;
    scaleY[j] = scale[c] > 0.0 ? scale[c] : 1.0;
    for (int p = 0; p < N; ++p) B(p, j) = Centred(Value(p, c), centre[c]) / scaleY[j];
  }

  Eigen::MatrixXd inverse = Eigen::MatrixXd::Zero(k, k);  // of the scaled columns' cross products
  if (k > 0) {
    Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(A);
    qr.setThreshold(kRankThreshold);
    const Eigen::VectorXi order = qr.colsPermutation().indices();
    const int rank = static_cast<int>(qr.rank());
    const Eigen::MatrixXd R = qr.matrixR().topLeftCorner(k, k).triangularView<Eigen::Upper>();
    if (rank < k) {
      Fail(Dependence(A, columns, mean, scale, constant_, constantValue, independentNames_));
      return false;
    }
    const Eigen::MatrixXd beta = qr.solve(B);
    const Eigen::MatrixXd Rinverse =
        R.triangularView<Eigen::Upper>().solve(Eigen::MatrixXd::Identity(k, k));
    const Eigen::MatrixXd permuted = Rinverse * Rinverse.transpose();
    for (int a = 0; a < k; ++a)
      for (int b = 0; b < k; ++b) inverse(order(a), order(b)) = permuted(a, b);
    for (int j = 0; j < m_; ++j)
      for (int a = 0; a < k; ++a) {
        const int c = columns[static_cast<std::size_t>(a)];
        coefficients_[static_cast<std::size_t>(c)][static_cast<std::size_t>(j)] = beta(a, j) * scaleY[j] / scale[c];
      }
  }
  for (int a = 0; a < k; ++a) {
    const int c = columns[static_cast<std::size_t>(a)];
    inverseDiagonal_[static_cast<std::size_t>(c)] = inverse(a, a) / (scale[c] * scale[c]);
  }
  if (constant_ >= 0) {
    // The constant makes the fit pass through the means of the data.
    for (int j = 0; j < m_; ++j) {
      double atMeans = mean[n_ + j];
      for (int c : columns) atMeans -= coefficients_[static_cast<std::size_t>(c)][static_cast<std::size_t>(j)] * mean[c];
      coefficients_[static_cast<std::size_t>(constant_)][static_cast<std::size_t>(j)] = atMeans / constantValue;
    }
    double spread = 1.0 / N;
    for (int a = 0; a < k; ++a)
      for (int b = 0; b < k; ++b) {
        const int c = columns[static_cast<std::size_t>(a)], d = columns[static_cast<std::size_t>(b)];
        spread += mean[c] * mean[d] * inverse(a, b) / (scale[c] * scale[d] * N);
      }
    inverseDiagonal_[static_cast<std::size_t>(constant_)] = spread / (constantValue * constantValue);
  }
  centres_ = centre;
  return true;
}

double tMultipleRegression::FittedValue(const double* x, int j) const {
  if (j < 1 || j > m_ || !problem_.empty()) return 0.0;
  const auto column = static_cast<std::size_t>(j - 1);
  // About the means with a constant term (the centres are 0 without one).
  const tCentre& y = centres_[static_cast<std::size_t>(n_ + j - 1)];
  double f = y.First + y.Rest;
  for (int i = 0; i < n_; ++i)
    f += coefficients_[static_cast<std::size_t>(i)][column] * Centred(x[i], centres_[static_cast<std::size_t>(i)]);
  return f;
}

double tMultipleRegression::MeanIndependent(int i) const {
  return i >= 1 && i <= n_ ? ColumnMean(i - 1) : 0.0;
}

double tMultipleRegression::MeanDependent(int j) const {
  return j >= 1 && j <= m_ ? ColumnMean(n_ + j - 1) : 0.0;
}

double tMultipleRegression::Coefficient(int i, int j) const {
  return i >= 1 && i <= kRegressionSize && j >= 1 && j <= kRegressionSize ? coefficients_[i - 1][j - 1] : 0.0;
}

double tMultipleRegression::InverseDiagonal(int i) const {
  return i >= 1 && i <= kRegressionSize ? inverseDiagonal_[i - 1] : 0.0;
}

void tMultipleRegression::ShowCorrelations(std::vector<std::string>& memo) const {
  // Means and deviations from the points themselves (two passes): a column far from zero
  // keeps its spread.
  std::array<tCentre, 2 * kRegressionSize> centre{};
  std::array<double, 2 * kRegressionSize> mean{}, deviation{};
  for (int c = 0; c < width_; ++c) {
    centre[c] = ColumnCentre(c);
    mean[c] = centre[c].First + centre[c].Rest;
    double squares = 0.0;
    for (int p = 0; p < NumberPoints; ++p) squares += Centred(Value(p, c), centre[c]) * Centred(Value(p, c), centre[c]);
    deviation[c] = NumberPoints > 0 ? std::sqrt(squares / NumberPoints) : 0.0;
  }
  const auto correlation = [&](int a, int b) {
    if (NumberPoints < 2) return kNoData;
    if (!(deviation[a] > 0.0) || !(deviation[b] > 0.0)) return std::string(" constant");
    double products = 0.0;
    for (int p = 0; p < NumberPoints; ++p) products += Centred(Value(p, a), centre[a]) * Centred(Value(p, b), centre[b]);
    return Field(products / NumberPoints / (deviation[a] * deviation[b]));
  };

  memo.insert(memo.end(), {"", "Show Correlations of Multiple Regression calculations:", name_});
  std::string line;
  for (int i = 0; i < n_; ++i) line += " " + RightAligned(independentNames_[i]);
  line += kGap;
  for (int j = 0; j < m_; ++j) line += " " + RightAligned(dependentNames_[j]);
  memo.push_back(line);

  const auto row = [&](const std::string& label, auto&& cell) {
    std::string text;
    for (int i = 0; i < n_; ++i) text += cell(i);
    text += kGap;
    for (int j = 0; j < m_; ++j) text += cell(n_ + j);
    memo.push_back(WithLabel(text, label));
    memo.emplace_back();
  };
  row("  Average", [&](int c) { return NumberPoints > 0 ? Field(mean[c]) : kNoData; });
  row("  St Dev.", [&](int c) { return NumberPoints >= 2 ? Field(deviation[c]) : kNoData; });

  for (int i = 0; i < n_; ++i) {
    line.clear();
    for (int k = 0; k < n_; ++k) line += correlation(i, k);
    line += kGap;
    for (int j = 0; j < m_; ++j) line += correlation(i, n_ + j);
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
