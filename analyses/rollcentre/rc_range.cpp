// The ride range: 21 steps from RideMin to RideMax analysed as the geometry stands, or
// with the upper A-arm given another length; its three middle steps, which the length
// solvers run many times; the rule that alters the arm; and the summary of an altered
// range at zero ride (its heights, their slopes, the best lengths seen).

#include <algorithm>
#include <cmath>

#include "analyses/rollcentre/four_bar_values.h"
#include "analyses/rollcentre/front_view.h"
#include "analyses/rollcentre/rc_analysis.h"
#include "core/formatting.h"
#include "platform/messages.h"
#include "tables/reports/report_reading.h"

using namespace four_bar_values;

namespace {

// Twenty intervals make the 21 steps. With RideMin -2 and RideMax 2 the step is 0.2, so step 0 is
// -2, step 10 is 0 and step 20 is 2.
constexpr double kStepShare = 0.05;
// Centred on step 10, the midpoint of the range, which is zero ride when RideMin and RideMax are
// equal and opposite. DoAlteredResults reads just these three steps.
constexpr int kMiddleSteps[] = {9, 10, 11};
const std::string kBreak = platform::kLineBreak;


}  // namespace

// Both sides must have the arm, since a range solves the two together. The message appears once
// per UpperArmsNoteSaid, so a search that asks again at every trial does not repeat it.
bool tRcAnalysis::UpperArmsToTurn() {
  if (Right.UpperArm && Left.UpperArm) return true;
  if (!UpperArmsNoteSaid) {
    UpperArmsNoteSaid = true;
    platform::ShowMessage(
        "The ride range, the altered upper A-arm and its length searches turn the upper A-arms, which this car does "
        "not have: they are N/A here.");
  }
  return false;
}

// Solves one ride position. The ride is not a parameter: callers set RideMovement first, and
// RangeIter too when the result belongs to a step of the range. With `single` false the results
// are per step, indexed by RangeIter.
void tRcAnalysis::CalcMove(bool single, bool altered) {
  if (AnalysisRefused || !UpperArmsToTurn()) return;
  switch (SolverOption) {
    case 0: TheoryJigAnalysis(single, false); break;
    case 1:
    case 2: TheorySolvedAnalysis(single, altered, false); break;
    default: return;
  }
  // From here on only the trace is written; the analysis itself is finished.
  if (Form != tRcForm::Numeric || !TraceResults) return;
  Memo.push_back("CalcMove" + ResultText10(RideMovement) + " RangeIter=" + std::to_string(RangeIter));
  const bool inRange = RangeIter >= kRangeFirst && RangeIter <= kRangeLast;
  // RangeIter may lie outside the range, as it does after a completed sweep, so the index is
  // clamped to stay valid and inRange decides whether the per-step lines are written.
  const std::size_t i = static_cast<std::size_t>(std::clamp(RangeIter, kRangeFirst, kRangeLast));
  for (const bool right : {true, false}) {
    const tRcSide& s = SideOf(right);
    Memo.push_back("SolvedLowerBJ " + ResultVectorText10(s.SolvedLowerBJ));
    Memo.push_back("SolvedUpperBJ " + ResultVectorText10(s.SolvedUpperBJ));
    Memo.push_back("SolvedContact " + ResultVectorText10(s.SolvedContact));
    if (!single && inRange) {
      Memo.push_back("SolvedKineIC  " + ResultVectorText10(s.RangeKinematic[i]));
      Memo.push_back("SolvedLineUCG " + ResultVectorText10(s.RangeKineUCG[i]));
      Memo.push_back((right ? "Camber,Toe,ScR" : "Camber,Toe,ScL") + ResultText10(s.SolvedCamber) +
                     ResultText10(s.SolvedToe) + ResultText10(s.SolvedScrub));
      if (!right) Memo.push_back("Scrub_L detail" + ResultText10(s.SolvedContact.Y) + ResultText10(s.OrigContact.Y));
      Memo.push_back((right ? "DrawInCeLng_R " : "DrawInCeLng_L ") + ResultText10(s.RangeICtoContact[i]));
      if (altered)
        Memo.push_back("Result heights" + ResultText10(s.AlterUCGheight[i]) + ResultText10(s.AlterFAPheight[i]));
    }
    if (right) Memo.push_back("WantFAPheight " + ResultText10(StepFAPheight) + ResultText10(OrigForceBased));
    Memo.emplace_back(" ");
  }
}

