/*
 * Keeps one shared set of dialog hooks; installing overwrites just the members that hold a
 * function, so passing an empty member cannot clear an earlier hook.
 */
#include "analyses/setup/setup_hooks.h"

#include <utility>

namespace {
tSetupHooks installed;
}

tSetupHooks InstallSetupHooks(tSetupHooks hooks) {
  tSetupHooks previous = installed;
  if (hooks.Shim) installed.Shim = std::move(hooks.Shim);
  if (hooks.AarmDesign) installed.AarmDesign = std::move(hooks.AarmDesign);
  if (hooks.RealValue) installed.RealValue = std::move(hooks.RealValue);
  if (hooks.AdjustPopup) installed.AdjustPopup = std::move(hooks.AdjustPopup);
  return previous;
}

const tSetupHooks& InstalledSetupHooks() { return installed; }
