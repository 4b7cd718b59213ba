// Settings files of any content read by the analysis window as it starts: the welcome key
// and the row of each variable (its band, colours, limits and number format) under the
// window's section. The window starts on two logged runs, prepares its menus, paints,
// graphs by the distance and by a variable, steps the feature variable through every
// variable and paints again: whatever a row holds, every band, colour and format it gives
// is drawn or refused, never read out of its table.

#include "dataanalysis/zep_commands.h"
#include "dataanalysis/zep_feature_variable.h"
#include "fuzz/fuzz_zep_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const tZepRealDataArray first = fuzz_zep::LoggedRun(80, {3.0, 4.0});
  static const tZepRealDataArray second = fuzz_zep::LoggedRun(60, {});
  const std::string settings = WriteFuzzInput(data, size, "zaririz.INI");
  fuzz_zep::StartFromScratch(settings);
  fuzz_zep::StartWindow({&first, &second});
  fuzz_zep::PrepareMenus();
  fuzz_zep::Paint();
  GraphByAxis(0);
  fuzz_zep::Paint();
  GraphByVariable(1);
  for (std::int32_t v = 0; v <= AnalysisState.Variables.VarLast; ++v) {
    SetFeatureVar(v);
    fuzz_zep::PrepareMenus();
  }
  fuzz_zep::Paint();
  ReleaseAnalysisWindow();
  return 0;
}
