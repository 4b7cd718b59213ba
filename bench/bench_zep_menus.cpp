// Speed of the analysis window's menu preparation, which runs after every command: every
// item of the menu bar and the data popup (717 entries) set from the window's state, the
// file menus named after five attached copies of the sample lap, with the full menu. It
// must stay within 2 ms.
//
//   build/bench/bench_zep_menus

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <filesystem>
#include <string>

#include "dataanalysis/analysis_state.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/track_map.h"
#include "dataanalysis/zep_start_up.h"
#include "platform/program_paths.h"
#include "platform/scripted_messages.h"

namespace {

void MenusAfterAChangeOfTheFiles(benchmark::State& state) {
  static int argc = 1;
  static char name[] = "zaririz-bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const platform::ScopedScriptedMessages quiet;
  platform::SetSettingsFilePath((std::filesystem::temp_directory_path() / "bench_zep_menus_no_settings.INI").string());
  TDrawMap lap;
  if (!lap.ReadMapFile(std::string(ZARIRIZ_SAMPLES_SOURCE) + "/DemoRoadCourse.MAP")) {
    state.SkipWithError("the sample lap was not read");
    return;
  }
  {
    TMultiZep zep;
    zep.ProgramName = "ZEP_TVX3";
    zep.MenuOption = 1;
    for (int copy = 0; copy < MaxAnalysisFiles; ++copy) zep.AttachFile(lap.MapData);
    AnalysisState.Window.MenuOption = 1;
    StartAnalysisWindow();
    FinishAnalysisStartUp();
    if (AnalysisState.Files.FileCount != MaxAnalysisFiles) state.SkipWithError("the copies were not attached");
    state.counters["entries"] = static_cast<double>(zep.findChildren<QAction*>().size());
    for (auto _ : state) {
      // A change of the attached files: which file is shown first.
      AnalysisState.Files.FileShown[2] = !AnalysisState.Files.FileShown[2];
      zep.PrepareAllMenus();
    }
  }
  platform::SetSettingsFilePath("");
}
BENCHMARK(MenusAfterAChangeOfTheFiles)->Unit(benchmark::kMillisecond);

}  // namespace
