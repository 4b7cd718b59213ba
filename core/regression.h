#pragma once
// Statistics that a caller feeds point by point: tSimpleCorrelation for two variables
// (means, standard deviations, correlation and slope) and tMultipleRegression for a
// least-squares fit of up to 8 dependent variables on up to 8 independent ones. The
// fit has no constant term of its own: a caller who wants one passes the value 1 as
// one of the independents of every point.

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
  double sumX_ = 0, sumX2_ = 0, sumY_ = 0, sumY2_ = 0, sumXY_ = 0;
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
  void AddPoint();
  // Solves the fit; a singular matrix (or the user's No to a tiny determinant) gives
  // zero coefficients. Always true.
  bool Regress();
  // Appends the table of means, standard deviations and correlations.
  void ShowCorrelations(std::vector<std::string>& memo) const;
  double MeanIndependent(int i) const;
  double MeanDependent(int j) const;
  double Coefficient(int i, int j) const;
  // The diagonal of the inverse of the cross-product matrix (1 after a failed fit).
  double InverseDiagonal(int i) const;
  std::string EquationText() const;

private:
  int n_ = 0, m_ = 0;
  std::string name_;
  tStatMatrix crossXX_{}, crossXY_{}, coefficients_{};
  tStatVector sumX_{}, sumSqX_{}, sumY_{}, sumSqY_{}, inverseDiagonal_{};
  std::array<std::string, kRegressionSize> independentNames_, dependentNames_;
};
