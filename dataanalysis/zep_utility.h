#pragma once
// The analysis window's look and layout options as the Utility, X-axis, Screen Layout,
// Maps and Junk menus set them: background, bold and scale colours, the file colours, the
// horizontal axis, the animation of the cursor, the window sizes, the feature variable
// stepped from a list and the marking of mouse locations. Each operation changes the
// analysis state only; a colour choice that was cancelled (a negative number) changes
// nothing, and the bold colour never ends equal to the background.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "dataanalysis/zep_cursor.h"

// ---- colours ----
// White background with black text, or black with white; a horizontal scale in the
// background's colour takes the text colour.
void UseWhiteBackground();
void UseBlackBackground();
// A colour number chosen for the background, the bold colour or the horizontal scale
// (negative: cancelled). False when nothing changed.
bool ChooseBackgroundColor(std::int32_t color);
bool ChooseBoldColor(std::int32_t color);
bool ChooseHorizontalScaleColor(std::int32_t color);
// The five options the Utility menu's "Defa&ult options" gives back.
void DefaultUtilityOptions();

// The colour a file's curves are proposed in: the feature variable's colour in that file
// (1 for a number outside 1 to 5).
std::int32_t ProposedFileColor(std::int32_t file);
// The feature variable's colour in one file (curves coloured by variable), or the file's
// own colour (curves coloured by file). False for a cancelled choice or a file outside 1
// to 5.
bool ChooseFileColor(std::int32_t file, std::int32_t color);
bool ChooseFileColorOption(std::int32_t file, std::int32_t color);
// The colour dialog on the proposed colour, then the choice applied.
bool AskFileColor(std::int32_t file);
bool AskFileColorOption(std::int32_t file);

// ---- the X-axis menu ----
// A variable 1 to 9, or the feature variable, on the horizontal axis. False (nothing
// done) for a variable the files do not have.
bool XaxisVariable(std::int32_t n);
bool XaxisFeatureVariable();

// ---- the animation ----
// One tick of the animation: while it runs, the cursor moves one point on towards the end
// of the range; at the end the animation stops. True while it is to go on.
bool CursorAnimationTick(const tCursorSurfaces& surfaces);
// The animation switched on (the live mouse off) or off, or turned over.
void StartCursorAnimation();
void StopCursorAnimation();
void ToggleCursorAnimation();

// ---- the window's sizes ----
struct tFormSizeItem {
  const char* Name;
  int Width, Height;
};
// The Junk menu's fixed window sizes, by item name.
std::span<const tFormSizeItem> FormSizeItems();

// The lines of the Utility menu's debug text: each its height on the plot and its text.
struct tDebugLine {
  int Y;
  std::string Text;
};
struct tDebugFacts {
  int ClientWidth, ClientHeight;
  int PlotLeft, PlotTop, PlotWidth, PlotHeight;
  bool HaveGears;
};
std::vector<tDebugLine> DebugTextLines(const tDebugFacts& facts);

// ---- the variable list's keys ----
enum class tListKey { Up, Down, Right, Left, Other };
// Up and Down step the feature variable round the variables without drawing; Right and
// Left step the cursor one point. True when the feature variable changed.
bool DataListBoxKeyDown(tListKey key, const tCursorSurfaces& surfaces);

// ---- mouse locations ----
// With mouse locations marked (DudiMouse), says the cursor point and the feature file's
// distance there; Cancel stops the marking.
void DudiMouseLocation();
