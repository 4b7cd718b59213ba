#pragma once
// Every dialog the program opens by class name, found where the program finds it: the
// program's own installers fill the opener registry, and the opener tables of the menus
// say which items may open each class. Nothing here names a dialog: one installed later
// joins the walk by itself. A test opens each the way a user does, in a main window
// started as the program starts it, on a car opened and solved at a position:
//
//   InstallProgramForms();
//   for (const tInstalledDialog& dialog : InstalledDialogs()) {
//     auto window = StartMainWindow(folder);            // settings in a folder of the test's
//     OpenCar(*window, "…/double_aarm_front.gem", {.Steer = 5});
//     const bool shown = OpenInstalledDialog(dialog, *window, [](QDialog& form) { … });
//   }
//
// Messages and questions go to whatever handler the test installed (a scripted one).

#include <QAction>
#include <QDialog>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/messages.h"

class TMainForm;

namespace installed_dialogs {

// Installs every form as the program does when it starts (app/program_forms.h); a test
// calls it at its start, as the program's state (its hooks among it) is reset before each.
void InstallProgramForms();

struct tInstalledDialog {
  std::string Class;  // the class name the dialog is installed under
  // The items that may open it: those of the opener rows, then those of the commands
  // that choose between dialogs by the car or ask first, in table order (a name that is
  // a routine's, not a menu item's, is among them and skipped when opening). Empty for
  // a dialog that only another dialog opens.
  std::vector<std::string> Items;
};

// Every class in the opener registry, each once, in name order.
std::vector<tInstalledDialog> InstalledDialogs();
// Their classes, for a suite of one case a dialog: a suite's cases are listed before any
// test runs, so this installs the program's forms first.
std::vector<std::string> InstalledDialogClasses();
// The class of that name, or nothing.
const tInstalledDialog* FindInstalledDialog(const std::string& className);
// The menu items that may open an installed dialog.
std::set<std::string> InstalledDialogItems();
// The leaf items of the main window's menu bar (its own menu table), in menu order.
std::vector<const char*> MenuBarItems();
// The leaf items of the analysis window's menu bar (its own menu table), in menu order.
std::vector<std::string> AnalysisWindowMenuItems();

// Questions pass to the handler the test installed; while `Flip` is on, the answer the
// program gets is the other one of Yes and No (the test's handler still records the
// question), so that an item's choice can be taken either way:
//
//   for (const bool flip : {false, true}) {
//     tEitherAnswer answers;
//     answers.Flip = flip;
//     platform::ScopedMessageRoute route(answers);
//     item->trigger();
//     if (reached || answers.Questions == 0) break;
//   }
class tEitherAnswer : public platform::MessageHandler {
public:
  tEitherAnswer();
  bool Flip = false;
  int Questions = 0;

  void Show(platform::MessageKind kind, const std::string& text) override;
  platform::Answer Ask(const std::string& text, platform::Buttons buttons, platform::Answer safe) override;
  void ShowWithDetails(platform::MessageKind kind, const std::string& text, const std::string& details) override;
  platform::Answer AskWithDetails(const std::string& text, const std::string& details, platform::Buttons buttons,
                                  platform::Answer safe) override;

private:
  platform::Answer Flipped(platform::Answer answer);
  platform::MessageHandler& inner_;
};

// A main window started as the program starts it, its settings in `folder` (a test's
// temporary folder), shown offscreen with its first start done (the forms a first start
// shows closed unanswered). The settings file stays `folder`'s while the test lives.
std::unique_ptr<TMainForm> StartMainWindow(const std::string& folder);

// The keyboard panel's position: what a user types into its boxes before Compute.
struct tPosition {
  double Ride = 0.0, Roll = 0.0, Steer = 0.0;
};
// Opens the car as File > Open does (it becomes the current file) and solves it at the
// position as typing into the keyboard panel and pressing Compute does. False when the
// file was refused.
bool OpenCar(TMainForm& window, const std::string& path, const tPosition& at = {});
// Opens the track map as Data/Maps > Open does; false when the file was refused.
bool OpenMap(TMainForm& window, const std::string& path);

// The analysis window as a user works through it: opened from the window (its map open) by
// Data/Maps' analysis item, every leaf item of its menu bar picked in menu order, the window
// opened again after an item that closed it; where an item asks for a file to open, the
// logged run. `opened` gets the window at each opening, `pick` each item it shows enabled
// (to trigger it), `dialog` every other form an item shows. The number of items reached
// (all of them unless the window did not open again).
std::size_t WalkTheAnalysisWindow(TMainForm& window, const std::string& loggedRun,
                                  const std::function<void(QDialog& analysisWindow)>& opened,
                                  const std::function<void(QDialog& analysisWindow, const std::string& item,
                                                           QAction& action)>& pick,
                                  const std::function<void(QDialog& form)>& dialog);
// Opens the car as the Rear menu's Open does, beside the window's current file (which it
// needs); it becomes the current rear file. False when the file was refused.
bool OpenRearCar(TMainForm& window, const std::string& path);

// Opens the dialog on the window's current file as its menu item does: the first of its
// items in the window's menus that opens this class on that file is triggered (an
// item's question is answered either way, as needed to reach the class; any other
// dialog the item would choose instead stays closed). A dialog no item opens is shown
// as a dialog opens it: on a request holding a copy of the current file (record, the
// file itself, every open file), the window's drawing font, the shared state string and,
// for an aim, the right side's instant centres and tie-rod points. While it is shown,
// the dialog (shown offscreen, activated) is handed to `script`, as are the forms it
// opens in turn; what the script leaves open is closed as the program would close it.
// True when the dialog was shown; false when every item refused the file or chose
// another dialog.
bool OpenInstalledDialog(const tInstalledDialog& dialog, TMainForm& window,
                         const std::function<void(QDialog&)>& script);
// The same, keeping in `saidWhileOpening` the text of every message and question from the
// start of the dialog's own opening (after the questions of the item that chose it) until
// it stands on show, handed to the script.
bool OpenInstalledDialog(const tInstalledDialog& dialog, TMainForm& window, const std::function<void(QDialog&)>& script,
                         std::vector<std::string>* saidWhileOpening);

}  // namespace installed_dialogs