// Returns false before touching any result when the range cannot be run. A NaN limit passes the
// comparison with zero and is caught by the finite test.
bool tRcAnalysis::DoRangeCalculation(bool altered) {
  // A range without length has no slope: it is never run.
  if (!(RideMax - RideMin != 0.0) || !std::isfinite(RideMax - RideMin)) return false;
  if (!UpperArmsToTurn()) return false;
  const bool trace = Form == tRcForm::Numeric && TraceResults;
  if (trace) {
    Memo.clear();
    Memo.push_back(altered ? "DoRangeCalculation( true ..." : "DoRangeCalculation( false ...");
  }
  RideStep = (RideMax - RideMin) * kStepShare;
  // The counter is a member because CalcMove reads it. It ends one past kRangeLast, so a later
  // single run is not taken for a step of the range.
  for (RangeIter = kRangeFirst; RangeIter <= kRangeLast; ++RangeIter) {
    // Worked out from the step number rather than by adding RideStep repeatedly, so rounding does
    // not build up along the range.
    RideMovement = RangeIter * RideStep + RideMin;
    // StepRide hands these rides to the results graph in the numeric form, so plain and altered
    // ranges share one ride axis: the last one run.
    RangeRide[static_cast<std::size_t>(RangeIter)] = RideMovement;
    if (trace)
      Memo.push_back("RangeIter " + std::to_string(RangeIter) + " RideMovement" + ResultText10(RideMovement) + "*****");
    CalcMove(false, altered);
  }
  (altered ? HaveAlterResults : HaveRangeResults) = true;
  if (trace) Memo.push_back(altered ? "HaveAlterResults is TRUE" : "HaveRangeResults is TRUE");
  return true;
}

// Refreshes only what the slope summary needs, 3 solutions instead of 21. The ride comes from the
// limits, not from RideStep, so no full range has to run first. The arm must already be altered;
// RangeIter is left at 11.
void tRcAnalysis::DoMiddleRange() {
  for (const int step : kMiddleSteps) {
    RangeIter = step;
    RideMovement = RideMin + (RideMax - RideMin) * step * kStepShare;
    CalcMove(false, true);
  }
}

// Works from the original points each time, so repeated calls do not compound. The ball joint
// stays fixed: with an original length of 10 and a new one of 9, k is 0.9, and a pivot at Y 10
// with E at Y 20 moves to 20 - 10 * 0.9 = 11.
void tRcAnalysis::DoAlteredUpperAarm(bool right, double length) {
  tRcSide& s = SideOf(right);
  const t3Dpoint& E = s.OrigEupperBJ;
  const double k = Quot(length, s.OrigUpperLength);
  // Both pivots slide along their lines to the ball joint: the arm scaled about E.
  const auto scaled = [&](const t3Dpoint& P) {
    return t3Dpoint{E.X - (E.X - P.X) * k, E.Y - (E.Y - P.Y) * k, E.Z - (E.Z - P.Z) * k, P.ID};
  };
  s.DesiredDupperF = scaled(s.OrigDupperF);
  s.DesiredFupperR = scaled(s.OrigFupperR);
  // Needs both moved pivots, so it comes after them. SetUpDesired later uses this point as the
  // inner end of the desired four-bar.
  s.DesiredUpperIN = front_view::OnAxisAt(s.DesiredDupperF, s.DesiredFupperR, E.X);
  if (Form != tRcForm::Numeric || !TraceTheory) return;
  if (right)
    platform::ShowMessage(platform::Lines(
        {"DoAlteredUpperAarm with length" + ResultText15(length), "OrigEupperBJ_R" + ResultVectorText15(E),
         "OrigDupperF_R " + ResultVectorText15(s.OrigDupperF), "OrigFupperR_R " + ResultVectorText15(s.OrigFupperR),
         "OriginalLength" + ResultText15(s.OrigUpperLength), "DesiredDupperF_R" + ResultVectorText15(s.DesiredDupperF),
         "DesiredFupperR_R" + ResultVectorText15(s.DesiredFupperR),
         "DesiredUpperIN_R" + ResultVectorText15(s.DesiredUpperIN), "DoAlteredUpperAarm/Right"}));
  const tRcSide& r = Right;
  platform::ShowMessage(platform::Lines(
      {"Altered range with new Upper Inner points", "D original" + ResultVectorText15(r.OrigDupperF),
       "F original" + ResultVectorText15(r.OrigFupperR), "D forward " + ResultVectorText15(r.DesiredDupperF),
       "F rearward" + ResultVectorText15(r.DesiredFupperR), "UpperInner" + ResultVectorText15(r.DesiredUpperIN),
       "DoAlteredUpperArm"}));
}

