/*
 * Supplies a control's starting bounds the first time its name is used, and from then on hands
 * back the same stored entry. A lookup goes to the map first; only a miss scans the constant table
 * of designed bounds, and a name without a row there starts with zero bounds. The table itself is
 * never changed: layouts write to the map entries, so DesignedBounds keeps giving the designed
 * size after a control has been moved or resized. Names are the only link between layouts, table
 * and map, and they must match exactly, including case.
 */
#include "mainwindow/state/form_controls.h"

namespace {

// One row of the constant table. It holds plain data only, so the whole table can be constexpr and
// is ready before any code runs, including static initialisers that might look up a control.
struct tDesigned {
  // Points to a string literal, which lives as long as the program, so the row owns nothing.
  const char* name;
  // In the order Left, Top, Width, Height, not left, top, right, bottom. RollEdit with {176, 0,
  // 65, 21} therefore ends at Right() = 176 + 65 = 241, which leaves 3 before RollUpDown at 244.
  // Changing a width means checking the Left of the neighbour in the same row.
  tBounds bounds;
};

// Controls whose own size the layouts read before they place them.
constexpr tDesigned kDesigned[] = {
    {"LoadDemoButton", {0, 0, 121, 25}},
    {"LoadPackageButton", {0, 0, 121, 25}},
    {"LoadVantelButton", {0, 0, 121, 25}},
    {"ReadMeButton", {0, 0, 121, 25}},
    {"DoNotWelcomeButton", {0, 0, 233, 25}},
    {"SpotEditPanel", {0, 0, 250, 161}},
    {"LabelPanel", {84, 0, 600, 296}},
    {"DataYvarComboBox", {8, 32, 145, 21}},
    {"DataXvarComboBox", {8, 4, 145, 21}},
    {"DataUpdatePanel", {160, 4, 57, 21}},
    {"DataWideButton", {224, 4, 41, 21}},
    {"NotesMemo", {8, 48, 600, 400}},
    {"EditFixturePanel", {88, 0, 473, 84}},
    {"GraphEditPanel", {8, 12, 985, 320}},
    {"GraphEditComboBox", {8, 8, 185, 21}},
    {"GraphEditSmartCheckBox", {200, 8, 97, 17}},
    {"RideLabel", {8, 4, 33, 13}},
    {"RideEdit", {44, 0, 65, 21}},
    {"RideUpDown", {112, 0, 20, 24}},
    {"RollLabel", {140, 4, 33, 13}},
    {"RollEdit", {176, 0, 65, 21}},
    {"RollUpDown", {244, 0, 20, 24}},
    {"PitchLabel", {272, 4, 33, 13}},
    {"PitchEdit", {308, 0, 65, 21}},
    // The rear's row in its own panel, as the front's.
    {"RearRideLabel", {8, 4, 33, 13}},
    {"RearRideEdit", {44, 0, 65, 21}},
    {"RearRideUpDown", {112, 0, 20, 24}},
    {"RearRollLabel", {140, 4, 33, 13}},
    {"RearRollEdit", {176, 0, 65, 21}},
    {"RearRollUpDown", {244, 0, 20, 24}},
    {"ButtonPanel", {0, 0, 75, 185}},
    // The slider and its timing line stand under the design's lines and buttons.
    {"DesignSliderPanel", {8, 233, 324, 49}},
    {"DesignTimingLabel", {8, 284, 400, 13}},
    {"MapPanel", {0, 0, 161, 25}},
    {"VehDynLabel", {4, 6, 70, 13}},
    {"VehDynComboBox", {76, 2, 200, 21}},
    {"VehDynButton", {280, 2, 60, 21}},
    {"PitchUpDown", {376, 0, 20, 24}},
    {"DesignScaleEdit", {204, 0, 57, 21}},
    // The fixture panel's boxes stand below their captions, each with room for its up-down
    // and wide enough for an eight-character value.
    {"FixtureRotateEdit", {4, 18, 25, 22}},
    {"FixtureRotateComboBox", {32, 18, 150, 22}},
    {"FixtureHalfTrackEdit", {188, 18, 60, 22}},
    {"FixtureOffsetEdit", {298, 18, 60, 22}},
    {"FixtureSpacerEdit", {408, 18, 60, 22}},
    {"FixtureCamberEdit", {518, 18, 60, 22}},
    {"FixtureToeEdit", {628, 18, 60, 22}},
    {"FixtureLbjEdit", {738, 18, 60, 22}},
    {"FixtureCasterEdit", {848, 18, 60, 22}},
    {"ElevationLabel", {4, 4, 48, 13}},
    {"ElevationEdit", {54, 1, 57, 21}},
    {"ElevationUpDown", {111, 0, 16, 24}},
    {"RotationLabel", {132, 4, 44, 13}},
    {"RotationEdit", {178, 1, 57, 21}},
    {"RotationUpDown", {235, 0, 16, 24}},
    {"ScaleLabel", {256, 4, 30, 13}},
    {"ScaleEdit", {288, 1, 57, 21}},
    {"ScaleUpDown", {345, 0, 16, 24}},
    {"RedrawButton", {366, 0, 50, 25}},
    {"HomeComboBox", {420, 1, 113, 21}},
    {"MapEdit", {4, 2, 41, 21}},
    {"MapUpDown", {46, 0, 16, 24}},
    {"MapRewindButton", {64, 2, 18, 21}},
    {"MapReverseButton", {82, 2, 18, 21}},
    {"MapPauseButton", {100, 2, 18, 21}},
    {"MapForwardButton", {118, 2, 18, 21}},
    {"MapFastButton", {136, 2, 18, 21}},
    // Inside the rotation panels and the mouse and view control panels.
    {"View3dRollScrollBar", {4, 8, 16, 100}},
    {"View3dTurnLeftButton", {2, 2, 40, 21}},
    {"View3dTurnRightButton", {0, 2, 40, 21}},
    {"View3dTurnScrollBar", {46, 4, 100, 16}},
    {"View3dSpinCWButton", {1, 0, 33, 21}},
    {"View3dSpinCCWButton", {1, 0, 33, 21}},
    {"View3dSpinScrollBar", {9, 24, 16, 100}},
    {"View3dResetButton", {4, 18, 40, 25}},
    {"View3dScaleScrollBar", {48, 24, 100, 16}},
    {"View3dScaleRadioGroup", {0, 2, 240, 44}},
    {"View3dDebugPanel", {0, 18, 40, 25}},
    {"View3dDebugLabel", {4, 4, 32, 16}},
    {"MouseRideScrollBar", {0, 0, 17, 100}},
    {"MouseRollScrollBar", {24, 100, 100, 17}},
    {"ViewScalePanel", {40, 208, 100, 40}},
    {"ViewScaleScrollBar", {0, 12, 100, 16}},
    {"ViewRollPanel", {0, 248, 40, 100}},
    {"ViewRollScrollBar", {12, 0, 16, 100}},
    {"ViewSpinPanel", {140, 248, 40, 100}},
    {"ViewSpinScrollBar", {12, 0, 16, 100}},
    {"ViewTurnPanel", {40, 348, 100, 40}},
    {"ViewTurnScrollBar", {0, 12, 100, 16}},
    {"ViewTurnLabel", {0, 28, 100, 12}},
    // The view control's data panel: a caption and a value in each row, two columns.
    {"ViewControlDataPanel", {4, 4, 236, 164}},
    {"ViewConElevCaption", {6, 20, 52, 16}},
    {"ViewConElevValueLabel", {58, 20, 64, 16}},
    {"ViewConRotCaption", {6, 40, 52, 16}},
    {"ViewConRotValueLabel", {58, 40, 64, 16}},
    {"ViewConSpinCaption", {6, 60, 52, 16}},
    {"ViewConSpinValueLabel", {58, 60, 64, 16}},
    {"ViewConScaleCaption", {6, 80, 52, 16}},
    {"ViewConScaleValueLabel", {58, 80, 64, 16}},
    {"ViewConXcenCaption", {6, 100, 52, 16}},
    {"ViewConXcenValueLabel", {58, 100, 64, 16}},
    {"ViewConYcenCaption", {6, 120, 52, 16}},
    {"ViewConYcenValueLabel", {58, 120, 64, 16}},
    {"ViewConZcenCaption", {6, 140, 52, 16}},
    {"ViewConZcenValueLabel", {58, 140, 64, 16}},
    {"ViewConRollCaption", {126, 20, 44, 16}},
    {"ViewConRollLabel", {170, 20, 64, 16}},
    {"ViewConTurnCaption", {126, 40, 44, 16}},
    {"ViewConTurnLabel", {170, 40, 64, 16}},
    {"ViewConSpinCaption", {126, 60, 44, 16}},
    {"ViewConSpinLabel", {170, 60, 64, 16}},
    {"ViewConEvalCaption", {126, 80, 44, 16}},
    {"ViewConEvalLabel", {170, 80, 64, 16}},
    {"ViewConSolverCaption", {126, 100, 44, 16}},
    {"ViewConSolverLabel", {170, 100, 64, 16}},
    {"ViewConDetermCaption", {126, 120, 44, 16}},
    {"ViewConDetermLabel", {170, 120, 64, 16}},
    {"ViewControlUpdateButton", {4, 176, 64, 25}},
    {"ViewControlApplyButton", {72, 176, 64, 25}},
    {"ViewControlDebugButton", {140, 176, 64, 25}},
    // The assemble notes panel's row above its memo (the assemble panels lay theirs out).
    {"AssembleNotesOptionCheckBox", {8, 4, 97, 21}},
    {"AssembleNotesButton", {112, 4, 75, 21}},
};

}  // namespace

