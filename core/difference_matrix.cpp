#include "core/difference_matrix.h"

#include "core/kept_answers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <type_traits>

#include "core/formatting.h"
#include "core/numeric_text.h"
#include "core/program_options.h"
#include "core/solver_work.h"
#include "core/text_routines.h"
#include "core/trace.h"
#include "platform/messages.h"

namespace {

constexpr std::size_t kNameLength = 80;
constexpr std::size_t kResultLength = 80;
constexpr std::size_t kProgressLength = 80;
constexpr std::size_t kProgressOldLength = 255;
constexpr double kOverflow = 1.0E+20;
const std::string kBreak = platform::kLineBreak;

std::string G4(double value) { return GeneralRealText(value, 4); }
std::string G4e2(double value) { return GeneralRealText(value, 4, 2); }
std::string G15(double value) { return GeneralRealText(value, 15); }
std::string Int(long long value) { return std::to_string(value); }
std::string Int3(long long value) { return IntegerText(value, 3); }
// The measure and accuracy as the result texts write them.
std::string Exp12(double value) { return CutText(FormatRealWithExponent(12, 6, value), 14); }

// The count of unknowns as a compile-time constant for the model's solvers (6 and 7
// unknowns), so that their short loops run without loop overhead; any other count is
// taken at run time. Each loop forms its sums in the same order either way.
template <class tStep>
decltype(auto) WithUnknowns(int n, tStep&& step) {
  switch (n) {
    case 6: return step(std::integral_constant<int, 6>{});
    case 7: return step(std::integral_constant<int, 7>{});
    default: return step(n);
  }
}

// The answers kept by the innermost living tKeepSolverAnswers of this thread; none
// outside every one. The workers of a sweep keep the answers of its run.
tSolverAnswers*& KeptAnswers() {
  thread_local tSolverAnswers* kept = nullptr;
  return kept;
}

// Held while kept answers are read or given: the workers of one run share them, and
// the first to meet a question asks it while the others wait for its answer (a box that
// runs the window's events may compute again on the same thread).
std::recursive_mutex& AnswersLock() {
  static std::recursive_mutex lock;
  return lock;
}

// How a kept answer is given again: as it was, as No (something shown once is not shown
// again), or as Yes only while the solution's history has room (a restart).
enum class tReplay { AsKept, Once, WhileRoom };

// Asks a Yes/No question, or gives the answer kept for it.
bool Decide(std::optional<bool> tSolverAnswers::* question, tReplay replay, bool room, const std::string& text) {
  tSolverAnswers* kept = KeptAnswers();
  if (!kept) return platform::AskYesNo(text);
  const std::lock_guard<std::recursive_mutex> hold(AnswersLock());
  std::optional<bool>& answer = kept->*question;
  if (!answer) {
    answer = platform::AskYesNo(text);
    return *answer;
  }
  switch (replay) {
    case tReplay::AsKept: return *answer;
    case tReplay::Once: return false;
    case tReplay::WhileRoom: return *answer && room;
  }
  return false;
}

}  // namespace

tKeepSolverAnswers::tKeepSolverAnswers(tSolverAnswers& answers) : previous_(KeptAnswers()) { KeptAnswers() = &answers; }

tKeepSolverAnswers::~tKeepSolverAnswers() { KeptAnswers() = previous_; }

tSolverAnswers* KeptSolverAnswers() { return KeptAnswers(); }

tDifferenceMatrix::tDifferenceMatrix(const tDifferenceMatrix& other)
    : tDifferenceMatrixFields(other),
      own_(other.own_) {
  DerivativeMatrix = Inverter.Matrix();
  RightSide = Inverter.RightSide();
}

tDifferenceMatrix& tDifferenceMatrix::operator=(const tDifferenceMatrix& other) {
  if (this != &other) {
    tDifferenceMatrixFields::operator=(other);
    own_ = other.own_;
    DerivativeMatrix = Inverter.Matrix();
    RightSide = Inverter.RightSide();
  }
  return *this;
}

std::string tDifferenceMatrix::AccuracyLine(const char* word) const {
  return word + std::string(" ") + Name + "  Accuracy " + FixedPointText(Accuracy, 15, 10);
}

