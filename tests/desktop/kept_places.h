#pragma once
// What the desktop walks of the forms share: whether a form keeps its place and in which
// string of the settings file, the program's state as a new run starts it, where a form may
// stand after that restart, and the cars and choices through which the walks reach the
// forms of the main window's items.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include <QDialog>

#include "tests/desktop/settled_places.h"
#include "tests/support/serving_cars.h"

class TMainForm;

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

// Chooses the main window's item as a user does, every form it shows handed to the script,
// as the test's handler answers its questions; where that showed no form `wanted` takes and
// the item asked, once more with the other answers (the wanted form's own questions as
// asked). `after` follows each choice.
void ChooseEitherWay(TMainForm& window, const std::string& item, const std::function<bool(const QDialog&)>& wanted,
                     const std::function<void(QDialog&)>& script, const std::function<void()>& after = {});
// The items a walk leaves alone: those that end the program.
bool EndsTheProgram(const std::string& item);
// The cars on which the main window's items are tried, beside the dialogs of the registry
// (which have cars of their own): a front with a rear beside it, and a solid rear axle
// alone, whose file's items are its own. The items save and write beside the files they
// open: each car is a copy in `folder`.
std::vector<installed_dialogs::tServingCar> CarsOfTheItems(const std::string& folder);

}  // namespace desktop
