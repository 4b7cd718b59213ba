#pragma once
// The fixture panel of the fixture screen: the rotation choice and the seven fixture
// values (hub half-track, offset, spacer, camber, toe, lower-ball-joint angle, caster)
// of the old fixture method, recomputed and drawn after every change through the fixture
// computation, and the two routines that carry the fixture into the geometry
// (PrepareFixtureChange moves nothing, ImplementFixtureChange moves E, B and S).
// Every change of the current file first stores its undo copy under kFixtureUndoCode;
// a file that is not symmetric is refused for both sides and left unchanged.

#include <string>

#include "mainwindow/editing/fixture_panel_state.h"
#include "mainwindow/state/main_window_hooks.h"

inline constexpr int kFixtureUndoCode = 21;
inline constexpr int kFixtureScreen = 8;

// What one call of the fixture computation asks: the sides (0 both, 1 right, 2 left),
// whether the fixture point set is stored, whether the stored fixture is applied to the
// car first, and whether the fixture is drawn (on the fixture screen).
struct tFixtureCall {
  int Sides = 0;
  bool Store = false, Implement = false, Draw = false;
  std::string Caller;
};
// Runs the computation on the current file with the panel's values; the caster it
// writes comes back into the panel's values.
void RunFixtureComputation(const tFixtureCall& call, tMainWindowHooks& hooks);

// Loads the panel from the current file for side 0 both, 1 right or 2 left, and marks
// the fixture built for EditSides in the file.
void SetFixturePanel(int side, tMainWindowHooks& hooks);
// The boxes show the values (the caster box is left as it stands).
void UpdateFixtureVariables(tMainWindowHooks& hooks);
// Recomputes and draws the fixture; nothing while the display is disabled.
void UpdateFixtureDisplay(tMainWindowHooks& hooks);
void UpdateFixtureRepeat(tMainWindowHooks& hooks);
void UpdateFixtureSymmetry(const std::string& tag);
// True when the fixture of the edited sides is built; otherwise says so, builds it
// and gives false.
bool VerifyFixtureReady(tMainWindowHooks& hooks);
void PrepareFixtureChange(tMainWindowHooks& hooks);
void ImplementFixtureChange(tMainWindowHooks& hooks);
// The fixture on a printed page of width by height pixels, with the line that names them.
void DrawFixturePage(platform::Canvas& canvas, int width, int height);

// ---- the panel's handlers; each does nothing while EditsLive is false ----
// A box now reads `text`: stored when it reads as a number, else the box turns red.
void FixtureBoxChange(tFixtureBox box, const std::string& text, tMainWindowHooks& hooks);
void FixtureUpDownClick(tFixtureBox box, bool up, tMainWindowHooks& hooks);
void FixtureRotateEditChange(const std::string& text, tMainWindowHooks& hooks);
// index -1: nothing chosen.
void FixtureRotateComboBoxChange(int index, tMainWindowHooks& hooks);
void FixtureRedoButtonClick(tMainWindowHooks& hooks);
