#pragma once
// The difference-matrix goal solver: drives up to nine unknowns of a caller's model
// until up to nine computed results equal their goals. The caller owns the model and
// runs the loop:
//
//   solver.Init(n, true, 5.0E-10, false, "Right corner");
//   ... write StepSizes, Goals and the starting Values ...
//   solver.ClearListing(); solver.ClearHistory(); solver.Reset();
//   do { solver.Process(); Evaluate(solver.Values, solver.Results); } while (!solver.Completion());
//   if (solver.Failed()) ... ResultMessage ...
//
// Derivatives are forward differences with the caller's fixed steps; the derivative
// matrix is inverted once per attempt and kept for every following Newton step (and,
// after Reset, for the next problem), so one pass of n + 1 evaluations serves many
// steps. Every buffer is allocated by Init: a solution allocates nothing unless the
// listing is switched on (or it fails). The listing, when on, holds every step, the
// derivative and inverse matrices and the outcome; when off it stays empty unless a
// caller lists the matrices itself.

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/gauss_jordan.h"
#include "core/solver_analysis.h"

// The answers to the questions a goal solver asks at its iteration limit, kept over a
// computation of many solutions (the kinematic solver keeps them for each run): while a
// tKeepSolverAnswers lives, every goal solver asks each question the first time it comes
// up and takes the kept answer after that. A kept Yes to a restart restarts a solution
// only while its history has room, so that a solution that cannot close still ends; a
// matrix or an analysis the user asked to see is shown that first time only.
struct tSolverAnswers {
  std::optional<bool> Restart, Accept, ShowMatrix, ShowAnalysis, RestartIteration;
};

class tKeepSolverAnswers {
public:
  explicit tKeepSolverAnswers(tSolverAnswers& answers);
  ~tKeepSolverAnswers();
  tKeepSolverAnswers(const tKeepSolverAnswers&) = delete;
  tKeepSolverAnswers& operator=(const tKeepSolverAnswers&) = delete;

private:
  tSolverAnswers* previous_;
};

// The solver's state, as the callers and the listings know it.
struct tDifferenceMatrixFields {
  static constexpr int MaxVariables = 9;

  int Number_Variables = 0;
  bool CallerFlag = false;  // kept for the caller
  double Accuracy = 0.0;
  int Process_Option = 0;  // 0 base evaluation, 1..n variable k stepped, -1 solution steps
  int nIter = 0;           // steps of this attempt; 0 means the matrix is still to be inverted
  int Number_Restart = 0;
  int IterationLimit = 0;
  std::array<double, MaxVariables> BaseValues{};
  std::array<double, MaxVariables> BaseResults{};
  bool StepPhase = false;
  bool FailedFlag = false;
  bool TerminatedFlag = false;  // ended on a singular matrix or an overflow
  mutable std::string ResultText;  // read it through ResultMessage
  double LastDeterminant = 0.0;
  bool Singular = false;
  tMatrix9x9* DerivativeMatrix = nullptr;  // row i = result i, column k = variable k; inverted in place
  tMatrix9x9* RightSide = nullptr;         // first column: errors of the base point, then the step
  tMatrix9x9 SavedMatrix;                  // the derivative matrix before its inversion (its n x n block)
  // The sum of the magnitudes of the inverse's elements, taken at each inversion: it
  // bounds the partial sums of a Newton step. Unknown (infinite) before the first one.
  double InverseMagnitudeSum = std::numeric_limits<double>::infinity();
  bool Listing = false;
  std::vector<std::string> ListResults;
  std::string Name;
  bool GaussJordanTrace = false;
  // The error measure of each of the first steps of a problem: the running trace of
  // " nIter=" items that a cutoff's text shows (ProgressTraceOld) is written from them
  // when that text is read. The trace holds no more than the first ten steps' items.
  struct tProgressStep {
    int Iteration = 0;
    double Measure = 0.0;
  };
  static constexpr int ProgressSteps = 16;
  std::array<tProgressStep, ProgressSteps> Progress{};
  int ProgressCount = 0;
  int BestIteration = 0;
  double BestResult = 0.0;
  double BestHalf = 0.0;
  double Best10 = 0.0;
  int BestHalfIteration = 0;
  bool CutoffMessage = true;  // ask the user at the iteration limit

  // The caller's interface, indexed from 0.
  std::array<double, MaxVariables> Values{};
  std::array<double, MaxVariables> Results{};
  std::array<double, MaxVariables> Goals{};
  std::array<double, MaxVariables> StepSizes{};
  tSolverHistory ValueHistory;
  tSolverHistory ErrorHistory;
  int IterationCount = 0;  // history entries of all attempts, at most 200
  double LastSumSq = 0.0;  // error measure of the last step

