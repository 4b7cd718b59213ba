#pragma once
// Parts > "Jig Assemble" (both sides, or the right or left side of an asymmetric car)
// and "Jig Assemble Rearaxle": the current file's jigs made ready by the jig mode of the
// part, the assembly form run on a copy of its record, and on Accept the assembled
// record and the form's jig mode taken back as one edit of the file. Either way the jigs
// made for the form are then given up without asking, the jig edit ends and the car is
// computed again.

#include <functional>

#include "mainwindow/state/main_window_hooks.h"

struct TSuspensionGeometryRecord;

// What the form is given and, when it is accepted, hands back (the record and the mode).
struct tJigAssembleRequest {
  TSuspensionGeometryRecord& Record;
  int EditNumber = 0;
  int JigMode = 0;
  int Side = 0;  // 0 both, 1 right, 2 left; the rear axle has none
  bool SwapGraphics = false;
};
// Shows the form; true when it was accepted.
using tJigAssembleFormRunner = std::function<bool(tJigAssembleRequest& request)>;

// Side 0, 1 or 2.
void JigAssembleDialog(int side, const tJigAssembleFormRunner& runForm, tMainWindowHooks& hooks);
void EditPartsJigAssembleRearClick(const tJigAssembleFormRunner& runForm, tMainWindowHooks& hooks);
