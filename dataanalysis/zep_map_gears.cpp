// Turns, the driver activity feature and the gears of the analysis window.

#include "dataanalysis/zep_map_gears.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/formatting.h"
#include "core/text_routines.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/zep_range.h"
#include "platform/messages.h"

namespace {

std::string N(long long n) { return std::to_string(n); }

}  // namespace

// Finds the feature file's points nearest the turn's two distances in channel 0 and widens them by
// the lap overlap. With points 1000 and 1400 and an overlap of 40 points the range becomes 960 to
// 1440, cut off at 0 and at the point count.
void SelectRangeFromMapTurn(std::int32_t n) {
  tAnalysisState& st = AnalysisState;
  if (!st.Window.MapAttached) {
    platform::ShowMessage("DERuvir  You must have a map to select a Turn.");
    return;
  }
  double startDistance = 0.0, endDistance = 0.0;
  std::string name;
  if (!st.Window.ZepMap.GetTurn(n, startDistance, endDistance, name)) {
    platform::ShowMessage("DERuvir  SelectRangeFromMapTurn invalid turn " + N(n));
    return;
  }
  tZepRealDataArray* feature = st.Files.Feature();
  if (!feature) return;
  const std::int32_t b = feature->GetNearestValue(0, startDistance);
  const std::int32_t d = feature->GetNearestValue(0, endDistance);
  const double overlapPoints = std::nearbyint(st.Laps.LapOverlap / feature->GetTimeInterval());
  // A negative or undefined quotient gives no overlap, and the cap at 1e9 keeps the cast within 32
  // bits even when the interval is zero.
  const std::int32_t overlap = overlapPoints > 0 ? static_cast<std::int32_t>(std::min(overlapPoints, 1e9)) : 0;
  const std::int32_t last = feature->GetNumberPoints();
  // A point not found stays not found: the overlap never turns it into the file's first point.
  const std::int32_t start = b < 0 ? -1 : std::max(b - overlap, 0);
  const std::int32_t finish = d < 0 ? -1 : std::min(d + overlap, last);
  if (st.Plot.GraphBy != 0) {
    platform::ShowMessage("DERuvir  need X-axis to be distance.");
    return;
  }
  // With a point not found, or both at the same place, the old range stays; otherwise the smaller
  // point becomes the start, whichever end of the turn it came from.
  if (start >= 0 && finish >= 0 && start != finish) {
    st.Range.RangeStart = std::min(start, finish);
    st.Range.RangeFinish = std::max(start, finish);
    st.Range.CursorPoint = std::clamp(st.Range.CursorPoint, st.Range.RangeStart, st.Range.RangeFinish);
  }
  SetRangeForAllFiles();
}

bool PrepareTurnPopup(tMenuItems& items) {
  tAnalysisWindow& w = AnalysisState.Window;
  if (!w.MapAttached) {
    platform::ShowMessage("DERuvir  Range: Pick turn must have a map.");
    return false;
  }
  std::vector<platform::MenuItem*> entries;
  for (std::int32_t k = 1; k <= MaximumMapTurns; ++k) entries.push_back(&items.Item("TurnPopup" + N(k)));
  return w.ZepMap.PickTurn(entries);
}

// Without a map the code is dropped silently.
void SetActivityFeature(std::int32_t code) {
  if (AnalysisState.Window.MapAttached) AnalysisState.Window.ZepMap.SetDampOption(code);
}

void AttachGears(const tGearData& gears) {
  tAnalysisGears& g = AnalysisState.Gears;
  // The reset comes first because it drops the old speed channel, RPM limit and line settings
  // along with the old set; after the copy it would wipe the new one too.
  g = tAnalysisGears{};
  g.GearData = gears;
  g.GearData.FillMaxSpeeds();
  g.HaveGears = true;
}

void FindSpeedVariable() {
  tAnalysisGears& g = AnalysisState.Gears;
  if (!g.HaveGears) return;
  // Cleared before the search, so that a feature file without a speed channel, or no file, leaves
  // -1 rather than an earlier file's channel.
  g.GearsSpeedChan = -1;
  if (tZepRealDataArray* feature = AnalysisState.Files.Feature())
    for (std::int32_t k = 0; k <= feature->GetVectorLength(); ++k)
      if (UpperCaseText(feature->GetVariableName(k)).substr(0, 8).rfind("SPEED", 0) == 0) {
        g.GearsSpeedChan = k;
        break;
      }
  // A negative limit means none is set yet; one that is already set survives a new search.
  if (g.GearRPMLimit < 0.0) g.GearRPMLimit = g.GearData.GetMaxRPM();
}

void CalculateEngineSpeed() {
  tAnalysisGears& g = AnalysisState.Gears;
  if (!g.HaveGears) {
    platform::ShowMessage("DERuvir  Must load Gear file to calculate RPM");
    return;
  }
  g.CalculateRPM = true;
  // Must run before ShowRPMatCursor, which reads the channel found here and gives a message when
  // it is -1.
  FindSpeedVariable();
  ShowRPMatCursor();
}

void ShowMaxSpeedLines(std::int32_t width) {
  tAnalysisGears& g = AnalysisState.Gears;
  // Width 0 only turns the lines off and leaves the last width stored.
  g.ShowMaxSpeed = width > 0;
  if (width > 0) {
    g.MaxSpeedLineWidth = width;
    FindSpeedVariable();
  }
}

void ShowRPMatCursor() {
  tAnalysisState& st = AnalysisState;
  tAnalysisGears& g = st.Gears;
  if (g.GearsSpeedChan < 0) {
    platform::ShowMessage("DERuvir  GearsSpeedChan is " + N(g.GearsSpeedChan));
    return;
  }
  tZepRealDataArray* feature = st.Files.Feature();
  if (!feature) {
    platform::ShowMessage("DERuvir  must open file before calculating RPM");
    return;
  }
  const double speed = feature->GetVectorValue(st.Range.CursorPoint, g.GearsSpeedChan);
  double rpm = 0.0, ratio = 0.0;
  std::int32_t gear = 0;
  g.GearData.FindGear(g.GearStartGear, speed, g.GearRPMLimit, g.GearAdjustPercent, rpm, gear, ratio);
  // The clamp keeps a huge rpm within what long long can hold.
  st.Window.StatusPanels[5] =
      "Speed " + RealToText10(speed) + "  RPM= " + N(static_cast<long long>(std::nearbyint(std::clamp(rpm, -1e15, 1e15)))) + " in " + N(gear);
}
