/*
 * Holds the one shared panel state and its return to the program's start. The constructor and the
 * registered program reset both go through Reset, so a new state and a reset one are alike.
 */
#include "mainwindow/editing/edit_panel_state.h"

#include <stdexcept>

#include "core/formatting.h"
#include "platform/program_state.h"

tEditPanelState EditPanelState;

namespace {

[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { EditPanelState.Reset(); });

// The part buttons, in the order the window creates them.
std::vector<tPartButton> StartButtons() {
  const char* const names[] = {"SuspensionButton", "MacPhersonButton", "RearAxleButton",   "LateralButton",
                               "FixtureButton",    "Extra1Button",     "Extra2Button",     "SteeringButton",
                               "AuxiliaryButton",  "SwaybarButton",    "ThirdSpringButton", "PivotButton",
                               "HalfshaftButton",  "ClearanceButton",  "SketchButton",     "OriginButton",
                               "JigUprightButton", "JigUpperButton",   "JigLowerButton",   "NotesButton"};
  std::vector<tPartButton> buttons;
  for (const char* name : names) buttons.push_back({name, "", false, 0});
  return buttons;
}

}  // namespace

// The reference lasts only until Reset, which replaces the whole button list.
tPartButton& tEditPanelState::Button(const std::string& name) {
  for (tPartButton& button : PartButtons)
    if (name == button.Name) return button;
  throw std::out_of_range("no part button " + name);
}

void tEditPanelState::Reset() {
  // Assigning the base part puts back the default values in one step but leaves the button list
  // empty, so the buttons have to be filled in after it.
  static_cast<tEditPanelValues&>(*this) = tEditPanelValues{};
  PartButtons = StartButtons();
}

