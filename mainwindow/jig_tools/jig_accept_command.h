#pragma once
// "Accept Jig changes" of the jig panel: the moved link jig of the current edit number
// (211 push-pull rod, 212 bell crank, 213 drag link, with the edit side; 214 cross tie)
// is accepted back into the current file; any other edit number says the command does
// not exist for it. Either way the edit jig mode is reset: an open jig stands open and
// unchanged.

#include "mainwindow/state/main_window_hooks.h"

void JigAcceptButtonClick(tMainWindowHooks& hooks);
// The edit numbers whose jig the command accepts.
bool JigAcceptAvailable(int editNumber);
