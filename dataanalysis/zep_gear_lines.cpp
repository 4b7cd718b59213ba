// The top speed of each gear drawn across the plot at the height it has in the band of the
// speed channel.

#include <string>

#include "core/formatting.h"
#include "core/view_plots.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/zep_colors.h"
#include "dataanalysis/zep_graph.h"

namespace {

constexpr platform::Color kRed{255, 0, 0};

// The master variable that is the speed channel of the feature file; -1 when the speed
// channel is not placed in a band.
std::int32_t PlacedSpeedVariable() {
  const tAnalysisState& st = AnalysisState;
  for (std::int32_t v = 0; v <= st.Variables.VarLast; ++v) {
    const tPlotControlRecord* record = st.Variables.Record(v);
    if (record && record->Plot_Selection >= 1 && st.Files.FeatureFile >= 1 &&
        st.Files.FeatureFile <= MaxAnalysisFiles && record->FileVarIndex[st.Files.FeatureFile] == st.Gears.GearsSpeedChan)
      return v;
  }
  return -1;
}

}  // namespace

void DrawGearSpeedLines(platform::Canvas& canvas) {
  tAnalysisState& st = AnalysisState;
  const tAnalysisGears& g = st.Gears;
  tZepRealDataArray* feature = st.Files.Feature();
  if (!g.HaveGears || g.GearsSpeedChan < 0 || !feature) return;
  const std::int32_t speedVar = PlacedSpeedVariable();
  if (speedVar < 0) return;
  const tPlotBox* box = ViewPlots.Box(1);
  if (!box) return;
  canvas.brush = {ColorCode(st.Plot.BackgroundColor), platform::BrushStyle::Solid};
  canvas.pen.color = kRed;
  canvas.pen.style = platform::PenStyle::DashDotDot;
  SetupVariablePlot(st.Files.FeatureFile, speedVar, canvas);
  if (feature->pZepPlotInfo) {
    for (std::int32_t gear = 1; gear <= g.GearData.GearCount && gear <= MaximumGears; ++gear) {
      const double speed = g.GearData.GearMaxSpeeds[gear];
      if (speed < 0.0) continue;  // a gear whose top speed the set cannot tell
      int x = 0, y = 0;
      feature->GetVectorValue(st.Range.RangeStart, 0);  // the horizontal value is read from the loaded point
      feature->ZepPlotLocation(st.Range.RangeStart, x, speed, y);
      canvas.MoveTo(0, y);
      canvas.LineTo(box->InnerRight, y);
      canvas.TextOut(0, y + 1, "MPH=" + FixedPointText(speed, 6, 2).substr(0, 6));
    }
  }
  canvas.pen.style = platform::PenStyle::Solid;
  SetupVariablePlot(st.Files.FeatureFile, st.Variables.FeatureVar, canvas);
}
