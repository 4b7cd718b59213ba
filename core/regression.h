#pragma once
// Statistics that a caller feeds point by point: tSimpleCorrelation for two variables
// (means, standard deviations, correlation and slope) and tMultipleRegression for a
// least-squares fit of up to 8 dependent variables on up to 8 independent ones. The
// fit has no constant term of its own: a caller who wants one passes the value 1 as
// one of the independents of every point.
//
// Both keep their figures as deviations from the means (running means for the
// correlation, the points themselves for the regression, taken about their means in two
// passes), so that data far from zero, or on a very small or very large scale, loses no
// precision. The regression solves on centred and scaled columns by a rank-revealing
// factorisation: too few points for its terms, and terms that depend on one another, give
// no coefficients and a plain sentence saying which, never a question or an arbitrary
// answer.

#include <array>
#include <string>
#include <vector>

class tSimpleCorrelation {
public:
  void Init();
  void Done() {}
  void AddPair(double x, double y);
  // False with fewer than 2 pairs (means 0, deviations 1, correlation and slope 0) or
  // when a variance is not above 0 (then only the means are written). Variances divide
  // by the number of pairs.
  bool Compute(double& MeanX, double& MeanY, double& StDevX, double& StDevY, double& Correlation,
               double& Slope) const;

private:
  int count_ = 0;
  // Running means and sums of squared deviations and of their products (Welford), of the
  // pairs less the first one.
  double shiftX_ = 0, shiftY_ = 0;
  double meanX_ = 0, meanY_ = 0, squaresX_ = 0, squaresY_ = 0, products_ = 0;
};

inline constexpr int kRegressionSize = 8;
using tStatMatrix = std::array<std::array<double, kRegressionSize>, kRegressionSize>;
using tStatVector = std::array<double, kRegressionSize>;

// Gauss-Jordan elimination with full pivoting on the n x n matrix A and the n x m
// right-hand sides B: A becomes its inverse, B the solution of A X = B. False, with
// Singular set and a message, for a singular or all-zero matrix.
bool StatGaussJordan(tStatMatrix& A, tStatMatrix& B, int m, int n, bool& Singular, double& Determinant);

class tMultipleRegression {
public:
  // Variables are numbered from 1 in the operations; X and Y hold the current point,
  // X[0] being independent 1. Counts above 8 are taken as 8.
  tStatVector X{};
  tStatVector Y{};
  int NumberPoints = 0;

  void Init(int n, int m, const std::string& name);
  void Done() {}
  void NameIndependent(int i, const std::string& name);
  void NameDependent(int j, const std::string& name);
  // What the terms make, in the user's words ("a cubic", "a plane"): the sentence about
  // too few points names it. Without it the fit is "a fit of n terms".
  void DescribeModel(const std::string& model) { model_ = model; }
  void AddPoint();
  // Solves the fit. False when it has no answer: fewer points than terms, or terms that
  // depend on one another (a term that is 0 at every point among them); Problem() then
  // says which, every coefficient is 0 and every inverse-diagonal entry 1.
  bool Regress();
  // "a cubic needs at least 4 points, and there are 3", "columns b and a + c are
  // dependent"; empty after a fit that has its answer.
  const std::string& Problem() const { return problem_; }
  // Appends the table of means, standard deviations and correlations.
  void ShowCorrelations(std::vector<std::string>& memo) const;
  double MeanIndependent(int i) const;
  double MeanDependent(int j) const;
  double Coefficient(int i, int j) const;
  // The fitted value of dependent j at the independents x[0..n-1]. With a constant term
  // it is taken about the means of the data, so that data far from zero keeps the
  // precision its spread has (the coefficients times x would cancel it away).
  double FittedValue(const double* x, int j = 1) const;
  // The diagonal of the inverse of the cross-product matrix (1 after a failed fit).
  double InverseDiagonal(int i) const;
  std::string EquationText() const;

private:
  static constexpr int kColumns = 2 * kRegressionSize;
  // A column's mean as the plain mean and what is left of the column's mean about it.
  struct tCentre {
    double First = 0.0, Rest = 0.0;
  };
  static double Centred(double value, const tCentre& centre) { return value - centre.First - centre.Rest; }
  // What one pass over the points gives: every column's centre, the QR factorisation of
  // the columns about their centres (those of more than one value, in their order) and
  // from it their products (divided by the number of points), kept until the next point.
  struct tMoments {
    int Points = -1;  // the number of points they were made of
    std::array<tCentre, kColumns> Centre{};
    std::array<double, kColumns> Mean{};
    std::array<std::array<double, kColumns>, kColumns> Products{};  // about the centres, per point
    int Spread = 0;                      // the columns of more than one value
    std::array<int, kColumns> Spreads{};  // which they are, in order
    std::array<std::array<double, kColumns>, kColumns> R{};  // their R factor (upper triangle)
  };
  const tMoments& Moments() const;
  // The index of the constant term (an independent of one non-zero value at every point,
  // the value 1 first), -1 without one.
  int ConstantTerm() const;
  void Fail(const std::string& problem);

  int n_ = 0, m_ = 0, width_ = 0;
  std::string name_, model_, problem_;
  std::array<std::vector<double>, kColumns> columns_;  // n independents then m dependents
  mutable tMoments moments_;
  // The spread columns about their centres, one after another: the matrix the moments'
  // factorisation works in.
  mutable std::vector<double> centred_;
  tStatMatrix coefficients_{};
  tStatVector inverseDiagonal_{};
  int constant_ = -1;  // the constant term of the last fit
  // What every column was taken about at the last fit (0 without a constant term).
  std::array<tCentre, kColumns> centres_{};
  std::array<std::string, kRegressionSize> independentNames_, dependentNames_;
};