  tGaussJordan Inverter;  // allocates DerivativeMatrix and RightSide
  bool TooManyVariables = false;
};

class tDifferenceMatrix : public tDifferenceMatrixFields {
public:
  static constexpr int HardIterationLimit = 150;  // steps of one attempt, even while improving
  // A step still counts as improving at the iteration limit while its error measure is
  // below this many times the accuracy (and the best so far).
  static constexpr double ImprovingFactor = 1.0E6;

  tDifferenceMatrix() = default;
  tDifferenceMatrix(const tDifferenceMatrix& other);
  tDifferenceMatrix& operator=(const tDifferenceMatrix& other);

  void Init(int NumberVariables, bool CallerFlag, double Accuracy, bool Listing, const std::string& Name);
  void Done();
  void SetAskToAccept(bool flag) { CutoffMessage = flag; }
  // The older part of the running trace of the first `steps` steps (all kept by default),
  // as the failure text of a cutoff shows it.
  std::string ProgressTraceOld(int steps = ProgressSteps) const;
  void ClearListing() { ListResults.clear(); }
  void CopyListing(std::vector<std::string>& list) const;
  std::string ListingCountText() const;

  void ClearHistory();
  void Restart();
  void RestartFromBest();
  void Reset();
  // Starts the next problem from the present Values on the derivative matrix of the last
  // attempt (one next to the last problem converges on it as well, without a new
  // derivative pass); false, and nothing changed, while no matrix has been inverted.
  bool KeepDerivatives();

  void Process();
  bool Completion();
  // Whether the trial that Process has just set is the base point of the derivative pass
  // just finished (the first Newton step is taken from there), whose results the pass
  // kept: a caller whose evaluation depends on the values alone may take them.
  bool AtMeasuredBase() const { return Usable() && Process_Option < 0 && nIter == 0; }
  void TakeBaseResults() { Results = BaseResults; }

  bool Failed() const { return FailedFlag; }
  bool Terminated() const { return TerminatedFlag; }
  void ResultMessage(std::string& text) const { text = ResultTextNow(); }
  std::string ResultMessage() const { return ResultTextNow(); }
  bool RestartOrShowAnalysis(int MaxRestarts, bool FromBest);
  double MaximumError() const;
  bool VerifyGoal(int index, double value);
  int AttemptIterations() const { return nIter; }
  int NumberOfVariables() const { return Number_Variables; }
  double Determinant() const { return LastDeterminant; }
  std::string DeterminantText() const;
  std::string ResultsText() const;
  std::string ValuesText() const;
  std::string GoalsText() const;
  std::string ValuesText15() const;
  bool GetMatrix2x2(double& a11, double& a12, double& a21, double& a22) const;

  void ListDerivativeMatrix(bool force);
  void ListInverseMatrix(bool force);
  void MatrixText(const tMatrix9x9& matrix, std::string& text) const;
  void SavedMatrixText(std::string& text) const;
  void NextStepText(std::string& text) const;
  void ShowSolverAnalysis() const;

private:
  bool Usable() const {
    return !TooManyVariables && Number_Variables >= 1 && Number_Variables <= MaxVariables && DerivativeMatrix;
  }
  // The steps for n unknowns: an int, or a std::integral_constant for the counts whose
  // loops are worth fixing at compile time.
  template <class tCount>
  void ProcessFor(tCount n);
  template <class tCount>
  bool DerivativePass(tCount n);
  template <class tCount>
  bool SolutionStep(tCount n);
  bool StopRules(double measure);
  bool HistoryHasRoom() const { return IterationCount < tSolverHistory::Entries; }
  template <class tCount>
  void RecordHistory(tCount n, double measure);
  void SetSolvedText(double measure);
  void SetCutoffText(double measure);
  void ClearResultText();
  const std::string& ResultTextNow() const;
  // The outcome whose text is still to be written into ResultText when it is read: the
  // solution steps keep numbers only.
  enum class tPendingText { None, Solved, Cutoff };
  struct tOwnState {
    tPendingText Pending = tPendingText::None;
    double Measure = 0.0;
    int Iteration = 0;
    int ProgressSteps = 0;      // of the trace, at the cutoff
    bool AttemptOpen = false;  // begun and not yet ended (for the work tally)
  };
  mutable tOwnState own_;
  void AddSolutionLines(const std::string& measure, const std::string& accuracy);
  std::string AccuracyLine(const char* word) const;
  void ListMatrix(const char* lastHeader);
  void ListDerivativeTrial();
  void ListStepValues();
  void Restarting(const std::string& firstLine);
};
