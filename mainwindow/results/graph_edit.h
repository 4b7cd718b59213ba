#pragma once
// The graph edit panel (screen mode 10): one design point of the current file moved by
// scroll bars while the data graphs follow. Each bar position p moves the point from
// its base by p x scale x 0.01 (down is negative); the length bar moves it along the
// line from its partner point, so that its distance from the partner changes by the
// same amount. Every movement writes the point (and its twin while both sides are
// edited), runs the data graphs' sweep and counts and times it. The point, partner and
// scale are MainWindowState.Display's (the screen layout of mode 10 clears them); the
// rest is GraphEditState, which the window copies onto its controls.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "mainwindow/results/spot_edit.h"
#include "mainwindow/state/main_window_hooks.h"

class tSweepDrag;  // suspension/sweep_engine.h

struct tGraphEditState {
  std::array<double, 3> Current{}, Base{}, Partner{};
  double Length = 0.0;  // from the partner to the point when the point was chosen
  std::int32_t Count = 0;
  bool LengthRefusalSaid = false;  // the length bar without a line said so once
  // What the controls show.
  tEntryColor ComboColor = tEntryColor::Normal, ScaleColor = tEntryColor::Normal;
  std::array<std::string, 3> Text;
  std::array<tEntryColor, 3> Color{};
  std::string ScaleText;
  std::array<int, 4> Bars{};  // X, Y, Z and length positions
  std::string LengthText, CheckValueText, VarText, CounterText = "0 count", TimerText;
  std::array<std::string, 3> SideCaptions{"Left", "Right", "BOTH"};
  // The bars' drag: from a step of the point to the next reset, each step's sweep starts
  // its positions from where the step before solved them.
  std::shared_ptr<tSweepDrag> Drag;

  void Reset() { *this = tGraphEditState{}; }
};
extern tGraphEditState GraphEditState;

inline constexpr int kGraphEditLengthBar = 3;

// The point chooser's text: its leading number becomes the point (9, the inner tie-rod
// point, takes 8 as its partner), which is loaded with its partner and reset.
void GraphEditComboBoxChange(const std::string& text, tMainWindowHooks& hooks);
// The base becomes the point as it stands; the bars go to 0 and the count starts again.
void ResetGraphEdit(bool writeScale);
// The scale its box holds, with the text the box shows (the box judges what is typed,
// and gives back the scale before a refused text).
void GraphEditScaleEditChange(double scale, const std::string& text);
// A coordinate its box holds (0 X, 1 Y, 2 Z), with its text: taken as the point's,
// nothing solved.
void GraphEditCoordinateChange(int axis, double value, const std::string& text);
// Bar `bar` (0 to 2 the axes, kGraphEditLengthBar the length) moved to `position`.
void GraphEditScrollBarChange(int bar, int position, tMainWindowHooks& hooks);
// The point written into the file, the sweep run, counted and timed.
void GraphEditSolve(tMainWindowHooks& hooks);
// The side buttons' captions and the side edited, from the file's symmetry.
void ShowGraphEditSides();
void GraphEditLeftButtonClick(tMainWindowHooks& hooks);
void GraphEditRightButtonClick(tMainWindowHooks& hooks);
void GraphEditBothButtonClick(tMainWindowHooks& hooks);
// "&Iterative limits": file 1's sweep settings in the iteration-limits dialog.
void GraphEditIterationButtonClick(tMainWindowHooks& hooks);
// "Smart scaling": the graphs' smart scaling as the box shows, then a solve.
void GraphEditSmartCheckBoxClick(bool checked, tMainWindowHooks& hooks);
