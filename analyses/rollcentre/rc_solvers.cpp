// The upper A-arm length that makes the roll centre's height (or the force application
// point's) stationary at zero ride: a secant search on the slope over the three middle
// steps of an altered range, a sweep of lengths around the desired one, and the timer
// that says how long they took.

#include <cmath>

#include "analyses/rollcentre/four_bar_values.h"
#include "analyses/rollcentre/rc_analysis.h"
#include "core/formatting.h"
#include "core/text_routines.h"
#include "platform/messages.h"

using namespace four_bar_values;

namespace {

constexpr double kSameStart = 0.001;
// A trial arm longer than this many times the design's is no arm the car could take.
constexpr double kLongestTrial = 100.0;
constexpr double kFlatResidual = 0.000001;
constexpr int kSweepHalf = 100;
constexpr double kSweepStep = 0.01;
const std::string kBreak = platform::kLineBreak;

}  // namespace

std::string tElapsedTimer::Seconds() const {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - StartTime).count();
  return FixedPointText(seconds, 9, 2).substr(0, 10);
}

double tRcAnalysis::TrialOfLength(bool right, double length, bool useFAP) {
  tRcSide& s = SideOf(right);
  s.TrialUpperLength = length;
  DoAlteredUpperAarm(right, length);
  DoMiddleRange();
  DoAlteredResults(right);
  return useFAP ? s.AlterFAPhghtSlop : s.AlterUCGhghtSlop;
}

tRcAnalysis::tSlopeSolve tRcAnalysis::DoSlopeSolver(bool right, bool useFAP) {
  const tRcSide& s = SideOf(right);
  const bool numeric = Form == tRcForm::Numeric;
  const double tolerance = numeric ? 0.00001 : 0.000001;
  const int limit = numeric ? 20 : 6;
  tSlopeSolve out;
  double prevLng = s.OrigUpperLength;
  if (std::fabs(prevLng - s.DesiredUpperLength) < kSameStart) {
    prevLng -= 1.0;
    platform::ShowMessage(std::string(right ? "DoSlopeSolver/Right" : "DoSlopeSolver/Left") +
                          " resets initial estimate to" + ResultText10(prevLng) + kBreak + "Original length was" +
                          ResultText10(s.DesiredUpperLength));
  }
  out.Log = "DoSlopeSolver";
  const auto log = [&](int count, double length, double residual) {
    out.Log += kBreak + "Iter " + std::to_string(count) + ResultText15(length) + ResultText15(residual);
  };
  double prevValu = TrialOfLength(right, prevLng, useFAP);
  log(0, prevLng, prevValu);
  double guess = s.DesiredUpperLength;
  int count = 0;
  std::string end;
  while (true) {
    const double x = guess;
    const double valu = TrialOfLength(right, x, useFAP);
    log(count + 1, x, valu);
    if (NoValue(valu) || NoValue(prevValu) || std::fabs(valu - prevValu) <= kFlatResidual) {
      end = "FAIL Valu=PrevValu";
      break;
    }
    const double slope = (valu - prevValu) / (x - prevLng);
    prevLng = x;
    prevValu = valu;
    guess = x - valu / slope;
    if (std::fabs(valu) < tolerance) {
      out.Solved = true;
      end = "solved";
      break;
    }
    if (++count >= limit) {
      end = "FAIL nIter " + std::to_string(count);
      break;
    }
    if (!(guess > 0.0) || !(guess < kLongestTrial * s.OrigUpperLength)) {
      end = "FAIL length" + ResultText15(guess);
      break;
    }
  }
  out.Log += kBreak + end;
  out.Length = out.Solved ? guess : kNoFourBarValue;
  out.Iterations = count;
  if (numeric) {
    // The rates of the centres' distances to the contact at zero ride, for the label.
    const std::string rates =
        RealToTrimmedText10(Right.RangeICtoContactRate[10]) + " " + RealToTrimmedText10(Right.AlterWantToContactRate[10]);
    Labels[useFAP ? "DesiredBestFAPLabel" : "DesiredBestUCGLabel"] = ResultText10(out.Length);
    Labels[useFAP ? "DesiredMomentFAPslopeLabel" : "DesiredMomentUCGslopeLabel"] = rates;
    if (TraceResults)
      platform::ShowMessage(std::string(useFAP ? "DoSlopeSolver/FAP result" : "DoSlopeSolver/UCG result") +
                            ResultText15(out.Length) + kBreak + out.Log);
  }
  return out;
}

namespace {

// What the trials change, copied between the analysis and a kept state either way: the
// two hold it under the same names.
template <class From, class To>
void CopyTrialState(const From& from, To& to) {
  to.Right = from.Right;
  to.Left = from.Left;
  to.Labels = from.Labels;
  to.Memo = from.Memo;
  to.RangeIter = from.RangeIter;
  to.RideMovement = from.RideMovement;
  to.StepWantKinematic = from.StepWantKinematic;
  to.StepWantUpperInner = from.StepWantUpperInner;
  to.StepWantUpperLength = from.StepWantUpperLength;
  to.StepUCGheight = from.StepUCGheight;
  to.StepFAPheight = from.StepFAPheight;
}

}  // namespace

