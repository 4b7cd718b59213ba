#pragma once
// The setup dialogs that Compute > "solve for Setup changes" and Build > "Setup with
// A-arm" open. They are windows of
// the setup tools, a layer above the main window, and install themselves here; until
// they do, the menu items that open them stay disabled. Each is modal and works on a
// copy of the current file's record and of one setup-change record.

#include <functional>

#include "geometry/geometry_record.h"
#include "geometry/part_position.h"

struct tSetupDialogRequest {
  // Handed in.
  TSuspensionGeometryRecord Record;  // a copy of the current file's record
  tPartPosition Setup;               // the setup changes of the side, changed in place
  int Side = 0;                      // 0 both, 1 right, 2 left (the rear-axle dialog: always 0)
  bool Cleared = false;
  bool BuildMode = false;            // permanent changes: an accepted form hands Record back
  // Answered.
  bool Accepted = false;
  bool ComputeNow = false;
};

struct tSetupDialogs {
  std::function<void(tSetupDialogRequest&)> IndependentSetup;  // the double A-arm setup form
  std::function<void(tSetupDialogRequest&)> RearAxleSetup;     // the solid rear axle's setup form
  // The upper arm's camber-shim and caster-slug form: hands back Setup, never Record.
  std::function<void(tSetupDialogRequest&)> ArmShimSetup;
};

// Installs the dialogs (an empty member keeps the one installed) and returns those they replace.
tSetupDialogs InstallSetupDialogs(tSetupDialogs dialogs);
const tSetupDialogs& InstalledSetupDialogs();
