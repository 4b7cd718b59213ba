/*
 * Sets up the labels and up-down controls of the keyboard panel for a panel number and, if asked,
 * takes the values typed there. PreparePanelCaptions comes first, and an undefined number ends the
 * work before any value is read. Values that were taken are shown again through the hooks.
 */
#include "mainwindow/compute/keyboard_panel.h"

#include <string>

#include "mainwindow/compute/keyboard_values.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

void SetUpDown(tFormControls& c, const char* name, bool vertical, int width) {
  tControl& control = c[name];
  control.Vertical = vertical;
  control.Bounds.Width = width;
  control.Bounds.Height = 24;
}

}  // namespace

bool PreparePanel(tFormControls& c, int n, bool takeValues, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  // False can mean an undefined panel or simply that no values were asked for; in the second case
  // the captions are set all the same.
  if (!PreparePanelCaptions(c, n) || !takeValues) return false;
  const bool taken = TakeKeyboardValues(c, n);
  if (taken) {
    // Edits are switched off while the values are written back, so that the program's own writing
    // can be told from the user's.
    st.EditsLive = false;
    hooks.ShowKeyboardValues();
    st.EditsLive = true;
  }
  return taken;
}

bool PreparePanelCaptions(tFormControls& c, int n) {
  const bool rear = MainWindowState.RearActive;
  // Panel 0 is reported but still gets the layout of panel 1 and returns true.
  if (n == 0) platform::ShowMessage("RazOvuva  PreparePanel has nPanel=0");
  if (n == 0 || n == 1) {
    c["RideLabel"].Caption = "Ride";
    c["RollLabel"].Caption = "Roll";
    c["PitchLabel"].Caption = "Pitch";
    SetUpDown(c, "RideUpDown", true, 20);
    SetUpDown(c, "RollUpDown", false, 20);
    if (rear) {
      c["RearRideLabel"].Caption = "Ride";
      c["RearRollLabel"].Caption = "Roll";
      SetUpDown(c, "RearRideUpDown", true, 20);
      SetUpDown(c, "RearRollUpDown", false, 20);
    }
    return true;
  }
  if ((n >= 11 && n <= 21) || (n >= 41 && n <= 43)) {
    // Panels 18 to 20 keep the motion names; the others in these ranges name the two sides.
    // PitchLabel keeps its former caption on 11 to 17 and 21.
    if (n >= 18 && n <= 20) {
      c["RideLabel"].Caption = "Ride";
      c["RollLabel"].Caption = "Roll";
      c["PitchLabel"].Caption = "Pitch";
    } else {
      c["RideLabel"].Caption = "Left";
      c["RollLabel"].Caption = "Right";
    }
    if (n == 41) c["PitchLabel"].Caption = "Left2";
    if (n == 42 || n == 43) c["PitchLabel"].Caption = "Right2";
    c["RideUpDown"].Vertical = true;
    SetUpDown(c, "RollUpDown", true, 16);
    if (rear) {
      c["RearRideLabel"].Caption = "Left";
      c["RearRollLabel"].Caption = "Right";
      c["RearRideUpDown"].Vertical = true;
      SetUpDown(c, "RearRollUpDown", true, 16);
    }
    return true;
  }
  platform::ShowMessage("RazOvuva  PreparePanel( " + std::to_string(n) + " ) is not defined.");
  return false;
}
