#pragma once
// The single commands beside the Reports menu: the default folders of the Open/Save As
// dialogs and of the map dialogs (one routine for the Data/Maps and the Reports menus'
// map items), the iteration order of sweeps, the attachment trace of the anti-roll bar,
// and the checks of the Print buttons of the list and memo screens. A cancelled folder
// dialog changes nothing and says nothing.

#include "mainwindow/state/main_window_hooks.h"

// Files > "Set &Default directory ...": the folder chosen (the dialog starts in the
// program's folder) becomes the Open/Save As folder and is confirmed.
void FilesSetDefaultFolder();
// "Set &Default directory" of the map items: the folder chosen (starting in the program's
// folder) becomes the map folder; Yes to the question that follows opens a map there.
void ChooseMapFolder(tMainWindowHooks& hooks);

// Utility > "&Iteration option ...": 0 linear, 1 zero out, 2 retrace from zero.
void SetIterationOrder(int order, tMainWindowHooks& hooks);
// Utility > "Trace AttachRotatePart": "&Do trace ARP" (on) and "&No trace ARP" (off).
void SetAttachTrace(bool on);

// The Print buttons: true when the screen shown is theirs and there is something to
// print; otherwise they say why.
bool MayPrintListBox(int itemCount);
bool MayPrintMemo(bool memoEmpty);
