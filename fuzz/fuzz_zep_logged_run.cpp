// Logged runs of any content opened in the analysis window as the user opens one: the
// window shows a small run, Files > Open > Vemo opens the input beside it, the input
// becomes the feature file, and its laps are chosen from the Range menu (every lap, the
// fastest, the next fastest, the in lap, one beyond), stepped with Next and Prev lap under
// each overlap, the cursor moved through each lap, and the window painted after each.
// Whatever the lap table holds, no range ends before it starts and the cursor stays in it,
// after every step; whatever its statistics records held, the run opened keeps the
// statistics its points give.

#include <algorithm>

#include "dataanalysis/zep_commands.h"
#include "dataanalysis/zep_laps.h"
#include "dataanalysis/zep_range.h"
#include "fuzz/fuzz_data_statistics.h"
#include "fuzz/fuzz_zep_window.h"

namespace {

// The cursor through the view as the keys and the mouse move it, painting as it goes.
void WalkTheCursor() {
  for (void (*step)() : {+[] { CursorAdvance(4); }, CursorAdvanceOne, CursorAdvanceToEnd, +[] { CursorRetreat(20); },
                         CursorMoveToMiddle, CursorToFeatureMax}) {
    step();
    fuzz_zep::CheckRange();
  }
  for (int x : {0, fuzz_zep::kPlotWidth / 3, fuzz_zep::kPlotWidth - 1})
    if (const std::int32_t point = PointUnderMouse(x, fuzz_zep::kPlotHeight / 2, true); point >= 0) {
      MoveCursorTo(point, {});
      fuzz_zep::CheckRange();
    }
  CursorRetreatToBegin();
  fuzz_zep::Paint();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const tZepRealDataArray shown = fuzz_zep::LoggedRun(120, {4.0, 5.0, 3.0});
  const std::string input = WriteFuzzInput(data, size, "input.VMD");
  fuzz_zep::StartFromScratch(FuzzWorkFile("zaririz.INI"));
  fuzz_zep::StartWindow({&shown});
  if (OpenVemofile(input)) {
    fuzz_data::CheckStatisticsAgainstPoints(AnalysisState.Files.DataFiles[AnalysisState.Files.FileCount]);
    fuzz_zep::CheckRange();
    SelectFeatureFile(2);
    fuzz_zep::CheckRange();
    fuzz_zep::PrepareMenus();
    fuzz_zep::CheckRange();
    // Every channel of the run in a band of its own, as a user lays out a run.
    for (std::int32_t v = 0; v <= AnalysisState.Variables.VarLast && v < 6; ++v)
      AnalysisState.Variables.Record(v)->Plot_Selection = v % 4 + 2;
    fuzz_zep::Paint();
    const tAnalysisLaps& laps = AnalysisState.Laps;
    std::vector<std::int32_t> chosen = {laps.FastestLap, laps.NextFastestLap, laps.LapCount, laps.LapCount + 1, 0};
    for (std::int32_t n = 1; n <= std::min(laps.LapCount, 12); ++n) chosen.push_back(n);
    for (std::int32_t n : chosen) {
      SelectLap(n);
      fuzz_zep::CheckRange();
      WalkTheCursor();
    }
    for (double overlap : {0.0, 1.0, 20.0}) {
      SetLapOverlap(overlap);
      fuzz_zep::CheckRange();
      SelectLap(1);
      fuzz_zep::CheckRange();
      for (int step = 0; step < 3; ++step) {
        SelectNextLap();
        fuzz_zep::Paint();
      }
      SelectPreviousLap();
      fuzz_zep::CheckRange();
      WalkTheCursor();
    }
    // Back to the first file, on a lap of the run that may lie beyond its end.
    SelectLap(laps.FastestLap);
    SelectFeatureFile(1);
    fuzz_zep::CheckRange();
    SelectFeatureFile(2);
    SelectWholeRun();
    fuzz_zep::Paint();
    std::vector<std::string> lines;
    LapTimeLines(lines);
  }
  ReleaseAnalysisWindow();
  return 0;
}
