// Plot-settings texts of any content, as a damaged prepared plot may hold them: decoding
// must never fail, and whatever it makes of the text must encode, decode without a
// complaint and encode again to the same text.

#include <cstdlib>
#include <string>

#include "dataanalysis/analysis_state.h"
#include "dataanalysis/plot_settings_text.h"
#include "fuzz/fuzz_reader_support.h"

namespace {

void UseVariables() {
  AnalysisState.Reset();
  const char* const names[] = {"TIME", "SPEED", "RPM", "LAT_G", "SPEED", "LF_SUSP"};
  tAnalysisVariables& variables = AnalysisState.Variables;
  for (const char* name : names)
    variables.PlotControlData.push_back(
        DefaultPlotControlRecord(static_cast<std::int32_t>(variables.PlotControlData.size()), name));
  variables.VarLast = static_cast<std::int32_t>(variables.PlotControlData.size()) - 1;
  variables.PlotControlAllocated = true;
}

// Counts what a decoding says.
class CountedMessages : public platform::MessageHandler {
public:
  int shown = 0;
  void Show(platform::MessageKind, const std::string&) override { ++shown; }
  platform::Answer Ask(const std::string&, platform::Buttons, platform::Answer safeAnswer) override {
    return safeAnswer;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InstallQuietMessages();
  UseVariables();
  const std::string text(reinterpret_cast<const char*>(data), size);
  DecodePlotSettings(text);
  DecodePlotSettings("Title|" + text);

  const std::string encoded = EncodePlotSettings();
  CountedMessages said;
  {
    const platform::ScopedMessageRoute route(said);
    DecodePlotSettings("Again|" + encoded);
  }
  if (said.shown != 0 || EncodePlotSettings() != encoded) std::abort();
  return 0;
}
