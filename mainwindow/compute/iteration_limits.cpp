/*
 * Keeps the ranges of a ride, roll and steer iteration consistent while they are typed, and works
 * out how many positions they give. A mode number selects the layout, which decides the motions
 * that are swept and those that are held at one value. Activate fills the texts and counts;
 * TypeLimit and TypeValue then write into the record and refresh them, and Refusal judges the
 * limits before a run. The counts are global and outlive each tIterationLimits object. The free
 * functions at the end copy the same ranges between the program's settings and an open file.
 */
#include "mainwindow/compute/iteration_limits.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/data_array.h"
#include "core/text_routines.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"
#include "platform/program_state.h"
#include "suspension/run_positions.h"

tIterationCounts IterationCounts;
// Exists for its initializer, which registers at program start the callback that sets the counts
// back to 1.
[[maybe_unused]] static const bool registered = platform::RegisterProgramState([] { IterationCounts.Reset(); });

namespace {

constexpr double kSmallestStep = 0.0001;
constexpr const char* kMotionNames[] = {"Ride", "Roll", "Steer"};

using tRange = std::array<double TSuspensionGeometryRecord::*, 4>;  // start, finish, step, value
// Member pointers let one routine serve all three motions. The order ride, roll, steer must match
// tSweepMotion, kMotionNames and the counts, since the same index is used in all of them.
constexpr tRange kRanges[] = {
    {&TSuspensionGeometryRecord::Ride_Start, &TSuspensionGeometryRecord::Ride_Finish,
     &TSuspensionGeometryRecord::Ride_Delta, &TSuspensionGeometryRecord::Ride_Value},
    {&TSuspensionGeometryRecord::Roll_Start, &TSuspensionGeometryRecord::Roll_Finish,
     &TSuspensionGeometryRecord::Roll_Delta, &TSuspensionGeometryRecord::Roll_Value},
    {&TSuspensionGeometryRecord::Steer_Start, &TSuspensionGeometryRecord::Steer_Finish,
     &TSuspensionGeometryRecord::Steer_Delta, &TSuspensionGeometryRecord::Steer_Value}};
constexpr std::size_t kStart = 0, kFinish = 1, kStep = 2, kValue = 3;

// Iteration rows and value rows of each mode, in the order they stand, from the top.
struct tModeRows {
  int mode;
  std::array<int, 3> iterationTop, valueTop;  // by motion, -1 hidden
};
// Each motion is either swept or held, except in mode 5, where ride has both an iteration row and
// a value row. Rows stand 40 pixels apart: mode 7 puts roll at 48, steer at 88 and the ride value
// at 128.
constexpr tModeRows kModeRows[] = {
    {2, {48, -1, -1}, {-1, 88, 128}},   // ride
    {3, {-1, 48, -1}, {88, -1, 128}},   // roll
    {4, {-1, -1, 48}, {88, 128, -1}},   // steer
    {5, {48, -1, -1}, {88, 128, 168}},  // setup: the ride range scales the setup changes
    {7, {-1, 48, 88}, {128, -1, -1}},   // roll and steer
    {8, {48, -1, 88}, {-1, 128, -1}},   // ride and steer
    {9, {48, 88, -1}, {-1, -1, 128}},   // ride and roll
};

std::string Text(double value) { return EditValueText(value, 3); }

tRunRange RangeOf(const TSuspensionGeometryRecord& g, std::size_t m) {
  const tRange& r = kRanges[m];
  return {g.*r[kStart], g.*r[kFinish], g.*r[kStep]};
}

}  // namespace

// An unknown mode gets the default tops, none of them -1, so Sweeps would be true for all motions.
// That is why Activate tests Known before it touches a row.
tIterationLayout IterationLayout(int mode) {
  for (const tModeRows& rows : kModeRows)
    if (rows.mode == mode) return {true, rows.iterationTop, rows.valueTop};
  return {};
}

// The record is held by reference and edited in place, so it must outlive this object.
tIterationLimits::tIterationLimits(int mode, TSuspensionGeometryRecord& record)
    : mode_(mode), record_(record), layout_(IterationLayout(mode)) {}

void tIterationLimits::Activate() {
  if (!layout_.Known) {
    platform::ShowMessage("GetIter CurCompute=" + std::to_string(mode_) + " is not defined.");
    return;
  }
  // The rows first: a value written afterwards counts its motion once (the setup sweep
  // shows a total of 1 until its ride row is edited).
  for (tSweepMotion motion : {tSweepMotion::Ride, tSweepMotion::Roll, tSweepMotion::Steer})
    if (Sweeps(motion)) UpdateRow(motion, tLimitEdit::None);
  for (tSweepMotion motion : {tSweepMotion::Ride, tSweepMotion::Roll, tSweepMotion::Steer})
    if (layout_.ValueTop[Index(motion)] >= 0) WriteValue(motion);
}

