#pragma once
// The spot edit panel beside the data graphs: one point of the current file, chosen by
// number, whose X, Y and Z (as the user sees them: the stored coordinate plus the
// origin's) are typed or stepped; while both sides are edited, a right point's left
// twin takes the same stored value. A text that does not read turns its box red and
// changes nothing. The panel keeps a copy of the points taken when the point was chosen:
// its labels show the values before editing and "Undo" puts them back exactly.
// The model fills SpotEditState; the window copies it onto its controls.

#include <array>
#include <cstdint>
#include <string>

#include "geometry/geo_point.h"
#include "mainwindow/state/main_window_hooks.h"

// The colour of an entry box: plain, red for a text that does not read, yellow for a
// value that differs from the copy before editing (or waits to be applied).
enum class tEntryColor { Normal, Error, Changed, Pending };

struct tSpotEditState {
  std::int32_t EditVariableX = 0;  // the point edited, 0 before one was chosen
  tEntryColor ComboColor = tEntryColor::Normal;
  std::array<std::string, 3> Text;  // X, Y and Z as the boxes show them
  std::array<tEntryColor, 3> Color{};
  std::array<std::string, 3> OrigText;  // the labels: the values before editing
  // Typed since the box was last written or applied: leaving an untouched box must not
  // store its rounded text over the exact coordinate.
  std::array<bool, 3> Typed{};
  // The current file's points when the point was chosen; file -1 while none is kept.
  std::int32_t UndoFile = -1;
  tPointTable UndoPoints{};
  // The current file's points as a user's typing in a box found them; file -1 while none
  // are kept. A text the box refuses gives them back.
  std::int32_t TypingFile = -1;
  tPointTable TypingPoints{};

  void Reset() { *this = tSpotEditState{}; }
};
extern tSpotEditState SpotEditState;

// A coordinate as the point boxes show it: three decimals in eight characters.
std::string SpotValueText(double value);

// The point chooser's text: the number before the first blank; the copy for Undo is
// taken and the point shown. A text that is no whole number turns the chooser red.
void SpotEditComboChosen(const std::string& text, tMainWindowHooks& hooks);
// Shows point n (1 to 200) of the current file in the boxes and labels.
void PrepareVariableX(int n);
// Box `axis` (0 X, 1 Y, 2 Z) applied to the point from its text.
void ProcessSpotEdit(int axis, tMainWindowHooks& hooks);
inline void ProcessSpotXedit(tMainWindowHooks& hooks) { ProcessSpotEdit(0, hooks); }
inline void ProcessSpotYedit(tMainWindowHooks& hooks) { ProcessSpotEdit(1, hooks); }
inline void ProcessSpotZedit(tMainWindowHooks& hooks) { ProcessSpotEdit(2, hooks); }
// The user typed into box `axis`: applied at once when edits apply on change, else only
// coloured by whether it reads.
void SpotEditChange(int axis, const std::string& text, tMainWindowHooks& hooks);
// The box was left: applied when typed into; leaving Y also computes the keyboard position.
void SpotEditExit(int axis, tMainWindowHooks& hooks);
// A user's typing in a box begins: the current file's points as they stand are what a
// refused text gives back.
void SpotEditBegin();
// Box `axis` refused what was typed in it; `text` is what it showed before. The point
// (and its twin) as the typing found it, when edits applied on change had moved it; the
// box shows `text` and keeps nothing to apply.
void SpotEditGiveBack(int axis, const std::string& text, tMainWindowHooks& hooks);
// An arrow of box `axis`: the value one up-down step up or down, then applied.
void SpotUpDownClick(int axis, bool up, tMainWindowHooks& hooks);
// "Undo": the point (and its twin while both sides are edited) back as it was when it
// was chosen, bit for bit.
void SpotEditUndoButtonClick(tMainWindowHooks& hooks);
