/*
 * Keeps one program-wide set of dialog callbacks, replaced member by member, so the setup tools
 * can supply their dialogs separately.
 */
#include "mainwindow/compute/setup_dialogs.h"

#include <utility>

namespace {
tSetupDialogs installed;
}

tSetupDialogs InstallSetupDialogs(tSetupDialogs dialogs) {
  // Copied before the moves, so the set returned is the complete earlier one.
  tSetupDialogs previous = installed;
  if (dialogs.IndependentSetup) installed.IndependentSetup = std::move(dialogs.IndependentSetup);
  if (dialogs.RearAxleSetup) installed.RearAxleSetup = std::move(dialogs.RearAxleSetup);
  if (dialogs.ArmShimSetup) installed.ArmShimSetup = std::move(dialogs.ArmShimSetup);
  return previous;
}

const tSetupDialogs& InstalledSetupDialogs() { return installed; }