void tDifferenceMatrix::Init(int NumberVariables, bool callerFlag, double accuracy, bool listing,
                             const std::string& name) {
  Trace("O_SOLVER  tDifferenceMatrix.Init  " + name);
  *static_cast<tDifferenceMatrixFields*>(this) = tDifferenceMatrixFields();
  Name = name.substr(0, kNameLength);
  TooManyVariables = NumberVariables > MaxVariables;
  if (TooManyVariables) {
    platform::ShowMessage(platform::Lines({"Too many variables in a Difference Matrix",
                                           "Number_Variables " + Int(NumberVariables) + "  max is 9",
                                           "Name of solver is " + Name, "O_Solver  tDifferenceMatrix.Init"}));
  }
  // The buffers hold nine variables; a solver asked for more refuses to run.
  Number_Variables = TooManyVariables ? MaxVariables : NumberVariables;
  CallerFlag = callerFlag;
  Accuracy = accuracy;
  Listing = listing;
  IterationLimit = std::min(ProgramOptions.MaxIterations, 100);
  ValueHistory.Allocate();
  ErrorHistory.Allocate();
  CutoffMessage = true;
  Inverter.Init(DerivativeMatrix, RightSide, Name);
  // Room for the result text, so that a solution never allocates.
  ResultText.reserve(2 * kResultLength);
  if (Listing) ListResults.push_back(AccuracyLine("Solve"));
}

void tDifferenceMatrix::Done() {
  Trace("O_SOLVER  tDifferenceMatrix.Done  " + Name);
  ListResults = {};
  Inverter.Done(DerivativeMatrix, RightSide);
  ValueHistory.Release();
  ErrorHistory.Release();
}

void tDifferenceMatrix::CopyListing(std::vector<std::string>& list) const {
  list.insert(list.end(), ListResults.begin(), ListResults.end());
}

std::string tDifferenceMatrix::ListingCountText() const {
  return "tListResults.Count is " + Int(static_cast<long long>(ListResults.size()));
}

void tDifferenceMatrix::ClearHistory() {
  // Entries beyond the count were never written since the last clear.
  ValueHistory.ClearEntries(IterationCount);
  ErrorHistory.ClearEntries(IterationCount);
  IterationCount = 0;
  BestIteration = 0;
  BestResult = 0.0;
  Number_Restart = 0;
  ListResults.clear();
  // The progress a failure reports is this problem's, not that of the problems before.
  ProgressCount = 0;
  Restart();
}

void tDifferenceMatrix::Restarting(const std::string& firstLine) {
  own_.AttemptOpen = true;
  Process_Option = 0;
  nIter = 0;
  FailedFlag = false;
  TerminatedFlag = false;
  ClearResultText();
  ++Number_Restart;
  if (Listing)
    ListResults.push_back(firstLine + Int(Number_Restart) + " after " + Int(IterationCount) + " iterations.");
}

void tDifferenceMatrix::Restart() {
  Restarting("Restart number ");
  if (Listing) {
    ListResults.emplace_back();
    ListResults.push_back(AccuracyLine("Restart"));
  }
}

void tDifferenceMatrix::RestartFromBest() {
  Restarting("Restart from Best number ");
  if (Listing) ListResults.push_back("Use iteration number " + Int(BestIteration));
  if (BestIteration > 1 && ValueHistory.Allocated())
    for (int i = 0; i < Number_Variables; ++i) Values[i] = ValueHistory.At(i + 1, BestIteration);
  if (Listing) {
    ListResults.emplace_back();
    ListResults.push_back(AccuracyLine("Restart"));
  }
}

void tDifferenceMatrix::Reset() {
  own_.AttemptOpen = true;
  nIter = 1;
  Number_Restart = 0;
  FailedFlag = false;
  ClearResultText();
  if (Listing) {
    ListResults.emplace_back();
    ListResults.push_back(AccuracyLine("Reset"));
  }
}

bool tDifferenceMatrix::KeepDerivatives() {
  if (!Usable() || Singular || !std::isfinite(InverseMagnitudeSum)) return false;
  Process_Option = -1;
  nIter = 1;
  return true;
}

