#pragma once
// What the desktop walks of the forms' places share: whether a form keeps its place and in
// which string of the settings file, the program's state as a new run starts it, and where
// a form may stand after that restart.

#include <filesystem>
#include <string>
#include <QDialog>

#include "tests/desktop/settled_places.h"

namespace desktop {

std::string ClassOf(const QDialog& form);
// The form remembers its window between openings (it writes its state string).
bool KeepsItsPlace(const QDialog& form);
// The key of the settings' string the form keeps its window in (once it has closed), or empty.
std::string SettingsKeyOf(const QDialog& form);
// The program's state as a new run of it starts, on the same settings (its last window
// closed as the user closes it, the settings written): its forms, solver and drawing
// installed again.
void RestartTheProgram();
// A form reopened after a restart stands where it was left: its corner, frame and own area;
// it may be wider or taller, where what it shows in the new run needs more room.
bool StandsWhereLeftAfterARestart(const tPlace& now, const tPlace& left);
// A copy of the file in the folder (made when missing), its path: the walks open copies,
// as what they choose saves and writes beside the files it opens.
std::string CopiedInto(const std::filesystem::path& folder, const std::string& file);

}  // namespace desktop
