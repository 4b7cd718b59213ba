// Time between points and the lap tables that the data-analysis window keeps in
// the data array.

#include <algorithm>

#include "core/data_array.h"
#include "core/formatting.h"
#include "core/small_dialogs.h"
#include "core/trace.h"
#include "platform/messages.h"

void tRealDataArray::SetTimeInterval(double interval) {
  Trace("OOP_DATA tRealDataArray.SetTimeInterval");
  if (!bZepPlotInfo || !pZepPlotInfo) return;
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

double tRealDataArray::GetLapTimeOffset() const { return LapFinishTime > 0.0 ? LapStartTime - Reference_Time : 0.0; }

namespace {

std::int32_t LapCount(std::int32_t count) { return std::clamp(count, 0, MaximumLaps); }

}  // namespace

void tRealDataArray::GetLapTimes(tLapTimeTable& destination, std::int32_t& count) const {
  destination.fill(0.0);
  count = pLap_Times ? LapCount(Number_Lap_Times) : 0;
  for (std::int32_t k = 1; k <= count; ++k)
    destination[static_cast<std::size_t>(k)] = (*pLap_Times)[static_cast<std::size_t>(k)];
}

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