void tDifferenceMatrix::Process() {
  if (!Usable()) return;
  WithUnknowns(Number_Variables, [this](auto n) { ProcessFor(n); });
}

template <class tCount>
void tDifferenceMatrix::ProcessFor(tCount n) {
  if (Process_Option >= 0) {
    StepPhase = false;
    if (Process_Option == 0) {
      for (int i = 0; i < n; ++i) BaseValues[i] = Values[i];
    } else {
      for (int i = 0; i < n; ++i) Values[i] = BaseValues[i];
      if (Process_Option <= n) Values[Process_Option - 1] += StepSizes[Process_Option - 1];
    }
    if (Listing) ListDerivativeTrial();
    return;
  }
  StepPhase = true;
  if (Listing) ListStepValues();
}

void tDifferenceMatrix::ListDerivativeTrial() {
  if (Process_Option == 0) {
    ListResults.emplace_back();
    ListResults.push_back("Begin Solution of " + Name);
  }
  std::string line = "Process " + Int3(Process_Option);
  for (int i = 0; i < Number_Variables; ++i) line += " " + CutText(FixedPointText(Values[i], 8, 3), 12);
  ListResults.push_back(line);
}

void tDifferenceMatrix::ListStepValues() {
  ListResults.push_back("Debug_ListResults");
  std::string line = Int3(nIter);
  for (int i = 0; i < Number_Variables; ++i) {
    const double v = Values[i];
    line += CutText(std::fabs(v) < 0.001 ? FormatRealWithExponent(12, 7, v) : FixedPointText(v, 12, 5), 12);
  }
  if (line.size() < 60) line += "    current values";
  ListResults.push_back(line);
}

bool tDifferenceMatrix::Completion() {
  if (!Usable()) {
    // Nothing can be solved: the run ends at once as a fatal failure.
    FailedFlag = TerminatedFlag = true;
    own_.Pending = tPendingText::None;
    ResultText = CutText(Name + (TooManyVariables ? " has too many variables." : " has no variables."), 80);
    return true;
  }
  const bool ended = WithUnknowns(Number_Variables, [this](auto n) {
    return Process_Option >= 0 ? DerivativePass(n) : SolutionStep(n);
  });
  // Steps taken past the end (a caller carrying a solution on) belong to the attempt ended.
  if (ended && own_.AttemptOpen) {
    own_.AttemptOpen = false;
    tSolverWorkTally::CountAttempt(FailedFlag && !TerminatedFlag);
  }
  return ended;
}

template <class tCount>
bool tDifferenceMatrix::DerivativePass(tCount n) {
  const int k = Process_Option;
  tMatrix9x9& matrix = *DerivativeMatrix;
  if (k == 0) {
    for (int i = 0; i < n; ++i) {
      BaseResults[i] = Results[i];
      (*RightSide)(i + 1, 1) = Results[i] - Goals[i];
    }
  } else {
    const double step = StepSizes[k - 1];
    if (std::fabs(step) < 1e-6) {
      platform::ShowMessage(platform::Lines({"O_SOLVER Completion bug with Process_Option=" + Int(k),
                                             "Number_Variables is " + Int(n), G15(step)}));
    }
    // A zero step leaves a zero column: the inversion then reports the matrix.
    for (int i = 0; i < n; ++i) matrix(i + 1, k) = step != 0.0 ? (Results[i] - BaseResults[i]) / step : 0.0;
  }
  if (Listing) {
    std::string line = "Result  " + Int3(k);
    for (int i = 0; i < n; ++i) line += " " + CutText(FixedPointText(Results[i], 8, 3), 12);
    ListResults.push_back(line);
  }
  if (k < n) {
    ++Process_Option;
    return false;
  }
  // The next evaluation is at the base point again, where the steps begin.
  tSolverWorkTally::CountDerivativePass();
  Process_Option = -1;
  nIter = 0;
  for (int i = 0; i < n; ++i) Values[i] = BaseValues[i];
  return false;
}

