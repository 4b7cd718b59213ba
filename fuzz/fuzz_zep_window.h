#pragma once
// What the analysis window's fuzz targets share: the window's state started on logged
// runs as showing the window starts it (with a settings file of the target's own), and
// the window's whole picture drawn as it paints it: the plot, the data box and the
// cursor, on recording canvases. A range that ends before it starts, or
// a cursor outside the range, stops the target.

#include <cstdlib>
#include <string>
#include <vector>

#include "core/data_array.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/zep_cursor.h"
#include "dataanalysis/zep_data_box.h"
#include "dataanalysis/zep_graph.h"
#include "dataanalysis/zep_hand_over.h"
#include "dataanalysis/zep_menus.h"
#include "dataanalysis/zep_print.h"
#include "dataanalysis/zep_start_up.h"
#include "fuzz/fuzz_logged_run.h"
#include "fuzz/fuzz_reader_support.h"
#include "mainwindow/shell/menu_state.h"
#include "platform/program_paths.h"
#include "platform/program_state.h"
#include "platform/recording_canvas.h"

namespace fuzz_zep {

inline constexpr int kPlotWidth = 640, kPlotHeight = 400;

// The program's start state, the quiet messages (questions take their safe answers) and
// the settings file `settings` (a file of the target's work folder).
inline void StartFromScratch(const std::string& settings) {
  platform::ResetProgramState();
  InstallQuietMessages().answerYes = false;
  platform::SetSettingsFilePath(settings);
}

// A new window's state with the files attached and started, its menus prepared.
inline void StartWindow(const std::vector<const tZepRealDataArray*>& files) {
  NewAnalysisWindow();
  AnalysisState.Window.ProgramName = "ZEP_TVX3";
  for (const tZepRealDataArray* file : files) AttachFile(*file);
  StartAnalysisWindow();
  FinishAnalysisStartUp();
}

// The menus prepared as after every command (they also count the feature file's laps).
inline void PrepareMenus() {
  tRecordedMenuItems items;
  PrepareFileMenus(items, {900, 700, false, kPlotWidth, kPlotHeight});
}

inline void CheckRange() {
  const tAnalysisRange& r = AnalysisState.Range;
  if (r.RangeFinish < r.RangeStart) std::abort();
  if (r.CursorPoint < r.RangeStart || r.CursorPoint > r.RangeFinish) std::abort();
}

// The plot, the data box and the cursor, as a paint of the window draws them.
// No box is asked for while it is drawn (QuietMessages).
inline void Paint() {
  CheckRange();
  {
    const platform::ScopedPaint painting;
    platform::RecordingCanvas plot(kPlotWidth, kPlotHeight), data(240, kPlotHeight);
    LayOutPlotArea(kPlotWidth, kPlotHeight, plot);
    DrawGraph(plot);
    ShowDataBoxValues(&plot, &data);
    ForgetDrawnCursor();
    DrawCursor({&plot, &data, nullptr, nullptr});
  }
  InstallQuietMessages().LoopComesRound();
  CheckRange();
}

}  // namespace fuzz_zep
