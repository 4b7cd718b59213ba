#pragma once
// The main window's Reports commands: the listings with the pick-file popup (and the Edit
// menu's reasonableness check, a listing too), the paint trace, the comparisons of the
// open files, the report dialogs' openers (disabled, saying what they wait for, until
// their dialogs are installed) and the notices; the Files menu's default folder, the
// Utility menu's iteration order and attachment trace, and the Print buttons of the list
// and memo screens.

class TMainForm;

void ConnectReportCommands(TMainForm& form);