template <class tCount>
bool tDifferenceMatrix::SolutionStep(tCount n) {
  tMatrix9x9& inverse = *DerivativeMatrix;
  bool fatal = false;
  tSolverWorkTally::CountIteration();
  if (nIter == 0) {
    ListDerivativeMatrix(false);
    // Only the N x N block is ever shown: the rows that hold it are kept in one block.
    std::memcpy(SavedMatrix.Element.data(), DerivativeMatrix->Element.data(), sizeof(double) * ((n - 1) * 9 + n));
    if (!Inverter.ProcessGaussJordan(*DerivativeMatrix, *RightSide, LastDeterminant, n, 1, Singular, true,
                                     GaussJordanTrace)) {
      if (Listing) ListResults.push_back("Terminate solver due to failure to invert derivative matrix.");
      FailedFlag = TerminatedFlag = true;
      own_.Pending = tPendingText::None;
      ResultText = CutText(Name + " Can not invert derivative matrix.", 80);
      fatal = true;
    }
    double magnitudes = 0.0;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) magnitudes += std::fabs(inverse(i, j));
    InverseMagnitudeSum = magnitudes;
    ListInverseMatrix(false);
    if (Listing) ListResults.emplace_back();
  }
  if (Listing) ListResults.push_back("Completion:");

  // With the count of unknowns fixed the loops of a step are laid out whole: no loop
  // overhead between the few unknowns.
  const int count = n;
  // The full Newton step from the errors of the evaluated point.
  std::array<double, MaxVariables> error{}, delta{};
  double largestError = 0.0;
#pragma GCC unroll 9
  for (int j = 0; j < count; ++j) {
    error[j] = Results[j] - Goals[j];
    largestError = std::max(largestError, std::fabs(error[j]));
  }
  // Beyond 1.0E+20, or not a number at all, at any partial sum the attempt cannot
  // recover. No partial sum can pass the inverse's sum of magnitudes times the largest
  // error (rounding stays far within the factor two), and one that is not a number leaves
  // the whole sum so: the partial sums are searched for the first that went wrong only in
  // a row that may have gone wrong.
  const bool mayOverflow = !(InverseMagnitudeSum * largestError < 0.5 * kOverflow);
  // The rows' sums side by side, each still formed in the order of its terms: the rows
  // then do not wait for each other's additions.
  std::array<double, MaxVariables> sums{};
#pragma GCC unroll 9
  for (int j = 0; j < count; ++j) {
    const double e = error[j];
    const double* column = &inverse(1, j + 1);
#pragma GCC unroll 9
    for (int i = 0; i < count; ++i) sums[i] += column[i * 9] * e;
  }
  // Mostly no row can have gone wrong: the step is the sums.
  bool wary = mayOverflow;
#pragma GCC unroll 9
  for (int i = 0; i < count; ++i) wary |= std::isnan(sums[i]);
  if (!wary) {
#pragma GCC unroll 9
    for (int i = 0; i < count; ++i) delta[i] = (*RightSide)(i + 1, 1) = sums[i];
  }
  for (int i = 0; wary && i < n && !fatal; ++i) {
    const double* row = &inverse(i + 1, 1);
    double sum = sums[i];
    int j = n;
    if (mayOverflow || std::isnan(sum)) {
      double partial = 0.0;
      for (j = 0; j < n; ++j) {
        partial += row[j] * error[j];
        if (!(std::fabs(partial) < kOverflow)) break;
      }
      if (j < n) sum = partial;  // the attempt ends with the sum where it went wrong
    }
    if (j < n) {
      const bool nan = std::isnan(sum);
      platform::ShowMessage(platform::Lines({
          nan ? "ERROR: The solver has met a value that is not a number (NAN)"
              : "ERROR: The solver is about to overflow with a very large number > 1.0E+20",
          "This means the solver has failed to find a soultion for " + Name,
          "O_Solver: Completion has K=" + Int(i + 1) + "  J=" + Int(j + 1) + "  Sum is " +
              (nan ? std::string("NAN") : RealToText10(sum) + " " + G15(sum)),
      }));
      if (Listing)
        ListResults.push_back(nan ? "Terminate solver due to a value that is not a number"
                                  : "Terminate solver due to Overflow");
      FailedFlag = TerminatedFlag = true;
      own_.Pending = tPendingText::None;
      ResultText = CutText(Name + (nan ? " not a number" : " overflow"), 80);
      fatal = true;
    }
    delta[i] = sum;
    (*RightSide)(i + 1, 1) = sum;
  }
  if (Listing && !fatal) {
    std::string line = "   ";
    for (int i = 0; i < n; ++i) line += CutText(FormatRealWithExponent(12, 7, delta[i]), 12);
    if (line.size() < 60) line += "    change to values";
    ListResults.push_back(line);
  }

  // A problem that sits at zero is set to exactly zero.
  bool allZero = true;
  for (int i = 0; i < n && allZero; ++i)
    allZero = std::fabs(Results[i] - Goals[i]) <= 1e-5 && std::fabs(Goals[i]) <= 1e-6 && std::fabs(Values[i]) <= 1e-6;
  if (allZero) {
    for (int i = 0; i < n; ++i) Values[i] = 0.0;
    if (Listing) ListResults.push_back("AllZero fix for variable=" + Int(n + 1));
  }
  double measure = 0.0;
  if (!allZero) {
#pragma GCC unroll 9
    for (int i = 0; i < count; ++i) measure += (Results[i] - Goals[i]) * (Results[i] - Goals[i]);
    measure = std::sqrt(measure);
  }
  RecordHistory(n, measure);
  // After a fatal condition the values stay at the evaluated point.
  if (!allZero && !fatal)