tRcAnalysis::tTrialState tRcAnalysis::KeepTrialState() const {
  tTrialState kept;
  CopyTrialState(*this, kept);
  return kept;
}

void tRcAnalysis::PutBackTrialState(const tTrialState& kept) { CopyTrialState(kept, *this); }

bool tRcAnalysis::SolveDesiredLength(bool right) {
  if (!UpperArmsToTurn()) return false;
  tRcSide& s = SideOf(right);
  BeginRun();
  Elapsed.Start();
  const tTrialState kept = KeepTrialState();
  const tSlopeSolve fap = DoSlopeSolver(right, true);
  const tSlopeSolve ucg = DoSlopeSolver(right, false);
  // A length a search did not find is none: N/A, never its last trial.
  const auto length = [](const tSlopeSolve& search, int width) {
    return width == 10 ? ResultText10(search.Length) : ResultText(search.Length, 15, 6);
  };
  if (!ucg.Solved) {
    PutBackTrialState(kept);
    platform::ShowMessage("The DoSlopeSolved solution was NOT VALID" + kBreak + "FAP_Length is" + length(fap, 15) +
                          kBreak + "DesiredLength" + length(ucg, 15));
    return false;
  }
  const bool accepted = platform::AskYesNo(platform::Lines(
      {"Performed Solve in " + Elapsed.Stop() + " seconds",
       "The initial estimate was " + ResultText10(s.DesiredUpperLength),
       "The Desired UCG length is" + length(ucg, 10) + " with " + std::to_string(ucg.Iterations) + " iterations",
       "The Desired FAP length is" + length(fap, 10) + " with " + std::to_string(fap.Iterations) + " iterations",
       "Do you ACCEPT this result?"}));
  if (accepted) {
    s.DesiredUpperLength = ucg.Length;
    if (Form == tRcForm::Numeric) s.WantUpperLength = ucg.Length;
    LeftSideChosen = !right;
    ApplyDesiredLength(right);
  } else {
    // The trials moved the pivots; the arm goes back to the length the side stands at.
    DoAlteredUpperAarm(right, s.DesiredUpperLength);
  }
  return accepted;
}

bool tRcAnalysis::SweepDesiredLength(bool right) {
  if (!UpperArmsToTurn()) return false;
  tRcSide& s = SideOf(right);
  BeginRun();
  Elapsed.Text.clear();
  Elapsed.Start();
  s.DesiredBase = s.DesiredUpperLength;
  s.AlterHghtUCGmin = s.AlterHghtFAPmin = 999.0;
  SweepDesiredUpperLength(right);
  Elapsed.Text = std::string(right ? "Sweep Right " : "Sweep Left ") + TrimLeadingBlanks(Elapsed.Stop());
  Elapsed.PrevText = Elapsed.Text;
  const double d = s.DesiredUpperLength;
  std::vector<std::string> lines;
  if (right)
    lines = {"Performed Sweep of 201 calculations in " + Elapsed.PrevText + " seconds",
             "The initial estimate and middle of the sweep was " + ResultText10(d),
             "Sweep from" + ResultText10(d - 1.0) + " to" + ResultText10(d + 1.0)};
  lines.insert(lines.end(),
               {"The Desired UCG length is" + ResultText10(s.DesiredBestUCG),
                "The Desired FAP length is" + ResultText10(s.DesiredBestFAP), "Do you ACCEPT this result?"});
  const bool accepted = platform::AskYesNo(platform::Lines(lines));
  if (accepted) {
    s.DesiredUpperLength = s.DesiredBestUCG;
    LeftSideChosen = !right;
    ApplyDesiredLength(right);
  } else {
    // The trials moved the pivots; the arm goes back to the length the side stands at.
    DoAlteredUpperAarm(right, s.DesiredUpperLength);
  }
  return accepted;
}

bool tRcAnalysis::AcceptTheoryLength(bool right) {
  if (!UpperArmsToTurn()) return false;
  tRcSide& s = SideOf(right);
  if (!platform::AskYesNo("The Theoretical Upper A-arm length is" + ResultText10(s.WantUpperLength) + kBreak +
                          "Do you ACCEPT this result?"))
    return false;
  s.DesiredUpperLength = s.WantUpperLength;
  BeginRun();
  ApplyDesiredLength(right);
  return true;
}

void tRcAnalysis::SweepDesiredUpperLength(bool right) {
  tRcSide& s = SideOf(right);
  s.DesiredBestUCG = s.DesiredBestFAP = 999.0;
  s.DesiredBase = s.DesiredUpperLength;
  for (int i = -kSweepHalf; i <= kSweepHalf; ++i) TrialOfLength(right, s.DesiredBase - i * kSweepStep, false);
}
