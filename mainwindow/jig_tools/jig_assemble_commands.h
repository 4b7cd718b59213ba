#pragma once
// Parts > "Jig Assemble Rearaxle": the current file's rear jigs made ready (the jig mode of
// the rear links), the rear-axle assembly form run on a copy of its record, and on Accept
// the assembled record and the form's jig mode taken back as one edit of the file. Either
// way the rear-axle jigs are then given up without asking, the jig edit ends and the car
// is computed again.

#include <functional>

#include "mainwindow/state/main_window_hooks.h"

struct TSuspensionGeometryRecord;

// Shows the form on the record with the edit number and jig mode; true when accepted, the
// record and mode then being the form's answer.
using tRearAssembleFormRunner = std::function<bool(TSuspensionGeometryRecord& record, int editNumber, int& jigMode)>;

void EditPartsJigAssembleRearClick(const tRearAssembleFormRunner& runForm, tMainWindowHooks& hooks);