#pragma GCC unroll 9
    for (int i = 0; i < count; ++i) Values[i] -= delta[i];
  if (Listing) {
    std::string line = Int3(nIter);
    for (int i = 0; i < n; ++i)
      line += CutText(FormatRealWithExponent(12, 7, allZero ? 0.0 : Results[i] - Goals[i]), 12);
    line += CutText(FormatRealWithExponent(12, 7, measure), 14);
    if (line.size() < 68) line += "    Error";
    ListResults.push_back(line);
  }
  LastSumSq = measure;
  ++nIter;
  if (fatal) return true;

  if (measure <= Accuracy) {
    SetSolvedText(measure);
    if (Listing) AddSolutionLines(Exp12(measure), Exp12(Accuracy));
    return true;
  }
  return StopRules(measure);
}

template <class tCount>
void tDifferenceMatrix::RecordHistory(tCount n, double measure) {
  if (IterationCount >= tSolverHistory::Entries || !ValueHistory.Allocated()) return;
  ++IterationCount;
  const int entry = IterationCount;
  const int count = n;
#pragma GCC unroll 9
  for (int i = 0; i < count; ++i) {
    ValueHistory.At(i + 1, entry) = Values[i];
    ErrorHistory.At(i + 1, entry) = std::fabs(Results[i] - Goals[i]);
  }
  ValueHistory.At(9, entry) = LastDeterminant;
  ErrorHistory.At(9, entry) = measure;
  if (entry == 1) {
    BestIteration = 1;
    BestResult = BestHalf = Best10 = measure;
    BestHalfIteration = 1;
  } else if (measure < BestResult) {
    BestIteration = entry;
    BestResult = measure;
    if (nIter <= IterationLimit / 2) {
      BestHalf = measure;
      BestHalfIteration = nIter;
    }
    if (nIter <= 10) Best10 = measure;
  }
}

void tDifferenceMatrix::ClearResultText() {
  ResultText.clear();
  own_.Pending = tPendingText::None;
}

// The outcome's text is written when it is read: most solutions are never asked for it,
// and an attempt that a caller halves and tries again is asked for none.
void tDifferenceMatrix::SetSolvedText(double measure) {
  ResultText.clear();
  own_.Pending = tPendingText::Solved;
  own_.Measure = measure;
}

void tDifferenceMatrix::SetCutoffText(double measure) {
  ResultText.clear();
  own_.Pending = tPendingText::Cutoff;
  own_.Measure = measure;
  own_.Iteration = nIter;
  own_.ProgressSteps = ProgressCount;
}

