/*
 * Single menu commands that store one setting each, and two checks asked before printing. The
 * folder commands write the setting only after the dialog reports a choice. The print checks test
 * the screen first and the contents second, and give at most one message before answering false.
 */
#include "mainwindow/reports/further_commands.h"

#include <string>

#include "core/small_dialogs.h"
#include "core/text_routines.h"
#include "geometry/display_options.h"
#include "mainwindow/maps/map_commands.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"

namespace {

constexpr int kListScreen = 5, kMemoScreen = 6;

}  // namespace

void FilesSetDefaultFolder() {
  std::string folder;
  if (!PickDirectoryDialog(MainWindowState.ProgramDir, folder)) return;
  MainWindowSettings.OpenSaveDir = folder;
  platform::ShowMessage("The Open/Save As default directory is " + Quoted(folder));
}

void ChooseMapFolder(tMainWindowHooks& hooks) {
  std::string folder;
  if (!PickDirectoryDialog(MainWindowState.ProgramDir, folder)) return;
  MainWindowSettings.MapOpenDir = folder;
  // The folder is already stored when the question appears, so No declines only the opening of a
  // map.
  if (platform::AskYesNo(platform::Lines({"Map Open directory is " + Quoted(folder), "Do you want to Open a Map file?"})))
    PickMapFile(MainWindowSettings.MapOpenDir, hooks);
}

void SetIterationOrder(int order, tMainWindowHooks& hooks) {
  MainWindowSettings.IterZero = order;
  // Comes after the store, so that the menus are prepared with the new order in place.
  hooks.PrepareMenus();
}

void SetAttachTrace(bool on) { DisplayOptions.TraceARP = on; }

bool MayPrintListBox(int itemCount) {
  const int form = MainWindowState.CurrentForm;
  // On another screen the message names that screen, even if the list is empty too: with form 6
  // shown it reads "CurrentForm is 6" and "Should be 5".
  if (form != kListScreen) {
    platform::ShowMessage(platform::Lines(
        {"RazOvuva:  PrintListBoxButton  CurrentForm is " + std::to_string(form), "Should be 5"}));
    return false;
  }
  if (itemCount == 0) {
    platform::ShowMessage("RazOvuva:  PrintListBoxButton:  The ListBox1 is empty.");
    return false;
  }
  return true;
}

bool MayPrintMemo(bool memoEmpty) {
  const int form = MainWindowState.CurrentForm;
  if (form != kMemoScreen) {
    platform::ShowMessage(
        platform::Lines({"RazOvuva:  PrintMemoButton  CurrentForm is " + std::to_string(form), "Should be 6"}));
    return false;
  }
  // The caller says whether the memo is empty; this is looked at only once the memo screen is
  // known to be showing.
  if (memoEmpty) {
    platform::ShowMessage("RazOvuva:  PrintMemoButton:  The PackageMemo is empty.");
    return false;
  }
  return true;
}