// Needs steps 9 to 11 of the altered range, and TrialUpperLength set to the length that produced
// them, because that is what gets recorded as best.
void tRcAnalysis::DoAlteredResults(bool right) {
  tRcSide& s = SideOf(right);
  const bool numeric = Form == tRcForm::Numeric;
  Labels["DesiredSideLabel"] = right ? "Right side" : "Left side";
  // The ride between steps 9 and 11, two steps of 0.05. For a range of 4 it is 0.4, so heights of
  // 2.1 and 2.5 give a slope of 1.
  const double divisor = (RideMax - RideMin) * 0.1;
  // The slope over the three middle steps; a step that was not computed gives none.
  const auto summary = [&](const tRangeValues& h, double& zero, double& slope) {
    zero = h[10];
    slope = NoValue(h[9]) || NoValue(h[11]) ? kNoFourBarValue : Quot(h[11] - h[9], divisor);
  };
  summary(s.AlterUCGheight, s.AlterUCGhghtZero, s.AlterUCGhghtSlop);
  summary(s.AlterFAPheight, s.AlterFAPhghtZero, s.AlterFAPhghtSlop);
  // The best slope is the one nearest zero, where the height changes least with ride. The minimum
  // carries over between calls, and an equal slope keeps the earlier length.
  if (!NoValue(s.AlterUCGhghtSlop) && std::fabs(s.AlterUCGhghtSlop) < s.AlterHghtUCGmin) {
    s.AlterHghtUCGmin = std::fabs(s.AlterUCGhghtSlop);
    s.DesiredBestUCG = s.TrialUpperLength;
    if (right) s.AlterUCGminLength = s.DesiredUpperLength;
    if (s.AlterHghtUCGmin < 999.0) {
      if (numeric && right) {
        Labels["DesiredBestUCGLabel"] = ResultText10(s.DesiredBestUCG);
        Labels["DesiredMomentUCGslopeLabel"] = ResultText10(s.AlterWantUpperLength[10]);
      } else {
        Labels["DesiredMomentUCGzeroLabel"] = ResultText15(s.AlterUCGhghtZero);
        Labels["DesiredMomentUCGslopeLabel"] = ResultText15(s.AlterUCGhghtSlop);
        Labels["DesiredBestUCGLabel"] = ResultText10(s.DesiredBestUCG);
      }
    }
  }
  // Judged apart from the UCG slope, so the two best lengths may come from different trials.
  if (!NoValue(s.AlterFAPhghtSlop) && std::fabs(s.AlterFAPhghtSlop) < s.AlterHghtFAPmin) {
    s.AlterHghtFAPmin = std::fabs(s.AlterFAPhghtSlop);
    s.DesiredBestFAP = s.TrialUpperLength;
    if (s.AlterHghtFAPmin < 999.0) {
      Labels["DesiredMomentFAPzeroLabel"] = ResultText15(s.AlterFAPhghtZero);
      Labels["DesiredMomentFAPslopeLabel"] = ResultText15(s.AlterFAPhghtSlop);
      Labels["DesiredBestFAPLabel"] = ResultText10(s.DesiredBestFAP);
    }
  }
  Labels["DesiredMinusLabel"] = ResultText15(s.AlterUCGheight[9]);
  Labels["DesiredZeroLabel"] = ResultText15(s.AlterUCGheight[10]);
  Labels["DesiredPlusLabel"] = ResultText15(s.AlterUCGheight[11]);
  Labels["DesiredDifferLabel"] = ResultText15(Diff(s.AlterUCGheight[11], s.AlterUCGheight[9]));
}

