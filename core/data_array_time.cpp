// Time between points and the lap tables that the data-analysis window keeps in
// the data array.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/data_array.h"
#include "core/formatting.h"
#include "core/small_dialogs.h"
#include "core/trace.h"
#include "platform/messages.h"

// Keeps the time step between points and reads or shortens the lap tables. The step lives in the
// plot information: without that, setting it does nothing and reading it gives 1.0. Laps are
// numbered from 1 in two tables, one of durations and one of cumulative ends, and a missing table
// counts as no laps. DropUnplacedLaps checks the laps against the run's points through
// GetTimeInterval, so the step, the reference time and the point range must be set before it is
// called.
void tRealDataArray::SetTimeInterval(double interval) {
  Trace("OOP_DATA tRealDataArray.SetTimeInterval");
  if (!bZepPlotInfo || !pZepPlotInfo) return;
  // Zero, negative and NaN values all fail this test and go on to the question.
  if (interval > 0.0) {
    pZepPlotInfo->TimeInterval = interval;
    return;
  }
  const bool reset = platform::AskYesNo(
      platform::Lines({"The data Time Interval is being set but the value is " + RealToText10(interval),
                       "The Time Interval should be positive.", "Do you want to reset the Time Interval?"}),
      false);
  if (!reset) return;
  double value = interval;
  InputRealDialog("Get Time Interval", "For file " + DataName1, value);
  // Points must keep a positive spacing in time: any other answer leaves the interval.
  if (value > 0.0) pZepPlotInfo->TimeInterval = value;
}

double tRealDataArray::GetTimeInterval() const {
  return bZepPlotInfo && pZepPlotInfo ? pZepPlotInfo->TimeInterval : 1.0;
}

// The offset applies only once a finish time is set: a start of 65 s with a reference of 5 s gives
// 60, while a finish time of 0 gives 0.
double tRealDataArray::GetLapTimeOffset() const { return LapFinishTime > 0.0 ? LapStartTime - Reference_Time : 0.0; }

namespace {

std::int32_t LapCount(std::int32_t count) { return std::clamp(count, 0, MaximumLaps); }

}  // namespace

void tRealDataArray::GetLapTimes(tLapTimeTable& destination, std::int32_t& count) const {
  // Entries past the returned count, and the unused entry 0, therefore read as 0.0.
  destination.fill(0.0);
  count = pLap_Times ? LapCount(Number_Lap_Times) : 0;
  for (std::int32_t k = 1; k <= count; ++k)
    destination[static_cast<std::size_t>(k)] = (*pLap_Times)[static_cast<std::size_t>(k)];
}

// Returns the cumulative end of the lap found. The comparison is strict, so a time equal to an end
// belongs to the next lap: with ends 60, 125 and 190, time 60 gives lap 2 and returns 125.
double tRealDataArray::FindLapAtTime(std::int32_t& lap, double time) const {
  const std::int32_t count = pCumulative_Times ? LapCount(Number_Lap_Times) : 0;
  if (count == 0) {
    lap = -1;
    return -1.0;
  }
  const tLapTimeTable& cumulative = *pCumulative_Times;
  lap = 1;
  for (std::int32_t k = 1; k <= count; ++k)
    if (time < cumulative[static_cast<std::size_t>(k)]) {
      lap = k;
      break;
    }
  return cumulative[static_cast<std::size_t>(lap)];
}

namespace {

// A number of seconds as the lap messages give it: short, whatever its size.
std::string SecondsText(double seconds) {
  char text[40];
  std::snprintf(text, sizeof text, "%.6g s", seconds);
  return text;
}

// What is wrong with a time that is no number ("" for a number).
std::string NotANumber(const std::string& what, double value) {
  if (std::isnan(value)) return what + " is not a number";
  if (std::isinf(value)) return what + " is infinite";
  return "";
}

}  // namespace

tDroppedLaps tRealDataArray::DropUnplacedLaps() {
  tDroppedLaps dropped;
  const std::int32_t count = pLap_Times && pCumulative_Times ? LapCount(Number_Lap_Times) : 0;
  if (count == 0) return dropped;
  const double dt = GetTimeInterval();
  // NumberPoints is the index of the last point, not a count, so this product is the time of that
  // point.
  const double runStart = std::max(FirstPoint, 0) * dt, runEnd = NumberPoints * dt;
  const tLapTimeTable& times = *pLap_Times;
  const tLapTimeTable& ends = *pCumulative_Times;
  std::int32_t first = 0;  // the first lap dropped
  if (!(std::isfinite(dt) && dt > 0.0))
    dropped.Why = "its time between points (" + SecondsText(dt) + ") places no lap";
  else if (!std::isfinite(Reference_Time))
    dropped.Why = NotANumber("its reference time", Reference_Time);
  else if (FirstPoint < 0)
    dropped.Why = "it holds no points";
  // A fault of the whole array drops every lap: the loop below then never starts.
  if (!dropped.Why.empty()) first = 1;
  // Lap 1 starts at minus the reference time on the run's clock, and each later start adds the
  // durations before it. With a reference of 10 s, a run end of 100 s and laps of 60 s, lap 2 runs
  // from 50 to 110 and stays, while lap 3 starts at 110 and is dropped.
  double start = -Reference_Time;
  for (std::int32_t k = 1; k <= count && first == 0; ++k) {
    const double time = times[static_cast<std::size_t>(k)], end = ends[static_cast<std::size_t>(k)];
    const std::string lap = "lap " + std::to_string(k);
    // Finiteness comes first because an infinite time would pass the test for a positive one.
    if (!std::isfinite(time)) dropped.Why = NotANumber("the time of " + lap, time);
    else if (!(time > 0.0)) dropped.Why = lap + " lasts " + SecondsText(time);
    // A lap within one step between points has no point of its own: nor has any after it.
    else if (time < dt)
      dropped.Why = k == 1 ? "its time between points (" + SecondsText(dt) + ") places no lap"
                           : "its time between points (" + SecondsText(dt) + ") is longer than " + lap + " (" +
                                 SecondsText(time) + ")";
    else if (!std::isfinite(end)) dropped.Why = NotANumber("the end of " + lap, end);
    else if (k > 1 && !(end > ends[static_cast<std::size_t>(k - 1)]))
      dropped.Why = lap + " ends at " + SecondsText(end) + ", not after lap " + std::to_string(k - 1) + " (at " +
                    SecondsText(ends[static_cast<std::size_t>(k - 1)]) + ")";
    else if (start > runEnd)
      dropped.Why = lap + " starts at " + SecondsText(start) + ", after the run ends at " + SecondsText(runEnd);
    else if (!(start + time > runStart))
      dropped.Why = lap + " ends at " + SecondsText(start + time) + ", before the run starts";
    // A filled Why is the sign of a fault; setting first ends the loop, so the reason given is
    // that of the earliest bad lap.
    if (!dropped.Why.empty()) first = k;
    start += time;
  }
  if (first == 0) return dropped;
  dropped.First = first;
  dropped.Last = count;
  // Lowering the count is enough to drop the laps: the old entries stay in the tables beyond it.
  Number_Lap_Times = first - 1;
  if (Number_Lap_Times == 0) {
    pLap_Times.reset();
    pCumulative_Times.reset();
  }
  return dropped;
}
