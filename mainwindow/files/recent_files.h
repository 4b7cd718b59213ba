#pragma once
// The eleven recent-file lists of the main window: read from their sections of the
// settings file at start-up and written back at exit, in the orders the program keeps.

struct tRecentFiles;
struct TFilenameHistory;

// Reads every list from the settings file, in the start-up order.
void InitRecentFiles(tRecentFiles& lists);
// Writes every list, in the exit order, as far as the settings file does not hold it
// yet (WriteProgramSettings writes them with the other settings at exit).
void SaveRecentFiles(tRecentFiles& lists);

// Warns when the Geometry list's in-use marks disagree with the open front files.
void CheckGeometryListMarks();
