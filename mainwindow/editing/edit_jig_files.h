#pragma once
// The jig files of the part the edit panel edits on its jig (edit numbers 201 lower
// A-arm, 202 upper A-arm, 203 upright, 212 bell crank): which jig of the current file's
// record the part-name line's Open and Save buttons read or write, the titles of their
// dialogs, and the part name and notes that travel with the file. A file that does not
// read leaves the record, the panel and the jig mode as they were.

#include <optional>
#include <string>
#include <vector>

#include "mainwindow/state/main_window_hooks.h"

// The dialog of one button for the edit number and side (EditSides 0, 1, 2); nothing
// for an edit number without a jig file.
struct tJigFileDialog {
  std::string title, filter, defaultExtension;
};
std::optional<tJigFileDialog> JigOpenDialog(int editNumber, int sides);
std::optional<tJigFileDialog> JigSaveDialog(int editNumber, int sides);

// The message of a button pressed for an edit number without a jig file.
std::string JigOpenNotBuiltText(int editNumber, int jigMode);
std::string JigSaveNotBuiltText(int editNumber);

// What the panel shows of a jig after its file was opened.
struct tJigNotes {
  std::string FileName, Description;
  std::vector<std::string> Notes;
};

// Reads `fileName` into the jig of EditNumber on the side edited, when the record has
// that jig. An upright also becomes the record's fixture points of that side (both
// sides when both are edited). The panel is then rebuilt in jig mode 2. Nothing, and
// the record unchanged, when the jig is absent or the file does not read (the reader
// says why).
std::optional<tJigNotes> OpenJigFileIntoPanel(const std::string& fileName, tMainWindowHooks& hooks);

// Writes the jig of EditNumber on the side edited to `fileName`: a non-empty part name
// (cut to 80 characters) becomes its description and non-empty notes replace its
// notes. False when the jig is absent or the file could not be written.
bool SaveJigFileFromPanel(const std::string& fileName, const std::string& partName,
                          const std::vector<std::string>& notes);

// The part name typed into the part-name line, kept as the jig's name.
void StoreJigPartName(const std::string& name);