// A held motion has one position, and its count of 1 leaves the product in Total unchanged.
void tIterationLimits::WriteValue(tSweepMotion motion) {
  const std::size_t m = Index(motion);
  valueTexts_[m] = Text(record_.*kRanges[m][kValue]);
  IterationCounts.Count[m] = 1;
}

// Rebuilds the texts and the count of one motion from its record. The edit named by typing keeps
// its text as the user wrote it, because reformatting it would disturb the typing; None rewrites
// all three.
void tIterationLimits::UpdateRow(tSweepMotion motion, tLimitEdit typing) {
  const std::size_t m = Index(motion);
  const tRange& r = kRanges[m];
  double& s = record_.*r[kStart];
  double& f = record_.*r[kFinish];
  double& d = record_.*r[kStep];
  auto& texts = limitTexts_[m];
  const auto writeEnds = [&] {
    if (typing != tLimitEdit::Start) texts[kStart] = Text(s);
    if (typing != tLimitEdit::Finish) texts[kFinish] = Text(f);
  };
  writeEnds();
  // The step's sign follows the direction of the range, except while the step itself is being
  // typed. With start 5, finish -5 and step 1, agreeing to the switch gives -5, 5 and 1; declining
  // keeps the ends and makes the step -1.
  if (typing != tLimitEdit::Step) {
    // Equal ends give one position whatever the step's sign: nothing to ask.
    if (f >= s) {
      d = std::fabs(d);
    } else if (platform::AskYesNo(platform::Lines(
                   {std::string("The ") + kMotionNames[m] + " starting value should be smaller than the finish value.",
                    "Reversing the order will cause problems in Zep.",
                    "Would you like to switch the start and finish values?"}))) {
      std::swap(s, f);
      d = std::fabs(d);
      writeEnds();
    } else {
      d = -std::fabs(d);
    }
    texts[kStep] = Text(d);
  }
  // The test also guards the division against a zero step. From -2 to 3 by 0.5 is 5 / 0.5 = 10
  // intervals, hence 11 values. For a step too small to count, only the text changes and the
  // motion's count stays as it was.
  if (std::fabs(d) > kSmallestStep) {
    IterationCounts.Count[m] = RoundHalfEven(std::fabs(f - s) / std::fabs(d)) + 1;
    countTexts_[m] = std::to_string(IterationCounts.Count[m]) + " values";
  } else {
    countTexts_[m] = "N/A values";
  }
}

bool tIterationLimits::TypeLimit(tSweepMotion motion, tLimitEdit edit, const std::string& text) {
  double value = 0.0;
  if (edit == tLimitEdit::None || !TextToReal(text, value)) return false;
  const std::size_t m = Index(motion);
  const std::size_t field = edit == tLimitEdit::Start ? kStart : edit == tLimitEdit::Finish ? kFinish : kStep;
  // Reached only for text that reads as a number, so a bad entry leaves record, texts and counts
  // alone. The size of a step is not tested here; that is StepRefusal's question.
  record_.*kRanges[m][field] = value;
  limitTexts_[m][field] = text;
  UpdateRow(motion, edit);
  return true;
}

// Judges the size and not the sign: -0.5 passes, while exactly 0.0001 is refused.
std::string tIterationLimits::StepRefusal(tSweepMotion motion, double step, const std::string& typed) {
  if (std::fabs(step) > kSmallestStep) return "";
  return std::string("The ") + kMotionNames[Index(motion)] + " step must be more than 0.0001 either way: " + typed +
         " was not taken.";
}

bool tIterationLimits::TypeValue(tSweepMotion motion, const std::string& text) {
  double value = 0.0;
  if (!TextToReal(text, value)) return false;
  const std::size_t m = Index(motion);
  record_.*kRanges[m][kValue] = value;
  valueTexts_[m] = text;
  return true;
}

std::string tIterationLimits::LimitText(tSweepMotion motion, tLimitEdit edit) const {
  if (edit == tLimitEdit::None) return "";
  const std::size_t field = edit == tLimitEdit::Start ? kStart : edit == tLimitEdit::Finish ? kFinish : kStep;
  return limitTexts_[Index(motion)][field];
}

std::int32_t tIterationLimits::Total() const {
  const auto& c = IterationCounts.Count;
  // Widened to 64 bits before multiplying, then capped: 2000 * 2000 * 1000 is 4,000,000,000, more
  // than a 32-bit count can hold. A total of 50 * 50 * 1 = 2500 does not warn yet, 2501 does.
  const std::int64_t total = std::int64_t{c[0]} * c[1] * c[2];
  return static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX));
}

std::string tIterationLimits::TotalText() const {
  const std::string total = std::to_string(Total()) + " iterations";
  return TotalWarns() ? total + ": More than " + std::to_string(kIterationWarningTotal) + " iterations." : total;
}

