#pragma once
// Compute > "&Force computation": the force control dialog chooses which members, sides,
// force problem, input force and torque and centre of pressure the member-force
// computation of the current file works on, lists the forces of the file's last solution
// and, accepted, says whether the main window computes and draws force vectors with
// every redraw. The choices are the program-wide force options (geometry/display_options.h);
// the dialog edits a working copy and writes it back on Compute and Accept.

#include <functional>
#include <string>
#include <vector>

#include "geometry/display_options.h"

class tGeometryUnit;
class tMainWindowHooks;

// Why a force computation cannot be done with these choices: one text for each missing
// choice (members, side, an input of at least 0.001), in that order; empty when it can.
std::vector<std::string> ForceNotReadyReasons(const tForceDisplayOptions& options);

// The working copy as the program-wide options stand (the side is ProgramOptions'), and
// writing it back. Amount marks are written by their boxes at once and are kept as they are.
tForceDisplayOptions ForceOptionsIn();
void ForceOptionsOut(const tForceDisplayOptions& options);

// The member forces of the file's last solution with the options in force: the file's
// force list is cleared and filled again; the lines are the memo's, under two header lines.
std::vector<std::string> ComputeForceListing(tGeometryUnit& file);

// The dialog on the current file: true when accepted, `vectors` then whether a force
// computation is possible with the accepted choices.
using tForceControlDialog = std::function<bool(tGeometryUnit& file, bool& vectors)>;

void ComputeForceMenuClick(tMainWindowHooks& hooks, const tForceControlDialog& dialog);
