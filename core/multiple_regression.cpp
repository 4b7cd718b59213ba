// The multiple regression: the points kept column by column, their moments taken about
// the columns' means (in two passes, so that a column far from zero keeps its spread),
// and the fit solved on the centred and scaled design matrix by a QR factorisation, whose
// singular values at the data's precision tell terms that depend on one another
// from terms that do not, whatever the scale of the data.

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/formatting.h"
#include "core/numeric_text.h"
#include "core/regression.h"

namespace {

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

// Householder QR of a tall matrix of contiguous columns, in place: R in and above the
// diagonal (the reflectors below it are left as they come). Each reflection works on
// whole column segments, which is what the fits of many thousand points spend their time on.
void FactoriseInPlace(Eigen::Map<Eigen::MatrixXd>& A) {
  const Eigen::Index rows = A.rows(), columns = A.cols();
  for (Eigen::Index j = 0; j < std::min(rows, columns); ++j) {
    const Eigen::Index length = rows - j - 1;
    auto tail = A.col(j).tail(length);
    const double alpha = A(j, j), tailSquares = tail.squaredNorm();
    if (tailSquares == 0.0) continue;  // nothing below the diagonal to reflect away
    const double beta = -std::copysign(std::sqrt(alpha * alpha + tailSquares), alpha);
    const double tau = (beta - alpha) / beta;
    tail /= alpha - beta;  // the reflector (1, tail)
    A(j, j) = beta;
    for (Eigen::Index l = j + 1; l < columns; ++l) {
      auto other = A.col(l).tail(length);
      const double share = tau * (A(j, l) + tail.dot(other));
      A(j, l) -= share;
      other -= share * tail;
    }
  }
}

}  // namespace

void tMultipleRegression::Init(int n, int m, const std::string& name) {
  // Every figure back to its start; the columns keep the room they had, so that a fit made
  // again and again (at each choice of a dialog) does not ask for it anew.
  X = {}, Y = {};
  NumberPoints = 0;
  for (std::vector<double>& column : columns_) column.clear();
  moments_ = tMoments{};
  model_.clear(), problem_.clear();
  coefficients_ = {};
  constant_ = -1;
  centres_ = {};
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
  for (int i = 0; i < n_; ++i) columns_[static_cast<std::size_t>(i)].push_back(X[static_cast<std::size_t>(i)]);
  for (int j = 0; j < m_; ++j) columns_[static_cast<std::size_t>(n_ + j)].push_back(Y[static_cast<std::size_t>(j)]);
}

const tMultipleRegression::tMoments& tMultipleRegression::Moments() const {
  if (moments_.Points == NumberPoints) return moments_;
  tMoments& mo = moments_;
  mo = tMoments{};
  mo.Points = NumberPoints;
  const int N = NumberPoints;
  if (N <= 0) return mo;
  const auto column = [&](int c) {
    return Eigen::Map<const Eigen::ArrayXd>(columns_[static_cast<std::size_t>(c)].data(), N);
  };
  std::array<double, kColumns> largest{};  // the largest size of a value of each column
  for (int c = 0; c < width_; ++c) {
    const auto k = static_cast<std::size_t>(c);
    tCentre& centre = mo.Centre[k];
    largest[k] = column(c).abs().maxCoeff();
    if ((column(c) == column(c)(0)).all()) {
      // One value at every point: the value itself, no spread at all.
      centre.First = column(c)(0);
    } else {
      // The mean in two steps: the plain one, then the mean of what is left about it,
      // which carries the digits that a mean far from zero cannot hold.
      centre.First = column(c).mean();
      centre.Rest = (column(c) - centre.First).mean();
      mo.Spreads[static_cast<std::size_t>(mo.Spread++)] = c;
    }
    mo.Mean[k] = centre.First + centre.Rest;
  }
  // The spread columns about their centres, factorised where they stand: R'R is their
  // products, and the fit solves on R. Each column is taken to a size near 1 by a power of
  // two (exact), so that no square in the factorisation overflows.
  const int w = mo.Spread;
  centred_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(N));
  Eigen::Map<Eigen::MatrixXd> centred(centred_.data(), N, w);
  std::array<double, kColumns> size{};
  for (int a = 0; a < w; ++a) {
    const int c = mo.Spreads[static_cast<std::size_t>(a)];
    const tCentre& centre = mo.Centre[static_cast<std::size_t>(c)];
    int exponent = 0;
    std::frexp(largest[static_cast<std::size_t>(c)], &exponent);
    size[static_cast<std::size_t>(a)] = std::ldexp(1.0, exponent);
    centred.col(a) = ((column(c) - centre.First) - centre.Rest).matrix() * std::ldexp(1.0, -exponent);
  }
  if (w == 0) return mo;
  FactoriseInPlace(centred);
  const int rows = std::min(N, w);
  Eigen::MatrixXd R = centred.topRows(rows).triangularView<Eigen::Upper>();
  for (int a = 0; a < w; ++a) R.col(a) *= size[static_cast<std::size_t>(a)];
  const Eigen::MatrixXd products = R.transpose() * R / N;
  for (int a = 0; a < w; ++a)
    for (int b = 0; b < w; ++b) {
      const auto c = static_cast<std::size_t>(mo.Spreads[static_cast<std::size_t>(a)]);
      const auto d = static_cast<std::size_t>(mo.Spreads[static_cast<std::size_t>(b)]);
      mo.Products[c][d] = products(a, b);
      mo.R[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = a < rows ? R(a, b) : 0.0;
    }
  return mo;
}