const std::string& tDifferenceMatrix::ResultTextNow() const {
  const double measure = own_.Measure;
  switch (own_.Pending) {
    case tPendingText::None: return ResultText;
    case tPendingText::Solved:
      ResultText.append(Name).append(" solved to ").append(Exp12(measure)).append(" of ").append(Exp12(Accuracy));
      if (ResultText.size() > kResultLength) ResultText.resize(kResultLength);
      break;
    case tPendingText::Cutoff: {
      const int n = own_.Iteration;
      ResultText = CutText(Name + "  " + CutText(Int(n), 3) + " iterations " + Exp12(measure) + " of " +
                               Exp12(Accuracy) + kBreak + ProgressTraceOld(own_.ProgressSteps) + kBreak +
                               " Final nIter=" + Int(n) + FormatRealWithExponent(14, 8, measure),
                           kResultLength);
      break;
    }
  }
  own_.Pending = tPendingText::None;
  return ResultText;
}

std::string tDifferenceMatrix::ProgressTraceOld(int steps) const {
  // Items of the steps gather in a running part; once it is past 60 characters it moves
  // to the older part at the next item, and the older part stops taking items at 180.
  std::string running, older;
  const int count = std::min({steps, ProgressCount, ProgressSteps});
  for (int k = 0; k < count && older.size() < 180; ++k) {
    const std::string item =
        " nIter=" + Int(Progress[k].Iteration) + FormatRealWithExponent(14, 8, Progress[k].Measure);
    if (running.size() > 60) {
      older += running;
      if (older.size() > kProgressOldLength) older.resize(kProgressOldLength);
      running = item;
    } else {
      running += item;
      if (running.size() > kProgressLength) running.resize(kProgressLength);
    }
  }
  return older;
}

void tDifferenceMatrix::AddSolutionLines(const std::string& measure, const std::string& accuracy) {
  if (!Listing) return;
  ListResults.push_back("SOLUTION:  sum of squares of errors " + measure + " is less than goal of      " + accuracy);
  ListResults.push_back("Restarts " + Int(Number_Restart) + " / " + Int(IterationCount) + " iterations.");
}

