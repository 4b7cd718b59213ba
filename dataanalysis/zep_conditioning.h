#pragma once
// Cleaning the logged data in the analysis window: the feature variable smoothed for good
// in every file that has it, its extreme values clipped or held at the last good value,
// the files' distance alignments told as times, and curves coloured by whether a variable
// lies above or below a threshold. The changes are made to the attached data and cannot
// be undone; a refusal says why and changes nothing.

#include <cstdint>

// n-point moving average of the feature variable in every file that has it (n above 10
// counts as 10). False when no file was smoothed: nothing to draw again.
bool PermanentSmoothing(std::int32_t n);
// Mode 1 raises values below the limit to it, 2 lowers values above it, 3 replaces a value
// at or below it by the last one above, 4 a value at or above it by the last one below.
// The feature file first, then each other file the user agrees to. A feature variable the
// feature file does not have is said and nothing is clipped.
bool LimitExtremeValues(std::int32_t mode, double limit);
// Asks the limit ("Get Limit value") and limits; false when cancelled.
bool AskLimitExtremeValues(std::int32_t mode);
// The files' X-axis adjustments in seconds at the feature file's speed at the cursor.
void AdjustTime();

// ---- drawing by colour ----
void ApplyDrawByColor();
void DrawByColorOff();
void SetColorVariable();
bool AskColorValue();
// The colour of the values above (below) the threshold, from the colour form.
void ChooseAboveColor();
void ChooseBelowColor();
