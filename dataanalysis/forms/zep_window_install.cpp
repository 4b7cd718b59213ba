#include "dataanalysis/forms/zep_window_install.h"

#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/track_map_window_map.h"
#include "mainwindow/results/results_hand_over.h"
#include "platform/qt/modal.h"

namespace {

// Every caller names the window's settings section so.
constexpr const char* kProgramName = "ZEP_TVX3";

}  // namespace

void InstallZepWindow() {
  InstallDataAnalysisWindow([](const tResultsHandOver& handOver, int& optionWord) {
    TMultiZep window;
    window.ProgramName = kProgramName;
    for (const auto& array : handOver.Arrays)
      if (array) window.AttachFile(*array);
    // The main window's map is the track map of this layer behind its interface.
    if (const auto* map = dynamic_cast<const tTrackMapWindowMap*>(handOver.Map)) window.AttachMap(map->Map());
    window.MenuOption = optionWord;
    if (!handOver.KeepStartMode) window.SetStartMode(handOver.StartMode);
    platform::ShowModal(window);
    optionWord = window.MenuOption;
  });
}
