#pragma once
// The geometry control dialogs opened over the main window: each is handed the open
// files and the options as they stand, and what it answers goes back into the window
// (the drawings' font, the traces, the redraw).

class TMainForm;

// Opens the "Geometry Control Dialog" on the options of the window's files and applies
// its answers.
void DoGeometry2dialog(TMainForm& window);
// Opens the older dialog on the current options and applies its answers.
void DoGeometryDialog(TMainForm& window);