bool tDifferenceMatrix::StopRules(double measure) {
  bool improving = BestIteration == IterationCount && measure < ImprovingFactor * Accuracy;
  const bool keepOn = nIter >= IterationLimit && !improving && CutoffMessage;
  if (keepOn) {
    bool restart = true;
    if (Number_Restart > 2) {
      restart = Decide(&tSolverAnswers::Restart, tReplay::WhileRoom, HistoryHasRoom(), platform::Lines({
          "WARNING: The solver has performed " + Int(nIter) + " without success. " + Name,
          "SumSQ of last iteration is " + G4e2(measure),
          "BestResult  " + G4e2(BestResult),
          "BestHalf is " + G4e2(BestHalf) + " at " + Int(BestHalfIteration),
          "Best 10 is " + G4e2(Best10),
          "The Goal is " + G4e2(Accuracy),
          "Improving   " + G4e2(ImprovingFactor * Accuracy),
          "Number_Restart " + Int(Number_Restart),
          "Do you want to RESTART and try more iterations?",
      }));
    }
    if (restart) {
      tSolverWorkTally::CountAttempt(true);  // the attempt ends here, and the next begins
      Restart();
    }
    improving = restart;
  }
  const bool cutoff = (nIter >= IterationLimit && !improving) || nIter >= HardIterationLimit;
  if (keepOn && Number_Restart > 3) {
    platform::ShowMessage(platform::Lines({
        "KeepOn is TRUE with Number_Iterations= " + Int(nIter),
        "SumSq is" + RealToText15(measure) + " Goal" + RealToText15(Accuracy),
        "Improving is " + BooleanToTRUEfalse(improving),
        "Number_Restart " + Int(Number_Restart),
        "Cutoff is " + BooleanToTRUEfalse(cutoff),
        "CutoffMessage is " + BooleanToTRUEfalse(CutoffMessage),
    }));
  }
  if (cutoff) {
    FailedFlag = true;
    SetCutoffText(measure);
    if (!CutoffMessage) return true;
    const bool accept = Decide(&tSolverAnswers::Accept, tReplay::AsKept, HistoryHasRoom(), platform::Lines({
        "ERROR: The solver has performed too many iterations without finding a solution.",
        "It has been unable to find a soultion for " + Name,
        "The best result has an error of " + G4(BestResult) + " the goal is " + FormatRealWithExponent(12, 6, Accuracy),
        "The final result had an error of " + FormatRealWithExponent(14, 8, measure) + " or " + G4(measure),
        "O_Solver: Completion exceeds cutoff limit: Iteration count is " + CutText(Int(nIter), 3) + "  Limit is " +
            Int(IterationLimit),
        "Do you accept the final result?",
    }));
    if (accept) {
      own_.Pending = tPendingText::None;
      ResultText = CutText(Name + " solved to " + FormatRealWithExponent(14, 8, measure) + " of " +
                               FormatRealWithExponent(12, 6, Accuracy),
                           80);
      AddSolutionLines(Exp12(measure), Exp12(Accuracy));
      return true;
    }
    const bool room = HistoryHasRoom();
    if (Decide(&tSolverAnswers::ShowMatrix, tReplay::Once, room, "Do you want to see the problem matrix?")) {
      std::string saved, current;
      SavedMatrixText(saved);
      MatrixText(*DerivativeMatrix, current);
      platform::ShowMessage("Original Derivative matrix: Determinant is " + G15(LastDeterminant) + kBreak + saved);
      platform::ShowMessage("Inverse of Derivative matrix: Determinant is " + G15(LastDeterminant) + kBreak + current);
    }
    if (Decide(&tSolverAnswers::ShowAnalysis, tReplay::Once, room, "Do you want to see the solution analysis?"))
      ShowSolverAnalysis();
    if (Decide(&tSolverAnswers::RestartIteration, tReplay::WhileRoom, room,
               platform::Lines({"Iteration number " + Int(nIter) + " of attempt " + Int(Number_Restart),
                                "Do you want to Restart the iteration?"}))) {
      tSolverWorkTally::CountAttempt(true);
      Restart();
      return false;
    }
    return true;
  }

  // The running trace of the steps, for the failure text of a later cutoff: its words
  // are written only if that text is read.
  if (ProgressCount < ProgressSteps) Progress[ProgressCount++] = {nIter, measure};
  return false;
}

bool tDifferenceMatrix::RestartOrShowAnalysis(int MaxRestarts, bool FromBest) {
  if (!FailedFlag || TerminatedFlag) return true;
  if (Number_Restart < MaxRestarts) {
    if (MaxRestarts == Number_Restart + 1) CutoffMessage = true;
    if (FromBest) RestartFromBest();
    else Restart();
    return false;
  }
  if (platform::AskOkCancel("Do you want to see the solution analysis?")) ShowSolverAnalysis();
  return true;
}

double tDifferenceMatrix::MaximumError() const {
  double largest = 0.0;
  for (int i = 0; i < Number_Variables; ++i) largest = std::max(largest, std::fabs(Results[i] - Goals[i]));
  return largest;
}

bool tDifferenceMatrix::VerifyGoal(int index, double value) {
  if (index < 0 || index >= MaxVariables) return false;
  if (std::fabs(Goals[index] - value) <= 0.001) return false;
  platform::ShowMessage("O_Solver  VerifyGoal( " + Int(index) + " problem Val=" + RealToText10(value) +
                        "  Goal=" + RealToText10(Goals[index]) + " )  " + Name);
  Goals[index] = value;
  return true;
}

std::string tDifferenceMatrix::DeterminantText() const { return RealToText15(LastDeterminant); }

namespace {

std::string Items(const std::array<double, tDifferenceMatrix::MaxVariables>& values, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += "  #" + std::to_string(i) + " " + RealToText10(values[i]);
  return text;
}

}  // namespace

std::string tDifferenceMatrix::ResultsText() const { return Items(Results, Number_Variables); }
std::string tDifferenceMatrix::ValuesText() const { return Items(Values, Number_Variables); }
std::string tDifferenceMatrix::GoalsText() const { return Items(Goals, Number_Variables); }