// Even a pure read through Get, Visible or Bounds comes here and may add an entry, which is why
// those methods are not const and why All() lists just the names used so far. The returned
// reference stays valid while further controls are added, because std::map does not move its nodes
// on insertion; a layout can hold several controls at once.
tControl& tFormControls::operator[](const std::string& name) {
  // Searching before inserting tells a new control from a known one. If the designed bounds were
  // assigned on each access, a layout's Place would be undone by the next read of that control.
  auto found = controls_.find(name);
  if (found != controls_.end()) return found->second;
  // Inserts a default tControl, so a new entry starts visible, enabled, vertical, unchecked and
  // with an empty caption; only its bounds come from the table.
  tControl& control = controls_[name];
  control.Bounds = DesignedBounds(name);
  return control;
}

// Returns a copy, so a caller can change the result without touching the table. It neither reads
// nor creates a map entry and can be called for a control that has not been used yet.
tBounds DesignedBounds(const std::string& name) {
  // A linear scan that ends at the first row with the name. It compares the text, not the
  // pointers, and runs once per control from operator[], since later accesses find the map entry.
  for (const tDesigned& designed : kDesigned)
    if (name == designed.name) return designed.bounds;
  // An unknown name is no error: it gives 0, 0, 0, 0. A misspelled name therefore yields a
  // separate control of zero size without any message.
  return {};
}
