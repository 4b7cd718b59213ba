/*
 * Holds one set of callbacks and forwards each request to it; where one is empty nothing is done,
 * or the answer is yes for the special displays and no for the limits.
 */
#include "mainwindow/results/results_services.h"

#include <utility>

namespace {

// Built on the first call, so installing works even during another file's static initialization.
tResultsServices& Installed() {
  static tResultsServices services;
  return services;
}

}  // namespace

tResultsServices InstallResultsServices(tResultsServices services) {
  std::swap(Installed(), services);
  return services;
}

void RunDataIteration(tMainWindowHooks& hooks) {
  if (Installed().ComputeDataIteration) Installed().ComputeDataIteration(hooks);
}

bool GiveUpSpecialDisplays(tMainWindowHooks& hooks) {
  return !Installed().AskCancelSpecialDisplays || Installed().AskCancelSpecialDisplays(hooks);
}

void RefreshAfterMovedPoint(tMainWindowHooks& hooks) {
  if (Installed().RefreshAfterPointEdit) Installed().RefreshAfterPointEdit(hooks);
}

bool AskFileOneIterationLimits(int mode, tMainWindowHooks& hooks) {
  return Installed().AskIterationLimits && Installed().AskIterationLimits(mode, hooks);
}