std::string tDifferenceMatrix::ValuesText15() const {
  std::string text;
  for (int i = 0; i < Number_Variables; ++i) text += RealToText15(Values[i]) + "  ";
  return text;
}

bool tDifferenceMatrix::GetMatrix2x2(double& a11, double& a12, double& a21, double& a22) const {
  if (Number_Variables < 2 || !DerivativeMatrix) {
    a11 = a12 = a21 = a22 = -99.0;
    return false;
  }
  const tMatrix9x9& m = *DerivativeMatrix;
  a11 = m(1, 1);
  a12 = m(1, 2);
  a21 = m(2, 1);
  a22 = m(2, 2);
  return true;
}

void tDifferenceMatrix::ListMatrix(const char* lastHeader) {
  std::string header = " #  ";
  for (int k = 1; k <= Number_Variables; ++k) header += "  Var" + IntegerText(k, 2) + "  ";
  ListResults.push_back(header + lastHeader);
  for (int i = 1; i <= Number_Variables; ++i) {
    std::string line = IntegerText(i, 2);
    for (int k = 1; k <= Number_Variables; ++k) line += CutText(FixedPointText((*DerivativeMatrix)(i, k), 9, 3), 10);
    ListResults.push_back(line + "      " + CutText(FixedPointText((*RightSide)(i, 1), 10, 5), 10));
  }
}

void tDifferenceMatrix::ListDerivativeMatrix(bool force) {
  if (!(force || Listing) || !DerivativeMatrix) return;
  ListResults.emplace_back();
  ListResults.push_back("Basic calculation size is " + IntegerText(8, 2) + "  4=Single; 6=Real; 8=Double");
  ListResults.push_back("Derivative Matrix: " + Name);
  ListMatrix("        Error");
}

void tDifferenceMatrix::ListInverseMatrix(bool force) {
  if (!(force || Listing) || !DerivativeMatrix) return;
  ListResults.emplace_back();
  ListResults.push_back("Inverse matrix: " + Name);
  ListResults.push_back("Gauss-Jordan Inverse:  Determinant " + FixedPointText(LastDeterminant, 15, 10) +
                        "  Singular=" + (Singular ? "True " : "False"));
  ListMatrix("        Delta");
}

void tDifferenceMatrix::MatrixText(const tMatrix9x9& matrix, std::string& text) const {
  text = "Basic calculation size is " + IntegerText(8, 2) + "  4=Single; 6=Real; 8=Double" + kBreak +
         "Derivative Matrix: " + Name + kBreak + " #Result";
  for (int k = 1; k <= Number_Variables; ++k) text += "    Var" + IntegerText(k, 2) + std::string(10, ' ');
  text += "         Error";
  for (int i = 1; i <= Number_Variables; ++i) {
    text += kBreak + "Goal " + IntegerText(i, 2);
    for (int k = 1; k <= Number_Variables; ++k) text += CutText(FixedPointText(matrix(i, k), 15, 6), 15);
    text += std::string(6, ' ') + CutText(FixedPointText(RightSide ? (*RightSide)(i, 1) : 0.0, 18, 9), 15);
  }
}

void tDifferenceMatrix::SavedMatrixText(std::string& text) const { MatrixText(SavedMatrix, text); }

void tDifferenceMatrix::NextStepText(std::string& text) const {
  if (!DerivativeMatrix) {
    text.clear();
    return;
  }
  MatrixText(*DerivativeMatrix, text);
  text += kBreak + "Next   ";
  for (int k = 1; k <= Number_Variables; ++k) {
    double sum = 0.0;
    for (int i = 1; i <= Number_Variables; ++i) sum += (*DerivativeMatrix)(i, k) * (*RightSide)(i, 1);
    text += CutText(FixedPointText(sum, 18, 9), 15);
  }
}

void tDifferenceMatrix::ShowSolverAnalysis() const {
  tSolverAnalysisData data;
  data.Name = Name;
  data.NumberVariables = Number_Variables;
  data.IterationCount = IterationCount;
  data.ValueHistory = ValueHistory;
  data.ErrorHistory = ErrorHistory;
  data.Listing = &ListResults;
  data.Accuracy = Accuracy;
  ShowSolverAnalysisDialog(data);
}