int tMultipleRegression::ConstantTerm() const {
  if (NumberPoints <= 0) return -1;
  const tMoments& mo = Moments();
  // The caller's constant is the value 1; another column of one value serves without it.
  int found = -1;
  for (int i = 0; i < n_; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (mo.Products[k][k] != 0.0 || mo.Mean[k] == 0.0) continue;
    if (mo.Mean[k] == 1.0) return i;
    if (found < 0) found = i;
  }
  return found;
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
  centres_ = {};
  const int N = NumberPoints;
  if (N < n_ || n_ == 0) {
    const std::string model = model_.empty() ? "a fit of " + std::to_string(n_) + " terms" : model_;
    Fail(model + " needs at least " + std::to_string(std::max(n_, 1)) + " points, and there " + Points(N));
    return false;
  }
  for (int c = 0; c < width_; ++c)
    if (!Eigen::Map<const Eigen::ArrayXd>(columns_[static_cast<std::size_t>(c)].data(), N).allFinite()) {
      Fail("column " + (c < n_ ? independentNames_[c] : dependentNames_[c - n_]) +
           " holds a value that is not a number");
      return false;
    }
  const tMoments& mo = Moments();
  // With a constant term every other column is taken about its mean, which the constant
  // absorbs; without one the fit must pass through zero and the columns keep their origin.
  constant_ = ConstantTerm();
  const bool centred = constant_ >= 0;
  const double constantValue = centred ? mo.Mean[static_cast<std::size_t>(constant_)] : 0.0;
  const auto product = [&](int c, int d) {
    const auto a = static_cast<std::size_t>(c), b = static_cast<std::size_t>(d);
    return centred ? mo.Products[a][b] : mo.Products[a][b] + mo.Mean[a] * mo.Mean[b];
  };
  std::array<double, kColumns> scale{};
  for (int c = 0; c < width_; ++c) scale[static_cast<std::size_t>(c)] = std::sqrt(product(c, c));
  std::vector<int> columns;  // the independents other than the constant term
  for (int i = 0; i < n_; ++i) {
    if (i == constant_) continue;
    const auto k = static_cast<std::size_t>(i);
    if (scale[k] > 0.0) {
      columns.push_back(i);
    } else if (centred && mo.Mean[k] != 0.0) {
      tCombination same;
      same.Add(mo.Mean[k] / constantValue, independentNames_[constant_]);
      Fail("columns " + independentNames_[i] + " and " + same.Text() + " are dependent");
      return false;
    } else {
      Fail("column " + independentNames_[i] + " is 0 at every point");
      return false;
    }
  }
  const int k = static_cast<int>(columns.size());
  const auto at = [&](int a) { return columns[static_cast<std::size_t>(a)]; };
  const auto scaleOf = [&](int c) { return scale[static_cast<std::size_t>(c)]; };
  std::array<double, kRegressionSize> scaleY{};
  for (int j = 0; j < m_; ++j) scaleY[static_cast<std::size_t>(j)] = scaleOf(n_ + j) > 0.0 ? scaleOf(n_ + j) : 1.0;
  // The fit solves the design matrix itself, factorised by QR (its condition is that of
  // the data, where the cross products would square it): R of the design's columns and
  // Q'y of the dependents. With a constant term they are the moments' own (the design's
  // columns are the first spread ones); without one the columns keep their origin and are
  // factorised here. Each is then taken to unit length, so that R has the singular
  // values of the centred, scaled design matrix.
  const double root = std::sqrt(static_cast<double>(N));
  Eigen::MatrixXd R(k, k), QtY = Eigen::MatrixXd::Zero(k, m_);
  if (centred) {
    for (int a = 0; a < k; ++a)
      for (int b = 0; b < k; ++b) R(a, b) = mo.R[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
    for (int s = k; s < mo.Spread; ++s)
      for (int a = 0; a < k; ++a)
        QtY(a, mo.Spreads[static_cast<std::size_t>(s)] - n_) =
            mo.R[static_cast<std::size_t>(a)][static_cast<std::size_t>(s)];
  } else {
    std::vector<double> values(static_cast<std::size_t>(N) * static_cast<std::size_t>(k + m_));
    Eigen::Map<Eigen::MatrixXd> design(values.data(), N, k + m_);
    for (int a = 0; a < k + m_; ++a) {
      const int c = a < k ? at(a) : n_ + a - k;
      design.col(a) = Eigen::Map<const Eigen::VectorXd>(columns_[static_cast<std::size_t>(c)].data(), N) /
                      std::max(scaleOf(c), std::numeric_limits<double>::min());
    }
    FactoriseInPlace(design);
    R = design.topLeftCorner(k, k).triangularView<Eigen::Upper>();
    QtY = design.topRightCorner(k, m_);
    for (int a = 0; a < k + m_; ++a) {
      const int c = a < k ? at(a) : n_ + a - k;
      (a < k ? R.col(a) : QtY.col(a - k)) *= std::max(scaleOf(c), std::numeric_limits<double>::min());
    }
  }
  for (int a = 0; a < k; ++a) R.col(a) /= scaleOf(at(a)) * root;
  for (int j = 0; j < m_; ++j) QtY.col(j) /= scaleY[static_cast<std::size_t>(j)] * root;
  Eigen::MatrixXd inverse = Eigen::MatrixXd::Zero(k, k);
  if (k > 0) {
    // R has the singular values of the design. One that the rounding of numbers of the
    // data's precision could make of the largest is a column that the others make.
    const Eigen::VectorXd singular = Eigen::JacobiSVD<Eigen::MatrixXd>(R).singularValues();
    const double threshold =
        singular(0) * static_cast<double>(std::max(N, k)) * std::numeric_limits<double>::epsilon();
    const auto shortOfRank = [&](int t) {
      const Eigen::VectorXd leading = Eigen::JacobiSVD<Eigen::MatrixXd>(R.topLeftCorner(t, t)).singularValues();
      return !(leading(t - 1) > threshold);
    };
    if (shortOfRank(k)) {
      // Said of the first column, in the caller's order, that the columns before it make:
      // the design's leading columns have the leading corner of R as theirs.
      int t = 1;
      while (t < k && !shortOfRank(t + 1)) ++t;
      t = std::min(t, k - 1);
      const Eigen::VectorXd z =
          R.topLeftCorner(t, t).triangularView<Eigen::Upper>().solve(Eigen::VectorXd(R.block(0, t, t, 1)));
      const int dependent = at(t);
      tCombination made;
      double offset = mo.Mean[static_cast<std::size_t>(dependent)];
      for (int u = 0; u < t; ++u) {
        if (std::fabs(z(u)) < kNegligibleShare) continue;
        const double coefficient = z(u) * scaleOf(dependent) / scaleOf(at(u));
        made.Add(coefficient, independentNames_[at(u)]);
        offset -= coefficient * mo.Mean[static_cast<std::size_t>(at(u))];
      }
      if (centred && std::fabs(offset) > kNegligibleShare * std::max(std::fabs(mo.Mean[static_cast<std::size_t>(
                                                                        dependent)]),
                                                                    scaleOf(dependent)))
        made.Add(offset / constantValue, independentNames_[constant_]);
      Fail("columns " + independentNames_[dependent] + " and " + (made.Text().empty() ? "0" : made.Text()) +
           " are dependent");
      return false;
    }
    const Eigen::MatrixXd beta = R.triangularView<Eigen::Upper>().solve(QtY);
    // The inverse of the scaled cross products Z'Z = R'R.
    const Eigen::MatrixXd Rinverse =
        R.triangularView<Eigen::Upper>().solve(Eigen::MatrixXd(Eigen::MatrixXd::Identity(k, k)));
    inverse = Rinverse * Rinverse.transpose();
    for (int j = 0; j < m_; ++j)
      for (int a = 0; a < k; ++a)
        coefficients_[static_cast<std::size_t>(at(a))][static_cast<std::size_t>(j)] =
            beta(a, j) * scaleY[static_cast<std::size_t>(j)] / scaleOf(at(a));
  }
  // The diagonal of the inverse of the sums of cross products: the scaled inverse taken
  // back to the columns' own units.
  for (int a = 0; a < k; ++a)
    inverseDiagonal_[static_cast<std::size_t>(at(a))] = inverse(a, a) / (scaleOf(at(a)) * scaleOf(at(a)) * N);
  if (centred) {
    // The constant makes the fit pass through the means of the data.
    for (int j = 0; j < m_; ++j) {
      double atMeans = mo.Mean[static_cast<std::size_t>(n_ + j)];
      for (int c : columns)
        atMeans -= coefficients_[static_cast<std::size_t>(c)][static_cast<std::size_t>(j)] *
                   mo.Mean[static_cast<std::size_t>(c)];
      coefficients_[static_cast<std::size_t>(constant_)][static_cast<std::size_t>(j)] = atMeans / constantValue;
    }
    double spread = 1.0 / N;
    for (int a = 0; a < k; ++a)
      for (int b = 0; b < k; ++b)
        spread += mo.Mean[static_cast<std::size_t>(at(a))] * mo.Mean[static_cast<std::size_t>(at(b))] *
                  inverse(a, b) / (scaleOf(at(a)) * scaleOf(at(b)) * N);
    inverseDiagonal_[static_cast<std::size_t>(constant_)] = spread / (constantValue * constantValue);
    centres_ = mo.Centre;
  }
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
  return i >= 1 && i <= n_ ? Moments().Mean[static_cast<std::size_t>(i - 1)] : 0.0;
}

double tMultipleRegression::MeanDependent(int j) const {
  return j >= 1 && j <= m_ ? Moments().Mean[static_cast<std::size_t>(n_ + j - 1)] : 0.0;
}

double tMultipleRegression::Coefficient(int i, int j) const {
  return i >= 1 && i <= kRegressionSize && j >= 1 && j <= kRegressionSize ? coefficients_[i - 1][j - 1] : 0.0;
}

double tMultipleRegression::InverseDiagonal(int i) const {
  return i >= 1 && i <= kRegressionSize ? inverseDiagonal_[i - 1] : 0.0;
}

void tMultipleRegression::ShowCorrelations(std::vector<std::string>& memo) const {
  const tMoments& mo = Moments();
  const auto deviation = [&](int c) { return std::sqrt(mo.Products[static_cast<std::size_t>(c)][static_cast<std::size_t>(c)]); };
  const auto correlation = [&](int a, int b) {
    if (NumberPoints < 2) return kNoData;
    if (!(deviation(a) > 0.0) || !(deviation(b) > 0.0)) return std::string(" constant");
    return Field(mo.Products[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] / (deviation(a) * deviation(b)));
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
  row("  Average", [&](int c) { return NumberPoints > 0 ? Field(mo.Mean[static_cast<std::size_t>(c)]) : kNoData; });
  row("  St Dev.", [&](int c) { return NumberPoints >= 2 ? Field(deviation(c)) : kNoData; });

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