// Unlike Total, this plans from the record's ranges and not from the stored counts, so the two may
// differ. Only the single sweeps use the iteration order.
std::int64_t tIterationLimits::Positions() const {
  const int order = MainWindowSettings.IterZero;
  const auto grid = [&](std::size_t outer, std::size_t inner) -> std::int64_t {
    const int a = GridCount(RangeOf(record_, outer)), b = GridCount(RangeOf(record_, inner));
    // Both counts must be positive before they are multiplied, or two negative ones would pass as
    // a valid grid.
    return a > 0 && b > 0 ? std::int64_t{a} * b : 0;
  };
  switch (mode_) {
    case 2: {
      // The ride sweep takes its step's sign from its direction.
      tRunRange ride = RangeOf(record_, 0);
      // Works on a copy, so the record keeps its own sign. Ride from 3 to -3 with step 1 is
      // planned with -1; equal ends also get the negative sign.
      ride.Delta = ride.Finish > ride.Start ? std::fabs(ride.Delta) : -std::fabs(ride.Delta);
      return PlanSweep(ride, true, order).Count;
    }
    case 3: return PlanSweep(RangeOf(record_, 1), false, order).Count;
    case 4: return PlanSweep(RangeOf(record_, 2), false, order).Count;
    case 5: return PlanSweep(RangeOf(record_, 0), false, order).Count;
    case 7: return grid(1, 2);
    case 8: return grid(0, 2);
    case 9: return grid(0, 1);
    default: return 0;
  }
}

std::string tIterationLimits::Refusal() const {
  // Steps are tested first, so a zero step gets its own message and not the general one about
  // positions. The negated comparison also catches a step that is not a number.
  for (std::size_t m = 0; m < 3; ++m)
    if (Sweeps(static_cast<tSweepMotion>(m)) && !(std::fabs(record_.*kRanges[m][kStep]) > kSmallestStep))
      return std::string("The ") + kMotionNames[m] + " step is zero: the limits give no positions.";
  const std::int64_t positions = Positions();
  if (positions < 1) return "The limits give no positions: the steps lead away from the finish values.";
  // Without a results store there is no capacity to compare with; exactly filling the store is
  // allowed.
  if (record_.tResults) {
    const std::int64_t capacity = record_.tResults->GetPointCapacity();
    if (positions > capacity)
      return "The limits give " + std::to_string(positions) + " positions; the results store holds " +
             std::to_string(capacity) + ".";
  }
  return "";
}

namespace {

// The record's ride, roll and steer ranges beside the program's copies.
struct tRangeFields {
  double* record[4];
  std::array<double, 4>* settings;
};

// Pairs pointers into the record with the program's arrays, so one loop can copy either way. Both
// sides are ordered start, finish, step, value, and the pointers are good only while the record
// exists.
std::array<tRangeFields, 3> IterationRanges(TSuspensionGeometryRecord& g) {
  auto& it = MainWindowState.Iteration;
  return {{{{&g.Ride_Start, &g.Ride_Finish, &g.Ride_Delta, &g.Ride_Value}, &it.Ride},
           {{&g.Roll_Start, &g.Roll_Finish, &g.Roll_Delta, &g.Roll_Value}, &it.Roll},
           {{&g.Steer_Start, &g.Steer_Finish, &g.Steer_Delta, &g.Steer_Value}, &it.Steer}}};
}

// File numbers count from 1. The callers must stop on false, before GeoFile is asked for that
// number.
bool ValidFileNumber(int n, const std::string& routine) {
  if (n >= 1 && n <= MainWindowState.nGeoFiles) return true;
  platform::ShowMessage("RazOvuva: " + routine + " has invalid nFile=" + std::to_string(n),
                        platform::MessageKind::Error);
  return false;
}

}  // namespace

void GetIterationValues(int n) {
  if (!ValidFileNumber(n, "GetIterationValues")) return;
  auto& it = MainWindowState.Iteration;
  // Taking a file's ranges also resets the choice of motions to ride alone.
  it.RideActive = true;
  it.RollActive = it.SteerActive = false;
  for (const tRangeFields& range : IterationRanges(MainWindowState.GeoFile(n).Geometry()))
    for (int i = 0; i < 4; ++i) (*range.settings)[i] = *range.record[i];
}

void SetIterationValues(int n) {
  if (ValidFileNumber(n, "SetIterationValues")) WriteIterationValues(MainWindowState.GeoFile(n));
}

void WriteIterationValues(tGeometryUnit& file) {
  for (const tRangeFields& range : IterationRanges(file.Geometry()))
    for (int i = 0; i < 4; ++i) *range.record[i] = (*range.settings)[i];
  // The ranges are the file's own and its next save writes them: a file whose ranges
  // were other than the program's is changed now, one whose ranges they were is not.
  file.MarkChangedByContent();
}
