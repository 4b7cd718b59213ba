#pragma once
// What a designer relies on when commands follow one another, over every kind of edit of
// the open car and every dialog, driven in the window as a user drives them:
//   - an edit of one kind, then one of another: "Undo editing" takes back exactly the
//     edit panel's own edit and the other survives; at every step the file is marked
//     changed exactly when a save would write other bytes; and the file saved opens
//     again with the same bytes;
//   - a dialog, then its close box; a dialog, each one of its buttons, then Cancel: the
//     program is as the dialog found it.
//
// HOW TO ADD A ROW. An edit: one tEditKind in the table of the test program that links
// its dialog: its name, what the user does in the window (the dialog scripted with
// ScopedFormScript and accepted), and whether "Undo editing" takes it back. Run it with
// the main window's own kinds, so that it meets every other kind:
//     std::vector<tEditKind> kinds = MainWindowEditKinds();
//     kinds.push_back({"stable roll centre accepted", [](TMainForm& w) { ... }});
//     ExpectEditsInSequenceKeepTheirWord(kinds);   // in a TEST_F(EditsInSequenceTest, ...)
// A dialog: one tDialogKind (its name, the form's object name, how the user opens it)
// in the table given to ExpectDialogsLeaveNoTrace.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "mainwindow/editing/forces_editor_hook.h"
#include "mainwindow/forms/main_form.h"
#include "tests/mainwindow/support/main_window_fixture.h"

namespace testing_support {

struct tEditKind {
  std::string Name;
  // The edit as the user makes it on the open car (the window shows the keyboard screen
  // or wherever the edit before left it).
  std::function<void(TMainForm&)> Apply;
  // "Undo editing" takes it back: the edit panel's own edits.
  bool PanelUndo = false;
};

struct tDialogKind {
  std::string Name;
  std::string Form;  // the form's object name
  std::function<void(TMainForm&)> Open;
  // Buttons that leave the form in its own way (besides Cancel and Help), and controls
  // the close-box round leaves alone.
  std::set<std::string> Leave = {};
  std::string Cancel = "CancelButton";  // the button that leaves the car as it was
};

// The kinds of edit the main window itself offers: typed points and values of the edit
// panel, its up-down, option box and notes, the Build menu's dialogs and design panel,
// the spring and force editor (a scripted stand-in, as the editor's own program tests
// it), and units changed and changed back.
std::vector<tEditKind> MainWindowEditKinds();

class EditsInSequenceTest : public MainWindowTest {
protected:
  EditsInSequenceTest();
  ~EditsInSequenceTest() override;

  // Every ordered pair of different kinds on `car` (a test car's file name), a fresh
  // copy of the car for each pair, in one window.
  void ExpectEditsInSequenceKeepTheirWord(const std::vector<tEditKind>& kinds,
                                          const std::string& car = "double_aarm_front.gem");
  // Each dialog opened on a copy of `car`: changed in every control, then closed by its
  // close box; and opened, one of its buttons pressed, then Cancel, for each button that
  // leaves it open. The program must be as the dialog found it every time.
  void ExpectDialogsLeaveNoTrace(const std::vector<tDialogKind>& dialogs,
                                 const std::string& car = "double_aarm_front.gem");
  // What the program holds that a dialog may change, as the user would notice it: the
  // settings the exit writes, the open files' bytes and the result-table layouts.
  std::vector<std::string> ProgramSnapshot();

  std::unique_ptr<TMainForm> window;

private:
  // A copy of the car opened in a window started once; its path.
  std::string OpenCopy(const std::string& car);
  void CloseAll();
  void CheckPair(const tEditKind& first, const tEditKind& second, const std::string& car);
  int copies_ = 0;
  bool standInEditor_ = false;
};

// Types into a box as a user does and leaves it with Enter.
void TypeAndEnter(QWidget& box, const std::string& text);
// The edit panel opened on the car's suspension (Files > Edit geometry).
void OpenEditPanel(TMainForm& window);

}  // namespace testing_support