// The arm is altered first, then the ride is set, then one position is solved; CalcMove depends on
// both.
void tRcAnalysis::ApplyDesiredLength(bool right) {
  if (!UpperArmsToTurn()) return;
  DoAlteredUpperAarm(right, SideOf(right).DesiredUpperLength);
  // The movement form analyses the file's own ride; the numeric form its ride value.
  if (Form != tRcForm::Numeric) RideMovement = CurrRide;
  CalcMove(true, true);
  // The movement form's report says how the rates stand now (the right side's).
  if (Form == tRcForm::Movement) PureDerivatives(true);
}

void tRcAnalysis::AlteredRange() {
  if (!UpperArmsToTurn()) return;
  BeginRun();
  Elapsed.Start();
  // The unaltered range is run only if it is not there yet. The clock restarts afterwards, so it
  // times the altered range alone.
  if (!HaveRangeResults) {
    DoRangeCalculation(false);
    Elapsed.Start();
  }
  for (const bool right : {false, true}) {
    tRcSide& s = SideOf(right);
    DoAlteredUpperAarm(right, s.DesiredUpperLength);
    // The scroll bar counts from this length, so it is fixed here and not moved by scrolling.
    s.DesiredBase = s.DesiredUpperLength;
    // The length applied is the one a best slope records.
    s.TrialUpperLength = s.DesiredUpperLength;
  }
  if (DoRangeCalculation(true)) DoAlteredResults(true);
}

bool tRcAnalysis::UpperInnerScroll(int position) {
  // Every step of the bar runs the altered range again: the one place a re-sweep is made.
  const bool right = ShowRight();
  if (!UpperArmsToTurn()) return right;
  tRcSide& s = SideOf(right);
  if (std::fabs(s.DesiredBase) < 0.1)
    platform::ShowMessage(std::string(right ? "DesiredBase_R is " : "DesiredBase_L is ") + ResultText15(s.DesiredBase) +
                          kBreak + " UpperInnerScrollBar.Position is " + std::to_string(position) + kBreak +
                          "GeoRCmovementForm  UpperInnerScrollBarChange");
  // One position is a hundredth of a length unit: base 10 at position 25 gives 9.75. Counting from
  // the base rather than the current length means position 0 restores it.
  s.DesiredUpperLength = s.DesiredBase - position * 0.01;
  DoAlteredUpperAarm(right, s.DesiredUpperLength);
  // The length applied is the one a best slope records.
  s.TrialUpperLength = s.DesiredUpperLength;
  if (DoRangeCalculation(true)) DoAlteredResults(right);
  return right;
}

// Only stores the length and selects the side; the arm is altered when a run applies it. Zero,
// negative, NaN and infinite lengths are refused with nothing changed.
bool tRcAnalysis::SetDesiredUpperLength(bool right, double length) {
  if (!(length > 0.0) || !std::isfinite(length)) return false;
  SideOf(right).DesiredUpperLength = length;
  LeftSideChosen = !right;
  if (Form == tRcForm::Numeric) RangeIter = 0;
  return true;
}
