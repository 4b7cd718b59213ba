/*
 * Flips or resets a few program options and builds two status texts from the program's state. The
 * report functions return their text and show nothing, leaving the display to the caller.
 */
#include "mainwindow/results/graph_utility_commands.h"

#include "core/text_routines.h"
#include "geometry/display_options.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

void UtilityFirstLoadClick(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (!st.EditsLive) return;
  // Flipped before the menus are prepared, so that they are built from the new value.
  st.FirstLoadDebug = !st.FirstLoadDebug;
  hooks.PrepareMenus();
  // Switching the option off is silent.
  if (st.FirstLoadDebug)
    platform::ShowMessage(platform::Lines({"This option adds a couple comments as the first file is loaded.",
                                           "It is an attempt to eliminate a bug I have not been able to find",
                                           "despite considerable effort.", "RazOvuva  FirstLoadMessage 1"}));
}

void UtilityMinimalOptionsClick() {
  if (!MainWindowState.EditsLive) return;
  // The options are set before the box appears, so it tells of something already done and offers
  // no way back.
  SetDefaultOptionsByType(0, false);
  platform::ShowMessage(platform::Lines({"The program has been set with the MINIMAL options.",
                                         "This is designed to fix errors which occur when you load an old file."}));
}

std::string CurrentComputeReport() {
  const auto& c = MainWindowState.Compute;
  return platform::Lines(
      {"RazOvuva  Utility: Verify CurrentCompute", "CurrentCompute " + std::to_string(c.CurrentCompute),
       "DefaultCompute " + std::to_string(c.DefaultCompute), "PreviousCompute  " + std::to_string(c.PreviousCompute),
       "CurrentCompCheck " + std::to_string(c.CurrentCompCheck)});
}

void UtilityShowChrsClick(tMainWindowHooks& hooks) {
  // Works whether or not edits are live, unlike the two option commands above.
  MainWindowState.Display.ShowChrs = !MainWindowState.Display.ShowChrs;
  hooks.PrepareMenus();
}

std::string ProgramStatusReport() {
  // This one flag decides both the value shown in part 1 and the sentence in part 2; part 3 reads
  // the same either way.
  const bool orientation = DisplayOptions.SystemAttachRotate;
  return platform::Lines(
      {"Program status for Dax: part 1", "SystemAttachRotate is " + BooleanToText(orientation), "",
       "Program status for Dax: part 2",
       orientation ? "A bell crank's three angles are solved directly (New method)."
                   : "A bell crank's rod end is found by a point solve and the crank turned onto it (Original method).",
       "", "Program status for Dax: part 3",
       "A crank whose rod cannot reach is still placed; its goal solver says what it missed."});
}
